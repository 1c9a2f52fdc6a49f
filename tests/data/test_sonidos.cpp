// The two synthesised sounds: valid PCM files of the lengths the program
// expects; the engine loops from its first 40000 bytes without a jump.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct Wav {
    int tasa = 0, bits = 0, canales = 0;
    qsizetype inicioDatos = 0;
    quint32 bytesDatos = 0;
    QByteArray todo;
};

Wav leerWav(const char* nombre) {
    Wav w;
    QFile f(QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QString::fromLatin1(nombre)));
    if (!f.open(QIODevice::ReadOnly))
        return w;
    w.todo = f.readAll();
    const char* b = w.todo.constData();
    if (w.todo.size() < 44 || !w.todo.startsWith("RIFF") || w.todo.mid(8, 8) != "WAVEfmt ")
        return w;
    w.canales = qFromLittleEndian<quint16>(b + 22);
    w.tasa = static_cast<int>(qFromLittleEndian<quint32>(b + 24));
    w.bits = qFromLittleEndian<quint16>(b + 34);
    if (w.todo.mid(36, 4) == "data") {
        w.inicioDatos = 44;
        w.bytesDatos = qFromLittleEndian<quint32>(b + 40);
    }
    return w;
}

qint16 muestra(const Wav& w, qsizetype byte) {
    return qFromLittleEndian<qint16>(w.todo.constData() + byte);
}

TEST(Sonidos, bothArePcmWithAConsistentDataChunk) {
    for (const char* nombre : {"tecla.wav", "motor.wav"}) {
        const Wav w = leerWav(nombre);
        ASSERT_EQ(w.inicioDatos, 44) << nombre;
        EXPECT_EQ(w.canales, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(static_cast<qsizetype>(w.bytesDatos) + 44, w.todo.size()) << nombre;
    }
}

TEST(Sonidos, keyClickIsWellUnderATenthOfASecond) {
    const Wav w = leerWav("tecla.wav");
    ASSERT_GT(w.tasa, 0);
    const double ms = 1000.0 * w.bytesDatos / (w.tasa * 2);
    EXPECT_GT(ms, 5.0);
    EXPECT_LT(ms, 50.0);
}

TEST(Sonidos, engineLoopsFromItsFirst40000BytesWithoutAJump) {
    const Wav w = leerWav("motor.wav");
    ASSERT_GE(w.todo.size(), 40000);
    // The step from the last sample of the looped block back to the first is
    // no larger than the steps inside the sound.
    long mayorPaso = 0;
    for (qsizetype i = 46; i + 2 <= 40000; i += 2)
        mayorPaso = std::max<long>(mayorPaso, std::labs(muestra(w, i) - muestra(w, i - 2)));
    const long vuelta = std::labs(muestra(w, 44) - muestra(w, 40000 - 2));
    EXPECT_GT(mayorPaso, 0);
    EXPECT_LE(vuelta, mayorPaso);
    // The sound goes on exactly as the block began: the block is one period.
    for (qsizetype i = 0; i < 200; i += 2)
        EXPECT_EQ(muestra(w, 40000 + i), muestra(w, 44 + i)) << i;
    // And the block is not silence.
    long pico = 0;
    for (qsizetype i = 44; i + 2 <= 40000; i += 2)
        pico = std::max<long>(pico, std::labs(muestra(w, i)));
    EXPECT_GT(pico, 8000);
}

} // namespace
