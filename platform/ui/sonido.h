#pragma once
// Sound playback behind a small interface: Qt Multimedia where an audio
// output exists, silence elsewhere. Wave files are plain RIFF/PCM (checked
// by wav.h); they are read and parsed once and kept.

#include "platform/wav.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace plataforma {

class Sonido {
public:
    virtual ~Sonido() = default;
    // Plays a wave file; with `esperar`, returns when it has finished, or
    // after `kEsperaMaximaMs` at most. A missing, unreadable or unplayable
    // file plays nothing. A new sound replaces the one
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

// Asks `fabrica` for the real backend only when the first sound plays:
// looking for the audio output and connecting to the sound server is then
// not part of the start-up. Stopping a loop that never began asks nothing.
class SonidoDiferido final : public Sonido {
public:
    explicit SonidoDiferido(std::function<std::unique_ptr<Sonido>()> fabrica);
    void reproducir(const QString& ruta, bool esperar) override;
    void bucle(const QByteArray& wav) override;
    void pararBucle() override;

private:
    Sonido& real();
    std::function<std::unique_ptr<Sonido>()> fabrica_;
    std::unique_ptr<Sonido> real_;
};

// `crearSonido` behind a `SonidoDiferido`.
std::unique_ptr<Sonido> crearSonidoDiferido();

} // namespace plataforma
