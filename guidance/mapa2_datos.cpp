#include "guidance/mapa2_datos.h"

#include "core/estudios.h"
#include "core/itinerario.h"
#include "core/lugares.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace sendalia;

namespace gradomedio {

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

int familiasEnUso() {
    // The cap is one below capacity because TitulosDeFamilia also reads LineasFamiliasFP2[f + 1].
    return std::clamp(NumFamiliasFP2, 0, static_cast<int>(TablaLineas::capacidad) - 1);
}

int titulosEnUso() {
    return std::clamp(NumFP2, 0, MaxTitulosGM);
}

bool esTitulo(int t) {
    return t >= 1 && t <= titulosEnUso();
}

// Round to nearest, halves to even: the processor's default rounding.
int redondea(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Blocks of "asignagm", lines desde..hasta of title t.
std::vector<std::string> lineasBloque(int t, int desde, int hasta) {
    std::vector<std::string> r;
    if (!esTitulo(t))
        return r;
    const auto& bloque = AsignaturasGM[sz(t)];
    for (int i = desde; i <= hasta; ++i)
        r.push_back(bloque[sz(i)].texto());
    return r;
}

} // namespace

// A family's titles lie strictly between its start line and the next family's start line, capped
// at the titles in use. For example, starts of 4 and 9 give titles 5 to 8. A start below 1 makes
// ultima 0.
RangoTitulos TitulosDeFamilia(int f) {
    RangoTitulos r;
    if (f < 1 || f > familiasEnUso())
        return r;
    r.primera = LineasFamiliasFP2[sz(f)] + 1;
    r.ultima = std::min(LineasFamiliasFP2[sz(f + 1)] - 1, titulosEnUso());
    if (r.primera < 1)
        r.ultima = 0;
    return r;
}

ListaFamilias FamiliasOrdenadas() {
    const int n = familiasEnUso();
    std::vector<int> orden(sz(n));
    for (int f = 1; f <= n; ++f)
        orden[sz(f - 1)] = f;
    // The stable sort compares the raw table text, so families whose text is equal keep their
    // table order. l.familia maps each row back to its family number.
    std::stable_sort(orden.begin(), orden.end(), [](int a, int b) {
        return TablaFamiliasFP2[sz(a)].vista() < TablaFamiliasFP2[sz(b)].vista();
    });
    ListaFamilias l;
    for (int f : orden) {
        l.filas.push_back(FilaFamilia(QuitaBlancosFinal(TablaFamiliasFP2[sz(f)].vista())));
        l.familia.push_back(f);
    }
    return l;
}

std::string_view CabeceraFamilias() {
    // The heading depends on whether families beyond the first group are in use.
    return NumFamiliasFP2Grupo1 < familiasEnUso() ? Texto(TextoPropio::FPYDeportivas) : Texto(294);
}

std::string_view ClaseTitulosDeLugar() {
    return NumFamiliasFP2Grupo1 < familiasEnUso() ? Texto(TextoPropio::FPYDeportivas) : Texto(113);
}

std::string NombreFamilia(int f) {
    if (f < 1 || f > familiasEnUso())
        return {};
    std::string_view t = TablaFamiliasFP2[sz(f)].vista();
    // Families of the second group carry a one-character prefix in the table, and it is dropped
    // from the name.
    if (EsFamiliaSegundoGrupo(t))
        t.remove_prefix(1);
    return QuitaBlancosFinal(t);
}

std::string NombreTitulo(int t) {
    return esTitulo(t) ? QuitaBlancosFinal(TablaFP2[sz(t)].vista()) : std::string();
}

std::vector<std::string> ExplicacionTitulo(int t) {
    if (!esTitulo(t))
        return {};
    // The explanation is an indented heading followed by the same cells 1 to 5 that Puestos
    // returns.
    std::vector<std::string> r{"    " + std::string(Texto(271))};
    for (std::string& l : lineasBloque(t, 1, 5))
        r.push_back(std::move(l));
    return r;
}

std::vector<std::string> Requisitos() {
    std::vector<std::string> r;
    const int n = std::clamp(NumInforma, 0, static_cast<int>(TablaLineas::capacidad));
    for (int i = 1; i <= n; ++i)
        if (TablaInforma[sz(i)].columnas(1, 2) == "17")
            r.emplace_back(TablaInforma[sz(i)].columnas(3, TablaLineas::ancho));
    return r;
}

std::vector<std::string> Puestos(int t) {
    return lineasBloque(t, 1, 5);
}

std::vector<std::string> Asignaturas(int t) {
    return lineasBloque(t, 6, static_cast<int>(TablaAsignaturasGM::celdas));
}

// ---------------------------------------------------------------------------

QPoint PosicionHelicoptero(int paso, int tramo) {
    const double pi = std::numbers::pi;
    // x swings around 350 with an amplitude of 150 and repeats every 30 steps. y is a slower
    // cosine between 250 and 550 whose period grows with tramo. At step 0, x is 350 and y is 2 *
    // 150 + 250 = 550.
    const int x = 2 * redondea(75 * std::sin(paso * (pi / 15))) + 350;
    const int y = 2 * redondea(75 * std::cos(paso * pi / (tramo + 40)) + 75) + 250;
    return {x, y};
}

MovimientoHeli AvanzaHelicoptero(Helicoptero& h, QSize guardado) {
    MovimientoHeli m;
    // Only phases 1 and 2 fly. Any other phase reports the end.
    if (h.fase < 1 || h.fase > 2) {
        m.fin = true;
        return m;
    }
    ++h.paso;
    m.arrancaMotor = h.paso == 1;
    m.posicion = PosicionHelicoptero(h.paso, h.tramo);
    m.boton = h.fase;
    // The button grows from its saved size by 3 px in width and 1 px in height per step, offset by
    // -105 and -35, and sits 300 px to the left of the helicopter.
    const int ancho = std::max(0, guardado.width() + 3 * h.paso - 105);
    const int alto = std::max(0, guardado.height() + h.paso - 35);
    m.rectBoton = QRect(m.posicion.x() - 300, m.posicion.y(), ancho, alto);
    // On landing, the button rises 20 px, m.fase reports the phase that ended, and the next flight
    // gets a longer tramo and begins again from step 0.
    if (h.paso >= PasosVuelo) {
        m.rectBoton.moveTop(m.posicion.y() - 20);
        m.aterriza = true;
        m.fase = h.fase;
        h.tramo += CrecimientoTramo;
        h.paso = 0;
        ++h.fase;
    }
    return m;
}

QPoint PosicionPiloto(QPoint inicio, int k) {
    // The pilot walks 10 px to the right per frame, with the frame clamped to the frames there
    // are.
    return inicio + QPoint(10 * std::clamp(k, 0, FotogramasPiloto - 1), 0);
}

QRect RectBocadillo(QPoint p) {
    // The bubble spans x - 35 to x + 60 and y - 60 to y - 5. Its three lines start at x - 32, 15
    // px apart.
    return QRect(QPoint(p.x() - 35, p.y() - 60), QPoint(p.x() + 60, p.y() - 5));
}

std::array<QPoint, 3> LineasBocadillo(QPoint p) {
    return {QPoint(p.x() - 32, p.y() - 57), QPoint(p.x() - 32, p.y() - 42),
            QPoint(p.x() - 32, p.y() - 27)};
}

std::array<std::string, 3> TextosBocadillo(int fase) {
    std::array<std::string, 3> r;
    if (fase < 1 || fase > 3)
        return r;
    // Phase n uses texts 154 + 3(n - 1) to 156 + 3(n - 1), so phase 3 uses 160 to 162. Each text
    // is cut to 25 characters.
    for (int j = 0; j < 3; ++j)
        r[sz(j)] = QuitaBlancosFinal(Texto(154 + 3 * (fase - 1) + j).substr(0, 25));
    return r;
}

// ---------------------------------------------------------------------------

std::vector<int> FrasesDeAreas(std::span<const int> areas) {
    std::vector<int> r;
    const int n = std::clamp(NumFrasesGM, 0, static_cast<int>(AreaFraseGM.size()) - 1);
    const auto elegida = [&](int d) { return std::ranges::find(areas, d) != areas.end(); };
    for (int i = 1; i <= n; ++i) {
        const int primera = AreaFraseGM[sz(i)];
        const int segunda = SegundaAreaFraseGM[sz(i)];
        // A statement is kept when either of its areas is chosen. A second area of 0 counts as
        // none, even when area digit 0 was chosen.
        if (elegida(primera) || (segunda != 0 && elegida(segunda)))
            r.push_back(i);
    }
    return r;
}

std::string TextoFrase(int i) {
    if (i < 1 || i > static_cast<int>(TablaLineas75::capacidad))
        return {};
    // The statement text is columns 5 to 74, and its two-character code (read by CodigoFrase) is
    // columns 1 and 2.
    return QuitaBlancosFinal(TablaCUESGM[sz(i)].columnas(5, 74));
}

std::string CodigoFrase(int i) {
    if (i < 1 || i > static_cast<int>(TablaLineas75::capacidad))
        return {};
    return std::string(TablaCUESGM[sz(i)].columnas(1, 2));
}

int DigitoDeArea(int fila) {
    // Row 10 and digit 0 stand for each other. Every other row is its own digit.
    return fila == 10 ? 0 : fila;
}

int FilaDeDigito(int d) {
    return d == 0 ? 10 : d;
}

// '1' to '9' give families 1 to 9, and 'A' to 'U' give 10 to 30. Any other character gives 0,
// which DecodificaCodigoGM rejects.
int FamiliaDeCodigo(char c) {
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'U')
        return 10 + (c - 'A');
    return 0;
}

