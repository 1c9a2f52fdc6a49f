#pragma once
// The assistant's choices without widgets: which screen each option button
// opens and with which set-up, which buttons each level shows, and the texts
// of its two small lists. Texts are Windows-1252 bytes.

#include "ui/navegacion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asistente {

// The request an option button sends; none for the options that stay in
// the assistant (the two small lists) and for unknown names.
std::optional<ui::Peticion> PeticionDeOpcion(std::string_view boton);

// The option buttons a level's arrow uncovers (levels 2..4 ESO, 6..8
// Bachillerato); none for any other level.
std::vector<const char*> BotonesDeNivel(int nivel);

// The diversification list (topic 34) and the FP Grado Medio to Grado
// Superior list (fixed lines, then topic 19).
std::vector<std::string> ListaDiversificacion();
std::vector<std::string> ListaGradoMedioASuperior();

// The marker's flight after an arrow click: the level, the marker's top
// and its vertical step, given the level panel's top and height and the
// arrow's top.
struct Vuelo {
    int nivel = 0;
    int arriba = 0;
    int dy = 0;
};
// `flecha` 2, 3, 4 (ESO, top to bottom) or 6, 7, 8 (Bachillerato).
std::optional<Vuelo> VueloDeFlecha(int flecha, int panelArriba, int panelAlto, int flechaArriba);

} // namespace asistente
