// The new Grados: the list by knowledge branch, a Grado's universities with
// cut-off marks, its subjects and access note, and the way to the bridge.

#include "routes/Sn98.h"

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
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem opcion(o);
        initStyleOption(&opcion, i);
        if (opcion.text.startsWith(QLatin1Char('-'))) {
            const QColor granate(128, 0, 0);
            opcion.palette.setColor(QPalette::Text, granate);
            opcion.palette.setColor(QPalette::HighlightedText, granate);
        }
        const QWidget* w = opcion.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &opcion, p, w);
    }
};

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

void TForm1::creaGrados() {
    ListSel->setItemDelegate(new FilasListSel(ListSel));
    ComboNuevas = new QComboBox(Panelinicio);
    ComboNuevas->setObjectName(QStringLiteral("ComboNuevas"));
    ComboNuevas->setGeometry(60, 104, 340, 30);
    ComboNuevas->hide();
    BotUni = botonGrado(Panelinicio, "BotUni", 0);
    BotReq = botonGrado(Panelinicio, "BotReq", 1);
    BotImprimirN = botonGrado(Panelinicio, "BotImprimirN", 2);
    BotFPGrados = botonGrado(Panelinicio, "BotFPGrados", 3);
    BotPonde = botonGrado(Panelinicio, "BotPonde", 4);
    BotCorte = botonGrado(Panelinicio, "BotCorte", 5);
    menunuevo1->setEnabled(true);

    connect(menunuevo1, &QPushButton::clicked, this, [this] { menunuevo1Click(); });
    connect(ComboNuevas, &QComboBox::activated, this, [this](int i) { ComboNuevasChange(i); });
    connect(BotUni, &QPushButton::clicked, this, [this] { BotUniClick(); });
    connect(BotReq, &QPushButton::clicked, this, [this] { BotReqClick(); });
    connect(BotImprimirN, &QPushButton::clicked, this, [this] { BotImprimirNClick(); });
    connect(BotCorte, &QPushButton::clicked, this, [this] { BotCorteMouseUp(); });
    connect(BotPonde, &QPushButton::clicked, this, [this] { BotPondeMouseUp(); });
    connect(BotFPGrados, &QPushButton::clicked, this, [this] { BotFPGradosMouseUp(); });
}

void TForm1::textosGrados() {
    BotImprimirN->setText(TextoQ(36));
    BotUni->setText(TextoQ(276));
    BotReq->setText(TextoQ(277));
    BotFPGrados->setText(TextoQ(673));
    BotPonde->setText(TextoQ(719));
    BotCorte->setText(TextoQ(111) + QStringLiteral(" - ") + TextoQ(296));
    ComboNuevas->clear();
    ComboNuevas->setPlaceholderText(
        ui::texto(QuitaBlancosFinal(std::string(Texto(40)) + " - " + std::string(Texto(523)))));
    for (int t : {523, 515, 516, 517, 518, 519})
        ComboNuevas->addItem(sinBlancos(t));
    ComboNuevas->setCurrentIndex(-1);
    ui::colorFondo(ComboNuevas, QColor(ColoresTema.ColorPanelTitulo));
    ui::colorTexto(ComboNuevas, QColor(ColoresTema.ColorTextoTitulo));
}

void TForm1::menunuevo1Click() {
    MuestraSubmenu(nullptr);
    ModoGrados = GradosEnLista = true;
    OcultaAyuda();
    // Rows of the selection list are a Grado's lines, never a card to open.
    ListaSeleccionable = false;
    PanelMenu->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, BotRetroceder})
        w->show();
    ListComunidad->show();
    ComboNuevas->show();
    // The list always agrees with what the branch box shows.
    ComboNuevasChange(ComboNuevas->currentIndex());
}

void TForm1::ComboNuevasChange(int indice) {
    ListComunidad->clear();
    CarreraDeFila = GradosDeRama(indice);
    for (int g : CarreraDeFila)
        ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaCarreraN[static_cast<std::size_t>(g)].vista())));
}

int TForm1::gradoDeFilaElegida() const {
    const int fila = ListComunidad->currentRow();
    if (fila < 0 || fila >= static_cast<int>(CarreraDeFila.size()))
        return 0;
    return CarreraDeFila[static_cast<std::size_t>(fila)];
}

void TForm1::muestraVistaGrado(const std::vector<std::string>& lineas, const char* fuente,
                               int puntos) {
    ListSel->setFont(ui::fuentePuntos(fuente, puntos));
    ListSel->clear();
    ListSel->show();
    llenaListSel(lineas);
}

void TForm1::abreGrado() {
    for (QPushButton* b : {BotUni, BotReq, BotFPGrados, BotPonde, BotCorte, BotImprimirN})
        b->show();
    if (QListWidgetItem* fila = ListComunidad->currentItem())
        PanelSelTit->setText(fila->text());
    BotUniClick();
}

void TForm1::BotUniClick() {
    const int grado = gradoDeFilaElegida();
    if (grado == 0)
        return;
    CarreraElegida = grado;
    muestraVistaGrado(VistaUniversidades(grado).lineas, "Courier New", 10);
}

void TForm1::BotReqClick() {
    const int grado = gradoDeFilaElegida();
    if (grado == 0)
        return;
    CarreraElegida = grado;
    muestraVistaGrado(VistaAcceso(grado).lineas, "Times New Roman", 12);
}

void TForm1::BotImprimirNClick() {
    // An arts list prints itself, with the arts studies.
    if (ModoArtes)
        return;
    if (CarreraElegida < 1 || CarreraElegida > std::min(NumCarreraN, MaxGrados))
        return;
    const ImpresionGrado im = GradoParaImprimir(CarreraElegida);
    NumLineasImpresion = LlenaBufferImpresion(im.lineas, im.negritas);
    ModoImpresion = false;
    // The screen shows what is printed: the title and both views.
    muestraVistaGrado(im.lineas, "Courier New", 10);
    // Wide columns: a university's row with its mark is 49 characters,
    // which the narrow ones would overprint with the next column.
    servicios_.imprime(this, [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, BufferImpresion, NumLineasImpresion, true);
    });
}

void TForm1::BotCorteMouseUp() {
    servicios_.navega(ui::IrPasarela{ui::IrPasarela::Vista::Corte, this});
}

void TForm1::BotPondeMouseUp() {
    servicios_.navega(ui::IrPasarela{ui::IrPasarela::Vista::Ponderacion, this});
}

void TForm1::BotFPGradosMouseUp() {
    servicios_.navega(ui::IrPasarela{ui::IrPasarela::Vista::FP, this});
}

void TForm1::ocultaGrados() {
    for (QWidget* w : std::initializer_list<QWidget*>{BotUni, BotReq, BotFPGrados, BotPonde,
                                                      BotCorte, BotImprimirN, ComboNuevas})
        w->hide();
}
