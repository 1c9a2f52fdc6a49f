#pragma once
// The drawing-surface control of the animated main screen (`DXDraw`) with
// its frame timer (`DXTimer`): shows the surface's front picture, feeds the
// scene its frames and turns mouse clicks, double clicks and wheel turns
// into the scene's click and double click.

#include "platform/dx/superficie.h"
#include "platform/dx/temporizador.h"

#include <QWidget>
#include <vector>

namespace escena {

class Escena;
struct ConfigEscena;

class VistaEscena final : public QWidget {
    Q_OBJECT
public:
    explicit VistaEscena(QWidget* padre = nullptr);

    dx::Superficie& superficie() { return superficie_; }
    dx::TemporizadorFrames& temporizador() { return temporizador_; }
    // The scene this control shows (not owned; null for none).
    void ponerEscena(Escena* escena) { escena_ = escena; }
    Escena* escena() const { return escena_; }

    // DXDrawInitialize: the surface can be drawn and the frames run.
    void inicializar();
    // DXDrawFinalize.
    void finalizar();
    // DetieneEscena: hidden, frames stopped, arrow cursor.
    void detener();
    // Frames stopped and the arrow cursor, the last picture left in sight
    // (under the help panel).
    void congelar();
    // The pointer on the surface.
    QPoint raton() const;
    // One frame (the timer's tick; tests call it directly).
    void fotograma();
    // The program became active again: the window's caption is the
    // program's title.
    void DXTimerActivate();
    // TransicionDeslizante: `imagen` grows from the bottom-left corner to
    // the whole surface. A step whose surface cannot be drawn is skipped,
    // never repeated, so the transition always ends.
    void transicionDeslizante(const QImage& imagen, int pausaMs = 16);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    dx::Superficie superficie_;
    dx::TemporizadorFrames temporizador_;
    Escena* escena_ = nullptr;
    bool trasDobleClic_ = false;
};

// The rectangles of the slide transition: (0, 768 - h) to (w, 768) with w
// and h from 1, growing by 65 and 50 while w is below 1024 (16 steps).
std::vector<QRect> pasosTransicion(int ancho = 1024, int alto = 768);

// The scene's settings for the main screen's theme `letraTema`: the centre
// name, theme colours, font adjustment and UI text slots from the data
// layer; `mhz` from MideMHz.
ConfigEscena configDesdeEnlace(char letraTema, int mhz);

} // namespace escena
