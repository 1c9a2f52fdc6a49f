#include "installer/zip/dialogosqt.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace zf {

DialogosZF::Boton DialogosQt::confirmar(const QString& texto, const std::vector<Boton>& botones) {
    QMessageBox caja(QMessageBox::Question, tituloConfirmacion(), texto, QMessageBox::NoButton,
                     padre_);
    caja.setObjectName(QStringLiteral("ConfirmacionZF"));
    caja.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, Boton> mapa;
    for (const Boton b : botones) {
        const bool rechazo = b == Non || b == Annuler || b == Abandonner;
        QPushButton* p = caja.addButton(textoBoton(b), rechazo ? QMessageBox::RejectRole
                                                               : QMessageBox::AcceptRole);
        mapa[p] = b;
    }
    // Closing the window is not any button.
    caja.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    caja.exec();
    const auto it = mapa.find(caja.clickedButton());
    return it == mapa.end() ? Ninguno : it->second;
}

std::optional<QString> DialogosQt::pedirTexto(const QString& titulo, const QString& etiqueta,
                                              const QString& inicial) {
    QInputDialog d(padre_);
    d.setObjectName(QStringLiteral("ContrasenaZF"));
    d.setWindowTitle(titulo);
    d.setLabelText(etiqueta);
    d.setTextValue(inicial);
    d.setTextEchoMode(QLineEdit::Normal);
    d.setOkButtonText(textoBoton(OK));
    d.setCancelButtonText(textoBoton(Annuler));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

} // namespace zf
