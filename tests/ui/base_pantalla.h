#pragma once
// The base of every screen's window test: the services built with a
// recording sound and a fake display (in the mode the test machine shows),
// the requests recorded, every question answered, and the state the
// screens share put back to a fresh start before and after each test.

#include "core/enlace.h"
#include "tests/ui/navegacion_prueba.h"
#include "tests/ui/pantalla_falsa.h"
#include "tests/ui/servicios_prueba.h"
#include "tests/ui/sonido_grabador.h"

#include <memory>

namespace prueba {

// What a program sets before its screens open: nothing chosen, no language
// folder, no request to end.
inline void ReiniciaEstadoCompartido() {
    using namespace sendalia;
    Terminar = false;
    ModoEstatico = false;
    ModoAsistente = false;
    ModoPorLugares = false;
    ModoPorTitulos = false;
    ModoCuestionarioGM = false;
    VieneDeItinerarios = false;
    VieneDeMasInformacion = false;
    ListaFijada = false;
    UsaCarpetaIdioma = false;
    CarpetaIdioma.clear();
}

class BasePantalla : protected ConPreguntas {
protected:
    BasePantalla() {
        ReiniciaEstadoCompartido();
        auto propio = std::make_unique<SonidoGrabador>();
        sonido = propio.get();
        servicios.s.sonido = std::move(propio);
        pantalla.actual_ = servicios.s.modosActuales().actual();
        pantalla.modos_ = {pantalla.actual_};
        servicios.s.modos = &pantalla;
        conecta(servicios.s);
    }
    ~BasePantalla() { ReiniciaEstadoCompartido(); }
    BasePantalla(const BasePantalla&) = delete;
    BasePantalla& operator=(const BasePantalla&) = delete;

    PantallaFalsa pantalla;
    ServiciosPrueba servicios;
    SonidoGrabador* sonido = nullptr; // owned by the services
};

} // namespace prueba
