#pragma once
// The installer window's three pictures, drawn in code: a path winding up
// through hills (the left band), a signpost of the routes over it, and a
// row of standing books beside the title.

#include <QPixmap>

namespace colocador {

QPixmap dibujoSenda(int ancho, int alto);  // Image2
QPixmap dibujoPoste(int ancho, int alto);  // Image3, transparent
QPixmap dibujoLibros(int ancho, int alto); // Image1, transparent

} // namespace colocador
