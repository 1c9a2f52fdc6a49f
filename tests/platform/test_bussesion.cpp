// The session bus opened on its own thread is the one the program then uses.
#include "platform/bussesion.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace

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
