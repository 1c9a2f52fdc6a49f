#include "guidance/ayuda_tecleo.h"

#include "core/enlace.h"
#include "ui/imagenesmenu.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"

#include <QLabel>

namespace ayuda {

TeclaAyuda Ayuda(int paso, int lineas) {
    TeclaAyuda p;
    if (paso >= 1 && paso <= lineas)
        p.etiqueta = paso;
    p.vaciaSiguiente = paso == lineas + 1;
    if (paso >= 1 && paso <= PasosFigura)
        p.fotograma = paso - 1;
    p.fin = paso > PasosAyuda;
    return p;
}

void MueveFigura(ui::Servicios& s, QLabel* chica, int fotograma) {
    if (fotograma < 0)
        return;
    SonidoTecla(s.sonidoActual(), true);
    MuestraFiguraAyuda(chica, static_cast<std::size_t>(fotograma));
}

} // namespace ayuda
