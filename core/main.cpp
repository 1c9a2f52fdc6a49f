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
#include "platform/idiomaqt.h"
#include "platform/instancia.h"
#include "platform/modopantalla.h"
#include "platform/piel.h"
#include "platform/sonido.h"

#include <QApplication>

int main(int argc, char** argv) {
    plataforma::callarAvisoQt(QString::fromLatin1(plataforma::kAvisoSinCarpetaRuntime));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sendalia"));
    // The installation is the program's folder, wherever it was started from.
    plataforma::usarCarpetaDelPrograma();
    // Standard buttons in castellano until the settings name the language.
    plataforma::usarIdiomaQt(plataforma::IdiomaQt::Castellano);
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
