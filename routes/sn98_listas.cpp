/*
 * Builds the text rows, blocks and printouts of the degree explorer from the global data tables,
 * and turns the tables' web addresses into checked URLs. It also plans the back button and steps
 * the help panel and blinking title. The list functions return rows with a parallel vector of
 * degree numbers. The block builders feed FichaParaImprimir, and finished printouts go through
 * ListadoDeLineas or ImprimeListaTexto. ListaCarrerasOrdenada overwrites the shared CopiaCarreras,
 * and every loop over a table clamps its count to that table's capacity first.
 */
#include "routes/sn98_listas.h"

#include "ui/listados.h"

#include "core/estudios.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"

#include <algorithm>
#include <cstdio>

namespace sendalia {

namespace {

// Keeps at most the first n characters and never pads, so a shorter input comes back whole.
std::string cortada(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, std::min(s.size(), n)));
}

std::string blancos(std::size_t n) {
    return std::string(n, ' ');
}

// A 1-based check: row 0 of a table holds its heading (used as encabezado in DetalleCarrera and as
// the column caption in ImpresionUniversidad), so 0 is rejected with everything above maximo.
bool valida(int carrera, int maximo) {
    return carrera >= 1 && carrera <= maximo;
}

// Clamping the global counts keeps every 1..n loop inside the arrays sized MaxCarreras + 1 or
// MaxGrados + 1, even when a count is larger than the capacity or negative.
int numCarreras() {
    return std::clamp(NumCarrera, 0, MaxCarreras);
}
int numGrados() {
    return std::clamp(NumCarreraN, 0, MaxGrados);
}

} // namespace

