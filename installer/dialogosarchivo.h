#pragma once
// The archive reader's default dialogs as real Qt dialogs: the class
// library's confirmation box (caption "Confirmation", its French button
// captions) and its one-line input box.

#include "installer/zip/zfdialogos.h"

class QWidget;

namespace colocador {

class DialogosArchivoQt final : public zf::DialogosZF {
public:
    explicit DialogosArchivoQt(QWidget* padre = nullptr) : padre_(padre) {}
    Boton confirmar(const QString& texto, const std::vector<Boton>& botones) override;
    std::optional<QString> pedirTexto(const QString& titulo, const QString& etiqueta,
                                      const QString& inicial) override;

private:
    QWidget* padre_;
};

} // namespace colocador
