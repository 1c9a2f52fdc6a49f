/*
 * Shows a fixed 800×600 modal dialog made of four full-window panels stacked on one another, one
 * of which Abre chooses at a time: the FP bridge (Grados to their FP titles, with an example and
 * printing), the cut-off marks with the entrance-exam explanation laid over them, and the
 * university weightings. The constructor builds every control and connects its handler; FormCreate
 * then loads the FP data and fills the captions from the text table. Handlers keep what the
 * student chose in estado_ (the Grado, the cut-off rows, the university, the Grado rows of a
 * branch) and fill the lists from the pasarela functions, turning each line into screen text with
 * ui::texto. ShowModal centres the dialog and runs it, and the three close buttons end it with
 * done(1).
 */
#include "routes/pasarelaFP.h"

#include "core/informa.h"
#include "platform/codigo1252.h"
#include "platform/mensajes.h"
#include "platform/ui/impresion.h"
#include "platform/ui/modal.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/servicios.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace sendalia;

namespace {

constexpr int kAncho = 800;
constexpr int kAlto = 600;
// Colour for the lines a predicate picks out in llena; every other line keeps the list's own
// colour.
const QColor kGranate(128, 0, 0);

// Adds `lineas`, drawing in maroon those `granate` picks.
void llena(QListWidget* l, const pasarela::Lineas& lineas,
           bool (*granate)(std::string_view) = nullptr) {
    // Each item is created with the list as parent, which appends it as the last row, so row i
    // holds lines[i].
    for (const auto& t : lineas) {
        auto* item = new QListWidgetItem(ui::texto(t), l);
        if (granate && granate(t))
            item->setForeground(kGranate);
    }
}

// Items keep the order of `lineas`, so combo index i is line i; the handlers turn that index into
// a 1-based number by adding one.
void llena(QComboBox* c, const pasarela::Lineas& lineas) {
    for (const auto& t : lineas)
        c->addItem(ui::texto(t));
}

} // namespace

