#include "installer/zip/zfdialogos.h"

namespace zf {

QString DialogosZF::textoBoton(Boton b) {
    switch (b) {
    case Oui:
        return QStringLiteral("&Oui");
    case Non:
        return QStringLiteral("&Non");
    case NonPourTout:
        return QStringLiteral("Non &pour tout");
    case OuiPourTout:
        return QStringLiteral("O&ui pour tout");
    case Abandonner:
        return QStringLiteral("&Abandonner");
    case Retenter:
        return QStringLiteral("&Retenter");
    case Ignorer:
        return QStringLiteral("&Ignorer");
    case OK:
        return QStringLiteral("OK");
    case Annuler:
        return QStringLiteral("Annuler");
    case Ninguno:
        break;
    }
    return QString();
}

namespace textos {

QString sobrescribir(const QString& destino, const QString& entrada) {
    return QStringLiteral("Overwrite file \"%1\" with \"%2\"").arg(destino, entrada);
}

QString contrasena(const QString& entrada) {
    return QStringLiteral("Password for \"%1\"").arg(entrada);
}

QString fallo(const QString& textoError) {
    return QStringLiteral("%1. File processing error, possibly disk is full").arg(textoError);
}

QString discoEnBlanco(int volumen) {
    return QStringLiteral("Please insert a blank disk #%1").arg(volumen);
}

QString primerDisco() {
    return QStringLiteral("Please insert the first disk");
}

QString ultimoDisco() {
    return QStringLiteral("Please insert the last disk");
}

QString noEnDisco(const QString& fichero) {
    return QStringLiteral(
               "File '%1' not found on inserted disk. Please insert last disk with required file")
        .arg(fichero);
}

QString insertarDisco(int volumen) {
    return QStringLiteral("Please insert disk #%1").arg(volumen);
}

QString discoLleno(qint64 requerido, qint64 disponible) {
    return QStringLiteral(
               "Disk is full. Required free space: %1 bytes, but available only: %2 bytes. "
               "Clean the disk or find another blank disk")
        .arg(requerido)
        .arg(disponible);
}

} // namespace textos
} // namespace zf
