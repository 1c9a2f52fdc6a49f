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

ResultadoArranque ArrancaPrograma(const QStringList& parametros)
{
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
            Form6 = new TForm6;
            Form6->FormCreate();
            break;
        case Pantalla::TForm1:
            Form1 = new TForm1;
            Form1->FormCreate();
            break;
        case Pantalla::TForm2:
            Form2 = new TForm2;
            Form2->FormCreate();
            break;
        case Pantalla::TForm5:
            Form5 = new TForm5;
            Form5->FormCreate();
            break;
        case Pantalla::TForm3:
            Form3 = new TForm3;
            Form3->FormCreate();
            break;
        case Pantalla::TForm4: {
            auto* f = new TForm4(Form0);
            EstableceForm4(f);
            f->FormCreate();
            break;
        }
        case Pantalla::TFIniPro:
            FIniPro = new TFIniPro;
            FIniPro->FormCreate();
            break;
        case Pantalla::TCertifica:
            Certifica = new TCertifica;
            Certifica->FormCreate();
            break;
        case Pantalla::Tprofe:
            profe = new Tprofe;
            profe->FormCreate();
            break;
        case Pantalla::TFormCat:
            FormCat = new TFormCat;
            FormCat->FormCreate();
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
