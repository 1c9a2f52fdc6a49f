#include "platform/ui/modal.h"

#include "platform/entorno.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace plataforma {

int ejecutarModal(QDialog& d) {
    if (const EjecutorModal& e = entorno().modal)
        return e(d);
    return d.exec();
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
