#include "platform/ui/sonido.h"

#include "platform/dx/ondas.h"
#include "platform/moduloaudio.h"

#include <QLibrary>

#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace plataforma;

namespace {

void poner32(QByteArray& d, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    d.append(b, 4);
}

void poner16(QByteArray& d, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    d.append(b, 2);
}

// A RIFF/WAVE buffer whose "data" chunk declares `declarados` bytes and
// holds `reales` of them.
QByteArray wav(int canales, int bits, quint32 declarados, int reales, int formato = 1) {
    QByteArray d("RIFF");
    poner32(d, 36 + declarados);
    d.append("WAVE");
    d.append("fmt ");
    poner32(d, 16);
    poner16(d, static_cast<quint16>(formato));
    poner16(d, static_cast<quint16>(canales));
    poner32(d, 22050);
    poner32(d, 22050u * canales * bits / 8);
    poner16(d, static_cast<quint16>(canales * bits / 8));
    poner16(d, static_cast<quint16>(bits));
    d.append("data");
    poner32(d, declarados);
    d.append(QByteArray(reales, '\x80'));
    return d;
}

} // namespace

TEST(AnalizaWav, playsOnlyTheWholeFramesTheBufferHolds) {
    struct Caso {
        int canales, bits;
        quint32 declarados;
        int reales;
        qsizetype longitud;
    } casos[] = {
        {1, 8, 1000, 1000, 1000},
        {1, 8, 500000, 39956, 39956},  // motor.wav cut to the 40000 bytes held
        {2, 16, 500000, 39955, 39952}, // a partial frame is dropped
        {1, 16, 10, 100, 10},          // declared size smaller than what follows
    };
    for (const auto& c : casos) {
        const auto w = analizaWav(wav(c.canales, c.bits, c.declarados, c.reales));
        ASSERT_TRUE(w.has_value()) << c.reales;
        EXPECT_EQ(w->inicio, 44);
        EXPECT_EQ(w->longitud, c.longitud);
        EXPECT_EQ(w->canales, c.canales);
        EXPECT_EQ(w->bits, c.bits);
    }
}

TEST(AnalizaWav, refusesWhatIsNotPlayablePcm) {
    const QByteArray casos[] = {
        QByteArray(),
        QByteArray(40000, '\0'), // an empty buffer that was never loaded
        QByteArray("RIFX") + wav(1, 8, 10, 10).mid(4),
        wav(1, 8, 10, 10, 3), // not PCM
        wav(3, 8, 10, 10),    // three channels
        wav(1, 24, 10, 10),
        wav(1, 8, 100, 0),          // no sample at all
        wav(1, 8, 10, 10).left(30), // cut inside "fmt "
    };
    for (const auto& c : casos)
        EXPECT_FALSE(analizaWav(c).has_value()) << c.left(8).toHex().constData();
}

TEST(Sonido, silentBackendAcceptsEverything) {
    SonidoSilencio s;
    s.reproducir(QStringLiteral("/nonexistent/tecla.wav"), true);
    s.bucle(QByteArray(40000, '\0'));
    s.pararBucle();
    s.pararBucle();
}

namespace {

// Writes down what reaches the real backend.
struct SonidoAnotado final : Sonido {
    QStringList* notas;
    explicit SonidoAnotado(QStringList* n) : notas(n) {}
    void reproducir(const QString& ruta, bool esperar) override {
        notas->append(ruta + (esperar ? QStringLiteral(" esperando") : QString()));
    }
    void bucle(const QByteArray&) override { notas->append(QStringLiteral("bucle")); }
    void pararBucle() override { notas->append(QStringLiteral("parar")); }
};

} // namespace

TEST(SonidoDiferido, theBackendIsMadeAtTheFirstSoundAndOnlyOnce) {
    QStringList notas;
    int fabricados = 0;
    SonidoDiferido s([&] {
        ++fabricados;
        return std::make_unique<SonidoAnotado>(&notas);
    });
    s.pararBucle(); // nothing plays yet: nothing to ask for
    EXPECT_EQ(fabricados, 0);
    s.reproducir(QStringLiteral("tecla.wav"), true);
    s.bucle(QByteArray("RIFF"));
    s.pararBucle();
    s.reproducir(QStringLiteral("motor.wav"), false);
    EXPECT_EQ(fabricados, 1);
    EXPECT_EQ(notas, QStringList({QStringLiteral("tecla.wav esperando"), QStringLiteral("bucle"),
                                  QStringLiteral("parar"), QStringLiteral("motor.wav")}));
}

TEST(SonidoDiferido, aFactoryWithNoBackendLeavesSilence) {
    int fabricados = 0;
    SonidoDiferido s([&] {
        ++fabricados;
        return std::unique_ptr<Sonido>();
    });
    s.reproducir(QStringLiteral("tecla.wav"), true);
    s.bucle(QByteArray("RIFF"));
    s.pararBucle();
    EXPECT_EQ(fabricados, 1);
}

// The programs find their sound backends in the module beside them, by the
// names they ask for; without an audio output each entry says so with null
// and the programs stay silent.
TEST(ModuloAudio, theModuleBesideTheProgramsHasBothEntries) {
    QLibrary modulo(QStringLiteral(SENDALIA_INSTALL_DIR "/sendalia_audio.so"));
    ASSERT_TRUE(modulo.load()) << modulo.errorString().toStdString();
    const auto sonido = reinterpret_cast<Sonido* (*)()>(modulo.resolve("sendalia_audio_sonido"));
    const auto ondas =
        reinterpret_cast<dx::ReproductorOndas* (*)()>(modulo.resolve("sendalia_audio_ondas"));
    ASSERT_NE(sonido, nullptr);
    ASSERT_NE(ondas, nullptr);
    // Either answer is right: a machine with sound gets a player.
    std::unique_ptr<Sonido> s(sonido());
    std::unique_ptr<dx::ReproductorOndas> o(ondas());
    if (s)
        s->pararBucle();
    if (o)
        o->parar();
}

TEST(ModuloAudio, withoutTheModuleTheProgramsAreSilent) {
    // The test programs have no module beside them.
    EXPECT_EQ(funcionAudio("sendalia_audio_sonido"), nullptr);
    EXPECT_NE(dynamic_cast<SonidoSilencio*>(crearSonido().get()), nullptr);
    EXPECT_NE(dynamic_cast<dx::ReproductorSilencioso*>(dx::crearReproductorSistema().get()),
              nullptr);
}
