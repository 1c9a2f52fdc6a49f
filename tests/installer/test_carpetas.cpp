// The installation folder and the XDG shortcut folders.
#include "installer/carpetas.h"
#include "tests/installer/imprimir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace colocador;

namespace {

// The parent folders are made first. An ASSERT inside this void helper only returns from the
// helper, so the calling test keeps running.
void escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A fake home with its own XDG variables.
struct CasaFalsa {
    QTemporaryDir dir;
    // Only the home is set; the other two members are empty, so the functions under test fall back
    // to their defaults under this temporary home.
    EntornoXdg entorno() const { return {dir.path(), {}, {}}; }
    QString ruta(const QString& r) const { return dir.filePath(r); }
};

} // namespace

// An empty input stays empty rather than becoming the current folder. Relative input is joined to
// the current folder. ".." is resolved, a trailing slash is dropped and "//" collapses to one
// slash.
TEST(CarpetaInstalacion, typedFolderIsMadeAbsoluteAgainstTheCurrentFolder) {
    const QString cwd = QDir::currentPath();
    const struct {
        const char* escrita;
        QString esperada;
    } casos[] = {
        {"", QString()},
        {"Sendalia", cwd + QStringLiteral("/Sendalia")},
        {"a/../b c", cwd + QStringLiteral("/b c")},
        {"/opt/Sendalia9_10/", QStringLiteral("/opt/Sendalia9_10")},
        {"/tmp//x", QStringLiteral("/tmp/x")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrita);
        EXPECT_EQ(carpetaAbsoluta(QString::fromUtf8(c.escrita)), c.esperada);
    }
}

// A trailing slash on the home must not produce a doubled separator.
TEST(CarpetaInstalacion, defaultIsSendaliaInTheHomeFolder) {
    EXPECT_EQ(carpetaPredeterminada(QStringLiteral("/home/ana")),
              QStringLiteral("/home/ana/Sendalia9_10"));
    EXPECT_EQ(carpetaPredeterminada(QStringLiteral("/home/ana/")),
              QStringLiteral("/home/ana/Sendalia9_10"));
}

// The start folder is the nearest existing ancestor after cleaning the path. For example "a/b/c/d"
// gives "a/b", and "a/../a/x" gives "a". Relative or empty input goes to the home, as does an
// absolute path whose only existing ancestor is the root.
TEST(CarpetaInstalacion, browserStartsAtTheNearestExistingFolderOfTheBoxOrAtHome) {
    QTemporaryDir casa;
    ASSERT_TRUE(QDir().mkpath(casa.filePath(QStringLiteral("a/b"))));
    const QString home = casa.path();
    const struct {
        QString escrita;
        QString inicial;
    } casos[] = {
        {casa.filePath(QStringLiteral("a/b")), casa.filePath(QStringLiteral("a/b"))},
        {casa.filePath(QStringLiteral("a/b/c/d")), casa.filePath(QStringLiteral("a/b"))},
        {casa.filePath(QStringLiteral("a/../a/x")), casa.filePath(QStringLiteral("a"))},
        {QStringLiteral("relativa/Sendalia9_10"), home}, // not against the current folder
        {QString(), home},
        {QStringLiteral("/no-existe-en-ningun-sitio/x"), home}, // only the root exists
    };
    for (const auto& c : casos)
        EXPECT_EQ(carpetaInicialExaminar(c.escrita, home), c.inicial) << c.escrita.toStdString();
}

// Only the last level may be created. A missing parent makes the call fail and leaves nothing
// behind. An existing file or an empty path also fails.
TEST(CarpetaInstalacion, createsOnlyTheLastLevelAndReusesAnExistingFolder) {
    QTemporaryDir t;
    const QString nueva = t.filePath(QStringLiteral("nueva"));
    EXPECT_TRUE(crearCarpetaInstalacion(nueva));
    EXPECT_TRUE(QFileInfo(nueva).isDir());
    EXPECT_TRUE(crearCarpetaInstalacion(nueva)) << "an existing folder is used as it is";

    EXPECT_FALSE(crearCarpetaInstalacion(t.filePath(QStringLiteral("falta/hija"))));
    EXPECT_FALSE(QFileInfo::exists(t.filePath(QStringLiteral("falta"))));

    escribir(t.filePath(QStringLiteral("fichero")), "x");
    EXPECT_FALSE(crearCarpetaInstalacion(t.filePath(QStringLiteral("fichero"))));
    EXPECT_FALSE(crearCarpetaInstalacion(QString()));
}