// The width is clamped to 0..40 before it reaches "%*", and the C-locale point is then swapped for
// a comma; e.g. v 6.5 with ancho 5 gives "  6,5".
std::string UnDecimal(double v, int ancho) {
    char b[48];
    std::snprintf(b, sizeof b, "%*.1f", std::clamp(ancho, 0, 40), v);
    std::string s(b);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Left-pads the digits to three and puts a comma before the last one: 55 becomes " 55" and then "
// 5,5", and 123 becomes "12,3". So marks of up to three digits come out four characters wide, like
// the special "  - ".
std::string TextoNota(int nota) {
    if (nota == 10)
        return "  - ";
    std::string cifras = std::to_string(nota);
    if (cifras.size() < 3)
        cifras.insert(0, 3 - cifras.size(), ' ');
    cifras.insert(cifras.size() - 1, ",");
    return cifras;
}

// Truncating and then padding to exactly AnchoNombre puts every mark in the same column, whatever
// the name's length.
std::string FilaConNota(std::string_view nombre, int nota) {
    std::string fila = cortada(nombre, AnchoNombre);
    fila.resize(AnchoNombre, ' ');
    return fila + TextoNota(nota);
}

// Row j shows CopiaCarreras[j] while its degree number comes from indices[j]. OrdenaConIndices
// gets both arrays, so they stay in step, and without sorting the identity indices map each row to
// itself. The type filter checks TipoCarrera of the original degree number; tipo 0 or below keeps
// all.
ListaCarreras ListaCarrerasOrdenada(int tipo) {
    const int n = numCarreras();
    CopiaCarreras = TablaCarrera;
    // Slot 0 is unused because degrees are numbered from 1.
    std::array<int, MaxCarreras + 1> indices{};
    for (int j = 1; j <= n; ++j)
        indices[static_cast<std::size_t>(j)] = j;
    // The Spanish file is written in alphabetical order; its copies are not.
    if (IdiomaEnCurso().usa)
        OrdenaConIndices(CopiaCarreras, indices, n);
    ListaCarreras l;
    for (int j = 1; j <= n; ++j) {
        const int carrera = indices[static_cast<std::size_t>(j)];
        if (tipo > 0 && TipoCarrera[static_cast<std::size_t>(carrera)] != tipo)
            continue;
        l.filas.emplace_back(CopiaCarreras[static_cast<std::size_t>(j)].vista());
        l.carreras.push_back(carrera);
    }
    return l;
}

// With todas it gives Texto(589) ": " Texto(590). Otherwise it shows the shown count against the
// clamped total, e.g. 12 rows of 150 give Texto(589) ": 12 " Texto(591) " 150".
std::string TituloListaCarreras(int filas, bool todas) {
    std::string t(Texto(589));
    t += ": ";
    if (todas)
        return t + std::string(Texto(590));
    return t + std::to_string(filas) + " " + std::string(Texto(591)) + " " +
           std::to_string(numCarreras());
}

namespace {

// Shared builder for every degree block. When printing, the block opens with a blank line, the
// heading and a blank line, and a universities heading gets the mark caption 21 blanks after it.
// The title is set before the range check, so an invalid degree still returns its heading lines
// and title with no items.
LineasBloque detalle(const TablaLineas& lista, std::string_view encabezado,
                     const BloqueIndices200& bloque, bool imprimir, Bloque tipo, int carrera) {
    LineasBloque r;
    auto& l = r.lineas;
    if (imprimir) {
        l.emplace_back();
        std::string cab(encabezado);
        if (tipo == Bloque::Universidades)
            cab += blancos(21) + std::string(Texto(296));
        l.push_back(cab);
        l.emplace_back();
    }
    r.titulo = std::string(encabezado);
    if (!valida(carrera, MaxCarreras))
        return r;
    const RegIndices& reg = bloque[static_cast<std::size_t>(carrera)];
    // Related degrees come in two parts: the degree's own list from AfinesDeCarrera, then a
    // reverse scan of every degree's list for the ones that name this degree.
    if (tipo == Bloque::Afines) {
        l.emplace_back(Texto(295));
        for (std::uint8_t item : AfinesDeCarrera(reg))
            l.push_back(cortada(lista[item].vista(), 60));
        l.emplace_back();
        l.emplace_back(Texto(178));
        const std::size_t cabecera = l.size();
        // Degrees that name this one; a technical engineering also counts
        // the ones that name any technical engineering (an extra line).
        const bool tecnica =
            TablaCarrera[static_cast<std::size_t>(carrera)].vista().starts_with("I T");
        const int n = numCarreras();
        for (int e = 1; e <= n; ++e) {
            for (std::uint8_t a : AfinesDeCarrera(DatCarGrupos[static_cast<std::size_t>(e)])) {
                if (a == carrera || (tecnica && a == NumCarrera + 3))
                    l.push_back(cortada(TablaCarrera[static_cast<std::size_t>(e)].vista(), 60));
            }
        }
        // When the reverse scan found nothing, only the Texto(178) heading is removed. The blank
        // line before it stays.
        if (l.size() == cabecera)
            l.pop_back();
        return r;
    }
    // The i-th item of a universities list has its mark in DatCarNotas[carrera].b[i + 1], one slot
    // later, because b is read from index 1.
    const auto items = Items(reg);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view linea = lista[items[i]].vista();
        if (tipo == Bloque::Universidades)
            l.push_back(
                FilaConNota(linea, DatCarNotas[static_cast<std::size_t>(carrera)].b[i + 1]));
        else
            l.push_back(cortada(linea, 60));
    }
    // The screen title for universities replaces the plain one, indented three blanks with the
    // mark caption 23 blanks after the heading.
    if (tipo == Bloque::Universidades)
        r.titulo = "   " + std::string(encabezado) + blancos(23) + std::string(Texto(296));
    return r;
}

} // namespace

LineasBloque DetalleCarrera(const TablaLineas& lista, const BloqueIndices200& bloque, bool imprimir,
                            Bloque tipo, int carrera) {
    // The table's row 0 is the block's heading.
    return detalle(lista, lista[0].vista(), bloque, imprimir, tipo, carrera);
}

LineasBloque DetalleAfines(int carrera, std::string_view encabezado, bool imprimir) {
    // Related degrees always read TablaCarrera and DatCarGrupos, with the caller's heading in
    // place of row 0.
    return detalle(TablaCarrera, encabezado, DatCarGrupos, imprimir, Bloque::Afines, carrera);
}

