#pragma once
// The assistant's choices without widgets: which screen each option button
// opens and with which set-up, which buttons each level shows, and the texts
// of its two small lists. Texts are Windows-1252 bytes.

#include "ui/navegacion.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asistente {

// The panel the student chose.
enum class Panel { Eso, Bachillerato };
// The step of the presentation.
enum class Fase {
    Inicio,  // the start panel and its looping text, until ESO or Bachillerato is chosen
    Entrada, // the chosen panel's yellow box slides in
    Niveles, // the levels are presented; arrows and options answer
};
// What the assistant keeps between activations, apart from its controls.
struct Estado {
    Fase fase = Fase::Inicio;
    Panel panel = Panel::Eso;
    int PasoTexto = 0;       // 1..3 a level is presented, 6 the start text runs, 0 idle
    int OpcionAsistente = 0; // the level whose arrow was clicked; 9 on the start panel
};

// The UI texts desde..hasta, one a line.
std::string Unidos(int desde, int hasta);
// Entries 1..20 as each activation fills them, lines split at LF.
std::array<std::string, 21> TextosAsistente();
// The entry a level's ticker shows at step `paso` (1..4).
int EntradaDeTicker(Panel p, int paso);

// One tick of a level's ticker label, whose top is `arriba` and height `alto`,
// after `cuenta` ticks: from the sixth tick it climbs, every third tick the
// arrow blinks, and once it has left the box the level is done: the label
// goes back under the box (at `altoCaja`) for the next level.
struct TickTicker {
    int cuenta = 0;
    int arriba = 0;
    bool mueve = false;         // the label moved (it also takes its left then)
    bool alternaFlecha = false; // the arrow's visibility flips
    bool fin = false;           // level done: the arrow stays shown, the next step starts
};
TickTicker AvanzaTicker(int cuenta, int arriba, int alto, int altoCaja);

// The start text's top after one tick: 2 pixels up, and back under its box
// (at `altoCaja`) once it is wholly above the box's top edge.
int SubeTextoInicio(int arriba, int alto, int altoCaja);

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
