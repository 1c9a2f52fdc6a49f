#include "platform/instancia.h"
#include "platform/ui/modopantalla.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plataforma;

TEST(BloqueoInstancia, secondHolderIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto primero = std::make_unique<BloqueoInstancia>();
    ASSERT_TRUE(primero->adquirir(QStringLiteral("sendalia10.exe"), dir.path()));
    BloqueoInstancia segundo;
    EXPECT_FALSE(segundo.adquirir(QStringLiteral("sendalia10.exe"), dir.path()));
    BloqueoInstancia otroNombre;
    EXPECT_TRUE(otroNombre.adquirir(QStringLiteral("traductor.exe"), dir.path()));
    primero.reset();
    EXPECT_TRUE(segundo.adquirir(QStringLiteral("sendalia10.exe"), dir.path()));
}

TEST(BloqueoInstancia, defaultFolderIsNeverWorldWritable) {
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/tmp");
    EXPECT_NE(BloqueoInstancia::carpetaPorDefecto(), QStringLiteral("/tmp"));
    QTemporaryDir privada;
    QFile::setPermissions(privada.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", privada.path().toLocal8Bit());
    EXPECT_EQ(BloqueoInstancia::carpetaPorDefecto(), privada.path());
    qputenv("XDG_RUNTIME_DIR", antes);
}

TEST(ServicioModosNulo, listsOnlyTheCurrentModeAndRefusesOthers) {
    ServicioModosNulo s(ModoPantalla{1280, 1024, 32});
    ASSERT_EQ(s.modos().size(), 1u);
    EXPECT_EQ(s.modos()[0], (ModoPantalla{1280, 1024, 32}));
    EXPECT_FALSE(s.aplicar({1024, 768, 16}));
    EXPECT_TRUE(s.aplicar({1280, 1024, 32}));
}
