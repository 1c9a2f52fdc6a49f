#include "platform/ui/cajamensajes.h"

#include <QApplication>
#include <QMessageBox>

namespace plataforma {

void SumideroCajas::aviso(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QApplication::applicationName(), texto, QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void SumideroCajas::error(const QString& texto) {
    QMessageBox caja(QMessageBox::Critical, QApplication::applicationName(), texto,
                     QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

} // namespace plataforma
