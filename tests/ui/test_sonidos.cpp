#include "platform/ui/sonido.h"
#include "tests/testutil.h"
#include "tests/ui/sonido_grabador.h"
#include "ui/sonidos.h"

#include <gtest/gtest.h>

TEST(Sonidos, keyClickWaitsEngineDoesNotAndTheLoopPlaysTheHeldBytes) {
    prueba::CarpetaTemporal carpeta;
    prueba::SonidoGrabador grabado;
    prueba::SonidoGrabador* g = &grabado;

    SonidoTecla(*g, false);
    SonidoMotor(*g, false);
    EXPECT_TRUE(g->ficheros.isEmpty());
    SonidoTecla(*g, true);
    SonidoMotor(*g, true);
    EXPECT_EQ(g->ficheros,
              (QStringList{QStringLiteral("tecla.wav esperando"), QStringLiteral("motor.wav")}));

    // Missing "motor.wav": the buffer stays as it was, all zero.
    CargaSonidoMotor();
    EXPECT_EQ(SonidoMotorMemoria(), QByteArray(kTamSonidoMotor, '\0'));

    std::string largo(50000, 'x');
    largo.replace(0, 4, "RIFF");
    carpeta.escribir(QStringLiteral("MOTOR.WAV"), largo);
    CargaSonidoMotor();
    ASSERT_EQ(SonidoMotorMemoria().size(), kTamSonidoMotor);
    EXPECT_TRUE(SonidoMotorMemoria().startsWith("RIFFxxx"));
    EXPECT_EQ(SonidoMotorMemoria().count('x'), kTamSonidoMotor - 4);

    SonidoMotorBucle(*g, true);
    ASSERT_EQ(g->bucles.size(), 1u);
    EXPECT_EQ(g->bucles[0], SonidoMotorMemoria());
    SonidoMotorBucle(*g, false);
    EXPECT_EQ(g->paradas, 1);
}
