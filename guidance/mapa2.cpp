// The FP Grado Medio screen: its controls, the activation, the helicopter
// introduction, the choice buttons, families and titles, the title's
// buttons, the prints, the back steps and the way out.

#include "guidance/mapa2.h"

#include "guidance/mapa2_ayudas.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/codigo1252.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/listados.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"
#include "ui/suelo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <utility>

using namespace sendalia;
using namespace gradomedio;
using namespace mapa2;

namespace {

// The window is fixed at this size in the constructor, and the sliding help label and small
// helicopter start at x = kAncho, just past the right edge.
constexpr int kAncho = 1024;
constexpr int kAlto = 768;
// The choice buttons as made: the helicopter grows them to this size.
constexpr QSize kBotonEleccion(260, 60);
// The pilot's frames drawn at a third of the help figure's size, so he
// fits beside the helicopter.
constexpr int kEscalaPiloto = 3;

// Returns a null pixmap when BitmapHeli is null; callers then keep the label's own size instead of
// resizing to the picture.
QPixmap dibujoHelicoptero() {
    if (!BitmapHeli.isNull()) {
        QImage i = BitmapHeli.convertToFormat(QImage::Format_ARGB32);
        // Keyed on white, as the picture is drawn.
        for (int y = 0; y < i.height(); ++y) {
            // Format_ARGB32 stores one 32-bit QRgb per pixel, so each scan line can be walked as
            // an array of QRgb. The mask ignores alpha, and writing 0 makes a white pixel fully
            // transparent.
            auto* fila = reinterpret_cast<QRgb*>(i.scanLine(y));
            for (int x = 0; x < i.width(); ++x)
                if ((fila[x] & 0xFFFFFF) == 0xFFFFFF)
                    fila[x] = 0;
        }
        return QPixmap::fromImage(i);
    }
    return {};
}

} // namespace

// The constructor only builds widgets. Colours, pictures, list contents and captions are applied
// later by FormCreate.
TForm3::TForm3(ui::Servicios& servicios) : QWidget(nullptr, Qt::Window), servicios_(servicios) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    creaControles();
    creaLugares();
    creaCuestionario();
}