TEST(UserDirs, readsTheDesktopValueAsTheShellWould) {
    const QString home = QStringLiteral("/home/ana");
    const struct {
        const char* contenido;
        const char* esperado;
    } casos[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n", "/home/ana/Escritorio"},
        {"# comentario\nXDG_DOWNLOAD_DIR=\"$HOME/D\"\nXDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/ana/"},
        {"XDG_DESKTOP_DIR=\"/srv/mesa de \\\"trabajo\\\"\"\n", "/srv/mesa de \"trabajo\""},
        {"XDG_DESKTOP_DIR=\"$HOME/a\\\\b\"\n", "/home/ana/a\\b"},
        {"XDG_DESKTOP_DIR='$HOME/literal'\n", "$HOME/literal"},
        {"XDG_DESKTOP_DIR=\"$HOME/uno\"\nXDG_DESKTOP_DIR=\"$HOME/dos\"\n", "/home/ana/dos"},
        {"XDG_DESKTOP_DIR=\"$HOME\"\r\n", "/home/ana"},
        {"XDG_DESKTOP_DIR=${HOME}/x\\ y\n", "/home/ana/x y"},
        {"XDG_MUSIC_DIR=\"$HOME/M\"\n", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido);
        EXPECT_EQ(valorUserDirs(QString::fromUtf8(c.contenido), QStringLiteral("DESKTOP"), home),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(CarpetaEscritorio, usesTheConfiguredFolderWhenItExists) {
    CasaFalsa casa;
    QDir().mkpath(casa.ruta(QStringLiteral("Escritorio")));
    escribir(casa.ruta(QStringLiteral(".config/user-dirs.dirs")),
             "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");
    EXPECT_EQ(carpetaEscritorio(casa.entorno()), casa.ruta(QStringLiteral("Escritorio")));

    // $XDG_CONFIG_HOME, when absolute, holds the file instead.
    QTemporaryDir config;
    escribir(config.filePath(QStringLiteral("user-dirs.dirs")), "XDG_DESKTOP_DIR=\"$HOME/\"\n");
    EntornoXdg e = casa.entorno();
    // An absolute configHome takes the file's place. There "$HOME/" resolves to the home path
    // without its trailing slash.
    e.configHome = config.path();
    EXPECT_EQ(carpetaEscritorio(e), casa.dir.path());
}

// Every case here, whether no file, no key, an empty value, the root, a relative path or a missing
// folder, falls back to <home>/Desktop, which must then exist as a folder.
TEST(CarpetaEscritorio, fallsBackToTheCreatedDefaultAndNeverTheRoot) {
    const struct {
        const char* nombre;
        const char* contenido; // nullptr: no user-dirs.dirs at all
    } casos[] = {
        {"no file", nullptr},
        {"no desktop key", "XDG_MUSIC_DIR=\"$HOME/M\"\n"},
        {"empty value", "XDG_DESKTOP_DIR=\"\"\n"},
        {"root", "XDG_DESKTOP_DIR=\"/\"\n"},
        {"root spelt twice", "XDG_DESKTOP_DIR=\"//\"\n"},
        {"relative", "XDG_DESKTOP_DIR=\"Escritorio\"\n"},
        {"missing folder", "XDG_DESKTOP_DIR=\"$HOME/NoExiste\"\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CasaFalsa casa;
        if (c.contenido)
            escribir(casa.ruta(QStringLiteral(".config/user-dirs.dirs")), c.contenido);
        const QString r = carpetaEscritorio(casa.entorno());
        EXPECT_EQ(r, casa.ruta(QStringLiteral("Desktop")));
        EXPECT_TRUE(QFileInfo(r).isDir());
    }
}

TEST(CarpetaAplicaciones, isUnderXdgDataHomeOrItsDefaultAndIsCreated) {
    CasaFalsa casa;
    EntornoXdg e = casa.entorno();
    EXPECT_EQ(carpetaAplicaciones(e), casa.ruta(QStringLiteral(".local/share/applications")));
    EXPECT_TRUE(QFileInfo(casa.ruta(QStringLiteral(".local/share/applications"))).isDir());

    // A relative dataHome is ignored in favour of the .local/share default.
    e.dataHome = QStringLiteral("relativo/datos");
    EXPECT_EQ(carpetaAplicaciones(e), casa.ruta(QStringLiteral(".local/share/applications")));

    QTemporaryDir datos;
    e.dataHome = datos.path();
    EXPECT_EQ(carpetaAplicaciones(e), datos.filePath(QStringLiteral("applications")));
    EXPECT_TRUE(QFileInfo(datos.filePath(QStringLiteral("applications"))).isDir());
}
