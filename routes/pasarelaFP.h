#pragma once
// The bridge screen, shown modally. Until its screen lands: a plain form.

#include "ui/provisional.h"

class TForm6 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm6() : FormularioProvisional("TForm6", 46, true) {}
    void MuestraPasarelaFP() {}
    void Vuelve() override { hide(); }
};
