#pragma once
// The data layer shared by the main program and the game: the tables,
// settings and flags that several screens read and write, the loaders that
// fill them from the installation's data files, the user-interface text
// slots and a few small helpers.
//
// The shared tables are global by design (every screen reads them
// directly) and live here and nowhere else. They are static storage,
// zero-initialised by the language before any code runs, so they exist
// before the first screen, a cell nobody wrote is empty, and nothing is
// allocated while a screen runs. `InicializaEnlace` sets the fixed values
// and reads "chica.bmp" and "puntos3".
//
// Every text here holds Windows-1252 bytes exactly as read; every column
// number is a byte position (1-based, as the files' columns are numbered).
// Text becomes QString only at the widget and printer boundary
// (plataforma::desde1252, or `TextoQ` for the slots).
//
// Two ways a loader fails when its file cannot be opened:
// - first kind: the notice "Faltan ficheros (<name>). Vuelva a instalar el
//   programa" through plataforma::mostrarMensaje, `Terminar` := true,
//   nothing written, the caller goes on;
// - second kind: throws plataforma::ErrorES (FicheroNoEncontrado), which the
//   form-creation call shows as the default error box.
// A read error inside a file that did open throws plataforma::ErrorES in
// every loader.

#include "core/idioma.h"
#include "core/tipos.h"
#include "platform/ficheros.h"

#include <QFile>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QFile;
class QPainter;
class QPaintDevice;

