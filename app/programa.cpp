#include "app/programa.h"

#include "app/ranuras.h"
#include "core/certificados.h"
#include "core/enlace.h"
#include "core/itinerario.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "guidance/profesiones_datos.h"
#include "menu/bienvenidaU.h"
#include "menu/creacion.h"
#include "menu/sendalia2003.h"
#include "platform/ajustes.h"
#include "platform/fases.h"
#include "platform/ficheros.h"
#include "platform/idiomaqt.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "ui/controles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QProgressBar>
#include <thread>

namespace {

void adelantaFicherosDePasos(const sendalia::Idioma& idioma) {
    for (const sendalia::CargaDePaso carga :
         {sendalia::CargaFicherosItinerario, sendalia::CargaCertificados})
        sendalia::AdelantaParaSuPaso(carga, idioma);
    sendalia::AdelantaParaSuPaso(profesiones::CargaDatosProfesiones, idioma);
    sendalia::AdelantaParaSuPaso(TFormCat::CargaFicheros, idioma);
}

// Notes that the widget it watches was painted.
class VigiaPintado final : public QObject {
public:
    bool pintado = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            pintado = true;
        return false;
    }
};

} // namespace

RitmoDeCuadros::RitmoDeCuadros(std::function<long long()> ahoraMs) : ahoraMs_(std::move(ahoraMs)) {}

bool RitmoDeCuadros::toca() {
    const long long ahora = ahoraMs_();
    if (ultimo_ && ahora - *ultimo_ < kMsPorCuadro)
        return false;
    ultimo_ = ahora;
    return true;
}

void FijaIdioma(sendalia::Idioma& idioma, const QStringList& parametros) {
    idioma = menu::PlanificaCreacion(plataforma::Ajustes::leer(plataforma::resolverRuta(
                                         QString::fromLatin1(plataforma::kFicheroAjustes))),
                                     parametros)
                 .config.IdiomaElegido;
    plataforma::usarIdiomaQt(plataforma::idiomaDeCodigo(idioma.codigo()));
}

ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros,
                                  const sendalia::Idioma* adelanto,
                                  std::function<long long()> ahoraMs) {
    QElapsedTimer reloj;
    reloj.start();
    if (!ahoraMs)
        ahoraMs = [&reloj] { return reloj.elapsed(); };
    sendalia::Terminar = false;
    Bienvenida = new TBienvenida(sendalia::LogoCabecera);
    ui::colorFondo(Bienvenida, QColor(253, 236, 192));
    Bienvenida->show();
    Bienvenida->repaint();
    Bienvenida->ProgressBar1->setValue(10);
    QApplication::processEvents();
    plataforma::marcaFase("bienvenida");
    // Started now: threads reading beside it slow the splash's first paint.
    // Not when files were found missing: the start-up ends at its second step.
    if (adelanto && !sendalia::FaltanFicherosInicio)
        adelantaFicherosDePasos(*adelanto);
    // The main screen's first texts in Arial and in the default font (its
    // back button) ask the font configuration for the fallbacks of each name
    // (and of Arial's substitute), which Qt then keeps for the whole
    // program: asked here on another thread while the screens load. Joined
    // before the main screen is shown.
    const std::jthread respaldos([] {
        QFontMetrics(ui::fuente("Arial", 13, true)).height();
        QFontMetrics(QApplication::font()).height();
    });

    auto crear = [&](Pantalla p) {
        static constexpr const char* kNombres[] = {"Tform0",     "TForm6", "TForm1",  "TForm2",
                                                   "TForm5",     "TForm3", "TForm4",  "TFIniPro",
                                                   "TCertifica", "Tprofe", "TFormCat"};
        static_assert(std::size(kNombres) == static_cast<std::size_t>(Pantalla::TFormCat) + 1);
        plataforma::marcaFase(kNombres[static_cast<std::size_t>(p)]);
        if (p == Pantalla::Tform0) {
            // A start whose data layer found files missing ends before the
            // settings are read.
            if (!sendalia::FaltanFicherosInicio)
                FijaIdioma(f.idioma, parametros);
            f.Form0 = new Tform0(f.servicios, f.escenaPrincipal);
            f.Form0->FormCreate(parametros);
        } else if (p == Pantalla::TForm4) {
            f.Form4Pendiente = true;
            f.servicios.creaPregunta = [&f] { return f.Pregunta(); };
        } else {
            std::apply([p](auto&... r) { ((r.paso == p ? ranuras::alArrancar(r) : void()), ...); },
                       f.ranuras);
        }
    };
    VigiaPintado vigia;
    Bienvenida->ProgressBar1->installEventFilter(&vigia);
    // The splash has just painted the bar's first value.
    RitmoDeCuadros ritmo(std::move(ahoraMs));
    ritmo.toca();
    auto barra = [&vigia, &ritmo](int v) {
        if (!Bienvenida)
            return;
        QProgressBar* b = Bienvenida->ProgressBar1;
        if (!ritmo.toca()) {
            // Shown by a later step's paint, or by the next one the event
            // loop makes.
            b->setUpdatesEnabled(false);
            b->setValue(v);
            b->setUpdatesEnabled(true);
            return;
        }
        vigia.pintado = false;
        b->setValue(v);
        // Qt paints the bar at once when the new value moves it by a pixel
        // or more; otherwise only the bar is painted here (redrawing the
        // whole splash drew its large title each time).
        if (!vigia.pintado)
            b->repaint();
    };
    const ResultadoArranque r = EjecutaArranque(crear, barra, [] { return sendalia::Terminar; });
    sendalia::OlvidaAdelantos();
    plataforma::marcaFase("secuencia");
    return r;
}
