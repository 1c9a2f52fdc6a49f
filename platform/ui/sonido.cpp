#include "platform/ui/sonido.h"

#include "platform/moduloaudio.h"

namespace plataforma {

std::unique_ptr<Sonido> crearSonido() {
    using Crea = Sonido* (*)();
    const auto crea = reinterpret_cast<Crea>(funcionAudio("sendalia_audio_sonido"));
    if (Sonido* s = crea ? crea() : nullptr)
        return std::unique_ptr<Sonido>(s);
    return std::make_unique<SonidoSilencio>();
}

SonidoDiferido::SonidoDiferido(std::function<std::unique_ptr<Sonido>()> fabrica)
    : fabrica_(std::move(fabrica)) {}

Sonido& SonidoDiferido::real() {
    if (!real_) {
        real_ = fabrica_ ? fabrica_() : nullptr;
        if (!real_)
            real_ = std::make_unique<SonidoSilencio>();
    }
    return *real_;
}

void SonidoDiferido::reproducir(const QString& ruta, bool esperar) {
    real().reproducir(ruta, esperar);
}

void SonidoDiferido::bucle(const QByteArray& wav) {
    real().bucle(wav);
}

void SonidoDiferido::pararBucle() {
    if (real_)
        real_->pararBucle();
}

std::unique_ptr<Sonido> crearSonidoDiferido() {
    return std::make_unique<SonidoDiferido>(&crearSonido);
}

} // namespace plataforma
