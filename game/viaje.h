#pragma once
// The game's texts: "viaje" (or its copy in the language folder), one line
// per cell, with the statements of the three sets, the typed messages and
// most captions at fixed line numbers. Texts stay Windows-1252 bytes.

#include "core/idioma.h"
#include "core/tipos.h"

#include <string>
#include <vector>

namespace juego {

class Cuestionario;

class TextosViaje final {
public:
    // Reads the file in `idioma`. The table is emptied first, so a missing
    // or short file leaves empty texts, never the lines of an earlier read.
    void cargar(const sendalia::Idioma& idioma);
    // Reads `nombre` (tests).
    void cargar(const std::string& nombre);

    // Line n (1..1000); empty outside.
    std::string linea(int n) const;
    // Statement i (0..23): lines 1..24, the first without its two leading
    // characters.
    std::string afirmacion(int i) const;
    // Message k (1..8): lines 2k+23 and 2k+24 joined by a carriage return,
    // at most 121 characters.
    std::string mensaje(int k) const;

    sendalia::TablaLineas tabla{};
};

// The file's name in `idioma`.
std::string NombreViaje(const sendalia::Idioma& idioma);

// The closing list: two heading lines built from lines 44 and 45, a line
// of dashes and, once the boss is destroyed, every statement answered "SI"
// in this game, set by set.
std::vector<std::string> LineasCierre(const TextosViaje& textos, const Cuestionario& c,
                                      bool jefeDerrotado);

} // namespace juego