// The second character picks titles by their position within the family: 'T' picks all of them,
// 'Z' the first two, and a digit that one. For example, "3Z" flags titles 1 and 2 of family 3,
// provided the family has them.
void DecodificaCodigoGM(std::string_view codigo, MarcasGM& m) {
    if (codigo.size() < 2)
        return;
    const int f = FamiliaDeCodigo(codigo[0]);
    if (f < 1 || f > std::min(MaxFamiliasMarcas, familiasEnUso()))
        return;
    const int titulos = std::min(TitulosDeFamilia(f).num(), MaxTitulosMarcas);
    // A family shows only with a title of its own flagged.
    const auto marca = [&](int t) {
        if (t < 1 || t > titulos)
            return;
        m.titulo[sz(f)][sz(t)] = true;
        m.familia[sz(f)] = true;
    };
    const char c = codigo[1];
    if (c == 'T') {
        for (int t = 1; t <= titulos; ++t)
            marca(t);
    } else if (c == 'Z') {
        marca(1);
        marca(2);
    } else if (c >= '1' && c <= '9') {
        marca(c - '0');
    }
}

std::vector<FilaResultado> ResultadoGM(const MarcasGM& m) {
    std::vector<FilaResultado> r;
    const int n = std::min(MaxFamiliasMarcas, familiasEnUso());
    for (int f = 1; f <= n; ++f) {
        if (!m.familia[sz(f)])
            continue;
        r.push_back({" - " + std::string(Texto(583)) + NombreFamilia(f), 0});
        const RangoTitulos rango = TitulosDeFamilia(f);
        for (int t = 1; t <= std::min(rango.num(), MaxTitulosMarcas); ++t)
            if (m.titulo[sz(f)][sz(t)]) {
                const int linea = rango.primera + t - 1;
                r.push_back({TablaFP2[sz(linea)].texto(), linea});
            }
    }
    return r;
}

