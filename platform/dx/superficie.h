#pragma once
// The drawing surface: a back buffer the frame draws into and a front
// picture that the window shows. `voltear` (flip) exchanges them and tells
// the window to repaint; the back buffer's contents after a flip are the
// older frame, so a frame starts by filling it.

#include <QImage>
#include <functional>

namespace dx {

class Superficie final {
public:
    explicit Superficie(int ancho = 1024, int alto = 768);
    Superficie(const Superficie&) = delete;
    Superficie& operator=(const Superficie&) = delete;

    int ancho() const { return trasera_.width(); }
    int alto() const { return trasera_.height(); }

    // False while the surface is lost or not initialised; a frame then does
    // nothing.
    bool puedeDibujar() const { return inicializada_; }
    void inicializar() { inicializada_ = true; }
    void finalizar() { inicializada_ = false; }

    QImage& trasera() { return trasera_; }
    const QImage& frontal() const { return frontal_; }
    void rellenar(QColor color) { trasera_.fill(color); }
    void voltear();

    // Called after each flip (the window schedules a repaint).
    std::function<void()> alVoltear;

private:
    QImage trasera_;
    QImage frontal_;
    bool inicializada_ = false;
};

} // namespace dx
