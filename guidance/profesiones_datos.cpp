/*
 * Loads the questionnaire's fixed-column text files into DatosProfesiones, checks that they agree,
 * and derives from those tables everything the questionnaire deals out. Chosen long statements
 * give activity codes (CodigosElegidos), which propose short statements (FrasesPropuestas) that
 * Reparte deals into pages. Marks on those pages turn back into statement numbers
 * (FrasesMarcadas), which CalculaPuntos scores per activity. The remaining functions list
 * professions and their studies for the screen and for printing. All tables are 1-based with slot
 * 0 unused, and every count is clamped to its array's capacity before use, so
 * CargaDatosProfesiones must fill the tables before any other call.
 */
#include "guidance/profesiones_datos.h"

#include "core/adelanto.h"
#include "core/enlace.h"
#include "core/estudios.h"

#include <algorithm>

using namespace sendalia;

namespace profesiones {

namespace {

// The blanks the loaders add to every line, so short lines read as blank
// fields; the long statements' codes end at column 134 whatever the text.
constexpr std::size_t BlancosCola = 22;
// The long statements' codes sit in columns 116 to 134, so a long line is padded to at least this
// width and those columns are always inside the string.
constexpr std::size_t FinCodigosLargas = 134;

// Columns desde..hasta (1-based) of a padded line.
std::string_view campo(const std::string& s, std::size_t desde, std::size_t hasta) {
    // A field that starts past the end reads as empty, and substr trims one that runs past the
    // end. For example, "ABC" read at columns 2..10 gives "BC".
    if (desde > s.size())
        return {};
    return std::string_view(s).substr(desde - 1, hasta - desde + 1);
}

std::string rellena(std::string_view linea, std::size_t minimo = 0) {
    std::string s(linea);
    // The line gets whichever is larger: the 22 trailing blanks, or the blanks needed to reach
    // `minimo`. A 100-character long line gets 34 blanks and ends at column 134, while a
    // 130-character one still gets 22.
    s.append(std::max(BlancosCola, minimo > s.size() ? minimo - s.size() : 0), ' ');
    return s;
}

// A 3-digit statement number; 0 for none or a field that is no number.
int numero(std::string_view texto) {
    int v = 0;
    // A field that does not parse, or that parses to zero or less, gives 0, which every lookup
    // below treats as no statement.
    return LeeNumero(texto, v) && v > 0 ? v : 0;
}

const FraseCorta* fraseCorta(const DatosProfesiones& d, int n) {
    // Statement numbers are 1-based, and the count is capped at the array's capacity. Number 0, or
    // one past the count read, gives null.
    return n >= 1 && n <= std::min(d.numFrasesCortas, MaxFrasesCortas)
               ? &d.frasesCortas[static_cast<std::size_t>(n)]
               : nullptr;
}

int profesionesEnUso(const DatosProfesiones& d) {
    return std::clamp(d.numProfesiones, 0, MaxProfesiones);
}

const Profesion* profesion(const DatosProfesiones& d, int n) {
    return n >= 1 && n <= profesionesEnUso(d) ? &d.profesiones[static_cast<std::size_t>(n)]
                                              : nullptr;
}

// The table a study reference's kind letter addresses, with its count.
struct Clase {
    char letra;
    const TablaEstudios* tabla;
    const int* cuenta;
    int encabezado; // UI text of its heading
};
std::array<Clase, 4> clases(const DatosProfesiones& d) {
    // The last field is the text number of the heading the screen shows above that kind's titles.
    return {{{'C', &d.estudiosCarrera, &d.numEstudiosCarrera, 627},
             {'S', &d.estudiosFP, &d.numEstudiosFP, 47},
             {'M', &d.estudiosFP2, &d.numEstudiosFP2, 113},
             {'O', &d.estudiosOtros, &d.numEstudiosOtros, 628}}};
}

// The printed label of a kind's titles.
std::string etiquetaImpresa(char letra) {
    switch (letra) {
    case 'C':
        return QuitaBlancosFinal(Texto(TextoPropio::TituloUniversitario)) + ")";
    case 'S':
        return QuitaBlancosFinal(Texto(TextoPropio::TituloFPSuperior)) + ")";
    case 'M':
        return "T\xEDt. " + std::string(Texto(113)) + ")";
    default:
        // 'O' falls here. Its heading text is cut to 13 characters and closed with ".)".
        return std::string(Texto(628).substr(0, 13)) + ".)";
    }
}

} // namespace

std::string Limpio(std::string_view campo) {
    return QuitaBlancosFinal(campo);
}

bool HayCodigo(const Codigo& c) {
    return !EsBlanco(c.vista());
}

void CargaFrases(DatosProfesiones& d, std::string_view nombre, int tipo) {
    switch (tipo) {
    case 1:
        d.numFrasesCortas = LeeLineas(
            nombre, MaxFrasesCortas,
            [&d](int k, std::string_view l) {
                // Short statement layout: first code in columns 1-4, second code in 6-9, text in
                // 11-70.
                const std::string s = rellena(l);
                auto& f = d.frasesCortas[static_cast<std::size_t>(k)];
                f.codigoA = campo(s, 1, 4);
                f.codigoB = campo(s, 6, 9);
                f.texto = campo(s, 11, 70);
            },
            70);
        break;
    case 2:
        d.numFrasesLargas = LeeLineas(
            nombre, MaxFrasesLargas,
            [&d](int k, std::string_view l) {
                const std::string s = rellena(l, FinCodigosLargas);
                auto& f = d.frasesLargas[static_cast<std::size_t>(k)];
                f.texto = campo(s, 1, 115);
                // The i-th code occupies columns 116+5i to 119+5i, so the first is at 116-119 and
                // the second at 121-124, with one blank between them.
                for (std::size_t i = 0; i < f.codigos.size(); ++i)
                    f.codigos[i] = campo(s, 116 + 5 * i, 119 + 5 * i);
            },
            FinCodigosLargas);
        break;
    default:
        d.numActividades = LeeLineas(
            nombre, MaxActividades,
            [&d](int k, std::string_view l) {
                const std::string s = rellena(l);
                auto& a = d.actividades[static_cast<std::size_t>(k)];
                a.codigo = campo(s, 1, 4);
                a.nombre = campo(s, 6, 65);
            },
            65);
        break;
    }
}

void CargaProfesiones(DatosProfesiones& d, std::string_view nombre) {
    d.numProfesiones = LeeLineas(
        nombre, MaxProfesiones,
        [&d](int k, std::string_view l) {
            const std::string s = rellena(l);
            auto& p = d.profesiones[static_cast<std::size_t>(k)];
            p.codigoA = campo(s, 1, 4);
            p.codigoB = campo(s, 6, 9);
            p.nombre = campo(s, 11, 50);
            // These are the numbers of the profession's two short statements. Each is 0 when its
            // field is blank.
            p.n1 = numero(campo(s, 51, 53));
            p.n2 = numero(campo(s, 54, 56));
            // Each study reference takes four columns, a kind letter followed by a 3-digit line
            // number. The first reference is at 57-60 and the second at 61-64.
            for (std::size_t i = 0; i < p.estudios.size(); ++i)
                p.estudios[i] = campo(s, 57 + 4 * i, 60 + 4 * i);
        },
        56 + 4 * ReferenciasPorProfesion);
}

void CargaEstudios(std::string_view nombre, TablaEstudios& tabla, int& cuenta) {
    // Slot 0 of a study table holds the file's name, and the lines read fill slots from 1.
    tabla[0] = nombre;
    cuenta = LeeLineas(
        nombre, MaxEstudios,
        [&tabla](int k, std::string_view l) {
            // Each line gets 20 blanks appended, so fixed-width reads past a short line's end find
            // blanks.
            tabla[static_cast<std::size_t>(k)] = std::string(l) + std::string(20, ' ');
        },
        AnchoCampo, FormaFichero::Exigir); // "FP" has blank lines before its arts cycles
}

void CargaDatosProfesiones(DatosProfesiones& d) {
    CargaFrases(d, NombreIdioma("FRACORTAS"), 1);
    CargaFrases(d, NombreIdioma("FRALARGAS"), 2);
    CargaFrases(d, NombreIdioma("ACTIVIDA"), 3);
    CargaProfesiones(d, NombreIdioma("profesio"));
    CargaEstudios(NombreIdioma("FP2"), d.estudiosFP2, d.numEstudiosFP2);
    CargaEstudios(NombreIdioma("FP"), d.estudiosFP, d.numEstudiosFP);
    CargaEstudios(NombreIdioma("CARRERA"), d.estudiosCarrera, d.numEstudiosCarrera);
    CargaEstudios(NombreIdioma("OTROS"), d.estudiosOtros, d.numEstudiosOtros);
    // The last LineasFinalesCarrera lines of "CARRERA" are taken out of the count, which never
    // goes below zero, so no reference can address them.
    d.numEstudiosCarrera = std::max(0, d.numEstudiosCarrera - LineasFinalesCarrera);
    // Validation runs only once every file is loaded, because its checks cross files. Only the
    // first file found wrong is reported.
    if (const char* falla = FicheroQueNoSirve(d))
        ErrorContenido(NombreIdioma(falla));
}

namespace {

int actividad(const DatosProfesiones& d, const Codigo& c) {
    // Linear search over the activities read. It returns the first activity whose code matches, or
    // 0 when none does.
    for (int a = 1; a <= std::clamp(d.numActividades, 0, MaxActividades); ++a)
        if (d.actividades[static_cast<std::size_t>(a)].codigo == c.vista())
            return a;
    return 0;
}

// Whether a study reference names a line of its kind's table; false for a
// letter of no kind too.
bool referenciaValida(const DatosProfesiones& d, const Cadena<4>& ref) {
    const auto cl = clases(d);
    const auto* clase = std::find_if(cl.begin(), cl.end(),
                                     [&ref](const Clase& c) { return c.letra == ref.columna(1); });
    int linea = 0;
    // For example, "C012" is valid only when the career table has at least 12 counted lines. A
    // blank or unknown letter, or non-digits in columns 2-4, makes the reference invalid.
    return clase != cl.end() && LeeNumero(ref.columnas(2, 4), linea) && linea >= 1 &&
           linea <= std::clamp(*clase->cuenta, 0, MaxEstudios);
}

bool esActividad(const DatosProfesiones& d, const Codigo& c) {
    return actividad(d, c) != 0;
}

// Whether every activity read is one that some long statement names.
bool actividadesAlcanzadas(const DatosProfesiones& d) {
    const int largas = std::clamp(d.numFrasesLargas, 0, MaxFrasesLargas);
    for (int a = 1; a <= std::clamp(d.numActividades, 0, MaxActividades); ++a) {
        const Codigo& c = d.actividades[static_cast<std::size_t>(a)].codigo;
        bool alcanzada = false;
        // The scan stops at the first long statement that names the activity. One activity that no
        // statement names makes the whole check false.
        for (int k = 1; k <= largas && !alcanzada; ++k)
            for (const Codigo& x : d.frasesLargas[static_cast<std::size_t>(k)].codigos)
                alcanzada = alcanzada || x == c.vista();
        if (!alcanzada)
            return false;
    }
    return true;
}

} // namespace

const char* FicheroQueNoSirve(const DatosProfesiones& d) {
    const int actividadesLeidas = std::clamp(d.numActividades, 0, MaxActividades);
    // Activities count as sound only if at least ActividadesListadas were read and each of them
    // has both a code and a name.
    const bool actividades =
        actividadesLeidas >= ActividadesListadas &&
        std::all_of(
            d.actividades.begin() + 1, d.actividades.begin() + 1 + actividadesLeidas,
            [](const Actividad& a) { return HayCodigo(a.codigo) && !EsBlanco(a.nombre.vista()); });
    // Which files name activities "ACTIVIDA" lacks: one such file is wrong;
    // when they all are, "ACTIVIDA" is what lacks them.
    const bool cortasNombran =
        std::all_of(d.frasesCortas.begin() + 1,
                    d.frasesCortas.begin() + 1 + std::clamp(d.numFrasesCortas, 0, MaxFrasesCortas),
                    [&d](const FraseCorta& f) { return esActividad(d, f.codigoA); });
    bool largasNombran = true;
    for (int k = 1; k <= std::clamp(d.numFrasesLargas, 0, MaxFrasesLargas); ++k)
        for (const Codigo& c : d.frasesLargas[static_cast<std::size_t>(k)].codigos)
            largasNombran = largasNombran && (!HayCodigo(c) || esActividad(d, c));
    bool profesionesNombran = true;
    for (int k = 1; k <= profesionesEnUso(d); ++k) {
        const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
        profesionesNombran = profesionesNombran && esActividad(d, p.codigoA) &&
                             (!HayCodigo(p.codigoB) || esActividad(d, p.codigoB));
    }
    // Blame falls on "ACTIVIDA" when it is unsound itself or when two or three of the other files
    // name unknown activities. For example, if the short and the long statements both fail but the
    // professions pass, this is true and "ACTIVIDA" is reported rather than either statement file.
    const bool faltanActividades =
        !actividades || (!cortasNombran + !largasNombran + !profesionesNombran >= 2);

    // An empty short statement file is reported first, whatever the activities are like.
    if (d.numFrasesCortas < 1 || (!faltanActividades && !cortasNombran))
        return "FRACORTAS";
    // Each long statement has its text and names some activity, and each
    // activity is reached by some statement: one that none reaches lost
    // its statement.
    if (d.numFrasesLargas < 1 || (!faltanActividades && !largasNombran))
        return "FRALARGAS";
    if (!faltanActividades && !actividadesAlcanzadas(d))
        return "FRALARGAS";
    // This check runs even when the activities are at fault, so a long statement with no code or
    // no text names "FRALARGAS" before "ACTIVIDA".
    for (int k = 1; k <= std::clamp(d.numFrasesLargas, 0, MaxFrasesLargas); ++k) {
        const FraseLarga& f = d.frasesLargas[static_cast<std::size_t>(k)];
        if (std::none_of(f.codigos.begin(), f.codigos.end(), HayCodigo) ||
            EsBlanco(f.texto.vista()))
            return "FRALARGAS";
    }
    if (faltanActividades)
        return "ACTIVIDA";
    // A profession's statements score one of its own activities: one that
    // scores neither is a statement line lost or added before it.
    for (int k = 1; k <= profesionesEnUso(d); ++k) {
        const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
        // Only the statement's first code is compared, and only with the profession's two codes. A
        // number of 0, or one past the count, gives null and is not checked.
        for (const int n : {p.n1, p.n2})
            if (const FraseCorta* f = fraseCorta(d, n);
                f && f->codigoA != p.codigoA.vista() && f->codigoA != p.codigoB.vista())
                return "FRACORTAS";
    }
    // Some profession leads to a statement and some to a study.
    bool frase = false, estudio = false;
    for (int k = 1; k <= profesionesEnUso(d); ++k) {
        const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
        frase = frase || fraseCorta(d, p.n1) || fraseCorta(d, p.n2);
        for (const Cadena<4>& ref : p.estudios)
            estudio = estudio || referenciaValida(d, ref);
    }
    // nullptr means every file passed. The professions must also be non-empty, name only known
    // activities, and between them reach at least one valid statement and one valid study.
    return d.numProfesiones >= 1 && profesionesNombran && frase && estudio ? nullptr : "profesio";
}

std::vector<Codigo> CodigosElegidos(const DatosProfesiones& d, const std::vector<bool>& marcadas) {
    std::vector<Codigo> codigos;
    // Mark i stands for long statement i+1. Marks beyond the statements read are ignored.
    const int n =
        std::min(static_cast<int>(marcadas.size()), std::min(d.numFrasesLargas, MaxFrasesLargas));
    for (int i = 0; i < n; ++i) {
        if (!marcadas[static_cast<std::size_t>(i)])
            continue;
        // Codes keep the order in which they first appear. Blank codes and repeats are skipped.
        for (const Codigo& c : d.frasesLargas[static_cast<std::size_t>(i + 1)].codigos)
            if (HayCodigo(c) && std::none_of(codigos.begin(), codigos.end(),
                                             [&c](const Codigo& o) { return o == c.vista(); }))
                codigos.push_back(c);
    }
    return codigos;
}

std::vector<int> FrasesPropuestas(const DatosProfesiones& d, const std::vector<Codigo>& codigos) {
    std::vector<int> frases;
    // There are four passes in a fixed order: first code with first statement, first code with
    // second, second code with first, second code with second. Within each pass professions go in
    // table order, and a statement number already collected or out of range is skipped.
    for (const bool porA : {true, false})
        for (const bool primera : {true, false})
            for (int k = 1; k <= profesionesEnUso(d); ++k) {
                const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
                const Codigo& suyo = porA ? p.codigoA : p.codigoB;
                const int n = primera ? p.n1 : p.n2;
                for (const Codigo& c : codigos)
                    if (suyo == c.vista() && fraseCorta(d, n) &&
                        std::find(frases.begin(), frases.end(), n) == frases.end())
                        frases.push_back(n);
            }
    return frases;
}

std::vector<int> Paginas::pagina(int p) const {
    std::vector<int> v;
    // Pages outside 1..numPaginas, with the count capped at MaxPaginas, give an empty list.
    if (p < 1 || p > std::min(numPaginas, MaxPaginas))
        return v;
    // A zero slot ends the page, because statement numbers start at 1.
    for (int s = 1; s <= MaxFrasesPorPagina &&
                    tabla[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] != 0;
         ++s)
        v.push_back(tabla[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)]);
    return v;
}

