#pragma once
// The FP Grado Medio screen without widgets: its families and titles, what
// a title shows (requirements, jobs, subjects), the helicopter that brings
// the two choice buttons, the questionnaire from areas to statements to
// titles, and the lines of its three prints.
//
// "FP2" holds family headings ("-" + name; a name beginning with "|" starts
// the second group) each followed by its titles. A title's line number is
// its identity: the row of the "datFPL2" matrices and the block of
// "asignagm" (lines 1-5 the jobs, 6-25 the subjects). The matrices have 170
// rows, so no line past 170 is ever read as a title.
//
// "CUESGM" statement codes, two characters: the family ("1".."9" families
// 1-9, "A".."U" families 10-30, in the order of "FP2") and the title ("1"
// .."9" its n-th title, "T" all of them, "Z" its first two).
//
// Texts are Windows-1252 bytes, as the tables hold them.

#include "core/enlace.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gradomedio {

using sendalia::ListadoImpreso;
using sendalia::TablaImpresion;

inline constexpr int MaxTitulosGM = 170;

// ---------------------------------------------------------------------------
// Families and titles.

// The lines of "FP2" that hold family f's titles: after its heading up to
// the line before the next family's heading (the end marker after the last
// one), never past line 170. Empty for a family outside 1..`NumFamiliasFP2`.
struct RangoTitulos {
    int primera = 1;
    int ultima = 0;
    int num() const { return ultima >= primera ? ultima - primera + 1 : 0; }
};
RangoTitulos TitulosDeFamilia(int familia);

// The families list: rows "< " + family (without the "|" of the second
// group), sorted by bytes with ties in file order; `familia`[row] the
// family number of each row (0-based rows).
struct ListaFamilias {
    std::vector<std::string> filas;
    std::vector<int> familia;
};
ListaFamilias FamiliasOrdenadas();
// The heading over the families list and the centres grid: UI text 294
// (FP), or our text naming the sports teachings too when the second group
// of families, theirs, is there.
std::string_view CabeceraFamilias();
// What a place's printed titles are: UI text 113 (FP Grado Medio), or our
// text naming the sports teachings too when their group is there.
std::string_view ClaseTitulosDeLugar();
// A family's name as the result lists show it (no "|", no trailing blanks).
std::string NombreFamilia(int familia);
// Title line t without trailing blanks; empty outside the titles.
std::string NombreTitulo(int titulo);

// "    " + UI text 271, then lines 1-5 of the title's block: shown while the
// pointer rests on a title.
std::vector<std::string> ExplicacionTitulo(int titulo);
// The entry requirements, the same for every title: the "INFORMA" lines
// whose columns 1-2 are "17", each from column 3.
std::vector<std::string> Requisitos();
// Block lines 1-5 (jobs) and 6-25 (subjects) of a title.
std::vector<std::string> Puestos(int titulo);
std::vector<std::string> Asignaturas(int titulo);

// ---------------------------------------------------------------------------
// The helicopter.

// Moves of one flight; each move the carried button grows 3 pixels wide
// and 1 high.
inline constexpr int PasosVuelo = 36;
// Each landing lengthens the next flight's swing.
inline constexpr int CrecimientoTramo = 20;

// x = 2 R(75 sin(step pi/15)) + 350, y = 2 R(75 cos(step pi/(stretch+40)) +
// 75) + 250, R rounding halves to even.
QPoint PosicionHelicoptero(int paso, int tramo);

struct Helicoptero {
    int paso = 0;
    int fase = 1; // 1 carries `botTit2`, 2 `botLug2`, 3 the flight is over
    int tramo = 0;
};
struct MovimientoHeli {
    bool fin = false;          // phase 3: nothing more flies
    bool arrancaMotor = false; // the first move of a flight
    QPoint posicion;           // the helicopter's top-left
    int boton = 0;             // 1 `botTit2`, 2 `botLug2`
    QRect rectBoton;           // where the carried button goes
    bool aterriza = false;     // the last move: the pilot climbs out
    int fase = 0;              // the bubble's phase on landing
};
// One tick of the helicopter's timer. `guardado`: the width of `botLug2`
// and the height of `botTit2` as the form stored them. Sizes never go
// below 0. On landing the button drops 20 pixels higher and the state
// moves to the next phase.
MovimientoHeli AvanzaHelicoptero(Helicoptero& h, QSize guardado);

