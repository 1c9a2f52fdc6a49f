/*
 * TForm1 is a top-level 1024 × 768 window whose controls are all built in code with fixed
 * geometry. The constructor makes them and hands groups of them to view objects (carreras_,
 * dobles_, artes_, fp_, grados_ and others), wiring clicks to those views. FormCreate, run
 * directly or through CreaTrasArranque, sets sizes, texts and colours, then passes the data steps
 * through pasoDeDatos. It stops at the first step not passed and sets cargado_ only after the last
 * one. Navigation then shows and hides panels, revealing them through the rollo and circle
 * transitions.
 */
#include "routes/Sn98.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "core/lugares.h"
#include "routes/fp_familias.h"
#include "routes/sn98_datos.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/resolucion.h"
#include "ui/servicios.h"
#include "ui/suelo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace sendalia;

namespace {

// Loads a step's files now, or, for a window made after the start-up's
// loading, tells whether that loading got through the step.
bool pasoDeDatos(bool diferida, const EtapaExplorador* hecha, EtapaExplorador pasada,
                 void (*carga)()) {
    // Without deferral, the step's loader runs now and counts as passed, and a throw from it
    // propagates.
    if (!diferida) {
        carga();
        return true;
    }
    // When deferred, nothing loads here. The step counts as passed only if the shared start-up
    // stage exists and is at pasada or later in the enum's order.
    return hecha && *hecha >= pasada;
}

} // namespace

// Only the controls are made here. Texts, data and the final size come later from FormCreate.
TForm1::TForm1(ui::Servicios& servicios, std::shared_ptr<const EtapaExplorador> arranque)
    : QWidget(nullptr, Qt::Window), servicios_(servicios), arranque_(std::move(arranque)) {
    setObjectName(QStringLiteral("TForm1"));
    creaControles();
}

