#include "ui/servicios.h"

#include "platform/mensajes.h"
#include "platform/ui/sonido.h"
#include "ui/resolucion.h"

#include <utility>

namespace ui {

namespace {

Servicios*& instalados() {
    static Servicios* s = nullptr;
    return s;
}

} // namespace

Servicios* InstalaServicios(Servicios* s) {
    Servicios* antes = std::exchange(instalados(), s);
    OlvidaCambioPendiente();
    plataforma::establecerSumidero(s ? s->mensajes : nullptr);
    plataforma::establecerEjecutorModal(s ? s->modal : plataforma::EjecutorModal{});
    return antes;
}

Servicios& servicios() {
    static Servicios porDefecto;
    return instalados() ? *instalados() : porDefecto;
}

bool Navega(const Peticion& p) {
    Navegacion* n = servicios().navegacion;
    return n && n->Abre(p);
}

} // namespace ui
