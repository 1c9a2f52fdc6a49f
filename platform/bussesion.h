#pragma once
// The first text widget makes Qt's accessibility bridge ask the desktop's
// session bus whether a screen reader listens, and the program waits for
// the connection. Opened on a thread of its own while the application
// connects to the display, it is ready when that question comes.

#include <thread>

namespace plataforma {

// Starts connecting to the session bus; joined when the returned object
// goes. Without a session bus it fails there as it would have later.
std::jthread conectarBusEnSegundoPlano();

} // namespace plataforma
