// The header check in front of the sound card: one damaged field of a
// wave's header makes it silent instead of reaching the audio stack.
#include "platform/wav.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace plataforma;

namespace {

// The fields of a "fmt " chunk; the defaults make a valid 22050 Hz mono
// 16-bit header, each case changes what it names.
struct Cabecera {
    // The fields follow the chunk size in this order, so the brace lists in the cases below give
    // them by position: format, channels, rate, byte rate, block alignment, bits.
    quint16 formato = 1;
    quint16 canales = 1;
    quint32 muestreo = 22050;
    // In a consistent header, byte rate = rate × channels × bits/8 and alignment = channels ×
    // bits/8; for the defaults that is 22050 × 1 × 2 = 44100 and 1 × 2 = 2.
    quint32 bytesPorSegundo = 44100;
    quint16 alineacion = 2;
    quint16 bits = 16;
};

// Appends the low `n` bytes of `v`, least significant first, so `n` = 2 writes a 16-bit field and
// drops anything above it.
void poner(QByteArray& d, quint32 v, int n) {
    char b[4];
    qToLittleEndian(v, b);
    d.append(b, n);
}

QByteArray wav(const Cabecera& c, int muestras = 1000) {
    QByteArray d("RIFF");
    // The RIFF size counts everything after it: 4 for "WAVE", 8 + 16 for the format chunk, 8 for
    // the data chunk's header, plus the `muestras` data bytes, hence 36 + `muestras`.
    poner(d, static_cast<quint32>(36 + muestras), 4);
    d.append("WAVEfmt ");
    poner(d, 16, 4);
    poner(d, c.formato, 2);
    poner(d, c.canales, 2);
    poner(d, c.muestreo, 4);
    poner(d, c.bytesPorSegundo, 4);
    poner(d, c.alineacion, 2);
    poner(d, c.bits, 2);
    d.append("data");
    poner(d, static_cast<quint32>(muestras), 4);
    d.append(QByteArray(muestras, '\x10'));
    return d;
}

// Takes a captureless lambda, which converts to this function pointer, and applies it to the valid
// default header to change one field.
Cabecera con(void (*cambio)(Cabecera&)) {
    Cabecera c;
    cambio(c);
    return c;
}

} // namespace

