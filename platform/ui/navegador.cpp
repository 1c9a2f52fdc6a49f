#include "platform/ui/navegador.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace plataforma {

void abreEnNavegador(const QUrl& url, std::function<void()> siNoAbre) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            siNoAbre();
        return;
    }
    // xdg-open may wait for the browser it starts; its failure (no method
    // to open the address) comes as its exit status.
    auto* p = new QProcess(QCoreApplication::instance());
    QObject::connect(p, &QProcess::errorOccurred, p, [p, siNoAbre](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        siNoAbre();
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::finished, p,
                     [p, siNoAbre](int codigo, QProcess::ExitStatus estado) {
                         // Killed (the program ending first) is no failure.
                         if (estado == QProcess::NormalExit && codigo != 0)
                             siNoAbre();
                         p->deleteLater();
                     });
    p->start(xdgOpen, {url.toString(QUrl::FullyEncoded)});
}

} // namespace plataforma