// ---------------------------------------------------------------------------

void Anade(TablaImpresion& b, int& n, std::string_view linea) {
    if (n < 0 || n >= static_cast<int>(TablaImpresion::capacidad))
        return;
    b[sz(++n)] = linea;
}

ListadoImpreso IniciaImpresionCuestionario(const std::vector<std::string>& areas) {
    ListadoImpreso l;
    Anade(l.lineas, l.n, Texto(594));
    l.negritas[0] = 1;
    l.negritas[1] = 1;
    Anade(l.lineas, l.n, {});
    for (const std::string& a : areas)
        Anade(l.lineas, l.n, a);
    return l;
}

void AnadeFrasesCuestionario(ListadoImpreso& l, const std::vector<std::string>& frases) {
    Anade(l.lineas, l.n, {});
    Anade(l.lineas, l.n, Texto(595));
    // negritas[2] marks the statements' heading. negritas[3] marks the blank line after them,
    // which is where any centres begin.
    l.negritas[2] = l.n;
    Anade(l.lineas, l.n, {});
    for (const std::string& f : frases)
        Anade(l.lineas, l.n, f);
    Anade(l.lineas, l.n, {});
    l.negritas[3] = l.n;
    l.negritas[0] = 3;
}

void AnadeCentrosCuestionario(ListadoImpreso& l, std::string_view titulo,
                              const std::vector<std::string>& filas) {
    // n is rewound to just before negritas[3]. The title line overwrites that blank and stays
    // bold, and a second call replaces the first title's section.
    l.n = std::clamp(l.negritas[3] - 1, 0, static_cast<int>(TablaImpresion::capacidad));
    Anade(l.lineas, l.n, std::string(Texto(592)) + ": " + std::string(titulo));
    Anade(l.lineas, l.n, {});
    Anade(l.lineas, l.n, std::string(Texto(593)) + ":");
    Anade(l.lineas, l.n, {});
    for (const std::string& f : filas)
        Anade(l.lineas, l.n, f);
}

