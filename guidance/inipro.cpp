#include "guidance/inipro.h"

#include "guidance/ayuda_tecleo.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "platform/mensajes.h"
#include "ui/controles.h"
#include "ui/filasiconos.h"
#include "ui/imagenesmenu.h"
#include "ui/listados.h"
#include "ui/mapa_centros.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"
#include "ui/suelo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <utility>

using namespace sendalia;
using namespace inipro;

namespace {

constexpr int kAncho = 1024;
constexpr int kAlto = 768;
constexpr int kIzquierda = 40;
constexpr int kArribaGrupos = 100;
constexpr int kXDerecha = 500;
constexpr int kAnchoDerecha = 490;
constexpr int kArribaDerecha = 140;
constexpr int kFondo = 690;
constexpr int kArribaMapa = 150;

using ui::recortada;

void ocultar(std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws)
        w->hide();
}

void mostrar(std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws)
        w->show();
}

} // namespace

TFIniPro::TFIniPro(ui::Servicios& servicios)
    : QWidget(nullptr, Qt::Window), servicios_(servicios),
      centros_(std::make_unique<CentrosDeLugar>()) {
    setObjectName(QStringLiteral("FIniPro"));
    setWindowTitle(QStringLiteral("FP Inicia. Profes."));
    setFixedSize(kAncho, kAlto);
    creaControles();
}

TFIniPro::~TFIniPro() = default;

