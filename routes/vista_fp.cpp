// Vocational training by family: families and titles, where a title is
// taught, its requirements, jobs and modules, and the way to university.

#include "routes/vista_fp.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "routes/fp_familias.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/navegacion.h"
#include "ui/servicios.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace sendalia;

namespace {

// Every list is created hidden; the view shows each one only when its step needs it.
QListWidget* listaFP(QWidget* padre, const char* nombre, const QRect& r) {
    QListWidget* l = ui::lista(padre, nombre, r);
    l->hide();
    return l;
}

// Appends without clearing, so each caller clears the list first.
void llena(QListWidget* l, const std::vector<std::string>& lineas) {
    for (const std::string& t : lineas)
        l->addItem(ui::texto(t));
}

// Esc in the families list goes back to the menu.
class TeclasFP final : public QObject {
public:
    TeclasFP(QObject* padre, std::function<void()> escape)
        : QObject(padre), escape_(std::move(escape)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Esc is consumed by returning true, so the list never handles it; every other event goes
        // on to the default filter.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            escape_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> escape_;
};

} // namespace

// Only the back-to-menu entry is connected here; MenuFP1 and MenuFP2 get their handlers in
// creaListas, which must also run before textos because textos uses the widgets it creates.
VistaFP::VistaFP(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    MenuFP1 = ui::boton(s_.PanelFP, "MenuFP1", QRect(10, 10, 330, 44));
    MenuFP2 = ui::boton(s_.PanelFP, "MenuFP2", QRect(10, 62, 330, 44));
    menuFP3 = ui::boton(s_.PanelFP, "menuFP3", QRect(10, 114, 330, 44));
    connect(menuFP3, &QPushButton::clicked, this, [this] { menuFP3Click(); });
}

void VistaFP::creaListas() {
    QWidget* const superficie = s_.Panelinicio;
    // The families list lies over the selection list; the pop-up of a
    // family's titles opens to its left.
    listSelFP = listaFP(s_.PanelSel, "listSelFP", QRect(0, 0, 544, 470));
    // Mouse tracking is what makes the list emit itemEntered, which drives the hover highlight
    // below.
    listSelFP->setMouseTracking(true);
    // The height is kept so that MenuFPTit5Click can restore it after a listing.
    AltoListSelFP = listSelFP->height();
    ListTitFP = listaFP(superficie, "ListTitFP", QRect(95, 142, 320, 200));
    ListTitFP->setMouseTracking(true);
    ListTitFP->setFont(ui::fuentePuntos("Arial", 10));
    ListFPExpli = listaFP(superficie, "ListFPExpli", QRect(95, 344, 320, 110));
    ListFPExpli->setFont(ui::fuentePuntos("Arial", 9));
    ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);
    ListFPExpli->setFocusPolicy(Qt::NoFocus);
    Labeltitulo = ui::etiqueta(superficie, "Labeltitulo", QRect(95, 112, 320, 26));
    Labeltitulo->setFont(ui::fuente("Comic Sans MS", 15, true));
    Labeltitulo->hide();

    // The panel is 8 rows of 44 pixels plus margins, one row for each title-menu button.
    PanelFpTit = ui::panel(superficie, "PanelFpTit", QRect(60, 142, 340, 8 * 44 + 12));
    PanelFpTit->hide();
    const char* const nombres[] = {nullptr,      "MenuFpTit1", "MenuFpTit2",
                                   "MenuFpTit3", "MenuFpTit4", "MenuFpTit5",
                                   "MenuFpTit6", "MenuFpTit7", "MenuFPTitTodo"};
    // Print-all sits under the print button, back at the bottom.
    const int posicion[] = {0, 0, 1, 2, 3, 4, 6, 7, 5};
    for (int i = 1; i <= 8; ++i)
        MenuFpTit[static_cast<std::size_t>(i)] =
            ui::boton(PanelFpTit, nombres[i], QRect(6, 6 + 44 * posicion[i], 328, 40));
    MenuFPTitTodo = MenuFpTit[8];
    RetroFP = ui::boton(superficie, "RetroFP", QRect(60, 680, 150, 40));
    RetroFP->hide();
    BotRetrocederFP = ui::boton(superficie, "BotRetrocederFP", QRect(60, 680, 150, 40));
    BotRetrocederFP->hide();

