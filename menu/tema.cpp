/*
 * Turns the installation's settings and the command line into one Configuracion, then resolves its
 * theme letter to a row of a fixed theme table. LeeAjustesInstalacion fills a fresh Configuracion,
 * AplicaLineaOrdenes then changes that same value in place, so it must come second for the command
 * line to win. TemaElegido picks the row last, falling back twice so a row is found for any
 * letter.
 */
#include "menu/tema.h"

#include "platform/ajustes.h"
#include "platform/codigo1252.h"

using sendalia::CarpetaDeIdioma;
using sendalia::TemaColores;

namespace {

constexpr QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// Each row gives a theme's letter, its picture and frame file names, and its colours; the first
// row, H, is the final fallback of TemaElegido.
const Tema kTemas[] = {
    {'H', "imageh", "parteh", "sueloh", "marcoh", "marcoh", "rotuloa.bmp", sendalia::ColoresTemaH},
    {'I', "imagei", "partei", "sueloi", "marcoDERa", "marcoIZQa", "rotuloa.bmp",
     TemaColores{rgb(128, 0, 0), rgb(241, 217, 192), rgb(0, 0, 128), rgb(255, 255, 128),
                 rgb(247, 202, 98)}},
    {'C', "imagec", "partec", "sueloc", "marcoDERa", "marcoIZQa", "rotuloa.bmp",
     TemaColores{rgb(222, 115, 18), rgb(188, 119, 99), rgb(255, 255, 255), rgb(0, 0, 128),
                 rgb(255, 255, 0)}},
    {'N', "imagen", "parten", "suelon", "marcoDERn", "marcoIZQn", "rotulon.bmp",
     TemaColores{rgb(0, 0, 255), rgb(0, 0, 255), rgb(255, 255, 255), rgb(0, 0, 128),
                 rgb(255, 255, 0)}},
    {'A', "imagea", "partea", "sueloa", "marcoDERa", "marcoIZQa", "rotuloa.bmp",
     TemaColores{rgb(0, 128, 0), rgb(0, 128, 0), rgb(255, 255, 0), rgb(255, 255, 0), rgb(0, 0, 0)}},
    {'P', "imagep", "partep", "sueloP", "marcoDE", "marcoIZ", "rotuloa.bmp",
     TemaColores{rgb(0, 128, 0), rgb(0, 128, 0), rgb(255, 255, 0), rgb(255, 255, 0), rgb(0, 0, 0)}},
};

} // namespace

Configuracion LeeAjustesInstalacion(const plataforma::Ajustes& a) {
    Configuracion c;
    c.NombreCentro = plataforma::a1252(a.texto(QStringLiteral("NombreCentro")));
    const int codigo = a.entero(QStringLiteral("CodigoIdioma"), 0);
    const QString letra = a.texto(QStringLiteral("LetraTema"), QStringLiteral("H"));
    // Only the first character counts and the case is kept, so "Noche" gives 'N' but "n" gives
    // 'n', which BuscaTema matches to no row.
    c.LetraTema = letra.isEmpty() ? 'H' : static_cast<char>(letra.at(0).toLatin1());
    c.AnimacionActiva = a.logico(QStringLiteral("AnimacionActiva"), true);
    // A code above 3 reads the top folder's files, as castellano does.
    c.IdiomaElegido.usa = codigo > 0;
    c.IdiomaElegido.carpeta = c.IdiomaElegido.usa ? CarpetaDeIdioma(codigo) : std::string();
    return c;
}

void AplicaLineaOrdenes(Configuracion& c, const QStringList& p) {
    if (p.isEmpty() || p.at(0).isEmpty())
        return;
    // The first parameter's first character replaces the installation's theme letter; a second
    // parameter other than "S" or "N" leaves the animation setting as it was.
    c.LetraTema = static_cast<char>(p.at(0).at(0).toLatin1());
    if (p.size() > 1) {
        if (p.at(1) == QLatin1String("S"))
            c.AnimacionActiva = true;
        else if (p.at(1) == QLatin1String("N"))
            c.AnimacionActiva = false;
    }
    const QString idioma = p.size() > 2 ? p.at(2) : QString();
    // Only the exact texts "1", "2" and "3" replace the folder; a larger number keeps the
    // installation's folder.
    if (idioma == QLatin1String("1") || idioma == QLatin1String("2") ||
        idioma == QLatin1String("3"))
        c.IdiomaElegido.carpeta = CarpetaDeIdioma(idioma.toInt());
    bool esNumero = false;
    const int n = idioma.trimmed().toInt(&esNumero);
    // A missing or non-numeric third parameter drops the installation's language too: with the
    // parameters "H S", the result is castellano.
    if (!esNumero || n < 1) {
        c.IdiomaElegido.usa = false;
        c.IdiomaElegido.carpeta.clear();
    } else {
        // Above 3 keeps the installation's folder.
        c.IdiomaElegido.usa = true;
    }
}

const Tema* BuscaTema(char letra) {
    for (const auto& t : kTemas)
        if (t.letra == letra)
            return &t;
    return nullptr;
}

const Tema& TemaElegido(char letra, char letraInstalacion) {
    if (const Tema* t = BuscaTema(letra))
        return *t;
    if (const Tema* t = BuscaTema(letraInstalacion))
        return *t;
    // Reached only when neither letter names a row.
    return kTemas[0];
}
