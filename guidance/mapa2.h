#pragma once
// The FP Grado Medio screen. Until its screen lands: a plain form with the
// helicopter timer the main screen's door sets.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class QTimer;

class TForm3 final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit TForm3(ui::Servicios& s);
    // The helicopter's introduction when the request asks for it.
    void Abre(const ui::IrFPGradoMedio& p);
    QTimer* heli = nullptr;
    int PosicionListaFP2 = 0;
};