    connect(MenuFP1, &QPushButton::clicked, this, [this] { menuFP1Click(); });
    connect(MenuFP2, &QPushButton::clicked, this, [this] { menuFP2Click(); });
    connect(listSelFP, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* i) { listSelFPMouseMove(listSelFP->row(i)); });
    connect(listSelFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        const QRect r = listSelFP->visualItemRect(i);
        // The click reports whether the row's centre lies in the upper half of the viewport, which
        // decides on which side the pop-up opens.
        listSelFPMouseUp(listSelFP->row(i), r.center().y() < listSelFP->viewport()->height() / 2);
    });
    // Esc runs the same step as the title menu's back button; the filter is owned by this view.
    listSelFP->installEventFilter(new TeclasFP(this, [this] { MenuFpTit7Click(); }));
    connect(ListTitFP, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* i) { ListTitFPMouseMove(ListTitFP->row(i)); });
    connect(ListTitFP, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListTitFPClick(ListTitFP->row(i)); });
    // The table's indices match MenuFpTit, so button i calls acciones[i]; slot 0 is never
    // connected.
    const std::array<void (VistaFP::*)(), 9> acciones{nullptr,
                                                      &VistaFP::MenuFPTit1Click,
                                                      &VistaFP::MenuFPTit2Click,
                                                      &VistaFP::MenuFPTit3Click,
                                                      &VistaFP::MenuFPTit4Click,
                                                      &VistaFP::MenuFPTit5Click,
                                                      &VistaFP::MenuFPTit6Click,
                                                      &VistaFP::MenuFpTit7Click,
                                                      &VistaFP::MenuFPTitTodoClick};
    for (std::size_t i = 1; i <= 8; ++i)
        connect(MenuFpTit[i], &QPushButton::clicked, this,
                [this, a = acciones[i]] { (this->*a)(); });
    connect(RetroFP, &QPushButton::clicked, this, [this] { RetroFPClick(); });
    connect(BotRetrocederFP, &QPushButton::clicked, this, [this] { BotRetrocederFPClick(); });
}

void VistaFP::textos() {
    MenuFP1->setText(TextoQ(316));
    MenuFP2->setText(TextoQ(317));
    Labeltitulo->setText(TextoQ(TextoPropio::PulsaTitulo));
    for (QPushButton* b : {BotRetrocederFP, RetroFP, menuFP3})
        b->setText(TextoQ(82));
    ui::fondoLista(ListTitFP, QColor(ColorCrema));
    for (QAbstractItemView* l : std::initializer_list<QAbstractItemView*>{ListFPExpli, listSelFP})
        ui::fondoLista(l, QColor(ColorArena));
    ui::colorFondo(PanelFpTit, QColor(ColorArena));
    for (QWidget* w : {MenuFP1, MenuFP2})
        w->setFont(ui::fuentePuntos("Times New Roman", 12));
    for (std::size_t i = 1; i <= 8; ++i)
        MenuFpTit[i]->setFont(ui::fuentePuntos("Times New Roman", i == 4 ? 11 : 12));
}

// Families (by title).

