#pragma once
// A screen whose real form another piece of work brings: a plain window
// with its caption and a way back, so the main screen's doors open it and
// the student returns.

#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {
class Servicios;
}

class FormularioProvisional : public QWidget {
    Q_OBJECT
public:
    // `nombreClase` is the form's class name (its objectName), `textoTitulo`
    // the text slot of its caption (0: none).
    FormularioProvisional(ui::Servicios& servicios, const char* nombreClase, int textoTitulo,
                          bool modal);

    // Captions from the text slots; the window centres itself in the
    // static mode.
    virtual void FormCreate();
    // Back: hides the screen and shows where the student came from.
    virtual void Vuelve();

    QLabel* LabelTitulo = nullptr;
    QPushButton* BotRetroceder = nullptr;

protected:
    ui::Servicios& servicios_;

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int textoTitulo_;
};
