#include "platform/ajustes.h"

#include <QFile>

namespace plataforma {

Ajustes Ajustes::leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return desdeTexto(QString::fromUtf8(f.readAll()));
}

Ajustes Ajustes::desdeTexto(const QString& texto) {
    Ajustes a;
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString linea : lineas) {
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) ||
            linea.startsWith(QLatin1Char('#')) || linea.startsWith(QLatin1Char('[')))
            continue;
        const auto igual = linea.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        a.valores_.insert(linea.left(igual).trimmed().toLower(), linea.mid(igual + 1).trimmed());
    }
    return a;
}

bool Ajustes::contiene(const QString& clave) const {
    return valores_.contains(clave.toLower());
}

QString Ajustes::texto(const QString& clave, const QString& porDefecto) const {
    return valores_.value(clave.toLower(), porDefecto);
}

int Ajustes::entero(const QString& clave, int porDefecto) const {
    bool ok = false;
    const int v = texto(clave).toInt(&ok);
    return ok ? v : porDefecto;
}

bool Ajustes::logico(const QString& clave, bool porDefecto) const {
    const QString v = texto(clave).toLower();
    if (v == QLatin1String("1") || v == QLatin1String("s") || v == QLatin1String("si") ||
        v == QLatin1String("true") || v == QLatin1String("yes"))
        return true;
    if (v == QLatin1String("0") || v == QLatin1String("n") || v == QLatin1String("no") ||
        v == QLatin1String("false"))
        return false;
    return porDefecto;
}

} // namespace plataforma