Paginas Reparte(const std::vector<int>& propuestas) {
    Paginas r;
    const int n = std::min(static_cast<int>(propuestas.size()), MaxFrasesRepartidas);
    r.frasesPorPagina = 4;
    // The page count is n divided by 4, rounded up. For example, 10 proposals give 2 + 1 = 3
    // pages.
    r.numPaginas = n / 4 + (n % 4 > 0 ? 1 : 0);
    if (r.numPaginas > MaxPaginas) {
        r.numPaginas = MaxPaginas;
        r.frasesPorPagina = n / 4 + (n % 4 > 0 ? 1 : 0);
    }
    // With nothing collected the first page is there, empty.
    const int paginas = std::max(r.numPaginas, 1);
    // Proposals are dealt round-robin across the pages. With 10 proposals over 3 pages, items 0,
    // 3, 6 and 9 go to page 1, items 1, 4 and 7 to page 2, and items 2, 5 and 8 to page 3.
    for (int i = 0; i < n; ++i)
        r.tabla[static_cast<std::size_t>(i % paginas + 1)]
               [static_cast<std::size_t>(i / paginas + 1)] =
            propuestas[static_cast<std::size_t>(i)];
    r.numPaginas = paginas;
    return r;
}

std::vector<int> FrasesMarcadas(const Paginas& p) {
    std::vector<int> v;
    for (int k = 1; k <= std::min(p.numPaginas, MaxPaginas); ++k) {
        const std::vector<int> frases = p.pagina(k);
        // Marks are 1-based positions on their page. Out-of-range positions are dropped, and the
        // statement numbers come out page by page in mark order.
        for (int posicion : p.marcas[static_cast<std::size_t>(k)])
            if (posicion >= 1 && posicion <= static_cast<int>(frases.size()))
                v.push_back(frases[static_cast<std::size_t>(posicion - 1)]);
    }
    return v;
}