// After the optional printed heading come three lines of difficulty and headings and a line
// holding one space. Then rows 2..30 of the degree's subjects follow, stopping before the first of
// two consecutive rows whose first four characters are blank. Row 30 is kept once reached, since
// it has no next row to test.
std::vector<std::string> BloqueAsignaturas(int carrera, bool imprimir) {
    std::vector<std::string> l;
    if (imprimir) {
        l.emplace_back();
        l.emplace_back(Texto(312));
        l.emplace_back();
    }
    if (!valida(carrera, MaxCarreras))
        return l;
    const std::size_t d = static_cast<std::size_t>(carrera);
    l.push_back(" " + std::string(Texto(651)));
    l.push_back("    " + std::string(TextoDificultad(DificultadCarrera[d])));
    l.push_back(" " + std::string(Texto(500)));
    l.emplace_back(" ");
    const auto& bloque = AsignaturasCarrera[d];
    auto vacia = [&](std::size_t k) { return EsBlanco(bloque[k].vista().substr(0, 4)); };
    // The k < 30 guard stops the look-ahead from reading row 31.
    for (std::size_t k = 2; k <= 30; ++k) {
        if (k < 30 && vacia(k) && vacia(k + 1))
            break;
        std::string linea(bloque[k].vista());
        const char c = bloque[k].columna(1);
        // Rows whose character from columna(1) is an upper-case ASCII letter get a marker byte and
        // two spaces in front.
        if (c >= 'A' && c <= 'Z')
            linea = "\x95  " + linea;
        l.push_back(linea);
    }
    return l;
}

ImpresionFicha FichaParaImprimir(int carrera) {
    ImpresionFicha f;
    const std::string nombre =
        valida(carrera, MaxCarreras)
            ? QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(carrera)].vista())
            : std::string();
    f.lineas.push_back(std::string(Texto(290)) + ": " + nombre);
    auto anade = [&](const std::vector<std::string>& bloque) {
        // Every printed block starts with an empty line, then its heading.
        f.negritas.push_back(static_cast<int>(f.lineas.size()) + 1);
        f.lineas.insert(f.lineas.end(), bloque.begin(), bloque.end());
    };
    anade(DetalleCarrera(TablaLugar, DatCarUniversidades, true, Bloque::Universidades, carrera)
              .lineas);
    anade(
        DetalleCarrera(TablaRequisit, DatCarRequisitos, true, Bloque::Requisitos, carrera).lineas);
    anade(DetalleCarrera(TablaSalidas, DatCarSalidas, true, Bloque::Salidas, carrera).lineas);
    anade(BloqueAsignaturas(carrera, true));
    anade(DetalleAfines(carrera, Texto(295), true).lineas);
    return f;
}

// filas and carreras grow together through fila. Heading rows, the blank row and the Grados rows
// carry 0 so they open no card, while degree rows carry their degree number. A university listed
// twice for one degree yields two rows, each with its own mark b[i + 1].
ListaUniversidad CarrerasDeUniversidad(int universidad, bool conGrados) {
    ListaUniversidad l;
    auto fila = [&](std::string texto, int carrera) {
        l.filas.push_back(std::move(texto));
        l.carreras.push_back(carrera);
    };
    if (conGrados) {
        fila("-       " + std::string(Texto(522)), 0);
        for (int g = 1; g <= numGrados(); ++g) {
            const auto& reg = DatCarnUniversidades[static_cast<std::size_t>(g)];
            const auto items = Items(reg);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i] == universidad)
                    fila(FilaConNota(TablaCarreraN[static_cast<std::size_t>(g)].vista(),
                                     DatCarnNotas[static_cast<std::size_t>(g)].b[i + 1]),
                         0);
        }
        fila(std::string(), 0);
        fila("-      " + std::string(Texto(733)), 0);
    }
    for (int d = 1; d <= numCarreras(); ++d) {
        const auto items = Items(DatCarUniversidades[static_cast<std::size_t>(d)]);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == universidad)
                fila(FilaConNota(TablaCarrera[static_cast<std::size_t>(d)].vista(),
                                 DatCarNotas[static_cast<std::size_t>(d)].b[i + 1]),
                     d);
    }
    return l;
}

