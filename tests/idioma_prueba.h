#pragma once
// A test's language: this thread opens language files in it while it lives,
// and the language before it comes back when it goes.

#include "core/idioma.h"

#include <utility>

namespace prueba {

class EnIdioma {
public:
    explicit EnIdioma(int codigo = 0) : idioma_(sendalia::Idioma::DeCodigo(codigo)) {}
    explicit EnIdioma(sendalia::Idioma idioma) : idioma_(std::move(idioma)) {}
    EnIdioma(const EnIdioma&) = delete;
    EnIdioma& operator=(const EnIdioma&) = delete;

    void cambia(int codigo) { idioma_ = sendalia::Idioma::DeCodigo(codigo); }
    void cambia(sendalia::Idioma idioma) { idioma_ = std::move(idioma); }
    sendalia::Idioma& idioma() { return idioma_; }

private:
    sendalia::Idioma idioma_;
    sendalia::IdiomaEnEsteHilo enEl_{idioma_};
};

} // namespace prueba
