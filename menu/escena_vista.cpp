#include "menu/escena_vista.h"

#include "core/enlace.h"
#include "menu/escenario.h"
#include "platform/codigo1252.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

namespace escena {

VistaEscena::VistaEscena(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("DXDraw"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    temporizador_.setObjectName(QStringLiteral("DXTimer"));
    temporizador_.ponerIntervalo(33);
    temporizador_.alTick = [this](int) { fotograma(); };
    temporizador_.alActivarse = [this] { DXTimerActivate(); };
    superficie_.alVoltear = [this] { update(); };
}

void VistaEscena::inicializar() {
    superficie_.inicializar();
    temporizador_.activar(true);
}

void VistaEscena::finalizar() {
    temporizador_.activar(false);
    superficie_.finalizar();
}

void VistaEscena::detener() {
    hide();
    congelar();
}

void VistaEscena::congelar() {
    temporizador_.activar(false);
    setCursor(Qt::ArrowCursor);
}

QPoint VistaEscena::raton() const {
    return mapFromGlobal(QCursor::pos());
}

void VistaEscena::fotograma() {
    // While a modal question is open (the exit question asked by Esc keeps
    // the frame timer running) the scene waits: the figure cannot walk into
    // a zone and ask again.
    if (QApplication::activeModalWidget())
        return;
    if (escena_)
        escena_->fotograma(superficie_, raton());
}

void VistaEscena::DXTimerActivate() {
    window()->setWindowTitle(QGuiApplication::applicationDisplayName());
}

void VistaEscena::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), superficie_.frontal());
}

void VistaEscena::mouseReleaseEvent(QMouseEvent* e) {
    // The release that ends a double click is not a click of its own.
    if (trasDobleClic_) {
        trasDobleClic_ = false;
        return;
    }
    if (escena_ && temporizador_.activo() && e->button() == Qt::LeftButton)
        escena_->clic(e->position().toPoint());
}

void VistaEscena::mouseDoubleClickEvent(QMouseEvent* e) {
    trasDobleClic_ = true;
    if (escena_ && temporizador_.activo() && e->button() == Qt::LeftButton)
        escena_->dobleClic();
}

void VistaEscena::wheelEvent(QWheelEvent* e) {
    if (escena_ && temporizador_.activo())
        escena_->clic(e->position().toPoint());
}

void VistaEscena::transicionDeslizante(const QImage& imagen, int pausaMs) {
    for (const QRect& r : pasosTransicion(superficie_.ancho(), superficie_.alto())) {
        if (!superficie_.puedeDibujar())
            continue;
        {
            QPainter p(&superficie_.trasera());
            p.drawImage(r, imagen);
        }
        superficie_.voltear();
        if (isVisible())
            repaint();
        if (pausaMs > 0)
            QThread::msleep(static_cast<unsigned long>(pausaMs));
    }
}

std::vector<QRect> pasosTransicion(int ancho, int alto) {
    std::vector<QRect> pasos;
    for (int w = 1, h = 1; w < ancho; w += 65, h += 50)
        pasos.push_back(QRect(QPoint(0, alto - h), QPoint(w, alto)));
    return pasos;
}

ConfigEscena configDesdeEnlace(char letraTema, int mhz) {
    ConfigEscena c;
    c.letraTema = letraTema;
    c.NombreCentro = plataforma::desde1252(sendalia::NombreCentro);
    c.AjusteFuente = sendalia::AjusteFuente;
    c.ColorEscena = QColor::fromRgb(sendalia::ColoresTema.ColorEscena);
    c.ColorRotulo = QColor::fromRgb(sendalia::ColoresTema.ColorRotulo);
    c.mhz = mhz;
    c.textoUI = [](int n) { return sendalia::TextoQ(n); };
    return c;
}

} // namespace escena
