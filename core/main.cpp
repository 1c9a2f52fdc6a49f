// The main program: one instance at a time, the splash while every screen
// is created in its order, then the message loop.
#include "core/enlace.h"
#include "core/escenaprincipal.h"
#include "core/formularios.h"
#include "core/hintU.h"
#include "core/programa.h"
#include "core/resolucion.h"
#include "core/sendalia2003.h"
#include "core/sonidos.h"
#include "platform/avisosqt.h"
#include "platform/cajamensajes.h"
#include "platform/ficheros.h"
#include "platform/instancia.h"
#include "platform/modopantalla.h"
#include "platform/piel.h"
#include "platform/sonido.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    plataforma::callarAvisoQt(QString::fromLatin1(plataforma::kAvisoSinCarpetaRuntime));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sendalia"));
    // The installation is the program's folder, wherever it was started from.
    plataforma::usarCarpetaDelPrograma();
    // Standard buttons and dialogs (the display-mode question, the print
    // dialog) speak the system's language, as the system's own boxes do.
    QTranslator traduccionQt;
    if (traduccionQt.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccionQt);
    plataforma::SumideroCajas cajas;
    plataforma::establecerSumidero(&cajas);
    plataforma::instalarSustitucionesFuentes();
    plataforma::aplicarPiel(app);
    InstalaGlobos();
    sendalia::InicializaEnlace();

    plataforma::BloqueoInstancia bloqueo;
    if (!bloqueo.adquirir(QStringLiteral("sendalia10.exe")))
        return 0;

    // Static: a switched mode is restored at exit, after main has returned.
    static const auto modos = plataforma::crearServicioModos();
    EstableceServicioModos(modos.get());
    EstableceSonido(plataforma::crearSonido());
    // Audio objects go while the application still exists.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { EstableceSonido(nullptr); });
    RegistraEscenaPrincipal();

    QStringList parametros = QApplication::arguments();
    parametros.removeFirst();
    if (!ArrancaPrograma(parametros).continuar) {
        EstableceSonido(nullptr);
        return 0;
    }
    Form0->show();
    Form0->activateWindow();
    return QApplication::exec();
}
