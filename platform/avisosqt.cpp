#include "platform/avisosqt.h"

#include <QMutex>
#include <QStringList>
#include <cstdio>

namespace plataforma {
namespace {

QMutex& cerrojo() {
    static QMutex m;
    return m;
}

QStringList& callados() {
    static QStringList l;
    return l;
}

QtMessageHandler& anterior() {
    static QtMessageHandler h = nullptr;
    return h;
}

void filtro(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    QtMessageHandler siguiente = nullptr;
    {
        QMutexLocker bloqueo(&cerrojo());
        for (const QString& inicio : std::as_const(callados())) {
            if (texto.startsWith(inicio))
                return;
        }
        siguiente = anterior();
    }
    if (siguiente) {
        siguiente(tipo, contexto, texto);
    } else {
        const QByteArray linea = qFormatLogMessage(tipo, contexto, texto).toLocal8Bit();
        std::fprintf(stderr, "%s\n", linea.constData());
    }
}

} // namespace

void callarAvisoQt(const QString& inicio) {
    QMutexLocker bloqueo(&cerrojo());
    if (callados().isEmpty())
        anterior() = qInstallMessageHandler(filtro);
    if (!callados().contains(inicio))
        callados().push_back(inicio);
}

} // namespace plataforma
