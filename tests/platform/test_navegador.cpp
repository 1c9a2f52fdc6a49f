// The shell's "open" of a web address through xdg-open: a failure of
// xdg-open (no browser it knows) reaches the caller once; a start, or
// xdg-open killed, does not. A script stands in for xdg-open on PATH.

#include "platform/ui/navegador.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class Navegador : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pathAntes_ = qgetenv("PATH");
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", pathAntes_); }

    // An xdg-open that writes its argument beside itself and ends with
    // `codigo`.
    void xdgOpen(int codigo) {
        QFile f(dir_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                    .arg(dir_.filePath(QStringLiteral("abierta")))
                    .arg(codigo)
                    .toLocal8Bit());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Events until the script has ended and its process is gone.
    void espera() {
        const QDeadlineTimer limite(10000);
        while (!limite.hasExpired() && !QFile::exists(dir_.filePath(QStringLiteral("abierta"))))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int i = 0; i < 40; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    }
    QString abierta() const {
        QFile f(dir_.filePath(QStringLiteral("abierta")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir_;
    QByteArray pathAntes_;
};

TEST_F(Navegador, aFailedXdgOpenIsReportedOnceAndAStartIsNot) {
    const QUrl url(QStringLiteral("http://www.example.org/fp?a=1"));
    const struct {
        int codigo;
        int avisos;
    } casos[] = {{3, 1}, {4, 1}, {0, 0}};
    for (const auto& c : casos) {
        QFile::remove(dir_.filePath(QStringLiteral("abierta")));
        xdgOpen(c.codigo);
        int avisos = 0;
        plataforma::abreEnNavegador(url, [&] { ++avisos; });
        espera();
        EXPECT_EQ(abierta(), url.toString()) << c.codigo;
        EXPECT_EQ(avisos, c.avisos) << "exit status " << c.codigo;
    }
}

} // namespace
