#include "routes/pasarelaFP.h"

#include "core/informa.h"
#include "platform/codigo1252.h"
#include "platform/mensajes.h"
#include "platform/ui/impresion.h"
#include "platform/ui/modal.h"
#include "ui/controles.h"
#include "ui/listados.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

using namespace sendalia;

namespace {

constexpr int kAncho = 800;
constexpr int kAlto = 600;
const QColor kGranate(128, 0, 0);

QString q(std::string_view bytes) {
    return plataforma::desde1252(bytes);
}

QString qt(const std::string& bytes) {
    return plataforma::desde1252(bytes);
}

QWidget* panel(QWidget* padre, const char* nombre, const QRect& r) {
    auto* p = new QWidget(padre);
    p->setObjectName(QLatin1String(nombre));
    p->setGeometry(r);
    p->setAutoFillBackground(true);
    return p;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(r);
    return b;
}

QListWidget* lista(QWidget* padre, const char* nombre, const QRect& r, bool fija = false) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(r);
    l->setFont(fija ? ui::fuente("Courier New", 13, false) : ui::fuente("Arial", 13, false));
    return l;
}

QLabel* rotulo(QWidget* padre, const char* nombre, const QRect& r, bool negrita = false) {
    QLabel* l = ui::etiqueta(padre, nombre, r);
    l->setWordWrap(true);
    l->setFont(ui::fuente("Arial", 13, negrita));
    return l;
}

QComboBox* combo(QWidget* padre, const char* nombre, const QRect& r) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setGeometry(r);
    return c;
}

// Adds `lineas`, drawing in maroon those `granate` picks.
template <typename F> void llena(QListWidget* l, const pasarela::Lineas& lineas, F granate) {
    for (const auto& t : lineas) {
        auto* item = new QListWidgetItem(qt(t), l);
        if (granate(t))
            item->setForeground(kGranate);
    }
}

void llena(QListWidget* l, const pasarela::Lineas& lineas) {
    llena(l, lineas, [](const std::string&) { return false; });
}

bool empiezaPorGuion(const std::string& t) {
    return !t.empty() && t.front() == '-';
}

bool empiezaPorBlanco(const std::string& t) {
    return !t.empty() && t.front() == ' ';
}

QString sinBlancosFinales(int n) {
    return q(QuitaBlancosFinal(Texto(n)));
}

} // namespace