ImpresionTitulo ImprimeTituloGM(int titulo, std::string_view nombre, std::span<const int> regiones,
                                bool todasLasRegiones) {
    ImpresionTitulo r;
    TablaImpresion& b = r.impreso.lineas;
    std::array<int, 91>& negritas = r.impreso.negritas;
    // A sports title is no FP title: its own kind goes after its name.
    const std::string_view clase = EsTituloDeportivo(TablaFP2, NumFP2, titulo)
                                       ? Texto(TextoPropio::EnsenanzasDeportivas)
                                       : Texto(113);
    b[0] = std::string(nombre) + " (" + std::string(clase) + ")";
    int n = 0;
    const auto seccion = [&](int k, int texto) {
        Anade(b, n, "** " + std::string(Texto(texto)) + " **");
        negritas[sz(k)] = n;
    };
    seccion(1, 29);
    for (const std::string& l : Requisitos())
        Anade(b, n, l);
    Anade(b, n, {});
    seccion(2, 199);
    for (const std::string& l : Puestos(titulo))
        Anade(b, n, l);
    Anade(b, n, {});
    seccion(3, 312);
    for (const std::string& l : Asignaturas(titulo))
        Anade(b, n, l);
    // The subjects' block is padded with blanks: at most 11 of them go.
    for (int quitadas = 0; quitadas < 11 && n > negritas[3] && EsBlanco(b[sz(n)].vista());
         ++quitadas)
        b[sz(n--)].vaciar();
    Anade(b, n, std::string(34, '_'));
    Anade(b, n, {});
    Anade(b, n, "-" + Mayusculas1252(Texto(317)));
    Anade(b, n, {});
    // No region chosen, or none with a centre of the title: the section says
    // so rather than end the sheet under its heading.
    if (ImprimeTituloEnRegiones(Variante::GradoMedio, titulo, regiones, b, n) == 0)
        Anade(b, n, QuitaBlancosFinal(Texto(TextoPropio::SinCentros)));
    r.impreso.n = n;
    // When every region was asked for and the sheet exceeds LimiteImpresionTitulo, the function
    // returns early with pideRegiones set, leaving the further bold lines uncounted.
    r.pideRegiones = todasLasRegiones && n > LimiteImpresionTitulo;
    if (r.pideRegiones)
        return r;
    int cuenta = 3;
    // Lines starting with "***", from the regions' part, are added as bold entries after the first
    // three, up to index 90 of the array.
    for (int i = 1; i <= n && cuenta < static_cast<int>(negritas.size()) - 1; ++i)
        if (b[sz(i)].vista().starts_with("***"))
            negritas[sz(++cuenta)] = i;
    negritas[0] = cuenta;
    return r;
}

} // namespace gradomedio