// A parentless dialog with only a close button and a size the user cannot change; its title is set
// later, in CreaTrasArranque.
TForm6::TForm6(ui::Servicios& servicios)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      servicios_(servicios) {
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(kAncho, kAlto);
    setModal(true);
    const QRect todo(0, 0, kAncho, kAlto);
    const QColor arena(ColorArena);
    const QFont texto = ui::fuente("Arial", 13);
    const QFont negrita = ui::fuente("Arial", 13, true);
    const QFont fija = ui::fuente("Courier New", 13);
    using ui::botonSinMano;
    using ui::etiqueta;
    using ui::lista;
    using ui::panel;

    // FP bridge.
    PanelFP = panel(this, "PanelFP", todo, arena);
    // Fifty pixels tall because CreaTrasArranque gives it two lines: two texts joined by a space,
    // then a third after a newline.
    LabelFP = etiqueta(PanelFP, "LabelFP", QRect(20, 10, 760, 50), negrita);
    LabelMal1 = etiqueta(PanelFP, "LabelMal1", QRect(20, 62, 370, 20), texto);
    // The two halves of one sentence, one under the other.
    LabelMal2 = etiqueta(PanelFP, "LabelMal2", QRect(20, 84, 370, 20), texto);
    ListCar = lista(PanelFP, "ListCar", QRect(20, 110, 370, 420), texto);
    LabelFP1 = etiqueta(PanelFP, "LabelFP1", QRect(400, 88, 380, 20), negrita);
    ListFP = lista(PanelFP, "ListFP", QRect(400, 110, 380, 380), texto);
    // A long Grado or title wraps onto a second line rather than scrolling
    // sideways.
    for (QListWidget* l : {ListCar, ListFP}) {
        l->setWordWrap(true);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    LabelFP2 = etiqueta(PanelFP, "LabelFP2", QRect(400, 492, 380, 40), texto);
    BotEjemplo = botonSinMano(PanelFP, "BotEjemplo", QRect(20, 545, 180, 34));
    BotImpriFP = botonSinMano(PanelFP, "BotImpriFP", QRect(310, 545, 180, 34));
    BotCerrar1 = botonSinMano(PanelFP, "BotCerrar1", QRect(600, 545, 180, 34));
    // Covers the region of LabelFP1 and both lists, so the example replaces them on screen; it
    // stays hidden until BotEjemplo is pressed.
    PanelEjemplo = panel(PanelFP, "PanelEjemplo", QRect(20, 88, 760, 445), arena);
    ListEjemploFP = lista(PanelEjemplo, "ListEjemploFP", QRect(0, 0, 760, 400), fija);
    BotCerrar2 = botonSinMano(PanelEjemplo, "BotCerrar2", QRect(580, 408, 180, 34));
    PanelEjemplo->hide();

    // Cut-off marks.
    PanelCorte = panel(this, "PanelCorte", todo, arena);
    LabelCorteSelecti = etiqueta(PanelCorte, "LabelCorteSelecti", QRect(20, 10, 600, 26), negrita);
    LabelSelano = etiqueta(PanelCorte, "LabelSelano", QRect(640, 10, 140, 26), negrita);
    LabelCorte1 = etiqueta(PanelCorte, "LabelCorte1", QRect(20, 40, 760, 40), texto);
    Buttoncorte6 = botonSinMano(PanelCorte, "Buttoncorte6", QRect(20, 86, 150, 30));
    Buttoncorte7 = botonSinMano(PanelCorte, "Buttoncorte7", QRect(180, 86, 150, 30));
    ButtonCorte8 = botonSinMano(PanelCorte, "ButtonCorte8", QRect(340, 86, 150, 30));
    LabelMasde = etiqueta(PanelCorte, "LabelMasde", QRect(20, 122, 300, 20), negrita);
    LabelTotal = etiqueta(PanelCorte, "LabelTotal", QRect(340, 122, 120, 20), texto);
    L = lista(PanelCorte, "L", QRect(20, 145, 440, 380), fija);
    LabelCorte2 = etiqueta(PanelCorte, "LabelCorte2", QRect(470, 122, 310, 20), texto);
    listcalc =
        lista(PanelCorte, "listcalc", QRect(470, 145, 310, 380), ui::fuente("Courier New", 12));
    // Stays hidden until a row of L is chosen; LClick shows it then.
    listcalc->hide();
    Label1 = etiqueta(PanelCorte, "Label1", QRect(20, 530, 560, 40), texto);
    BotCerrar3 = botonSinMano(PanelCorte, "BotCerrar3", QRect(600, 545, 180, 34));

    // Weightings.
    PanelPonderacion = panel(this, "PanelPonderacion", todo, arena);
    // A 150-pixel strip across the top. PanelPonGra and PanelPonMater below it share the same
    // rectangle, so the two search buttons show one and hide the other.
    Panel1 = panel(PanelPonderacion, "Panel1", QRect(0, 0, kAncho, 150), QColor(ColorCrema));
    LabelPondera1 = etiqueta(Panel1, "LabelPondera1", QRect(20, 8, 760, 26), negrita);
    LabelUni = etiqueta(Panel1, "LabelUni", QRect(20, 40, 200, 24), texto);
    ComboUnis = ui::combo(Panel1, "ComboUnis", QRect(230, 38, 400, 28));
    LabelPincha = etiqueta(Panel1, "LabelPincha", QRect(20, 74, 760, 22), texto);
    ButPorGrados = botonSinMano(Panel1, "ButPorGrados", QRect(20, 100, 170, 30));
    Labeltedire1 = etiqueta(Panel1, "Labeltedire1", QRect(195, 100, 190, 44), texto);
    Label15 = etiqueta(Panel1, "Label15", QRect(390, 104, 0, 0), texto);
    ButtPorMaterias = botonSinMano(Panel1, "ButtPorMaterias", QRect(400, 100, 170, 30));
    Labeltedire2 = etiqueta(Panel1, "Labeltedire2", QRect(575, 100, 215, 44), texto);
    PanelPonGra = panel(PanelPonderacion, "PanelPonGra", QRect(0, 150, 390, 390), arena);
    LabelselGrado = etiqueta(PanelPonGra, "LabelselGrado", QRect(20, 4, 360, 22), texto);
    ComboGrados = ui::combo(PanelPonGra, "ComboGrados", QRect(20, 28, 360, 28));
    ListGradosP = lista(PanelPonGra, "ListGradosP", QRect(20, 62, 360, 320), texto);
    PanelPonMater = panel(PanelPonderacion, "PanelPonMater", QRect(0, 150, 390, 390), arena);
    LabelselMateria = etiqueta(PanelPonMater, "LabelselMateria", QRect(20, 4, 360, 22), texto);
    ComboMaterias = ui::combo(PanelPonMater, "ComboMaterias", QRect(20, 28, 360, 28));
    PanelPuntos = panel(PanelPonderacion, "PanelPuntos", QRect(395, 150, 400, 390), arena);
    Labelpuntos1 = etiqueta(PanelPuntos, "Labelpuntos1", QRect(0, 4, 390, 20), negrita);
    ListPonde = lista(PanelPuntos, "ListPonde", QRect(0, 26, 390, 100), texto);
    Labelpuntos2 = etiqueta(PanelPuntos, "Labelpuntos2", QRect(0, 130, 390, 20), negrita);
    ListPonde2 = lista(PanelPuntos, "ListPonde2", QRect(0, 152, 390, 100), texto);
    Labelpuntos3 = etiqueta(PanelPuntos, "Labelpuntos3", QRect(0, 256, 390, 20), negrita);
    ListPonde3 = lista(PanelPuntos, "ListPonde3", QRect(0, 278, 390, 100), texto);
    PanelPonGra->hide();
    PanelPonMater->hide();
    PanelPuntos->hide();
    Botcerrar4 = botonSinMano(PanelPonderacion, "Botcerrar4", QRect(600, 550, 180, 34));

    // Entrance exam explanation, over the cut-off marks.
    PanelSelectividad = panel(this, "PanelSelectividad", todo, arena);
    ListSelec = lista(PanelSelectividad, "ListSelec", QRect(20, 20, 760, 510), fija);
    BotEjemplo2 = botonSinMano(PanelSelectividad, "BotEjemplo2", QRect(20, 545, 180, 34));
    BotCorte2 = botonSinMano(PanelSelectividad, "BotCorte2", QRect(310, 545, 180, 34));
    Botcerrar5 = botonSinMano(PanelSelectividad, "Botcerrar5", QRect(600, 545, 180, 34));

    // Every caption of the screen wraps within its box.
    for (QLabel* l : findChildren<QLabel*>())
        l->setWordWrap(true);
    // All four stay hidden until Abre picks one through muestraPanel.
    for (QWidget* p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad})
        p->hide();

    // Selection changes from the keyboard reach the handler as well as clicks do.
    connect(ListCar, &QListWidget::itemSelectionChanged, this, &TForm6::ListCarClick);
    connect(BotEjemplo, &QPushButton::clicked, this, &TForm6::BotEjemploClick);
    connect(BotCerrar2, &QPushButton::clicked, this, &TForm6::BotCerrar2Click);
    connect(BotImpriFP, &QPushButton::clicked, this, &TForm6::BotImpriFPClick);
    // These three end the dialog; BotCerrar2 only closes the example and Botcerrar5 only the
    // explanation.
    for (QPushButton* b : {BotCerrar1, BotCerrar3, Botcerrar4})
        connect(b, &QPushButton::clicked, this, &TForm6::BotCerrar1Click);
    connect(Buttoncorte6, &QPushButton::clicked, this, &TForm6::Buttoncorte6Click);
    connect(Buttoncorte7, &QPushButton::clicked, this, &TForm6::Buttoncorte7Click);
    connect(ButtonCorte8, &QPushButton::clicked, this, &TForm6::ButtonCorte8Click);
    connect(L, &QListWidget::itemSelectionChanged, this, &TForm6::LClick);
    connect(BotEjemplo2, &QPushButton::clicked, this, &TForm6::BotEjemplo2Click);
    connect(BotCorte2, &QPushButton::clicked, this, &TForm6::BotCorte2Click);
    connect(Botcerrar5, &QPushButton::clicked, this, &TForm6::Botcerrar5Click);
    // activated fires only when the user picks an entry, so clearing and refilling the combos in
    // MuestraPonderaciones runs no handler.
    connect(ComboUnis, &QComboBox::activated, this, &TForm6::ComboUnisChange);
    connect(ButPorGrados, &QPushButton::clicked, this, &TForm6::ButPorGradosClick);
    connect(ButtPorMaterias, &QPushButton::clicked, this, &TForm6::ButtPorMateriasClick);
    connect(ComboGrados, &QComboBox::activated, this, &TForm6::ComboGradosChange);
    connect(ListGradosP, &QListWidget::itemSelectionChanged, this, &TForm6::ListGradosPClick);
    connect(ComboMaterias, &QComboBox::activated, this, &TForm6::ComboMateriasChange);
}