void TFIniPro::creaControles() {
    using ui::etiqueta;
    degradeMapa2 = etiqueta(this, "degradeMapa2", rect());
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);
    std::tie(TilIzq, TilDer) = ui::marcos(this, rect(), {"TilIzq", 16}, {"TilDer", 16});

    LabelAno =
        etiqueta(this, "LabelAno", QRect(kIzquierda, 8, 440, 24), ui::fuente("Arial", 16, true));
    LabelFPIp1 = etiqueta(this, "LabelFPIp1", QRect(kIzquierda, 34, 940, 30),
                          ui::fuente("Comic Sans MS", 22, true));
    PanelCarSel = etiqueta(this, "PanelCarSel", QRect(kIzquierda, 66, 950, 30),
                           ui::fuente("Arial", 17, true));
    PanelCarSel->setAutoFillBackground(true);
    PanelCarSel->setAlignment(Qt::AlignCenter);

    PanelSelTit0 = ui::panel(this, "PanelSelTit0", QRect(kIzquierda, kArribaGrupos - 26, 440, 26));
    LabelAyu0 =
        etiqueta(PanelSelTit0, "LabelAyu0", QRect(440, 3, 10, 22), ui::fuente("Arial", 15, true));
    ListSelFp =
        ui::lista(this, "ListSelFp", QRect(kIzquierda, kArribaGrupos, 440, 9 * AltoFilaGrupo + 4),
                  ui::fuente("Arial", 14, true));
    ui::filasConIcono(ListSelFp, AltoFilaGrupo, IconoGrupo);
    ListTitFP = ui::lista(this, "ListTitFP", QRect(kXDerecha, kArribaGrupos, kAnchoDerecha, 40),
                          ui::fuente("Arial", 13));
    ui::filasFijas(ListTitFP, AltoFilaLista);
    ListFPExpli = ui::lista(this, "ListFPExpli", QRect(kXDerecha, 200, kAnchoDerecha, 6 * 17 + 4),
                            ui::fuente("Arial", 12));
    ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);

    PanelAyuda = ui::panel(this, "PanelAyuda", QRect(kIzquierda, 420, 440, 200));
    chica = etiqueta(PanelAyuda, "chica", QRect(8, 16, 56, 168));
    for (int i = 1; i <= 7; ++i) {
        const std::string nombre = "LabelAyu" + std::to_string(i);
        LabelAyu[static_cast<std::size_t>(i)] =
            etiqueta(PanelAyuda, nombre.c_str(), QRect(72, 8 + (i - 1) * 26, 362, 25),
                     ui::fuente("Comic Sans MS", 14));
    }

    mapa = etiqueta(this, "mapa", QRect(kIzquierda, kArribaMapa, 281, 196));
    // The hit boxes count from the picture's top left corner: so is it drawn.
    mapa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mapa->setMouseTracking(true);
    mapa->setCursor(Qt::PointingHandCursor);
    mapa->installEventFilter(this);
    PanelMapa = etiqueta(this, "PanelMapa", QRect(0, 0, 200, 20), ui::fuente("Arial", 12, true));
    PanelMapa->setAutoFillBackground(true);
    ui::colorFondo(PanelMapa, QColor(255, 255, 225));
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Above the pointer and to its right, as small as its text.
    rotulo_ = ui::RotuloDeMapa(PanelMapa, QPoint(14, -26), 0);

    const QFont fuenteBoton = ui::fuente("Arial", 14, true);
    int y = kArribaMapa + 210;
    for (auto [boton, nombre] :
         {std::pair{&BotRequisitos, "BotRequisitos"}, std::pair{&BotAsig, "BotAsig"},
          std::pair{&BotTra, "BotTra"}, std::pair{&BotImprimir, "BotImprimir"}}) {
        *boton = ui::boton(this, nombre, QRect(kIzquierda, y, 281, 34), fuenteBoton);
        y += 42;
    }
    BotLug = ui::boton(this, "BotLug", QRect(kIzquierda, 640, 440, 36), fuenteBoton);
    BotRetrocederFP =
        ui::boton(this, "BotRetrocederFP", QRect(kIzquierda, 700, 160, 36), fuenteBoton);

    ListSelLugFP = ui::lista(this, "ListSelLugFP", QRect(kIzquierda, kArribaMapa, 440, 320),
                             ui::fuente("Arial", 13));
    PanelSelTit =
        etiqueta(this, "PanelSelTit", QRect(kXDerecha, kArribaDerecha - 28, kAnchoDerecha, 26),
                 ui::fuente("Arial", 15, true));
    PanelSelTit->setAutoFillBackground(true);
    Listsel = ui::lista(this, "Listsel",
                        QRect(kXDerecha, kArribaDerecha, kAnchoDerecha, kFondo - kArribaDerecha));
    Listsel->setSelectionMode(QAbstractItemView::NoSelection);
    reja = ui::rejaCentros(this, "reja",
                           QRect(kXDerecha, kArribaDerecha, kAnchoDerecha, kFondo - kArribaDerecha),
                           100);
    // This grid keeps its ruled lines and its telephones to the right edge.
    reja->setShowGrid(true);
    reja->horizontalHeader()->setStretchLastSection(true);
    reja->setFont(ui::fuente("Arial", 12));

    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(300);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);
    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setInterval(200);
    connect(TimerAyuda, &QTimer::timeout, this, &TFIniPro::TimerAyudaTimer);
    connect(TimerAyu, &QTimer::timeout, this, &TFIniPro::TimerAyuTimer);
    connect(TimerParpadeo, &QTimer::timeout, this, &TFIniPro::TimerParpadeoTimer);
    connect(BotRequisitos, &QPushButton::clicked, this, &TFIniPro::BotRequisitosClick);
    connect(BotAsig, &QPushButton::clicked, this, &TFIniPro::botAsigClick);
    connect(BotTra, &QPushButton::clicked, this, &TFIniPro::BotTraClick);
    connect(BotLug, &QPushButton::clicked, this, &TFIniPro::BotLugClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFIniPro::BotImprimirClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TFIniPro::BotRetrocederFPClick);
    connect(ListSelLugFP, &QListWidget::itemClicked, this, [this] { ListSelLugFPClick(); });
    for (QListWidget* l : {ListSelFp, ListTitFP})
        l->viewport()->installEventFilter(this);

    ocultar({ListTitFP, ListFPExpli, PanelCarSel, PanelSelTit, Listsel, reja, mapa, PanelMapa,
             ListSelLugFP, BotRequisitos, BotAsig, BotTra, BotImprimir});
}

void TFIniPro::FormCreate() {
    CargaDatosAlArrancar();
    CreaTrasArranque();
}

void TFIniPro::CargaDatosAlArrancar() {
    CargaProgramas();
    CargaCentrosProgramas();
}

