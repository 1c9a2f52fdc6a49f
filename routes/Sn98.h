#pragma once
// The study-route explorer. Until its screen lands: a plain form with the
// operations and components the main screen uses.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class TForm1 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm1() : FormularioProvisional("TForm1", 84, false) {}
    void FormCreate() override;

    // The information set-up and the degree questionnaire, run before the
    // explorer is shown.
    void BotInformacionClick() {}
    void botSendaliacionClick() {}
    // Set up for the view the request names, before the explorer shows.
    void Abre(const ui::IrExplorador& p);

    QWidget* PanelFP = nullptr;
    int PosicionListaFP = 0;
};
