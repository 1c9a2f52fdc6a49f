#include "ui/sonidos.h"

#include "platform/ficheros.h"
#include "platform/ui/sonido.h"

#include <QFile>

namespace {

QByteArray& memoria() {
    static QByteArray m(kTamSonidoMotor, '\0');
    return m;
}

} // namespace

const QByteArray& SonidoMotorMemoria() {
    return memoria();
}

void SonidoTecla(plataforma::Sonido& motor, bool activo) {
    if (activo)
        motor.reproducir(plataforma::resolverRuta(QStringLiteral("tecla.wav")), true);
}

void SonidoMotor(plataforma::Sonido& motor, bool activo) {
    if (activo)
        motor.reproducir(plataforma::resolverRuta(QStringLiteral("motor.wav")), false);
}

void SonidoMotorBucle(plataforma::Sonido& motor, bool activo) {
    if (activo)
        motor.bucle(memoria());
    else
        motor.pararBucle();
}

void CargaSonidoMotor() {
    QFile f(plataforma::resolverRuta(QStringLiteral("motor.wav")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray leido = f.read(kTamSonidoMotor);
    QByteArray& m = memoria();
    m.fill('\0');
    std::copy(leido.begin(), leido.end(), m.begin());
}