// The data loads before the captions are set, and both must happen before Abre shows any panel.
void TForm6::FormCreate() {
    CargaDatosAlArrancar();
    CreaTrasArranque();
}

void TForm6::CargaDatosAlArrancar() {
    // The topics and titles are shared with the itinerary screen, which
    // loads them too; loading twice reads the same files.
    CargaInformaFPS();
}

void TForm6::CreaTrasArranque() {
    setWindowTitle(QStringLiteral("Sendalia"));
    ui::colorFondo(this, QColor(ColorArena));

    // The bridge's header: two texts on the first line, the third below them.
    LabelFP->setText(TextoQ(487) + QLatin1Char(' ') + TextoQ(488) + QLatin1Char('\n') +
                     TextoQ(489));
    LabelMal1->setText(TextoQ(490));
    LabelMal2->setText(TextoQ(491));
    LabelFP1->setText(TextoQ(675));
    LabelFP2->setText(TextoQ(676));
    BotEjemplo->setText(TextoQ(677));
    BotCorte2->setText(TextoQ(296));
    BotImpriFP->setText(TextoQ(36));
    LabelUni->setText(TextoQ(678));
    LabelPincha->setText(TextoQ(679));
    ButPorGrados->setText(TextoQ(680));
    ButtPorMaterias->setText(TextoQ(681));
    Labeltedire1->setText(TextoQ(682));
    Labeltedire2->setText(TextoQ(683));
    Labelpuntos1->setText(TextoQ(684));
    Labelpuntos2->setText(TextoQ(685));
    Labelpuntos3->setText(TextoQ(686));
    LabelselMateria->setText(TextoQ(687));
    LabelselGrado->setText(TextoQ(688));
    LabelPondera1->setText(TextoQ(689));
    Buttoncorte6->setText(TextoQ(690));
    Buttoncorte7->setText(TextoQ(691));
    ButtonCorte8->setText(TextoQ(692));
    LabelTotal->setText(TextoQ(693));
    LabelCorte2->setText(TextoQ(694));
    LabelCorte1->setText(TextoQ(695));
    LabelSelano->setText(QLatin1String(kCursoEscolar));
    LabelCorteSelecti->setText(TextoQ(696));
    for (QPushButton* b : {BotCerrar1, BotCerrar2, BotCerrar3, Botcerrar4, Botcerrar5})
        b->setText(TextoQ(13));
    Label1->setText(QStringLiteral("Esta Nota es la del primer listado de Julio. Suele bajar algo "
                                   "en los sucesivos listados."));
    Label15->setText(QStringLiteral("Pincha en..."));
    BotEjemplo2->setText(QStringLiteral("Ejemplo"));
    LabelMasde->setText(QStringLiteral("Más de 67"));
}