void TFIniPro::CreaTrasArranque() {
    move(0, 0);
    if (ModoEstatico)
        ui::centraEnPantalla(this);
    mapa->setPixmap(QPixmap::fromImage(BitmapMapa));
    ui::tapizaSuelo(degradeMapa2, TilIzq, TilDer);

    setWindowTitle(TextoQ(338) + QStringLiteral("  ") + ui::texto(NombreCentro));
    LabelAno->setText(TextoQ(175) + QStringLiteral("  ") + QString::fromLatin1(kCursoEscolar));
    BotRequisitos->setText(TextoQ(29));
    BotAsig->setText(TextoQ(30));
    BotTra->setText(TextoQ(671) + QStringLiteral(".."));
    BotImprimir->setText(TextoQ(36));
    BotLug->setText(TextoQ(584));
    LabelAyu0->setText(TextoQ(577));
    LabelAyu0->adjustSize();
    // It slides in from where it is read whole.
    LabelAyu0->move(std::max(80, PanelSelTit0->width() - LabelAyu0->width() - 4), LabelAyu0->y());
    LabelFPIp1->setText(TextoQ(1));
    BotRetrocederFP->setText(TextoQ(82));
    ListSelFp->clear();
    for (int g = 1; g <= GruposProgramas; ++g)
        ListSelFp->addItem(recortada(NombresGrupoProgramas[static_cast<std::size_t>(g)].vista()));

    ui::colorFondo(reja, QColor(ColorVerdeAgua));
    ui::fondoLista(reja, QColor(ColorVerdeAgua));
    for (QListWidget* l : {ListSelFp, ListTitFP, ListFPExpli, Listsel, ListSelLugFP})
        ui::fondoLista(l, QColor(ColorArena));
    ui::colorFondo(PanelAyuda, QColor(ColorArena));
    ui::rotuloSobreSuelo(LabelAno, QColor(ColoresTema.ColorRotulo));
    ui::rotuloSobreSuelo(LabelFPIp1, QColor(ColoresTema.ColorRotulo));
    for (QWidget* w : {static_cast<QWidget*>(PanelSelTit0), static_cast<QWidget*>(PanelSelTit),
                       static_cast<QWidget*>(PanelCarSel)})
        ui::colorFondo(w, QColor(ColoresTema.ColorPanelTitulo));
    for (QLabel* l : {LabelAyu0, PanelSelTit, PanelCarSel})
        ui::colorTexto(l, QColor(ColoresTema.ColorTextoTitulo));
    e_.ContadorParpadeo = 0;
    CargaCodigos();
    chica->setPixmap(QPixmap::fromImage(ImageList1().front()));
    datosCargados_ = true;
}

void TFIniPro::Abre(const ui::IrIniPro& p) {
    e_.PasoAyuda = 0;
    e_.vuelta = p.vuelta;
    e_.ListaFijada = false;
    if (p.porLugares) {
        BotLugClick();
        return;
    }
    e_.porLugares = false;
    // A screen left half way (closed from a listing) comes back on its
    // groups.
    vuelveAGrupos();
    mostrar({ListSelFp, PanelSelTit0, PanelAyuda, BotLug, BotRetrocederFP});
}

void TFIniPro::vuelveAGrupos() {
    TimerParpadeo->stop();
    e_.ModoLocalidades = false;
    e_.RegionConCentros = false;
    vaciaReja();
    ocultar({PanelSelTit, PanelCarSel, reja, BotImprimir, BotAsig, BotTra, Listsel, BotRequisitos,
             ListFPExpli, mapa, PanelMapa, ListTitFP, ListSelLugFP});
}

// ---------------------------------------------------------------------------
// The typing help.

bool TFIniPro::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TFIniPro::FormActivate() {
    e_.ListaFijada = false;
    if (ListSelFp->isVisibleTo(this))
        PanelSelTit0->show();
    for (int i = 1; i <= LineasAyuda; ++i)
        LabelAyu[static_cast<std::size_t>(i)]->clear();
    TimerAyu->stop();
    TimerAyuda->start();
}

void TFIniPro::TimerAyudaTimer() {
    if (ListSelFp->isVisibleTo(this))
        PanelAyuda->show();
    const ayuda::TeclaAyuda p = ayuda::Ayuda(++e_.PasoAyuda, LineasAyuda);
    if (p.etiqueta)
        LabelAyu[static_cast<std::size_t>(p.etiqueta)]->setText(
            TextoQ(PrimerTextoAyuda + p.etiqueta - 1));
    if (p.vaciaSiguiente)
        LabelAyu[7]->clear();
    ayuda::MueveFigura(servicios_, chica, p.fotograma);
    if (p.fin) {
        TimerAyuda->stop();
        e_.PasoAyuda = 0;
        TimerAyu->start();
    }
}

