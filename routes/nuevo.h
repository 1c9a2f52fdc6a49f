#pragma once
// The assistant, shown modally over the main screen. Until its screen
// lands: a plain form; leaving it ends the assistant mode.

#include "ui/provisional.h"

class TForm5 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm5() : FormularioProvisional("TForm5", 6, true) {}
    void FormCreate() override;
    void ShowModal();
    void Vuelve() override;
};
