/*
 * Builds and runs the Grados view: a branch box and six hidden buttons on the frame's start
 * surface, plus a row delegate installed on the shared selection list. `menunuevo1Click` shows the
 * selection panels and fills the region list through `ComboNuevasChange`, which keeps
 * `CarreraDeFila` in step with the rows, so each row maps to one Grado. `abreGrado` shows the
 * buttons and opens the universities view. The view buttons read the selected row through
 * `gradoDeFilaElegida` and record it in `CarreraElegida`, and the print button reads only that
 * recorded value. Three buttons ask the services to navigate to the bridge screen, and `oculta`
 * hides the view's own controls.
 */
#include "routes/vista_grados.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "routes/grados.h"
#include "routes/sn98_listas.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

using namespace sendalia;

namespace {

// Rows that begin with '-' are headings, in maroon whether selected or not;
// the others keep the colours the list gives them.
class FilasListSel final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Works on a copy because the incoming option is const. `initStyleOption` must run first: it
    // loads the row's text from the model, and the '-' test reads that text.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem opcion(o);
        initStyleOption(&opcion, i);
        if (opcion.text.startsWith(QLatin1Char('-'))) {
            const QColor granate(128, 0, 0);
            opcion.palette.setColor(QPalette::Text, granate);
            // Setting `HighlightedText` as well keeps a selected heading maroon instead of taking
            // the selection's text colour.
            opcion.palette.setColor(QPalette::HighlightedText, granate);
        }
        const QWidget* w = opcion.widget;
        // An option with no widget falls back to the application style, so drawing never
        // dereferences a null widget.
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &opcion, p, w);
    }
};

// Button `i` goes to column `i % 3` and row `i / 3`. For example, `i` = 4 gives x = 340 + 208 =
// 548 and y = 668 + 40 = 708. The 208 step against a width of 204 leaves 4 pixels between columns,
// and the 40 step against a height of 36 leaves 4 pixels between rows.
QPushButton* botonGrado(QWidget* padre, const char* nombre, int i) {
    // Two rows of three beside the back button, clear of the help panel's
    // corner above it.
    QPushButton* b =
        ui::boton(padre, nombre, QRect(340 + 208 * (i % 3), 668 + 40 * (i / 3), 204, 36));
    b->hide();
    return b;
}

QString sinBlancos(int n) {
    return ui::texto(QuitaBlancosFinal(Texto(n)));
}

} // namespace

VistaGrados::VistaGrados(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    // Every list of the explorer shows in the list panel, and its headings
    // are drawn the same in every view.
    s_.ListSel->setItemDelegate(new FilasListSel(s_.ListSel));
    QWidget* const superficie = s_.Panelinicio;
    ComboNuevas = new QComboBox(superficie);
    ComboNuevas->setObjectName(QStringLiteral("ComboNuevas"));
    ComboNuevas->setGeometry(60, 104, 340, 30);
    ComboNuevas->hide();
    BotUni = botonGrado(superficie, "BotUni", 0);
    BotReq = botonGrado(superficie, "BotReq", 1);
    BotImprimirN = botonGrado(superficie, "BotImprimirN", 2);
    BotFPGrados = botonGrado(superficie, "BotFPGrados", 3);
    BotPonde = botonGrado(superficie, "BotPonde", 4);
    BotCorte = botonGrado(superficie, "BotCorte", 5);
    s_.menunuevo1->setEnabled(true);

    connect(s_.menunuevo1, &QPushButton::clicked, this, [this] { menunuevo1Click(); });
    // `activated` fires only on a user's choice, so the `setCurrentIndex(-1)` in `textos` does not
    // refill the list.
    connect(ComboNuevas, &QComboBox::activated, this, [this](int i) { ComboNuevasChange(i); });
    connect(BotUni, &QPushButton::clicked, this, [this] { BotUniClick(); });
    connect(BotReq, &QPushButton::clicked, this, [this] { BotReqClick(); });
    connect(BotImprimirN, &QPushButton::clicked, this, [this] { BotImprimirNClick(); });
    connect(BotCorte, &QPushButton::clicked, this, [this] { BotCorteMouseUp(); });
    connect(BotPonde, &QPushButton::clicked, this, [this] { BotPondeMouseUp(); });
    connect(BotFPGrados, &QPushButton::clicked, this, [this] { BotFPGradosMouseUp(); });
}

void VistaGrados::textos() {
    BotImprimirN->setText(TextoQ(36));
    BotUni->setText(TextoQ(276));
    BotReq->setText(TextoQ(277));
    BotFPGrados->setText(TextoQ(673));
    BotPonde->setText(TextoQ(719));
    BotCorte->setText(TextoQ(111) + QStringLiteral(" - ") + TextoQ(296));
    // Clearing and re-adding rebuilds the box in the new language. Index -1 then shows the
    // placeholder, so no branch appears chosen after a language change.
    ComboNuevas->clear();
    ComboNuevas->setPlaceholderText(
        ui::texto(QuitaBlancosFinal(std::string(Texto(40)) + " - " + std::string(Texto(523)))));
    // Entry `i` of this order is the branch index that `ComboNuevasChange` passes to
    // `GradosDeRama`.
    for (int t : {523, 515, 516, 517, 518, 519})
        ComboNuevas->addItem(sinBlancos(t));
    ComboNuevas->setCurrentIndex(-1);
    ui::colorFondo(ComboNuevas, QColor(ColoresTema.ColorPanelTitulo));
    ui::colorTexto(ComboNuevas, QColor(ColoresTema.ColorTextoTitulo));
}

