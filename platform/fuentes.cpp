#include "platform/fuentes.h"

#include <dlfcn.h>

namespace plataforma {

std::jthread prepararFuentesEnSegundoPlano() {
    // Qt's text drawing links the font library, so it is already in the
    // process; taking its entry point from there adds no dependency. Its
    // initialisation is safe to call from two threads at once.
    using Inicio = int (*)();
    const auto inicio = reinterpret_cast<Inicio>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!inicio)
        return {};
    return std::jthread([inicio] { inicio(); });
}

} // namespace plataforma
