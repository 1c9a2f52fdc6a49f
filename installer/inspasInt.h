#pragma once
// The installer's only window: pictures on the left, the school year, the
// folder box with its browser, "Cancelar" and "Instalar".

#include "installer/instalacion.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace colocador {

class ServicioDialogos;

class TfmMain final : public QWidget {
    Q_OBJECT
public:
    TfmMain(ServicioDialogos& dialogos, Extractor& extractor, EntornoXdg entorno,
            QString ejecutable, QWidget* padre = nullptr);

    // The globals of the window's unit: the target folder taken from the box
    // at "Instalar", and the folder the shortcuts point into.
    const QString& dirInstalacion() const { return dirInstalacion_; }
    const QString& dirPrograma() const { return dirPrograma_; }

public slots:
    void button2Click();
    void BotSiguienteClick();
    void BotCancelarClick();

private:
    void FormCreate();

    ServicioDialogos& dialogos_;
    QString home_;
    Instalador instalador_;
    QString dirInstalacion_;
    QString dirPrograma_;

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditFiche = nullptr;
    QPushButton* button2 = nullptr;
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotSiguiente = nullptr;
};

// Texts keep their carriage returns; a Qt label breaks lines at LF.
QString paraMostrar(QString texto);

} // namespace colocador
