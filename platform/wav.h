#pragma once
// RIFF/WAVE headers: what a sound card is given. A header is accepted only
// when it describes plain PCM whose fields agree with each other, so a
// damaged byte never reaches the audio stack (where a sample rate of a few
// hertz divides by zero); anything else is treated as a missing sound.

#include <QByteArray>
#include <optional>

namespace plataforma {

// Sample rates a sound card is asked to play.
inline constexpr int kMuestreoMinimo = 8000;
inline constexpr int kMuestreoMaximo = 192000;

// Where the samples of a RIFF/WAVE buffer lie. `longitud` counts only the
// bytes the buffer really holds (a header may promise more), cut to whole
// sample frames.
struct DatosWav {
    int canales = 0;
    int muestreo = 0; // frames per second
    int bits = 0;     // 8 or 16
    qsizetype inicio = 0;
    qsizetype longitud = 0;
    int bytesPorFrame() const { return canales * bits / 8; }
    int milisegundos() const;
};

// The PCM data of a RIFF/WAVE buffer, or nothing for a buffer that is not
// playable: no "RIFF"/"WAVE" tags; no whole "fmt " before "data"; not PCM
// of 8 or 16 bits, mono or stereo; block alignment or byte rate that
// disagree with channels, bits and rate; a rate outside 8000..192000; no
// whole frame of samples.
std::optional<DatosWav> analizaWav(const QByteArray& datos);

// The same sound with a plain 44-byte header and only its samples, for
// players that read the file themselves; empty when `datos` is not
// playable.
QByteArray wavCanonico(const QByteArray& datos);

// How long a play that blocks its caller may hold it: the sound and a
// little slack, never more than a key click needs.
inline constexpr int kEsperaMaximaMs = 300;
int esperaBloqueo(const DatosWav& w);

} // namespace plataforma