// The caption slides while its bar is on show and the timer runs until it
// arrived: a bar shown again never keeps it half way.
void TFIniPro::TimerAyuTimer() {
    if (LabelAyu0->x() <= 80) {
        TimerAyu->stop();
        return;
    }
    if (PanelSelTit0->isVisibleTo(this))
        LabelAyu0->move(std::max(80, LabelAyu0->x() - 4), LabelAyu0->y());
}

// ---------------------------------------------------------------------------
// Groups and programmes.

bool TFIniPro::eventFilter(QObject* o, QEvent* ev) {
    const bool mueve = ev->type() == QEvent::MouseMove;
    const bool suelta = ev->type() == QEvent::MouseButtonRelease;
    if (mueve || suelta) {
        const QPoint p = static_cast<QMouseEvent*>(ev)->position().toPoint();
        if (o == ListSelFp->viewport()) {
            if (mueve)
                ListSelFpMouseMove(p.y());
            else
                ListSelFpMouseUp(ui::filaBajo(ListSelFp, p.y(), AltoFilaGrupo));
        } else if (o == ListTitFP->viewport()) {
            if (mueve)
                ListTitFPMouseMove(p.y());
            else
                ListTitFPMouseUp(ui::filaBajo(ListTitFP, p.y(), AltoFilaLista));
        } else if (o == mapa) {
            if (mueve)
                mapaMouseMove(p.x(), p.y());
            else
                mapaClick(p.x(), p.y());
        } else if (o == degradeMapa2 && mueve) {
            degradeMapa2MouseMove();
        }
    }
    return QWidget::eventFilter(o, ev);
}

void TFIniPro::ListSelFpMouseMove(int y) {
    if (e_.ListaFijada)
        return;
    const int fila = ui::filaBajo(ListSelFp, y, AltoFilaGrupo);
    if (fila == 0 || fila == e_.grupoSobre)
        return;
    e_.grupoSobre = fila;
    ui::eligeSolo(ListSelFp, fila);
}

void TFIniPro::ListSelFpMouseUp(int fila) {
    if (fila < 1 || fila > ListSelFp->count())
        return;
    e_.ListaFijada = true;
    e_.GrupoElegido = fila;
    ui::eligeSolo(ListSelFp, fila);
    if (GrupoPorLugares(fila)) {
        BotLugClick();
        return;
    }
    filas_ = ProgramasDeGrupo(fila);
    e_.programaSobre = 0;
    ListTitFP->clear();
    for (const FilaPrograma& f : filas_) {
        ListTitFP->addItem(ui::texto(TextoFila(f)));
        if (f.encabezado) {
            QFont negrita = ListTitFP->font();
            negrita.setBold(true);
            ListTitFP->item(ListTitFP->count() - 1)->setFont(negrita);
        }
    }
    const int arriba = (fila - ui::filaSuperior(ListSelFp) - 1) * AltoFilaGrupo + ListSelFp->y();
    const int alto = std::min(static_cast<int>(filas_.size()) * AltoFilaLista + 4,
                              kFondo - ListFPExpli->height() - arriba);
    ListTitFP->setGeometry(kXDerecha, arriba, kAnchoDerecha, std::max(alto, AltoFilaLista + 4));
    ListFPExpli->move(kXDerecha, ListTitFP->y() + ListTitFP->height());
    ListFPExpli->clear();
    mostrar({ListTitFP, ListFPExpli});
}

void TFIniPro::ListTitFPMouseMove(int y) {
    const int fila = ui::filaBajo(ListTitFP, y, AltoFilaLista);
    if (fila == 0 || fila == e_.programaSobre)
        return;
    e_.programaSobre = fila;
    ui::eligeSolo(ListTitFP, fila);
    ListFPExpli->clear();
    for (const std::string& l : Vista(filas_[static_cast<std::size_t>(fila - 1)].linea))
        ListFPExpli->addItem(ui::texto(l));
}

