#pragma once
// Fixture helpers of the data-layer tests.

#include "core/enlace.h"
#include "tests/testutil.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace prueba {

// Lines joined with CR LF, the last one ended too.
inline std::string lineas(std::initializer_list<std::string_view> ls) {
    std::string s;
    for (std::string_view l : ls) {
        s += l;
        s += "\r\n";
    }
    return s;
}

inline std::string faltan(std::string_view nombre) {
    return "Faltan ficheros (" + std::string(nombre) + "). Vuelva a instalar el programa";
}

// The recorded notices, as UTF-8 for readable assertions.
inline std::vector<std::string> avisos() {
    std::vector<std::string> r;
    for (const auto& m : grabador().mensajes)
        r.push_back(m.texto.toStdString());
    return r;
}

} // namespace prueba
