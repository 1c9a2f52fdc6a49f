#include "core/escena.h"

namespace {

FabricaEscena& fabrica() {
    static FabricaEscena f;
    return f;
}

} // namespace

void RegistraEscenaAnimada(FabricaEscena f) {
    fabrica() = std::move(f);
}

bool HayEscenaAnimada() {
    return static_cast<bool>(fabrica());
}

std::unique_ptr<EscenaAnimada> CreaEscenaAnimada(Tform0& f) {
    return fabrica() ? fabrica()(f) : nullptr;
}
