#pragma once
// The professions questionnaire without its window: the screen's own
// tables and loaders, the dealing of short statements into pages, the
// scoring of activities, the lists of professions and studies, and the
// printed results.
//
//   "FRACORTAS" (120): 1-4 activity code A, 6-9 code B (blanks: none),
//                      11-70 the short statement.
//   "FRALARGAS" (20):  1-115 the long statement, then four 4-character
//                      activity codes at 116, 121, 126 and 131.
//   "ACTIVIDA" (30):   1-4 activity code, 6-65 its name.
//   "profesio" (250):  1-4 code A, 6-9 code B, 11-50 the profession,
//                      51-53 and 54-56 two short-statement numbers (0:
//                      none), 57-84 seven study references: a kind letter
//                      (C degree, S FP Grado Superior, M FP Grado Medio,
//                      O other) and a 3-digit line of that kind's file.
//   "FP2", "FP", "CARRERA", "OTROS" (200): one study title a line;
//                      "CARRERA" ends with four lines that are no titles.
//
// Every file is a language copy. Lines past a table's capacity are not
// read; every statement number and study reference is checked against the
// table it addresses when it is used, so a bad one is skipped.

#include "core/enlace.h"
#include "core/tipos.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace profesiones {

using sendalia::Cadena;

inline constexpr int MaxFrasesCortas = 120;
inline constexpr int MaxFrasesLargas = 20;
inline constexpr int MaxActividades = 30;
inline constexpr int MaxProfesiones = 250;
inline constexpr int MaxEstudios = 200;
inline constexpr int AnchoEstudio = 60;
// "CARRERA" ends with lines of other texts.
inline constexpr int LineasFinalesCarrera = 4;
inline constexpr int ReferenciasPorProfesion = 7;
inline constexpr int CodigosPorFraseLarga = 4;
// The student keeps one to three long statements.
inline constexpr int MaxLargasElegidas = 3;
// Four pages of at most eleven statements: more collected ones are not dealt.
inline constexpr int MaxPaginas = 4;
inline constexpr int MaxFrasesPorPagina = 11;
inline constexpr int MaxFrasesRepartidas = MaxPaginas * MaxFrasesPorPagina;
inline constexpr int MaxMarcasPorPagina = 2;
// The results list the two best activities.
inline constexpr int ActividadesListadas = 2;

using Codigo = Cadena<4>;

struct FraseCorta {
    Codigo codigoA, codigoB;
    Cadena<60> texto;
};
struct FraseLarga {
    Cadena<115> texto;
    std::array<Codigo, CodigosPorFraseLarga> codigos{};
};
struct Actividad {
    Codigo codigo;
    Cadena<60> nombre;
};
struct Profesion {
    Codigo codigoA, codigoB;
    Cadena<40> nombre;
    int n1 = 0, n2 = 0;
    std::array<Cadena<4>, ReferenciasPorProfesion> estudios{};
};
using TablaEstudios = sendalia::TablaDe<AnchoEstudio, MaxEstudios>;

// The screen's tables, entry k for line k; read once at start-up, kept by
// its window.
struct DatosProfesiones {
    std::array<FraseCorta, MaxFrasesCortas + 1> frasesCortas{};
    std::array<FraseLarga, MaxFrasesLargas + 1> frasesLargas{};
    std::array<Actividad, MaxActividades + 1> actividades{};
    std::array<Profesion, MaxProfesiones + 1> profesiones{};
    TablaEstudios estudiosFP2{}, estudiosFP{}, estudiosCarrera{}, estudiosOtros{};
    int numFrasesCortas = 0, numFrasesLargas = 0, numActividades = 0, numProfesiones = 0;
    int numEstudiosFP2 = 0, numEstudiosFP = 0, numEstudiosCarrera = 0, numEstudiosOtros = 0;
};