// Items are bytes, so a 256-flag array covers every possible university number. With soloGrados
// the first loop's bound is 0 and only Grados mark universities. NumLugar is clamped to 255 to
// stay inside the flags, and the result comes out in ascending order.
std::vector<int> UniversidadesDeRegion(int region, bool soloGrados) {
    std::array<bool, 256> ensena{};
    for (int d = 1; d <= (soloGrados ? 0 : numCarreras()); ++d)
        for (std::uint8_t u : Items(DatCarUniversidades[static_cast<std::size_t>(d)]))
            ensena[u] = true;
    for (int g = 1; g <= numGrados(); ++g)
        for (std::uint8_t u : Items(DatCarnUniversidades[static_cast<std::size_t>(g)]))
            ensena[u] = true;
    std::vector<int> r;
    const int n = std::clamp(NumLugar, 0, 255);
    for (int u = 1; u <= n; ++u)
        if (ensena[static_cast<std::size_t>(u)] &&
            RegionLugar[static_cast<std::size_t>(u)] == region)
            r.push_back(u);
    return r;
}

// Works like the subjects block, but over cells 1..celdas with a 16-character blank test, so the
// last cell is kept whenever the loop reaches it.
std::vector<std::string> BloqueOtrasCarreras(int carrera) {
    std::vector<std::string> l;
    if (carrera < 1 || carrera > static_cast<int>(TablaAsignaturasOtras::bloques))
        return l;
    const auto& b = AsignaturasOtras[static_cast<std::size_t>(carrera)];
    auto vacia = [&](std::size_t k) { return EsBlanco(b[k].vista().substr(0, 16)); };
    for (std::size_t k = 1; k <= TablaAsignaturasOtras::celdas; ++k) {
        if (k < TablaAsignaturasOtras::celdas && vacia(k) && vacia(k + 1))
            break;
        l.emplace_back(b[k].vista());
    }
    return l;
}

// The name is not trimmed here, unlike the other printouts. The dashed line has dashes within its
// first ten characters, so ImprimeListaTexto prints it bold.
std::vector<std::string> ImpresionOtraCarrera(int carrera) {
    const std::string nombre =
        carrera >= 1 && carrera <= 1000
            ? std::string(TablaOtros[static_cast<std::size_t>(carrera)].vista())
            : std::string();
    std::vector<std::string> l{"  " + NombreCentro, "  ",
                               "     " + std::string(Texto(290)) + ": " + nombre,
                               "     " + std::string(52, '-'), "  "};
    for (auto& linea : BloqueOtrasCarreras(carrera))
        l.push_back(std::move(linea));
    return l;
}

namespace {

int numDobles() {
    return std::clamp(NumDobles, 0, 200);
}
// Column 0 of a group's CifraDobles row holds its detail count, clamped to 0..25. Details then sit
// in columns 1..count of the same row and of the two degree tables.
int detallesDe(int g) {
    return std::clamp(CifraDobles[static_cast<std::size_t>(g)][0], 0, 25);
}
std::string nombreCarrera(int d) {
    return d >= 1 && d <= MaxCarreras
               ? QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(d)].vista())
               : std::string();
}
// A value of 0 is printed as "-".
std::string valorDoble(int g, int j) {
    const int v = CifraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)];
    return v == 0 ? std::string("-") : std::to_string(v);
}

} // namespace

// Both degrees of each detail are marked, and numbers outside 1..MaxCarreras are skipped. The
// result is read in degree order only up to the clamped degree count, so marks above it are
// dropped.
std::vector<int> CarrerasConDobles() {
    std::array<bool, MaxCarreras + 1> marcada{};
    for (int g = 1; g <= numDobles(); ++g)
        for (int j = 1; j <= detallesDe(g); ++j)
            for (int d :
                 {PrimeraCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)],
                  SegundaCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)]})
                if (d >= 1 && d <= MaxCarreras)
                    marcada[static_cast<std::size_t>(d)] = true;
    std::vector<int> r;
    for (int d = 1; d <= numCarreras(); ++d)
        if (marcada[static_cast<std::size_t>(d)])
            r.push_back(d);
    return r;
}

std::vector<int> GruposDeRegion(int region) {
    std::vector<int> r;
    for (int g = 1; g <= numDobles(); ++g)
        if (CodigosDobles[static_cast<std::size_t>(g)] == region)
            r.push_back(g);
    return r;
}

