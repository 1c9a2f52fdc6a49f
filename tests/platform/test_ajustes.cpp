/*
 * Checks the settings reader in two ways. Text given to desdeTexto is parsed into keys that are
 * found regardless of case, with trimmed values, and missing keys fall back to the caller's
 * default. Reading from disk goes through leerBytes, which stops at kMaxBytesAjustes and returns
 * only whole lines, whatever sits at the path.
 */
#include "platform/ajustes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace plataforma;

namespace {

bool escribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

} // namespace

// A value is split at its first '=' only, so LetraTema keeps "x=y"; a line with no '=' such as
// "roto" adds no key, and N reads as false.
TEST(Ajustes, readsKeysWithoutCaseAndKeepsDefaults) {
    const auto a = Ajustes::desdeTexto(
        QStringLiteral("; muestra\r\n[Sendalia]\r\nNombreCentro = IES Miguel de Unamuno \r\n"
                       "codigoidioma=2\r\nAnimacionActiva=N\r\nroto\r\nLetraTema=x=y\r\n"));
    EXPECT_EQ(a.texto(QStringLiteral("nombrecentro")), QStringLiteral("IES Miguel de Unamuno"));
    EXPECT_EQ(a.entero(QStringLiteral("CodigoIdioma"), 0), 2);
    EXPECT_FALSE(a.logico(QStringLiteral("AnimacionActiva"), true));
    EXPECT_EQ(a.texto(QStringLiteral("LetraTema")), QStringLiteral("x=y"));
    EXPECT_EQ(a.entero(QStringLiteral("Falta"), 7), 7);
    EXPECT_TRUE(a.logico(QStringLiteral("Falta"), true));
    EXPECT_FALSE(a.contiene(QStringLiteral("roto")));
}

TEST(Ajustes, missingFileIsEmpty) {
    const auto a = Ajustes::leer(QStringLiteral("/nonexistent/sendalia.ini"));
    EXPECT_FALSE(a.contiene(QStringLiteral("NombreCentro")));
}

// Whatever stands in the file's place, reading it ends at once with at most
// the bound read, keeps the settings that come whole before the bound and
// leaves the rest to the defaults. A FIFO without a writer would block an
// ordinary open, a link to /dev/zero or a runaway line grow without end.
TEST(Ajustes, readsOnlyTheStartOfARegularFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("sendalia.ini"));
    const QByteArray relleno(kMaxBytesAjustes, ';');
    // Each case prepares the path, then checks the bytes read and the two settings parsed from
    // them; a null letraTema means the "N" default must come back.
    const struct Caso {
        const char* nombre;
        std::function<bool()> prepara;
        const char* letraTema; // nullptr: the default
        int codigoIdioma;
        qsizetype bytes; // read, within the bound
    } casos[] = {
        {"regular file", [&] { return escribe(ruta, "LetraTema=H\r\nCodigoIdioma=2\r\n"); }, "H", 2,
         29},
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0; }, nullptr,
         0, 0},
        {"link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), ruta); },
         nullptr, 0, 0},
        {"folder", [&] { return QDir(dir.path()).mkdir(QStringLiteral("sendalia.ini")); }, nullptr,
         0, 0},
        {"huge line after a setting",
         [&] {
             // The 12 bytes read are exactly "LetraTema=H\n": the runaway line is never whole
             // within the bound, so it and everything after it are dropped.
             return escribe(ruta,
                            "LetraTema=H\n" + QByteArray(4 << 20, 'x') + "\nCodigoIdioma=2\n");
         },
         "H", 0, 12},
        {"setting cut at the bound",
         [&] { return escribe(ruta, relleno.left(kMaxBytesAjustes - 5) + "\nCodigoIdioma=2\n"); },
         nullptr, 0, kMaxBytesAjustes - 4},
        {"300 MB without a line end",
         [&] {
             QFile f(ruta);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64{300} << 20);
         },
         nullptr, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // One case leaves a folder at the path, so both a file and a folder are removed before
        // every case starts.
        QFile::remove(ruta);
        QDir(dir.path()).rmdir(QStringLiteral("sendalia.ini"));
        ASSERT_TRUE(c.prepara());
        const QByteArray bytes = Ajustes::leerBytes(ruta);
        EXPECT_LE(bytes.size(), kMaxBytesAjustes);
        EXPECT_EQ(bytes.size(), c.bytes);
        const Ajustes a = Ajustes::leer(ruta);
        EXPECT_EQ(a.texto(QStringLiteral("LetraTema"), QStringLiteral("N")),
                  QString::fromLatin1(c.letraTema ? c.letraTema : "N"));
        EXPECT_EQ(a.entero(QStringLiteral("CodigoIdioma"), 0), c.codigoIdioma);
    }
}