TForm6::TForm6(ui::Servicios& servicios)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      servicios_(servicios) {
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(kAncho, kAlto);
    setModal(true);
    const QRect todo(0, 0, kAncho, kAlto);

    // FP bridge.
    PanelFP = panel(this, "PanelFP", todo);
    LabelFP = rotulo(PanelFP, "LabelFP", QRect(20, 10, 760, 50), true);
    LabelMal1 = rotulo(PanelFP, "LabelMal1", QRect(20, 62, 370, 20));
    LabelMal2 = rotulo(PanelFP, "LabelMal2", QRect(400, 62, 380, 20));
    ListCar = lista(PanelFP, "ListCar", QRect(20, 110, 370, 420));
    LabelFP1 = rotulo(PanelFP, "LabelFP1", QRect(400, 88, 380, 20), true);
    ListFP = lista(PanelFP, "ListFP", QRect(400, 110, 380, 380));
    LabelFP2 = rotulo(PanelFP, "LabelFP2", QRect(400, 492, 380, 40));
    BotEjemplo = boton(PanelFP, "BotEjemplo", QRect(20, 545, 180, 34));
    BotImpriFP = boton(PanelFP, "BotImpriFP", QRect(310, 545, 180, 34));
    BotCerrar1 = boton(PanelFP, "BotCerrar1", QRect(600, 545, 180, 34));
    PanelEjemplo = panel(PanelFP, "PanelEjemplo", QRect(20, 88, 760, 445));
    ListEjemploFP = lista(PanelEjemplo, "ListEjemploFP", QRect(0, 0, 760, 400), true);
    BotCerrar2 = boton(PanelEjemplo, "BotCerrar2", QRect(580, 408, 180, 34));
    PanelEjemplo->hide();

    // Cut-off marks.
    PanelCorte = panel(this, "PanelCorte", todo);
    LabelCorteSelecti = rotulo(PanelCorte, "LabelCorteSelecti", QRect(20, 10, 600, 26), true);
    LabelSelano = rotulo(PanelCorte, "LabelSelano", QRect(640, 10, 140, 26), true);
    LabelCorte1 = rotulo(PanelCorte, "LabelCorte1", QRect(20, 40, 760, 40));
    Buttoncorte6 = boton(PanelCorte, "Buttoncorte6", QRect(20, 86, 150, 30));
    Buttoncorte7 = boton(PanelCorte, "Buttoncorte7", QRect(180, 86, 150, 30));
    ButtonCorte8 = boton(PanelCorte, "ButtonCorte8", QRect(340, 86, 150, 30));
    LabelMasde = rotulo(PanelCorte, "LabelMasde", QRect(20, 122, 300, 20), true);
    LabelTotal = rotulo(PanelCorte, "LabelTotal", QRect(340, 122, 120, 20));
    L = lista(PanelCorte, "L", QRect(20, 145, 440, 380), true);
    LabelCorte2 = rotulo(PanelCorte, "LabelCorte2", QRect(470, 122, 310, 20));
    listcalc = lista(PanelCorte, "listcalc", QRect(470, 145, 310, 380), true);
    listcalc->setFont(ui::fuente("Courier New", 12, false));
    listcalc->hide();
    Label1 = rotulo(PanelCorte, "Label1", QRect(20, 530, 560, 40));
    BotCerrar3 = boton(PanelCorte, "BotCerrar3", QRect(600, 545, 180, 34));

    // Weightings.
    PanelPonderacion = panel(this, "PanelPonderacion", todo);
    Panel1 = panel(PanelPonderacion, "Panel1", QRect(0, 0, kAncho, 150));
    LabelPondera1 = rotulo(Panel1, "LabelPondera1", QRect(20, 8, 760, 26), true);
    LabelUni = rotulo(Panel1, "LabelUni", QRect(20, 40, 200, 24));
    ComboUnis = combo(Panel1, "ComboUnis", QRect(230, 38, 400, 28));
    LabelPincha = rotulo(Panel1, "LabelPincha", QRect(20, 74, 760, 22));
    ButPorGrados = boton(Panel1, "ButPorGrados", QRect(20, 100, 170, 30));
    Labeltedire1 = rotulo(Panel1, "Labeltedire1", QRect(195, 100, 190, 44));
    Label15 = rotulo(Panel1, "Label15", QRect(390, 104, 0, 0));
    ButtPorMaterias = boton(Panel1, "ButtPorMaterias", QRect(400, 100, 170, 30));
    Labeltedire2 = rotulo(Panel1, "Labeltedire2", QRect(575, 100, 215, 44));
    PanelPonGra = panel(PanelPonderacion, "PanelPonGra", QRect(0, 150, 390, 390));
    LabelselGrado = rotulo(PanelPonGra, "LabelselGrado", QRect(20, 4, 360, 22));
    ComboGrados = combo(PanelPonGra, "ComboGrados", QRect(20, 28, 360, 28));
    ListGradosP = lista(PanelPonGra, "ListGradosP", QRect(20, 62, 360, 320));
    PanelPonMater = panel(PanelPonderacion, "PanelPonMater", QRect(0, 150, 390, 390));
    LabelselMateria = rotulo(PanelPonMater, "LabelselMateria", QRect(20, 4, 360, 22));
    ComboMaterias = combo(PanelPonMater, "ComboMaterias", QRect(20, 28, 360, 28));
    PanelPuntos = panel(PanelPonderacion, "PanelPuntos", QRect(395, 150, 400, 390));
    Labelpuntos1 = rotulo(PanelPuntos, "Labelpuntos1", QRect(0, 4, 390, 20), true);
    ListPonde = lista(PanelPuntos, "ListPonde", QRect(0, 26, 390, 100));
    Labelpuntos2 = rotulo(PanelPuntos, "Labelpuntos2", QRect(0, 130, 390, 20), true);
    ListPonde2 = lista(PanelPuntos, "ListPonde2", QRect(0, 152, 390, 100));
    Labelpuntos3 = rotulo(PanelPuntos, "Labelpuntos3", QRect(0, 256, 390, 20), true);
    ListPonde3 = lista(PanelPuntos, "ListPonde3", QRect(0, 278, 390, 100));
    PanelPonGra->hide();
    PanelPonMater->hide();
    PanelPuntos->hide();
    Botcerrar4 = boton(PanelPonderacion, "Botcerrar4", QRect(600, 550, 180, 34));

    // Entrance exam explanation, over the cut-off marks.
    PanelSelectividad = panel(this, "PanelSelectividad", todo);
    ListSelec = lista(PanelSelectividad, "ListSelec", QRect(20, 20, 760, 510), true);
    BotEjemplo2 = boton(PanelSelectividad, "BotEjemplo2", QRect(20, 545, 180, 34));
    BotCorte2 = boton(PanelSelectividad, "BotCorte2", QRect(310, 545, 180, 34));
    Botcerrar5 = boton(PanelSelectividad, "Botcerrar5", QRect(600, 545, 180, 34));

    for (QWidget* p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad})
        p->hide();

    connect(ListCar, &QListWidget::itemSelectionChanged, this, [this] { ListCarClick(); });
    connect(BotEjemplo, &QPushButton::clicked, this, [this] { BotEjemploClick(); });
    connect(BotCerrar2, &QPushButton::clicked, this, [this] { BotCerrar2Click(); });
    connect(BotImpriFP, &QPushButton::clicked, this, [this] { BotImpriFPClick(); });
    for (QPushButton* b : {BotCerrar1, BotCerrar3, Botcerrar4})
        connect(b, &QPushButton::clicked, this, [this] { BotCerrar1Click(); });
    connect(Buttoncorte6, &QPushButton::clicked, this, [this] {
        LabelMasde->setText(Buttoncorte6->text());
        ListaCortesMayores(60);
    });
    connect(Buttoncorte7, &QPushButton::clicked, this, [this] {
        LabelMasde->setText(Buttoncorte7->text());
        ListaCortesMayores(70);
    });
    connect(ButtonCorte8, &QPushButton::clicked, this, [this] {
        LabelMasde->setText(ButtonCorte8->text());
        ListaCortesMayores(80);
    });
    connect(L, &QListWidget::itemSelectionChanged, this, [this] { LClick(); });
    connect(BotEjemplo2, &QPushButton::clicked, this, [this] { BotEjemplo2Click(); });
    connect(BotCorte2, &QPushButton::clicked, this, [this] { BotCorte2Click(); });
    connect(Botcerrar5, &QPushButton::clicked, this, [this] { Botcerrar5Click(); });
    connect(ComboUnis, &QComboBox::activated, this, [this] { ComboUnisChange(); });
    connect(ButPorGrados, &QPushButton::clicked, this, [this] { ButPorGradosClick(); });
    connect(ButtPorMaterias, &QPushButton::clicked, this, [this] { ButtPorMateriasClick(); });
    connect(ComboGrados, &QComboBox::activated, this, [this] { ComboGradosChange(); });
    connect(ListGradosP, &QListWidget::itemSelectionChanged, this, [this] { ListGradosPClick(); });
    connect(ComboMaterias, &QComboBox::activated, this, [this] { ComboMateriasChange(); });
}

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
    for (QWidget* p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad, PanelEjemplo,
                       Panel1, PanelPonGra, PanelPonMater, PanelPuntos})
        ui::colorFondo(p, QColor(ColorArena));
    ui::colorFondo(Panel1, QColor(ColorCrema));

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