void VistaFP::menuFP1Click() {
    ModosExplorador& m = marco_.modos();
    marco_.MuestraAyuda(33);
    m.RejillaConTitulos = false;
    s_.PanelMenu->hide();
    s_.PanelFP->hide();
    // muestraListaFP sets ModoFP and clears both highlighted rows before the list is refilled.
    muestraListaFP();
    m.EligiendoRegiones = false;
    m.FPPorLugares = false;
    CargaCodigos();
    const ListaFamiliasFP l = FamiliasOrdenadas();
    // IndiceOrden keeps the family of each sorted row; familiaElegida maps a clicked row through
    // it.
    IndiceOrden = l.familia;
    s_.PanelSelTit->setText(ui::texto(CabeceraFamilias()));
    s_.ListSel->hide();
    // In assistant mode the list does not take the focus.
    if (!ModoAsistente)
        listSelFP->setFocus();
    listSelFP->setFont(ui::fuentePuntos("Comic Sans MS", 10));
    listSelFP->setCursor(Qt::PointingHandCursor);
    listSelFP->clear();
    llena(listSelFP, l.filas);
    m.ListaSeleccionable = true;
    // The saved top row is used only when it lies in 0..NumFamiliasFP and inside the list,
    // otherwise the list starts at the top.
    const int arriba =
        PosicionListaFP >= 0 && PosicionListaFP <= NumFamiliasFP ? PosicionListaFP : 0;
    if (arriba < listSelFP->count())
        listSelFP->scrollToItem(listSelFP->item(arriba), QAbstractItemView::PositionAtTop);
}

void VistaFP::muestraListaFP() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{s_.PanelSel, s_.PanelSelTit, listSelFP, RetroFP})
        w->show();
    marco_.modos().ModoFP = true;
    FilaFamiliaResaltada = FilaTituloResaltada = 0;
}

void VistaFP::listSelFPMouseMove(int fila) {
    // Once a family is clicked, ListaFijada freezes the highlight so hovering cannot move it away
    // from the open pop-up.
    if (ListaFijada || !marco_.modos().ListaSeleccionable || fila < 0 || fila >= listSelFP->count())
        return;
    listSelFP->setCurrentRow(fila);
}

int VistaFP::familiaElegida() const {
    // IndiceListaFP is 1-based, as set by listSelFPMouseUp.
    return FamiliaDeFila(IndiceOrden, IndiceListaFP);
}

void VistaFP::listSelFPMouseUp(int fila, bool mitadSuperior) {
    if (!marco_.modos().ListaSeleccionable || fila < 0 || fila >= listSelFP->count())
        return;
    // The list is fixed until a title is clicked in the pop-up.
    ListaFijada = true;
    IndiceListaFP = fila + 1;
    listSelFP->setCurrentRow(fila);
    FilaFamiliaResaltada = IndiceListaFP;
    FilaTituloResaltada = 0;
    const RangoTitulos t = TitulosDeFamilia(familiaElegida());
    s_.ListSel->hide();
    QWidget* const superficie = s_.Panelinicio;
    ListaEnPantalla l;
    const QPoint origen = listSelFP->viewport()->mapTo(superficie, QPoint(0, 0));
    l.x = listSelFP->mapTo(superficie, QPoint(0, 0)).x();
    l.y = origen.y();
    // At least 1, so a list with no rows cannot produce a zero row height.
    l.altoFila = std::max(1, listSelFP->sizeHintForRow(0));
    l.filaSuperior = listSelFP->indexAt(QPoint(2, 2)).row();
    if (l.filaSuperior < 0)
        l.filaSuperior = 0;
    l.alto = listSelFP->height();
    const int altoTitulo = std::max(1, ListTitFP->fontMetrics().height() + 2);
    ListaEnPantalla emergente = l;
    emergente.altoFila = altoTitulo;
    // The rows of the pop-up follow its own font; the anchor is the
    // clicked row of the families list.
    const int arribaFila = l.y + (fila - l.filaSuperior) * l.altoFila;
    emergente.y = arribaFila;
    emergente.filaSuperior = fila;
    QRect r = GeometriaEmergente(emergente, fila, t.num(), mitadSuperior,
                                 superficie->height() - ListFPExpli->height() - 1);
    ListTitFP->setGeometry(r);
    ListFPExpli->move(r.x(), r.bottom() + 2);
    Labeltitulo->move(r.x(), r.y() - 30);
    ListTitFP->clear();
    for (int k = t.primera; k <= t.ultima; ++k) {
        auto* item = new QListWidgetItem(
            ui::texto(QuitaBlancosFinal(TablaFP[static_cast<std::size_t>(k)].vista())), ListTitFP);
        // Each item gets altoTitulo as its height, so the pop-up's rows match the row height
        // GeometriaEmergente was given.
        item->setSizeHint(QSize(r.width() - 4, altoTitulo));
    }
    ListTitFP->show();
    ListTitFP->raise();
    Labeltitulo->show();
    ListFPExpli->clear();
    ListFPExpli->show();
    ListFPExpli->raise();
    // The explanation starts with the family's first title; the scroll position is saved only when
    // there is one to show.
    const std::vector<std::string> e = ExplicacionTitulo(t.primera);
    if (!e.empty()) {
        llena(ListFPExpli, e);
        PosicionListaFP = std::max(0, listSelFP->indexAt(QPoint(2, 2)).row());
    }
}

