#pragma once
// WAV writing for the generator's synthesised sounds.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace gen {

// A RIFF/WAVE file: PCM, 16 bits, one channel.
QByteArray wavPcm16(const std::vector<std::int16_t>& muestras, int muestrasPorSegundo);

// Samples in -1..1 to 16 bits, clipped.
std::vector<std::int16_t> a16bits(const std::vector<double>& senal);

} // namespace gen
