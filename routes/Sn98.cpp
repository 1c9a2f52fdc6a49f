#include "routes/Sn98.h"

#include "core/enlace.h"

void TForm1::FormCreate() {
    FormularioProvisional::FormCreate();
    PanelFP = new QWidget(this);
    PanelFP->setObjectName(QStringLiteral("PanelFP"));
    PanelFP->hide();
    PosicionListaFP = 0;
}
