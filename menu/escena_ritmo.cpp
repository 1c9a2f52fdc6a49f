#include "menu/escena_ritmo.h"

#include <cmath>
#include <cstdlib>

namespace escena {

Ritmo ritmoPorMHz(int mhz) {
    if (mhz < 400)
        return {0.25, 66, 5};
    if (mhz < 600)
        return {0.23, 45, 8};
    if (mhz < 800)
        return {0.21, 33, 15};
    if (mhz < 1000)
        return {0.2, 28, 20};
    if (mhz < 5000)
        return {0.18, 25, 30};
    return {0.2, 25, 20};
}

int fotogramasPorLetra(int pausaLetras) {
    const int q = pausaLetras / 9;
    return q < 1 ? 1 : q;
}

int anguloClic(int h, int v, int anterior) {
    if (v == 0)
        return anterior;
    const double a = std::atan(static_cast<double>(h) / static_cast<double>(v)) * 57.0;
    return std::abs(static_cast<int>(std::lround(a)));
}

Direcciones direccionesClic(int destinoX, int destinoY, int figuraX, int figuraY, int angulo) {
    Direcciones d;
    if (destinoY == figuraY)
        return d;
    bool& vertical = destinoY > figuraY ? d.abajo : d.arriba;
    const bool lateral = angulo >= 20;
    if (angulo <= 70)
        vertical = true;
    if (lateral) {
        if (destinoX > figuraX)
            d.derecha = true;
        else if (destinoX < figuraX)
            d.izquierda = true;
    }
    return d;
}

std::array<int, 4> lineasBocadillo(int x, int y) {
    std::array<int, 4> l{0, 0, 0, 0};
    if (y >= -260)
        l = {38, 448, 449, 640};
    if (y >= -580 && y <= -380)
        l = {444, 445, 446, 447};
    if (y >= -700 && y <= -480)
        l = {450, 451, 452, 453};
    if (y >= -1200 && y <= -900)
        l = {454, 455, 456, 414};
    if (x > 1800)
        l = {-1, -1, -1, -1};
    return l;
}

} // namespace escena
