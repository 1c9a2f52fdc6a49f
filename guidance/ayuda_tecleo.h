#pragma once
// The typing help of the two browsers: every 300 ms one more line of the
// help panel appears while the figure beside it walks a frame and a key
// clicks; after the fourteenth step the typing ends.

#include <array>
#include <string>

class QLabel;
namespace ui {
class Servicios;
}

namespace ayuda {

inline constexpr int PasosAyuda = 14;
inline constexpr int PasosFigura = 8;

// One tick: the label 1..`lineas` that gets its text (0: none), whether
// the label after the last is emptied, the figure's frame (-1: none) with
// the key click, and whether the typing ended.
struct TeclaAyuda {
    int etiqueta = 0;
    bool vaciaSiguiente = false;
    int fotograma = -1;
    bool fin = false;
};
TeclaAyuda Ayuda(int paso, int lineas);

// The key click and frame `fotograma` of the help figure in `chica`.
void MueveFigura(ui::Servicios& s, QLabel* chica, int fotograma);

} // namespace ayuda
