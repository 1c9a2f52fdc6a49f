#pragma once
// How the window shows the play area: the surface's 640 x 480 picture
// scaled over the window's drawing area. The benchmark paints through here
// too, so it times what the player sees.

#include <QImage>
#include <QRect>

class QPainter;
class QRegion;

namespace juego {

class PintorVista final {
public:
    // Draws `imagen` scaled over `destino`, only inside `zona` (what the
    // window asks to be painted: the area less the controls over it).
    void pintar(QPainter& p, const QRegion& zona, const QRect& destino, const QImage& imagen);
};

} // namespace juego