void VistaGrados::menunuevo1Click() {
    marco_.MuestraSubmenu(nullptr);
    ModosExplorador& m = marco_.modos();
    // The chained assignment sets both modes to true.
    m.ModoGrados = m.GradosEnLista = true;
    marco_.OcultaAyuda();
    // Rows of the selection list are a Grado's lines, never a card to open.
    m.ListaSeleccionable = false;
    s_.PanelMenu->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{s_.PanelSel, s_.PanelSelTit, s_.ListSel, s_.BotRetroceder})
        w->show();
    s_.ListComunidad->show();
    ComboNuevas->show();
    // The list always agrees with what the branch box shows.
    ComboNuevasChange(ComboNuevas->currentIndex());
}

void VistaGrados::ComboNuevasChange(int indice) {
    // The list and `CarreraDeFila` are replaced together, so row r always shows
    // `TablaCarreraN[CarreraDeFila[r]]`.
    s_.ListComunidad->clear();
    CarreraDeFila = GradosDeRama(indice);
    for (int g : CarreraDeFila)
        s_.ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaCarreraN[static_cast<std::size_t>(g)].vista())));
}

int VistaGrados::gradoDeFilaElegida() const {
    // `currentRow` is -1 with no selection. That case, and any row past `CarreraDeFila`, gives 0,
    // which every caller here treats as nothing chosen.
    const int fila = s_.ListComunidad->currentRow();
    if (fila < 0 || fila >= static_cast<int>(CarreraDeFila.size()))
        return 0;
    return CarreraDeFila[static_cast<std::size_t>(fila)];
}

void VistaGrados::muestraVistaGrado(const std::vector<std::string>& lineas, const char* fuente,
                                    int puntos) {
    // The font is set before the fill, so the rows are laid out in the chosen face and size.
    s_.ListSel->setFont(ui::fuentePuntos(fuente, puntos));
    s_.ListSel->clear();
    s_.ListSel->show();
    marco_.llenaListSel(lineas);
}

void VistaGrados::abreGrado() {
    for (QPushButton* b : {BotUni, BotReq, BotFPGrados, BotPonde, BotCorte, BotImprimirN})
        b->show();
    if (QListWidgetItem* fila = s_.ListComunidad->currentItem())
        s_.PanelSelTit->setText(fila->text());
    // The universities view is the one a Grado opens with.
    BotUniClick();
}

void VistaGrados::BotUniClick() {
    const int grado = gradoDeFilaElegida();
    if (grado == 0)
        return;
    // Recorded only after a valid row is found, so a click with nothing selected leaves the
    // printed Grado unchanged.
    CarreraElegida = grado;
    muestraVistaGrado(VistaUniversidades(grado).lineas, "Courier New", 10);
}

void VistaGrados::BotReqClick() {
    const int grado = gradoDeFilaElegida();
    if (grado == 0)
        return;
    CarreraElegida = grado;
    muestraVistaGrado(VistaAcceso(grado).lineas, "Times New Roman", 12);
}

void VistaGrados::BotImprimirNClick() {
    ModosExplorador& m = marco_.modos();
    // An arts list prints itself, with the arts studies.
    if (m.ModoArtes)
        return;
    // The upper bound is the smaller of the two counts. A `CarreraElegida` of 0, left when no view
    // has been opened, fails the lower bound, so nothing prints.
    if (CarreraElegida < 1 || CarreraElegida > std::min(NumCarreraN, MaxGrados))
        return;
    const ImpresionGrado im = GradoParaImprimir(CarreraElegida);
    // Kept in a member, not a local, because the print callback below reads `Impreso`.
    Impreso = ListadoDeLineas(im.lineas, im.negritas);
    m.ModoImpresion = false;
    // The screen shows what is printed: the title and both views.
    muestraVistaGrado(im.lineas, "Courier New", 10);
    // Wide columns: a university's row with its mark is 49 characters,
    // which the narrow ones would overprint with the next column.
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, Impreso, true);
    });
}

void VistaGrados::BotCorteMouseUp() {
    marco_.servicios().navega(ui::IrPasarela{ui::IrPasarela::Vista::Corte, marco_.ventana()});
}

void VistaGrados::BotPondeMouseUp() {
    marco_.servicios().navega(ui::IrPasarela{ui::IrPasarela::Vista::Ponderacion, marco_.ventana()});
}

void VistaGrados::BotFPGradosMouseUp() {
    marco_.servicios().navega(ui::IrPasarela{ui::IrPasarela::Vista::FP, marco_.ventana()});
}

void VistaGrados::oculta() {
    for (QWidget* w : std::initializer_list<QWidget*>{BotUni, BotReq, BotFPGrados, BotPonde,
                                                      BotCorte, BotImprimirN, ComboNuevas})
        w->hide();
}
