// The degree interest questionnaire: statements of interests and qualities
// scored by group, the ranked report, its print and its saved copy.

#include "routes/vista_cuestionario.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/mensajes.h"
#include "platform/ui/impresion.h"
#include "platform/ui/modal.h"
#include "routes/cuestionario.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/fichero_informe.h"
#include "ui/servicios.h"
#include "ui/suelo.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>

using namespace sendalia;

namespace {

// Calls `accion` on the events of one kind that reach the watched object.
class Escucha final : public QObject {
public:
    // Every event reaching the watched object is handed to the action; a true answer stops it
    // there, so the object itself never sees it.
    Escucha(QObject* padre, std::function<bool(QEvent*)> accion)
        : QObject(padre), accion_(std::move(accion)) {}
    // The base filter is asked only when the action lets the event pass.
    bool eventFilter(QObject* o, QEvent* e) override {
        return accion_(e) || QObject::eventFilter(o, e);
    }

private:
    std::function<bool(QEvent*)> accion_;
};

// The filter is a child of the widget, so it is deleted with it; each call installs one more
// filter on the same widget.
void escucha(QWidget* w, std::function<bool(QEvent*)> accion) {
    w->installEventFilter(new Escucha(w, std::move(accion)));
}

// Only presses of Return or of the keypad's Enter count; releases and every other event give
// false.
bool esIntro(QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Toggles only the item with the keyboard focus, and does nothing when the list has no current
// item.
void alterna(QListWidget* l) {
    if (QListWidgetItem* i = l->currentItem())
        i->setSelected(!i->isSelected());
}

} // namespace

// Everything is laid out for a 1024×768 window and left hidden; the entry stretches the outer
// panel and its background to the real window size.
VistaCuestionario::VistaCuestionario(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco) {
    Panelcon = ui::panel(marco_.ventana(), "Panelcon", QRect(0, 0, 1024, 768));
    // Tracking makes mouse moves arrive with no button held, which the background's filter needs
    // to hide the hint.
    Panelcon->setMouseTracking(true);
    degradecon = ui::etiqueta(Panelcon, "degradecon", QRect(0, 0, 1024, 768));
    degradecon->setMouseTracking(true);
    std::tie(TilIzqC, TilDerC) =
        ui::marcos(Panelcon, degradecon->geometry(), {"TilIzqC", 40}, {"TilDerC", 40});

    PanelMenuCon = ui::panel(Panelcon, "PanelMenuCon", QRect(60, 90, 330, 256));
    // Button i sits at y = 10 + 60·i, so the fourth (i = 3) spans 190 to 242, inside the
    // 256-pixel-high menu panel.
    auto menu = [&](const char* n, int i) {
        return ui::boton(PanelMenuCon, n, QRect(10, 10 + 60 * i, 310, 52));
    };
    Menucua = menu("Menucua", 0);
    MenuGus = menu("MenuGus", 1);
    MenuMedia = menu("MenuMedia", 2);
    MenuRetroCon = menu("MenuRetroCon", 3);

    PanelResCon = ui::etiqueta(Panelcon, "PanelResCon", QRect(420, 40, 560, 34));
    PanelResCon->setAlignment(Qt::AlignCenter);
    PanelResCon->setFont(ui::fuente("Arial", 14, true));
    // The two statement lists share one rectangle; only one is shown at a time.
    ListCua = ui::lista(Panelcon, "ListCua", QRect(420, 40, 560, 600));
    Listint = ui::lista(Panelcon, "Listint", QRect(420, 40, 560, 600));
    for (QListWidget* l : {ListCua, Listint}) {
        // In MultiSelection a click toggles one item and leaves the others selected, so each list
        // collects several answers.
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setWordWrap(true);
    }
    ListResul = ui::lista(Panelcon, "ListResul", QRect(420, 80, 560, 420));
    // The list's mouse moves are delivered to its viewport, which also needs tracking for the hint
    // to follow the pointer.
    ListResul->setMouseTracking(true);
    ListResul->viewport()->setMouseTracking(true);
    ListResul->setCursor(Qt::PointingHandCursor);
    // The label's own text is the group heading, drawn at its top; the degree list below starts 36
    // pixels down to leave room for it.
    PanelListCon = ui::etiqueta(Panelcon, "PanelListCon", QRect(400, 30, 600, 630));
    PanelListCon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PanelListCon->setMargin(6);
    PanelListCon->setFont(ui::fuente("Arial", 12, true));
    PanelListCon->setMouseTracking(true);
    ListCarreras = ui::lista(PanelListCon, "ListCarreras", QRect(10, 36, 580, 584));
    ListCarreras->setCursor(Qt::PointingHandCursor);
    // A floating hint, moved to the pointer's height over the ranking and hidden elsewhere.
    LabelAviso = ui::etiqueta(Panelcon, "LabelAviso", QRect(420, 0, 300, 26));
    LabelAviso->setAlignment(Qt::AlignCenter);
    LabelAviso->setFrameShape(QFrame::Box);
    ui::colorFondo(LabelAviso, QColor(255, 255, 225));

    // The two buttons share one place: scoring swaps the first for the second, reviewing swaps
    // them back.
    VerResul = ui::boton(Panelcon, "VerResul", QRect(420, 660, 230, 44));
    revisa = ui::boton(Panelcon, "revisa", QRect(420, 660, 230, 44));
    acabarCua = ui::boton(Panelcon, "acabarCua", QRect(660, 660, 150, 44));
    ImpResul = ui::boton(Panelcon, "ImpResul", QRect(420, 712, 270, 40));
    grabar = ui::boton(Panelcon, "grabar", QRect(700, 712, 280, 40));
    // The outer panel is hidden too; nothing shows until the entry.
    for (QWidget* w : std::initializer_list<QWidget*>{ListCua, Listint, ListResul, PanelListCon,
                                                      LabelAviso, PanelResCon, VerResul, revisa,
                                                      acabarCua, ImpResul, grabar, Panelcon})
        w->hide();

    connect(Menucua, &QPushButton::clicked, this, [this] { MenuCuaClick(); });
    connect(MenuGus, &QPushButton::clicked, this, [this] { MenuGusClick(); });
    connect(MenuMedia, &QPushButton::clicked, this, [this] { MenuMediaClick(); });
    connect(MenuRetroCon, &QPushButton::clicked, this, [this] { MenuRetroConClick(); });
    connect(ListCua, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListCuaClick(ListCua->row(i)); });
    // The comma makes the lambda run the handler and then answer true, so only Enter is consumed
    // and the list never handles it as well.
    escucha(ListCua, [this](QEvent* e) { return esIntro(e) && (ListCuaKeyPress(), true); });
    escucha(Listint, [this](QEvent* e) { return esIntro(e) && (ListintKeyPress(), true); });
    connect(VerResul, &QPushButton::clicked, this, [this] { verresulClick(); });
    connect(revisa, &QPushButton::clicked, this, [this] { revisaClick(); });
    connect(acabarCua, &QPushButton::clicked, this, [this] { acabarCuaClick(); });
    connect(ImpResul, &QPushButton::clicked, this, [this] { IMpResulClick(); });
    connect(grabar, &QPushButton::clicked, this, [this] { grabarClick(); });
    connect(ListResul, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListResulClick(ListResul->row(i)); });
    connect(ListCarreras, &QListWidget::itemClicked, this, [this] { ListCarrerasClick(); });
    // Mouse events of a list arrive at its viewport, so the filter goes there; it answers false so
    // clicks still reach the list.
    escucha(ListResul->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            ListResulMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint().y());
        else if (e->type() == QEvent::Leave || e->type() == QEvent::Hide)
            LabelAviso->hide();
        return false;
    });
    // A press on the panel outside its list closes it; the list's own clicks close it too.
    escucha(PanelListCon, [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            PanelListConMouseMove();
        else if (e->type() == QEvent::MouseButtonPress)
            PanelListConClick();
        return false;
    });
    escucha(degradecon, [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            PanelconMouseMove();
        return false;
    });
}

