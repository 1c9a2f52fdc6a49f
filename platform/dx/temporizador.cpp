#include "platform/dx/temporizador.h"

#include <QGuiApplication>

namespace dx {

TemporizadorFrames::TemporizadorFrames(QObject* padre) : QObject(padre) {
    temporizador_.setTimerType(Qt::PreciseTimer);
    temporizador_.setInterval(intervalo_);
    connect(&temporizador_, &QTimer::timeout, this, &TemporizadorFrames::tick);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState e) {
        if (e == Qt::ApplicationActive && alActivarse && temporizador_.isActive())
            alActivarse();
    });
}

void TemporizadorFrames::ponerIntervalo(int ms) {
    intervalo_ = ms < 1 ? 1 : ms;
    temporizador_.setInterval(intervalo_);
}

void TemporizadorFrames::activar(bool si) {
    if (si == temporizador_.isActive())
        return;
    if (si) {
        reloj_.start();
        temporizador_.start();
    } else {
        temporizador_.stop();
    }
}

void TemporizadorFrames::tick() {
    const qint64 pasado = reloj_.restart();
    const int retraso = pasado > intervalo_ ? static_cast<int>(pasado / intervalo_) - 1 : 0;
    if (alTick)
        alTick(retraso);
}

} // namespace dx