void LimitaMarcas(std::vector<bool>& filas) {
    int vistas = 0;
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (filas[i] && ++vistas == MaxMarcasPorPagina + 1) {
            filas[i] = false;
            return;
        }
}

std::vector<Puntuada> CalculaPuntos(const DatosProfesiones& d, const std::vector<int>& marcadas,
                                    int elegida) {
    std::vector<Puntuada> r;
    for (int a = 1; a <= std::clamp(d.numActividades, 0, MaxActividades); ++a) {
        const Codigo& codigo = d.actividades[static_cast<std::size_t>(a)].codigo;
        double puntos = 0.0;
        for (std::size_t k = 0; k < marcadas.size(); ++k) {
            const FraseCorta* f = fraseCorta(d, marcadas[k]);
            if (!f)
                continue;
            // `elegida` is an index into `marcadas`, not a statement number. An index outside it,
            // such as -1, makes no statement the favourite.
            const bool favorita = static_cast<int>(k) == elegida;
            // For example, take an activity that is the first code of two marked statements, one
            // of them the favourite, and the second code of another. It scores 2.5 + 1.0 + 0.5 =
            // 4.0.
            if (f->codigoA == codigo.vista())
                puntos += favorita ? 2.5 : 1.0;
            if (HayCodigo(f->codigoB) && f->codigoB == codigo.vista())
                puntos += favorita ? 1.25 : 0.5;
        }
        // Activities that no marked statement names are left out.
        if (puntos > 0.0)
            r.push_back({a, puntos});
    }
    // The sort is stable, so activities with equal points keep their table order.
    std::stable_sort(r.begin(), r.end(),
                     [](const Puntuada& x, const Puntuada& y) { return x.puntos > y.puntos; });
    return r;
}

