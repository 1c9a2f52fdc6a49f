#include "installer/instalacion.h"

#include "installer/accesos.h"
#include "installer/manifiesto.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace colocador {

namespace {

// How many failed names a message lists before "..." (the box must fit).
constexpr int kMaxNombresEnMensaje = 10;

QString textoFallo(const ResultadoExtraccion& r) {
    if (!r.abierto)
        return r.error.isEmpty()
                   ? QStringLiteral("No se ha podido leer el contenido del instalador.")
                   : r.error;
    if (r.total == 0)
        return QStringLiteral("El instalador no contiene ningún fichero que instalar.\r"
                              "No se ha creado ningún acceso directo.");
    QString t = r.abortada ? QStringLiteral("La instalación se ha interrumpido.")
                           : QStringLiteral("La instalación no se ha completado.");
    t += QStringLiteral("\rSe han escrito %1 de %2 ficheros.").arg(r.escritas).arg(r.total);
    if (!r.fallidas.isEmpty()) {
        t += QStringLiteral("\rNo se han podido escribir:");
        for (qsizetype i = 0; i < r.fallidas.size() && i < kMaxNombresEnMensaje; ++i)
            t += QStringLiteral("\r  ") + r.fallidas.at(i);
        if (r.fallidas.size() > kMaxNombresEnMensaje)
            t += QStringLiteral("\r  ...");
    }
    t += QStringLiteral("\rNo se ha creado ningún acceso directo.");
    return t;
}

// The settings a teacher chose in an earlier installation (centre, theme,
// language) outlive a reinstallation: the archive's copy is only for a
// first one. Every other file is replaced. Only what the programs read of
// it is kept, read as they read it: a FIFO, a device or a runaway file in
// its place must neither stop nor swamp the installation.
class AjustesConservados {
public:
    explicit AjustesConservados(const QString& carpeta)
        : ruta_(QDir(carpeta).filePath(QString::fromLatin1(plataforma::kFicheroAjustes))),
          habia_(QFileInfo(ruta_).isFile()),
          contenido_(habia_ ? plataforma::Ajustes::leerBytes(ruta_) : QByteArray()) {}

    // Puts the earlier file back when the extraction replaced it.
    bool restaurar(QString* error) const {
        if (!habia_ || plataforma::Ajustes::leerBytes(ruta_) == contenido_)
            return true;
        QSaveFile f(ruta_);
        if (!f.open(QIODevice::WriteOnly) || f.write(contenido_) != contenido_.size() ||
            !f.commit()) {
            *error = f.errorString();
            return false;
        }
        return true;
    }

    const QString& ruta() const { return ruta_; }

private:
    QString ruta_;
    bool habia_;
    QByteArray contenido_;
};

// Where a changed file waits while the archive is unpacked: beside it, so
// the move is a rename, and under a name a teacher still recognises should
// the run be cut short.
QString nombreApartado(const QString& ruta) {
    QString r = ruta + QStringLiteral(".conservado");
    for (int i = 2; QFileInfo::exists(r) || QFileInfo(r).isSymLink(); ++i)
        r = ruta + QStringLiteral(".conservado%1").arg(i);
    return r;
}

// The data files a teacher changed since the last installation (translations
// made with the translator, above all) outlive a reinstallation, as a
// package manager keeps changed configuration files: before the extraction
// they are moved aside, after it they go back, and a different version in
// the new package is left beside them as NAME.nuevo. Without a manifest
// (an older installation) nothing is known to be changed and every file is
// replaced. Programs are always replaced: an old program with new data
// would not run right.
class CambiosConservados {
public:
    explicit CambiosConservados(const QString& carpeta)
        : dir_(carpeta), anterior_(leerManifiesto(carpeta)) {
        if (!anterior_)
            return;
        for (const auto& [nombre, suma] : *anterior_) {
            if (esDelInstalador(nombre))
                continue;
            const QString ruta = dir_.filePath(nombre);
            const QFileInfo info(ruta);
            if (!info.isFile() || info.isSymLink() || info.isExecutable())
                continue;
            const QByteArray actual = sumaFichero(ruta);
            if (!actual.isEmpty() && actual != suma)
                cambiados_.push_back({nombre, ruta, {}});
        }
    }

    // Moves every changed file aside; on a failure puts back those moved.
    bool apartar(QString* error) {
        for (Cambiado& c : cambiados_) {
            c.apartado = nombreApartado(c.ruta);
            if (!QFile::rename(c.ruta, c.apartado)) {
                *error =
                    QStringLiteral("No se ha podido apartar el fichero cambiado\r%1.").arg(c.ruta);
                c.apartado.clear();
                QString ignorado;
                restaurar(nullptr, &ignorado);
                return false;
            }
        }
        return true;
    }

    // The manifest of this run: the earlier one with every file just
    // written in place of its line.
    Manifiesto manifiesto(const ResultadoExtraccion& ex) const {
        Manifiesto m = anterior_.value_or(Manifiesto());
        for (const QString& nombre : ex.nombres) {
            if (esDelInstalador(nombre) || !nombreSeguro(nombre))
                continue;
            const QByteArray suma = sumaFichero(dir_.filePath(nombre));
            if (!suma.isEmpty())
                m[nombre] = suma;
        }
        return m;
    }