void TForm1::creaControles() {
    Panelinicio = ui::panel(this, "Panelinicio", rect());
    degradeini = ui::etiqueta(Panelinicio, "degradeini", QRect(0, 0, 1024, 768));
    // Mouse tracking lets moves over the background reach eventFilter with no button pressed.
    // There they close the submenus and hide the map caption.
    degradeini->setMouseTracking(true);
    degradeini->installEventFilter(this);
    std::tie(TilIzq, TilDer) =
        ui::marcos(Panelinicio, degradeini->geometry(), {"TilIzq", 40}, {"TilDer", 40});
    LabelAno = ui::etiqueta(Panelinicio, "LabelAno", QRect(70, 8, 220, 50));
    LabelAno->setFont(ui::fuente("Comic Sans MS", 18, true));
    LabelAno2 = ui::etiqueta(Panelinicio, "LabelAno2", QRect(300, 8, 660, 50));
    LabelAno2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelAno2->setFont(ui::fuente("Comic Sans MS", 22, true));

    PanelMenu = ui::panel(Panelinicio, "PanelMenu", QRect(337, 170, 320, 380));
    // Buttons are 44 rows high, one every 52 rows. Button i stands at y = 10 + 52 i, so menui5 (i
    // = 6) sits at 322 to 366 inside the 380-row panel.
    auto menu = [&](const char* n, int i) {
        return ui::boton(PanelMenu, n, QRect(10, 10 + 52 * i, 300, 44));
    };
    MenuCarUni1 = menu("MenuCarUni1", 0);
    menuCarUni3 = menu("menuCarUni3", 1);
    Menui3 = menu("Menui3", 2);
    menui2 = menu("menui2", 3);
    Menui4 = menu("Menui4", 4);
    menui6 = menu("menui6", 5);
    menui5 = menu("menui5", 6);
    // menui5 is not filtered, so hovering it leaves the submenus as they are.
    for (QPushButton* b : {Menui3, menui2, Menui4, MenuCarUni1, menuCarUni3, menui6}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    // A submenu stands just right of the menu, 30 rows above its button's row in the form. For
    // example, Menui3 at y 114 in a menu at y 170 gives a submenu at (657, 254), 20 + 2 × 48 = 116
    // rows high.
    auto submenu = [&](const char* n, QPushButton* abre, int botones) {
        QWidget* p = ui::panel(Panelinicio, n,
                               QRect(PanelMenu->x() + PanelMenu->width(),
                                     PanelMenu->y() + abre->y() - 30, 300, 20 + 48 * botones));
        p->hide();
        return p;
    };
    PanelMenu3 = submenu("PanelMenu3", Menui3, 2);
    PanelMenu2 = submenu("PanelMenu2", menui2, 2);
    PanelMenu4 = submenu("PanelMenu4", Menui4, 4);
    auto opcion = [&](QWidget* p, const char* n, int i) {
        QPushButton* b = ui::boton(p, n, QRect(10, 10 + 48 * i, 280, 40));
        // Browsed in a later version of the explorer: shown, not offered.
        b->setEnabled(false);
        return b;
    };
    menunuevo0 = opcion(PanelMenu3, "menunuevo0", 0);
    menunuevo1 = opcion(PanelMenu3, "menunuevo1", 1);
    dobles_ = new VistaDobles(*this, this);
    // The arts view puts its entries on their submenu now, where the tab order
    // expects them; the rest of it comes later.
    artes_ = new VistaArtes(*this, this);

    PanelSelTit = ui::etiqueta(Panelinicio, "PanelSelTit", QRect(60, 66, 904, 30));
    PanelCarSel = ui::etiqueta(Panelinicio, "PanelCarSel", QRect(60, 100, 904, 36));
    PanelCarSel->setAlignment(Qt::AlignCenter);
    PanelCarSel->setFont(ui::fuente("Arial", 20, true));
    PanelSel = ui::panel(Panelinicio, "PanelSel", QRect(420, 142, 544, 520));
    ListSel = ui::lista(PanelSel, "ListSel", QRect(0, 0, 544, 470));
    LabelSeleccion = ui::etiqueta(PanelSel, "LabelSeleccion", QRect(50, 478, 240, 30));
    carreras_ = new VistaCarreras(*this, this);

    mapa = ui::etiqueta(Panelinicio, "mapa", QRect(80, 160, 281, 196));
    mapa->setCursor(Qt::PointingHandCursor);
    ListComunidad = ui::lista(Panelinicio, "ListComunidad", QRect(60, 142, 340, 320));
    BotRetroceder = ui::boton(Panelinicio, "BotRetroceder", QRect(60, 680, 150, 40));
    BotImprimir = ui::boton(Panelinicio, "BotImprimir", QRect(420, 680, 150, 40));
    BotIntUni = ui::boton(Panelinicio, "BotIntUni", QRect(590, 680, 220, 40));
    PanelMapa = ui::etiqueta(Panelinicio, "PanelMapa", QRect(60, 730, 904, 26));

    PanelFP = ui::panel(Panelinicio, "PanelFP", QRect(337, 220, 350, 170));
    // Vocational training's menu goes on the panel now, its lists last.
    fp_ = new VistaFP(*this, this);

    payuda = ui::panel(Panelinicio, "payuda", QRect(50, 516, 280, 160));
    // The figure's frames are 56 x 168: their shape, in the panel's height.
    chica = ui::etiqueta(payuda, "chica", QRect(224, 6, 49, 148));
    chica->setScaledContents(true);
    // LabelAyu is filled at indices 1 to 8, 19 rows apart. Index 0 is not set here.
    for (int i = 1; i <= 8; ++i) {
        const QByteArray n = "LabelAyu" + QByteArray::number(i);
        LabelAyu[static_cast<std::size_t>(i)] =
            ui::etiqueta(payuda, n.constData(), QRect(8, 4 + 19 * (i - 1), 200, 19));
    }
    payuda->hide();

    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setObjectName(QStringLiteral("TimerParpadeo"));
    // Both timers only get their 200 ms interval here, and neither is started.
    TimerParpadeo->setInterval(200);
    TimerAyuda = new QTimer(this);
    TimerAyuda->setObjectName(QStringLiteral("TimerAyuda"));
    TimerAyuda->setInterval(200);

    // These start hidden, like the help panel and submenus above. Navigation shows them as needed.
    for (QWidget* w : std::initializer_list<QWidget*>{
             PanelMenu, PanelSel, PanelSelTit, PanelCarSel, mapa, ListComunidad, BotRetroceder,
             BotImprimir, BotIntUni, PanelFP, LabelSeleccion, PanelMapa})
        w->hide();

    // The form is the context of each connection, so every connection ends with the form.
    connect(MenuCarUni1, &QPushButton::clicked, this, [this] { carreras_->MenuCarUni1Click(); });
    connect(menuCarUni3, &QPushButton::clicked, this, [this] { carreras_->MenuCarUni3Click(); });
    connect(menui6, &QPushButton::clicked, this, [this] { dobles_->menui6Click(); });
    connect(menui5, &QPushButton::clicked, this, [this] { menui5Click(); });
    connect(ListSel, &QListWidget::itemActivated, this, [this] { ListSelDblClick(); });
    connect(TimerParpadeo, &QTimer::timeout, this, [this] { TimerParpadeoTimer(); });
    connect(TimerAyuda, &QTimer::timeout, this, [this] { TimerAyudaTimer(); });
    connect(ListComunidad, &QListWidget::itemClicked, this, [this] { ListComunidadClick(); });
    connect(BotIntUni, &QPushButton::clicked, this, [this] { carreras_->BotIntUniMouseUp(); });
    connect(BotImprimir, &QPushButton::clicked, this, [this] { BotImprimirClick(); });
    connect(BotRetroceder, &QPushButton::clicked, this, [this] { BotRetrocederClick(); });

    // BotImprimirN can only be taken once the grades view exists. artes_->crea() completes the
    // arts view made earlier.
    cuestionario_ = new VistaCuestionario(*this, this);
    grados_ = new VistaGrados(*this, this);
    BotImprimirN = grados_->controles().BotImprimirN;
    artes_->crea();
    diagrama_ = new VistaDiagramaGrado(*this, this);
    creaMapas();
    fp_->creaListas();
    // Only the row of the double-clicked cell is passed to the vocational view.
    connect(lugares_->controles().reja, &QTableWidget::cellDoubleClicked, this,
            [this](int fila) { fp_->rejaDblClick(fila); });
}

void TForm1::FormCreate() {
    // The window is fixed at 1024 × 768, and the full-size panel and background are set to it
    // again.
    setFixedSize(1024, 768);
    Panelinicio->setGeometry(rect());
    degradeini->setGeometry(rect());
    move(0, 0);
    fp_->estado().PosicionListaFP = 0;
    if (ModoEstatico)
        ui::centraEnPantalla(this);
    LineasExtraCarrera = 4;
    ModoOtrasCarreras = ModoFP = ListaSeleccionable = ModoImpresion = false;

    ui::tapizaSuelo(degradeini, TilIzq, TilDer);
    if (!BitmapMapa.isNull()) {
        mapa->setPixmap(QPixmap::fromImage(BitmapMapa));
        mapa->resize(BitmapMapa.size());
    }
    lugares_->imagenes();
    chica->setPixmap(QPixmap::fromImage(ImageList1().front()));

    ListaDeUniversidad = false;
    // When Terminar is set after the texts and language step, the application quits and nothing
    // more is loaded.
    CargaTextosYDatos();
    if (Terminar) {
        QCoreApplication::quit();
        return;
    }
    // When a step is not passed, the form keeps its texts and empty lists, and cargado_ stays
    // false.
    if (!pasoDeDatos(diferida_, arranque_.get(), EtapaExplorador::Comunes, CargaDatosComunes))
        return;
    lugares_->listaAreasBarcelona();
    if (!pasoDeDatos(diferida_, arranque_.get(), EtapaExplorador::Completa, CargaZonasYCodigos))
        return;
    cargado_ = true;
    ModoDobles = false;

    // The newline puts the year on a second line of the label.
    LabelAno->setText(TextoQ(175) + QStringLiteral("\n") + QString::fromLatin1(kCursoEscolar));
    const std::string centro = QuitaBlancosFinal(NombreCentro);
    LabelAno2->setText(ui::texto(centro));
    // A positive size replaces the label's point size. Zero or less keeps the 22-point font from
    // creaControles.
    if (const int puntos = TamanoNombreCentro(static_cast<int>(centro.size())); puntos > 0) {
        QFont f = LabelAno2->font();
        f.setPointSize(puntos);
        LabelAno2->setFont(f);
    }
    PanelSelTit->clear();
}

// The loading records how far it got in etapa. A Terminar raised by it quits the application.
void TForm1::CargaDatosAlArrancar(EtapaExplorador& etapa) {
    CargaDatosExplorador(etapa);
    if (Terminar)
        QCoreApplication::quit();
}

// The flag is on only during this FormCreate, so pasoDeDatos checks the start-up stage instead of
// loading again.
void TForm1::CreaTrasArranque() {
    diferida_ = true;
    FormCreate();
    diferida_ = false;
}

void TForm1::CargaTextosYDatos() {
    // The selection label sits 8 rows under the list: 470 + 8 = 478.
    LabelSeleccion->move(50, ListSel->height() + 8);
    Panelinicio->show();

    setWindowTitle(TextoQ(338) + QStringLiteral("  ") + ui::texto(NombreCentro));
    for (QPushButton* b : {BotRetroceder, menui5})
        b->setText(TextoQ(82));
    BotImprimir->setText(TextoQ(36));
    MenuCarUni1->setText(TextoQ(306));
    menuCarUni3->setText(TextoQ(503));
    Menui3->setText(TextoQ(502));
    menui2->setText(TextoQ(242));
    Menui4->setText(TextoQ(524));
    menui6->setText(TextoQ(300));
    menunuevo0->setText(TextoQ(553));
    menunuevo1->setText(TextoQ(523));
    ListSel->setToolTip(QStringLiteral("Clic~Clic - ") + TextoQ(230));
    cuestionario_->textos();
    grados_->textos();
    artes_->textos();
    lugares_->textos();
    fp_->textos();
    colores();
    carreras_->textos();
    dobles_->textos();

    // A missing binary file throws to the creation's caller, which shows it.
    if (!pasoDeDatos(diferida_, arranque_.get(), EtapaExplorador::Idioma, CargaDatosIdioma) ||
        Terminar)
        return;
    // The filter is filled only once the language step has passed and Terminar is unset.
    carreras_->llenaFiltro();
}

void TForm1::colores() {
    // The form itself gets cream, while menus, submenus, the help panel and both lists get sand.
    // Titles and the selection panel take the theme's title colours.
    ui::colorFondo(this, QColor(ColorCrema));
    for (QWidget* w : std::initializer_list<QWidget*>{payuda, PanelMenu, PanelFP, PanelMenu2,
                                                      PanelMenu3, PanelMenu4})
        ui::colorFondo(w, QColor(ColorArena));
    for (QListWidget* l : {ListSel, ListComunidad})
        ui::fondoLista(l, QColor(ColorArena));
    const QColor titulo(ColoresTema.ColorPanelTitulo);
    const QColor textoTitulo(ColoresTema.ColorTextoTitulo);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit, PanelCarSel, PanelSel}) {
        ui::colorFondo(w, titulo);
        ui::colorTexto(w, textoTitulo);
    }
    ui::colorTexto(LabelSeleccion, textoTitulo);
    ui::colorTexto(ListComunidad, textoTitulo);
    const QColor rotulo(ColoresTema.ColorRotulo);
    for (QLabel* l : {LabelAno, LabelAno2})
        ui::rotuloSobreSuelo(l, rotulo);
    for (QWidget* w : std::initializer_list<QWidget*>{menui6, menui5, MenuCarUni1, menuCarUni3})
        w->setFont(ui::fuentePuntos("Times New Roman", 12));
    for (QWidget* w : std::initializer_list<QWidget*>{Menui3, menui2, Menui4, LabelSeleccion})
        w->setFont(ui::fuentePuntos("Arial", 12));
    ListComunidad->setFont(ui::fuentePuntos("Times New Roman", 10));
}