// Captions come from the language's text numbers, so this runs again whenever the language or
// theme changes.
void VistaCuestionario::textos() {
    Menucua->setText(TextoQ(301));
    MenuGus->setText(TextoQ(302));
    MenuMedia->setText(TextoQ(303));
    MenuRetroCon->setText(TextoQ(82));
    revisa->setText(TextoQ(328));
    VerResul->setText(TextoQ(287));
    acabarCua->setText(TextoQ(222));
    ImpResul->setText(TextoQ(331));
    grabar->setText(TextoQ(330));
    LabelAviso->setText(TextoQ(283));

    ui::colorFondo(Panelcon, QColor(ColorCrema));
    ui::colorFondo(PanelMenuCon, QColor(ColorArena));
    for (QListWidget* l : {ListResul, ListCua, Listint})
        ui::fondoLista(l, QColor(ColorArena));
    ui::fondoLista(ListCarreras, QColor(ColorMarfil));
    for (QWidget* w : std::initializer_list<QWidget*>{PanelListCon, PanelResCon}) {
        ui::colorFondo(w, QColor(ColoresTema.ColorPanelTitulo));
        ui::colorTexto(w, QColor(ColoresTema.ColorTextoTitulo));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Menucua, MenuGus, MenuMedia, MenuRetroCon, revisa,
                                         VerResul, acabarCua, ImpResul, grabar})
        w->setFont(ui::fuentePuntos("Times New Roman", 12));
    ListCarreras->setFont(ui::fuentePuntos("Times New Roman", 11));
    ListCua->setFont(ui::fuentePuntos("Times New Roman", 13));
    Listint->setFont(ui::fuentePuntos("Times New Roman", 13));
    ui::tapizaSuelo(degradecon, TilIzqC, TilDerC);
}