// Only prepares the chosen panel; it shows no window, so ShowModal runs afterwards.
void TForm6::Abre(const ui::IrPasarela& p) {
    switch (p.vista) {
    case ui::IrPasarela::Vista::FP:
        MuestraPasarelaFP();
        break;
    case ui::IrPasarela::Vista::Corte:
        MuestraNotasCorte();
        break;
    case ui::IrPasarela::Vista::Ponderacion:
        MuestraPonderaciones();
        break;
    }
}

// Returns what ejecutarModal returns for this dialog.
int TForm6::ShowModal() {
    ui::centraEnPantalla(this);
    return plataforma::ejecutarModal(*this);
}

// `panel` must be one of the four; every other one is hidden, and the chosen one is raised above
// its siblings.
void TForm6::muestraPanel(QWidget* panel) {
    for (QWidget* p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad})
        p->setVisible(p == panel);
    panel->raise();
    // Each opening starts its lists at their first row, also those that
    // keep what they showed.
    for (QListWidget* l : findChildren<QListWidget*>())
        l->scrollToTop();
}

// ---------------------------------------------------------------------------
// FP bridge.

void TForm6::MuestraPasarelaFP() {
    // Each opening forgets the previous Grado, so printing before a new choice gets message 716.
    muestraPanel(PanelFP);
    ListCar->clear();
    ListFP->clear();
    estado_.GradoElegido = 0;
    llena(ListCar, pasarela::GradosNuevos());
}

void TForm6::ListCarClick() {
    // The chosen Grado is the selected row, not the current one: focus
    // alone makes the first row current without anyone choosing it.
    const auto elegidos = ListCar->selectedItems();
    // Row 0 is Grado 1: selecting the third row gives 3. With no selection it is 0, which leaves
    // ListFP empty.
    estado_.GradoElegido = elegidos.isEmpty() ? 0 : ListCar->row(elegidos.front()) + 1;
    ListFP->clear();
    if (estado_.GradoElegido > 0)
        llena(ListFP, pasarela::TitulosDeGrado(estado_.GradoElegido));
}