void VistaFP::ListTitFPMouseMove(int fila) {
    const RangoTitulos t = TitulosDeFamilia(familiaElegida());
    const int r = fila + 1;
    // A hover on the title that is already highlighted is ignored, so the explanation is not
    // refilled on every mouse move.
    if (r < 1 || r > t.num() || r == FilaTituloResaltada)
        return;
    ListTitFP->setCurrentRow(fila);
    FilaTituloResaltada = r;
    ListFPExpli->show();
    ListFPExpli->clear();
    // Row fila of the pop-up is title t.primera + fila.
    llena(ListFPExpli, ExplicacionTitulo(t.primera + fila));
}

void VistaFP::ListTitFPClick(int fila) {
    marco_.MuestraAyuda(14);
    FilaFamiliaResaltada = FilaTituloResaltada = 0;
    ListaFijada = false;
    for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, Labeltitulo, ListFPExpli, RetroFP})
        w->hide();
    // Remembers whether the title came from the grid, which MenuFPTit6Click uses to decide whether
    // to reopen the pop-up.
    TituloSinFamilia = TituloDesdeRejilla;
    if (TituloDesdeRejilla) {
        TituloFPElegido = TituloRejilla;
    } else {
        const RangoTitulos t = TitulosDeFamilia(familiaElegida());
        // A row outside the family's titles returns with the pop-up already hidden.
        if (fila < 0 || fila >= t.num())
            return;
        TituloFPElegido = t.primera + fila;
    }
    s_.PanelCarSel->setText(
        ui::texto(QuitaBlancosFinal(TablaFP[static_cast<std::size_t>(TituloFPElegido)].vista())));
    s_.PanelCarSel->show();
    marco_.ParpadeaTitulo(true);
    listSelFP->clear();
    PanelFpTit->show();
    // Slot i gets caption textos[i]; slot 4 is built from two texts, and slot 0 is unused.
    const int textos[] = {0, 317, 277, 319, 0, 321, 322, 82, 272};
    for (std::size_t i = 1; i <= 8; ++i) {
        ui::quitaResalte(MenuFpTit[i]);
        MenuFpTit[i]->setText(i == 4 ? TextoQ(298) + QStringLiteral(" ") + TextoQ(46)
                                     : TextoQ(textos[i]));
    }
    // The families list is cleared and not selectable while the title's menu is on show.
    marco_.modos().ListaSeleccionable = false;
}

// The title menu.

void VistaFP::muestraLineasFP(const std::vector<std::string>& lineas, bool courier) {
    s_.ListSel->hide();
    listSelFP->show();
    listSelFP->setFont(ui::fuentePuntos(courier ? "Courier New" : "Comic Sans MS", 10));
    listSelFP->clear();
    marco_.ocultaRejilla();
    listSelFP->setCursor(Qt::ArrowCursor);
    // The rows are filled between the two roll steps, as the frame's transition expects.
    marco_.TransicionRollo(s_.PanelSel, 0);
    llena(listSelFP, lineas);
    marco_.TransicionRollo(s_.PanelSel, 1);
    marco_.modos().ListaSeleccionable = false;
}

