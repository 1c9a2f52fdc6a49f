#pragma once
// The sound backends live in a module beside the programs
// ("sendalia_audio.so"), loaded when the first sound is asked for: the
// audio libraries, their sound server client and codecs are then not part
// of the start-up. Only the programs' own folder is looked in. The sound
// server's warning when there is none is kept off the terminal.

#include <QtGlobal>

namespace plataforma {

// An entry of the module, loading it the first time; null when the module
// or the entry is not there (the programs then stay silent).
QFunctionPointer funcionAudio(const char* nombre);

} // namespace plataforma
