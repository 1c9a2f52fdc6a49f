#include "platform/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace plataforma {

namespace {

EjecutorModal& ejecutor() {
    static EjecutorModal e;
    return e;
}

} // namespace

int ejecutarModal(QDialog& d) {
    if (ejecutor())
        return ejecutor()(d);
    return d.exec();
}

void establecerEjecutorModal(EjecutorModal e) {
    ejecutor() = std::move(e);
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
