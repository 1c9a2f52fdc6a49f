#include "core/adelanto.h"

#include <map>
#include <optional>
#include <thread>
#include <utility>

namespace sendalia {

void Entrega(Leidos& l) {
    for (const auto& m : l.mensajes.mensajes) {
        if (m.esError)
            plataforma::mostrarError(m.texto);
        else
            plataforma::mostrarMensaje(m.texto);
    }
    if (l.terminar)
        Terminar = true;
    if (l.error)
        std::rethrow_exception(l.error);
}

namespace adelanto {

namespace {

struct Adelanto {
    std::jthread hilo;
    // Written by the thread, read after it is joined.
    std::optional<Leido> leido;
};
// Entries are made and read by the start-up thread, or by a thread it joins
// before it uses them (the explorer's files are read ahead so); a reading
// thread writes its own entry's `leido` only, which other entries'
// insertion leaves in place.
std::map<Clave, Adelanto>& adelantos() {
    static std::map<Clave, Adelanto> a;
    return a;
}

void espera(Adelanto& a) {
    if (a.hilo.joinable())
        a.hilo.join();
}

Leido lee(const Lectura& lectura, const Fabrica& fabrica, const Idioma& idioma) {
    Leido leido{idioma, {}, fabrica ? fabrica() : nullptr};
    const IdiomaEnEsteHilo enSuIdioma(leido.idioma);
    leido.leidos = LeeAparte([&] { lectura(leido.datos.get()); });
    return leido;
}

} // namespace

void Lee(Clave clave, Lectura lectura, Fabrica fabrica, const Idioma& idioma) {
    Adelanto& a = adelantos()[clave];
    espera(a);
    a.leido = lee(lectura, fabrica, idioma);
}

void Adelanta(Clave clave, Lectura lectura, Fabrica fabrica, const Idioma& idioma) {
    Adelanto& a = adelantos()[clave];
    espera(a);
    a.leido.reset();
    a.hilo = std::jthread([lectura = std::move(lectura), fabrica = std::move(fabrica), idioma, &a] {
        a.leido = lee(lectura, fabrica, idioma);
    });
}

std::optional<Leido> Toma(Clave clave) {
    std::optional<Leido> leido;
    if (const auto it = adelantos().find(clave); it != adelantos().end()) {
        espera(it->second);
        leido = std::exchange(it->second.leido, std::nullopt);
    }
    if (leido && !IdiomaEnUso(leido->idioma))
        leido.reset(); // read for another language
    return leido;
}

void Olvida() {
    for (auto& [clave, a] : adelantos()) {
        espera(a);
        a.leido.reset();
    }
}

} // namespace adelanto

namespace {
adelanto::Lectura deTablas(CargaDePaso carga) {
    return [carga](void*) { carga(); };
}
} // namespace

void LeeParaSuPaso(CargaDePaso carga, const Idioma& idioma) {
    adelanto::Lee(carga, deTablas(carga), nullptr, idioma);
}

void AdelantaParaSuPaso(CargaDePaso carga, const Idioma& idioma) {
    adelanto::Adelanta(carga, deTablas(carga), nullptr, idioma);
}

void CargaEnSuPaso(CargaDePaso carga) {
    if (auto l = adelanto::Toma(carga))
        Entrega(l->leidos);
    else
        carga(); // read for another language, or not ahead
}

void OlvidaAdelantos() {
    adelanto::Olvida();
}

} // namespace sendalia
