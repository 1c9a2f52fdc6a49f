#pragma once
// The study-route explorer. Until its screen lands: a plain form with the
// operations and components the main screen uses.

#include "core/provisional.h"

class TForm1 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm1() : FormularioProvisional("TForm1", 84, false) {}
    void FormCreate() override;

    // The information set-up and the degree questionnaire, run before the
    // explorer is shown.
    void BotInformacionClick() {}
    void botSendaliacionClick() {}

    QWidget* PanelFP = nullptr;
    int PosicionListaFP = 0;
};