void TForm1::Abre(const ui::IrExplorador& p) {
    // The vocational list goes back to its first position before any view opens.
    if (p.reiniciaListaFP)
        fp_->estado().PosicionListaFP = 0;
    switch (p.vista) {
    case ui::IrExplorador::Vista::Carreras:
        BotInformacionClick();
        break;
    case ui::IrExplorador::Vista::FP:
        // Vocational training opens by swapping panels directly, with no transition.
        PanelMenu->hide();
        PanelFP->show();
        break;
    case ui::IrExplorador::Vista::Cuestionario:
        cuestionario_->botSendaliacionClick();
        break;
    }
}

// The main menu is revealed by the wipe only after the degree view is reset, so the new picture
// shows its first state.
void TForm1::BotInformacionClick() {
    PanelFP->hide();
    MuestraAyuda(1);
    carreras_->vuelveAlPrincipio();
    TransicionCortina(PanelMenu);
}

// There are two calls. Paso 0 grabs the old look, then shows the panel so the caller can fill it.
// Any other paso grabs the filled panel, plays the roll and releases it. Without an earlier paso
// 0, a later call only shows the panel, because Ejecuta finds nothing prepared.
void TForm1::TransicionRollo(QWidget* panel, int paso) {
    if (paso == 0) {
        // The old look is what the student saw before the panel changed.
        rollo.Prepara(panel);
        panel->show();
        return;
    }
    panel->show();
    rollo.Ejecuta();
    rollo.Libera();
}

