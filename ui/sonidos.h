#pragma once
// The program's three sounds: the key click of the help panels, played to
// its end before the caller goes on; the engine, once; and the engine loop
// from the first 40000 bytes of "motor.wav" held in memory.

#include <QByteArray>
#include <memory>

namespace plataforma {
class Sonido;
}

// The beginning of "motor.wav": 40000 bytes, zero until loaded.
inline constexpr qsizetype kTamSonidoMotor = 40000;
const QByteArray& SonidoMotorMemoria();

// Each on `motor`, the screen's sound service.
void SonidoTecla(plataforma::Sonido& motor, bool activo);
void SonidoMotor(plataforma::Sonido& motor, bool activo);
void SonidoMotorBucle(plataforma::Sonido& motor, bool activo);
// Reads up to 40000 bytes of "motor.wav"; a file that cannot be opened
// leaves the buffer as it is.
void CargaSonidoMotor();
