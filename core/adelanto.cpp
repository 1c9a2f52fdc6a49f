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

namespace {

using Leido = std::pair<IdiomaDelHilo, Leidos>;

struct Adelanto {
    std::jthread hilo;
    // Written by the thread, read after it is joined.
    std::optional<Leido> leido;
};
// Entries are made and read by the start-up thread; a reading thread writes
// its own entry's `leido` only, which other entries' insertion leaves in
// place.
std::map<CargaDePaso, Adelanto>& adelantos() {
    static std::map<CargaDePaso, Adelanto> a;
    return a;
}

void espera(Adelanto& a) {
    if (a.hilo.joinable())
        a.hilo.join();
}

Leido lee(CargaDePaso carga, const IdiomaDelHilo& idioma) {
    Leido leido{idioma, {}};
    const IdiomaEnEsteHilo enSuIdioma(leido.first);
    leido.second = LeeAparte(carga);
    return leido;
}

} // namespace

void LeeParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma) {
    Adelanto& a = adelantos()[carga];
    espera(a);
    a.leido = lee(carga, idioma);
}

void AdelantaParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma) {
    Adelanto& a = adelantos()[carga];
    espera(a);
    a.leido.reset();
    a.hilo = std::jthread([carga, idioma, &a] { a.leido = lee(carga, idioma); });
}

void CargaEnSuPaso(CargaDePaso carga) {
    std::optional<std::pair<IdiomaDelHilo, Leidos>> leido;
    if (const auto it = adelantos().find(carga); it != adelantos().end()) {
        espera(it->second);
        leido = std::exchange(it->second.leido, std::nullopt);
    }
    if (leido && IdiomaEnUso(leido->first))
        Entrega(leido->second);
    else
        carga(); // read for another language, or not ahead
}

void OlvidaAdelantos() {
    for (auto& [carga, a] : adelantos()) {
        espera(a);
        a.leido.reset();
    }
}

} // namespace sendalia
