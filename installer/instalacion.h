#pragma once
// The installation behind the "Instalar" button, without widgets: make the
// folder, unpack the archive that follows the running executable into it
// (an existing "sendalia.ini" is kept, and so is every data file the
// teacher changed since the last installation, see manifiesto.h), and only
// when every entry was written make the two shortcuts.

#include "installer/carpetas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace colocador {

// What an extraction did. The archive either could not be opened
// (`abierto` false, the reader's error text in `error`), or it was read:
// `total` entries, of which `escritas` were written; `fallidas` names the
// entries that were skipped or failed, `abortada` tells that the user or a
// full disk stopped the run. `nombres` are the files written, relative
// to the folder with "/" between steps.
struct ResultadoExtraccion {
    bool abierto = false;
    QString error;
    int total = 0;
    int escritas = 0;
    QStringList fallidas;
    bool abortada = false;
    QStringList nombres;

    bool completa() const {
        return abierto && total > 0 && escritas == total && fallidas.isEmpty() && !abortada;
    }
};

// Unpacks every entry of the archive in `archivo` into `carpeta`,
// overwriting what is there.
class Extractor {
public:
    virtual ~Extractor() = default;
    virtual ResultadoExtraccion extraer(const QString& archivo, const QString& carpeta) = 0;
};

inline constexpr char16_t kTextoCarpetaImposible[] = u"Imposible crear la carpeta.";
// Each line break a single carriage return, as the message was written.
inline constexpr char16_t kTextoFinalizada[] =
    u"Instalación finalizada.\rSe ha creado un acceso directo\ren el escritorio.";

// A file the teacher had changed, put back after the extraction.
struct FicheroConservado {
    QString nombre;     // relative to the installation folder
    bool nuevo = false; // the package's different version is in nombre + ".nuevo"
};

struct ResultadoInstalacion {
    enum class Fin {
        Terminada,        // show the notice, end the program
        CarpetaImposible, // notice; the window stays
        Fallida,          // error box; the window stays, the user may retry
    };
    Fin fin = Fin::Fallida;
    QString mensaje;
    QString carpeta; // the folder used, absolute
    std::vector<FicheroConservado> conservados;
};

class Instalador final {
public:
    // `ejecutable`: the file that carries the archive (/proc/self/exe for
    // the running installer).
    Instalador(Extractor& extractor, EntornoXdg entorno, QString ejecutable);

    ResultadoInstalacion instalar(const QString& textoCarpeta);

private:
    Extractor& extractor_;
    EntornoXdg entorno_;
    QString ejecutable_;
};

// The executable that is running, readable even if it was moved.
QString ejecutableEnCurso();

} // namespace colocador