void TForm3::creaControles() {
    using ui::boton;
    using ui::etiqueta;
    // The background label covers the whole window. Mouse tracking is needed so that plain moves,
    // with no button held, reach eventFilter, which hides PanelMapa when the pointer is over the
    // ground.
    degradeMapa2 = etiqueta(this, "degradeMapa2", rect());
    std::tie(TilIzq, TilDer) = ui::marcos(this, rect(), {"TilIzq", 16}, {"TilDer", 40});
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);

    LabelFPGM =
        etiqueta(this, "LabelFPGM", QRect(40, 12, 560, 44), ui::fuente("Comic Sans MS", 30, true));
    LabelAno = etiqueta(this, "LabelAno", QRect(620, 20, 340, 30), ui::fuente("Arial", 20, true));
    LabelAno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Starts hidden and off screen; deslizaAyuda and TimerAyuTimer slide it in from the right.
    LabAyuGM =
        etiqueta(this, "LabAyuGM", QRect(kAncho, 60, 600, 40), ui::fuente("Arial", 15, true));
    LabAyuGM->setWordWrap(true);
    LabAyuGM->hide();
    HeliPeque = etiqueta(this, "HeliPeque", QRect(kAncho, 48, 48, 28));
    HeliPeque->setScaledContents(true);
    HeliPeque->hide();

    const QFont fuenteEleccion = ui::fuente("Arial", 19, true);
    botTit2 = boton(this, "botTit2", QRect(QPoint(192, 238), kBotonEleccion), fuenteEleccion);
    botLug2 = boton(this, "botLug2", QRect(QPoint(192, 334), kBotonEleccion), fuenteEleccion);
    botSalir = boton(this, "botSalir", QRect(192, 454, 260, 44), fuenteEleccion);
    // The size handed to AvanzaHelicoptero on every tick. With kBotonEleccion at 260 by 60 this
    // comes to 257 by 59.
    guardado_ = QSize(botLug2->width() - 3, botTit2->height() - 1);

    he = etiqueta(this, "he", QRect(0, 0, 95, 55));
    he->hide();
    // 56 / 3 and 168 / 3 give an 18 by 56 label, and the frames are scaled into it.
    piloto_ = etiqueta(this, "pilotoDibujo", QRect(0, 0, 56 / kEscalaPiloto, 168 / kEscalaPiloto));
    piloto_->setScaledContents(true);
    piloto_->hide();
    bocadillo_ = etiqueta(this, "bocadillo", QRect(0, 0, 96, 56));
    bocadillo_->hide();

    // Narrow enough to stay clear of the right frame.
    constexpr int kAnchoSelec = 510;
    // With x = 470 and width 510 the panel's right edge is at 980, leaving 44 pixels of the
    // 1024-wide window.
    PanelSelec = ui::panel(this, "PanelSelec", QRect(470, 110, kAnchoSelec, 570));
    PanelCarSel = etiqueta(PanelSelec, "PanelCarSel", QRect(0, 0, kAnchoSelec, 56),
                           ui::fuente("Arial", 17, true));
    PanelCarSel->setAlignment(Qt::AlignCenter);
    PanelCarSel->setWordWrap(true);
    PanelCarSel->setAutoFillBackground(true);
    PanelSelTit = etiqueta(PanelSelec, "PanelSelTit", QRect(0, 58, kAnchoSelec, 26),
                           ui::fuente("Arial", 15, true));
    PanelSelTit->setAlignment(Qt::AlignCenter);
    PanelSelTit->setAutoFillBackground(true);
    // Mouse events land on the viewport, not on the list itself, so the filter is installed there.
    listSelFP = ui::lista(PanelSelec, "listSelFP", QRect(0, 88, kAnchoSelec, 482));
    listSelFP->setMouseTracking(true);
    listSelFP->viewport()->installEventFilter(this);
    listSelFP->setWordWrap(false);
    // Kept so that llenaFamilias and imprimeTitulo can restore the list to 482 pixels after other
    // views change it.
    altoListSelFP_ = listSelFP->height();

    // Created at 0,0 and hidden; listSelFPMouseDown sizes it and places it beside the clicked
    // family each time.
    ListTitFP = ui::lista(this, "ListTitFP", QRect(0, 0, 420, 100),
                          ui::fuentePuntos("Times New Roman", 11));
    ListTitFP->setMouseTracking(true);
    ListTitFP->viewport()->installEventFilter(this);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    ListTitFP->hide();
    ListFPExpli =
        ui::lista(this, "ListFPExpli", QRect(0, 0, 420, 120), ui::fuentePuntos("Arial", 9));
    ListFPExpli->setWordWrap(true);
    ListFPExpli->hide();
    Labeltitulo =
        etiqueta(this, "Labeltitulo", QRect(0, 0, 420, 24), ui::fuente("Arial", 15, true));
    Labeltitulo->hide();

    const QFont fuenteBotones = ui::fuente("Arial", 15, true);
    BotRequisitos = boton(this, "BotRequisitos", QRect(60, 480, 370, 38), fuenteBotones);
    BotPuesto = boton(this, "BotPuesto", QRect(60, 526, 370, 38), fuenteBotones);
    botAsig = boton(this, "botAsig", QRect(60, 572, 370, 38), fuenteBotones);
    BotImprimir = boton(this, "BotImprimir", QRect(60, 618, 180, 38), fuenteBotones);
    BotTelefono = boton(this, "BotTelefono", QRect(250, 618, 180, 38), fuenteBotones);
    BotRetrocederFP = boton(this, "BotRetrocederFP", QRect(60, 686, 180, 44), fuenteBotones);
    ocultar(
        {BotRequisitos, BotPuesto, botAsig, BotImprimir, BotTelefono, BotRetrocederFP, PanelSelec});

    // Each timer drives one animation step by step. heli moves the helicopter, piloto plays the
    // pilot's frames, TimerVuela runs the short flight, TimerAyu slides the help, and
    // TimerParpadeo blinks the chosen title.
    heli = new QTimer(this);
    heli->setObjectName(QStringLiteral("heli"));
    heli->setInterval(16); // one display frame: faster would only skip frames
    piloto = new QTimer(this);
    piloto->setInterval(200);
    TimerVuela = new QTimer(this);
    TimerVuela->setInterval(100);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(100);
    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setInterval(200);
    TimerReduce = new QTimer(this);
    TimerReduce->setInterval(100);
    connect(heli, &QTimer::timeout, this, &TForm3::heliTimer);
    connect(piloto, &QTimer::timeout, this, &TForm3::pilotoTimer);
    connect(TimerVuela, &QTimer::timeout, this, &TForm3::TimerVuelaTimer);
    connect(TimerAyu, &QTimer::timeout, this, &TForm3::TimerAyuTimer);
    connect(TimerParpadeo, &QTimer::timeout, this, &TForm3::TimerParpadeoTimer);
    connect(TimerReduce, &QTimer::timeout, this, &TForm3::TimerReduceTimer);

    connect(botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
    connect(botLug2, &QPushButton::clicked, this, &TForm3::botLug2Click);
    connect(botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);
    // currentRow is zero-based, while ListTitFPClick counts titles from 1, so 1 is added.
    connect(ListTitFP, &QListWidget::itemClicked, this,
            [this] { ListTitFPClick(ListTitFP->currentRow() + 1); });
    connect(BotRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
    connect(botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm3::BotImprimirClick);
    connect(BotTelefono, &QPushButton::clicked, this, &TForm3::BotTelefonoClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
}

void TForm3::FormCreate() {
    // The window is placed at the top-left corner first and only centred when ModoEstatico is set.
    move(0, 0);
    if (ModoEstatico)
        ui::centraEnPantalla(this);
    // Resets the saved scroll position, so the family list reopens at its top.
    PosicionListaFP2 = 0;
    ui::colorFondo(this, QColor(ColorArena));
    ui::tapizaSuelo(degradeMapa2, TilIzq, TilDer);
    for (QLabel* l : {LabAyuGM, LabelAno, LabelFPGM})
        ui::rotuloSobreSuelo(l, QColor(ColoresTema.ColorRotulo));
    for (QLabel* l : {PanelCarSel, PanelSelTit}) {
        ui::colorFondo(l, QColor(ColoresTema.ColorPanelTitulo));
        ui::colorTexto(l, QColor(ColoresTema.ColorTextoTitulo));
    }
    ui::colorFondo(PanelImp, QColor(ColorVerdeAgua));
    ui::fondoLista(ListImp, QColor(ColorVerdeAgua));
    ui::fondoLista(reja, QColor(ColorVerdeAgua));
    for (QListWidget* l :
         {ListPeque, ListFPExpli, listSelFP, ListSelLugFP, ListGM, ListGM2, ListTitFP})
        ui::fondoLista(l, QColor(ColorArena));
    mapa->setPixmap(QPixmap::fromImage(BitmapMapa));
    mapac->setPixmap(QPixmap::fromImage(BitmapMapaC));
    mapam->setPixmap(QPixmap::fromImage(BitmapMapaM));
    // When there is no picture, he keeps its 95 by 55 size instead of being resized to an empty
    // pixmap.
    const QPixmap h = dibujoHelicoptero();
    he->setPixmap(h);
    if (!h.isNull())
        he->resize(h.size());
    HeliPeque->setPixmap(h);
    // Cleared first so that a second FormCreate does not add the areas twice.
    listBarcelona->clear();
    for (const std::string& a : AreasBarcelona())
        listBarcelona->addItem(ui::texto(a));
    ImprimiendoGM = false;
    // Captions come last, after all widgets exist and have their colours.
    textos();
}

void TForm3::textos() {
    LabelFPGM->setText(TextoQ(81));
    // The school year is appended as Latin-1 text after the translated label.
    LabelAno->setText(TextoQ(175) + QStringLiteral("  ") + QString::fromLatin1(kCursoEscolar));
    botTit2->setText(TextoQ(190));
    botLug2->setText(TextoQ(276));
    botSalir->setText(TextoQ(54));
    BotRequisitos->setText(TextoQ(29));
    BotPuesto->setText(TextoQ(191));
    botAsig->setText(TextoQ(30));
    BotRetrocederFP->setText(TextoQ(82));
    BotImprimir->setText(TextoQ(36));
    BotTelefono->setText(TextoQ(31));
    Labeltitulo->setText(TextoQ(TextoPropio::PulsaTitulo));
    BotSalirCues->setText(TextoQ(54));
    BotImprimirCuesGM->setText(TextoQ(TextoPropio::ImprimeCuestionarioGM));
    LabelSelCom1->setText(TextoQ(558) + QStringLiteral(" ") + TextoQ(559));
    LabelSelCom2->setText(TextoQ(560) + QStringLiteral(" ") + TextoQ(561));
    BotAceptar->setText(TextoQ(19));
    BotCerrar->setText(TextoQ(13));
    // The title is built as a std::string from the text table and the centre name, then converted
    // once.
    setWindowTitle(ui::texto(std::string(Texto(338)) + "  " + NombreCentro));
}

// ---------------------------------------------------------------------------
// Activation.

void TForm3::Abre(const ui::IrFPGradoMedio& p) {
    // Only a request to restart the list drops the saved scroll position. Otherwise llenaFamilias
    // scrolls back to where the student left off.
    if (p.reiniciaLista)
        PosicionListaFP2 = 0;
    vuelta_ = p.vuelta;
    // The helicopter introduction takes precedence: a questionnaire requested together with it is
    // not opened.
    cuestionarioGM_ = p.cuestionario && !p.introHelicoptero;
    ListaFijada = false;
    ContadorParpadeo = 0;
    degradeMapa2->show();
    // Lowered so that the background stays under every other control after being shown.
    degradeMapa2->lower();
    bocadilloVisible_ = false;
    piloto_->hide();
    bocadillo_->hide();
    movimientosVuelo_ = 0;
    volando_ = false;
    // Resetting heli_ makes the next AvanzaHelicoptero call start the flight from its beginning.
    heli_ = {};
    if (cuestionarioGM_) {
        ocultar({botTit2, botLug2, botSalir});
        iniciaCuestionario();
        return;
    }
    if (p.introHelicoptero) {
        ocultar({botTit2, botLug2, botSalir});
        // Makes the first press of botTit2 slide in the help text once.
        primeraVez_ = true;
        heli->start();
    } else {
        heli->stop();
        mostrar({botTit2, botLug2, botSalir});
    }
    // The global request is cleared once read, on every path except the questionnaire one, which
    // returns earlier.
    IntroHelicoptero = false;
}

// ---------------------------------------------------------------------------
// The introduction.

void TForm3::heliTimer() {
    // Each tick advances the state in heli_ and returns where to draw the helicopter and the
    // button it carries. When the helicopter lands, the timer stops and the pilot walks out
    // (volando_ is true here). At the end of the walk, pilotoTimer restarts heli for the next leg,
    // until AvanzaHelicoptero reports fin.
    const MovimientoHeli m = AvanzaHelicoptero(heli_, guardado_);
    if (m.fin) {
        heli->stop();
        SonidoMotorBucle(servicios_.sonidoActual(), false);
        he->hide();
        return;
    }
    if (m.arrancaMotor)
        SonidoMotorBucle(servicios_.sonidoActual(), true);
    volando_ = true;
    // Button 1 is botTit2; any other value is treated as botLug2.
    QPushButton* llevado = m.boton == 1 ? botTit2 : botLug2;
    // When the engine starts again for the second button, the pilot left standing from the first
    // landing is removed.
    if (m.boton == 2 && m.arrancaMotor)
        piloto_->hide();
    llevado->setGeometry(m.rectBoton);
    llevado->show();
    he->move(m.posicion);
    he->show();
    he->raise();
    if (!m.aterriza)
        return;
    if (m.boton == 2) {
        // botSalir appears only after the second landing, 120 pixels below botLug2.
        botSalir->move(botLug2->x(), botLug2->y() + 120);
        botSalir->show();
    }
    heli->stop();
    SonidoMotorBucle(servicios_.sonidoActual(), false);
    faseBocadillo_ = m.fase;
    // The pilot starts from the middle of the helicopter's top edge. Passing true marks this as a
    // walk taken during the flight.
    arrancaPiloto(QPoint(he->x() + he->width() / 2, he->y()), true);
}

void TForm3::arrancaPiloto(QPoint inicio, bool enVuelo) {
    inicioPiloto_ = inicio;
    pilotoEnVuelo_ = enVuelo;
    fotograma_ = 0;
    // Frame 0 is set before starting, so each walk plays from its first frame.
    piloto->start();
}

void TForm3::pilotoTimer() {
    const auto& cuadros = ImageList1();
    if (!cuadros.empty()) {
        // The index is clamped to the last image. For example, with 5 images, frames 5 and beyond
        // keep showing image 4. With no images, only the label's position changes.
        const QImage& c =
            cuadros[sz(std::min<int>(fotograma_, static_cast<int>(cuadros.size()) - 1))];
        piloto_->setPixmap(QPixmap::fromImage(c));
    }
    piloto_->move(PosicionPiloto(inicioPiloto_, fotograma_));
    piloto_->show();
    piloto_->raise();
    // After FotogramasPiloto ticks the walk ends.
    if (++fotograma_ < FotogramasPiloto)
        return;
    piloto->stop();
    // volando_ is set by heliTimer, so a walk that came from the introduction hands control back
    // to heli. Otherwise the walk came from vueloCorto and the helicopter is hidden.
    if (volando_) {
        heli->start();
        volando_ = false;
    } else {
        he->hide();
    }
    // The bubble is drawn where the pilot stopped, using the phase stored before the walk.
    dibujaBocadillo(faseBocadillo_, piloto_->pos());
}

void TForm3::dibujaBocadillo(int fase, QPoint p) {
    const QRect r = RectBocadillo(p);
    QPixmap dibujo(r.size());
    dibujo.fill(Qt::yellow);
    QPainter g(&dibujo);
    g.setPen(Qt::black);
    // The rectangle is shrunk by one pixel so that the one-pixel pen stays inside the pixmap.
    g.drawRect(dibujo.rect().adjusted(0, 0, -1, -1));
    QFont f = ui::fuentePuntos("Times New Roman", 11);
    f.setBold(true);
    // The three lines share the bubble; a long translation shrinks to fit.
    const auto t = TextosBocadillo(fase);
    for (const std::string& l : t) {
        // The font starts at 11 points and drops one point at a time until the line fits in the
        // bubble width minus 5, but never below 6. Because f carries over from line to line, the
        // final size fits the widest line. With a 96-pixel bubble, each line must fit in 91
        // pixels.
        while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(ui::texto(l)) > r.width() - 5)
            f.setPointSize(f.pointSize() - 1);
    }
    g.setFont(f);
    // LineasBocadillo gives window coordinates, one per text line. Subtracting the bubble's corner
    // turns them into pixmap coordinates. origenes must have at least as many entries as t.
    const auto origenes = LineasBocadillo(p);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const QPoint o = origenes[i] - r.topLeft();
        // Each line gets a 15-pixel-high box, 4 pixels narrower than the bubble.
        g.drawText(QRect(o, QSize(r.width() - 4, 15)), Qt::AlignLeft | Qt::AlignVCenter,
                   ui::texto(t[i]));
    }
    g.end();
    bocadillo_->setGeometry(r);
    bocadillo_->setPixmap(dibujo);
    bocadillo_->show();
    bocadillo_->raise();
    // Lets borraBocadillo know there is a bubble and pilot to remove.
    bocadilloVisible_ = true;
}

