#pragma once
// Marks along the start-up for the measurement scripts. With SENDALIA_FASES
// set, each mark prints one line to standard error:
//   fase <wall clock, ns> <this thread's CPU time, us> <its page faults> <name>
// Otherwise a mark does nothing.

namespace plataforma {

void marcaFase(const char* nombre);

} // namespace plataforma
