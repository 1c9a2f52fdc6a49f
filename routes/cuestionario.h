#pragma once
// The degree interest questionnaire without widgets: the scores of each
// group of careers, their ranking, the average of the two lists, the
// careers of a group, and the report as printed and as saved. Texts are
// Windows-1252 bytes, as the tables hold them.
//
// A group's score counts the selected items among the group's items:
// (0.01 + hits) x 10 / items, so 2 of 5 items give 4.02, shown " 4.0". A
// group without items scores 0 rather than dividing by nothing.

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/ui/impresion.h"
#include "ui/fichero_informe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sendalia {

// Scores of groups 1..12 at [1..12], in group order.
using Puntuaciones = std::array<double, MaxGruposCuestionario + 1>;

// The groups the questionnaire works on: "GRUPOS" held to 12.
int GruposCuestionario();

// Width 4 and one decimal: " 4.0", "10.0".
std::string TextoPuntuacion(double puntos);
// The group's name cut (and padded) to 40 characters, then its score.
std::string FilaPuntuacion(std::string_view grupo, double puntos);

// One group's score from its item lines and the lines selected.
double PuntuaGrupo(std::span<const std::uint8_t> items, const std::vector<int>& seleccionadas);
// Every group of `grupos` against the answers of a list (`seleccion[i]`
// for line i + 1).
Puntuaciones PuntuaLista(const BloqueIndices200& grupos, const std::vector<bool>& seleccion);
Puntuaciones Media(const Puntuaciones& a, const Puntuaciones& b);

// Groups ranked by descending score, equal scores in group order:
// `orden[r]` is the group shown at row r (from 0), `filas[r]` its row.
struct Clasificacion {
    std::vector<std::string> filas;
    std::vector<int> orden;
};
Clasificacion OrdenaResultados(const Puntuaciones& puntos);

// Rows of the qualities list that a click on row `fila` selects as well
// (rows from 1): the lower steps of a graded quality.
std::vector<int> CualidadesRelacionadas(int fila);

// Degrees (lines of "CARRERA") of group g, once per time g is listed for
// the degree; vocational titles (lines of "FP") of group g.
std::vector<int> CarrerasDeGrupo(int grupo);
std::vector<int> TitulosDeGrupo(int grupo);
// What the careers panel shows for group g.
std::vector<std::string> LineasCarrerasDeGrupo(int grupo);

// A list's ranking kept in `resultados`: cell 0 the heading (UI text 286
// and the heading of the list's table `items`), then one row a group. The
// heading is returned.
std::string GuardaResultados(const TablaLineas& items, const Clasificacion& c,
                             TablaLineas& resultados);

// Group g's careers panel kept in `CopiaCarreras` (cell 0 the heading of
// "CARRERA", the lines from 1, as many as it holds): the lines and which
// of them stand out (the group's name and the two headings).
struct PanelCarreras {
    std::vector<std::string> lineas;
    std::vector<bool> resaltada;
};
PanelCarreras CopiaCarrerasDeGrupo(int grupo);

// One part of the report: `lineas[0]` the page title, then the lines;
// `negritas` the numbers of the bold lines.
struct SeccionInforme {
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
struct Informe {
    SeccionInforme resultados; // the three rankings
    SeccionInforme grupos;     // the best groups with their careers
};
struct DatosInforme {
    std::string nombre;
    std::string cabeceraCualidades, cabeceraIntereses;
    Clasificacion cualidades, intereses, media;
};
Informe ComponeInforme(const DatosInforme& d);
// The report's data from the scores of both lists.
DatosInforme DatosDelInforme(std::string nombre, const Puntuaciones& cualidades,
                             const Puntuaciones& intereses);

// A section as a list from line 0.
ListadoImpreso CargaSeccion(const SeccionInforme& s);
// The results in portrait, "Courier New" 12; the best groups in three
// landscape columns. Each is one document on its surface.
bool ImprimeResultados(plataforma::SuperficieImpresion& s, const Informe& informe);
bool ImprimeGrupos(plataforma::SuperficieImpresion& s, const Informe& informe);
// Both documents as one job on `s`: the best groups begin a new page in
// their own orientation, so a PDF file keeps both.
bool ImprimeInforme(plataforma::SuperficieImpresion& s, const Informe& informe);

// The saved report: the results, then the best groups, one line each.
std::vector<std::string> LineasFichero(const Informe& informe);

} // namespace sendalia
