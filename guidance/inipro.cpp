#include "guidance/inipro.h"

#include "core/enlace.h"

void TFIniPro::FormCreate() {
    FormularioProvisional::FormCreate();
    auto nuevo = [this](const char* nombre) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(nombre));
        w->hide();
        return w;
    };
    ListSelFp = nuevo("ListSelFp");
    BotLug = nuevo("BotLug");
    BotRetrocederFP = nuevo("BotRetrocederFP");
}

void TFIniPro::Abre(const ui::IrIniPro&) {
    using namespace sendalia;
    ModoPorTitulos = true;
    ModoPorLugares = false;
    PasoAyuda = 0;
    ListSelFp->show();
    BotLug->show();
    BotRetrocederFP->show();
}
