#include "routes/artes.h"

#include "core/lugares.h"

#include "core/enlace.h"

#include <algorithm>

namespace sendalia {

namespace {

// A region must lie within both this bound and `NumComunida`, whichever is smaller.
constexpr int RegionesEspana = 19;
// Limits the drama specialty digits to columns 41..47.
constexpr int MaxDigitosDrama = 7;

// A number written in a few columns: digits, right-aligned, leading blanks
// allowed; -1 for anything else (blanks only, a letter, a trailing blank).
int numero(std::string_view s) {
    // Examples: " 7" gives 7, "  " gives -1, "7 " gives -1 because the trailing blank is not a
    // digit. It is only given two-column slices here, so v stays small.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i == s.size())
        return -1;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// Columns desde..hasta (1-based, inclusive) of a line, cut to it.
std::string_view columnas(std::string_view s, std::size_t desde, std::size_t hasta) {
    // Example: on a 30-character line, columns 25..33 give columns 25..30. A start past the end
    // gives an empty view.
    if (desde < 1 || desde > s.size() || hasta < desde)
        return {};
    return s.substr(desde - 1, std::min(hasta, s.size()) - desde + 1);
}

std::string_view desde(std::string_view s, std::size_t columna) {
    // A column past the end gives an empty view rather than a throwing substr.
    return columna >= 1 && columna <= s.size() ? s.substr(columna - 1) : std::string_view{};
}

bool empieza(std::string_view s, std::string_view prefijo) {
    // substr clamps to the line's length, so a line shorter than the prefix never matches.
    return s.substr(0, prefijo.size()) == prefijo;
}

bool esRegion(int r) {
    return r >= 1 && r <= RegionesEspana && r <= NumComunida;
}

// Lines desde..hasta of the list (as far as it goes), trailing blanks kept.
std::vector<std::string> tramo(const ListaArte& l, int primera, int ultima) {
    std::vector<std::string> r;
    for (int i = std::max(primera, 1); i <= std::min(ultima, l.n); ++i)
        r.emplace_back(l.linea(i));
    return r;
}

std::string filaCentro(std::string_view delante, const CentroPlastico& c) {
    std::string r(delante);
    r += c.nombre;
    r += "  -  Tel. ";
    r += c.telefono;
    return r;
}

} // namespace

const FichaArte& DatosArte(Arte a) {
    // Indexed by the enum's value, so the order must follow `Arte`; `Ninguna` has an empty file
    // and text 0.
    static constexpr FichaArte fichas[] = {
        {"", 0, 0},          {"artesplas", 525, 529}, {"musica", 526, 530},
        {"danza", 527, 531}, {"dramatico", 528, 532},
    };
    return fichas[static_cast<int>(a)];
}

ListaArte::ListaArte(const TablaLineas& tabla, int cuenta)
    : t(tabla), n(std::clamp(cuenta, 0, static_cast<int>(TablaLineas::capacidad))) {}

int ListaArte::marca(std::string_view m) const {
    // Lines are 1-based, so 0 can mean that no line has the marker.
    for (int i = 1; i <= n; ++i)
        if (empieza(linea(i), m))
            return i;
    return 0;
}

std::vector<std::string> TitulosArte(const ListaArte& l) {
    const int f1 = l.marca("f1");
    return f1 == 0 ? std::vector<std::string>{} : tramo(l, 1, f1 - 1);
}

std::vector<std::string> EspecialidadesArte(const ListaArte& l) {
    const int f1 = l.marca("f1");
    const int f2 = l.marca("f2");
    if (f1 == 0 || f2 <= f1)
        return {};
    return tramo(l, f1 + 1, f2 - 1);
}

std::vector<std::string> NombresPlasticas(const ListaArte& l) {
    std::vector<std::string> r;
    const int f1 = l.marca("f1");
    if (f1 == 0)
        return r;
    for (int i = f1 + 1; i <= std::min(f1 + EspecialidadesPlasticas, l.n); ++i)
        r.push_back(QuitaBlancosFinal(desde(l.linea(i), 3)));
    return r;
}

std::vector<CentroPlastico> CentrosPlasticos(const ListaArte& l) {
    std::vector<CentroPlastico> r;
    const int f1 = l.marca("f1");
    if (f1 == 0)
        return r;
    // The last line of the list is never a centre.
    const int primera = f1 + EspecialidadesPlasticas + 1;
    const int ultima = std::min(l.n - 1, primera + MaxCentrosPlasticos - 1);
    for (int i = primera; i <= ultima; ++i) {
        const std::string_view s = l.linea(i);
        CentroPlastico c;
        c.region = numero(columnas(s, 1, 2));
        if (!esRegion(c.region))
            continue;
        c.nombre = QuitaBlancosFinal(columnas(s, 3, 24));
        c.telefono = std::string(columnas(s, 25, 33));
        // Reads the pairs at 41-42, 43-44, 45-46, 47-48 and 49-50. A pair cut short by the line's
        // end is skipped, " 3" is accepted as 3, and 17 or more is dropped.
        for (std::size_t col = 41; col <= 49; col += 2) {
            const std::string_view par = columnas(s, col, col + 1);
            const int k = par.size() == 2 ? numero(par) : -1;
            if (k >= 0 && k < EspecialidadesPlasticas)
                c.especialidades.push_back(k);
        }
        r.push_back(std::move(c));
    }
    return r;
}

std::vector<std::string> CentrosDeEspecialidad(const ListaArte& l, int k) {
    std::vector<std::string> r;
    // Regions start at 1, so the first matching centre always opens a heading. A region that comes
    // back after another one gets a second heading.
    int anterior = 0;
    for (const CentroPlastico& c : CentrosPlasticos(l))
        for (int e : c.especialidades) {
            if (e != k)
                continue;
            if (c.region != anterior)
                r.push_back("- " + NombreRegion(c.region));
            anterior = c.region;
            r.push_back(filaCentro("   ", c));
        }
    return r;
}

std::vector<std::string> CentrosDeRegion(const ListaArte& l, int region) {
    std::vector<std::string> r;
    const std::vector<std::string> nombres = NombresPlasticas(l);
    for (const CentroPlastico& c : CentrosPlasticos(l)) {
        if (c.region != region)
            continue;
        r.push_back(filaCentro("-   ", c));
        for (int k : c.especialidades)
            if (k < static_cast<int>(nombres.size()))
                r.push_back(nombres[static_cast<std::size_t>(k)]);
    }
    return r;
}

std::vector<std::string> CentrosPorRegiones(const ListaArte& l) {
    std::vector<std::string> r;
    const std::vector<std::string> nombres = NombresPlasticas(l);
    int anterior = 0;
    for (const CentroPlastico& c : CentrosPlasticos(l)) {
        if (c.region != anterior)
            r.push_back("- " + NombreRegion(c.region));
        anterior = c.region;
        r.push_back(filaCentro("  ", c));
        for (int k : c.especialidades)
            if (k < static_cast<int>(nombres.size()))
                r.push_back(nombres[static_cast<std::size_t>(k)]);
    }
    return r;
}

std::vector<std::string> LugaresMusica(const ListaArte& l) {
    std::vector<std::string> r;
    const int f2 = l.marca("f2");
    if (f2 == 0)
        return r;
    for (int i = f2 + 1; i <= l.n; ++i) {
        const std::string_view s = l.linea(i);
        // A region number opens a heading, and the same line may still hold a centre. "5 " reads
        // as -1, so only a leading blank is allowed.
        if (const int v = numero(columnas(s, 1, 2)); esRegion(v))
            r.push_back("- " + NombreRegion(v));
        const std::size_t p = s.find("http");
        // p is 0-based, so columns 3..p end just before "http". An address in the first two
        // columns leaves no room for a name, and the line is skipped.
        if (p == std::string_view::npos || p + 1 < 4)
            continue;
        r.push_back("  " + std::string(columnas(s, 3, p)));
        r.emplace_back(s.substr(p));
    }
    return r;
}

std::vector<std::string> LugaresDanza(const ListaArte& l) {
    const int f2 = l.marca("f2");
    return f2 == 0 ? std::vector<std::string>{} : tramo(l, f2 + 1, l.n);
}

std::vector<std::string> LugaresDrama(const ListaArte& l,
                                      std::array<std::string, MaxNombresEspecialidad>& nombres) {
    std::vector<std::string> r;
    const int f2 = l.marca("f2");
    if (f2 == 0)
        return r;
    const int primera = f2 + 1; // not read
    for (int k = 0; k < EspecialidadesDrama; ++k) {
        const int i = primera + 1 + k;
        // The names for k = 0..7 (the suffix text first) come from lines f2+2..f2+9, column 2 on,
        // and are empty past the list's end.
        nombres[static_cast<std::size_t>(k)] =
            i <= l.n ? QuitaBlancosFinal(desde(l.linea(i), 2)) : std::string();
    }
    for (int i = primera + 7; i <= l.n; ++i) {
        const std::string_view s = l.linea(i);
        if (empieza(s, "http")) {
            r.emplace_back(s);
            r.emplace_back();
            continue;
        }
        if (!empieza(s, "-"))
            continue;
        // The centre's row is columns 1-25 followed by the suffix text.
        r.push_back(std::string(columnas(s, 1, 25)) + nombres[0]);
        for (std::size_t col = 41; col < 41 + MaxDigitosDrama; ++col) {
            // A column past the line's end reads as a blank and ends the digits. Digits 8 and 9
            // are skipped without ending them.
            const char c = col <= s.size() ? s[col - 1] : ' ';
            if (c < '0' || c > '9')
                break;
            // Digits past the drama names name nothing of this list.
            if (const int d = c - '0'; d < EspecialidadesDrama)
                r.push_back("   " + nombres[static_cast<std::size_t>(d)]);
        }
        r.push_back("Tel. " + std::string(columnas(s, 26, 34)));
    }
    return r;
}

ImpresionArte ImpresionDeArte(Arte a, const ListaArte& l) {
    ImpresionArte p;
    p.lineas = {std::string(Texto(DatosArte(a).textoTitulo)), std::string()};
    auto escribe = [&](std::string_view s) { p.lineas.push_back(QuitaBlancosFinal(s)); };
    bool lugares = false;
    for (int i = 1; i <= l.n; ++i) {
        const std::string_view s = l.linea(i);
        // For plastic arts the title lines are written, then every centre by region in place of
        // the specialties, and the walk stops.
        if (a == Arte::Plasticas && empieza(s, "f1")) {
            for (const std::string& c : CentrosPorRegiones(l))
                escribe(c);
            break;
        }
        // For the other arts the "f1" line is skipped and their specialty lines are printed.
        if (empieza(s, "f1"))
            continue;
        // Only the first "f2" starts the places; a later "f2" line is printed as text.
        if (!lugares && empieza(s, "f2")) {
            if (a == Arte::Dramatico) {
                std::array<std::string, MaxNombresEspecialidad> nombres{};
                for (const std::string& c : LugaresDrama(l, nombres))
                    escribe(c);
                break;
            }
            lugares = true;
            continue;
        }
        // Music places leave out the region columns 1-2.
        escribe(lugares && a == Arte::Musica ? desde(s, 3) : s);
    }
    // Bold is decided on the final lines, so the title itself is bold if it begins with "-".
    for (std::size_t i = 0; i < p.lineas.size(); ++i)
        if (empieza(p.lineas[i], "-"))
            p.negritas.push_back(static_cast<int>(i));
    return p;
}

// ---------------------------------------------------------------------------

AnimacionGrado::AnimacionGrado(const std::array<Panel, Paneles>& inicio)
    : inicio_(inicio), paneles_(inicio) {}

void AnimacionGrado::abre() {
    // Each opening uncovers the diagram again from the start.
    paneles_ = inicio_;
    paso_ = 0;
    flecha_ = true;
    timerPaso_ = true;
    timerTexto_ = false;
    texto_.clear();
    anchoTexto_ = 0;
}

void AnimacionGrado::avanza() {
    // Once the last step has been reached, the arrow does nothing until the next `abre`.
    if (!flecha_)
        return;
    timerPaso_ = true;
    paso_ = std::min(paso_ + 1, UltimoPaso);
}

void AnimacionGrado::descubre(bool poco_a_poco, int panel, std::vector<int> texto) {
    Panel& p = paneles_[static_cast<std::size_t>(panel)];
    // In steps 0-2, or once the panel is fully narrowed, the step timer stops and the text starts.
    // Otherwise the step timer keeps narrowing the panel: a 50-wide panel takes 50 ticks, then one
    // more tick starts the text.
    if (!poco_a_poco || p.ancho == 0) {
        timerPaso_ = false;
        texto_ = std::move(texto);
        anchoTexto_ = 0;
        timerTexto_ = true;
    }
    // Step 7 narrows three pixels per tick.
    const int d = paso_ == 7 ? 3 : 1;
    p.izquierda += d;
    p.ancho = std::max(0, p.ancho - d);
}

void AnimacionGrado::tickPaso() {
    // From step 4 on each step has a panel of its own; the panels before it
    // are gone at once, also those of steps that quick clicks skipped.
    static constexpr int panelDelPaso[] = {0, 0, 0, 0, 2, 3, 4, 5, 6, Paneles};
    static const std::vector<int> textos[] = {{539}, {540}, {541, 542}, {543},     {544},
                                              {545}, {546}, {547},      {548, 549}};
    // The clamp keeps the index inside the table. At step 9 the panel is `Paneles`, so all seven
    // panels are set to zero width.
    const int panel = panelDelPaso[std::clamp(paso_, 0, UltimoPaso)];
    if (paso_ >= 4)
        for (int i = 0; i < panel; ++i)
            paneles_[static_cast<std::size_t>(i)].ancho = 0;
    if (paso_ >= UltimoPaso) {
        flecha_ = false;
        timerPaso_ = false;
        return;
    }
    // paso_ is at most 8 here, so it is always within `textos`.
    descubre(paso_ >= 3, panel, textos[paso_]);
}

void AnimacionGrado::tickTexto() {
    // With two pixels per tick, the text passes 600 on tick 301.
    anchoTexto_ += 2;
    if (anchoTexto_ > AnchoTextoFinal)
        timerTexto_ = false;
}

void AnimacionGrado::acaba() {
    // The panels and the step are left as they are; the next `abre` resets them.
    timerPaso_ = false;
    timerTexto_ = false;
    flecha_ = true;
}

} // namespace sendalia
