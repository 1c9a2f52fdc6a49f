#include "platform/ui/modal.h"

#include "platform/entorno.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWindow>

namespace plataforma {

int ejecutarModal(QDialog& d) {
    if (const EjecutorModal& e = entorno().modal)
        return e(d);
    if (d.testAttribute(Qt::WA_WState_Created))
        d.raise();
    return d.exec();
}

void transitoriaDe(QWidget& ventana, const QWidget* llamante) {
    if (!llamante)
        return;
    QWidget* sobre = llamante->window();
    if (sobre == &ventana)
        return;
    // Both need their native windows for the link.
    ventana.winId();
    sobre->winId();
    ventana.windowHandle()->setTransientParent(sobre->windowHandle());
}

bool preguntaSistema(const QString& texto, QWidget* padre) {
    QApplication::beep();
    QMessageBox caja(QMessageBox::Question, QString(), texto, QMessageBox::Yes | QMessageBox::No,
                     padre);
    caja.setObjectName(QStringLiteral("preguntaSistema"));
    caja.setTextFormat(Qt::PlainText);
    caja.setDefaultButton(QMessageBox::Yes);
    return ejecutarModal(caja) == QMessageBox::Yes;
}

} // namespace plataforma
