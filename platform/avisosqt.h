#pragma once
// Qt's own warnings about pieces the programs do well without reach the
// terminal of every start otherwise: no XDG_RUNTIME_DIR (Qt then keeps a
// private folder of its own), no sound server (the sound layer then stays
// silent). Each is kept off by the start of its text; every other message
// goes on to the handler that was there before.

#include <QString>

namespace plataforma {

// Keeps off from now on every Qt message whose text starts with `inicio`.
// Callable before the application object exists, whose creation already
// warns; safe against messages from other threads.
void callarAvisoQt(const QString& inicio);

// The warning of a start without XDG_RUNTIME_DIR.
inline constexpr char kAvisoSinCarpetaRuntime[] = "QStandardPaths: XDG_RUNTIME_DIR not set";

} // namespace plataforma