    // Puts every file moved aside back in its place; the package's version
    // just written over it is dropped when it is the one installed before,
    // else kept as NAME.nuevo. `conservados` (when given) lists them.
    bool restaurar(std::vector<FicheroConservado>* conservados, QString* error) {
        bool bien = true;
        for (const Cambiado& c : cambiados_) {
            if (c.apartado.isEmpty())
                continue;
            FicheroConservado f{c.nombre, false};
            const QByteArray suma = sumaFichero(c.ruta);
            if (!suma.isEmpty() && suma != anterior_->at(c.nombre)) {
                const QString nuevo = c.ruta + QLatin1String(plataforma::kSufijoVersionNueva);
                QFile::remove(nuevo);
                f.nuevo = QFile::rename(c.ruta, nuevo);
            }
            if (QFileInfo::exists(c.ruta) || QFileInfo(c.ruta).isSymLink())
                QFile::remove(c.ruta);
            if (!QFile::rename(c.apartado, c.ruta)) {
                if (bien)
                    *error = QStringLiteral("No se ha podido devolver a su sitio el fichero "
                                            "cambiado\r%1;\rsu contenido está en\r%2.")
                                 .arg(c.ruta, c.apartado);
                bien = false;
                continue;
            }
            if (conservados)
                conservados->push_back(f);
        }
        return bien;
    }

private:
    struct Cambiado {
        QString nombre;
        QString ruta;
        QString apartado;
    };

    static bool esDelInstalador(const QString& nombre) {
        return nombre == QLatin1String(kFicheroManifiesto) ||
               nombre == QLatin1String(plataforma::kFicheroAjustes);
    }

    QDir dir_;
    std::optional<Manifiesto> anterior_;
    std::vector<Cambiado> cambiados_;
};

// The kept files, for the end of a message.
QString textoConservados(const std::vector<FicheroConservado>& conservados) {
    if (conservados.empty())
        return {};
    QString t = QStringLiteral("\r\rSe han conservado los ficheros que usted había cambiado:");
    for (std::size_t i = 0;
         i < conservados.size() && i < static_cast<std::size_t>(kMaxNombresEnMensaje); ++i) {
        const FicheroConservado& f = conservados[i];
        t += QStringLiteral("\r  ") + f.nombre;
        if (f.nuevo)
            t += QStringLiteral(" (versión nueva en %1%2)")
                     .arg(f.nombre, QLatin1String(plataforma::kSufijoVersionNueva));
    }
    if (conservados.size() > static_cast<std::size_t>(kMaxNombresEnMensaje))
        t += QStringLiteral("\r  ...");
    return t;
}

} // namespace

Instalador::Instalador(Extractor& extractor, EntornoXdg entorno, QString ejecutable)
    : extractor_(extractor), entorno_(std::move(entorno)), ejecutable_(std::move(ejecutable)) {}

ResultadoInstalacion Instalador::instalar(const QString& textoCarpeta) {
    ResultadoInstalacion r;
    const QString dirInstalacion = carpetaAbsoluta(textoCarpeta);
    r.carpeta = dirInstalacion;
    if (!crearCarpetaInstalacion(dirInstalacion)) {
        r.fin = ResultadoInstalacion::Fin::CarpetaImposible;
        r.mensaje = QString::fromUtf16(kTextoCarpetaImposible);
        return r;
    }

    const AjustesConservados ajustes(dirInstalacion);
    CambiosConservados cambios(dirInstalacion);
    QString errorCambios;
    if (!cambios.apartar(&errorCambios)) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje = errorCambios + QStringLiteral("\rNo se ha instalado nada.");
        return r;
    }
    const ResultadoExtraccion ex = extractor_.extraer(ejecutable_, dirInstalacion);
    // Written even after a failed run: the files it did replace are the
    // package's, not the teacher's, when the next run compares them.
    QString errorManifiesto;
    const bool manifiestoBien =
        !ex.abierto || grabarManifiesto(dirInstalacion, cambios.manifiesto(ex), &errorManifiesto);
    const bool cambiosBien = cambios.restaurar(&r.conservados, &errorCambios);
    QString errorAjustes;
    if (!ajustes.restaurar(&errorAjustes)) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje =
            QStringLiteral("No se ha podido conservar la configuración anterior en\r%1\r(%2).")
                .arg(ajustes.ruta(), errorAjustes);
        return r;
    }
    if (!cambiosBien) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje = errorCambios;
        return r;
    }
    if (!ex.completa()) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje = textoFallo(ex) + textoConservados(r.conservados);
        return r;
    }
    if (!manifiestoBien) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje = QStringLiteral("Los ficheros se han instalado, pero no se ha podido escribir "
                                   "la lista de lo instalado en\r%1\r(%2).")
                        .arg(QDir(dirInstalacion).filePath(QLatin1String(kFicheroManifiesto)),
                             errorManifiesto);
        return r;
    }

    const QString dirPrograma = dirInstalacion;
    const QString programa = QDir(dirPrograma).filePath(QString::fromLatin1(kProgramaPrincipal));
    const QString carpetas[] = {carpetaEscritorio(entorno_), carpetaAplicaciones(entorno_)};
    for (const QString& carpeta : carpetas) {
        QString error;
        if (!crearAccesoDirecto(programa, dirPrograma, carpeta, &error)) {
            r.fin = ResultadoInstalacion::Fin::Fallida;
            r.mensaje = QStringLiteral("Los ficheros se han instalado, pero no se ha podido crear "
                                       "el acceso directo en\r%1\r(%2).")
                            .arg(carpeta, error);
            return r;
        }
    }
    r.fin = ResultadoInstalacion::Fin::Terminada;
    r.mensaje = QString::fromUtf16(kTextoFinalizada) + textoConservados(r.conservados);
    return r;
}

QString ejecutableEnCurso() {
    return QStringLiteral("/proc/self/exe");
}

} // namespace colocador