// The pilot's frames climb out of the helicopter 10 pixels apart.
inline constexpr int FotogramasPiloto = 8;
QPoint PosicionPiloto(QPoint inicio, int fotograma);
// The speech bubble over the pilot at `p`, and its three lines' origins.
QRect RectBocadillo(QPoint p);
std::array<QPoint, 3> LineasBocadillo(QPoint p);
// The three bubble texts of phase 1..3: UI texts 154-156, 157-159, 160-162.
std::array<std::string, 3> TextosBocadillo(int fase);

// The short flight of the questionnaire: 9 moves of 8 pixels.
inline constexpr int MovimientosVueloCorto = 9;
inline constexpr int AvanceVueloCorto = 8;

// ---------------------------------------------------------------------------
// The questionnaire.

// The statements (1..`NumFrasesGM`, file order, each once) whose first area
// is one of `areas` (digits, area 10 as 0) or whose second area is one of
// them and not 0.
std::vector<int> FrasesDeAreas(std::span<const int> areas);
// Statement i's text (columns 5-74, no trailing blanks) and code (1-2).
std::string TextoFrase(int frase);
std::string CodigoFrase(int frase);
// Row r (1..10) of the areas list as an area digit: row 10 is 0.
int DigitoDeArea(int fila);
int FilaDeDigito(int digito);

// Room for 34 families of 10 titles each.
inline constexpr int MaxFamiliasMarcas = 34;
inline constexpr int MaxTitulosMarcas = 10;
struct MarcasGM {
    std::array<bool, MaxFamiliasMarcas + 1> familia{};
    std::array<std::array<bool, MaxTitulosMarcas + 1>, MaxFamiliasMarcas + 1> titulo{};
};
// The family a code's first character names: 1..9, "A".."U" 10..30; 0 for
// anything else.
int FamiliaDeCodigo(char c);
// Sets the flags a code names. A family past `NumFamiliasFP2` or a title
// position past the family's titles sets nothing.
void DecodificaCodigoGM(std::string_view codigo, MarcasGM& m);

struct FilaResultado {
    std::string texto;
    int titulo = 0; // its "FP2" line, 0 for a family row
};
// " - " + UI text 583 + family, then its flagged titles in order.
std::vector<FilaResultado> ResultadoGM(const MarcasGM& m);

// ---------------------------------------------------------------------------
// Prints. Every append stops at the buffer's 1300 lines.

// One line after line n, when there is room.
void Anade(TablaImpresion& b, int& n, std::string_view linea);

// The questionnaire's print, built as the student goes: from line 1 UI
// text 594 (bold), an empty line and the ticked areas.
ListadoImpreso IniciaImpresionCuestionario(const std::vector<std::string>& areas);
// Then: an empty line, UI text 595 (bold), an empty line, the ticked
// statements and an empty line, whose number is the third bold line.
void AnadeFrasesCuestionario(ListadoImpreso& l, const std::vector<std::string>& frases);
// From the third bold line on: UI text 592 + ": " + title (printed bold),
// an empty line, UI text 593 + ":", an empty line and the centre rows.
void AnadeCentrosCuestionario(ListadoImpreso& l, std::string_view titulo,
                              const std::vector<std::string>& filas);

// A title's print (cell 0 the title and UI text 113): requirements, jobs
// and subjects with their bold headings, then the centres of `regiones`
// region by region, the region headings bold.
inline constexpr int LimiteImpresionTitulo = 150;
struct ImpresionTitulo {
    ListadoImpreso impreso;
    bool pideRegiones = false; // all regions and too long: pick some first
};
ImpresionTitulo ImprimeTituloGM(int titulo, std::string_view nombre, std::span<const int> regiones,
                                bool todasLasRegiones);

} // namespace gradomedio
