#include "core/escena_recursos.h"

#include "platform/ficheros.h"

#include <QFileInfo>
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
    comprobar(comun.cargar(ruta(QStringLiteral("segdxg1.DXG"))));
    comprobar(tema.cargar(ruta(t.listaSprites)));
    hayDecoracion = !t.listaDecoracion.isEmpty();
    if (hayDecoracion)
        comprobar(decoracion.cargar(ruta(t.listaDecoracion)));
    hayOndas = !t.listaOndas.isEmpty();
    if (hayOndas)
        comprobar(ondas.cargar(ruta(t.listaOndas)));
}

bool listasPresentes(const TemaEscena& t) {
    for (const QString& n :
         {QStringLiteral("segdxg1.DXG"), t.listaSprites, t.listaDecoracion, t.listaOndas})
        if (!n.isEmpty() && !QFileInfo(ruta(n)).isFile())
            return false;
    return true;
}

} // namespace escena
