// The session bus opened on its own thread is the one the program then uses;
// without a known bus it is tried at once and no thread is left running.
#include "platform/bussesion.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A private session bus for one test, ended with it.
class BusPrivado {
public:
    bool arrancar() {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (programa.isEmpty())
            return false;
        proceso_.start(programa, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                  QStringLiteral("--print-address=1")});
        if (!proceso_.waitForStarted() || !proceso_.waitForReadyRead(5000))
            return false;
        direccion_ = proceso_.readLine().trimmed();
        return !direccion_.isEmpty();
    }
    QByteArray direccion() const { return direccion_; }
    ~BusPrivado() {
        proceso_.kill();
        proceso_.waitForFinished();
    }

private:
    QProcess proceso_;
    QByteArray direccion_;
};

// A listening socket where libdbus looks for the user's bus.
bool creaSocket(const QByteArray& ruta) {
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    if (static_cast<size_t>(ruta.size()) >= sizeof dir.sun_path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    std::memcpy(dir.sun_path, ruta.constData(), static_cast<size_t>(ruta.size()));
    const bool hecho = ::bind(fd, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
    ::close(fd);
    return hecho;
}

} // namespace

TEST(BusSesion, aBusIsKnownByItsAddressOrTheUsersSocket) {
    QTemporaryDir conSocket, sinBus, conFichero;
    ASSERT_TRUE(conSocket.isValid() && sinBus.isValid() && conFichero.isValid());
    ASSERT_TRUE(creaSocket(QFile::encodeName(conSocket.path()) + "/bus"));
    QFile fichero(conFichero.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    const QByteArray socket = QFile::encodeName(conSocket.path());
    struct Caso {
        const char* nombre;
        QByteArray direccion, runtime;
        bool conocido;
    } casos[] = {
        {"an address", "unix:path=/run/user/1000/bus", {}, true},
        {"an address wins over the socket", "tcp:host=localhost,port=1", socket, true},
        {"an autolaunch address", "autolaunch:", socket, false},
        {"autolaunch among others", "unix:path=/nonexistent;autolaunch:", {}, false},
        {"the user's socket", {}, socket, true},
        {"a runtime folder without a bus", {}, QFile::encodeName(sinBus.path()), false},
        {"a file called bus", {}, QFile::encodeName(conFichero.path()), false},
        {"no address and no runtime folder", {}, {}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(plataforma::busDeSesionConocido(c.direccion, c.runtime), c.conocido) << c.nombre;
}

TEST(BusSesion, withoutAKnownBusItIsTriedAtOnceAndKeptFailed) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1);
    // No X display to launch one on either.
    unsetenv("DISPLAY");
    std::jthread hilo = plataforma::conectarBusEnSegundoPlano();
    EXPECT_FALSE(hilo.joinable());
    // A bus that appears later is not tried: nothing forks once threads run.
    BusPrivado bus;
    if (!bus.arrancar())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.direccion().constData(), 1);
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
}

TEST(BusSesion, theConnectionMadeOnTheThreadIsTheProgramsOwn) {
    BusPrivado bus;
    if (!bus.arrancar())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.direccion().constData(), 1);
    plataforma::conectarBusEnSegundoPlano().join();
    // Asked again, Qt hands out that connection and makes no new one.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sendalia-bus", 1);
    const QDBusConnection c = QDBusConnection::sessionBus();
    ASSERT_TRUE(c.isConnected());
    // Answers on this thread, where the accessibility bridge asks.
    EXPECT_TRUE(c.interface()->isServiceRegistered(c.baseService()).value());
}

TEST(BusSesion, withoutABusTheThreadEndsAndNothingIsConnected) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sendalia-bus", 1);
    plataforma::conectarBusEnSegundoPlano().join();
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
}
