#include "guidance/inipro.h"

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