// The questionnaire covers the whole window in place of the browsing surface.
void VistaCuestionario::botSendaliacionClick() {
    marco_.superficie().Panelinicio->hide();
    Panelcon->setGeometry(marco_.ventana()->rect());
    degradecon->setGeometry(marco_.ventana()->rect());
    Panelcon->show();
    // The help assistant types beside the questionnaire while it shows.
    QWidget* const payuda = marco_.panelAyuda();
    // The help panel is moved only if it is not already here, so re-entering does not overwrite
    // the position saved for the way back.
    if (payuda->parentWidget() != Panelcon) {
        posicionAyuda_ = payuda->pos();
        payuda->setParent(Panelcon);
        payuda->move(80, 420);
    }
    // Cleared on each entry, so the name dialog starts empty for the report.
    NombreAlumnoInforme.clear();
    // The question is asked only when a list was opened before; with no dialog or a "no", the last
    // answers and scores stay.
    if (CualidadesRespondidas || InteresesRespondidos) {
        TForm4* f = marco_.servicios().pregunta(marco_.ventana());
        if (f && f->PreguntaSiNo(TextoQ(329))) {
            if (ModoAsistente) {
                ListCua->hide();
                Listint->hide();
            }
            // Clearing the flags makes the next opening of each list refill it, which also drops
            // the old selections.
            CualidadesRespondidas = InteresesRespondidos = false;
            // Nothing of the last student goes into the next one's average.
            PuntuacionesCualidades = {};
            PuntuacionesIntereses = {};
        }
    }
    marco_.MuestraAyuda(3);
    PanelMenuCon->show();
    // A list's opening leaves only its own menu button visible, so all four are shown again.
    for (QWidget* b : std::initializer_list<QWidget*>{Menucua, MenuGus, MenuMedia, MenuRetroCon})
        b->show();
    revisa->hide();
    VerResul->hide();
    revisa->setText(TextoQ(328));
    VerResul->setText(TextoQ(287));
}

