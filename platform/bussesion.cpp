#include "platform/bussesion.h"

#include <QDBusConnection>

#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

bool busDeSesionConocido(const QByteArray& direccion, const QByteArray& carpetaRuntime) {
    if (!direccion.isEmpty())
        return !direccion.contains("autolaunch:");
    if (carpetaRuntime.isEmpty())
        return false;
    // The same test libdbus makes before it falls back to autolaunch.
    struct stat st {};
    const QByteArray ruta = carpetaRuntime + "/bus";
    return ::stat(ruta.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

std::jthread conectarBusEnSegundoPlano() {
    // Qt keeps one session connection for the whole program: the bridge
    // takes this one.
    if (busDeSesionConocido(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR")))
        return std::jthread([] { QDBusConnection::sessionBus(); });
    // Without a known bus libdbus forks to launch one. A child forked while
    // other threads allocate can hang on a lock one of them held, and the
    // program would wait for it for ever; with no other thread yet, nothing
    // is held. Qt keeps the failed connection too, so nobody forks later.
    QDBusConnection::sessionBus();
    return {};
}

} // namespace plataforma
