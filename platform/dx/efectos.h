#pragma once
// Drawing effects of the pack that the game's title uses.

#include <QPoint>

class QPainter;

namespace dx {

class ImagenDX;

// Draws frame `fotograma` of `imagen` at `destino` with a horizontal wave:
// row y is shifted by amplitud x sin(2 pi (y / longitud + fase / 256))
// pixels (longitud in pixels, fase in 256ths of a turn). Amplitude 0 draws
// the frame plainly.
void dibujarOndulado(QPainter& p, const ImagenDX& imagen, int fotograma, QPoint destino,
                     int longitud, int amplitud, int fase);

} // namespace dx
