#pragma once
// The navigation between the screens: sets up the screen a request names
// and shows it. The assistant is modal over the main screen, which becomes
// active again when the assistant goes.

#include "ui/navegacion.h"

#include <QObject>

struct Formularios;

class NavegacionPrograma final : public QObject, public ui::Navegacion {
    Q_OBJECT
public:
    explicit NavegacionPrograma(Formularios& f) : f_(f) {}

    bool Abre(const ui::Peticion& p) override;

    // Watches the assistant so the main screen takes over when it hides;
    // call once the assistant exists.
    void VigilaAsistente();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Formularios& f_;
};
