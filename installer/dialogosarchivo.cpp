#include "installer/dialogosarchivo.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace colocador {

zf::DialogosZF::Boton DialogosArchivoQt::confirmar(const QString& texto,
                                                   const std::vector<Boton>& botones) {
    QMessageBox caja(QMessageBox::Question, tituloConfirmacion(), texto, QMessageBox::NoButton,
                     padre_);
    caja.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, Boton>> mapa;
    for (const Boton b : botones)
        mapa.emplace_back(caja.addButton(textoBoton(b), QMessageBox::ActionRole), b);
    caja.exec();
    for (const auto& [boton, b] : mapa) {
        if (caja.clickedButton() == boton)
            return b;
    }
    return Ninguno; // closed with the window's button or Esc
}

std::optional<QString> DialogosArchivoQt::pedirTexto(const QString& titulo, const QString& etiqueta,
                                                     const QString& inicial) {
    bool ok = false;
    const QString t =
        QInputDialog::getText(padre_, titulo, etiqueta, QLineEdit::Normal, inicial, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

} // namespace colocador
