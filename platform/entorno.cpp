#include "platform/entorno.h"

#include <atomic>
#include <utility>

namespace plataforma {

namespace {

Entorno& porDefecto() {
    static Entorno e;
    return e;
}

// Threads that read files ahead may show a message while the main thread
// puts the program's environment in force.
std::atomic<Entorno*> enVigor{nullptr};

} // namespace

Entorno& entorno() {
    Entorno* e = enVigor.load(std::memory_order_acquire);
    return e ? *e : porDefecto();
}

EntornoEnVigor::EntornoEnVigor(Entorno& e)
    : anterior_(enVigor.exchange(&e, std::memory_order_acq_rel)) {}

EntornoEnVigor::~EntornoEnVigor() {
    enVigor.store(anterior_, std::memory_order_release);
}

} // namespace plataforma