void TFIniPro::ListTitFPMouseUp(int fila) {
    if (fila < 1 || fila > static_cast<int>(filas_.size()))
        return;
    const FilaPrograma& f = filas_[static_cast<std::size_t>(fila - 1)];
    e_.ProgramaElegido = f.linea;
    if (f.encabezado)
        return;
    e_.ListaFijada = false;
    e_.RegionConCentros = false;
    ocultar({BotLug, ListTitFP, ListFPExpli, ListSelFp, PanelAyuda, PanelSelTit0});
    Listsel->clear();
    PanelSelTit->clear();
    PanelCarSel->setText(ui::texto(f.texto));
    mostrar({mapa, Listsel, PanelSelTit, BotRequisitos, BotAsig, BotTra, BotImprimir,
             BotRetrocederFP, PanelCarSel});
    e_.ContadorParpadeo = 0;
    TimerParpadeo->start();
    e_.porLugares = false;
}

void TFIniPro::TimerParpadeoTimer() {
    const Parpadeo p = PasoParpadeo(++e_.ContadorParpadeo);
    const int linea = e_.ProgramaElegido;
    const QString nombre =
        EsPrograma(linea)
            ? recortada(TablaFpip[static_cast<std::size_t>(linea)].columnas(2, AnchoCampo))
            : QString();
    PanelCarSel->setText(p.visible ? nombre : QString());
    if (!p.sigue) {
        TimerParpadeo->stop();
        e_.ContadorParpadeo = 0;
    }
}

// ---------------------------------------------------------------------------
// A programme's sections.

void TFIniPro::muestraDetalle(Seccion s) {
    if (e_.ImprimiendoProgramas) {
        // The print asks for the section through its own writer.
        return;
    }
    const Detalle d = DetalleDe(s, e_.ProgramaElegido);
    PanelSelTit->setText(TextoQ(d.titulo));
    reja->hide();
    Listsel->clear();
    Listsel->setFont(ui::fuente("Times New Roman", 15 + AjusteFuente));
    for (const std::string& l : d.lineas)
        Listsel->addItem(ui::texto(QuitaBlancosFinal(l)));
    Listsel->show();
}

void TFIniPro::BotRequisitosClick() {
    muestraDetalle(Seccion::Requisitos);
}

void TFIniPro::botAsigClick() {
    muestraDetalle(Seccion::Estudios);
}

void TFIniPro::BotTraClick() {
    muestraDetalle(Seccion::Trabajo);
}

// ---------------------------------------------------------------------------
// The map and the places.

void TFIniPro::mapaMouseMove(int x, int y) {
    const int region = RegionEnMapaPequeno(x, y);
    if (region == 0) {
        rotulo_.oculta();
        return;
    }
    rotulo_.muestra(mapa, x, y, ui::texto(NombreRegion(region, 47)), 0);
}

void TFIniPro::degradeMapa2MouseMove() {
    PanelMapa->hide();
}

void TFIniPro::mapaClick(int x, int y) {
    const int region = RegionEnMapaPequeno(x, y);
    if (region <= 0)
        return;
    e_.RegionElegida = region;
    e_.ImprimiendoProgramas = false;
    PanelMapa->hide();
    LugaresDeRegion(region, lugares_);
    if (!e_.porLugares) {
        e_.RegionConCentros = true;
        PanelSelTit->setText(TextoQ(323));
        const RejillaCentros r = CentrosDePrograma(e_.ProgramaElegido, lugares_);
        if (r.vacia)
            QApplication::beep();
        rejilla_ = r.filas;
        Listsel->hide();
        llenaReja(
            static_cast<int>(rejilla_.size()),
            [this](int i) { return ui::texto(rejilla_[static_cast<std::size_t>(i - 1)].texto); },
            [this](int i) {
                return ui::texto(
                    QuitaBlancosFinal(rejilla_[static_cast<std::size_t>(i - 1)].telefono));
            },
            0, !r.vacia);
        return;
    }
    e_.eligeRegion(region, false);
    mapa->hide();
    if (lugares_.num < 2) {
        e_.LugarUnico = QuitaBlancosFinal(lugares_.nombres[1].vista());
        ListSelLugFPClick();
        return;
    }
    listaLugares();
    ListSelLugFP->show();
}

void TFIniPro::listaLugares() {
    ListSelLugFP->clear();
    for (int p = 1; p <= lugares_.num; ++p)
        ListSelLugFP->addItem(recortada(lugares_.textos[static_cast<std::size_t>(p)].vista()));
    ListSelLugFP->setCurrentRow(-1);
    // Over the region's places the bar names the region, not a place seen before.
    PanelCarSel->setText(ui::texto(QuitaBlancosFinal(NombreRegion(e_.RegionElegida))));
}