void VistaFP::DetalleTituloFP(bool imprimir, int tipo) {
    std::vector<std::string> lineas;
    switch (tipo) {
    // Type 1 shows the map and ignores imprimir; types 2 and 3 build lines; any other type does
    // nothing.
    case 1:
        muestraMapaFP();
        return;
    case 2:
        s_.PanelSelTit->setText(TextoQ(277));
        lineas = RequisitosTitulo(TituloFPElegido);
        break;
    case 3:
        s_.PanelSelTit->setText(TextoQ(312));
        lineas = SalidasYModulos(TituloFPElegido);
        break;
    default:
        return;
    }
    if (!imprimir) {
        // Only jobs and modules, type 3, use the fixed-width font.
        muestraLineasFP(lineas, tipo == 3);
        return;
    }
    // When printing, the lines are added to Impreso instead of being shown.
    AnadeAImpresion(Impreso, lineas);
}

void VistaFP::muestraMapaFP() {
    s_.PanelMenu->hide();
    PanelFpTit->hide();
    s_.PanelFP->hide();
    s_.mapa->show();
    BotRetrocederFP->show();
    marco_.MuestraAyuda(31);
}

void VistaFP::MenuFPTit1Click() {
    marco_.ResaltaBoton(MenuFpTit[1]);
    marco_.modos().ModoImpresion = false;
    // The list is cleared before the map takes over.
    listSelFP->clear();
    DetalleTituloFP(false, 1);
}

void VistaFP::MenuFPTit2Click() {
    marco_.ResaltaBoton(MenuFpTit[2]);
    marco_.modos().ModoImpresion = false;
    DetalleTituloFP(false, 2);
}

void VistaFP::MenuFPTit3Click() {
    marco_.ResaltaBoton(MenuFpTit[3]);
    marco_.modos().ModoImpresion = false;
    DetalleTituloFP(false, 3);
}

void VistaFP::MenuFPTit4Click() {
    marco_.servicios().navega(
        ui::IrPasarela{.vista = ui::IrPasarela::Vista::FP, .desde = marco_.ventana()});
}

void VistaFP::MenuFPTitTodoClick() {
    // The flag makes MenuFPTit5Click show the full listing without printing it and without
    // highlighting the print button.
    MostrarTodoFP = true;
    marco_.ResaltaBoton(MenuFPTitTodo);
    MenuFPTit5Click();
}

void VistaFP::MenuFPTit5Click() {
    ModosExplorador& m = marco_.modos();
    if (!MostrarTodoFP)
        marco_.ResaltaBoton(MenuFpTit[5]);
    m.ModoFP = true;
    m.ModoImpresion = true;
    const std::vector<int> regiones = marco_.regionesAImprimir();
    // The third argument is true unless the region picker has just been accepted.
    ListadoFP l = ListadoCompletoFP(TituloFPElegido, regiones, !m.EligiendoRegiones, MostrarTodoFP);
    if (l.pideRegiones) {
        PanelFpTit->hide();
        s_.PanelFP->hide();
        // The picker reruns this method once accepted; MostrarTodoFP is still set at that point,
        // so the rerun keeps the show-all mode.
        marco_.abreSelectorRegiones([this] { MenuFPTit5Click(); });
        return;
    }
    Impreso = std::move(l.impreso);
    const int n = Impreso.n;
    marco_.ocultaRejilla();
    listSelFP->clear();
    listSelFP->setFont(ui::fuentePuntos("Courier New", 10));
    listSelFP->setCursor(Qt::ArrowCursor);
    listSelFP->show();
    m.ListaSeleccionable = false;
    FilaFamiliaResaltada = 0;
    // Impreso's lines are read from 1 to n, with index 0 unused; lines starting with "***" are
    // shown in bold.
    for (int i = 1; i <= n; ++i) {
        const std::string_view l = Impreso.lineas[static_cast<std::size_t>(i)].vista();
        auto* item = new QListWidgetItem(ui::texto(l), listSelFP);
        if (l.starts_with("***")) {
            QFont negrita = listSelFP->font();
            negrita.setBold(true);
            item->setFont(negrita);
        }
    }
    const int cabeceras = MarcaCabecerasRegion(Impreso);
    // Restores the height recorded in creaListas.
    listSelFP->resize(listSelFP->width(), AltoListSelFP);
    m.EligiendoRegiones = false;
    if (MostrarTodoFP) {
        // The flag is cleared here, so a later click on the print button prints again.
        MostrarTodoFP = false;
        m.ModoImpresion = false;
        return;
    }
    // Capped at the array's last index: with 3 headers and 20 entries it is 7, with 5 entries it
    // is 4.
    Impreso.negritas[0] = std::min(4 + cabeceras, static_cast<int>(Impreso.negritas.size()) - 1);
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, Impreso, true);
    });
    m.ModoImpresion = false;
}

