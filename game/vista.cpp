#include "game/vista.h"

#include <QPainter>
#include <QRegion>

namespace juego {

void PintorVista::pintar(QPainter& p, const QRegion& zona, const QRect& destino,
                         const QImage& imagen) {
    // Qt scales a picture in one plain pass only under a rectangular clip.
    // Under any other (the message panel or the fuel warning over a corner
    // of the area) it takes its general path, which hands the lines to a
    // pool of threads and wakes them every frame; so each rectangle of the
    // region is drawn on its own.
    p.save();
    for (const QRect& r : zona& destino) {
        p.setClipRect(r);
        p.drawImage(destino, imagen);
    }
    p.restore();
}

} // namespace juego