void TForm3::borraBocadillo() {
    // The helicopter is hidden even when no bubble is showing; the bubble and pilot are only
    // hidden when one is.
    he->hide();
    if (!bocadilloVisible_)
        return;
    bocadillo_->hide();
    piloto_->hide();
    bocadilloVisible_ = false;
}

void TForm3::vueloCorto(int fase) {
    faseBocadillo_ = fase;
    movimientosVuelo_ = 0;
    // The short flight starts 70 pixels from the left and 180 above the bottom, which is y = 588
    // in the 768-high window.
    he->move(70, height() - 180);
    he->show();
    he->raise();
    TimerVuela->start();
}

void TForm3::TimerVuelaTimer() {
    // Moves right by AvanceVueloCorto every 100 ms, for MovimientosVueloCorto steps, and then lets
    // the pilot out with enVuelo false.
    he->move(he->x() + AvanceVueloCorto, he->y());
    if (++movimientosVuelo_ < MovimientosVueloCorto)
        return;
    TimerVuela->stop();
    movimientosVuelo_ = 0;
    arrancaPiloto(QPoint(he->x() + he->width() / 2, he->y()), false);
}

void TForm3::deslizaAyuda(const QString& texto, int arriba) {
    LabAyuGM->setText(texto);
    // The label starts at x = width(), just off the right edge, with the small helicopter 85
    // pixels ahead of it.
    LabAyuGM->move(width(), arriba);
    HeliPeque->move(width() - 85, arriba - 12);
    SonidoMotorBucle(servicios_.sonidoActual(), true);
    TimerAyu->start();
}

