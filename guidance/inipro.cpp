#include "guidance/inipro.h"

#include "core/enlace.h"
#include "ui/controles.h"

void TFIniPro::FormCreate() {
    FormularioProvisional::FormCreate();
    ListSelFp = ui::panel(this, "ListSelFp", QRect());
    BotLug = ui::panel(this, "BotLug", QRect());
    BotRetrocederFP = ui::panel(this, "BotRetrocederFP", QRect());
    for (QWidget* w : {ListSelFp, BotLug, BotRetrocederFP})
        w->hide();
}

void TFIniPro::Abre(const ui::IrIniPro& p) {
    using namespace sendalia;
    ModoPorTitulos = !p.porLugares;
    ModoPorLugares = p.porLugares;
    PasoAyuda = 0;
    ListSelFp->setVisible(!p.porLugares);
    BotLug->setVisible(!p.porLugares);
    BotRetrocederFP->show();
}
