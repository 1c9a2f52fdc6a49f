#pragma once
// Marks along the start-up for the measurement scripts. With SENDALIA_FASES
// set, each mark prints one line to standard error:
//   fase <wall clock, ns> <this thread's CPU time, us> <its page faults> <name>
// Otherwise a mark does nothing.

namespace plataforma {

void marcaFase(const char* nombre);

// For a program measured to its first frame: marks "primer cuadro" and, with
// SENDALIA_FIN_PRIMER_CUADRO set, ends the program without its teardown once
// that frame has reached the display (mark "cuadro enviado"). Called when
// the window's first paint begins.
void primerCuadroPintado();

} // namespace plataforma