// Hides the lists under the example and refills it on every press.
void TForm6::BotEjemploClick() {
    ListCar->hide();
    ListFP->hide();
    PanelEjemplo->show();
    PanelEjemplo->raise();
    ListEjemploFP->clear();
    // GranateEnEjemploFP chooses which example lines are drawn in maroon.
    llena(ListEjemploFP, pasarela::EjemploFP(), pasarela::GranateEnEjemploFP);
}

void TForm6::BotCerrar2Click() {
    PanelEjemplo->hide();
    ListCar->show();
    ListFP->show();
}

void TForm6::BotImpriFPClick() {
    // The print dialog comes first: a bridge with no Grado chosen says so
    // once the student has asked to print.
    servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
        // Read when the printout is drawn, not when the button is pressed, so a Grado chosen after
        // the dialog opened still counts.
        const int grado = estado_.GradoElegido;
        if (grado <= 0) {
            plataforma::mostrarMensaje(TextoQ(716));
            return false;
        }
        pasarela::Lineas titulos;
        // The titles are the ones ListFP shows, turned back into code page 1252, so the printout
        // lists exactly what is on screen.
        for (int i = 0; i < ListFP->count(); ++i)
            titulos.push_back(plataforma::a1252(ListFP->item(i)->text()));
        // Switches the screen to the example panel, whose lines go into the printout too.
        BotEjemploClick();
        // The result is kept in estado_.impreso, so the printed listing outlives this callback.
        estado_.impreso = pasarela::ImpresionPasarelaFP(
            TablaCarreraN[static_cast<std::size_t>(grado)].texto(),
            plataforma::a1252(LabelFP1->text()), titulos, pasarela::EjemploFP());
        // True only once the listing has printed; each failing path shows its message and returns
        // false.
        if (ImprimeListado(s, estado_.impreso, false, 10))
            return true;
        plataforma::mostrarMensaje(QStringLiteral("No se pudo imprimir."));
        return false;
    });
}

// Restores the lists and hides the example so the next FP opening starts from the plain view, then
// ends the modal run with 1.
void TForm6::BotCerrar1Click() {
    ListCar->show();
    ListFP->show();
    PanelEjemplo->hide();
    done(1);
}

// ---------------------------------------------------------------------------
// Cut-off marks.

void TForm6::MuestraNotasCorte() {
    // The explanation is filled first; muestraPanel then hides PanelSelectividad, because it is
    // not the panel chosen, so it is shown and raised again after that call.
    ListSelec->clear();
    llena(ListSelec, pasarela::ExplicacionSelectividad(), pasarela::GranateEnSelectividad);
    muestraPanel(PanelCorte);
    PanelSelectividad->show();
    PanelSelectividad->raise();
}

// Uncovers the cut-off panel, which was already visible underneath.
void TForm6::BotCorte2Click() {
    PanelSelectividad->hide();
}

void TForm6::Botcerrar5Click() {
    PanelSelectividad->hide();
    PanelCorte->show();
}

// Replaces the explanation with the example in the same list; the next MuestraNotasCorte brings
// the explanation back.
void TForm6::BotEjemplo2Click() {
    ListSelec->clear();
    llena(ListSelec, pasarela::EjemploSelectividad(), pasarela::GranateEnSelectividad);
}

// Each threshold button copies its own caption into the header above L and then lists the marks
// for its threshold, here 60.
void TForm6::Buttoncorte6Click() {
    LabelMasde->setText(Buttoncorte6->text());
    ListaCortesMayores(60);
}

void TForm6::Buttoncorte7Click() {
    LabelMasde->setText(Buttoncorte7->text());
    ListaCortesMayores(70);
}

void TForm6::ButtonCorte8Click() {
    LabelMasde->setText(ButtonCorte8->text());
    ListaCortesMayores(80);
}

// The rows go into estado_.cortes as well as into L, so LClick can take a row of L back to its
// universities.
void TForm6::ListaCortesMayores(int umbral) {
    L->show();
    L->clear();
    pasarela::ListaCortesMayores(umbral, estado_.cortes);
    llena(L, estado_.cortes.lineas);
}

// A negative row means nothing is current, and the handler then leaves listcalc as it was.
void TForm6::LClick() {
    const int fila = L->currentRow();
    if (fila < 0)
        return;
    listcalc->show();
    listcalc->clear();
    // The row indexes estado_.cortes, which holds the same lines L was filled from.
    llena(listcalc, pasarela::UniversidadesDeFila(estado_.cortes, fila));
}

