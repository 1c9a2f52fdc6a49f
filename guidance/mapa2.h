#pragma once
// The FP Grado Medio screen. Until its screen lands: a plain form with the
// helicopter timer the main screen's door sets.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class QTimer;

class TForm3 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm3();
    // The helicopter's introduction runs until the student has seen it.
    void Abre(const ui::IrFPGradoMedio& p);
    QTimer* heli = nullptr;
    int PosicionListaFP2 = 0;
};
