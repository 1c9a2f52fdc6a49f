#include "routes/fp_familias.h"

#include "core/estudios.h"
#include "core/lugares.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace sendalia {

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// Title lines never go past the matrices, the records and the blocks.
int ultimaLineaFP() {
    return std::clamp(NumFP, 0, MaxLineasFP);
}

bool esTitulo(int titulo) {
    return titulo >= 1 && titulo <= ultimaLineaFP();
}

void linea(ListadoImpreso& l, std::string_view texto) {
    l.n = std::clamp(l.n, 0, MaxFilasListado);
    if (l.n < MaxFilasListado)
        l.lineas[sz(++l.n)] = texto;
}

} // namespace

ListaFamiliasFP FamiliasOrdenadas() {
    const int n = std::clamp(NumFamiliasFP, 0, static_cast<int>(TablaLineas::capacidad));
    // The family numbers in the order of their lines' bytes, equal lines in
    // file order: the table itself is left as the file has it.
    std::vector<int> orden(sz(n));
    std::iota(orden.begin(), orden.end(), 1);
    std::ranges::stable_sort(orden, {}, [](int f) { return FamiliasFP[sz(f)].vista(); });
    ListaFamiliasFP r;
    for (int f : orden) {
        r.filas.push_back(FilaFamilia(FamiliasFP[sz(f)].vista()));
        r.familia.push_back(f);
    }
    return r;
}

std::string_view CabeceraFamilias() {
    return NumFamiliasGrupo1 <
                   std::clamp(NumFamiliasFP, 0, static_cast<int>(TablaLineas::capacidad))
               ? Texto(TextoPropio::FPYDeportivas)
               : Texto(294);
}

RangoTitulos TitulosDeFamilia(int familia) {
    RangoTitulos r;
    const int nf = std::clamp(NumFamiliasFP, 0, static_cast<int>(TablaLineas::capacidad));
    if (familia < 1 || familia > nf)
        return r;
    r.primera = LineasFamiliasFP[sz(familia)] + 1;
    r.ultima = familia < nf ? LineasFamiliasFP[sz(familia + 1)] - 1 : NumFP;
    r.primera = std::max(r.primera, 1);
    r.ultima = std::min(r.ultima, ultimaLineaFP());
    return r;
}

int FamiliaDeFila(const std::vector<int>& familias, int fila) {
    return fila >= 1 && fila <= static_cast<int>(familias.size())
               ? familias[static_cast<std::size_t>(fila - 1)]
               : 0;
}

int TituloDeFilaRejilla(const TitulosPorFila& tituloDeFila, int fila) {
    if (fila < 0 || fila + 1 > MaxFilasListado)
        return 0;
    const int titulo = tituloDeFila[static_cast<std::size_t>(fila + 1)];
    return titulo >= 1 && titulo <= std::min(NumFP, MaxLineasFP) ? titulo : 0;
}

void AnadeAImpresion(ListadoImpreso& impreso, const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
        linea(impreso, l);
}

std::vector<std::string> ExplicacionTitulo(int titulo) {
    std::vector<std::string> r;
    if (!esTitulo(titulo))
        return r;
    const auto& bloque = AsignaturasFP[sz(titulo)];
    if (EsBlanco(bloque[1].vista()))
        return r;
    r.push_back("      " + std::string(Texto(271)));
    for (int i = 1; i <= 5; ++i)
        r.push_back(bloque[sz(i)].texto());
    return r;
}

std::vector<std::string> RequisitosTitulo(int titulo) {
    std::vector<std::string> r;
    if (!esTitulo(titulo))
        return r;
    const int lineas = std::clamp(NumReqFP, 0, static_cast<int>(TablaLineas::capacidad));
    for (int l : RequisitosFP(titulo))
        if (l >= 1 && l <= lineas)
            r.push_back(TablaReqFP[sz(l)].texto());
    return r;
}

