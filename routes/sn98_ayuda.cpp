// The explorer's help assistant: a topic's eight lines typed one a tick,
// with a key click for each line that holds text.

#include "routes/Sn98.h"

#include "core/enlace.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

using namespace sendalia;

void TForm1::MuestraAyuda(int tema) {
    const QFont f = ui::fuentePuntos("Times New Roman", 12);
    for (int i = 1; i <= 8; ++i) {
        QLabel* l = LabelAyu[static_cast<std::size_t>(i)];
        l->clear();
        l->setFont(f);
        ui::colorTexto(l, Qt::black);
    }
    if (const auto lineas = LineasDeAyuda(tema)) {
        LineasAyuda = *lineas;
        TemaAyuda = tema;
    }
    TimerAyuda->start();
    payuda->show();
}

void TForm1::OcultaAyuda() {
    payuda->hide();
    TemaAyuda = 0;
}

void TForm1::TimerAyudaTimer() {
    PasoAyuda = SiguientePasoAyuda(PasoAyuda);
    if (PasoAyuda == 0) {
        TimerAyuda->stop();
        return;
    }
    const std::string& linea = LineasAyuda[static_cast<std::size_t>(PasoAyuda)];
    LabelAyu[static_cast<std::size_t>(PasoAyuda)]->setText(ui::texto(linea));
    if (!linea.empty())
        SonidoTecla(servicios_.sonidoActual(), true);
    // The figure walks while the lines are typed: one frame a tick.
    MuestraFiguraAyuda(chica, static_cast<std::size_t>(PasoAyuda - 1));
}
