/*
 * Installs a collecting message handler and silences two message prefixes, then logs from the main
 * thread and from a worker thread. Only messages that begin with a silenced text are dropped; the
 * same text later in a message, another prefix or a critical message still reach the handler. The
 * mutex guards the list because the worker thread calls the handler too.
 */
#include "platform/avisosqt.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QMutex cerrojo;
QStringList vistos;

void recoge(QtMsgType, const QMessageLogContext&, const QString& texto) {
    QMutexLocker b(&cerrojo);
    vistos << texto;
}

} // namespace

TEST(AvisosQt, onlyTheNamedWarningsAreKeptOffFromAnyThread) {
    const QtMessageHandler antes = qInstallMessageHandler(recoge);
    plataforma::callarAvisoQt(QString::fromLatin1(plataforma::kAvisoSinCarpetaRuntime));
    plataforma::callarAvisoQt(QStringLiteral("PulseAudioService:"));
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'");
    qWarning("Otro aviso: QStandardPaths: XDG_RUNTIME_DIR not set");
    std::unique_ptr<QThread> hilo(QThread::create([] {
        qWarning("PulseAudioService: pa_context_connect() failed");
        qWarning("PulseAudio: otro");
    }));
    hilo->start();
    hilo->wait();
    qCritical("fallo de verdad");
    EXPECT_EQ(vistos,
              (QStringList{QStringLiteral("Otro aviso: QStandardPaths: XDG_RUNTIME_DIR not set"),
                           QStringLiteral("PulseAudio: otro"), QStringLiteral("fallo de verdad")}));
    // Restores the previous handler so later tests log as usual.
    qInstallMessageHandler(antes);
}
