/*
 * Parses a RIFF/WAVE buffer chunk by chunk, accepting only a consistent plain-PCM "fmt " followed
 * later by "data", and reports where the samples lie. wavCanonico rebuilds the sound behind a
 * fixed 44-byte header from that result. esperaBloqueo turns its length into a bounded wait. All
 * multi-byte fields are little-endian.
 */
#include "platform/wav.h"

#include <QtEndian>
#include <algorithm>

namespace plataforma {

namespace {

// The precondition is that bytes i..i+3 lie inside d. Callers check this before reading.
quint32 leer32(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint32>(d.constData() + i);
}

quint16 leer16(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint16>(d.constData() + i);
}

// This appends v as four little-endian bytes.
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

// The "fmt " body at `i` (16 bytes present), checked field by field.
bool formatoValido(const QByteArray& d, qsizetype i, DatosWav& w) {
    // All fields are read before any check, so w holds channels and bits even on rejection.
    // analizaWav returns w only on success.
    const int formato = leer16(d, i);
    w.canales = leer16(d, i + 2);
    const quint32 muestreo = leer32(d, i + 4);
    const quint32 bytesPorSegundo = leer32(d, i + 8);
    const int alineacion = leer16(d, i + 12);
    w.bits = leer16(d, i + 14);
    // Format tag 1 is plain PCM in the WAVE format.
    if (formato != 1 || (w.canales != 1 && w.canales != 2) || (w.bits != 8 && w.bits != 16))
        return false;
    if (muestreo < kMuestreoMinimo || muestreo > kMuestreoMaximo)
        return false;
    w.muestreo = static_cast<int>(muestreo);
    // For example, 16-bit stereo at 44100 must declare an alignment of 4 and 176400 bytes per
    // second. Any other pair is rejected.
    return alineacion == w.bytesPorFrame() &&
           bytesPorSegundo == muestreo * static_cast<quint32>(alineacion);
}

} // namespace

// The result is rounded down to whole milliseconds. For example, 88200 bytes of 16-bit mono at
// 44100 give 1000. A zero rate or frame size gives 0 instead of dividing by zero.
int DatosWav::milisegundos() const {
    const qint64 porSegundo = static_cast<qint64>(muestreo) * bytesPorFrame();
    return porSegundo > 0 ? static_cast<int>(longitud * 1000 / porSegundo) : 0;
}

std::optional<DatosWav> analizaWav(const QByteArray& d) {
    // The RIFF size field at bytes 4..7 is not checked.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return std::nullopt;
    DatosWav w;
    bool hayFormato = false;
    qsizetype i = 12;
    // The walk goes on while a full 8-byte chunk header fits, and chunks other than these two are
    // skipped.
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        const qint64 tam = leer32(d, i + 4);
        const qsizetype cuerpo = i + 8;
        if (id == "fmt ") {
            // A second "fmt ", a short one, or one whose 16 bytes run past the buffer rejects
            // everything. Bytes beyond 16 are skipped by the size.
            if (hayFormato || tam < 16 || cuerpo + 16 > d.size() || !formatoValido(d, cuerpo, w))
                return std::nullopt;
            hayFormato = true;
        } else if (id == "data") {
            if (!hayFormato)
                return std::nullopt;
            w.inicio = cuerpo;
            const qint64 disponible = d.size() - cuerpo;
            // A header promising 1000 bytes of 16-bit stereo with 998 present gives 998, cut to
            // 996 whole frames.
            w.longitud = static_cast<qsizetype>(std::min(tam, disponible));
            w.longitud -= w.longitud % w.bytesPorFrame();
            if (w.longitud <= 0)
                return std::nullopt;
            return w;
        }
        // Chunks are padded to an even size.
        const qint64 siguiente = cuerpo + tam + (tam & 1);
        // A chunk running past the end stops the walk, so no "data" is found and the buffer is
        // rejected.
        if (siguiente > d.size())
            break;
        i = static_cast<qsizetype>(siguiente);
    }
    return std::nullopt;
}

QByteArray wavCanonico(const QByteArray& datos) {
    const auto w = analizaWav(datos);
    if (!w)
        return {};
    const auto longitud = static_cast<quint32>(w->longitud);
    const auto alineacion = static_cast<quint16>(w->bytesPorFrame());
    QByteArray d("RIFF");
    d.reserve(44 + w->longitud);
    const quint32 relleno = longitud & 1; // chunks are padded to an even size
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header, then the data and its pad.
    poner32(d, 36 + longitud + relleno);
    d.append("WAVEfmt ");
    poner32(d, 16);
    poner16(d, 1);
    poner16(d, static_cast<quint16>(w->canales));
    poner32(d, static_cast<quint32>(w->muestreo));
    poner32(d, static_cast<quint32>(w->muestreo) * alineacion);
    poner16(d, alineacion);
    poner16(d, static_cast<quint16>(w->bits));
    d.append("data");
    poner32(d, longitud);
    d.append(datos.constData() + w->inicio, w->longitud);
    if (relleno)
        d.append('\0');
    return d;
}

// For example, a 40 ms click gives min(290, 300) = 290. A sound of 50 ms or more waits the full
// 300.
int esperaBloqueo(const DatosWav& w) {
    return std::min(w.milisegundos() + 250, kEsperaMaximaMs);
}

} // namespace plataforma
