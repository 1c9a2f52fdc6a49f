#pragma once
// What every fuzz target shares: a private installation folder in which
// the input becomes a named file, and a message sink that drops the
// loaders' notices. The folder lies in memory (/dev/shm) where there is
// one, so that writing each input costs no disk.

#include "platform/entorno.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

class SumideroMudo final : public plataforma::SumideroMensajes {
public:
    void aviso(const QString&) override {}
    void error(const QString&) override {}
};

// A temporary folder in shared memory, else in the system's temporary one.
inline QString plantillaCarpeta() {
    const QString memoria = QStringLiteral("/dev/shm");
    const QString base =
        QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath();
    return base + QStringLiteral("/sendalia_fuzz-XXXXXX");
}

inline QByteArray bytes(const std::uint8_t* datos, std::size_t n) {
    return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
}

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

    // A binary table of up to `maximo` bytes (the tables are up to a
    // megabyte) from a small input, so that the fuzzer reaches every length
    // and every record without making or writing the whole file: the first
    // eight bytes give the file's length and the place of the rest of the
    // input in it (little-endian, each taken modulo what it can be); every
    // other byte is zero, a hole the file system does not store. An input
    // shorter than that is the file itself.
    void escribirDisperso(const char* nombre, const std::uint8_t* datos, std::size_t n,
                          std::uint32_t maximo) const {
        if (n < 8) {
            escribir(nombre, bytes(datos, n));
            return;
        }
        const std::uint32_t largo = le32(datos) % (maximo + 1);
        const std::uint32_t inicio = le32(datos + 4) % (largo + 1);
        const auto resto = static_cast<qint64>(std::min<std::size_t>(n - 8, largo - inicio));
        QFile f(dir_.filePath(QString::fromLatin1(nombre)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.seek(inicio) ||
            f.write(reinterpret_cast<const char*>(datos + 8), resto) != resto || !f.resize(largo))
            std::abort();
    }

private:
    static std::uint32_t le32(const std::uint8_t* p) {
        return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    QTemporaryDir dir_{plantillaCarpeta()};
    SumideroMudo mudo_;
    plataforma::Entorno entorno_;
    plataforma::EntornoEnVigor enVigor_{entorno_};
};

// Runs a loader; its input/output error is the caller's error box, no fault.
template <class F> void sinErrorES(F f) {
    try {
        f();
    } catch (const plataforma::ErrorES&) {
    }
}

} // namespace fuzz
