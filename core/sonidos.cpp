#include "core/sonidos.h"

#include "platform/ficheros.h"
#include "platform/sonido.h"

#include <QFile>

namespace {

std::unique_ptr<plataforma::Sonido>& motor() {
    static std::unique_ptr<plataforma::Sonido> s = std::make_unique<plataforma::SonidoSilencio>();
    return s;
}

QByteArray& memoria() {
    static QByteArray m(kTamSonidoMotor, '\0');
    return m;
}

} // namespace

void EstableceSonido(std::unique_ptr<plataforma::Sonido> s) {
    motor() = s ? std::move(s) : std::make_unique<plataforma::SonidoSilencio>();
}

plataforma::Sonido& SonidoActual() {
    return *motor();
}

const QByteArray& SonidoMotorMemoria() {
    return memoria();
}

void SonidoTecla(bool activo) {
    if (activo)
        motor()->reproducir(plataforma::resolverRuta(QStringLiteral("tecla.wav")), true);
}

void SonidoMotor(bool activo) {
    if (activo)
        motor()->reproducir(plataforma::resolverRuta(QStringLiteral("motor.wav")), false);
}

void SonidoMotorBucle(bool activo) {
    if (activo)
        motor()->bucle(memoria());
    else
        motor()->pararBucle();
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