std::vector<int> ProfesionesDeFrase(const DatosProfesiones& d, int frase) {
    std::vector<int> v;
    if (!fraseCorta(d, frase))
        return v;
    for (int k = 1; k <= profesionesEnUso(d); ++k) {
        const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
        if (p.n1 != frase && p.n2 != frase)
            continue;
        // A profession whose name equals one already listed is skipped. Only the first profession
        // of each name is kept.
        if (std::none_of(v.begin(), v.end(), [&d, &p](int o) {
                return d.profesiones[static_cast<std::size_t>(o)].nombre == p.nombre.vista();
            }))
            v.push_back(k);
    }
    return v;
}

std::vector<int> ProfesionesDeActividad(const DatosProfesiones& d, int actividad) {
    std::vector<int> v;
    // An activity number outside the activities read gives an empty list.
    if (actividad < 1 || actividad > std::clamp(d.numActividades, 0, MaxActividades))
        return v;
    const Codigo& c = d.actividades[static_cast<std::size_t>(actividad)].codigo;
    for (int k = 1; k <= profesionesEnUso(d); ++k) {
        const Profesion& p = d.profesiones[static_cast<std::size_t>(k)];
        if (p.codigoA == c.vista() || p.codigoB == c.vista())
            v.push_back(k);
    }
    return v;
}

