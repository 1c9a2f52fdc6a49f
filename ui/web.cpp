#include "ui/web.h"

#include "core/enlace.h"
#include "platform/mensajes.h"
#include "platform/ui/navegador.h"

namespace ui {

QString AvisoSinNavegador(const QUrl& url) {
    const QString texto = sendalia::TextoQ(sendalia::TextoPropio::SinNavegador);
    return texto.isEmpty() ? url.toString() : texto + QLatin1Char('\n') + url.toString();
}

void AbrePaginaWeb(const QUrl& url, const Navegador& navegador) {
    if (url.isEmpty())
        return;
    // The notice is made now, in case the failure comes later.
    auto avisa = [aviso = AvisoSinNavegador(url)] { plataforma::mostrarMensaje(aviso); };
    if (navegador)
        navegador(url, avisa);
    else
        plataforma::abreEnNavegador(url, avisa);
}

} // namespace ui