void TForm3::quitaAyuda() {
    // The engine sound is stopped only when the slide is still running; a finished slide has
    // already stopped it.
    if (TimerAyu->isActive()) {
        TimerAyu->stop();
        SonidoMotorBucle(servicios_.sonidoActual(), false);
    }
    ocultar({LabAyuGM, HeliPeque});
}

void TForm3::TimerAyuTimer() {
    // The width is worked out from the position before the move, keeping 80 pixels clear on the
    // right. Starting at x = 1024, the label moves 40 pixels per tick. After 19 ticks it stops at
    // x = 264, because the check is x < 300. Its last width is 1024 - 304 - 80 = 640.
    LabAyuGM->resize(std::max(0, width() - LabAyuGM->x() - 80), LabAyuGM->height());
    LabAyuGM->move(LabAyuGM->x() - 40, LabAyuGM->y());
    HeliPeque->move(LabAyuGM->x() - 85, HeliPeque->y());
    mostrar({LabAyuGM, HeliPeque});
    if (LabAyuGM->x() < 300) {
        TimerAyu->stop();
        SonidoMotorBucle(servicios_.sonidoActual(), false);
    }
}

// Only the helicopter and pilot timers are stopped. Clearing volando_ keeps a later pilotoTimer
// from restarting heli.
void TForm3::paraIntroduccion() {
    piloto->stop();
    heli->stop();
    volando_ = false;
    SonidoMotorBucle(servicios_.sonidoActual(), false);
}

