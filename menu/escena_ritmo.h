#pragma once
// Pure rules of the animated main screen that need no sprite: the pace by
// processor speed, the click's angle and walking directions, the typing
// pace of the introduction and the speech bubble's lines by position.

#include <array>

namespace escena {

struct Ritmo {
    double PasoFigura;           // pixels per move unit
    int MovimientosPorFotograma; // move count handed to the engine each frame
    int PausaLetras;             // a letter every PausaLetras div 9 frames
};

// The pace table, from the processor's clock in MHz.
Ritmo ritmoPorMHz(int mhz);

// Frames between two typed letters. A quotient of 0 (below 600 MHz) would
// never type a letter and the introduction would never end: one a frame.
int fotogramasPorLetra(int pausaLetras);

// |round(atan(h / v) x 57)|, or `anterior` when v is 0.
int anguloClic(int h, int v, int anterior);

struct Direcciones {
    bool arriba = false;
    bool abajo = false;
    bool derecha = false;
    bool izquierda = false;
    bool operator==(const Direcciones&) const = default;
};

// Walking directions for a click at (destinoX, destinoY) seen from the
// figure at (figuraX, figuraY): within 20 degrees of the vertical straight
// up or down, 20 to 70 diagonally, beyond 70 sideways; same row: none.
Direcciones direccionesClic(int destinoX, int destinoY, int figuraX, int figuraY, int angulo);

// Which UI texts fill the speech bubble at a position: the four text
// numbers, 0 for "hidden", or -1 for the lost-beyond-the-building lines.
std::array<int, 4> lineasBocadillo(int figuraX, int figuraY);

} // namespace escena
