#pragma once
// The explorer's arts studies without widgets: the four lists (plastic arts
// and design, music, dance, drama) split into titles, specialties and
// places, their printouts, and the Grado-Master-Doctorate diagram's steps.
//
// A list is a line file read 60 characters wide, each line padded with
// blanks. A line whose first two characters are "f1" or "f2" is a marker:
//   titles       lines 1 up to the first "f1" line ("-" lines are headings)
//   specialties  after "f1": plastic arts exactly 17 lines, the name from
//                column 3; the others up to the first "f2" line
//   places       plastic arts: the centre lines after the 17 specialties up
//                to the line before the last (at most 50): region 1-2, name
//                3-24, telephone 25-33, up to five two-digit specialty
//                numbers (0-based) in 41-50.
//                music, after "f2": a region number in 1-2 (a leading blank
//                allowed) opens a region; the centre from column 3 up to its
//                web address, which begins with "http".
//                dance, after "f2": shown as they are.
//                drama, after "f2": one line not read, the suffix text and
//                the names of specialties 1..7 from column 2; from the
//                eighth line on, a "-" line is a centre (name 1-25,
//                telephone 26-34, specialty digits from 41, at most seven)
//                and an "http" line its address.
// Every number read from a list is checked against what it addresses: a
// region outside 1..19 or past "COMUNIDA", a specialty outside the list's
// names, is ignored.

#include "core/tipos.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sendalia {

enum class Arte { Ninguna, Plasticas, Musica, Danza, Dramatico };

// The list's file, the caption of its button and its title (caption of the
// chosen art and of the printout).
struct FichaArte {
    const char* fichero;
    int textoBoton;
    int textoTitulo;
};
const FichaArte& DatosArte(Arte a);

inline constexpr int EspecialidadesPlasticas = 17; // numbered 0..16
inline constexpr int MaxCentrosPlasticos = 50;
inline constexpr int EspecialidadesDrama = 8; // 0 the suffix text, 1..7 the names
inline constexpr int MaxNombresEspecialidad = 21;

// One list as read: lines 1..n of a table.
struct ListaArte {
    const TablaLineas& t;
    int n = 0;
    // n held to the table's capacity.
    ListaArte(const TablaLineas& tabla, int cuenta);
    std::string_view linea(int i) const { return t[static_cast<std::size_t>(i)].vista(); }
    // The first line whose first two characters are the marker; 0 when none.
    int marca(std::string_view m) const;
};

// Titles: lines 1 up to the first "f1" line; none without "f1".
std::vector<std::string> TitulosArte(const ListaArte& l);
// Music, dance, drama: the lines between "f1" and the first "f2" after it.
std::vector<std::string> EspecialidadesArte(const ListaArte& l);
// Plastic arts: the 17 names (column 3 on) after "f1", as far as the list
// holds them.
std::vector<std::string> NombresPlasticas(const ListaArte& l);

struct CentroPlastico {
    int region = 0;
    std::string nombre;   // columns 3-24, trailing blanks removed
    std::string telefono; // columns 25-33
    std::vector<int> especialidades;
};
// The centres of the plastic-arts list in file order; lines whose region is
// not a region of "COMUNIDA" are skipped.
std::vector<CentroPlastico> CentrosPlasticos(const ListaArte& l);

// The centres that teach specialty k, under a heading for each region
// ("- " + the region's name) that changes; empty when none.
std::vector<std::string> CentrosDeEspecialidad(const ListaArte& l, int k);
// The centres of one region with their specialties' names.
std::vector<std::string> CentrosDeRegion(const ListaArte& l, int region);
// Every centre under its region's heading, as printed.
std::vector<std::string> CentrosPorRegiones(const ListaArte& l);

// The places views of music, dance and drama.
std::vector<std::string> LugaresMusica(const ListaArte& l);
std::vector<std::string> LugaresDanza(const ListaArte& l);
// Drama also gives the suffix text and the specialty names it read.
std::vector<std::string> LugaresDrama(const ListaArte& l,
                                      std::array<std::string, MaxNombresEspecialidad>& nombres);

// A printout: [0] the title, [1] empty, then the lines; the lines that
// begin with "-" are printed bold.
struct ImpresionArte {
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
ImpresionArte ImpresionDeArte(Arte a, const ListaArte& l);

// Where the Grado-Master-Doctorate diagram's parts lie in its panel.
struct RectGrado {
    int x = 0, y = 0, ancho = 0, alto = 0;
};
// A box of the diagram and the covering panel that hides it.
struct CajaGrado {
    RectGrado r;
    int panel = 0;
};
// The covering panels, in the order they go. The world of work stands in a
// narrow column, so that it is uncovered as quickly as the rest. A box's
// border (2 pixels wide, so one pixel outside the box) lies under its own
// panel only: a panel that goes later never reaches it, so a finished box
// shows all four sides.
inline constexpr std::array<RectGrado, 7> CubiertasGrado{{
    {24, 150, 228, 200},  // the Grado
    {252, 205, 50, 50},   // the arrow to the Master
    {288, 150, 170, 222}, // the Master's column
    {302, 156, 158, 72},  // the professional Master
    {302, 246, 156, 72},  // the research Master
    {458, 246, 345, 120}, // the Doctorate
    {800, 140, 104, 310}, // the world of work
}};
inline constexpr std::array<CajaGrado, 5> CajasGrado{{
    {{30, 190, 220, 80}, 0},  // Grado
    {{306, 160, 150, 64}, 3}, // professional Master
    {{306, 250, 150, 64}, 4}, // research Master
    {{470, 250, 325, 64}, 5}, // Doctorate
    {{818, 150, 78, 290}, 6}, // world of work
}};

// The Grado-Master-Doctorate diagram, stepped by its two timers. Seven
// covering panels are narrowed from the left to uncover the diagram's parts
// one by one, and each step's text is revealed left to right.
class AnimacionGrado {
public:
    static constexpr int Paneles = 7;
    static constexpr int UltimoPaso = 9;
    static constexpr int AnchoTextoFinal = 600;
    struct Panel {
        int izquierda = 0;
        int ancho = 0;
        friend bool operator==(const Panel&, const Panel&) = default;
    };

    // The panels' places as laid out; each opening starts from them again.
    explicit AnimacionGrado(const std::array<Panel, Paneles>& inicio);

    void abre();      // the diagram is opened: step 0
    void avanza();    // the arrow: the next step
    void tickPaso();  // the step timer
    void tickTexto(); // the text timer
    void acaba();     // the diagram is closed

    int paso() const { return paso_; }
    bool timerPaso() const { return timerPaso_; }
    bool timerTexto() const { return timerTexto_; }
    bool flechaActiva() const { return flecha_; }
    const std::array<Panel, Paneles>& paneles() const { return paneles_; }
    // The UI texts of the text showing (joined by a blank), and how much of
    // it is revealed.
    const std::vector<int>& texto() const { return texto_; }
    int anchoTexto() const { return anchoTexto_; }

private:
    void descubre(bool poco_a_poco, int panel, std::vector<int> texto);

    std::array<Panel, Paneles> inicio_;
    std::array<Panel, Paneles> paneles_;
    int paso_ = 0;
    bool timerPaso_ = false;
    bool timerTexto_ = false;
    bool flecha_ = true;
    std::vector<int> texto_;
    int anchoTexto_ = 0;
};

} // namespace sendalia
