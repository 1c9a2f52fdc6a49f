// The main program: one instance at a time, the splash while every screen
// is created in its order, then the message loop.
#include "app/formularios.h"
#include "app/navegacion.h"
#include "app/programa.h"
#include "core/adelanto.h"
#include "core/enlace.h"
#include "menu/creacion.h"
#include "menu/escenaprincipal.h"
#include "menu/sendalia2003.h"
#include "platform/ajustes.h"
#include "platform/avisosqt.h"
#include "platform/bussesion.h"
#include "platform/fases.h"
#include "platform/ficheros.h"
#include "platform/fuentes.h"
#include "platform/idiomaqt.h"
#include "platform/instancia.h"
#include "platform/ui/cajamensajes.h"
#include "platform/ui/modopantalla.h"
#include "platform/ui/piel.h"
#include "platform/ui/sonido.h"
#include "platform/ui/ventanasocultas.h"
#include "routes/sn98_datos.h"
#include "ui/hintU.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QThread>

namespace {

// For the start-up measurement (scripts/mide-arranque): with
// SENDALIA_FIN_PRIMER_CUADRO set, the program ends at once, without its
// teardown, when the main screen's first frame has reached the display. The
// bare window it is compared with does the same. The screen's children cover it
// whole, so the first of its widgets to paint counts.
class FinTrasPrimerCuadro final : public QObject {
public:
    explicit FinTrasPrimerCuadro(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == ventana_) {
            qApp->removeEventFilter(this);
            plataforma::primerCuadroPintado();
        }
        return false;
    }

private:
    QWidget* ventana_;
};

} // namespace

int main(int argc, char** argv) {
    plataforma::marcaFase("main");
    plataforma::escrituraSinSenalDeTamano();
    plataforma::callarAvisoQt(QString::fromLatin1(plataforma::kAvisoSinCarpetaRuntime));
    // Qt takes the first thread that uses it for the main thread: this one,
    // before the threads below read files through it.
    QThread::currentThread();
    // The installation is the program's folder, wherever it was started from.
    plataforma::usarCarpetaDelPrograma();
    // Connected, and the fonts read, while the application connects to the
    // display. The bus first: without one it is tried before any thread runs.
    const std::jthread bus = plataforma::conectarBusEnSegundoPlano();
    const std::jthread fuentes = plataforma::prepararFuentesEnSegundoPlano();
    // Then the explorer's files, in the language the settings and the
    // command line give (its step checks that the language is still that).
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    // The language is kept for the later steps' files, read ahead once the
    // start-up has read its first ones.
    sendalia::Idioma idioma;
    sendalia::AdelantaRejillas([argumentos, &idioma] {
        const menu::PlanCreacion plan =
            menu::PlanificaCreacion(plataforma::Ajustes::leer(plataforma::resolverRuta(
                                        QString::fromLatin1(plataforma::kFicheroAjustes))),
                                    argumentos);
        idioma = plan.config.IdiomaElegido;
        sendalia::AdelantaDatosExplorador(idioma);
        menu::AdelantaImagenes(plan);
    });
    QApplication app(argc, argv);
    plataforma::marcaFase("QApplication");
    QApplication::setApplicationName(QStringLiteral("Sendalia"));
    // Standard buttons in castellano until the settings name the language.
    plataforma::usarIdiomaQt(plataforma::IdiomaQt::Castellano);

    // Static: a switched mode is restored at exit, after main has returned,
    // through the display service.
    static const auto modos = plataforma::crearServicioModos();
    static plataforma::SumideroCajas cajas;
    static ui::Servicios servicios;
    static Formularios pantallas(servicios, FabricaEscenaPrincipal());
    static NavegacionPrograma navegacion(pantallas);
    servicios.entorno.mensajes = &cajas;
    servicios.modos = modos.get();
    servicios.navegacion = &navegacion;

    plataforma::instalarSustitucionesFuentes();
    plataforma::aplicarPiel(app);
    plataforma::liberarBufferAlOcultar(app);
    InstalaGlobos();
    sendalia::InicializaEnlace();

    plataforma::BloqueoInstancia bloqueo;
    if (!bloqueo.adquirir(QStringLiteral("sendalia10.exe")))
        return 0;

    servicios.sonido = plataforma::crearSonidoDiferido();
    // Audio objects go while the application still exists.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { servicios.sonido.reset(); });

    plataforma::marcaFase("servicios");
    QStringList parametros = QApplication::arguments();
    parametros.removeFirst();
    // Set by then: `idioma` (the thread that set it was joined).
    const bool seguir = ArrancaPrograma(pantallas, parametros, &idioma).continuar;
    if (seguir) {
        if (qEnvironmentVariableIsSet("SENDALIA_FIN_PRIMER_CUADRO"))
            qApp->installEventFilter(new FinTrasPrimerCuadro(pantallas.Form0));
        plataforma::prepararBuffer(*pantallas.Form0);
        pantallas.Form0->show();
        pantallas.Form0->activateWindow();
        plataforma::marcaFase("visible");
    }
    const int r = seguir ? QApplication::exec() : 0;
    servicios.sonido.reset();
    return r;
}