// Grabbing, showing and playing happen in one call, so the panel's contents must be set
// beforehand. The old picture is what stood in the panel's place before it was shown.
void TForm1::TransicionCortina(QWidget* panel) {
    circle.Prepara(panel);
    panel->show();
    circle.Ejecuta();
    circle.Libera();
}

void TForm1::MuestraSubmenu(QWidget* visible) {
    // At most one submenu stays visible, and nullptr hides all three.
    for (QWidget* p : {PanelMenu2, PanelMenu3, PanelMenu4})
        p->setVisible(p == visible);
}

// Entering or moving over a filtered menu button opens its submenu or closes them all. Only a
// move, not an enter, over the background also hides the map caption. No event is consumed.
bool TForm1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
        if (o == Menui3)
            MuestraSubmenu(PanelMenu3);
        else if (o == menui2)
            MuestraSubmenu(PanelMenu2);
        else if (o == Menui4)
            MuestraSubmenu(PanelMenu4);
        else if (o == MenuCarUni1 || o == menuCarUni3 || o == menui6)
            MuestraSubmenu(nullptr);
        else if (o == degradeini && e->type() == QEvent::MouseMove) {
            MuestraSubmenu(nullptr);
            PanelMapa->hide();
        }
    }
    return QWidget::eventFilter(o, e);
}

