#pragma once
// The splash window shown while the screens are created: the header
// picture, the program's name and a progress bar.

#include <QWidget>

class QLabel;
class QProgressBar;

class TBienvenida final : public QWidget {
    Q_OBJECT
public:
    // `logo` is the header picture the data layer already read; a null one
    // shows "Faltan ficheros. Vuelva a instalar Sendalia" and no picture.
    explicit TBienvenida(const QImage& logo, QWidget* padre = nullptr);

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;

private:
    void FormCreate(const QImage& logo);
};

// The splash while the screens are created; closed (and null) once the main
// screen shows.
extern TBienvenida* Bienvenida;
void CierraBienvenida();
