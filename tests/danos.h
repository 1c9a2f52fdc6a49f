#pragma once
// The damages the damaged-data tests give one installed file at a time: the
// first seven to any file, the last five to line files only (what the
// translation editor's line insertion and deletion, or a careless copy, do
// to a file read by line number).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

enum class Dano {
    Falta,
    Vacio,
    Mitad,
    Azar,
    LineaLarga,
    Enormes,
    Carpeta,
    LineaInsertada, // a blank line before the middle one
    LineaBorrada,   // the middle line gone
    LargaDelante,   // a 100 KB line before the first
    ByteCambiado,   // the middle line's end flipped: two lines run together
    PasaCapacidad,  // the lines repeated past what any table holds
};

inline const char* nombreDano(Dano d) {
    static const char* const nombres[] = {
        "Missing", "Empty",        "CutInHalf",   "RandomBytes",   "OneLongLine", "HugeNumbers",
        "Folder",  "LineInserted", "LineDeleted", "LongLineFirst", "ByteFlipped", "PastCapacity"};
    return nombres[static_cast<int>(d)];
}

// The lines of a line file, each with its line end.
inline QList<QByteArray> lineasDe(const QByteArray& bytes) {
    QList<QByteArray> r;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype fin = bytes.indexOf('\n', i);
        if (fin < 0)
            fin = bytes.size() - 1;
        r << bytes.mid(i, fin - i + 1);
        i = fin + 1;
    }
    return r;
}

// The damaged bytes of a file; the same for the same file on every run.
// A binary table's "huge numbers" are all bits set; a text file's, nines.
inline QByteArray dana(const QByteArray& bytes, Dano d, const QString& nombre, bool binario) {
    constexpr qsizetype kLineaLarga = 100 * 1024;
    // Past the 1000 lines of a line table and the 5000 of a block file's
    // working list.
    constexpr qsizetype kLineasDeMas = 5001;
    QList<QByteArray> lineas = lineasDe(bytes);
    const qsizetype medio = lineas.size() / 2;
    switch (d) {
    case Dano::Vacio:
        return {};
    case Dano::Mitad:
        return bytes.left(bytes.size() / 2);
    case Dano::Azar: {
        std::mt19937 azar(static_cast<std::uint32_t>(qHash(nombre, 1)));
        QByteArray r(bytes.size(), Qt::Uninitialized);
        for (char& c : r)
            c = static_cast<char>(azar() & 0xff);
        return r;
    }
    case Dano::LineaLarga: {
        // The file's text with its line ends lost, to 100 KB.
        QByteArray texto = bytes;
        texto.replace('\r', QByteArray()).replace('\n', QByteArray());
        QByteArray r;
        while (!texto.isEmpty() && r.size() < kLineaLarga)
            r += texto;
        return r.left(kLineaLarga);
    }
    case Dano::Enormes: {
        // Every count and number at the most its field holds.
        QByteArray r = bytes;
        for (char& c : r)
            if (binario)
                c = '\xff';
            else if (c >= '0' && c <= '8')
                c = '9';
        return r;
    }
    case Dano::LineaInsertada:
        lineas.insert(medio, QByteArrayLiteral("\r\n"));
        return lineas.join();
    case Dano::LineaBorrada:
        if (!lineas.isEmpty())
            lineas.removeAt(medio);
        return lineas.join();
    case Dano::LargaDelante:
        return dana(bytes, Dano::LineaLarga, nombre, binario) + "\r\n" + bytes;
    case Dano::ByteCambiado: {
        // A letter flipped inside a text is, for any loader, a translation;
        // a line end flipped shifts every line after it.
        QByteArray r = bytes;
        const qsizetype fin =
            lineas.isEmpty() ? -1 : r.indexOf('\n', lineas.mid(0, medio).join().size());
        if (fin >= 0)
            r[fin] = static_cast<char>(r[fin] ^ 0x20);
        return r;
    }
    case Dano::PasaCapacidad: {
        QByteArray una = bytes;
        if (!una.isEmpty() && !una.endsWith('\n'))
            una += "\r\n";
        QByteArray r;
        for (qsizetype n = 0; !una.isEmpty() && n < kLineasDeMas; n += lineas.size())
            r += una;
        return r;
    }
    default:
        return bytes;
    }
}

