#pragma once
// What the explorer's degree pages show and print, without widgets: the
// sorted degree list, a degree's information blocks, a university's list,
// the print buffers, the plain-text printing and the back button's plan.
// All texts are Windows-1252 bytes, as the tables hold them.

#include "core/enlace.h"
#include "platform/ui/impresion.h"

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendalia {

// `v` with one decimal, right-aligned in `ancho` characters, with the decimal
// comma whatever the desktop's locale: the four languages write it so.
std::string UnDecimal(double v, int ancho);

// A cut-off mark x 10 as shown: three characters with a comma before the
// last digit; 10 (no cut-off) is "  - ".
std::string TextoNota(int nota);
// A degree's name cut (and padded) to 45 characters, then its mark.
std::string FilaConNota(std::string_view nombre, int nota);

// The rows of the sorted degree list and the degree of each row.
struct ListaCarreras {
    std::vector<std::string> filas;
    std::vector<int> carreras;
};
// All degrees (sorted when the data are a language copy, else in file
// order), or only those of type `tipo` 1..3.
ListaCarreras ListaCarrerasOrdenada(int tipo);
// The caption over the sorted list.
std::string TituloListaCarreras(int filas, bool todas);

// The kinds of information block of a degree.
enum class Bloque { Universidades = 1, Requisitos = 2, Salidas = 3, Afines = 5 };

// One block of degree `carrera`: the lines a screen shows, or (imprimir)
// the lines appended to a printout, which begin with an empty line, the
// heading and an empty line. `titulo` is what the title bar shows.
struct LineasBloque {
    std::vector<std::string> lineas;
    std::string titulo;
};
LineasBloque DetalleCarrera(const TablaLineas& lista, const BloqueIndices200& bloque, bool imprimir,
                            Bloque tipo, int carrera);
// The related degrees, under `encabezado` in place of the table's heading.
LineasBloque DetalleAfines(int carrera, std::string_view encabezado, bool imprimir);
// The subjects of `carrera` with their difficulty (the printed form adds
// the heading lines in front).
std::vector<std::string> BloqueAsignaturas(int carrera, bool imprimir);

// The whole card of `carrera` as printed: cell 0 the page title, lines
// 1..n, and the heading line of each block in bold.
struct ImpresionFicha {
    std::vector<std::string> lineas; // [0] the title
    std::vector<int> negritas;
};
ImpresionFicha FichaParaImprimir(int carrera);

// A university's list. With `conGrados` first the Grados it teaches under a
// heading, an empty line and a second heading; then its degrees. The
// degree of each row that opens a card goes to `carreras` (0 otherwise).
struct ListaUniversidad {
    std::vector<std::string> filas;
    std::vector<int> carreras;
};
ListaUniversidad CarrerasDeUniversidad(int universidad, bool conGrados);
// Universities (lines of "LUGAR") of region `region` that teach at least
// one Grado, or (soloGrados false) one Grado or degree.
std::vector<int> UniversidadesDeRegion(int region, bool soloGrados);

// The subjects block of other career `carrera` (a line of "OTROS"): its
// lines up to the first two in a row whose first 16 characters are blank.
std::vector<std::string> BloqueOtrasCarreras(int carrera);
// Its printout: five heading lines, then the block.
std::vector<std::string> ImpresionOtraCarrera(int carrera);

// Double degrees. Degrees that are one of the two of any double degree, in
// file order.
std::vector<int> CarrerasConDobles();
// Groups of "dobles" in region `region`.
std::vector<int> GruposDeRegion(int region);
// The double degrees that include degree `carrera`, under the name of each
// group that has one; at most 200 lines.
struct LineaDoble {
    std::string texto;
    bool grupo = false;
};
inline constexpr std::size_t MaxLineasDobles = 200;
std::vector<LineaDoble> DoblesDeCarrera(int carrera);
// The double degrees of group `grupo`: both names, the value, a separator.
std::vector<std::string> DoblesDeGrupo(int grupo);
// What a click on row `elegido` of the double-degree list shows: the
// double degrees of that degree (porCarrera) or of that group, and the
// fifth line of their printout, which names it. Nothing for a degree or
// group outside its table.
struct SeleccionDobles {
    std::vector<LineaDoble> lineas;
    std::string linea5;
};
SeleccionDobles DoblesElegidos(int elegido, bool porCarrera);
// A double-degree printout: seven heading lines (`linea5` the fifth), then
// the lines.
std::vector<std::string> ImpresionDobles(std::string linea5,
                                         const std::vector<std::string>& lineas);

// A printout as a list: cell 0 the title, then as many lines as it holds
// (`n` the last), and `negritas` (line numbers) as the bold lines, those of
// the lines kept and as many as the list holds.
ListadoImpreso ListadoDeLineas(const std::vector<std::string>& lineas,
                               const std::vector<int>& negritas);

// The printout of a university's list: six heading lines, then the rows.
std::vector<std::string> ImpresionUniversidad(int universidad,
                                              const std::vector<std::string>& filas);

// Plain-text pages in "Courier New" 11: each line after eight blanks, cut
// to 68; bold when its number is at most `negritas` or its first ten
// characters hold a '-'; a page-number line on long lists. False when the
// surface refused the document.
bool ImprimeListaTexto(plataforma::SuperficieImpresion& s, const std::vector<std::string>& lineas,
                       int negritas);

// The point size of the centre's name over the explorer, by its length
// without trailing blanks; 0 for an empty name (the designed size stays).
int TamanoNombreCentro(int longitud);

// A web address of the data as a URL to open: only http or https with a
// host; an empty URL otherwise.
QUrl DireccionWeb(std::string_view texto);
// The page of university `universidad` (a line of "LUGAR", 1..NumLugar):
// its domain after "http://www."; empty outside the table or without one.
QUrl WebDeUniversidad(int universidad);
// The page of region `region` (1..19), "http://" put in front unless it
// begins with "http"; empty outside the regions or without one.
QUrl WebDeRegion(int region);
// A row of an arts list that holds a web address from its first column.
QUrl WebDeFila(std::string_view fila);

// What the back button of the browsing surface does, from what is showing.
struct EstadoRetroceso {
    bool modoArtes = false;
    bool modoGrados = false;
    bool gradosEnLista = false;
    bool modoDobles = false;
    bool modoOtras = false;
    bool mapaVisible = false;
    bool listaRegionVisible = false;
};
struct PlanRetroceso {
    bool cierraArtes = false;
    bool saleDeGrados = false; // back to the menu
    bool cierraSeleccion = false;
    bool saleDeDobles = false; // back to the menu
    bool saleDeOtras = false;  // back to the menu
    bool cierraMapa = false;   // back to the menu
    bool vuelveAlMapa = false; // from a region's list to the map
    friend bool operator==(const PlanRetroceso&, const PlanRetroceso&) = default;
};
PlanRetroceso PlanDeRetroceso(EstadoRetroceso e);

} // namespace sendalia

namespace sendalia {

// The eight lines of a help topic (UI text numbers, 0 an empty line); false
// for a topic that has none.
bool TextosAyuda(int tema, std::array<int, 8>& lineas);

// The help panel's lines [1..8] of topic `tema`, each cut to the panel's
// 35 characters; nothing for a topic without lines (the panel keeps its
// last ones).
inline constexpr std::size_t AnchoLineaAyuda = 35;
std::optional<std::array<std::string, 9>> LineasDeAyuda(int tema);

// One tick of the help panel typing its lines: `paso` is the line typed
// last (0 before the first); the next line to type, 0 once the eight are
// typed and the timer stops.
int SiguientePasoAyuda(int paso);

// One tick of the blinking title: the tick count after it, whether the
// title shows (odd ticks) and whether the blinking ends (after the ninth,
// the count going back to 0).
struct PasoParpadeo {
    int contador = 0;
    bool visible = false;
    bool acabado = false;
};
PasoParpadeo SiguienteParpadeo(int contador);

} // namespace sendalia
