#include "platform/dx/superficie.h"

namespace dx {

Superficie::Superficie(int ancho, int alto)
    : trasera_(ancho, alto, QImage::Format_RGB32), frontal_(ancho, alto, QImage::Format_RGB32) {
    trasera_.fill(Qt::black);
    frontal_.fill(Qt::black);
}

void Superficie::voltear() {
    trasera_.swap(frontal_);
    if (alVoltear)
        alVoltear();
}

} // namespace dx