// Lines past MaxLineasDobles are dropped silently by anade. A group's blank line and bold name are
// emitted once, before its first matching detail. Example: detail value 12 with degrees 4 and 9,
// asked for 9, gives " 12 | " plus the first 20 characters of degree 9's name, "...+ " and degree
// 4's name.
std::vector<LineaDoble> DoblesDeCarrera(int carrera) {
    std::vector<LineaDoble> l;
    auto anade = [&](LineaDoble linea) {
        if (l.size() < MaxLineasDobles)
            l.push_back(std::move(linea));
    };
    const std::string nombre = nombreCarrera(carrera);
    const std::string corto = nombre.substr(0, std::min<std::size_t>(20, nombre.size()));
    for (int g = 1; g <= numDobles(); ++g) {
        bool cabecera = false;
        for (int j = 1; j <= detallesDe(g); ++j) {
            const int a =
                PrimeraCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)];
            const int b =
                SegundaCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)];
            // A detail of the degree with itself counts on both sides.
            for (int otra : {a == carrera ? b : -1, b == carrera ? a : -1}) {
                if (otra < 0)
                    continue;
                if (!cabecera) {
                    anade({});
                    anade({"        " + QuitaBlancosFinal(
                                            NombresDobles[static_cast<std::size_t>(g)].vista()),
                           true});
                    cabecera = true;
                }
                anade({" " + valorDoble(g, j) + " | " + corto + "...+ " + nombreCarrera(otra),
                       false});
            }
        }
    }
    return l;
}

// Each detail gives four lines: first name, second name, Texto(241) with the value, and a
// separator. Any group outside 1..numDobles gives nothing.
std::vector<std::string> DoblesDeGrupo(int grupo) {
    std::vector<std::string> l;
    if (grupo < 1 || grupo > numDobles())
        return l;
    for (int j = 1; j <= detallesDe(grupo); ++j) {
        l.push_back(nombreCarrera(
            PrimeraCarreraDobles[static_cast<std::size_t>(grupo)][static_cast<std::size_t>(j)]));
        l.push_back(nombreCarrera(
            SegundaCarreraDobles[static_cast<std::size_t>(grupo)][static_cast<std::size_t>(j)]));
        l.push_back(std::string(Texto(241)) + "  " + valorDoble(grupo, j));
        l.emplace_back("     -----     ");
    }
    return l;
}

// A degree must lie within both the file count and MaxCarreras. A group is checked against the
// size of NombresDobles, and its lines come out flagged as non-group.
SeleccionDobles DoblesElegidos(int elegido, bool porCarrera) {
    SeleccionDobles v;
    const auto e = static_cast<std::size_t>(elegido);
    if (porCarrera) {
        if (elegido < 1 || elegido > std::min(NumCarrera, MaxCarreras))
            return v;
        v.lineas = DoblesDeCarrera(elegido);
        v.linea5 =
            "    " + std::string(Texto(325)) + ": " + QuitaBlancosFinal(TablaCarrera[e].vista());
    } else {
        if (elegido < 1 || e >= NombresDobles.size())
            return v;
        for (std::string& l : DoblesDeGrupo(elegido))
            v.lineas.push_back({std::move(l), false});
        v.linea5 =
            "    " + std::string(Texto(289)) + ": " + QuitaBlancosFinal(NombresDobles[e].vista());
    }
    return v;
}

// linea5 becomes the fifth line (index 4), between the caption and the underscore rule.
std::vector<std::string> ImpresionDobles(std::string linea5,
                                         const std::vector<std::string>& lineas) {
    std::vector<std::string> l{"    " + NombreCentro,
                               "",
                               blancos(14) + std::string(Texto(242)),
                               "",
                               std::move(linea5),
                               "    " + std::string(45, '_'),
                               ""};
    l.insert(l.end(), lineas.begin(), lineas.end());
    return l;
}

