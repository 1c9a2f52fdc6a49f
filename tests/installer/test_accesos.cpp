// The desktop entries: valid by desktop-file-validate, and started by a real
// launcher (GLib's `gio launch`) they run the program in the exact folder.
#include "installer/accesos.h"
#include "tests/installer/imprimir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace colocador;

namespace {

// Runs a tool; returns its exit code and fills `salida` with both streams.
int ejecutar(const QString& programa, const QStringList& args, QString* salida) {
    // The merged channel mode sends the tool's error stream into `salida` as well, so a warning
    // printed on stderr still shows up in the text the caller checks.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    // The tool gets up to 20000 ms (20 s). If it is still running after that, the function returns
    // -1 and leaves `salida` untouched.
    if (!p.waitForFinished(20000))
        return -1;
    *salida = QString::fromUtf8(p.readAll());
    // A crash also gives -1. A tool killed by a signal therefore never reads as the 0 the tests
    // expect.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Folder names a user may well type or pick.
const char* const kNombres[] = {
    "Sendalia 9_10",
    "mis \"datos\"",
    "cuesta $HOME y $(echo no)",
    "100% útil %f %%",
    "barra\\invertida\\n y \\\\ doble",
    "comilla 'simple' y `orden`",
    "año; a&b | c > d < e * ? # ~",
};

// Installs a stand-in main program that records where it was started.
void programaFalso(const QString& carpeta, const QString& informe) {
    QFile f(QDir(carpeta).filePath(QString::fromLatin1(kProgramaPrincipal)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes three lines to the file named by SENDALIA_INFORME: its working folder, the
    // path it was called by ($0), and its argument count ($#). The report path comes from the
    // environment, not from the script text, so the folder name never has to be quoted inside the
    // script.
    f.write("#!/bin/sh\n{ pwd; printf '%s\\n' \"$0\" \"$#\"; } > \"$SENDALIA_INFORME\"\n");
    f.close();
    // Without the owner's execute bit the launcher could not run the script.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    // The variable is set in the test process, so it reaches the script only through the
    // environment handed down to gio and from gio to the program.
    qputenv("SENDALIA_INFORME", QFile::encodeName(informe));
}

} // namespace

// Each expected Exec value is escaped twice: once by Exec quoting, then again as a string value.
// For example `"` becomes `\"` and then `\\"`, `$x` becomes `\$x` and then `\\$x`, and one
// backslash ends up as four. A path holding % is expected as %% with /usr/bin/env in front.
TEST(EntradaEscritorio, escapesEachLayerOfExecAndPath) {
    const struct {
        const char* programa;
        const char* exec;
    } casos[] = {
        {"/a/sendalia9_10", "\"/a/sendalia9_10\""},
        {"/mis \"d\"/p", "\"/mis \\\\\"d\\\\\"/p\""},
        {"/c$x/p", "\"/c\\\\$x/p\""},
        {"/b\\n/p", "\"/b\\\\\\\\n/p\""},
        {"/`o`/p", "\"/\\\\`o\\\\`/p\""},
        {"/100%/p", "/usr/bin/env \"/100%%/p\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        EXPECT_EQ(valorExec(QString::fromUtf8(c.programa)), QString::fromUtf8(c.exec));
    }
    // Only the leading space becomes \s; the space inside "e f" stays as it is. A backslash, tab,
    // newline and carriage return each become their two-character escape.
    EXPECT_EQ(escaparValor(QStringLiteral(" a\\b\tc\nd\re f")),
              QStringLiteral("\\sa\\\\b\\tc\\nd\\re f"));
}

TEST(EntradaEscritorio, validEntriesStartTheProgramInTheExactFolder) {
    QTemporaryDir base;
    QTemporaryDir accesos;
    const QString informe = base.filePath(QStringLiteral("informe"));
    for (const char* nombre : kNombres) {
        const QString carpeta = base.filePath(QString::fromUtf8(nombre));
        SCOPED_TRACE(carpeta.toStdString());
        ASSERT_TRUE(QDir().mkpath(carpeta));
        programaFalso(carpeta, informe);
        const QString programa = QDir(carpeta).filePath(QString::fromLatin1(kProgramaPrincipal));

        QString error;
        ASSERT_TRUE(crearAccesoDirecto(programa, carpeta, accesos.path(), &error))
            << error.toStdString();
        const QString entrada = accesos.filePath(QString::fromLatin1(kNombreAcceso));
        EXPECT_TRUE(QFileInfo(entrada).isExecutable());

        QString salida;
        EXPECT_EQ(ejecutar(QStringLiteral("desktop-file-validate"), {entrada}, &salida), 0);
        // The validator's output is merged, so an empty string means no error, warning or hint on
        // either stream.
        EXPECT_EQ(salida, QString()) << "no warnings or hints";

        // The report left by the previous folder name is removed, so the wait below cannot be
        // satisfied by old content.
        QFile::remove(informe);
        EXPECT_EQ(ejecutar(QStringLiteral("gio"), {QStringLiteral("launch"), entrada}, &salida), 0)
            << salida.toStdString();
        // gio does not wait for the program.
        for (int i = 0; i < 100 && QFileInfo(informe).size() == 0; ++i)
            QThread::msleep(50);
        // The loop stops as soon as the file has any content, which could be only the first line.
        // This extra pause gives the script time to write the rest. At most the wait is 100 × 50
        // ms = 5 s plus this pause.
        QThread::msleep(50);
        QFile f(informe);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The script ends with a newline, so splitting three lines gives a fourth, empty element.
        // That is why the check is "at least 3".
        const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        ASSERT_GE(lineas.size(), 3);
        EXPECT_EQ(lineas.at(0), carpeta) << "working folder";
        EXPECT_EQ(lineas.at(1), programa);
        EXPECT_EQ(lineas.at(2), QStringLiteral("0")) << "no arguments";
    }
}

// An empty folder, "/" and "//" must each be refused with an error message. The final check
// confirms no entry was left at the root.
TEST(EntradaEscritorio, isNeverWrittenToTheRootOrAnEmptyFolder) {
    for (const char* carpeta : {"", "/", "//"}) {
        SCOPED_TRACE(carpeta);
        QString error;
        EXPECT_FALSE(crearAccesoDirecto(QStringLiteral("/a/sendalia9_10"), QStringLiteral("/a"),
                                        QString::fromUtf8(carpeta), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/") + QString::fromLatin1(kNombreAcceso)));
}

TEST(EntradaEscritorio, aFolderThatCannotBeWrittenIsReported) {
    QTemporaryDir t;
    QString error;
    EXPECT_FALSE(crearAccesoDirecto(QStringLiteral("/a/sendalia9_10"), QStringLiteral("/a"),
                                    t.filePath(QStringLiteral("no/existe")), &error));
    EXPECT_FALSE(error.isEmpty());
}
