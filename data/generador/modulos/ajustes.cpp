// The installation's settings file.
#include "data/generador/generador.h"

#include <QFile>

namespace {

void generarAjustes(gen::Instalacion& inst) {
    QFile f(inst.fuente(QStringLiteral("sendalia.ini")));
    if (!f.open(QIODevice::ReadOnly))
        throw gen::ErrorGen(QStringLiteral("falta la fuente sendalia.ini"));
    inst.binario(QStringLiteral("sendalia.ini"), f.readAll()); // stays UTF-8
}

} // namespace

GENERADOR_MODULO("ajustes", 0, generarAjustes);