// One routine for both lists; the flag picks the button, the list, the table and the flag that
// marks it filled.
void VistaCuestionario::muestraLista(bool cualidades) {
    QPushButton* boton = cualidades ? Menucua : MenuGus;
    QListWidget* l = cualidades ? ListCua : Listint;
    QListWidget* otra = cualidades ? Listint : ListCua;
    bool& respondida = cualidades ? CualidadesRespondidas : InteresesRespondidos;
    const TablaLineas& tabla = cualidades ? TablaCualidades : TablaIntereses;
    // The count is kept between 0 and the table's capacity, so the loop below never reads past the
    // table.
    const int n = std::clamp(cualidades ? NumCualidades : NumIntereses, 0,
                             static_cast<int>(TablaLineas::capacidad));
    marco_.ResaltaBoton(boton);
    marco_.MuestraAyuda(cualidades ? 4 : 5);
    ListaCualidadesActiva = cualidades;
    // Only the pressed button stays visible, as the list's heading.
    for (QPushButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon})
        b->setVisible(b == boton);
    revisa->hide();
    VerResul->show();
    otra->hide();
    l->show();
    l->setFocus();
    ListResul->hide();
    PanelResCon->hide();
    muestraCarrerasGrupo(false);
    LabelAviso->hide();
    // The list is filled only the first time after a reset; reopening it keeps the student's
    // selections.
    if (!respondida) {
        l->clear();
        for (int i = 1; i <= n; ++i)
            l->addItem(ui::texto(QuitaBlancosFinal(tabla[static_cast<std::size_t>(i)].vista())));
        respondida = true;
    }
}

void VistaCuestionario::MenuCuaClick() {
    muestraLista(true);
}

void VistaCuestionario::MenuGusClick() {
    muestraLista(false);
}

// The row arrives from 0 and the related rows come back from 1, hence the shifts; related rows are
// only selected, never cleared, and a number past the list's end is skipped. If row 0 gave {3, 5},
// items 2 and 4 would be selected.
void VistaCuestionario::ListCuaClick(int fila) {
    for (int r : CualidadesRelacionadas(fila + 1))
        if (QListWidgetItem* i = ListCua->item(r - 1))
            i->setSelected(true);
}

void VistaCuestionario::ListCuaKeyPress() {
    alterna(ListCua);
}

void VistaCuestionario::ListintKeyPress() {
    alterna(Listint);
}

// The ranking replaces whichever statement list was on show, and any open group panel is closed
// first.
void VistaCuestionario::muestraResultado(const QString& titulo,
                                         const std::vector<std::string>& filas) {
    muestraCarrerasGrupo(false);
    PanelResCon->setText(titulo);
    PanelResCon->show();
    ListCua->hide();
    Listint->hide();
    ListResul->clear();
    // A fixed-pitch font gives every character the same width, so text set out in columns in the
    // rows stays aligned.
    ListResul->setFont(ui::fuentePuntos("Courier New", 12));
    for (const std::string& f : filas)
        ListResul->addItem(ui::texto(f));
    ListResul->show();
}

void VistaCuestionario::puntuaLista(bool cualidades) {
    QListWidget* l = cualidades ? ListCua : Listint;
    std::vector<bool>& seleccion = cualidades ? SeleccionCualidades : SeleccionIntereses;
    // One flag per row of the list as it stands, true where the row is selected.
    seleccion.assign(static_cast<std::size_t>(l->count()), false);
    for (int i = 0; i < l->count(); ++i)
        seleccion[static_cast<std::size_t>(i)] = l->item(i)->isSelected();
    // Each list's scores are kept apart, so the average can later combine both.
    const Puntuaciones p = PuntuaLista(cualidades ? DatGruCualidades : DatGruIntereses, seleccion);
    (cualidades ? PuntuacionesCualidades : PuntuacionesIntereses) = p;
    const Clasificacion c = OrdenaResultados(p);
    // Maps each ranking row to its group; a click on a row reads it.
    OrdenGrupos = c.orden;
    const std::string cabecera =
        GuardaResultados(cualidades ? TablaCualidades : TablaIntereses, c,
                         cualidades ? ResultadosCualidades : ResultadosIntereses);
    muestraResultado(ui::texto(cabecera), c.filas);
}