// Up to capacidad + 1 lines are copied, cell 0 plus capacidad lines, and n is the index of the
// last one, so an empty input gives n = -1. Bold numbers are kept in the given order while they
// are at most n and a slot is free. Slot 0 receives their count, e.g. three lines with {2, 5} give
// n 2 and negritas {1, 2}.
ListadoImpreso ListadoDeLineas(const std::vector<std::string>& lineas,
                               const std::vector<int>& negritas) {
    ListadoImpreso l;
    const std::size_t n = std::min(lineas.size(), TablaImpresion::capacidad + 1);
    for (std::size_t i = 0; i < n; ++i)
        l.lineas[i] = lineas[i];
    l.n = static_cast<int>(n) - 1;
    std::size_t b = 0;
    for (int linea : negritas)
        if (b + 1 < l.negritas.size() && linea <= l.n)
            l.negritas[++b] = linea;
    l.negritas[0] = static_cast<int>(b);
    return l;
}

// Only universities 1..1000 get a name. The sixth line builds the column caption from TablaCarrera
// row 0 and the mark caption, and each row is indented four blanks to match it.
std::vector<std::string> ImpresionUniversidad(int universidad,
                                              const std::vector<std::string>& filas) {
    const std::string nombre =
        universidad >= 1 && universidad <= 1000
            ? QuitaBlancosFinal(TablaLugar[static_cast<std::size_t>(universidad)].vista())
            : std::string();
    std::vector<std::string> l{
        "    " + NombreCentro,
        "",
        "    " + std::string(Texto(289)) + ": " + nombre,
        "    " + std::string(45, '_'),
        "",
        "    " + std::string(TablaCarrera[0].vista()) + blancos(16) + std::string(Texto(296)),
    };
    for (const auto& f : filas)
        l.push_back("    " + f);
    return l;
}

bool ImprimeListaTexto(plataforma::SuperficieImpresion& s, const std::vector<std::string>& lineas,
                       int negritas) {
    // A line prints bold when its index is at most negritas or a '-' sits in its first ten
    // characters. This is what makes the "-" headings of CarrerasDeUniversidad and the dashed
    // rules bold, along with any name that has a hyphen that early.
    return listados::ImprimeTextoPlano(s, lineas, 1, [negritas](int i, const std::string& linea) {
        return i <= negritas ||
               linea.substr(0, std::min<std::size_t>(10, linea.size())).find('-') !=
                   std::string::npos;
    });
}

int TamanoNombreCentro(int longitud) {
    if (longitud <= 0)
        return 0;
    return longitud > 45 ? 16 : longitud >= 36 ? 18 : longitud >= 26 ? 20 : 22;
}

QUrl DireccionWeb(std::string_view texto) {
    // The text is trimmed at the end, converted from Windows-1252 and parsed strictly, and is then
    // rejected when invalid, without a host, or with a host ending in a dot.
    const QUrl u(plataforma::desde1252(QuitaBlancosFinal(texto)), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty() || u.host().endsWith(QLatin1Char('.')))
        return {};
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
        return {};
    return u;
}

// The index must also fit the capacity of TablaLineas. A blank entry gives an empty URL without
// going through DireccionWeb.
QUrl WebDeUniversidad(int universidad) {
    if (universidad < 1 ||
        universidad > std::min(NumLugar, static_cast<int>(TablaLineas::capacidad)))
        return {};
    const std::string web(WebLugar[static_cast<std::size_t>(universidad)].vista());
    return EsBlanco(web) ? QUrl() : DireccionWeb("http://www." + web);
}

QUrl WebDeRegion(int region) {
    if (region < 1 || region > NumRegiones)
        return {};
    const std::string web(WebComunidad[static_cast<std::size_t>(region)].vista());
    if (EsBlanco(web))
        return {};
    // starts_with("http") also matches "https", so those addresses are left as they are.
    return DireccionWeb(web.starts_with("http") ? web : "http://" + web);
}

QUrl WebDeFila(std::string_view fila) {
    const std::string texto = QuitaBlancosFinal(fila);
    // Only trailing blanks are removed, so a row with leading blanks never yields a URL.
    return texto.starts_with("http") ? DireccionWeb(texto) : QUrl();
}

