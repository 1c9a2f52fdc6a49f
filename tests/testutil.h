#pragma once
// Small helpers shared by the tests: a temporary installation folder that
// becomes the file resolver's base, and access to the recording sink.

#include "platform/ficheros.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string_view>

namespace prueba {

// The sink installed by the test main.
inline plataforma::SumideroGrabador& grabador() {
    return static_cast<plataforma::SumideroGrabador&>(plataforma::sumidero());
}

// A fresh folder used as installation folder for the life of the object.
class CarpetaTemporal {
public:
    CarpetaTemporal() {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(dir_.path());
        grabador().vaciar();
    }
    ~CarpetaTemporal() { plataforma::establecerCarpetaBase(anterior_); }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

    // Writes raw bytes (Windows-1252 data, CR LF as given).
    void escribir(const QString& nombre, std::string_view bytes) const {
        const QString destino = ruta(nombre);
        QDir().mkpath(QFileInfo(destino).path());
        QFile f(destino);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

private:
    QTemporaryDir dir_;
    QString anterior_;
};

// An existing folder (the generated installation) used as installation
// folder for the life of the object.
class CarpetaBase {
public:
    explicit CarpetaBase(const QString& ruta) : anterior_(plataforma::carpetaBase()) {
        plataforma::establecerCarpetaBase(ruta);
        grabador().vaciar();
    }
    ~CarpetaBase() { plataforma::establecerCarpetaBase(anterior_); }
    CarpetaBase(const CarpetaBase&) = delete;
    CarpetaBase& operator=(const CarpetaBase&) = delete;

private:
    QString anterior_;
};

} // namespace prueba
