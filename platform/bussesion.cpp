#include "platform/bussesion.h"

#include <QDBusConnection>

namespace plataforma {

std::jthread conectarBusEnSegundoPlano() {
    // Qt keeps one session connection for the whole program: the bridge
    // takes this one.
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

} // namespace plataforma