void TForm3::TerminaIntroduccion() {
    // Runs the remaining animation ticks at once, one handler per pass, in this order of priority.
    // TimerReduceTimer is reached only while TimerReduce is active. Each handler must eventually
    // stop its own timer; the cap of 1000 passes bounds the loop otherwise. TimerParpadeo is not
    // drained.
    for (int i = 0; i < 1000 && (heli->isActive() || piloto->isActive() || TimerVuela->isActive() ||
                                 TimerAyu->isActive() || TimerReduce->isActive());
         ++i) {
        if (heli->isActive())
            heliTimer();
        else if (piloto->isActive())
            pilotoTimer();
        else if (TimerVuela->isActive())
            TimerVuelaTimer();
        else if (TimerAyu->isActive())
            TimerAyuTimer();
        else
            TimerReduceTimer();
    }
}

// ---------------------------------------------------------------------------
// The choice buttons.

void TForm3::botTit2Click() {
    ocultar({botTit2, botLug2, botSalir});
    mostrar({PanelSelec});
    PanelSelTit->show();
    listSelFP->show();
    borraBocadillo();
    // Stops the introduction, so pressing a button mid-flight does not leave the helicopter flying
    // on.
    paraIntroduccion();
    porLugares_ = false;
    RejillaConTitulos = false;
    EligiendoRegiones = false;
    BotRetrocederFP->show();
    // The codes are loaded before llenaFamilias reads the sorted families.
    CargaCodigos();
    PanelSelTit->setText(ui::texto(CabeceraFamilias()));
    PanelCarSel->clear();
    reja->hide();
    llenaFamilias();
    // The help slides in only on the first press after an introduction, or after a title picked
    // from the grid.
    if (primeraVez_) {
        deslizaAyuda(TextoQ(440) + QStringLiteral(". ") + TextoQ(442) + QStringLiteral(" ") +
                         TextoQ(443),
                     60);
        primeraVez_ = false;
    }
}

void TForm3::llenaFamilias() {
    const ListaFamilias l = FamiliasOrdenadas();
    // IndiceOrdenFP2 maps each list row to its family. listSelFPMouseDown relies on it, so it must
    // be filled together with the rows.
    IndiceOrdenFP2 = l.familia;
    listSelFP->clear();
    listSelFP->setFont(ui::fuentePuntos("Comic Sans MS", 10));
    listSelFP->setCursor(Qt::PointingHandCursor);
    for (const std::string& f : l.filas)
        listSelFP->addItem(ui::texto(f));
    listSelFP->setFixedHeight(altoListSelFP_);
    listSelFP->show();
    // In ModoAsistente, the list does not take the keyboard focus.
    if (!ModoAsistente)
        listSelFP->setFocus();
    // The saved top row is used only when it is within the list. For example, a saved 15 with 12
    // rows falls back to 0, as does -1.
    const int arriba =
        PosicionListaFP2 >= 0 && PosicionListaFP2 < listSelFP->count() ? PosicionListaFP2 : 0;
    if (listSelFP->count() > 0)
        listSelFP->scrollToItem(listSelFP->item(arriba), QAbstractItemView::PositionAtTop);
}

void TForm3::botLug2Click() {
    // Places mode: the map and the grid replace the family list, and a double click on the grid
    // picks a title through rejaDblClick.
    porLugares_ = true;
    volando_ = false;
    borraBocadillo();
    quitaAyuda();
    mostrar({PanelSelec});
    ocultar({botTit2, botLug2, botSalir, listSelFP, ListTitFP, ListFPExpli, Labeltitulo});
    mostrar({mapa, PanelCarSel, PanelSelTit});
    PanelSelTit->setText(ui::texto(CabeceraFamilias()));
    vaciaReja();
    reja->show();
    BotRetrocederFP->show();
    paraIntroduccion();
    CargaCodigos();
    PanelCarSel->clear();
    reja->setCursor(Qt::PointingHandCursor);
    // Enables rejaDblClick for this grid.
    RejillaConTitulos = true;
    ModoLocalidades = false;
    MapaCataluna = MapaMadrid = false;
}

void TForm3::botSalirClick() {
    ocultar({botTit2, botLug2, botSalir});
    paraIntroduccion();
    ocultar({listBarcelona, BotCerrar, mapa, mapac, mapam, PanelMapa, PanelSelec, listSelFP, reja,
             ListFPExpli, ListTitFP, Labeltitulo, BotRetrocederFP, BotImprimir, BotTelefono,
             ListPeque, ListSelLugFP});
    Sale();
}

