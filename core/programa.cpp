#include "core/programa.h"

#include "core/arranque.h"
#include "core/aviso.h"
#include "core/bienvenidaU.h"
#include "core/enlace.h"
#include "core/formularios.h"
#include "core/sendalia2003.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"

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
    {
        QPalette p = Bienvenida->palette();
        p.setColor(QPalette::Window, QColor(253, 236, 192));
        Bienvenida->setPalette(p);
    }
    Bienvenida->show();
    Bienvenida->repaint();
    Bienvenida->ProgressBar1->setValue(10);
    QApplication::processEvents();

    auto crear = [&](Pantalla p) {
        switch (p) {
        case Pantalla::Tform0:
            Form0 = new Tform0;
            Form0->FormCreate(parametros);
            break;
        case Pantalla::TForm6:
            crea(Form6);
            break;
        case Pantalla::TForm1:
            crea(Form1);
            break;
        case Pantalla::TForm2:
            crea(Form2);
            break;
        case Pantalla::TForm5:
            crea(Form5);
            break;
        case Pantalla::TForm3:
            crea(Form3);
            break;
        case Pantalla::TForm4: {
            auto* f = new TForm4(Form0);
            EstableceForm4(f);
            f->FormCreate();
            break;
        }
        case Pantalla::TFIniPro:
            crea(FIniPro);
            break;
        case Pantalla::TCertifica:
            crea(Certifica);
            break;
        case Pantalla::Tprofe:
            crea(profe);
            break;
        case Pantalla::TFormCat:
            crea(FormCat);
            break;
        }
    };
    auto barra = [](int v) {
        if (Bienvenida) {
            Bienvenida->ProgressBar1->setValue(v);
            Bienvenida->repaint();
        }
    };
    const ResultadoArranque r = EjecutaArranque(crear, barra, [] { return sendalia::Terminar; });
    return r;
}
