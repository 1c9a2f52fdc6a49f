#include "guidance/mapa2.h"

#include "core/enlace.h"

#include <QTimer>

TForm3::TForm3(ui::Servicios& s) : FormularioProvisional(s, "TForm3", 512, false) {
    heli = new QTimer(this);
    heli->setObjectName(QStringLiteral("heli"));
}

void TForm3::Abre(const ui::IrFPGradoMedio& p) {
    using namespace sendalia;
    if (p.reiniciaLista)
        PosicionListaFP2 = 0;
    ModoCuestionarioGM = p.cuestionario;
    if (p.introHelicoptero) {
        ModoCuestionarioGM = false;
        heli->start();
        PrimeraVez = true;
    } else {
        heli->stop();
    }
    // Seen once: the main screen's door brings the screen without it now.
    IntroHelicoptero = false;
}
