#pragma once
// The FP Grado Medio screen. Until its screen lands: a plain form with the
// helicopter timer the main screen's door sets.

#include "core/provisional.h"

class QTimer;

class TForm3 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm3();
    QTimer* heli = nullptr;
    int PosicionListaFP2 = 0;
};
