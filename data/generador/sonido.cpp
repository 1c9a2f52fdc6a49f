#include "data/generador/sonido.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace gen {

namespace {

void anadir32(QByteArray& b, std::uint32_t v) {
    char c[4];
    qToLittleEndian<std::uint32_t>(v, c);
    b.append(c, 4);
}

void anadir16(QByteArray& b, std::uint16_t v) {
    char c[2];
    qToLittleEndian<std::uint16_t>(v, c);
    b.append(c, 2);
}

} // namespace

QByteArray wavPcm16(const std::vector<std::int16_t>& muestras, int muestrasPorSegundo) {
    const auto datos = static_cast<std::uint32_t>(muestras.size() * 2);
    QByteArray b;
    b.append("RIFF");
    anadir32(b, 36 + datos);
    b.append("WAVEfmt ");
    anadir32(b, 16);
    anadir16(b, 1); // PCM
    anadir16(b, 1); // mono
    anadir32(b, static_cast<std::uint32_t>(muestrasPorSegundo));
    anadir32(b, static_cast<std::uint32_t>(muestrasPorSegundo * 2));
    anadir16(b, 2);
    anadir16(b, 16);
    b.append("data");
    anadir32(b, datos);
    for (std::int16_t m : muestras)
        anadir16(b, static_cast<std::uint16_t>(m));
    return b;
}

std::vector<std::int16_t> a16bits(const std::vector<double>& senal) {
    std::vector<std::int16_t> r;
    r.reserve(senal.size());
    for (double v : senal)
        r.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)));
    return r;
}

} // namespace gen
