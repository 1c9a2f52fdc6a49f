#pragma once
// The seam between the main screen and its animated scene. The scene is
// built elsewhere and registers a factory; until one is registered the
// main screen always takes the static menu (as it does when the scene's
// picture and sound lists are missing).

#include <functional>
#include <memory>

class QWidget;
class Tform0;

class EscenaAnimada {
public:
    virtual ~EscenaAnimada() = default;
    // Builds the scene on the main screen (inside its creation handler);
    // throws on any error, and the main screen falls back to the static menu.
    virtual void Construye() = 0;
    // Shows the drawing surface, re-initialises it and starts the frames.
    virtual void Inicia() = 0;
    // Stops the frames (before another screen or the help panel).
    virtual void Detiene() = 0;
    // A wheel movement acts as a click on the scene.
    virtual void RuedaRaton() {}
};

using FabricaEscena = std::function<std::unique_ptr<EscenaAnimada>(Tform0&)>;

// Registers the scene (the last registration wins; empty unregisters).
void RegistraEscenaAnimada(FabricaEscena fabrica);
bool HayEscenaAnimada();
std::unique_ptr<EscenaAnimada> CreaEscenaAnimada(Tform0& f);
