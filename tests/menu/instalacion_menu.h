#pragma once
// A small installation for the main screen's tests: the start-up files,
// the three maps, every theme's pictures, "heli.bmp" and a "textos" whose
// line N reads "T<N>", with the explorer's data files copied from the
// generated installation (the explorer loads them when it is created);
// and the base of the main screen's window tests over it.

#include "app/programa.h"
#include "core/enlace.h"
#include "menu/sendalia2003.h"
#include "platform/ui/modal.h"
#include "platform/ui/modopantalla.h"
#include "tests/testutil.h"
#include "tests/ui/base_pantalla.h"
#include "ui/aviso.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <string>

namespace prueba {

inline std::string bmp(int ancho, int alto, QRgb color) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "BMP");
    return b.toStdString();
}

// Line N holds "<prefijo>N", cut to its slot as a real texts file is.
inline std::string textosNumerados(const char* prefijo = "T") {
    std::string s;
    for (int i = 1; i <= sendalia::UltimoTexto; ++i)
        s += (prefijo + std::to_string(i))
                 .substr(0, static_cast<std::size_t>(sendalia::AnchoTexto(i))) +
             "\r\n";
    return s;
}

class InstalacionMenu : public CarpetaTemporal {
public:
    InstalacionMenu() {
        escribir(QStringLiteral("chica.bmp"), bmp(40, 40, qRgb(200, 0, 0)));
        escribir(QStringLiteral("puntos3"), std::string(714864, '\0'));
        for (const char* f : {"mapa", "mapac", "mapam", "heli.bmp", "rotuloa.bmp", "rotulon.bmp"})
            escribir(QString::fromLatin1(f), bmp(30, 30, qRgb(0, 0, 200)));
        for (const char* t : {"h", "i", "c", "n", "a", "p"}) {
            for (const char* base : {"image", "parte", "suelo"})
                escribir(QString::fromLatin1(base) + QString::fromLatin1(t),
                         bmp(174, 305, qRgb(120, 80, 40)));
        }
        for (const char* f :
             {"marcoh", "marcoDERa", "marcoIZQa", "marcoDERn", "marcoIZQn", "marcoDE", "marcoIZ"})
            escribir(QString::fromLatin1(f), bmp(20, 100, qRgb(0, 100, 0)));
        escribir(QStringLiteral("textos"), textosNumerados());
        escribir(QStringLiteral("galego/textos"), textosNumerados("G"));
        escribir(QStringLiteral("sendalia.ini"), "NombreCentro=IES Castro\nLetraTema=H\n");
        copiaDatosPantallas();
        copiaDatosExplorador();
        sendalia::RepiteInicializaEnlace();
        grabador().vaciar();
    }

    void copiaDatosExplorador() {
        // With the bridge screen's topics and titles by branch, read at its
        // creation: a file that cannot serve a screen is told as missing.
        static const char* const ficheros[] = {
            "INFORMA",   "FPS",      "ponde",      "uniP",     "gradosp",  "materiasp",
            "carreran",  "CARRERA",  "asignacarn", "OTROS",    "REQUISIT", "SALIDAS",
            "CUALIDAD",  "INTERES",  "GRUPOS",     "FP",       "carreFP",  "REQFP",
            "asignacar", "asignafp", "asignaot",   "COMUNIDA", "LUGAR",    "COMUINT",
            "LU1",       "LU2",      "LU3",        "LU4",      "datgru",   "datcarn",
            "datcar",    "datFPL",   "datFPR",     "dobles",   "comarcas", "comarcasm"};
        const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
        for (const char* f : ficheros) {
            const QStringList hallado = origen.entryList({QString::fromLatin1(f)}, QDir::Files);
            const QString nombre = hallado.isEmpty() ? QString::fromLatin1(f) : hallado.first();
            QFile::copy(origen.filePath(nombre), ruta(nombre));
        }
    }

    // The files the itinerary screen, the professions questionnaire, the
    // catalogue and both browsers read at their start-up steps, and their
    // Galician copies: each is checked to serve its screen.
    void copiaDatosPantallas() {
        static const char* const ficheros[] = {
            "MATERIAS",  "TITULOS",  "CUESTION", "CUESGM",    "ITINERAR",   "FP2",
            "asignagm",  "datitine", "datFPL2",  "FRACORTAS", "FRALARGAS",  "ACTIVIDA",
            "profesio",  "familias", "indices",  "certifica", "certificaH", "fpip",
            "IPmodulos", "INFORMA",  "FPS",      "FP",        "CARRERA",    "OTROS"};
        const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
        for (const char* f : ficheros)
            for (const QString& carpeta : {QString(), QStringLiteral("galego/")}) {
                const QString nombre = carpeta + QString::fromLatin1(f);
                if (QFileInfo::exists(origen.filePath(nombre))) {
                    QDir().mkpath(QFileInfo(ruta(nombre)).path());
                    QFile::copy(origen.filePath(nombre), ruta(nombre));
                }
            }
    }
};

// `f` created as the program's start creates it: the language the settings
// and `parametros` give settled first into `idioma`, the program's.
inline void creaMenu(Tform0& f, sendalia::Idioma& idioma, const QStringList& parametros = {}) {
    FijaIdioma(idioma, parametros);
    f.FormCreate(parametros);
}

// The state the screens share fresh from before an installation is made
// until after it is gone.
struct EstadoFresco {
    EstadoFresco() { ReiniciaEstadoCompartido(); }
    ~EstadoFresco() { ReiniciaEstadoCompartido(); }
    EstadoFresco(const EstadoFresco&) = delete;
    EstadoFresco& operator=(const EstadoFresco&) = delete;
};

// The whole program started over the small installation, with services of
// its own as the program's entry builds them: the display already in the
// program's mode, no dialog that waits, and the state the screens share
// fresh before and after.
class ProgramaEnInstalacion : private EstadoFresco, public InstalacionMenu {
public:
    ProgramaEnInstalacion() {
        servicios.s.modos = &pantalla;
        servicios.s.entorno.modal = [](QDialog&) { return TForm4::No; };
    }

    plataforma::ServicioModosNulo pantalla{{1024, 768, 32}};
    ServiciosPrueba servicios;
};

// The base of the main screen's window tests, over the small installation:
// the display already in the program's mode, and every question answered
// no at once.
class BaseMenu : protected BasePantalla {
protected:
    BaseMenu() {
        pantalla.actual_ = {1024, 768, 32};
        pantalla.modos_ = {pantalla.actual_};
        respuesta = TForm4::No;
    }

    InstalacionMenu instalacion;
};

} // namespace prueba
