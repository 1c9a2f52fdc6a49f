#pragma once
// Lists whose rows the screens draw themselves: every row of a fixed
// height, and for the group lists of the browsers an icon of
// `ImageListIconos` 2 pixels right of the row's corner with the text 35
// pixels right and 2 below it.

#include <functional>

class QListWidget;

namespace ui {

// Rows of `alto` pixels, scrolled a row at a time, so the row under the
// pointer is y / alto + the top row.
void filasFijas(QListWidget* l, int alto);
// The same, each row drawn with the icon `icono(row)` (1-based; -1 none).
void filasConIcono(QListWidget* l, int alto, std::function<int(int)> icono);

// The row 1..filas under y in a list of rows `alto` high scrolled to
// `primera` (0-based), else 0.
int FilaBajo(int y, int alto, int primera, int filas);
// The top row of `l` (0-based) and the row under y of its viewport.
int filaSuperior(const QListWidget* l);
int filaBajo(const QListWidget* l, int y, int alto);
// Only row `fila` (1-based) selected; none for a row outside the list.
void eligeSolo(QListWidget* l, int fila);

} // namespace ui