void TForm1::menui5Click() {
    PanelMenu->hide();
    MuestraSubmenu(nullptr);
    saleDelExplorador();
}

// The navigation request is made before the form hides itself.
void TForm1::saleDelExplorador() {
    // The navigation shows the assistant when the student came through it.
    servicios_.navega(ui::IrMenu{});
    hide();
}

// The current modes and visibilities go into EstadoRetroceso, and PlanDeRetroceso picks the steps.
// They run below in a fixed order, and several can run in one click.
void TForm1::BotRetrocederClick() {
    ModoImpresion = false;
    EstadoRetroceso e;
    e.modoArtes = ModoArtes;
    e.modoGrados = ModoGrados;
    e.gradosEnLista = GradosEnLista;
    e.modoDobles = ModoDobles;
    e.modoOtras = ModoOtrasCarreras;
    e.mapaVisible = !mapa->isHidden();
    e.listaRegionVisible = !ListComunidad->isHidden();
    const PlanRetroceso p = PlanDeRetroceso(e);
    // Leaving arts hides the back button and region list, then reopens the degree menu through
    // MenuCar8Click.
    if (p.cierraArtes) {
        artes_->dejaArtes();
        BotRetroceder->hide();
        ListComunidad->hide();
        carreras_->MenuCar8Click();
    }
    auto cierraLista = [this] {
        ListSel->clear();
        PanelSelTit->clear();
    };
    if (p.saleDeGrados) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{BotIntUni, BotImprimir, PanelSel, PanelSelTit, ListSel,
                                             BotRetroceder, ListComunidad, mapa})
            w->hide();
        grados_->oculta();
        PanelMenu->show();
        cierraLista();
        ModoGrados = false;
        MuestraAyuda(1);
    }
    if (p.cierraSeleccion) {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelSeleccion, PanelSel, PanelSelTit,
                                                          ListSel, BotIntUni, BotImprimir})
            w->hide();
        ListaDeUniversidad = false;
        ListSel->setCursor(Qt::ForbiddenCursor);
        cierraLista();
    }
    // Leaving either double degrees or other degrees clears both modes and plays the wipe back to
    // the main menu.
    if (p.saleDeDobles || p.saleDeOtras) {
        ModoDobles = ModoOtrasCarreras = false;
        for (QWidget* w : std::initializer_list<QWidget*>{mapa, ListComunidad, BotRetroceder})
            w->hide();
        MuestraAyuda(1);
        TransicionCortina(PanelMenu);
    }
    if (p.cierraMapa) {
        mapa->hide();
        BotRetroceder->hide();
        TransicionCortina(PanelMenu);
        MuestraAyuda(1);
    }
    // From the region list, this returns to the map with help 31.
    if (p.vuelveAlMapa) {
        ListComunidad->hide();
        mapa->show();
        MuestraAyuda(31);
    }
}

// This runs on every window activation, through event. Help 2 is shown only while the vocational
// panel is visible.
void TForm1::FormActivate() {
    if (PanelFP->isVisible())
        MuestraAyuda(2);
    fp_->estado().ListaFijada = false;
}

void TForm1::ocultaRejilla() {
    lugares_->controles().reja->hide();
}

int TForm1::tituloDeFilaRejilla(int fila) const {
    return TituloDeFilaRejilla(lugares_->estado().TituloDeFila, fila);
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

bool TForm1::FormCloseQuery() {
    return servicios_.PreguntaSalida(this);
}

// Closing asks servicios_ first, and a refusal keeps the window open.
void TForm1::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}
