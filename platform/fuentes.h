#pragma once
// Reading the system's font configuration is a noticeable part of the
// start-up. It can run on a thread of its own while the program connects to
// the display and loads its data: the first text drawn then finds it ready.

#include <thread>

namespace plataforma {

// Starts reading the font configuration; the thread ends by itself and is
// joined when the returned object goes. Where the font library is not
// loaded, nothing is started and text set-up reads it later as usual.
std::jthread prepararFuentesEnSegundoPlano();

} // namespace plataforma
