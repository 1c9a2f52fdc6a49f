#pragma once
// The data layer set on an installation in one of the four languages, with
// the interface texts loaded: what every explorer window test starts from.

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "platform/ui/transicion.h"
#include "routes/sn98_datos.h"

#include <QString>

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
    plataforma::EstableceDuracionTransiciones(0);
}

// Back to castellano and the base folder `anterior`.
inline void OlvidaIdioma(const QString& anterior) {
    using namespace sendalia;
    plataforma::establecerCarpetaBase(anterior);
    UsaCarpetaIdioma = false;
    CarpetaIdioma.clear();
    Terminar = false;
}

} // namespace prueba
