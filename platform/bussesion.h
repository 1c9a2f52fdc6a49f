#pragma once
// The first text widget makes Qt's accessibility bridge ask the desktop's
// session bus whether a screen reader listens, and the program waits for
// the connection. Opened on a thread of its own while the application
// connects to the display, it is ready when that question comes.

#include <QByteArray>

#include <thread>

namespace plataforma {

// Whether libdbus finds the session bus without starting one itself: an
// address in the environment (other than an autolaunch one), or the user's
// bus socket in the runtime folder.
bool busDeSesionConocido(const QByteArray& direccion, const QByteArray& carpetaRuntime);

// Starts connecting to the session bus; joined when the returned object
// goes. Without a session bus it fails there as it would have later. When
// no bus is known the connection is tried at once, on the calling thread:
// call it before any other thread starts.
std::jthread conectarBusEnSegundoPlano();

} // namespace plataforma
