#include "core/adelanto.h"

#include <map>
#include <optional>
#include <thread>
#include <utility>

namespace sendalia {

namespace {
thread_local const IdiomaDelHilo* idiomaDelHilo = nullptr;
} // namespace

IdiomaEnEsteHilo::IdiomaEnEsteHilo(const IdiomaDelHilo& idioma) : anterior_(idiomaDelHilo) {
    idiomaDelHilo = &idioma;
}

IdiomaEnEsteHilo::~IdiomaEnEsteHilo() {
    idiomaDelHilo = anterior_;
}

std::string NombreIdioma(std::string_view nombre) {
    const bool usa = idiomaDelHilo ? idiomaDelHilo->usa : UsaCarpetaIdioma;
    const std::string& carpeta = idiomaDelHilo ? idiomaDelHilo->carpeta : CarpetaIdioma;
    return usa ? carpeta + std::string(nombre) : std::string(nombre);
}

bool IdiomaEnUso(const IdiomaDelHilo& idioma) {
    return idioma.usa == UsaCarpetaIdioma && (!idioma.usa || idioma.carpeta == CarpetaIdioma);
}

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

Leido lee(const Lectura& lectura, const Fabrica& fabrica, const IdiomaDelHilo& idioma) {
    Leido leido{idioma, {}, fabrica ? fabrica() : nullptr};
    const IdiomaEnEsteHilo enSuIdioma(leido.idioma);
    leido.leidos = LeeAparte([&] { lectura(leido.datos.get()); });
    return leido;
}

} // namespace

void Lee(Clave clave, Lectura lectura, Fabrica fabrica, const IdiomaDelHilo& idioma) {
    Adelanto& a = adelantos()[clave];
    espera(a);
    a.leido = lee(lectura, fabrica, idioma);
}

void Adelanta(Clave clave, Lectura lectura, Fabrica fabrica, const IdiomaDelHilo& idioma) {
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

void LeeParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma) {
    adelanto::Lee(carga, deTablas(carga), nullptr, idioma);
}

void AdelantaParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma) {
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