void TForm3::Sale() {
    hide();
    // std::exchange hands back the stored return target and resets it to Habitual, so the next
    // Sale goes to the menu unless Abre sets another.
    switch (std::exchange(vuelta_, ui::Vuelta::Habitual)) {
    case ui::Vuelta::MasInformacion: // the itinerary screen is still there below
        return;
    case ui::Vuelta::Itinerario:
        // In ModoAsistente, a return to the itineraries falls through to the menu instead.
        if (!ModoAsistente) {
            servicios_.navega(ui::IrItinerarios{});
            return;
        }
        break;
    case ui::Vuelta::Habitual:
        break;
    }
    servicios_.navega(ui::IrMenu{});
}

// ---------------------------------------------------------------------------
// Families and titles.

void TForm3::listSelFPMouseDown(int fila, bool mitadSuperior) {
    // Set even when the press is ignored, which stops the hover highlighting in eventFilter until
    // ListTitFPClick clears it.
    ListaFijada = true;
    // Presses are ignored in places mode, once a title is shown (map visible), and in the
    // questionnaire.
    if (porLugares_ || !mapa->isHidden() || cuestionarioGM_)
        return;
    if (fila < 0 || fila >= static_cast<int>(IndiceOrdenFP2.size()))
        return;
    // IndiceListaFP counts from 1, while fila counts from 0.
    IndiceListaFP = fila + 1;
    listSelFP->setCurrentRow(fila);
    filaTitulo_ = 0;
    familiaElegida_ = IndiceOrdenFP2[sz(fila)];
    const RangoTitulos r = TitulosDeFamilia(familiaElegida_);
    ListTitFP->clear();
    // Both ends of the family's title range are included.
    for (int t = r.primera; t <= r.ultima; ++t)
        ListTitFP->addItem(recortada(TablaFP2[sz(t)].vista()));
    // Falls back to 18 pixels when the list cannot give a row height.
    const int alto = ListTitFP->sizeHintForRow(0) > 0 ? ListTitFP->sizeHintForRow(0) : 18;
    const int n = r.num();
    // The title list sits 10 pixels left of the panel: 470 - 420 - 10 = 40.
    const int izquierda = PanelSelec->x() - ListTitFP->width() - 10;
    const QRect filaEnLista = listSelFP->visualItemRect(listSelFP->item(fila));
    const int arribaFila = filaEnLista.top() + listSelFP->y() + PanelSelec->y();
    // A press in the upper half of the viewport puts the list's top at the row. A press lower down
    // puts its bottom there, so it grows upwards.
    int arriba = mitadSuperior ? arribaFila : arribaFila - (n - 1) * alto - 5;
    const int altoLista = n * alto + 4;
    // Kept on the window with room for the explanation under it.
    arriba = std::clamp(arriba, 100, std::max(100, height() - altoLista - 150));
    ListTitFP->setGeometry(izquierda, arriba, ListTitFP->width(), altoLista);
    ListFPExpli->move(izquierda, arriba + altoLista);
    Labeltitulo->move(izquierda, arriba - 30);
    mostrar({ListTitFP, ListFPExpli, Labeltitulo});
    ListFPExpli->clear();
    const RangoTitulos rango = TitulosDeFamilia(familiaElegida_);
    // The explanation shown first is that of the family's first title.
    if (rango.num() > 0)
        for (const std::string& l : ExplicacionTitulo(rango.primera))
            ListFPExpli->addItem(ui::texto(l));
    // Stores the row at the viewport's top-left, or -1 when there is none, so that llenaFamilias
    // can scroll back to it.
    PosicionListaFP2 = listSelFP->indexAt(QPoint(1, 1)).row();
}

void TForm3::ListTitFPMouseMove(int fila) {
    // fila counts from 1. A 0 comes from a pointer over no row (-1 + 1), and repeating the current
    // row does not refill the explanation.
    if (fila < 1 || fila == filaTitulo_ || fila > ListTitFP->count())
        return;
    filaTitulo_ = fila;
    ListTitFP->setCurrentRow(fila - 1);
    const RangoTitulos r = TitulosDeFamilia(familiaElegida_);
    ListFPExpli->clear();
    // Row fila maps to title r.primera + fila - 1. For example, with primera 40, row 3 is title
    // 42.
    for (const std::string& l : ExplicacionTitulo(r.primera + fila - 1))
        ListFPExpli->addItem(ui::texto(l));
}

void TForm3::ListTitFPClick(int fila) {
    borraBocadillo();
    ListaFijada = false;
    ocultar({LabAyuGM, HeliPeque, ListTitFP, Labeltitulo, ListFPExpli});
    // A title double-clicked in the grid arrives with fila 0, so TituloRejilla is used and fila is
    // not checked.
    if (TituloDesdeRejilla) {
        TituloFP2Elegido = TituloRejilla;
    } else {
        const RangoTitulos r = TitulosDeFamilia(familiaElegida_);
        if (fila < 1 || fila > r.num())
            return;
        TituloFP2Elegido = r.primera + fila - 1;
    }
    PanelSelTit->clear();
    mostrar({PanelSelec});
    mostrar({PanelSelTit, BotPuesto, BotRequisitos, botAsig, BotImprimir, PanelCarSel});
    PanelCarSel->setText(ui::texto(NombreTitulo(TituloFP2Elegido)));
    listSelFP->clear();
    reja->hide();
    mostrar({mapa, BotRetrocederFP});
    // The blink starts from whatever ContadorParpadeo holds; Abre and the end of a blink both set
    // it to 0.
    TimerParpadeo->start();
}