// Links into `carpeta` every entry of `origen` except `salvo` (any case);
// says what went wrong, or nothing, and where `salvo` is in `origen`.
inline QString enlazaSalvo(const QDir& origen, const QString& carpeta, const QString& salvo,
                           QString& encontrado) {
    for (const QFileInfo& i : origen.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (i.fileName().compare(salvo, Qt::CaseInsensitive) != 0) {
            if (!QFile::link(i.absoluteFilePath(), QDir(carpeta).filePath(i.fileName())))
                return QStringLiteral("cannot link ") + i.fileName();
        } else {
            encontrado = i.absoluteFilePath();
        }
    return {};
}

// The settings of `instalacion` in `carpeta` (in place of any there),
// naming language `idioma`. Says what went wrong, or nothing.
inline QString escribeAjustes(const QDir& instalacion, const QString& carpeta, int idioma) {
    const QString ini = QDir(carpeta).filePath(QStringLiteral("sendalia.ini"));
    QFile f(instalacion.filePath(QStringLiteral("sendalia.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no sendalia.ini");
    QFile::remove(ini);
    QByteArray texto = f.readAll();
    texto.replace("CodigoIdioma=0", "CodigoIdioma=" + QByteArray::number(idioma));
    QFile nuevo(ini);
    if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(texto) != texto.size())
        return QStringLiteral("cannot write sendalia.ini");
    return {};
}

// Fills `carpeta` with the installation in `instalacion` as it is, its
// settings naming language `idioma`.
inline QString instalaEnIdioma(const QDir& instalacion, const QString& carpeta, int idioma) {
    QString ini;
    if (QString e = enlazaSalvo(instalacion, carpeta, QStringLiteral("sendalia.ini"), ini);
        !e.isEmpty())
        return e;
    return escribeAjustes(instalacion, carpeta, idioma);
}

// Fills `carpeta` with the installation in `instalacion`, every file but
// `nombre` (a language copy as "galego/CARRERA") linked as it is and
// `nombre` given damage `d`; with `idioma` above 0 its settings name that
// language. Says what went wrong, or nothing.
inline QString instalaConDano(const QDir& instalacion, const QString& carpeta,
                              const QString& nombre, Dano d, bool binario, int idioma = 0) {
    QString original;
    const qsizetype barra = nombre.indexOf(QLatin1Char('/'));
    QString carpetaDano = carpeta;
    const QString fichero = barra < 0 ? nombre : nombre.mid(barra + 1);
    if (barra < 0) {
        if (QString e = enlazaSalvo(instalacion, carpeta, nombre, original); !e.isEmpty())
            return e;
    } else {
        const QString sub = nombre.left(barra);
        QString real;
        if (QString e = enlazaSalvo(instalacion, carpeta, sub, real); !e.isEmpty())
            return e;
        carpetaDano = QDir(carpeta).filePath(sub);
        if (real.isEmpty() || !QDir().mkdir(carpetaDano))
            return QStringLiteral("no ") + sub;
        if (QString e = enlazaSalvo(QDir(real), carpetaDano, fichero, original); !e.isEmpty())
            return e;
    }
    if (original.isEmpty())
        return QStringLiteral("no ") + nombre;
    if (idioma > 0)
        if (QString e = escribeAjustes(instalacion, carpeta, idioma); !e.isEmpty())
            return e;
    if (d == Dano::Carpeta)
        return QDir(carpetaDano).mkdir(fichero) ? QString()
                                                : QStringLiteral("cannot make ") + nombre;
    if (d == Dano::Falta)
        return {};
    QFile f(original);
    QFile copia(QDir(carpetaDano).filePath(fichero));
    if (!f.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot copy ") + original;
    const QByteArray danados = dana(f.readAll(), d, nombre, binario);
    return copia.write(danados) == danados.size() ? QString()
                                                  : QStringLiteral("cannot write ") + nombre;
}

// The damages a line file gets besides the seven of every file.
inline constexpr Dano kDanosDeLinea[] = {Dano::LineaInsertada, Dano::LineaBorrada,
                                         Dano::LargaDelante, Dano::ByteCambiado,
                                         Dano::PasaCapacidad};

// Castellano files (no original to compare them with) where a line added
// or removed leaves nothing the program can go by: the file is a free list
// whose lines no count, partner file or heading tells apart. A run on one of
// these is printed, not judged.
struct SinRastro {
    const char* fichero;
    Dano dano;
};
inline constexpr SinRastro kSinRastro[] = {
    // A title, topic text, statement or subject less is a shorter list.
    {"FPS", Dano::LineaBorrada},
    {"INFORMA", Dano::LineaBorrada},
    {"CUESGM", Dano::LineaBorrada},
    {"MATERIAS", Dano::LineaBorrada},
    // Two subjects run together still fit a subject's line.
    {"MATERIAS", Dano::ByteCambiado},
    // Each profession is a line of its own; the statements the lost one
    // named are named by others too.
    {"profesio", Dano::LineaBorrada},
    // A pair of degrees less is a shorter list, and a university's line less
    // hands its pairs to the university before it.
    {"dobles", Dano::LineaBorrada},
    // The texts may lack the program's newest lines (a teacher's translation
    // kept by a reinstall), and a text may be longer than its slot (shown
    // whole where it fits its control): neither a line less nor two run
    // together is a sign of damage there.
    {"textos", Dano::LineaBorrada},
    {"catVal/textos", Dano::LineaBorrada},
    {"galego/textos", Dano::LineaBorrada},
    {"euskera/textos", Dano::LineaBorrada},
    {"textos", Dano::ByteCambiado},
    {"catVal/textos", Dano::ByteCambiado},
    {"galego/textos", Dano::ByteCambiado},
    {"euskera/textos", Dano::ByteCambiado},
};
inline bool sinRastro(const QString& ruta, Dano d) {
    return std::any_of(std::begin(kSinRastro), std::end(kSinRastro), [&](const SinRastro& s) {
        return s.dano == d && ruta == QLatin1String(s.fichero);
    });
}

// A view walked: whether it showed content, and what it showed.
struct Vista {
    Vista(std::string n, bool c, QString t)
        : nombre(std::move(n)), contenido(c), texto(std::move(t)) {}
    std::string nombre;
    bool contenido;
    QString texto;
};
using Vistas = std::vector<Vista>;

// Where the views of two runs part, or nothing.
inline std::string diferencia(const Vistas& limpia, const Vistas& danada) {
    for (std::size_t i = 0; i < std::min(limpia.size(), danada.size()); ++i)
        if (limpia[i].nombre != danada[i].nombre || limpia[i].texto != danada[i].texto)
            return limpia[i].nombre + " differs";
    if (limpia.size() != danada.size())
        return std::to_string(danada.size()) + " views walked, not " +
               std::to_string(limpia.size());
    return {};
}

// Whether the first message names `ruta` ("galego/CARRERA") as the program
// names it ("(galego\\CARRERA)"); the comarcas files' bad numbers keep their
// own words.
inline bool nombraElFichero(const QStringList& mensajes, const QString& ruta) {
    if (mensajes.isEmpty())
        return false;
    if (ruta.startsWith(QStringLiteral("comarcas")) &&
        mensajes.front().startsWith(QStringLiteral("mal ")))
        return true;
    QString comoSeNombra = ruta;
    comoSeNombra.replace(u'/', u'\\');
    return mensajes.front().contains(u'(' + comoSeNombra + u')', Qt::CaseInsensitive);
}

// The language folders by language number, as the installation holds them.
inline const char* const kCarpetasIdioma[] = {"", "catVal/", "galego/", "euskera/"};

// The files of `ficheros` that language `idioma` reads from the
// installation in `instalacion`: every one in castellano, the language
// copies in another language. Up to `cuantos` of them (all when 0), drawn
// with `semilla`: a run of the damaged-data tests stays short, and the
// seed it prints gives the same draw again.
inline QStringList ficherosDeIdioma(const QDir& instalacion, const QStringList& ficheros,
                                    int idioma, int cuantos, std::uint32_t semilla) {
    QStringList r;
    for (const QString& f : ficheros) {
        const QString ruta = QLatin1String(kCarpetasIdioma[idioma]) + f;
        if (idioma == 0 || QFileInfo(instalacion.filePath(ruta)).isFile())
            r << ruta;
    }
    std::mt19937 azar(semilla);
    std::shuffle(r.begin(), r.end(), azar);
    if (cuantos > 0 && cuantos < r.size())
        r = r.mid(0, cuantos);
    return r;
}

// The seed and the number of files per language and damage of the line
// damages: SENDALIA_SEMILLA_DANOS and SENDALIA_FICHEROS_DANOS (0: every
// file) when set.
inline std::uint32_t semillaDanos() {
    bool ok = false;
    const uint v = qEnvironmentVariable("SENDALIA_SEMILLA_DANOS").toUInt(&ok);
    return ok ? v : 54;
}
inline int ficherosPorDano(int porDefecto) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("SENDALIA_FICHEROS_DANOS", &ok);
    return ok ? v : porDefecto;
}

} // namespace prueba