void VistaFP::MenuFPTit6Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, s_.PanelSel, s_.PanelSelTit,
                                                      s_.PanelCarSel, PanelFpTit})
        w->hide();
    // Only a family chosen in the list has a pop-up to go back to; after a
    // grid's title the student starts from the families.
    if (!TituloSinFamilia && ListFPExpli->x() < 150)
        for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, Labeltitulo, ListFPExpli})
            w->show();
    menuFP1Click();
}

void VistaFP::MenuFpTit7Click() {
    ModosExplorador& m = marco_.modos();
    m.ModoFP = m.FPPorLugares = false;
    // Stops the blinking that ParpadeaTitulo started for the chosen title.
    s_.TimerParpadeo->stop();
    s_.PanelSelTit->clear();
    s_.PanelCarSel->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{listSelFP, s_.PanelSel, s_.PanelSelTit, s_.PanelCarSel,
                                         PanelFpTit, ListTitFP, Labeltitulo, ListFPExpli})
        w->hide();
    s_.PanelFP->show();
    marco_.MuestraAyuda(2);
    m.ModoImpresion = false;
}

void VistaFP::RetroFPClick() {
    RetroFP->hide();
    MenuFpTit7Click();
}

// By place, back button, leaving.

void VistaFP::menuFP2Click() {
    marco_.entraPorLugares();
}

void VistaFP::BotRetrocederFPClick() {
    marco_.modos().ModoImpresion = false;
    s_.PanelSelTit->clear();
    s_.BotImprimir->hide();
    // Browsing by place, or a places list on show, steps back through the
    // places' own views.
    if (marco_.retrocedeLugaresFP())
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{BotRetrocederFP, s_.mapa})
        w->hide();
    PanelFpTit->show();
    // Back at the title's menu, whose help is the chosen title's.
    marco_.MuestraAyuda(14);
}

void VistaFP::menuFP3Click() {
    s_.PanelFP->hide();
    marco_.saleDelExplorador();
}

void VistaFP::rejaDblClick(int fila) {
    ModosExplorador& m = marco_.modos();
    const int titulo = marco_.tituloDeFilaRejilla(fila);
    // Nothing happens unless the grid names titles and the row is one of them, since the frame
    // returns 0 for any other row.
    if (!m.RejillaConTitulos || titulo == 0)
        return;
    TituloRejilla = titulo;
    // Set before ListTitFPClick(-1) so that call takes the grid's title and ignores the row;
    // cleared after, so later pop-up clicks use the family again.
    TituloDesdeRejilla = true;
    s_.PanelSelTit->clear();
    s_.BotImprimir->hide();
    marco_.ocultaLugares();
    for (QWidget* w : std::initializer_list<QWidget*>{s_.mapa, s_.PanelSel, s_.PanelSelTit,
                                                      BotRetrocederFP, s_.PanelMenu, s_.PanelFP})
        w->hide();
    muestraListaFP();
    m.RejillaConTitulos = false;
    ListTitFPClick(-1);
    TituloDesdeRejilla = false;
}