// The checks run in priority order, and each early return stops the lower ones. Arts mode treats
// the region list as hidden, so with arts, Grados and a region list showing, the plan is
// cierraArtes plus saleDeGrados. When no mode applies, the map and a region list can both be acted
// on at once.
PlanRetroceso PlanDeRetroceso(EstadoRetroceso e) {
    PlanRetroceso p;
    if (e.modoArtes) {
        p.cierraArtes = true;
        e.listaRegionVisible = false;
    }
    if (e.modoGrados) {
        if (!e.listaRegionVisible || e.gradosEnLista)
            p.saleDeGrados = true;
        else
            p.vuelveAlMapa = true;
        return p;
    }
    if (e.modoDobles && e.listaRegionVisible && !e.gradosEnLista) {
        p.vuelveAlMapa = true;
        return p;
    }
    p.cierraSeleccion = true;
    if (e.modoDobles) {
        p.saleDeDobles = true;
        return p;
    }
    if (e.modoOtras) {
        p.saleDeOtras = true;
        return p;
    }
    if (e.mapaVisible)
        p.cierraMapa = true;
    if (e.listaRegionVisible)
        p.vuelveAlMapa = true;
    return p;
}

} // namespace sendalia

namespace sendalia {

// A linear search of a fixed table, in which 0 means an empty line. A topic that is not listed
// returns false and leaves lineas untouched.
bool TextosAyuda(int tema, std::array<int, 8>& lineas) {
    static constexpr struct {
        int tema;
        std::array<int, 8> lineas;
    } temas[] = {
        {1, {0, 0, 346, 347, 348, 0, 0, 0}},
        {2, {0, 0, 181, 182, 183, 184, 0, 0}},
        {3, {0, 349, 350, 351, 352, 353, 354, 0}},
        {4, {355, 357, 358, 359, 360, 361, 362, 363}},
        {5, {356, 357, 358, 359, 360, 361, 362, 363}},
        {6, {364, 365, 366, 367, 368, 369, 370, 371}},
        {7, {372, 373, 0, 0, 374, 375, 376, 377}},
        {8, {378, 379, 380, 381, 382, 383, 384, 0}},
        {10, {0, 603, 604, 605, 606, 0, 0, 0}},
        {11, {607, 608, 609, 610, 611, 612, 613, 614}},
        {12, {392, 393, 394, 395, 396, 397, 398, 399}},
        {13, {615, 616, 617, 618, 619, 620, 621, 0}},
        {14, {0, 0, 400, 401, 402, 403, 0, 0}},
        {15, {0, 404, 405, 406, 407, 408, 409, 0}},
        {17, {0, 410, 411, 412, 413, 0, 0, 0}},
        {18, {0, 0, 415, 416, 417, 0, 0, 0}},
        {19, {22, 23, 24, 25, 26, 27, 28, 0}},
        {20, {0, 0, 418, 419, 420, 421, 422, 0}},
        {21, {0, 423, 424, 425, 426, 427, 0, 0}},
        {23, {0, 0, 429, 430, 0, 0, 0, 0}},
        {31, {0, 433, 434, 435, 0, 0, 0, 0}},
        {32, {0, 436, 437, 438, 0, 439, 0, 0}},
        {33, {0, 440, 441, 0, 442, 443, 0, 0}},
    };
    for (const auto& t : temas)
        if (t.tema == tema) {
            lineas = t.lineas;
            return true;
        }
    return false;
}

// Slot 0 stays empty, so the lines sit at 1..8 to match the panel's numbering, and zero entries
// stay empty strings.
std::optional<std::array<std::string, 9>> LineasDeAyuda(int tema) {
    std::array<int, 8> textos{};
    if (!TextosAyuda(tema, textos))
        return std::nullopt;
    std::array<std::string, 9> lineas{};
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (textos[i] > 0)
            lineas[i + 1] = std::string(Texto(textos[i]).substr(0, AnchoLineaAyuda));
    return lineas;
}

// Example: 7 gives 8 and 8 gives 0. Any value outside 0..7 also gives 0.
int SiguientePasoAyuda(int paso) {
    return paso >= 0 && paso < 8 ? paso + 1 : 0;
}

// Odd counts are visible: 0 gives 1 and visible. visible is computed before the reset, so at 8 the
// result is count 0, visible and acabado.
PasoParpadeo SiguienteParpadeo(int contador) {
    PasoParpadeo p;
    p.contador = contador + 1;
    p.visible = p.contador % 2 == 1;
    if (p.contador > 8) {
        p.acabado = true;
        p.contador = 0;
    }
    return p;
}

} // namespace sendalia