void TForm3::muestraLineas(const std::vector<std::string>& lineas, int titulo) {
    // Rows shown here are not clickable: the map is visible, so listSelFPMouseDown returns early,
    // and the arrow cursor reflects this.
    listSelFP->show();
    listSelFP->clear();
    listSelFP->setFont(ui::fuentePuntos("Comic Sans MS", 10));
    listSelFP->setCursor(Qt::ArrowCursor);
    reja->hide();
    // A heading of 0 clears the panel instead of looking up a text.
    if (titulo)
        PanelSelTit->setText(TextoQ(titulo));
    else
        PanelSelTit->clear();
    for (const std::string& l : lineas)
        listSelFP->addItem(ui::texto(l));
}

void TForm3::BotRequisitosClick() {
    muestraLineas(Requisitos(), 0);
}

void TForm3::BotPuestoClick() {
    muestraLineas(Puestos(TituloFP2Elegido), 199);
}

void TForm3::botAsigClick() {
    muestraLineas(Asignaturas(TituloFP2Elegido), 312);
}

void TForm3::TimerParpadeoTimer() {
    ++ContadorParpadeo;
    // Odd counts show the name and even counts clear it. Stopping at 9, an odd count, means 9
    // ticks of 200 ms, and the name is set once more so it always ends visible.
    if (ContadorParpadeo % 2 == 1)
        PanelCarSel->setText(ui::texto(NombreTitulo(TituloFP2Elegido)));
    else
        PanelCarSel->clear();
    if (ContadorParpadeo >= 9) {
        TimerParpadeo->stop();
        ContadorParpadeo = 0;
        PanelCarSel->setText(ui::texto(NombreTitulo(TituloFP2Elegido)));
    }
}

// ---------------------------------------------------------------------------
// Prints.

void TForm3::BotImprimirClick() {
    // The picker open: the print waits for its Aceptar, which prints.
    if (EligiendoRegiones && !PanelImp->isHidden()) {
        PanelImp->raise();
        return;
    }
    // ImprimiendoGM stays true only while the print call runs. impreso_ is emptied first so that
    // no earlier lines are reused.
    ImprimiendoGM = true;
    impreso_.n = 0;
    if (porLugares_)
        imprimeLugar();
    else
        imprimeTitulo();
    ImprimiendoGM = false;
}

void TForm3::imprimeTitulo() {
    const std::vector<int> regiones =
        RegionesDeImpresion(RegionesImpresion, NumRegionesImpresion, EligiendoRegiones);
    // The panel can be blank mid-blink, so the title's name is looked up instead. The text is
    // converted to code page 1252 for the printout.
    const ImpresionTitulo r = ImprimeTituloGM(
        TituloFP2Elegido,
        plataforma::a1252(PanelCarSel->text().isEmpty() ? ui::texto(NombreTitulo(TituloFP2Elegido))
                                                        : PanelCarSel->text()),
        regiones, !EligiendoRegiones);
    impreso_ = r.impreso;
    // When the regions must be chosen first, the picker opens and nothing is printed now; its
    // Aceptar leads back here with EligiendoRegiones set.
    if (r.pideRegiones) {
        AbreSelectorRegiones();
        return;
    }
    reja->hide();
    listSelFP->clear();
    listSelFP->setFont(ui::fuente("Courier New", 12));
    listSelFP->setCursor(Qt::ArrowCursor);
    // The lines are counted from 1, up to impreso_.n. Courier New keeps the columns lined up on
    // screen as they are on paper.
    for (int i = 1; i <= impreso_.n; ++i)
        listSelFP->addItem(ui::texto(impreso_.lineas[sz(i)].vista()));
    listSelFP->setFixedHeight(altoListSelFP_);
    listSelFP->show();
    EligiendoRegiones = false;
    // The callback reads impreso_ when the print happens, so it must still hold these lines then.
    servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, impreso_, true);
    });
}

void TForm3::BotRetrocederFPClick() {
    degradeMapa2->show();
    degradeMapa2->lower();
    // Each press goes back one step. The order is: from the localities of more than one place back
    // to the place list, from places mode back to the choices or the map, from a chosen title back
    // to the families, and otherwise back to the three choices.
    if (ModoLocalidades && Lugares.num > 1) {
        ModoLocalidades = false;
        vaciaReja();
        lugaresEnLista(true);
        ListSelLugFPClick();
        return;
    }
    if (porLugares_) {
        ModoLocalidades = false;
        // The map still showing means no grid step is open, so places mode ends and the three
        // choices return.
        if (!mapa->isHidden()) {
            mostrar({botTit2, botLug2, botSalir});
            ocultar({BotImprimir, BotTelefono, mapa, mapac, mapam, listBarcelona, BotCerrar,
                     PanelMapa, ListSelLugFP, reja, ListFPExpli, PanelSelTit, PanelCarSel,
                     BotRetrocederFP, PanelSelec, listSelFP, PanelImp});
            vaciaReja();
            reja->setCursor(Qt::ArrowCursor);
            RejillaConTitulos = false;
            return;
        }
        ocultar({ListSelLugFP, BotImprimir, BotTelefono, mapac, mapam, listBarcelona, BotCerrar});
        mostrar({mapa});
        vaciaReja();
        ocultar({PanelSelec, reja, listSelFP, PanelSelTit, PanelCarSel});
        return;
    }
    if (!mapa->isHidden()) {
        // Title list and explanation come back only when the title was reached from the family
        // list; rejaDblClick sets primeraVez_, so a title from the grid skips them.
        if (!primeraVez_)
            mostrar({ListTitFP, Labeltitulo, ListFPExpli});
        quitaAyuda();
        ocultar({BotPuesto, BotRequisitos, botAsig, BotImprimir, BotTelefono, mapa, mapac, mapam,
                 listBarcelona, BotCerrar, PanelMapa, PanelImp});
        EligiendoRegiones = false;
        botTit2Click();
        return;
    }
    borraBocadillo();
    quitaAyuda();
    ocultar({BotPuesto, BotRequisitos, botAsig, BotImprimir, BotTelefono, mapa, mapac, mapam,
             listBarcelona, BotCerrar, PanelMapa});
    mostrar({botTit2, botLug2, botSalir});
    ocultar({PanelSelec, listSelFP, reja, ListFPExpli, ListTitFP, Labeltitulo, BotRetrocederFP,
             PanelSelTit, PanelCarSel});
}

