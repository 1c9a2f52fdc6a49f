#include "menu/escena_recursos.h"

#include "platform/ficheros.h"

#include <stdexcept>

namespace escena {

namespace {

void comprobar(const dx::ResultadoCarga& r) {
    if (!r.ok)
        throw std::runtime_error(r.error.toStdString());
}

QString ruta(const QString& nombre) {
    return plataforma::resolverRuta(nombre);
}

} // namespace

void RecursosEscena::cargar(const TemaEscena& t) {
    comprobar(comun.cargar(ruta(QString::fromLatin1(kListaComun))));
    comprobar(tema.cargar(ruta(t.listaSprites)));
    hayDecoracion = !t.listaDecoracion.isEmpty();
    if (hayDecoracion)
        comprobar(decoracion.cargar(ruta(t.listaDecoracion)));
    hayOndas = !t.listaOndas.isEmpty();
    if (hayOndas)
        comprobar(ondas.cargar(ruta(t.listaOndas)));
}

} // namespace escena