namespace sendalia {

// ---------------------------------------------------------------------------
// Widths (characters) and fixed colours.

inline constexpr int AnchoLista = 60; // block loaders pad their lines to this
inline constexpr int AnchoCampo = 60;
inline constexpr int AnchoLargo = 90;
inline constexpr int AnchoNombre = 45;
inline constexpr int AnchoGrupo = 40;

inline constexpr QRgb ColorNaranja = qRgb(254, 208, 100);
inline constexpr QRgb ColorCrema = qRgb(255, 239, 206);
inline constexpr QRgb ColorArena = qRgb(241, 217, 192);
inline constexpr QRgb ColorVerdeAgua = qRgb(192, 220, 206);
inline constexpr QRgb ColorVerdeClaro = qRgb(216, 249, 153);
inline constexpr QRgb ColorMarfil = qRgb(253, 236, 192);

// The five colours of a theme.
struct TemaColores {
    QRgb ColorEscena = 0;
    QRgb ColorPanelTitulo = 0;
    QRgb ColorTextoTitulo = 0;
    QRgb ColorRotulo = 0;
    QRgb ColorResalte = 0;
};
// Theme H's, the theme every unknown letter falls back to.
inline constexpr TemaColores ColoresTemaH{qRgb(0, 0, 128), ColorArena, qRgb(0, 0, 128),
                                          qRgb(255, 255, 128), qRgb(255, 0, 0)};
// The chosen theme's, set by the main screen; H's until then, so a screen
// made before it (or without it) never draws its title bars black on black.
extern TemaColores ColoresTema;

// ---------------------------------------------------------------------------
// Table types of the data layer beyond core/tipos.h. Every index is 1-based
// as in the files; element 0 is unused unless said.

// Blocks 1..Bloques of cells 1..Celdas, each of up to Ancho characters.
template <std::size_t Bloques, std::size_t Celdas, std::size_t Ancho> struct TablaBloques {
    static constexpr std::size_t bloques = Bloques;
    static constexpr std::size_t celdas = Celdas;
    static constexpr std::size_t ancho = Ancho;
    std::array<std::array<Cadena<Ancho>, Celdas + 1>, Bloques + 1> bloque{};

    std::array<Cadena<Ancho>, Celdas + 1>& operator[](std::size_t b) { return bloque[b]; }
    const std::array<Cadena<Ancho>, Celdas + 1>& operator[](std::size_t b) const {
        return bloque[b];
    }
    void vaciar() {
        for (auto& b : bloque)
            b.fill({});
    }
};

using TablaAsignaturasFP = TablaBloques<170, 25, 50>;
using TablaAsignaturasGM = TablaBloques<1000, 25, 50>;
using TablaAsignaturasCarrera = TablaBloques<200, 30, 50>;
using TablaAsignaturasCarreraN = TablaBloques<300, 15, 60>; // cells 1..14 used
using TablaAsignaturasOtras = TablaBloques<50, 50, 50>;

// Line numbers of a line table's entries, [1..1000].
using NumerosLinea = std::array<int, 1001>;
// The title numbers of each centre line of a centre file, [1..1000].
using CodigosCentros = std::array<RegTitulosCentro, 1001>;
// 200 (or 300) records, record k at [k].
using BloqueIndices200 = std::array<RegIndices, 201>;
using BloqueIndices300 = std::array<RegIndices, 301>;
// A matrix per centre file "LU1".."LU4", at [1..4].
using MatricesCentros = std::array<MatrizCentros, 5>;

// "datFPR": three tables indexed by vocational title t (1..170).
struct TablasDatFPR {
    static constexpr std::size_t titulos = 170;
    static constexpr std::size_t bytesEnFichero = 8670;
    std::array<std::array<std::uint8_t, 21>, titulos + 1>
        requisitos{};                                               // count, up to 20 "REQFP" lines
    std::array<std::array<std::uint8_t, 26>, titulos + 1> tabla2{}; // count, up to 25 numbers
    std::array<std::array<std::uint8_t, 4>, titulos + 1> grupos{};  // count, up to 3 groups
};

// "puntos3": 281 rows (x = 1..281) of 636 integers; [x][i], i = 1..636.
struct RegPuntos {
    static constexpr std::size_t filas = 281;
    static constexpr std::size_t enteros = 636;
    static constexpr std::size_t bytesEnFichero = filas * enteros * 4; // 714864
    std::array<std::array<std::int32_t, enteros + 1>, filas + 1> v{};
};

// Per-pixel grids of the three maps, [x][y] from 1.
using RejillaMapaEspana = std::array<std::array<std::uint8_t, 197>, 282>;  // 281 x 196
using RejillaMapaDetalle = std::array<std::array<std::uint8_t, 221>, 282>; // 281 x 220

// A hit rectangle in pixels, right and bottom outside, so two rectangles
// that touch share no pixel.
struct Rectangulo {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
    constexpr bool contiene(int x, int y) const {
        return x >= izquierda && x < derecha && y >= arriba && y < abajo;
    }
};

// ---------------------------------------------------------------------------
// Shared line tables and their counts (counts written by the screens that
// load the tables).

extern TablaLineas TablaCarrera, TablaCarreraN, TablaFP, TablaRequisit, TablaSalidas, TablaReqFP,
    TablaComunida, TablaLugar, WebLugar, WebComunidad, TablaLU1, TablaLU2, TablaLU3, TablaLU4;
extern TablaLineas TablaInforma, TablaFP2, TablaFamiliasFP2;
extern TablaLineas TablaFpip, TablaIPmodulos;
extern TablaLineas TablaCertifica;
extern TablaLineas90 TablaCertificaH;

extern int NumCarrera, NumCarreraN, NumFP, NumRequisit, NumSalidas, NumReqFP, NumComunida, NumLugar,
    NumComuInt;
extern int NumLU1, NumLU2, NumLU3, NumLU4;
extern int NumInforma, NumFP2, NumFamiliasFP2;
extern int NumFpip, NumIPmodulos, NumCertifica, NumCertificaH;

// "FP" and "FP2" end with the arts cycles at fixed lines, after blank ones;
// the catalogue alone reaches them, so NumFP and NumFP2 stop before them.
inline constexpr int LineaArtesFP = 134;
inline constexpr int LineaArtesFP2 = 99;
// The lines of a title list before `lineaFija`, without the blank ones at
// their end.
int LineasListadas(const TablaLineas& tabla, int cuenta, int lineaFija);

// A list as it prints: cell 0 of `lineas` its title, cells 1..n its lines;
// `negritas` [0] the count and [1..90] the lines printed in bold. A list
// builder gives one, the screen keeps it and the print takes it.
struct ListadoImpreso {
    TablaImpresion lineas{};
    int n = 0;
    std::array<int, 91> negritas{};
    // `texto` as the next lines, broken at blanks where wider than a cell
    // (`PartePorBlancos`), all bold when `negrita`; nothing past the table's
    // capacity, and past the 90 bold lines the rest prints plain.
    void anade(std::string_view texto, bool negrita = false);
};

// Block tables.
extern TablaAsignaturasFP AsignaturasFP;
extern TablaAsignaturasGM AsignaturasGM;
extern TablaAsignaturasCarrera AsignaturasCarrera;
extern std::array<int, 201> DificultadCarrera; // per block 1..200
extern TablaAsignaturasCarreraN AsignaturasCarreraN;
extern TablaAsignaturasOtras AsignaturasOtras;

// Binary tables.
extern BloqueIndices200 DatCarRequisitos, DatCarSalidas;
extern BloqueIndices300 DatCarnUniversidades, DatCarnNotas, DatCarnBloque2, DatCarnBloque4,
    DatCarnBloque5;
extern TablasDatFPR DatFPR;
extern MatrizCentros CentrosFPActual, CentrosFP2Actual;
extern MatricesCentros CentrosFP, CentrosFP2;

// "comarcas": [1..60].
extern std::array<Cadena<100>, 61> NombresComarcas;
extern std::array<Cadena<2>, 61> CodigosComarcas;
extern int NumComarcas;
// "comarcasm": names [0..100], codes [1..100], zones 1..28 with three line
// numbers each ([z][1..3]).
extern std::array<Cadena<100>, 101> NombresZonas;
extern std::array<Cadena<2>, 101> CodigosZonas;
extern std::array<std::array<int, 4>, 29> TernasZonas;
extern int NumComarcasM;
// "LUGAR": region code of each entry [1..1000].
extern std::array<int, 1001> RegionLugar;

// "dobles": groups [1..200] (NombresDobles[0] the file name), details
// [g][1..25]; CifraDobles[g][0] is the group's number of detail lines.
extern std::array<Cadena<40>, 201> NombresDobles;
extern std::array<int, 201> CodigosDobles;
extern std::array<std::array<int, 26>, 201> CifraDobles, PrimeraCarreraDobles, SegundaCarreraDobles;
extern int NumDobles;

// Title numbers of the centre lines of "LU1".."LU4".
extern CodigosCentros CodigosLU1, CodigosLU2, CodigosLU3, CodigosLU4;
// Area code of each "LU4" line and zone code of each "LU2" line [1..1000].
extern std::array<Cadena<2>, 1001> ComarcaLU4, ZonaLU2;

// Map grids and the "puntos3" record they are copied from.
extern RegPuntos Puntos3;
extern RejillaMapaEspana RejillaEspana;
extern RejillaMapaDetalle RejillaCataluna, RejillaMadrid;

// 64 place codes [1..64] (see `CargaCodigos`).
extern std::array<Cadena<2>, 65> TablaCodigos;
// Hit rectangles of the small map of Spain, regions [1..19].
extern const std::array<Rectangulo, 20> RectangulosRegion;
// Requirement legend [1..9]: column 1 a code letter, columns 2-29 its text.
extern std::array<Cadena<30>, 10> LeyendaCertificados;

// ---------------------------------------------------------------------------
// Settings and flags.

extern std::string NombreCentro; // Windows-1252
extern bool ModoEstatico;        // true until the main screen decides
extern int AjusteFuente;         // 0, or -2 on screens above 100 dpi
extern bool Terminar;

// The school year the data describe: on the main screen, the scene and every
// printed page header.
inline constexpr const char* kCursoEscolar = "2009-2010";
extern bool FaltanFicherosInicio;

// What several screens share: the student came through the assistant (every
// way back to the main screen shows the assistant instead); the FP Grado
// Medio screen's helicopter introduction is still to be shown. What one
// screen asks of another travels in its request (ui/navegacion.h).
extern bool ModoAsistente, IntroHelicoptero;
// The width of the label that names the area under the pointer.
inline constexpr int AnchoRotuloMapa = 115;

extern std::string NombreAlumno;        // Windows-1252, up to 45 characters
extern std::string NombreAlumnoInforme; // Windows-1252

// Display mode before a switch at start.
extern bool ResolucionCambiada;
extern int AnchoPantallaAnterior, AltoPantallaAnterior, BitsPantallaAnterior;

// The page header's picture ("chica.bmp"). The help figure's frame is each
// screen's own: its label shows it (ui/imagenesmenu.h).
extern QImage LogoCabecera;

// ---------------------------------------------------------------------------
// Initialization.

// Sets the fixed values, probes and reads "chica.bmp" into `LogoCabecera`,
// reads "puntos3" and copies the three grids. When either file fails it
// shows "Faltan ficheros. Vuelva a instalar Sendalia" (for "puntos3" the
// loaders' message naming it) and sets `FaltanFicherosInicio` and
// `Terminar`. Runs once per process; later calls
// do nothing. The main program and the game call it before anything else.
void InicializaEnlace();
// Runs the initialization again, whatever ran before (tests).
void RepiteInicializaEnlace();
// Starts the initialization's file work that needs no application object
// (the probe of "chica.bmp", then "puntos3" into the grids) on a thread of
// its own, so it runs while the application connects to the display. The
// next initialization waits for it and ends exactly as it would have
// without it, message included. Call it before anything else uses the
// data layer, with the installation folder already set. `despues` runs on
// the same thread once the grids are read.
void AdelantaRejillas(std::function<void()> despues = {});

// ---------------------------------------------------------------------------
// Loaders. Names are passed as they are to be opened (Windows-1252 bytes,
// relative to the installation folder, any case). Lines past a table's
// capacity are ignored; counts never exceed it.

// The first kind of failure: "Faltan ficheros (name). Vuelva a instalar el
// programa" and `Terminar`; the start-up ends at its next test.
void FaltaFichero(std::string_view nombre);
// That message's text.
QString TextoFaltaFichero(std::string_view nombre);

// A file that opened but cannot serve the screens that read it (empty, cut
// short, another file's bytes, numbers past every line) is told as the
// missing file it amounts to: `FaltaFichero`, unless its loader could not
// open it and has told it already.
void FaltaContenido(std::string_view nombre);

// While it lives, `FaltaFichero` on the calling thread records its request
// to end the program here instead of setting `Terminar`: loading done ahead
// on another thread hands it to the start-up at its own place.
class TerminarDelHilo {
public:
    TerminarDelHilo();
    ~TerminarDelHilo();
    TerminarDelHilo(const TerminarDelHilo&) = delete;
    TerminarDelHilo& operator=(const TerminarDelHilo&) = delete;
    void pide() { pedido_ = true; }
    bool pedido() const { return pedido_; }

private:
    bool pedido_ = false;
    TerminarDelHilo* anterior_;
};

// How a loader takes a line file its table cannot hold as it is. `Cortar`
// (the format's own rule) cuts a long line to what the loader keeps and
// drops the lines past the table. `Exigir`, the program's screens' way,
// refuses the file as a missing one, in the loader's kind of failure and
// with nothing written, when a line, trailing blanks aside, is wider than
// what the loader keeps, when the file has more lines than the table, or
// when a language copy ("galego\X") has not the lines of its castellano
// original "X" (a line added or removed shifts every later line; the
// copies always have their original's lines). A copy whose original is
// nowhere to be read is taken on its own. `ExigirLlenas` also refuses a
// blank line, for the files that have none (there a blank line is one
// inserted).
// `ExigirSinCuenta`: as `Exigir`, but a language copy may have fewer lines
// than its original (the texts file: a teacher's copy kept by a reinstall
// lacks the program's newest own lines, which are then left empty).
enum class FormaFichero { Cortar, Exigir, ExigirLlenas, ExigirSinCuenta };

// Line tables: cell 0 := name, cell n := line n padded with w-1 blanks (at
// most 80) and cut to w, then to the cell width.
void CargaLista(std::string_view nombre, TablaLineas& tabla, int& cuenta, int ancho,
                FormaFichero forma = FormaFichero::Cortar);
void CargaLista75(std::string_view nombre, TablaLineas75& tabla, int& cuenta, int ancho,
                  FormaFichero forma = FormaFichero::Cortar);
// Each line's first 90 (60) characters, no padding.
void CargaLista90(std::string_view nombre, TablaLineas90& tabla, int& cuenta,
                  FormaFichero forma = FormaFichero::Cortar);
void CargaListaDirecta(std::string_view nombre, TablaLineas& tabla, int& cuenta,
                       FormaFichero forma = FormaFichero::Cortar);
// Only the lines that begin with '-': entry k := characters 2..w+1 padded
// as in CargaLista, lineas[k] := its line number in the file. Cell 0 kept.
void CargaListaMarcada(std::string_view nombre, TablaLineas& tabla, int& cuenta,
                       NumerosLinea& lineas, int ancho);
// Lines 1..capacidad of a line file to `f(k, line)`, for the screens that
// cut their own fields; returns how many. The second kind of failure; with
// `ancho` above 0 the file must also have the shape `forma` asks, its
// fields ending at column `ancho`.
int LeeLineas(std::string_view nombre, int capacidad,
              const std::function<void(int, std::string_view)>& f, int ancho = 0,
              FormaFichero forma = FormaFichero::ExigirLlenas);
// "textos": each line without trailing blanks, cut to 75; returns the
// number of lines read (0 for a missing file).
int CargaTextos(std::string_view nombre, TablaLineas75& tabla,
                FormaFichero forma = FormaFichero::Cortar);

// Block files: blocks of B lines whose first line is a heading. Each
// returns how many blocks the file began, within the table. `FormaFichero::Exigir`
// also asks for whole blocks, which a line added or removed breaks; with
// `encabezados` it gets every block's heading, trailing blanks dropped.
using Encabezados = std::vector<std::string>;
int CargaAsignaturas(std::string_view nombre, TablaAsignaturasFP& destino,
                     FormaFichero forma = FormaFichero::Cortar,
                     Encabezados* encabezados = nullptr); // B = 26
int CargaAsignaturas(std::string_view nombre, TablaAsignaturasGM& destino,
                     FormaFichero forma = FormaFichero::Cortar,
                     Encabezados* encabezados = nullptr); // B = 26
// AsignaturasCarrera, DificultadCarrera; B = 31
int CargaAsignaCar(std::string_view nombre, FormaFichero forma = FormaFichero::Cortar,
                   Encabezados* encabezados = nullptr);
// AsignaturasCarreraN; B = 15
int CargaAsignaCarN(std::string_view nombre, FormaFichero forma = FormaFichero::Cortar,
                    Encabezados* encabezados = nullptr);
// AsignaturasOtras; B = 51
int CargaAsignaOtras(std::string_view nombre, FormaFichero forma = FormaFichero::Cortar,
                     Encabezados* encabezados = nullptr);
// Whether a block file's headings are the lines of the list its blocks
// belong to, one block per line: heading b is line b of `lista` from
// column `desde`, trailing blanks aside, for the list's `lineas` lines.
// A block file of whole blocks whose headings are not is read right; the
// list has a line added, removed or changed.
bool EncabezadosSon(const Encabezados& encabezados, const TablaLineas& lista, int lineas,
                    std::size_t desde = 1);

// Second kind of failure.
// Returns how many of the map's 41 comarcas got their place (a number in
// 1..60), or -1 when a bad number stopped the loading ("mal").
int CargaComarcas(std::string_view nombre, int& cuenta, int ancho,
                  FormaFichero forma = FormaFichero::Cortar);
// False when a bad zone number stopped the loading ("mal").
bool CargaComarcasM(std::string_view nombre, int& cuenta, int ancho,
                    FormaFichero forma = FormaFichero::Cortar);
void CargaLugar(std::string_view nombre, int& cuenta, FormaFichero forma = FormaFichero::Cortar);
void CargaComuInt(std::string_view nombre, int& cuenta, FormaFichero forma = FormaFichero::Cortar);

// First kind.
void CargaDobles(std::string_view nombre, int& cuenta, FormaFichero forma = FormaFichero::Cortar);
void CargaCentros(std::string_view nombre, TablaLineas& tabla, CodigosCentros& codigos, int& cuenta,
                  FormaFichero forma = FormaFichero::Cortar);
// Four MatrizCentros into CentrosFP2[1..4]; first kind when missing,
// ErrorES when shorter than four records.
void CargaDatFPL2(std::string_view nombre);
// The whole "puntos3" record into `Puntos3`; ErrorES on any failure.
void CargaPuntos(std::string_view nombre);
// Fills `TablaCodigos` with the 64 fixed place codes.
void CargaCodigos();

void DecodificaMatrizCentros(const char* datos, MatrizCentros& destino);

// ---------------------------------------------------------------------------
// File-open mode of binary files. Starts read-write; a failed
// `ExisteFichero` switches it to read-only for the rest of the process, so
// an installation on a read-only medium still reads its binary files. Text
// files are always opened read-only.

enum class ModoApertura { LecturaEscritura, SoloLectura };
ModoApertura ModoFicheros();
void EstableceModoFicheros(ModoApertura modo); // tests

// True when the file opens in the current mode (an empty name counts as
// present); on false every later binary open becomes read-only.
bool ExisteFichero(std::string_view nombre);
// The second kind of failure, our input/output error: a
// file that cannot be opened (missing, or there but refused), or one that
// ends before the data it must hold.
[[noreturn]] void ErrorApertura(std::string_view nombre);
[[noreturn]] void ErrorLectura(std::string_view nombre);
// The second kind's `FaltaContenido`: the error of the missing file.
[[noreturn]] void ErrorContenido(std::string_view nombre);

// A whole binary file opened in the current file-open mode, with at least
// `minimo` bytes, or the input/output error. Mapped where the file system
// allows it, so the bytes are not copied; read otherwise; taken as it is
// when the environment holds it in memory.
class FicheroBinario {
public:
    FicheroBinario(std::string_view nombre, qint64 minimo);
    FicheroBinario(const FicheroBinario&) = delete;
    FicheroBinario& operator=(const FicheroBinario&) = delete;
    // Valid while this object lives.
    const QByteArray& datos() const { return fichero_.datos(); }

private:
    plataforma::FicheroDatos fichero_;
};

// ---------------------------------------------------------------------------
// User-interface texts: "textos" in `TablaTextos`, entries 1..749 copied
// into fixed-width slots (745 of them: 342-345 have none).

extern TablaLineas75 TablaTextos;
inline constexpr int UltimoTexto = 749;
inline constexpr int NumSlotsTexto = 745;
// The width of slot n, 0 when entry n has no slot.
int AnchoTexto(int n);
// Loads the texts file into `TablaTextos`. A file that lacks lines the
// program reads (fewer than `UltimoTexto`: empty, cut short, not a texts
// file), has more lines than ours, a text wider than its slot or one in a
// line of no slot (a line added or removed shifts every later text), or
// the shape `FormaFichero::Exigir` asks not, fails as a missing one does. False on
// either failure. Called while `Terminar` is clear.
bool CargaTextosInterfaz(std::string_view nombre);
// Copies every entry that has a slot, cut to the slot's width, and whole
// beside it for `TextoQ`.
void AsignaTextos();
// The bytes of slot n (empty when n has no slot), for tables and print
// buffers: cut to the slot's width.
std::string_view Texto(int n);
// UI text n as a caption, hint or message shows it: whole, as the file
// holds it (empty when n has no slot). A teacher's translation longer than
// the slot is not cut; the control it goes on bounds it.
QString TextoQ(int n);

// Our own texts, which no numbered UI text covers: the lines after the last
// one of "textos", so every language copy carries them and the translation
// editor shows them. Copied whole (up to 75 characters) with the slots; empty
// when a copy lacks the line.
enum class TextoPropio {
    SinNavegador = UltimoTexto + 1, // no browser opened: the address follows
    CatalogoCorto,                  // the catalogue's two print forms
    CatalogoDetallado,
    SinVeredicto,          // ESO questionnaire: too few answers for a result
    ContestadasPrimera,    // answered in the first part: %1 of %2
    ContestadasSegunda,    // answered in the second part: %1 of %2
    ContestaAlMenos,       // the answers a part needs: %1
    SinCentros,            // FP Grado Medio print: no centre in the regions chosen
    PruebaAccesoSuperior,  // lost-student chart: Grado Medio to Superior
    SinPAURamaAfin,        // lost-student chart: Grado Superior to the Grados of its branch
    ModulosVoluntarios,    // lost-student chart: the PCPI's second year
    TituloESO,             // lost-student chart: what those modules give
    InternetConexion,      // the certificates' button to the official pages
    PulsaTitulo,           // FP screens: above a family's titles
    ImprimeCuestionarioGM, // FP questionnaire: its print button
    NadaALasQueFaltan,     // ESO questionnaire: the button that answers the blank rows
    PreguntasEnBlanco,     // ESO questionnaire: what to do with the rows that do not apply
    ModulosEspecificos,    // programmes print: over a programme's own modules
    TituloUniversitario,   // professions print: after a degree, "(" before it
    TituloFPSuperior,      // professions print: after a Grado Superior title
    BachilleratoCorto,     // assistant: the Bachillerato choice, in capitals
    Ordinales,             // 1st to 10th as courses and ranks are written, blank apart
    EnsenanzasDeportivas,  // what a sports title is, where "FP" would be wrong
    FPYDeportivas,         // FP screens: above families that include the sports ones
    AyudaPrimeraParte,     // ESO questionnaire: help over the first part's result
};
inline constexpr int UltimoTextoPropio = static_cast<int>(TextoPropio::AyudaPrimeraParte);
// The width a line of ours may take, 0 for any other line.
int AnchoTextoPropio(int linea);
std::string_view Texto(TextoPropio t);
QString TextoQ(TextoPropio t);
// The ordinal n (1..10) as the language writes a course or a rank: "3º",
// "3r", "3."; n and "º" where the texts have none.
std::string Ordinal(int n);

// ---------------------------------------------------------------------------
// Helpers.

// n-1 copies of c, at most 80; empty for n below 2.
std::string RellenaCadena(int n, char c);
// `texto` without its trailing blanks (the space character only).
std::string QuitaBlancosFinal(std::string_view texto);
// True for the empty text and for one of only blanks.
bool EsBlanco(std::string_view texto);
// `texto` in lines of at most `ancho` bytes for a print buffer, broken at
// the last blank that fits, so no word is cut; a word wider than the line is
// cut. Lines after the first are indented two blanks past the text's own
// indent, so they read as the same entry. Trailing blanks are dropped; a
// blank text gives one empty line.
std::vector<std::string> PartePorBlancos(std::string_view texto, std::size_t ancho);
// Stable sort of cells 1..n by bytes; afterwards indices[k] is the line
// number, before sorting, of the line now at k. indices[1..n] are written;
// n is cut to what both the table and `indices` hold.
void OrdenaConIndices(TablaLineas& tabla, std::span<int> indices, int n);

// Whether `texto` is a number, and its value: optional leading blanks, an
// optional sign, then one or more digits and nothing else. So " 5" and "05"
// are 5; "5 ", "", "  " and "5a" are not numbers. Every loader uses this
// for its numeric columns.
bool LeeNumero(std::string_view texto, int& valor);

// The processor's clock in MHz: time-stamp counter ticks during one second
// of the millisecond tick count (waits about a second).
struct RelojesMHz {
    std::function<std::uint32_t()> milisegundos; // wraps at 2^32
    std::function<std::uint64_t()> contador;     // time-stamp counter
};
RelojesMHz RelojesSistema();
int MideMHz();
int MideMHz(const RelojesMHz& relojes);

// Tiles `bitmap` from (0,0) over an area of `area`; a bitmap of width or
// height 0 draws nothing.
void RellenaImagen(QPainter& lienzo, const QSize& area, const QImage& bitmap);
void RellenaImagen(QPaintDevice& lienzo, const QImage& bitmap);
// Makes `fondo` 1024 x 768 and tiles `bitmap` over it.
void MosaicoPantalla(QImage& fondo, const QImage& bitmap);

} // namespace sendalia
