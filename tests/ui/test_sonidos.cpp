#include "platform/ui/sonido.h"
#include "tests/testutil.h"
#include "ui/sonidos.h"

#include <gtest/gtest.h>

namespace {

class SonidoGrabador final : public plataforma::Sonido {
public:
    void reproducir(const QString& ruta, bool esperar) override {
        ficheros.push_back(ruta.section(QLatin1Char('/'), -1) +
                           (esperar ? QStringLiteral(" esperando") : QString()));
    }
    void bucle(const QByteArray& wav) override { bucles.push_back(wav); }
    void pararBucle() override { ++paradas; }
    QStringList ficheros;
    std::vector<QByteArray> bucles;
    int paradas = 0;
};

} // namespace

TEST(Sonidos, keyClickWaitsEngineDoesNotAndTheLoopPlaysTheHeldBytes) {
    prueba::CarpetaTemporal carpeta;
    SonidoGrabador grabado;
    SonidoGrabador* g = &grabado;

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
