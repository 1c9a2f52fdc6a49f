#include "core/idioma.h"

namespace sendalia {

namespace {
thread_local const Idioma* idiomaDelHilo = nullptr;
} // namespace

Idioma Idioma::DeCodigo(int codigo) {
    Idioma i;
    i.carpeta = CarpetaDeIdioma(codigo);
    i.usa = !i.carpeta.empty();
    return i;
}

int Idioma::codigo() const {
    for (int c = 1; usa && c <= 3; ++c) {
        if (carpeta == CarpetaDeIdioma(c))
            return c;
    }
    return 0;
}

std::string Idioma::fichero(std::string_view nombre) const {
    return usa ? carpeta + std::string(nombre) : std::string(nombre);
}

bool Idioma::mismo(const Idioma& otro) const {
    return usa == otro.usa && (!usa || carpeta == otro.carpeta);
}

std::string CarpetaDeIdioma(int codigo) {
    switch (codigo) {
    case 1:
        return "catVal\\";
    case 2:
        return "galego\\";
    case 3:
        return "euskera\\";
    default:
        return {};
    }
}

IdiomaEnEsteHilo::IdiomaEnEsteHilo(const Idioma& idioma) : anterior_(idiomaDelHilo) {
    idiomaDelHilo = &idioma;
}

IdiomaEnEsteHilo::~IdiomaEnEsteHilo() {
    idiomaDelHilo = anterior_;
}

const Idioma& IdiomaEnCurso() {
    static const Idioma castellano;
    return idiomaDelHilo ? *idiomaDelHilo : castellano;
}

std::string NombreIdioma(std::string_view nombre) {
    return IdiomaEnCurso().fichero(nombre);
}

bool IdiomaEnUso(const Idioma& idioma) {
    return idioma.mismo(IdiomaEnCurso());
}

} // namespace sendalia
