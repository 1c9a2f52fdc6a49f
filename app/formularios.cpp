#include "app/formularios.h"

#include "routes/Sn98.h"

Formularios& Pantallas() {
    static Formularios f;
    return f;
}

TForm1* Formularios::Explorador() {
    if (!Form1 && Form1Pendiente) {
        Form1Pendiente = false;
        Form1 = new TForm1;
        Form1->CreaTrasArranque();
    }
    return Form1;
}