void TForm3::rejaDblClick(int fila) {
    if (!RejillaConTitulos)
        return;
    // The grid row counts from 0 and TituloDeFilaGM from 1. Rows outside 1..MaxFilasListado give
    // 0, which the next check rejects.
    const int t = fila + 1 >= 1 && fila + 1 <= MaxFilasListado ? TituloDeFilaGM[sz(fila + 1)] : 0;
    // Only titles from 1 up to the smaller of NumFP2 and MaxTitulosGM are accepted.
    if (t < 1 || t > std::min(NumFP2, MaxTitulosGM))
        return;
    TituloRejilla = t;
    TituloDesdeRejilla = true;
    ModoLocalidades = false;
    ocultar({ListSelLugFP, BotImprimir, BotTelefono});
    vaciaReja();
    ocultar({reja, PanelSelec, listSelFP, PanelSelTit, PanelCarSel});
    porLugares_ = false;
    ocultar(
        {mapac, mapam, listBarcelona, BotCerrar, mapa, PanelMapa, ListFPExpli, BotRetrocederFP});
    reja->setCursor(Qt::ArrowCursor);
    RejillaConTitulos = false;
    // Marks the title as not reached from the family list, which BotRetrocederFPClick checks. It
    // also makes the next botTit2Click slide in the help again.
    primeraVez_ = true;
    // fila 0 is ignored because TituloDesdeRejilla is set; the flag is cleared right after, so
    // later clicks use the list again.
    ListTitFPClick(0);
    TituloDesdeRejilla = false;
}

// ---------------------------------------------------------------------------
// Pointer and window events.

bool TForm3::eventFilter(QObject* o, QEvent* e) {
    const bool mueve = e->type() == QEvent::MouseMove;
    // Only left presses, plain moves and double clicks are handled; every other event goes to
    // QWidget.
    const bool pulsa = e->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    const bool doble = e->type() == QEvent::MouseButtonDblClick;
    if (!mueve && !pulsa && !doble)
        return QWidget::eventFilter(o, e);
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    // The map handlers receive the pointer shifted one pixel right and down.
    const QPoint enMapa = p + QPoint(1, 1);
    if (o == mapa || o == mapac || o == mapam) {
        if (mueve) {
            o == mapa    ? mapaMouseMove(enMapa.x(), enMapa.y())
            : o == mapac ? mapacMouseMove(enMapa.x(), enMapa.y())
                         : mapamMouseMove(enMapa.x(), enMapa.y());
        } else if (pulsa) {
            // A press first runs the move handler, so the click acts on the area under the
            // pointer.
            if (o == mapa) {
                mapaMouseMove(enMapa.x(), enMapa.y());
                mapaClick();
            } else if (o == mapac) {
                mapacMouseMove(enMapa.x(), enMapa.y());
                mapacClick();
            } else {
                mapamMouseMove(enMapa.x(), enMapa.y());
                mapamClick();
            }
        }
        // Every handled event on a map is consumed.
        return true;
    }
    if (o == listSelFP->viewport()) {
        const int fila = listSelFP->indexAt(p).row();
        if (pulsa && fila >= 0) {
            listSelFPMouseDown(fila, p.y() < listSelFP->viewport()->height() / 2);
            // In families mode the press is consumed, so the list's own selection handling does
            // not run; in places mode or with a title shown, the list handles it.
            return porLugares_ || !mapa->isHidden() ? false : true;
        }
        // Hover highlighting runs only in families mode, before any row has been pressed, and only
        // when families are loaded.
        if (mueve && !ListaFijada && fila >= 0 && !porLugares_ && mapa->isHidden() &&
            listSelFP->currentRow() != fila && !IndiceOrdenFP2.empty())
            listSelFP->setCurrentRow(fila);
        return false;
    }
    if (o == ListTitFP->viewport() && mueve) {
        ListTitFPMouseMove(ListTitFP->indexAt(p).row() + 1);
        return false;
    }
    if (o == reja->viewport()) {
        if (mueve)
            PanelMapa->hide();
        if (doble) {
            // rowAt gives -1 off the rows, which rejaDblClick rejects.
            rejaDblClick(reja->rowAt(p.y()));
            return true;
        }
        return false;
    }
    if (mueve && o == degradeMapa2)
        PanelMapa->hide();
    return QWidget::eventFilter(o, e);
}

void TForm3::closeEvent(QCloseEvent* e) {
    // Closing the window is leaving the program, once the student says so.
    if (servicios_.PreguntaSalida(this))
        e->accept();
    else
        e->ignore();
}
