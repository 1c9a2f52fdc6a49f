#pragma once
// Display modes: the service the main program asks for the current mode, the
// list of modes of the primary display, and a temporary switch. On X11 it
// goes through XRandR; elsewhere (offscreen, Wayland) a null backend lists
// only the current mode and refuses every other.
//
// X11 cannot change a screen's depth while it runs, so the XRandR backend
// lists every size at 16 bits and at the screen's own depth, and applying a
// mode changes only its size: a deeper current depth is kept, as the switch
// at start asks anyway.

#include <QString>
#include <memory>
#include <vector>

namespace plataforma {

struct ModoPantalla {
    int ancho = 0;
    int alto = 0;
    int bits = 0;
    friend bool operator==(const ModoPantalla&, const ModoPantalla&) = default;
};

class ServicioModos {
public:
    virtual ~ServicioModos() = default;
    virtual ModoPantalla actual() const = 0;
    // Mode i of the primary display, for i = 0, 1, 2, ...
    virtual std::vector<ModoPantalla> modos() const = 0;
    // Applies a listed mode; false when the display refused it.
    virtual bool aplicar(const ModoPantalla& modo) = 0;
};

// Lists only the current mode (taken from the primary screen, or given).
class ServicioModosNulo final : public ServicioModos {
public:
    ServicioModosNulo();
    explicit ServicioModosNulo(ModoPantalla actual) : actual_(actual) {}
    ModoPantalla actual() const override { return actual_; }
    std::vector<ModoPantalla> modos() const override { return {actual_}; }
    bool aplicar(const ModoPantalla& modo) override { return modo == actual_; }

private:
    ModoPantalla actual_;
};

// The XRandR backend when the program runs on X11 and the server has the
// extension; the null backend otherwise.
std::unique_ptr<ServicioModos> crearServicioModos();

} // namespace plataforma
