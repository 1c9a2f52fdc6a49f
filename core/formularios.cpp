#include "core/formularios.h"

#include "core/bienvenidaU.h"
#include "core/enlace.h"
#include "core/sendalia2003.h"
#include "routes/nuevo.h"

Tform0* Form0 = nullptr;
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TFIniPro* FIniPro = nullptr;
TCertifica* Certifica = nullptr;
Tprofe* profe = nullptr;
TFormCat* FormCat = nullptr;
TBienvenida* Bienvenida = nullptr;

void VuelveAlMenu() {
    if (sendalia::ModoAsistente && Form5) {
        Form5->ShowModal();
        return;
    }
    if (Form0) {
        Form0->show();
        Form0->raise();
        Form0->activateWindow();
    }
}

void CierraBienvenida() {
    if (!Bienvenida)
        return;
    Bienvenida->close();
    Bienvenida->deleteLater();
    Bienvenida = nullptr;
}
