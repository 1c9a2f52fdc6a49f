#pragma once
// A services object for one test: it starts from the environment in force
// (what the test entry or an outer fixture set), sends messages to the test
// entry's recorder, and puts the environment before back when it ends.
// Its fields can be changed at any time.

#include "tests/testutil.h"
#include "ui/servicios.h"

namespace prueba {

class ServiciosPrueba {
public:
    ServiciosPrueba() {
        s.entorno = heredado_;
        s.entorno.mensajes = &grabador();
    }
    ServiciosPrueba(const ServiciosPrueba&) = delete;
    ServiciosPrueba& operator=(const ServiciosPrueba&) = delete;

private:
    plataforma::Entorno heredado_ = plataforma::entorno(); // before `s` is in force

public:
    ui::Servicios s;
};

} // namespace prueba