std::vector<LineaEstudio> EstudiosDeProfesion(const DatosProfesiones& d, int n, Listado como) {
    std::vector<LineaEstudio> v;
    const Profesion* p = profesion(d, n);
    if (!p)
        return v;
    const auto cl = clases(d);
    // Slots 0-3 follow the order of clases(); slot 4 is for the sports titles. Each slot records
    // whether that heading was already emitted.
    std::array<bool, 5> encabezada{}; // the four kinds, then the sports titles
    for (const Cadena<4>& ref : p->estudios) {
        const auto* clase = std::find_if(
            cl.begin(), cl.end(), [&ref](const Clase& c) { return c.letra == ref.columna(1); });
        // A reference with no known kind, a blank one included, ends the whole list. A bad line
        // number only skips that one reference.
        if (clase == cl.end())
            break;
        int linea = 0;
        if (!LeeNumero(ref.columnas(2, 4), linea) || linea < 1 ||
            linea > std::clamp(*clase->cuenta, 0, MaxEstudios))
            continue;
        const std::string titulo = Limpio((*clase->tabla)[static_cast<std::size_t>(linea)].vista());
        // A sports title of "FP" or "FP2" is no FP title: it goes under
        // its own kind.
        const bool deportivo = (clase->letra == 'S' || clase->letra == 'M') &&
                               EsTituloDeportivo(*clase->tabla, *clase->cuenta, linea);
        const std::string_view deporte = Texto(TextoPropio::EnsenanzasDeportivas);
        // Printing gives one indented line per title, with its kind in parentheses and no heading
        // lines.
        if (como == Listado::Impresion) {
            v.push_back(
                {"    " + titulo + " (" +
                     (deportivo ? std::string(deporte) + ")" : etiquetaImpresa(clase->letra)),
                 false, false});
            continue;
        }
        // On screen each kind's heading appears once, before its first title. The second flag is
        // false only for the 'O' kind's heading.
        auto& hecha = encabezada[deportivo ? encabezada.size() - 1
                                           : static_cast<std::size_t>(clase - cl.begin())];
        if (!hecha)
            v.push_back({std::string(6, ' ') +
                             std::string(deportivo ? deporte : Texto(clase->encabezado)) + ":",
                         true, clase->letra != 'O'});
        hecha = true;
        v.push_back({titulo, false, false});
    }
    return v;
}