// Kind 1 "FRACORTAS", 2 "FRALARGAS", 3 "ACTIVIDA", into that kind's table
// and count. A file that cannot be opened is the input/output error.
void CargaFrases(DatosProfesiones& d, std::string_view nombre, int tipo);
void CargaProfesiones(DatosProfesiones& d, std::string_view nombre);
// Cell 0 the name, cell k line k followed by 20 blanks and cut to 60.
void CargaEstudios(std::string_view nombre, TablaEstudios& tabla, int& cuenta);
// The eight files in their order (language copies), then "CARRERA" without
// its last four lines. A file that opened but cannot serve the
// questionnaire is the input/output error of that file missing.
void CargaDatosProfesiones(DatosProfesiones& d);
// The first file, in reading order, that cannot serve: no short statement;
// no long statement, one without text or naming no activity, or an
// activity no long statement reaches (a statement line lost); fewer
// than two activities or one without code or name; a short statement a
// profession names that scores neither of its activities ("FRACORTAS"
// shifted); no profession, or none that leads to a statement or to a
// study. A file whose codes name activities "ACTIVIDA" lacks is the one to
// blame, unless two of the three that name them do: then "ACTIVIDA" is
// short. Null when every file serves; a single statement number or study
// reference past its table is skipped where it is used.
const char* FicheroQueNoSirve(const DatosProfesiones& d);

// A text field without its trailing blanks.
std::string Limpio(std::string_view campo);
// True when `c` names an activity (not four blanks).
bool HayCodigo(const Codigo& c);

// The distinct codes of the ticked long statements (`marcadas[i]` for list
// row i, 0-based), in row order then field order.
std::vector<Codigo> CodigosElegidos(const DatosProfesiones& d, const std::vector<bool>& marcadas);
// The short statements the professions of those codes name: four passes
// over the professions (code A: N1, A: N2, B: N1, B: N2), each number once.
std::vector<int> FrasesPropuestas(const DatosProfesiones& d, const std::vector<Codigo>& codigos);

// The pages of short statements: row p of `tabla` is page p (1..4), 0 ends
// a page; `marcas[p]` the ticked positions (1-based) last stored for it.
struct Paginas {
    int numPaginas = 1;
    int frasesPorPagina = 4;
    std::array<std::array<int, MaxFrasesPorPagina + 1>, MaxPaginas + 1> tabla{};
    std::array<std::vector<int>, MaxPaginas + 1> marcas{};

    // The statements of page p, in slot order; none outside 1..numPaginas.
    std::vector<int> pagina(int p) const;
};
// Four to a page; more than sixteen fill four pages evenly; dealt like
// cards, one to each page in turn. Only the first 44 are dealt.
Paginas Reparte(const std::vector<int>& propuestas);
// The statements ticked on every page, in page order and tick order.
std::vector<int> FrasesMarcadas(const Paginas& p);
// After a click on a page: the third ticked row from the top is unticked,
// so a page never holds more than two.
void LimitaMarcas(std::vector<bool>& filas);

// An activity that scored, with its line in "ACTIVIDA".
struct Puntuada {
    int actividad = 0;
    double puntos = 0.0;
};
// Every activity scored over the review list (`marcadas`, short-statement
// numbers; `elegida` the favourite's 0-based row or -1): code A 1 (+1.5 for
// the favourite), code B 0.5 (+0.75). Those above 0, best first; equal
// scores keep the order of "ACTIVIDA".
std::vector<Puntuada> CalculaPuntos(const DatosProfesiones& d, const std::vector<int>& marcadas,
                                    int elegida);

// The professions naming short statement `frase` as N1 or N2, in file
// order, a name already found skipped.
std::vector<int> ProfesionesDeFrase(const DatosProfesiones& d, int frase);
// The professions whose code A or B is that of activity `actividad`.
std::vector<int> ProfesionesDeActividad(const DatosProfesiones& d, int actividad);

// One line of a profession's studies: a kind's heading (green for the three
// titled kinds) or a study title.
struct LineaEstudio {
    std::string texto; // Windows-1252
    bool encabezado = false;
    bool verde = false;
};
enum class Listado { Pantalla, Impresion };
// The studies that lead to profession `profesion`: references read in
// order up to the first with another kind letter; a line outside its table
// is skipped. On screen each kind gets a heading; in print each title
// carries its kind's label instead.
std::vector<LineaEstudio> EstudiosDeProfesion(const DatosProfesiones& d, int profesion,
                                              Listado como);

// The activities list's rows: its header, then "1º " / "2º " and the name.
std::vector<std::string> FilasActividades(const DatosProfesiones& d,
                                          const std::vector<Puntuada>& resultado);

// The printed results, cell 0 `NombreAlumno`. `profesiones` are the numbers
// listed under the favourite; without a scored activity the fields' part
// holds its heading and header row only.
sendalia::ListadoImpreso ComponeImpresion(const DatosProfesiones& d,
                                          const std::vector<int>& profesiones,
                                          const std::vector<Puntuada>& resultado);

} // namespace profesiones
