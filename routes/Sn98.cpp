#include "routes/Sn98.h"

#include "core/enlace.h"

void TForm1::FormCreate() {
    FormularioProvisional::FormCreate();
    PanelFP = new QWidget(this);
    PanelFP->setObjectName(QStringLiteral("PanelFP"));
    PanelFP->hide();
    PosicionListaFP = 0;
}

void TForm1::Abre(const ui::IrExplorador& p) {
    if (p.reiniciaListaFP)
        PosicionListaFP = 0;
    switch (p.vista) {
    case ui::IrExplorador::Vista::Carreras:
        BotInformacionClick();
        break;
    case ui::IrExplorador::Vista::FP:
        if (PanelFP)
            PanelFP->show();
        break;
    case ui::IrExplorador::Vista::Cuestionario:
        botSendaliacionClick();
        break;
    }
}
