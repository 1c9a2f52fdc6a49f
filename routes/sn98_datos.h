#pragma once
// The explorer's own data, without widgets: five binary tables, three short
// lists, the explorer's line tables, and what is worked out right after
// loading (branch digits, table headings, degree types, first-group count).
//
// Binary files are little-endian byte tables without header:
//   "ponde"   48000 bytes: weight (0, 10, 15, 20) of university u 1..20,
//             Grado d 1..100, subject s 1..24 at (u-1)*2400 + (d-1)*24 + s-1.
//   "datcar"  five blocks of 200 RegIndices per degree (universities,
//             requirements, marks x 10, outlets, groups and related degrees).
//   "datcarn" five blocks of 300 RegIndices per Grado (1 universities,
//             3 marks x 10; 2, 4, 5 unused).
//   "datgru"  two blocks of 200 RegIndices per questionnaire group
//             (lines of "CUALIDAD", lines of "INTERES").
//   "datFPL"  four centre matrices, for "LU1".."LU4".
//   "datFPR"  8670 bytes: per vocational title 21-, 26- and 4-byte records.
// The block files are read in whole groups until the end of the file: a
// longer file leaves its last complete group, a shorter one is an
// input/output error. Counts read from records are used only through the
// accessors below, which keep them within the record.

#include "core/enlace.h"

#include <span>
#include <string_view>

namespace sendalia {

// A short list: line k of the file at [k-1], at most 100 lines of 70 bytes.
inline constexpr std::size_t CapacidadListaCorta = 100;
using ListaCorta = std::array<Cadena<70>, CapacidadListaCorta>;

struct TablaPonderacionesT {
    static constexpr int universidades = 20, grados = 100, materias = 24;
    static constexpr std::size_t bytesEnFichero = 48000;
    std::array<std::uint8_t, bytesEnFichero> b{};
    // The weight code, 0 for any number outside the table.
    int peso(int universidad, int grado, int materia) const;
};

inline constexpr int MaxGrados = 300;        // Grados of "carreran" and "datcarn"
inline constexpr int MaxCarreras = 200;      // degrees of "CARRERA" and "datcar"
inline constexpr int MaxGruposCarrera = 9;   // questionnaire groups of a degree
inline constexpr int MaxAfinesCarrera = 90;  // related degrees, bytes 11..100
inline constexpr int MaxCentrosTitulo = 350; // centres of a title in one centre file
inline constexpr int MaxGruposCuestionario = 12;

extern TablaPonderacionesT TablaPonderaciones;
extern ListaCorta UniversidadesP, GradosP, MateriasP;
extern int NumUniversidadesP, NumGradosP, NumMateriasP;
extern std::array<int, CapacidadListaCorta> RamaGradoP; // [i] for GradosP[i]
extern std::array<int, MaxGrados + 1> RamaCarreraN;     // [1..300]
extern std::array<int, MaxCarreras + 1> TipoCarrera;    // [1..200]
extern int NumFamiliasGrupo1;
extern int LineasExtraCarrera; // extra text lines at the end of "CARRERA"

// The explorer's own line tables.
extern TablaLineas CopiaCarreras, TablaCarreFP, TablaOtros, TablaCualidades, TablaIntereses,
    TablaGrupos, ResultadosCualidades, ResultadosIntereses, FamiliasFP;
extern int NumCarreFP, NumOtros, NumCualidades, NumIntereses, NumGrupos, NumFamiliasFP;
extern NumerosLinea LineasFamiliasFP;
extern BloqueIndices200 DatGruCualidades, DatGruIntereses, DatCarUniversidades, DatCarNotas,
    DatCarGrupos;

// Loaders. A missing or short file throws plataforma::ErrorES.
void CargaPonderaciones(std::string_view nombre);
// Lines 1..100 into [0..99], each cut to 70; later lines are not read.
void CargaListaCorta(std::string_view nombre, ListaCorta& destino, int& cuenta);
void CargaDatCar(std::string_view nombre);
void CargaDatCarn(std::string_view nombre);
void CargaDatGru(std::string_view nombre);
void CargaDatFPL(std::string_view nombre);
void CargaDatFPR(std::string_view nombre);

// The items of a record, never past its capacity.
std::span<const std::uint8_t> Items(const RegIndices& r);           // bytes 1..count (100)
std::span<const std::uint8_t> GruposDeCarrera(const RegIndices& r); // bytes 1..count (9)
std::span<const std::uint8_t> AfinesDeCarrera(const RegIndices& r); // bytes 11..10+count (90)
std::span<const std::uint16_t> CentrosDeTitulo(const MatrizCentros& m, int titulo); // (350)
std::span<const std::uint8_t> RequisitosFP(int titulo); // "REQFP" lines (20)
std::span<const std::uint8_t> GruposFP(int titulo);     // groups (3)

// Column 1 of each "gradosp" line: its branch digit, then the name from
// column 2; a line that does not begin with a digit gets branch 0, whole.
void SeparaRamasGradosP();
// The same for "carreran"; Grados past 300 are dropped from NumCarreraN.
void SeparaRamasCarreraN();
// Families before the first whose text begins with '|' (all without one).
int CuentaFamiliasGrupo1(const TablaLineas& familias, int n);
// 1 first cycle, 2 long degree, 3 second cycle only, 0 unknown, from the
// keywords of the four languages in the degree's name.
int TipoDeCarrera(std::string_view nombre);
void ClasificaTiposCarrera();
// Cell 0 of the tables loaded with the language: a heading from the texts.
void PonEncabezados();

// The name of a language-dependent file as it is opened.
std::string NombreIdioma(std::string_view nombre);

// The explorer's language-dependent files in their order, then the
// post-processing; stops after the line files when `Terminar` is set.
void CargaDatosIdioma();
// The two halves of it: the files, then what needs the interface texts.
void CargaFicherosIdioma();
void PreparaDatosIdioma();
// The language-neutral files and the binary tables, in their order.
void CargaDatosComunes();
// The explorer's files (`CargaFicherosIdioma` for the language folder
// given, then `CargaDatosComunes`) read on the calling thread, ahead of the
// start-up: their messages, their request to end the program and their
// input/output error are kept, and the next `CargaDatosExplorador` hands
// them on at the places where the files would have been read, without
// reading them again, when the language settled by then is the same (else
// it reads them itself). Only for a thread started before anything else
// uses these tables and joined before the start-up goes on.
void AdelantaDatosExplorador(bool usaCarpetaIdioma, const std::string& carpetaIdioma);
// After the Barcelona areas are listed: the area codes of the Catalonia
// centres and the zone codes of the Madrid ones, and the Madrid zones.
void CargaZonasYCodigos();

// How far the explorer's files got, for a window made after them: it stops
// where the loading stopped, as a creation that loads them itself would.
enum class EtapaExplorador { Ninguna, Idioma, Comunes, Completa };
extern EtapaExplorador EtapaDatosExplorador;

// The three steps above in their order, recording each one passed; stops
// after the language files when `Terminar` is set, and lets a loader's
// input/output error through. The files read ahead are not read again.
void CargaDatosExplorador();

} // namespace sendalia
