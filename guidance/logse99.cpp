#include "guidance/logse99.h"

#include "core/enlace.h"

#include <QLabel>
#include <QPushButton>

void TForm2::FormCreate() {
    using sendalia::TextoQ;
    FormularioProvisional::FormCreate();
    degradeIti = new QWidget(this);
    degradeIti->setObjectName(QStringLiteral("degradeIti"));
    degradeIti->setGeometry(rect());
    degradeIti->lower();
    degradeIti->hide();
    BotItinerarios = new QPushButton(TextoQ(21), this);
    BotItinerarios->setObjectName(QStringLiteral("BotItinerarios"));
    BotItinerarios->setGeometry(312, 460, 190, 40);
    BotExplica = new QPushButton(TextoQ(263), this);
    BotExplica->setObjectName(QStringLiteral("BotExplica"));
    BotExplica->setGeometry(522, 460, 190, 40);
    botCuestio = new QPushButton(TextoQ(52), this);
    botCuestio->setObjectName(QStringLiteral("botCuestio"));
    botCuestio->setGeometry(417, 520, 190, 40);
    botCuestio->hide();
}

void TForm2::Abre(const ui::IrItinerarios& p) {
    BotItinerarios->setVisible(!p.cuestionario);
    BotExplica->setVisible(!p.cuestionario);
    botCuestio->setVisible(p.cuestionario);
    if (p.cuestionario) {
        degradeIti->setGeometry(rect());
        degradeIti->show();
    }
}
