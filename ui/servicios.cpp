#include "ui/servicios.h"

#include "platform/ui/modopantalla.h"
#include "ui/resolucion.h"

namespace ui {

// A new program has no display switch of its own to undo yet.
Servicios::Servicios() {
    OlvidaCambioPendiente();
}

Servicios::~Servicios() {
    SueltaServicioModos(modos);
}

bool Servicios::navega(const Peticion& p) const {
    return navegacion && navegacion->Abre(p);
}

plataforma::Sonido& Servicios::sonidoActual() {
    static plataforma::SonidoSilencio silencio;
    return sonido ? *sonido : silencio;
}

plataforma::ServicioModos& Servicios::modosActuales() {
    static plataforma::ServicioModosNulo nulo;
    return modos ? *modos : nulo;
}

TForm4* Servicios::pregunta() const {
    return creaPregunta ? creaPregunta() : nullptr;
}

} // namespace ui
