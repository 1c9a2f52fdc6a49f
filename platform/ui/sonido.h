#pragma once
// Sound playback behind a small interface: Qt Multimedia where an audio
// output exists, silence elsewhere. Wave files are plain RIFF/PCM; they are
// read and parsed once and kept.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace plataforma {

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
// one (no "RIFF"/"WAVE" tags, no usable "fmt " before "data", not PCM 8/16
// bits mono or stereo, no whole frame of samples).
std::optional<DatosWav> analizaWav(const QByteArray& datos);

class Sonido {
public:
    virtual ~Sonido() = default;
    // Plays a wave file; with `esperar`, returns when it has finished. A
    // missing or unreadable file plays nothing. A new sound replaces the one
    // that plays.
    virtual void reproducir(const QString& ruta, bool esperar) = 0;
    // Loops the samples of `wav` (a RIFF buffer) until `pararBucle`.
    virtual void bucle(const QByteArray& wav) = 0;
    virtual void pararBucle() = 0;
};

class SonidoSilencio final : public Sonido {
public:
    void reproducir(const QString&, bool) override {}
    void bucle(const QByteArray&) override {}
    void pararBucle() override {}
};

// Qt Multimedia when the system has an audio output, else silence, without
// a word on the terminal.
std::unique_ptr<Sonido> crearSonido();

} // namespace plataforma