void TFIniPro::BotLugClick() {
    e_.porLugares = true;
    e_.ModoLocalidades = false;
    e_.RegionConCentros = false;
    PanelSelTit->setText(TextoQ(294));
    vaciaReja();
    PanelCarSel->clear();
    mostrar({mapa, PanelSelTit, reja, BotRetrocederFP, PanelCarSel});
    ocultar({ListSelFp, PanelSelTit0, PanelAyuda, ListTitFP, ListFPExpli, BotLug, Listsel,
             ListSelLugFP, BotRequisitos, BotAsig, BotTra, BotImprimir});
    CargaCodigos();
}

void TFIniPro::ListSelLugFPClick() {
    mostrar({BotRetrocederFP, BotImprimir});
    // A region of one place has no place row to choose; its localities
    // do have theirs.
    int fila = ListSelLugFP->currentRow();
    if ((!e_.ModoLocalidades && lugares_.num < 2) || (e_.ImprimiendoProgramas && fila < 0))
        fila = 0;
    if (fila < 0)
        return;
    const EleccionLugar el =
        EligeLugar(Variante::Programas, e_.estadoLugares(lugares_.primerCodigo), fila);
    if (!e_.ModoLocalidades)
        e_.DigitoTabla = el.digito;
    e_.anota(el);
    e_.TablaElegida = el.fichero;
    if (el.fichero == 0) {
        sinCentros();
        return;
    }
    TitulosDeLugar(el.fichero, el.letra);
}

// A place that teaches no programme says so rather than showing nothing.
void TFIniPro::sinCentros() {
    if (!e_.ModoLocalidades) {
        const int fila = std::max(0, ListSelLugFP->currentRow());
        e_.NombreLugar =
            lugares_.num < 2
                ? e_.LugarUnico
                : QuitaBlancosFinal(lugares_.nombres[static_cast<std::size_t>(fila + 1)].vista());
    }
    PanelCarSel->setText(ui::texto(e_.NombreLugar));
    PanelSelTit->setText(TextoQ(294));
    ui::avisoEnRejaCentros(reja, TextoQ(292));
    mostrar({reja, PanelCarSel, PanelSelTit});
}

void TFIniPro::TitulosDeLugar(int fichero, char letra) {
    const FuenteCentros f = FuenteDe(Variante::Programas, fichero, &TablaLU2Programas);
    e_.reuneCentros(Variante::Programas, f, letra, *centros_);
    if (!e_.ModoLocalidades) {
        // First the place's localities.
        const int fila = std::max(0, ListSelLugFP->currentRow());
        e_.eligeLugar(
            fichero, letra,
            lugares_.num < 2
                ? e_.LugarUnico
                : QuitaBlancosFinal(lugares_.nombres[static_cast<std::size_t>(fila + 1)].vista()),
            centros_->numLocalidades() > 0);
        if (!e_.ModoLocalidades) {
            sinCentros();
            return;
        }
        PanelCarSel->setText(ui::texto(e_.NombreLugar));
        ListSelLugFP->clear();
        for (int l = 1; l <= centros_->numLocalidades(); ++l)
            ListSelLugFP->addItem(recortada(centros_->localidad(l)));
        ListSelLugFP->setCurrentRow(-1);
        mostrar({reja, ListSelLugFP, PanelCarSel});
        // A print goes on to the place's whole listing.
        if (!e_.ImprimiendoProgramas)
            return;
    }
    TitulosPorFila titulos{}; // the title of each row is not needed here
    const int desde = e_.ImprimiendoProgramas ? impreso_.n : 0;
    const ResultadoListado r = ListaTitulosDeLugar(Variante::Programas, f, *centros_,
                                                   e_.ImprimiendoProgramas ? 0 : e_.IndiceLocalidad,
                                                   desde, impreso_.lineas, telefonos_, titulos);
    PanelCarSel->setText(ui::texto(e_.NombreLugar));
    PanelCarSel->show();
    PanelSelTit->setText(TextoQ(294));
    llenaReja(
        r.n - desde,
        [this, desde](int i) {
            return ui::texto(impreso_.lineas[static_cast<std::size_t>(desde + i)].vista());
        },
        [this, desde](int i) {
            return ui::texto(
                QuitaBlancosFinal(telefonos_[static_cast<std::size_t>(desde + i)].vista()));
        },
        r.filaSuperior);
    if (e_.ImprimiendoProgramas)
        impreso_.n = r.n;
}