std::vector<std::string> FilasActividades(const DatosProfesiones& d,
                                          const std::vector<Puntuada>& resultado) {
    // Row 1 is the header, so activity i of the result appears on row i+2.
    std::vector<std::string> filas{std::string(9, ' ') + std::string(Texto(625))};
    // At most ActividadesListadas activities are listed, in the order of the result.
    for (int i = 0; i < std::min(ActividadesListadas, static_cast<int>(resultado.size())); ++i) {
        const Actividad& a = d.actividades[static_cast<std::size_t>(
            resultado[static_cast<std::size_t>(i)].actividad)];
        filas.push_back(Ordinal(i + 1) + " " + Limpio(a.nombre.vista()));
    }
    return filas;
}

ListadoImpreso ComponeImpresion(const DatosProfesiones& d, const std::vector<int>& lista,
                                const std::vector<Puntuada>& resultado) {
    // A text wider than a line goes on in the next ones, whole.
    ListadoImpreso l;
    l.anade(Texto(648), true);
    l.anade("");
    l.anade(Texto(124));
    l.anade(Texto(644), true);
    l.anade("");
    // Profession numbers outside the table are skipped. Each valid one prints its name, then its
    // studies in print form.
    for (int k : lista) {
        const Profesion* p = profesion(d, k);
        if (!p)
            continue;
        l.anade(" " + Limpio(p->nombre.vista()), true);
        for (const LineaEstudio& e : EstudiosDeProfesion(d, k, Listado::Impresion))
            l.anade(e.texto);
    }
    l.anade("");
    l.anade(Texto(642), true);
    for (const std::string& f : FilasActividades(d, resultado))
        l.anade(f);
    // When any activity scored, the listing ends with the professions of the top one.
    if (!resultado.empty()) {
        l.anade("");
        l.anade(std::string(5, ' ') + std::string(Texto(624)) + " " + Ordinal(1) + ":");
        for (int k : ProfesionesDeActividad(d, resultado.front().actividad))
            l.anade("   " + Limpio(d.profesiones[static_cast<std::size_t>(k)].nombre.vista()));
    }
    // The first entry of `lineas` is set to NombreAlumno once everything else has been added.
    l.lineas[0] = NombreAlumno;
    return l;
}

} // namespace profesiones