// Scores whichever list was opened last.
void VistaCuestionario::verresulClick() {
    VerResul->hide();
    revisa->show();
    acabarCua->show();
    marco_.MuestraAyuda(6);
    puntuaLista(ListaCualidadesActiva);
}

void VistaCuestionario::MenuMediaClick() {
    // Both lists must have been opened since the last reset; otherwise only a help message is
    // shown and nothing else changes.
    if (!CualidadesRespondidas || !InteresesRespondidos) {
        marco_.MuestraAyuda(18);
        return;
    }
    marco_.ResaltaBoton(MenuMedia);
    for (QPushButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon})
        b->setVisible(b == MenuMedia);
    acabarCua->show();
    ImpResul->show();
    grabar->setText(TextoQ(330));
    grabar->show();
    // The average of the two score sets is ranked like a single list's.
    const Clasificacion c = OrdenaResultados(Media(PuntuacionesCualidades, PuntuacionesIntereses));
    OrdenGrupos = c.orden;
    marco_.MuestraAyuda(8);
    muestraResultado(TextoQ(288), c.filas);
}

// Raised because the panel lies over the ranking list and must be drawn on top of it.
void VistaCuestionario::muestraCarrerasGrupo(bool visible) {
    PanelListCon->setVisible(visible);
    ListCarreras->setVisible(visible);
    if (visible)
        PanelListCon->raise();
}

void VistaCuestionario::ListResulClick(int fila) {
    // Rows outside the ranking's group order are ignored; with 12 groups, a click on row 12 does
    // nothing.
    if (fila < 0 || fila >= static_cast<int>(OrdenGrupos.size()))
        return;
    marco_.MuestraAyuda(7);
    const PanelCarreras p = CopiaCarrerasDeGrupo(OrdenGrupos[static_cast<std::size_t>(fila)]);
    ListCarreras->clear();
    for (std::size_t i = 0; i < p.lineas.size(); ++i) {
        auto* item = new QListWidgetItem(ui::texto(p.lineas[i]), ListCarreras);
        // Rows marked by the group's copy are set in bold, on top of the list's own font.
        if (p.resaltada[i]) {
            QFont f = ListCarreras->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
    PanelListCon->setText(ui::texto(CopiaCarreras[0].vista()));
    LabelAviso->hide();
    muestraCarrerasGrupo(true);
    VerResul->hide();
}

// The position arrives in the viewport's coordinates; adding the list's top and 80 puts the hint
// below the pointer: with the list at 80 and the pointer at 100, the hint's top goes to 260.
void VistaCuestionario::ListResulMouseMove(int y) {
    LabelAviso->move(LabelAviso->x(), y + ListResul->y() + 80);
    LabelAviso->show();
    LabelAviso->raise();
}

void VistaCuestionario::PanelListConMouseMove() {
    LabelAviso->hide();
}

void VistaCuestionario::PanelconMouseMove() {
    LabelAviso->hide();
}

void VistaCuestionario::ListCarrerasClick() {
    muestraCarrerasGrupo(false);
}

void VistaCuestionario::PanelListConClick() {
    muestraCarrerasGrupo(false);
}

// Goes back to the active list without refilling it, so its selections are kept for a new scoring.
void VistaCuestionario::revisaClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{revisa, PanelResCon, acabarCua, ListResul})
        w->hide();
    muestraCarrerasGrupo(false);
    LabelAviso->hide();
    VerResul->show();
    QListWidget* l = ListaCualidadesActiva ? ListCua : Listint;
    l->show();
    l->setFocus();
    // Back at the list: its own help, not the ranking's.
    marco_.MuestraAyuda(ListaCualidadesActiva ? 4 : 5);
}