std::vector<std::string> SalidasYModulos(int titulo) {
    std::vector<std::string> r;
    if (!esTitulo(titulo))
        return r;
    const auto& bloque = AsignaturasFP[sz(titulo)];
    r.push_back("   " + std::string(Texto(271)));
    for (int i = 1; i <= static_cast<int>(TablaAsignaturasFP::celdas); ++i) {
        if ((i == 6 && !EsBlanco(bloque[5].vista())) || i == 7)
            r.emplace_back();
        r.push_back(bloque[sz(i)].texto());
    }
    while (static_cast<int>(r.size()) > MinLineasModulos && EsBlanco(r.back()))
        r.pop_back();
    return r;
}

int MarcaCabecerasRegion(ListadoImpreso& impreso) {
    const int n = std::clamp(impreso.n, 0, MaxFilasListado);
    int k = 0;
    for (int i = 1; i <= n && 5 + k < static_cast<int>(impreso.negritas.size()); ++i)
        if (impreso.lineas[sz(i)].vista().starts_with("***"))
            impreso.negritas[sz(5 + k++)] = i;
    return k;
}

ListadoFP ListadoCompletoFP(int titulo, std::span<const int> regiones, bool todasLasRegiones,
                            bool mostrarTodo) {
    ListadoFP r;
    ListadoImpreso& im = r.impreso;
    const std::string nombre =
        esTitulo(titulo) ? QuitaBlancosFinal(TablaFP[sz(titulo)].vista()) : std::string();
    // The kind of title follows when the cell holds it; a long name stays
    // whole instead.
    const std::string_view clase = EsTituloDeportivo(TablaFP, NumFP, titulo)
                                       ? Texto(TextoPropio::EnsenanzasDeportivas)
                                       : Texto(47);
    const std::string conTipo = nombre + " (" + std::string(clase) + ")";
    im.lineas[0] = conTipo.size() <= Cadena<60>::capacidad ? conTipo : nombre;
    auto seccion = [&](int negrita, std::string_view encabezado) {
        linea(im, "- " + std::string(encabezado));
        im.negritas[sz(negrita)] = im.n;
    };
    seccion(1, Texto(277));
    for (const std::string& l : RequisitosTitulo(titulo))
        linea(im, l);
    linea(im, {});
    seccion(2, Texto(312));
    for (const std::string& l : SalidasYModulos(titulo))
        linea(im, l);
    linea(im, {});
    seccion(3, Texto(324));
    linea(im, {});
    linea(im, "      " + std::string(24, '_'));
    linea(im, {});
    linea(im, "-" + Mayusculas1252(Texto(317)));
    im.negritas[4] = im.n;
    linea(im, {});
    // No region chosen has a centre of the title: the section says so
    // rather than end the sheet under its heading.
    if (ImprimeTituloEnRegiones(Variante::Explorador, titulo, regiones, im.lineas, im.n) == 0)
        linea(im, QuitaBlancosFinal(Texto(TextoPropio::SinCentros)));
    r.pideRegiones = todasLasRegiones && !mostrarTodo && im.n > LimiteListadoFP;
    return r;
}

QRect GeometriaEmergente(const ListaEnPantalla& lista, int fila, int titulos, bool mitadSuperior,
                         int altoSuperficie) {
    const int alto = std::max(titulos, 0) * lista.altoFila + 4;
    const int arribaFila = lista.y + (fila - lista.filaSuperior) * lista.altoFila;
    int y = mitadSuperior ? arribaFila : arribaFila - (titulos - 1) * lista.altoFila - 5;
    y = std::clamp(y, 0, std::max(0, altoSuperficie - alto));
    return {lista.x - 325, y, 320, alto};
}

AtrasFP PlanAtrasFP(const EstadoAtrasFP& e) {
    if (e.modoLocalidades)
        return AtrasFP::Lugares;
    if (e.porLugares)
        return e.mapaEspanaVisible ? AtrasFP::MenuFP : AtrasFP::MapaDesdeLugar;
    return e.listaLugaresVisible ? AtrasFP::MapaDesdeLista : AtrasFP::MenuTitulo;
}

} // namespace sendalia
