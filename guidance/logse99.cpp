#include "guidance/logse99.h"

#include "core/enlace.h"
#include "ui/controles.h"

#include <QLabel>
#include <QPushButton>

void TForm2::FormCreate() {
    using sendalia::TextoQ;
    FormularioProvisional::FormCreate();
    degradeIti = ui::panel(this, "degradeIti", rect());
    degradeIti->lower();
    degradeIti->hide();
    BotItinerarios = ui::boton(this, "BotItinerarios", QRect(312, 460, 190, 40));
    BotItinerarios->setText(TextoQ(21));
    BotExplica = ui::boton(this, "BotExplica", QRect(522, 460, 190, 40));
    BotExplica->setText(TextoQ(263));
    botCuestio = ui::boton(this, "botCuestio", QRect(417, 520, 190, 40));
    botCuestio->setText(TextoQ(52));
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
