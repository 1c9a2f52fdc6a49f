#include "routes/nuevo.h"

#include "core/enlace.h"
#include "platform/ui/piel.h"

void TForm5::FormCreate() {
    FormularioProvisional::FormCreate();
    // The assistant shows hints at once.
    plataforma::establecerPausaPista(0);
}

void TForm5::ShowModal() {
    show();
    raise();
    activateWindow();
}

void TForm5::Vuelve() {
    sendalia::ModoAsistente = false;
    hide();
}
