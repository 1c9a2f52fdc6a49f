#include "app/programa.h"

#include "app/ranuras.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/bienvenidaU.h"
#include "menu/sendalia2003.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "ui/controles.h"

#include <QApplication>
#include <QProgressBar>

ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros) {
    sendalia::Terminar = false;
    Bienvenida = new TBienvenida(sendalia::LogoCabecera);
    ui::colorFondo(Bienvenida, QColor(253, 236, 192));
    Bienvenida->show();
    Bienvenida->repaint();
    Bienvenida->ProgressBar1->setValue(10);
    QApplication::processEvents();

    auto crear = [&](Pantalla p) {
        if (p == Pantalla::Tform0) {
            f.Form0 = new Tform0(f.servicios, f.escenaPrincipal);
            f.Form0->FormCreate(parametros);
        } else if (p == Pantalla::TForm4) {
            f.Form4Pendiente = true;
            f.servicios.creaPregunta = [&f] { return f.Pregunta(); };
        } else {
            std::apply([p](auto&... r) { ((r.paso == p ? ranuras::alArrancar(r) : void()), ...); },
                       f.ranuras);
        }
    };
    auto barra = [](int v) {
        if (Bienvenida) {
            Bienvenida->ProgressBar1->setValue(v);
            // Only the bar: redrawing the whole splash at every step drew
            // its large title again each time.
            Bienvenida->ProgressBar1->repaint();
        }
    };
    return EjecutaArranque(crear, barra, [] { return sendalia::Terminar; });
}
