#include "platform/dx/efectos.h"

#include "platform/dx/listaimagenes.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace dx {

void dibujarOndulado(QPainter& p, const ImagenDX& imagen, int fotograma, QPoint destino,
                     int longitud, int amplitud, int fase) {
    const QRect fuente = imagen.rectFotograma(fotograma);
    if (amplitud == 0 || longitud <= 0) {
        p.drawImage(destino, imagen.imagen(), fuente);
        return;
    }
    for (int y = 0; y < fuente.height(); ++y) {
        const double giro = static_cast<double>(y) / longitud + fase / 256.0;
        const int dx =
            static_cast<int>(std::lround(amplitud * std::sin(2 * std::numbers::pi * giro)));
        p.drawImage(QPoint(destino.x() + dx, destino.y() + y), imagen.imagen(),
                    QRect(fuente.x(), fuente.y() + y, fuente.width(), 1));
    }
}

} // namespace dx
