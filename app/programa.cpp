#include "app/programa.h"

#include "app/formularios.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/arranque.h"
#include "menu/bienvenidaU.h"
#include "menu/sendalia2003.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QProgressBar>

namespace {

// The form variable is set before the creation handler runs, so a screen
// whose handler failed part way still exists, as with the class library.
template <typename T> void crea(T*& variable) {
    variable = new T;
    variable->FormCreate();
}

} // namespace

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
        case Pantalla::TForm2:
            crea(f.Form2);
            break;
        case Pantalla::TForm5:
            crea(f.Form5);
            break;
        case Pantalla::TForm3:
            crea(f.Form3);
            break;
        case Pantalla::TForm4: {
            f.Form4 = new TForm4(f.Form0);
            ui::servicios().pregunta = f.Form4;
            f.Form4->FormCreate();
            break;
        }
        case Pantalla::TFIniPro:
            crea(f.FIniPro);
            break;
        case Pantalla::TCertifica:
            crea(f.Certifica);
            break;
        case Pantalla::Tprofe:
            crea(f.profe);
            break;
        case Pantalla::TFormCat:
            crea(f.FormCat);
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
