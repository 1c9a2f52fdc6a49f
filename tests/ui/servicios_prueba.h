#pragma once
// A services object for one test: messages go to the test entry's recorder,
// and what was installed before comes back when it ends (the defaults, or
// the fixture's own when a case makes a second installation).

#include "tests/testutil.h"
#include "ui/servicios.h"

namespace prueba {

class ServiciosPrueba {
public:
    ServiciosPrueba() {
        s.mensajes = grabador_;
        antes_ = ui::InstalaServicios(&s);
    }
    ~ServiciosPrueba() {
        ui::InstalaServicios(antes_);
        if (!antes_)
            plataforma::establecerSumidero(grabador_);
    }
    ServiciosPrueba(const ServiciosPrueba&) = delete;
    ServiciosPrueba& operator=(const ServiciosPrueba&) = delete;

    // Installs again after a field changed that the layers below read at
    // installation (the modal runner, the display modes).
    void instala() { ui::InstalaServicios(&s); }

    ui::Servicios s;

private:
    plataforma::SumideroGrabador* grabador_ = &grabador(); // read before any change
    ui::Servicios* antes_ = nullptr;
};

} // namespace prueba
