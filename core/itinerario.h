#pragma once
// The tables of the itinerary screen that other screens read too (the FP
// Grado Medio screen, the questionnaires, the bridge and the browsers), and
// their loaders.
//
//   "MATERIAS" (60): column 1 the course digit, column 2 the option digit,
//              columns 3-60 the subject.
//   "CARRERAN" (60): the explorer's "carreran" again, kept whole: column 1
//              the Bachillerato branch digit, then the degree.
//   "TITULOS" (60), "CUESTION" (50): the questionnaire's studies and
//              questions.
//   "CUESGM" (75): lines 1-11 the areas of the FP Grado Medio
//              questionnaire, then its statements, columns 3 and 4 the
//              statement's first and second area digit.
//   "ITINERAR" (54): lines 1-20 the itinerary names, 21-27 branch texts,
//              30 on report texts.
//   "FP2" (60) twice, plainly and by its family lines ('-'), and
//              "asignagm": the FP Grado Medio titles and their subjects.
//   "datitine": pairs of records of 30 `RegIndices` (3030 bytes each); the
//              first of the last complete pair lists the questions that
//              count for each itinerary, the second the "TITULOS" lines it
//              leads to. Normally one pair, 6060 bytes.
// The text files are language copies. Every number read from them is
// checked against the table it addresses.

#include "core/enlace.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sendalia {

inline constexpr int AnchoCuestion = 50;
inline constexpr int AnchoCUESGM = 75;
inline constexpr int AnchoItinerar = 54;
// Lines of "CUESGM" that name its areas, ahead of the statements.
inline constexpr int LineasAreasGM = 11;
// Lines of "ITINERAR": the names, the branch texts, the report texts.
inline constexpr int ItinerariosNombrados = 20;
inline constexpr int PrimerTextoRama = 21;
inline constexpr int UltimoTextoRama = 27;
inline constexpr int PrimerTextoInforme = 30;
inline constexpr int UltimoTextoInforme = 52;
// The questions the first part asks; the courses 1..5 the subjects' nodes list.
inline constexpr int PreguntasPrimeraParte = 35;
inline constexpr std::uint8_t CursosMaterias = 5;
// The itineraries the report ranks, each with the studies it leads to.
inline constexpr std::size_t ItinerariosConEstudios = 13;
// "datitine": one RegIndices per itinerary, 30 to a record, two records to
// a pair.
inline constexpr int ItinerariosDatitine = 30;
inline constexpr qsizetype BytesRegistroDatitine =
    ItinerariosDatitine * static_cast<qsizetype>(sizeof(RegIndices));
inline constexpr qsizetype BytesParDatitine = 2 * BytesRegistroDatitine;
// "TITULOS": lines from here on are university studies. The lines before
// are the vocational and arts titles: Grado Superior first, then a heading
// line and the Grado Medio titles. A "datitine" item is one byte, so the
// Grados end by line 255.
inline constexpr int PrimeraLineaUniversidad = 150;
// The name the loader is given holds at most this many characters.
inline constexpr std::size_t LargoNombreDatitine = 8;

extern TablaLineas TablaMaterias, TablaCarrerasRama, TablaTitulos, TablaCuestion, TablaItinerarios;
extern int NumMaterias, NumCarrerasRama, NumTitulos, NumPreguntas, NumItinerarios;
extern TablaLineas75 TablaCUESGM;
extern int NumFrasesGM;
extern std::array<Cadena<75>, LineasAreasGM + 1> TablaAreasGM;         // [1..11]
extern std::array<std::uint8_t, 1001> AreaFraseGM, SegundaAreaFraseGM; // [1..NumFrasesGM]
extern std::array<Cadena<35>, UltimoTextoRama + 1> TextosRama;         // [21..27]
extern std::array<Cadena<80>, 1001> TextosInforme;                     // [30..NumTextosInforme]
extern int NumTextosInforme;
// The lines "ITINERAR" had and the blocks "asignagm" began, as loaded.
extern int NumLineasItinerar, BloquesAsignaGM;
extern int NumFamiliasFP2Grupo1;
extern NumerosLinea LineasFamiliasFP2;
// [1..30], entry k for itinerary k.
using RegistroDatitine = std::array<RegIndices, ItinerariosDatitine + 1>;
extern RegistroDatitine PreguntasItinerario, TitulosItinerario;

// The language-dependent files in their order, then their post-processing.
// A missing file is the first kind of failure; a statement of "CUESGM"
// without its area digits or code gets area 0 and is reported the same
// way, after every table was set.
void CargaDatosLogse();
// A file of those that opened but cannot serve the screens (too few
// questions, names or subjects, digits the screens decode missing, a
// family without titles, fewer subject blocks than titles) is reported as
// the file missing, the first kind of failure.
void CompruebaDatosLogse();
// "datitine" (the name cut to 8 characters): the last complete pair. A
// missing file or one without a whole pair is the input/output error and
// leaves both tables as they were.
void CargaDatitine(std::string_view nombre);

// "datitine" that cannot serve (an item count past 100, an item 0, an
// itinerary without questions, a ranked one without studies) is the
// input/output error; one whose items name questions or studies past
// "CUESTION" or "TITULOS" reports that file missing.
void CompruebaDatitine();
// The four "datFPL2" matrices keep within their centres, no centre 0.
bool CentrosFP2Validos();
// No matrix lists centres for a title past the lines of "FP2".
bool TitulosCentrosFP2EnFP2();

// The itinerary screen's files as its start-up step reads them: the
// language files above, "datitine", then the four "datFPL2" matrices, each
// checked as above ("datFPL2" reported as missing).
// No earlier step uses their tables: they may be read ahead
// (core/adelanto.h).
void CargaFicherosItinerario();

// The post-processing steps, each on the tables as loaded.
// FP2 families: the group before the first family beginning with '|', and
// the end of the last family's titles.
void CierraFamiliasFP2();
// CUESGM: areas out, statements moved up, their area digits read; false
// when there is no statement or some statement lacked a digit or a code
// (family of "FP2", title) the result decodes.
bool SeparaCUESGM();
// ITINERAR: branch and report texts out, the names left.
void SeparaItinerar();

// The items of `r` that address lines 1..limite of a table, in order.
std::vector<int> ItemsEnTabla(const RegIndices& r, int limite);
// The questions of itinerary k that "CUESTION" holds, and its studies of
// "TITULOS"; nothing for k outside 1..30.
std::vector<int> PreguntasDeItinerario(int k);
std::vector<int> TitulosDeItinerario(int k);

} // namespace sendalia