int TForm6::ShowModal() {
    ui::centraEnPantalla(this);
    return plataforma::ejecutarModal(*this);
}

void TForm6::muestraPanel(QWidget* panel) {
    for (QWidget* p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad})
        p->setVisible(p == panel);
    panel->raise();
}

// ---------------------------------------------------------------------------
// FP bridge.

void TForm6::MuestraPasarelaFP() {
    muestraPanel(PanelFP);
    ListFP->clear();
    ListCar->clear();
    for (int g = 1, fin = std::clamp(NumCarreraN, 0, MaxGrados); g <= fin; ++g)
        ListCar->addItem(q(TablaCarreraN[static_cast<std::size_t>(g)].vista()));
}

void TForm6::ListCarClick() {
    ListFP->clear();
    const int fila = ListCar->currentRow();
    if (fila < 0)
        return;
    llena(ListFP, pasarela::TitulosDeGrado(fila + 1));
}

void TForm6::BotEjemploClick() {
    ListCar->hide();
    ListFP->hide();
    PanelEjemplo->show();
    PanelEjemplo->raise();
    ListEjemploFP->clear();
    llena(ListEjemploFP, pasarela::EjemploFP(), empiezaPorGuion);
}

void TForm6::BotCerrar2Click() {
    PanelEjemplo->hide();
    ListCar->show();
    ListFP->show();
}

void TForm6::BotImpriFPClick() {
    QPrinter impresora;
    if (!plataforma::dialogoImpresion(impresora, this))
        return;
    const int fila = ListCar->currentRow();
    if (fila < 0) {
        plataforma::mostrarMensaje(TextoQ(716));
        return;
    }
    pasarela::Lineas titulos;
    for (int i = 0; i < ListFP->count(); ++i)
        titulos.push_back(plataforma::a1252(ListFP->item(i)->text()));
    BotEjemploClick();
    const int n = pasarela::BufferPasarelaFP(
        TablaCarreraN[static_cast<std::size_t>(fila + 1)].texto(),
        plataforma::a1252(LabelFP1->text()), titulos, pasarela::EjemploFP());
    plataforma::SuperficieQPrinter superficie(impresora);
    if (!ImprimeListado(superficie, BufferImpresion, n, false, 10))
        plataforma::mostrarMensaje(QStringLiteral("No se pudo imprimir."));
}

