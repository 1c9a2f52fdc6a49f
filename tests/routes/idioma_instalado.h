#pragma once
// The data layer set on an installation in one of the four languages, with
// the interface texts loaded, and the helpers every explorer window test
// uses.

#include "core/enlace.h"
#include "platform/entorno.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "routes/sn98_datos.h"

#include <QFile>
#include <QPoint>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace prueba {

// The language folders by language number (0 castellano, 1 catVal, 2 galego,
// 3 euskera), as the settings name them.
inline const char* const CarpetasIdioma[] = {"", "catVal\\", "galego\\", "euskera\\"};

// Language `idioma` of the installation in `carpeta` (by default the one
// the build generated), its map grids and texts loaded, the explorer's
// transitions played at once.
inline void CargaIdioma(int idioma, const QString& carpeta = QStringLiteral(SENDALIA_INSTALL_DIR)) {
    using namespace sendalia;
    plataforma::establecerCarpetaBase(carpeta);
    Terminar = false;
    UsaCarpetaIdioma = idioma > 0;
    CarpetaIdioma = CarpetasIdioma[idioma];
    RepiteInicializaEnlace();
    CargaTextos(NombreIdioma("textos"), TablaTextos);
    AsignaTextos();
    plataforma::entorno().duracionTransiciones = 0;
}

// Back to castellano and the base folder `anterior`.
inline void OlvidaIdioma(const QString& anterior) {
    using namespace sendalia;
    plataforma::establecerCarpetaBase(anterior);
    UsaCarpetaIdioma = false;
    CarpetaIdioma.clear();
    Terminar = false;
}

// A point of the map of Spain (from 1, as the click handler takes it)
// inside `region`; (0, 0) when the grid has none.
inline QPoint PuntoDeRegion(int region) {
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 196; ++y)
            if (sendalia::RejillaEspana[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ==
                region)
                return {x, y};
    return {};
}

// The bold texts printed on `g`, trimmed, in order.
inline QStringList Negritas(const plataforma::SuperficieGrabadora& g) {
    QStringList r;
    for (const auto& o : g.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && o.negrita)
            r << o.texto.trimmed();
    return r;
}

// Where a test's PDF `nombre` goes: SENDALIA_PDF_DIR when set, to look at
// it afterwards, else `temporal`. An older copy is removed first.
inline QString RutaPdf(const QTemporaryDir& temporal, const QString& nombre) {
    const QString dir = qEnvironmentVariableIsEmpty("SENDALIA_PDF_DIR")
                            ? temporal.path()
                            : qEnvironmentVariable("SENDALIA_PDF_DIR");
    const QString ruta = dir + QLatin1Char('/') + nombre;
    QFile::remove(ruta);
    return ruta;
}

// A window's print job written as a real PDF at `ruta`.
inline TForm1::Impresora ImpresoraPdf(const QString& ruta) {
    return [ruta](const auto& trabajo) {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ruta);
        plataforma::SuperficieQPrinter s(p);
        return trabajo(s);
    };
}

} // namespace prueba
