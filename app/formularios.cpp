#include "app/formularios.h"

#include "routes/Sn98.h"
#include "routes/pasarelaFP.h"

namespace {

template <typename T> T* alUsarla(T*& variable, bool& pendiente) {
    if (!variable && pendiente) {
        pendiente = false;
        variable = new T;
        variable->CreaTrasArranque();
    }
    return variable;
}

} // namespace

Formularios& Pantallas() {
    static Formularios f;
    return f;
}

TForm1* Formularios::Explorador() {
    return alUsarla(Form1, Form1Pendiente);
}

TForm6* Formularios::Pasarela() {
    return alUsarla(Form6, Form6Pendiente);
}
