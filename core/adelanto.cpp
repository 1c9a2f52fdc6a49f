#include "core/adelanto.h"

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

} // namespace sendalia
