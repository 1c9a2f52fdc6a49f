#pragma once
// A hidden top-level window keeps the buffer its contents were painted in
// (a full screen each, shared with the display server) for as long as the
// program runs. The program keeps a dozen screens made and hidden, so the
// buffers of the hidden ones are given back; the first paint after showing
// makes a new one. What the hidden screen freed goes back to the system too.

class QApplication;

namespace plataforma {

// Installs, once, the application-wide watch that gives back the buffer of
// every screen or dialog when it is hidden (not when minimised).
void liberarBufferAlOcultar(QApplication& app);

} // namespace plataforma
