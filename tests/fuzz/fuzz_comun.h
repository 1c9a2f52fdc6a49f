#pragma once
// What every fuzz target shares: a private installation folder in which
// the input becomes a named file, and a message sink that drops the
// loaders' notices.

#include "platform/entorno.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

class SumideroMudo final : public plataforma::SumideroMensajes {
public:
    void aviso(const QString&) override {}
    void error(const QString&) override {}
};

class Instalacion {
public:
    Instalacion() {
        if (!dir_.isValid())
            std::abort();
        plataforma::establecerCarpetaBase(dir_.path());
        entorno_.mensajes = &mudo_;
    }
    // Writes `datos` as the file `nombre` of the folder.
    void escribir(const char* nombre, const QByteArray& datos) const {
        QFile f(dir_.filePath(QString::fromLatin1(nombre)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size())
            std::abort();
    }

private:
    QTemporaryDir dir_;
    SumideroMudo mudo_;
    plataforma::Entorno entorno_;
    plataforma::EntornoEnVigor enVigor_{entorno_};
};

inline QByteArray bytes(const std::uint8_t* datos, std::size_t n) {
    return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
}

// `datos` repeated until it fills `n` bytes (zeros when it is empty).
inline QByteArray repetidos(const QByteArray& datos, qsizetype n) {
    if (datos.isEmpty())
        return QByteArray(n, '\0');
    QByteArray r = datos.repeated(n / datos.size() + 1);
    r.truncate(n);
    return r;
}

} // namespace fuzz
