/*
 * Starts the installed program twice, headless, in the same working folder and with the same
 * runtime folder. While the first copy is still running, the second must end by itself: a normal
 * exit with code 0 and nothing on standard output. The first copy must keep running afterwards.
 * The test then kills it.
 */
#include "tests/menu/instalacion_menu.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QProcess* lanza(const QString& carpeta, const QString& runtime) {
    // No parent is given, so the caller owns the process; the test wraps each one in a unique_ptr.
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both launches share this folder, so the second copy can find the first.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(carpeta);
    p->start(QStringLiteral(SENDALIA_INSTALL_DIR "/sendalia9_10"),
             {QStringLiteral("H"), QStringLiteral("N")});
    return p;
}

} // namespace

TEST(InstanciaUnica, secondStartEndsSilentlyWhileTheFirstRuns) {
    prueba::InstalacionMenu instalacion;
    QTemporaryDir runtime;
    // The folder is limited to its owner (0700), the access Qt expects of XDG_RUNTIME_DIR.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString carpeta = instalacion.ruta(QString());
    std::unique_ptr<QProcess> primero(lanza(carpeta, runtime.path()));
    ASSERT_TRUE(primero->waitForStarted(10000));
    // Long enough for the first copy to hold the lock.
    EXPECT_FALSE(primero->waitForFinished(1500));

    std::unique_ptr<QProcess> segundo(lanza(carpeta, runtime.path()));
    ASSERT_TRUE(segundo->waitForFinished(10000));
    EXPECT_EQ(segundo->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segundo->exitCode(), 0);
    EXPECT_TRUE(segundo->readAllStandardOutput().isEmpty());

    // The second start must not have stopped the first.
    EXPECT_EQ(primero->state(), QProcess::Running);
    // Nothing else ends the first copy.
    primero->kill();
    primero->waitForFinished(5000);
}