void TForm6::BotCerrar1Click() {
    ListCar->show();
    ListFP->show();
    PanelEjemplo->hide();
    done(1);
}

// ---------------------------------------------------------------------------
// Cut-off marks.

void TForm6::MuestraNotasCorte() {
    ListSelec->clear();
    llena(ListSelec, pasarela::ExplicacionSelectividad(), empiezaPorBlanco);
    muestraPanel(PanelCorte);
    PanelSelectividad->show();
    PanelSelectividad->raise();
}

void TForm6::BotCorte2Click() {
    PanelSelectividad->hide();
}

void TForm6::Botcerrar5Click() {
    PanelSelectividad->hide();
    PanelCorte->show();
}

void TForm6::BotEjemplo2Click() {
    ListSelec->clear();
    llena(ListSelec, pasarela::EjemploSelectividad(), empiezaPorBlanco);
}

void TForm6::ListaCortesMayores(int umbral) {
    L->show();
    L->clear();
    pasarela::ListaCortesMayores(umbral, cortes_);
    llena(L, cortes_.lineas);
}

void TForm6::LClick() {
    const int fila = L->currentRow();
    if (fila < 0)
        return;
    listcalc->show();
    listcalc->clear();
    llena(listcalc, pasarela::UniversidadesDeFila(cortes_, fila));
}

// ---------------------------------------------------------------------------
// Weightings.

void TForm6::MuestraPonderaciones() {
    muestraPanel(PanelPonderacion);
    ComboUnis->clear();
    for (int u = 0, fin = std::clamp(NumUniversidadesP, 0, static_cast<int>(CapacidadListaCorta));
         u < fin; ++u)
        ComboUnis->addItem(q(UniversidadesP[static_cast<std::size_t>(u)].vista()));
    ComboUnis->setCurrentIndex(UniversidadPonderacion - 1);
    ComboMaterias->clear();
    for (int s = 0, fin = std::clamp(NumMateriasP, 0, static_cast<int>(CapacidadListaCorta));
         s < fin; ++s)
        ComboMaterias->addItem(q(MateriasP[static_cast<std::size_t>(s)].vista()));
    ComboMaterias->setCurrentIndex(-1);
    ComboGrados->clear();
    ComboGrados->setPlaceholderText(sinBlancosFinales(40) + QStringLiteral(" - ") +
                                    sinBlancosFinales(523));
    ComboGrados->addItem(sinBlancosFinales(523));
    for (int n = 515; n <= 519; ++n)
        ComboGrados->addItem(sinBlancosFinales(n));
    ComboGrados->setCurrentIndex(-1);
}

void TForm6::limpiaPuntos() {
    ListPonde->clear();
    ListPonde2->clear();
    ListPonde3->clear();
}

void TForm6::ComboUnisChange() {
    UniversidadPonderacion = ComboUnis->currentIndex() + 1;
    PanelPonGra->hide();
    PanelPonMater->hide();
    PanelPuntos->hide();
    limpiaPuntos();
}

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
    gradoPFila_ = pasarela::GradosDeRama(std::max(ComboGrados->currentIndex(), 0));
    for (int g : gradoPFila_) {
        const auto i = static_cast<std::size_t>(g - 1);
        auto* item = new QListWidgetItem(q(GradosP[i].vista()), ListGradosP);
        if (RamaGradoP[i] == 2 || RamaGradoP[i] == 4) {
            item->setBackground(QColor(ColorNaranja));
            item->setForeground(Qt::black);
        }
    }
}

void TForm6::muestraPesos(const pasarela::Pesos& p) {
    // No weights before a university is chosen: the table has none for 0.
    if (UniversidadPonderacion == 0)
        return;
    PanelPuntos->show();
    limpiaPuntos();
    llena(ListPonde, p.de20);
    llena(ListPonde2, p.de10);
    llena(ListPonde3, p.de15);
}

void TForm6::ListGradosPClick() {
    const int fila = ListGradosP->currentRow();
    if (fila < 0 || fila >= static_cast<int>(gradoPFila_.size()))
        return;
    muestraPesos(pasarela::PesosDeGrado(UniversidadPonderacion,
                                        gradoPFila_[static_cast<std::size_t>(fila)]));
}

void TForm6::ComboMateriasChange() {
    muestraPesos(
        pasarela::PesosDeMateria(UniversidadPonderacion, ComboMaterias->currentIndex() + 1));
}
