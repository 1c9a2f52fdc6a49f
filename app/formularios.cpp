#include "app/formularios.h"

#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/sendalia2003.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "ui/aviso.h"

namespace {

// The form variable is set before its creation handler runs, so a screen
// whose handler failed part way still exists, as with the class library.
template <typename T, typename F> T* alUsarla(T*& variable, bool& pendiente, F crea) {
    if (!variable && pendiente) {
        pendiente = false;
        crea(variable);
    }
    return variable;
}

template <typename T> T* conFormCreate(T*& variable, bool& pendiente) {
    return alUsarla(variable, pendiente, [](T*& v) {
        v = new T;
        v->FormCreate();
    });
}

template <typename T> T* trasArranque(T*& variable, bool& pendiente) {
    return alUsarla(variable, pendiente, [](T*& v) {
        v = new T;
        v->CreaTrasArranque();
    });
}

} // namespace

Formularios& Pantallas() {
    static Formularios f;
    return f;
}

TForm1* Formularios::Explorador() {
    return trasArranque(Form1, Form1Pendiente);
}

TForm2* Formularios::Itinerarios() {
    return conFormCreate(Form2, Form2Pendiente);
}

TForm3* Formularios::FPGradoMedio() {
    return conFormCreate(Form3, Form3Pendiente);
}

TForm4* Formularios::Pregunta() {
    return alUsarla(Form4, Form4Pendiente, [this](TForm4*& v) {
        v = new TForm4(Form0);
        v->FormCreate();
    });
}

TForm5* Formularios::Asistente() {
    return conFormCreate(Form5, Form5Pendiente);
}

TForm6* Formularios::Pasarela() {
    return trasArranque(Form6, Form6Pendiente);
}

TFIniPro* Formularios::IniPro() {
    return conFormCreate(FIniPro, FIniProPendiente);
}

TCertifica* Formularios::Certificados() {
    return conFormCreate(Certifica, CertificaPendiente);
}

Tprofe* Formularios::Profesiones() {
    return conFormCreate(profe, profePendiente);
}

TFormCat* Formularios::Catalogo() {
    return conFormCreate(FormCat, FormCatPendiente);
}
