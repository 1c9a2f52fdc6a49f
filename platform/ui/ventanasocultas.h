#pragma once
// A hidden top-level window keeps the buffer its contents were painted in
// (a full screen each, shared with the display server) for as long as the
// program runs. The program keeps a dozen screens made and hidden, so the
// buffers of the hidden ones are given back; the first paint after showing
// makes a new one. What the hidden screen freed goes back to the system too.

class QApplication;
class QWidget;

namespace plataforma {

// Installs, once, the application-wide watch that gives back the buffer of
// every screen or dialog when it is hidden (not when minimised).
void liberarBufferAlOcultar(QApplication& app);

// Makes a top-level window's buffer at its size before it is first shown,
// its pages mapped in one call: the first paint otherwise touches them one
// by one, each page a fault (on some virtual machines, ten times the cost).
// The first paint then uses this buffer. Nothing for a child widget or an
// empty size.
void prepararBuffer(QWidget& ventana);

} // namespace plataforma
