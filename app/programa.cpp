#include "app/programa.h"

#include "app/formularios.h"
#include "core/enlace.h"
#include "menu/arranque.h"
#include "menu/bienvenidaU.h"
#include "menu/sendalia2003.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "ui/controles.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QProgressBar>

ResultadoArranque ArrancaPrograma(const QStringList& parametros) {
    sendalia::Terminar = false;
    Bienvenida = new TBienvenida(sendalia::LogoCabecera);
    ui::colorFondo(Bienvenida, QColor(253, 236, 192));
    Bienvenida->show();
    Bienvenida->repaint();
    Bienvenida->ProgressBar1->setValue(10);
    QApplication::processEvents();

    Formularios& f = Pantallas();
    auto crear = [&](Pantalla p) {
        switch (p) {
        case Pantalla::Tform0:
            f.Form0 = new Tform0;
            f.Form0->FormCreate(parametros);
            break;
        case Pantalla::TForm6:
            f.Form6Pendiente = true;
            TForm6::CargaDatosAlArrancar();
            break;
        case Pantalla::TForm1:
            // Pending before the loading, which may throw: the window is
            // still made on first use, partly set up.
            f.Form1Pendiente = true;
            TForm1::CargaDatosAlArrancar();
            break;
        // The screens below read no file at creation: only their windows
        // are left for their first use.
        case Pantalla::TForm2:
            f.Form2Pendiente = true;
            break;
        case Pantalla::TForm5:
            f.Form5Pendiente = true;
            TForm5::AlArrancar();
            break;
        case Pantalla::TForm3:
            f.Form3Pendiente = true;
            break;
        case Pantalla::TForm4:
            f.Form4Pendiente = true;
            ui::servicios().creaPregunta = [] { return Pantallas().Pregunta(); };
            break;
        case Pantalla::TFIniPro:
            f.FIniProPendiente = true;
            break;
        case Pantalla::TCertifica:
            f.CertificaPendiente = true;
            break;
        case Pantalla::Tprofe:
            f.profePendiente = true;
            break;
        case Pantalla::TFormCat:
            f.FormCatPendiente = true;
            break;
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
    const ResultadoArranque r = EjecutaArranque(crear, barra, [] { return sendalia::Terminar; });
    return r;
}
