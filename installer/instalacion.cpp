#include "installer/instalacion.h"

#include "installer/accesos.h"
#include "platform/ajustes.h"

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
    const ResultadoExtraccion ex = extractor_.extraer(ejecutable_, dirInstalacion);
    QString errorAjustes;
    if (!ajustes.restaurar(&errorAjustes)) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje =
            QStringLiteral("No se ha podido conservar la configuración anterior en\r%1\r(%2).")
                .arg(ajustes.ruta(), errorAjustes);
        return r;
    }
    if (!ex.completa()) {
        r.fin = ResultadoInstalacion::Fin::Fallida;
        r.mensaje = textoFallo(ex);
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
    r.mensaje = QString::fromUtf16(kTextoFinalizada);
    return r;
}

QString ejecutableEnCurso() {
    return QStringLiteral("/proc/self/exe");
}

} // namespace colocador
