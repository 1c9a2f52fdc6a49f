#pragma once
// The services of the main program, in one object: where messages go, how
// modal dialogs run, the sound backend, the display modes, the animated
// scene's factory, the navigation between screens and the question dialog.
// The program's entry builds it and installs it once; tests install one of
// fakes and put the defaults back with a single call.

#include "platform/ui/modal.h"
#include "platform/ui/sonido.h"
#include "ui/navegacion.h"

#include <functional>
#include <memory>

namespace plataforma {
class SumideroMensajes;
class ServicioModos;
} // namespace plataforma

class EscenaAnimada;
class TForm4;
class Tform0;

namespace ui {

// Builds the main screen's animated scene (empty: the static menu only).
using FabricaEscena = std::function<std::unique_ptr<EscenaAnimada>(Tform0&)>;

struct Servicios {
    plataforma::SumideroMensajes* mensajes = nullptr; // null: standard error
    plataforma::EjecutorModal modal;                  // empty: QDialog::exec
    std::unique_ptr<plataforma::Sonido> sonido;       // null: silence
    plataforma::ServicioModos* modos = nullptr;       // null: the current mode only
    FabricaEscena escena;
    Navegacion* navegacion = nullptr; // null: requests open nothing
    TForm4* pregunta = nullptr;       // the question dialog, once created
    // Makes the question dialog when it is first asked for.
    std::function<TForm4*()> creaPregunta;
};

// Installs `s` (not owned) for the whole program, handing its message sink
// and modal runner to the layers below; nullptr puts the defaults back.
// Returns what was installed before.
Servicios* InstalaServicios(Servicios* s);
// The services in force: the installed ones, or defaults that do nothing.
Servicios& servicios();

// A screen's request through the installed navigation; false when nothing
// opened.
bool Navega(const Peticion& p);

} // namespace ui