void VistaCuestionario::acabarCuaClick() {
    // With a group's degrees on show, the first press only closes them; a second press returns to
    // the menu.
    if (ListCarreras->isVisible()) {
        muestraCarrerasGrupo(false);
        return;
    }
    for (QPushButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) {
        b->show();
        ui::quitaResalte(b);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{revisa, VerResul, ListResul, PanelResCon,
                                                      acabarCua, ImpResul, grabar, LabelAviso})
        w->hide();
    muestraCarrerasGrupo(false);
    // Back at the questionnaire's menu, whose help is the entry's.
    marco_.MuestraAyuda(3);
}

// Undoes the entry: the help panel goes back to the browsing surface at its saved place, hidden,
// while the answers stay for the next entry to ask about.
void VistaCuestionario::MenuRetroConClick() {
    QWidget* const Panelinicio = marco_.superficie().Panelinicio;
    Panelinicio->show();
    Panelcon->hide();
    QWidget* const payuda = marco_.panelAyuda();
    if (payuda->parentWidget() != Panelinicio) {
        payuda->setParent(Panelinicio);
        payuda->move(posicionAyuda_);
        payuda->hide();
    }
    marco_.saleDelExplorador();
}

// Asks again until the name is not blank; cancelling, or having no dialog, gives false.
bool VistaCuestionario::pideNombreInforme() {
    TForm4* f = marco_.servicios().pregunta(marco_.ventana());
    if (!f)
        return false;
    for (;;) {
        if (!f->PideNombre(TextoQ(339), ui::texto(NombreAlumnoInforme)))
            return false;
        // Surrounding spaces are dropped, so a name made only of spaces repeats the question.
        const QString nombre = f->EditNombre->text().trimmed();
        if (!nombre.isEmpty()) {
            NombreAlumnoInforme = plataforma::a1252(nombre);
            return true;
        }
    }
}

void VistaCuestionario::informeCuestionario() {
    // Reset on every attempt, so the caller reads only this one's outcome; a failed save does not
    // set it.
    InformeCancelado = false;
    if (!pideNombreInforme()) {
        InformeCancelado = true;
        return;
    }
    const Informe informe = ComponeInforme(
        DatosDelInforme(NombreAlumnoInforme, PuntuacionesCualidades, PuntuacionesIntereses));
    // The caller sets this flag just before, to choose saving over printing.
    if (GrabandoInforme)
        guardaInforme(informe);
    else if (!imprimeInforme(informe))
        InformeCancelado = true;
}

bool VistaCuestionario::imprimeInforme(const Informe& informe) {
    // Both parts in one job, after one print dialog.
    return marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ImprimeInforme(s, informe);
    });
}

void VistaCuestionario::guardaInforme(const Informe& informe) {
    const QString ruta = marco_.servicios().eligeFichero(marco_.ventana(),
                                                         NombreFicheroInforme(NombreAlumnoInforme));
    if (ruta.isEmpty()) {
        InformeCancelado = true;
        return;
    }
    // The saved lines also replace the ranking rows in the hidden list.
    const std::vector<std::string> lineas = LineasFichero(informe);
    ListResul->hide();
    LabelAviso->hide();
    ListResul->clear();
    for (const std::string& l : lineas)
        ListResul->addItem(ui::texto(l));
    QString error;
    // On a write error the message is shown and the success help is not.
    if (!GuardaFichero(ruta, BytesFichero(lineas), error)) {
        ui::AvisoNoGuardado(marco_.servicios(), marco_.ventana(), error);
        return;
    }
    marco_.MuestraAyuda(19);
}

void VistaCuestionario::IMpResulClick() {
    GrabandoInforme = false;
    informeCuestionario();
    // The success help appears only when nothing was cancelled.
    if (!InformeCancelado)
        marco_.MuestraAyuda(17);
}

void VistaCuestionario::grabarClick() {
    GrabandoInforme = true;
    // Saving shows its own help when the file is written.
    informeCuestionario();
}
