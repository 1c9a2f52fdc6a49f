#pragma once
// The explorer's vocational-training titles without widgets: the families
// list, the titles of a family, the explanation shown while the pointer
// rests on a title, a title's requirements and its jobs and modules, the
// full listing of a title with its centres region by region, and what the
// back button does from each view.
//
// "FP" holds family headings ("-" + name; a name that begins with "|" is a
// family of the second group) each followed by its titles. A title's line
// number is its identity: the row of the centre matrices, the record of its
// requirements in "datFPR" and its block of "asignafp" (lines 1-5 the
// explanation, 25 lines in all). All three are bounded by 170 lines, so no
// line past 170 is ever read as a title.
//
// Texts are Windows-1252 bytes, as the tables hold them.

#include "core/enlace.h"
#include "core/lugares.h"

#include <QRect>

#include <span>
#include <string>
#include <vector>

namespace sendalia {

inline constexpr int MaxLineasFP = 170;
// A title's full listing asks for the regions to print past this many
// lines over all regions.
inline constexpr int LimiteListadoFP = 150;

// The families list: rows "< " + family (without the "|" of the second
// group), sorted by bytes with ties in file order; `familia`[row] is the
// family number (1-based) of each row.
struct ListaFamiliasFP {
    std::vector<std::string> filas;
    std::vector<int> familia;
};
ListaFamiliasFP FamiliasOrdenadas();
// The heading over the families list: UI text 294 (FP), or our text naming
// the sports teachings too when the second group of families, theirs, is
// there.
std::string_view CabeceraFamilias();

// The lines of "FP" that hold family f's titles: after its heading up to the
// line before the next heading, or up to the last title line. Empty for a
// family outside 1..`NumFamiliasFP`.
struct RangoTitulos {
    int primera = 1;
    int ultima = 0;
    int num() const { return ultima >= primera ? ultima - primera + 1 : 0; }
};
RangoTitulos TitulosDeFamilia(int familia);
// The family of row `fila` (from 1) of the families list whose rows hold
// `familias`; 0 for a row outside it.
int FamiliaDeFila(const std::vector<int>& familias, int fila);
// The title a grid row (from 0) opens: the one `tituloDeFila` holds for it
// when it is a line of "FP"; 0 for a centre or blank row, or a row outside
// the grid.
int TituloDeFilaRejilla(const TitulosPorFila& tituloDeFila, int fila);
// Lines appended to `impreso` after its line `n`, as many as it holds.
void AnadeAImpresion(ListadoImpreso& impreso, const std::vector<std::string>& lineas);

// The explanation of title line `titulo`: "      " + UI text 271, then lines
// 1 to 5 of its block; empty when the block's first line is blank.
std::vector<std::string> ExplicacionTitulo(int titulo);

// The "REQFP" lines of the title's requirement record, in record order;
// line numbers outside the table are left out.
std::vector<std::string> RequisitosTitulo(int titulo);

// Jobs and modules: "   " + UI text 271, then the 25 block lines with an
// empty line before line 6 when line 5 is not blank and one always before
// line 7; blank lines at the end are dropped, never below 14 lines.
inline constexpr int MinLineasModulos = 14;
std::vector<std::string> SalidasYModulos(int titulo);

// The full listing of a title (cell 0 the title and its kind, UI text 47,
// in brackets, or the title alone where both do not fit the cell) with its
// four section headings in `negritas`[1..4]: requirements, jobs and
// modules, remarks (always empty), then the centres of `regiones` region by
// region, or the line that says none of them has one. Writes stop at the
// list's 1300 lines.
struct ListadoFP {
    ListadoImpreso impreso;
    // Over all regions, too long to print without choosing regions.
    bool pideRegiones = false;
};
ListadoFP ListadoCompletoFP(int titulo, std::span<const int> regiones, bool todasLasRegiones,
                            bool mostrarTodo);
// The region headings (lines beginning "***") of `impreso`'s lines,
// recorded as its bold lines from `negritas`[5] on (the table holds 90);
// returns how many were recorded.
int MarcaCabecerasRegion(ListadoImpreso& impreso);

// The family pop-up: left 325 pixels left of the families list; its top the
// clicked row's when the click was in the list's upper half, else raised so
// that its last row ends at that row; kept on the surface.
struct ListaEnPantalla {
    int x = 0, y = 0, alto = 0; // the families list on the surface
    int altoFila = 0;
    int filaSuperior = 0; // the list's top row
};
QRect GeometriaEmergente(const ListaEnPantalla& lista, int fila, int titulos, bool mitadSuperior,
                         int altoSuperficie);

// The back button of the vocational-training part, first matching case.
struct EstadoAtrasFP {
    bool modoLocalidades = false;
    bool porLugares = false;
    bool mapaEspanaVisible = false;
    bool listaLugaresVisible = false;
};
enum class AtrasFP {
    Lugares,        // localities on show: back to the places
    MenuFP,         // by place, the map of Spain: back to the menu
    MapaDesdeLugar, // by place, a places list or area map: back to the map
    MapaDesdeLista, // by title, a places list on show: back to the map
    MenuTitulo,     // by title: back to the title menu
};
AtrasFP PlanAtrasFP(const EstadoAtrasFP& e);

} // namespace sendalia
