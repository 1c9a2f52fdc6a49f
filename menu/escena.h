#pragma once
// The seam between the main screen and its animated scene. The program's
// entry hands the main screen the factory that builds it; without one the
// main screen always takes the static menu (as it does when the scene's
// picture and sound lists are missing).

#include <functional>
#include <memory>

class Tform0;

class EscenaAnimada {
public:
    virtual ~EscenaAnimada() = default;
    // Builds the scene on the main screen (inside its creation handler);
    // false when its lists cannot be read, and the main screen falls back
    // to the static menu.
    virtual bool Construye() = 0;
    // Shows the drawing surface, re-initialises it and starts the frames.
    virtual void Inicia() = 0;
    // Stops the frames (before another screen or the help panel).
    virtual void Detiene() = 0;
    // A wheel movement acts as a click on the scene.
    virtual void RuedaRaton() {}
};

// Builds the main screen's animated scene (empty: the static menu only).
using FabricaEscena = std::function<std::unique_ptr<EscenaAnimada>(Tform0&)>;