TEST(CabeceraWav, onlyConsistentPcmThatACardPlaysIsAccepted) {
    const struct {
        const char* caso;
        Cabecera cabecera;
        bool valida;
    } casos[] = {
        {"mono 16 bits 22050", Cabecera{}, true},
        {"stereo 8 bits 11025", {1, 2, 11025, 22050, 2, 8}, true},
        {"8000, the lowest rate", {1, 1, 8000, 16000, 2, 16}, true},
        {"192000, the highest rate", {1, 2, 192000, 768000, 4, 16}, true},
        // One zeroed byte at offset 25 turns 22050 into 2 Hz.
        {"rate of 2 Hz", {1, 1, 2, 4, 2, 16}, false},
        {"rate of 30 Hz", {1, 1, 30, 60, 2, 16}, false},
        {"rate 0", {1, 1, 0, 0, 2, 16}, false},
        {"rate just below 8000", {1, 1, 7999, 15998, 2, 16}, false},
        {"rate just above 192000", {1, 1, 192001, 384002, 2, 16}, false},
        {"rate with the top bit set", {1, 1, 0x80005622u, 44100, 2, 16}, false},
        {"byte rate disagrees", con([](Cabecera& c) { c.bytesPorSegundo = 44099; }), false},
        {"byte rate 0", con([](Cabecera& c) { c.bytesPorSegundo = 0; }), false},
        {"block alignment disagrees", con([](Cabecera& c) { c.alineacion = 4; }), false},
        {"block alignment 0", con([](Cabecera& c) { c.alineacion = 0; }), false},
        {"no channel", con([](Cabecera& c) { c.canales = 0; }), false},
        {"three channels", {1, 3, 22050, 132300, 6, 16}, false},
        {"24 bits", {1, 1, 22050, 66150, 3, 24}, false},
        {"0 bits", {1, 1, 22050, 0, 0, 0}, false},
        {"floating point", con([](Cabecera& c) { c.formato = 3; }), false},
        {"compressed", con([](Cabecera& c) { c.formato = 2; }), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray datos = wav(c.cabecera);
        // Both readers must agree: a header `analizaWav` rejects gives an empty canonical copy,
        // and one it accepts gives a non-empty copy.
        EXPECT_EQ(analizaWav(datos).has_value(), c.valida);
        EXPECT_EQ(wavCanonico(datos).isEmpty(), !c.valida);
    }
}

TEST(CabeceraWav, chunksAroundTheHeaderAreCheckedToo) {
    const QByteArray bueno = wav(Cabecera{});
    QByteArray dosFormatos = bueno;
    // Bytes 12 to 35 are the whole format chunk (8 of header, 16 of body), so inserting them at 36
    // puts a second copy right before "data".
    dosFormatos.insert(36, bueno.mid(12, 24)); // a second "fmt " before "data"
    QByteArray listaAntes = bueno;
    listaAntes.insert(12, QByteArray("LIST\x04\0\0\0abcd", 12));
    // left(30) stops 10 bytes into the 16-byte format body, the 15-byte case rewrites the size
    // field at offsets 16 to 19, and one data byte is half of a 2-byte frame.
    const struct {
        const char* caso;
        QByteArray datos;
        bool valida;
    } casos[] = {
        {"a chunk before the format", listaAntes, true},
        {"two format chunks", dosFormatos, false},
        {"data before the format", QByteArray("RIFF\0\0\0\0WAVEdata\x02\0\0\0ab", 22), false},
        {"format chunk cut short", bueno.left(30), false},
        {"format chunk declaring 15 bytes",
         bueno.left(16) + QByteArray("\x0f\0\0\0", 4) + bueno.mid(20), false},
        {"only half a frame of samples", wav(Cabecera{}, 1), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(analizaWav(c.datos).has_value(), c.valida);
    }
}

TEST(CabeceraWav, canonicalCopyKeepsTheSamplesBehindAPlainHeader) {
    QByteArray conLista = wav({1, 1, 11025, 11025, 1, 8}, 5);
    // Size 3 followed by a zero: an odd-sized chunk carries one pad byte, and the reader has to
    // step over it to reach "fmt ".
    conLista.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12)); // odd chunk, padded
    conLista.append("trailing junk");
    const QByteArray c = wavCanonico(conLista);
    ASSERT_EQ(c.size(), 44 + 6); // five samples and the pad byte
    EXPECT_EQ(c.left(4), "RIFF");
    // 50 bytes minus the 8 of "RIFF" and the size field give 42, so neither the LIST chunk nor the
    // trailing junk is in the copy.
    EXPECT_EQ(qFromLittleEndian<quint32>(c.constData() + 4), 42u);
    EXPECT_EQ(c.mid(36, 4), "data");
    EXPECT_EQ(qFromLittleEndian<quint32>(c.constData() + 40), 5u);
    EXPECT_EQ(c.mid(44, 5), QByteArray(5, '\x10'));
    const auto w = analizaWav(c);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->muestreo, 11025);
    EXPECT_EQ(w->longitud, 5);
}

TEST(CabeceraWav, aBlockingPlayHoldsTheCallerNoLongerThanAClick) {
    const struct {
        const char* caso;
        int muestras; // 16-bit mono at 22050 Hz
        int esperaMs;
    } casos[] = {
        {"the 28 ms click", 22050 * 28 / 1000, 277},
        {"a 12.5 s sound in place of the click", 22050 * 25 / 2, kEsperaMaximaMs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each 16-bit mono sample takes two bytes, so the data chunk holds `muestras` × 2 bytes;
        // for example, 22050 × 25 / 2 = 275625 samples is 12.5 s.
        const auto w = analizaWav(wav(Cabecera{}, c.muestras * 2));
        ASSERT_TRUE(w.has_value());
        // The long sound should hold the caller only for `kEsperaMaximaMs`, not for its own
        // length.
        EXPECT_EQ(esperaBloqueo(*w), c.esperaMs);
    }
}