// ---------------------------------------------------------------------------
// Weightings.

void TForm6::MuestraPonderaciones() {
    // The combos are rebuilt on each opening, but the university chosen earlier is kept: number 3
    // selects index 2, and 0 selects -1, which leaves none.
    muestraPanel(PanelPonderacion);
    ComboUnis->clear();
    llena(ComboUnis, pasarela::UniversidadesPonderacion());
    ComboUnis->setCurrentIndex(estado_.UniversidadPonderacion - 1);
    ComboMaterias->clear();
    llena(ComboMaterias, pasarela::MateriasPonderacion());
    // No subject is selected until the student picks one, so activated always comes from a real
    // choice.
    ComboMaterias->setCurrentIndex(-1);
    ComboGrados->clear();
    // The placeholder shows while the index is -1, telling the student to pick a branch.
    ComboGrados->setPlaceholderText(ui::texto(pasarela::AvisoRamas()));
    llena(ComboGrados, pasarela::RamasPonderacion());
    ComboGrados->setCurrentIndex(-1);
    muestraBusquedas();
}

// Shows or hides the prompt, both search buttons and their captions together.
void TForm6::muestraBusquedas() {
    // The searches have no weights to show before a university is chosen,
    // so their buttons wait for one.
    const bool hayUniversidad = estado_.UniversidadPonderacion > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelPincha, ButPorGrados, Labeltedire1,
                                                      ButtPorMaterias, Labeltedire2})
        w->setVisible(hayUniversidad);
}

void TForm6::limpiaPuntos() {
    ListPonde->clear();
    ListPonde2->clear();
    ListPonde3->clear();
}

// Index 0 is university 1. A change hides both searches and the weights and empties the three
// weight lists, so nothing from the previous university stays on screen.
void TForm6::ComboUnisChange() {
    estado_.UniversidadPonderacion = ComboUnis->currentIndex() + 1;
    muestraBusquedas();
    PanelPonGra->hide();
    PanelPonMater->hide();
    PanelPuntos->hide();
    limpiaPuntos();
}

// Only one search panel is visible at a time; the old weights are cleared but PanelPuntos keeps
// its visibility.
void TForm6::ButPorGradosClick() {
    PanelPonGra->show();
    PanelPonMater->hide();
    limpiaPuntos();
}

void TForm6::ButtPorMateriasClick() {
    PanelPonMater->show();
    PanelPonGra->hide();
    limpiaPuntos();
}

void TForm6::ComboGradosChange() {
    ListGradosP->clear();
    limpiaPuntos();
    // An index of -1 is read as branch 0. GradoPFila keeps the Grado numbers in row order, so row
    // i of ListGradosP is GradoPFila[i].
    estado_.GradoPFila = pasarela::GradosDeRama(std::max(ComboGrados->currentIndex(), 0));
    for (int g : estado_.GradoPFila) {
        auto* item = new QListWidgetItem(
            ui::texto(GradosP[static_cast<std::size_t>(g - 1)].vista()), ListGradosP);
        // The Grados that NaranjaEnPonderacion picks get an orange background with black text.
        if (pasarela::NaranjaEnPonderacion(g)) {
            item->setBackground(QColor(ColorNaranja));
            item->setForeground(Qt::black);
        }
    }
}

// Three lists, one per weight: ListPonde gets de20, ListPonde2 de10 and ListPonde3 de15.
void TForm6::muestraPesos(const pasarela::Pesos& p) {
    // No weights before a university is chosen: the table has none for 0.
    if (estado_.UniversidadPonderacion == 0)
        return;
    PanelPuntos->show();
    limpiaPuntos();
    llena(ListPonde, p.de20);
    llena(ListPonde2, p.de10);
    llena(ListPonde3, p.de15);
}

void TForm6::ListGradosPClick() {
    const int fila = ListGradosP->currentRow();
    // Rejects no row and any row past the Grados stored by the last branch choice.
    if (fila < 0 || fila >= static_cast<int>(estado_.GradoPFila.size()))
        return;
    muestraPesos(pasarela::PesosDeGrado(estado_.UniversidadPonderacion,
                                        estado_.GradoPFila[static_cast<std::size_t>(fila)]));
}

void TForm6::ComboMateriasChange() {
    // Combo index 0 is subject 1, matching how ComboUnisChange numbers universities.
    muestraPesos(pasarela::PesosDeMateria(estado_.UniversidadPonderacion,
                                          ComboMaterias->currentIndex() + 1));
}
