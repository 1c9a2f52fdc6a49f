#pragma once
// The lists the animated scene is built from, loaded by name from the
// installation folder: the common pictures, the theme's pictures, its
// decorations and its waves (when the theme names them).

#include "menu/escenario.h"
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"

namespace escena {

struct RecursosEscena {
    dx::ListaImagenes comun;
    dx::ListaImagenes tema;
    dx::ListaImagenes decoracion;
    dx::ListaOndas ondas;
    bool hayDecoracion = false;
    bool hayOndas = false;

    // Loads every list of the theme; a list that is missing or damaged
    // throws std::runtime_error naming it (the caller then falls back to
    // the static menu).
    void cargar(const TemaEscena& tema);
};

} // namespace escena