void TFIniPro::vaciaReja() {
    reja->clearContents();
    reja->setRowCount(0);
}

void TFIniPro::llenaReja(int n, const std::function<QString(int)>& col0,
                         const std::function<QString(int)>& col1, int arriba, bool soloCentros) {
    ui::llenaRejaCentros(reja, ui::filasRejaCentros(n, col0, col1, soloCentros), arriba);
    reja->show();
}

// ---------------------------------------------------------------------------
// Printing.

void TFIniPro::BotImprimirClick() {
    e_.ImprimiendoProgramas = true;
    impreso_.n = 0;
    impreso_.negritas.fill(0);
    int n = 0;
    if (e_.porLugares) {
        ListSelLugFPClick();
        n = impreso_.n;
        impreso_.lineas[0] = std::string(Texto(289)) + ": " + QuitaBlancosFinal(e_.NombreLugar) +
                             " - " + std::string(Texto(229));
        JuntaTelefonos(impreso_.lineas, telefonos_, n);
    } else if (!e_.RegionConCentros) {
        e_.ImprimiendoProgramas = false;
        plataforma::mostrarMensaje(TextoQ(585));
        return;
    } else {
        const std::string nombre = QuitaBlancosFinal(
            TablaFpip[static_cast<std::size_t>(std::clamp(e_.ProgramaElegido, 0, 1000))].columnas(
                2, AnchoCampo));
        n = ImprimePrograma(nombre, e_.ProgramaElegido, e_.RegionElegida, rejilla_, impreso_.lineas,
                            impreso_.negritas);
        // The report replaces the grid on screen.
        reja->hide();
        Listsel->clear();
        Listsel->setFont(ui::fuente("Courier New", 12));
        for (int i = 1; i <= n; ++i)
            Listsel->addItem(ui::texto(impreso_.lineas[static_cast<std::size_t>(i)].vista()));
        Listsel->show();
    }
    impreso_.n = n;
    if (n > 0)
        servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
            return ImprimeListado(s, impreso_, true, 10);
        });
    e_.ImprimiendoProgramas = false;
}

// ---------------------------------------------------------------------------
// Back and leaving.

void TFIniPro::BotRetrocederFPClick() {
    if (e_.ModoLocalidades && lugares_.num > 1) {
        e_.ModoLocalidades = false;
        vaciaReja();
        listaLugares();
        ListSelLugFPClick();
        return;
    }
    if (lugares_.num <= 1)
        e_.ModoLocalidades = false;
    if (e_.porLugares) {
        vaciaReja();
        ocultar({reja, PanelSelTit, PanelCarSel, BotImprimir, ListSelFp, PanelSelTit0, ListFPExpli,
                 ListSelLugFP, Listsel});
        if (mapa->isVisibleTo(this)) {
            ocultar({mapa, PanelMapa, BotRetrocederFP});
            saleDeLaPantalla();
        } else {
            mostrar({mapa, PanelSelTit});
            PanelSelTit->setText(TextoQ(294));
        }
        return;
    }
    const bool enGrupos = ListSelFp->isVisibleTo(this);
    vuelveAGrupos();
    ocultar({BotLug});
    if (!enGrupos) {
        mostrar({ListSelFp, PanelSelTit0, BotLug});
        e_.ListaFijada = false;
        return;
    }
    ocultar({PanelAyuda, ListSelFp, PanelSelTit0, BotRetrocederFP});
    saleDeLaPantalla();
}

void TFIniPro::saleDeLaPantalla() {
    salio_ = true;
    hide();
    // The itinerary screen that opened it is still there below.
    if (std::exchange(e_.vuelta, ui::Vuelta::Habitual) == ui::Vuelta::MasInformacion)
        return;
    servicios_.navega(ui::IrMenu{});
}

void TFIniPro::FormCloseQuery() {
    salio_ = false;
    BotRetrocederFPClick();
    if (!salio_)
        saleDeLaPantalla();
}

void TFIniPro::closeEvent(QCloseEvent* e) {
    FormCloseQuery();
    e->accept();
}
