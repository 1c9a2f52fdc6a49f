/*
 * Runs a questionnaire in one fixed-size window, from statements to activities, professions and
 * their studies. BotCuestioClick lists the long statements and walks them one by one in
 * PanelFrase, whose Yes marks the statement just read. BotFraSigClick then turns the chosen long
 * statements into pages of short ones, and the page after the last becomes a review list where one
 * statement is picked. CalculaResultados shows the resulting activities and professions, and
 * hovering fills their details unless ListaFijada pins them. IndiceFraseLarga, PaginaActual,
 * ModoRevision and paginas_ carry the run between these steps, and sale hides everything and
 * returns to the menu.
 */
#include "guidance/profeU.h"

#include "core/adelanto.h"
#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/listados.h"
#include "ui/servicios.h"
#include "ui/suelo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace sendalia;
using namespace profesiones;

namespace {

constexpr int kAncho = 1024;
constexpr int kAlto = 768;
constexpr int kFila = 30;      // rows of the statement lists
constexpr int kFilaResul = 26; // rows of the result lists
// The tallest the list of a statement's professions may grow; CalculaResultados caps its height
// here.
constexpr int kAltoProfMax = 360;
constexpr int kIzquierdaFinal = 20; // where the result labels stop sliding
constexpr int kPasoRotulo = 4;
// The icons of the long statements' rows 1..15; later rows start again.
constexpr int kIconosCues[] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};

// Joins UI texts with single spaces, in the order given: {642, 643} gives text 642, a blank, then
// text 643.
QString unidos(std::initializer_list<int> textos) {
    QStringList partes;
    for (int t : textos)
        partes << TextoQ(t);
    return partes.join(QLatin1Char(' '));
}

// The item is built with the list as its parent, so the list owns it. A width of 0 leaves the
// width to the view, and only the row height is set.
QListWidgetItem* fila(QListWidget* l, std::string_view texto, int alto) {
    auto* item = new QListWidgetItem(ui::texto(texto), l);
    item->setSizeHint(QSize(0, alto));
    return item;
}

// The row's click toggles the mark, on the box as on the sentence: the view
// itself must not toggle it too, or a click on the box undoes itself.
void marca(QListWidgetItem* item, bool si) {
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    // Only the check-state data is written, so the box is still drawn while the view ignores
    // clicks on it.
    item->setData(Qt::CheckStateRole, si ? Qt::Checked : Qt::Unchecked);
}

bool marcada(const QListWidgetItem* item) {
    // A null item reads as unmarked, so callers may pass a row that does not exist.
    return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

} // namespace

Tprofe::Tprofe(ui::Servicios& servicios, std::shared_ptr<const DatosProfesiones> datos)
    : QWidget(nullptr, Qt::Window), servicios_(servicios),
      datos_(datos ? std::move(datos) : std::make_shared<const DatosProfesiones>()) {
    setObjectName(QStringLiteral("profe"));
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    creaControles();
}

void Tprofe::creaControles() {
    using ui::boton;
    using ui::etiqueta;
    degradeMapa2 = etiqueta(this, "degradeMapa2", rect());
    std::tie(TilIzq, TilDer) = ui::marcos(this, rect(), {"TilIzq", 16}, {"TilDer", 40});

    const QFont fuenteLista = ui::fuente("Arial", 16);
    ListCues = ui::lista(this, "ListCues", QRect(40, 24, 940, 20 * kFila + 4), fuenteLista);
    ListCues->setIconSize(QSize(30, 30));
    ListCues->setSelectionMode(QAbstractItemView::NoSelection);

    PanelSelTit0 = ui::panel(this, "PanelSelTit0", QRect(40, 24, 940, 52));
    // LabelTit0 starts near the right edge of the 940-wide panel. entraRotuloPagina and
    // TimerAyu0Timer then slide it left to x 80.
    LabelTit0 =
        etiqueta(PanelSelTit0, "LabelTit0", QRect(860, 8, 840, 36), ui::fuente("Arial", 24, true));
    ListSel =
        ui::lista(this, "ListSel", QRect(40, 84, 940, 11 * kFila + 4), ui::fuente("Arial", 18));

    PanelFrase = ui::panel(this, "PanelFrase", QRect(172, 220, 680, 280));
    LabelFrase0 =
        etiqueta(PanelFrase, "LabelFrase0", QRect(20, 14, 640, 40), ui::fuente("Arial", 24, true));
    LabelFrase0->setAlignment(Qt::AlignCenter);
    LabelFrase =
        etiqueta(PanelFrase, "LabelFrase", QRect(20, 60, 640, 140), ui::fuente("Arial", 21));
    LabelFrase->setWordWrap(true);
    LabelFrase->setAlignment(Qt::AlignCenter);
    const QFont fuenteBoton = ui::fuente("Arial", 18, true);
    BotSi = boton(PanelFrase, "BotSi", QRect(180, 216, 140, 46), fuenteBoton);
    BotNo = boton(PanelFrase, "BotNo", QRect(360, 216, 140, 46), fuenteBoton);

    BotFraRet = boton(this, "BotFraRet", QRect(40, 706, 120, 46), fuenteBoton);
    BotFraSig = boton(this, "BotFraSig", QRect(172, 706, 120, 46), fuenteBoton);
    BotFraRet->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BotFraSig->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    for (QPushButton* b : {BotFraRet, BotFraSig})
        b->setIconSize(QSize(32, 32));
    BotImp = boton(this, "BotImp", QRect(600, 706, 180, 46), fuenteBoton);
    BotAcabar = boton(this, "BotAcabar", QRect(800, 706, 180, 46), fuenteBoton);

    PanelResul = ui::panel(this, "PanelResul", QRect(30, 16, 964, 676));
    LabelTitulo =
        etiqueta(PanelResul, "LabelTitulo", QRect(0, 8, 964, 40), ui::fuente("Arial", 26, true));
    LabelTitulo->setAlignment(Qt::AlignCenter);
    const QFont fuenteRotulo = ui::fuente("Arial", 18, true);
    LabelActi = etiqueta(PanelResul, "LabelActi", QRect(20, 58, 924, 28), fuenteRotulo);
    const QFont fuenteResul = ui::fuente("Arial", 17);
    ListResulAct =
        ui::lista(PanelResul, "ListResulAct", QRect(20, 90, 440, 3 * kFilaResul + 2), fuenteResul);
    ListResProf =
        ui::lista(PanelResul, "ListResProf", QRect(480, 90, 464, 186), ui::fuente("Arial", 15));
    LabelTit1 =
        etiqueta(PanelResul, "LabelTit1", QRect(20, 206, 450, 28), ui::fuente("Arial", 16, true));
    ListResulProf =
        ui::lista(PanelResul, "ListResulProf", QRect(20, 238, 440, kFilaResul + 2), fuenteResul);
    Labeltit2 = etiqueta(PanelResul, "Labeltit2", QRect(480, 286, 464, 26), fuenteRotulo);
    LabelTit3 =
        etiqueta(PanelResul, "LabelTit3", QRect(480, 314, 464, 26), ui::fuente("Arial", 17, true));
    // ListTit is a read-only rich text box rather than a list, so MuestraEstudios can colour and
    // bold each line on its own.
    ListTit = new QTextEdit(PanelResul);
    ListTit->setObjectName(QStringLiteral("ListTit"));
    ListTit->setGeometry(480, 344, 464, 256);
    ListTit->setReadOnly(true);
    ListTit->setFont(ui::fuente("Arial", 15));
    LabelTitExpli =
        etiqueta(PanelResul, "LabelTitExpli", QRect(20, 614, 924, 50), ui::fuente("Arial", 17));
    // Mouse tracking makes Qt deliver moves without a pressed button. The filter sends those moves
    // over the result lists, PanelResul and the background to eventFilter, which drives the hover
    // details.
    for (QListWidget* l : {ListResulAct, ListResulProf}) {
        l->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
    PanelResul->setMouseTracking(true);
    PanelResul->installEventFilter(this);
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);
    // A press inside the studies text reaches ListTitMouseDown, which offers to leave the window.
    ListTit->viewport()->installEventFilter(this);

    TimerFrase = new QTimer(this);
    TimerFrase->setInterval(16); // the form's 1 ms, as fast as its timers went
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);
    TimerAyu0 = new QTimer(this);
    TimerAyu0->setInterval(50);
    connect(TimerFrase, &QTimer::timeout, this, &Tprofe::TimerFraseTimer);
    connect(TimerAyu, &QTimer::timeout, this, &Tprofe::TimerAyuTimer);
    connect(TimerAyu0, &QTimer::timeout, this, &Tprofe::TimerAyu0Timer);
    connect(BotSi, &QPushButton::clicked, this, [this] { PasaFrase(true); });
    connect(BotNo, &QPushButton::clicked, this, [this] { PasaFrase(false); });
    connect(BotFraSig, &QPushButton::clicked, this, &Tprofe::BotFraSigClick);
    connect(BotFraRet, &QPushButton::clicked, this, &Tprofe::BotFraRetClick);
    connect(BotImp, &QPushButton::clicked, this, &Tprofe::BotImpClick);
    connect(BotAcabar, &QPushButton::clicked, this, &Tprofe::BotAcabarClick);
    connect(ListCues, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListCuesClick(ListCues->row(i)); });
    connect(ListSel, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListSelClick(ListSel->row(i)); });

    // Only the long-statement panel and the page buttons may appear at first. BotCuestioClick and
    // the page steps reveal the rest.
    for (QWidget* w : {static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                       static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListCues)})
        w->hide();
}

void Tprofe::FormCreate() {
    // Kept when the reading stops part way, as the start-up's would be.
    const auto d = std::make_shared<DatosProfesiones>();
    // datos_ points at d before the load starts, so whatever the load leaves in d stays in use.
    datos_ = d;
    CargaDatosAlArrancar(*d);
    CreaTrasArranque();
}

void Tprofe::CargaDatosAlArrancar(DatosProfesiones& d) {
    CargaEnSuPaso(CargaDatosProfesiones, d);
}

void Tprofe::CreaTrasArranque() {
    // The window sits at the screen's origin unless ModoEstatico centres it.
    move(0, 0);
    if (ModoEstatico)
        ui::centraEnPantalla(this);
    ui::tapizaSuelo(degradeMapa2, TilIzq, TilDer);

    LabelTitulo->setText(TextoQ(648));
    LabelActi->setText(unidos({642, 643}));
    LabelTit1->setText(TextoQ(644));
    Labeltit2->setText(TextoQ(645));
    BotSi->setText(TextoQ(141));
    BotNo->setText(TextoQ(140));
    BotImp->setText(TextoQ(36));
    BotAcabar->setText(TextoQ(54));
    LabelTitExpli->setText(TextoQ(646) + QLatin1Char('\n') + TextoQ(647));
    setWindowTitle(TextoQ(338) + QStringLiteral("  ") + ui::texto(NombreCentro));

    for (QListWidget* l : {ListCues, ListResulAct, ListResulProf})
        ui::fondoLista(l, QColor(ColorCrema));
    for (QListWidget* l : {ListSel, ListResProf})
        ui::fondoLista(l, QColor(ColorMarfil));
    QPalette marfil = ListTit->palette();
    marfil.setColor(QPalette::Base, QColor(ColorMarfil));
    marfil.setColor(QPalette::Text, Qt::black);
    ListTit->setPalette(marfil);
    for (QWidget* w : {PanelResul, PanelFrase})
        ui::colorFondo(w, QColor(ColorArena));
    ui::colorFondo(PanelSelTit0, QColor(ColoresTema.ColorPanelTitulo));
    ui::colorTexto(LabelTit0, QColor(ColoresTema.ColorTextoTitulo));

    // The panel's designed top and height are recorded before any animation shrinks it.
    // abrePanelFrase and TimerFraseTimer grow it back to these values, so they must be taken here
    // and not from a panel in mid-flight.
    topeFrase_ = PanelFrase->y();
    altoFrase_ = PanelFrase->height();
    FrasesLargasElegidas.clear();
    paginas_ = {};
    ModoRevision = false;
    PreguntaDesdeEstudios = false;
}

// ---------------------------------------------------------------------------
// The long statements.

void Tprofe::limpiaResultados() {
    ActividadesResultado.clear();
    ProfesionesListadas.clear();
    FrasesMarcadas.clear();
    paginas_ = {};
    ListResulAct->clear();
    ListResulProf->clear();
    ListResProf->clear();
    ListTit->clear();
    LabelTit3->clear();
    MostrarDetalle = false;
    // 1 stands for no row shown yet, since hovering only acts on rows 2 and up and skips the row
    // last shown.
    UltimaFilaProf = UltimaFilaAct = 1;
    for (QWidget* w : {static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                       static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListResProf), static_cast<QWidget*>(ListTit)})
        w->hide();
}

void Tprofe::BotCuestioClick() {
    // A run left through the assistant may have left its pages and results
    // on show, and its professions must not greet the next student.
    limpiaResultados();
    ListaFijada = false;
    ListCues->clear();
    const auto& iconos = ImageListIconos();
    // The count read from the data is kept within 0..MaxFrasesLargas before indexing frasesLargas
    // from 1.
    const int n = std::clamp(datos_->numFrasesLargas, 0, MaxFrasesLargas);
    for (int k = 1; k <= n; ++k) {
        QListWidgetItem* item =
            fila(ListCues, Limpio(datos_->frasesLargas[static_cast<std::size_t>(k)].texto.vista()),
                 kFila);
        marca(item, false);
        // Icons cycle every 15 rows. Row 16 takes kIconosCues[0] again, and the value is reduced
        // modulo the image count so a short image list still yields an icon.
        const int icono = kIconosCues[(k - 1) % std::size(kIconosCues)];
        if (!iconos.empty())
            item->setIcon(
                QIcon(QPixmap::fromImage(iconos[static_cast<std::size_t>(icono) % iconos.size()])));
    }
    ListCues->show();
    // The list stays disabled while the statements are walked, and ListCuesClick ignores clicks
    // until PasaFrase reaches the summary.
    ListCues->setEnabled(false);
    ListCues->setCursor(Qt::ForbiddenCursor);
    BotFraSig->setEnabled(false);
    BotFraSig->setCursor(Qt::ForbiddenCursor);
    BotFraSig->show();
    // PasaFrase adds 1 before acting, so -2 becomes -1, the introduction screen (texts 631-633)
    // with Yes alone.
    IndiceFraseLarga = -2;
    PanelFrase->show();
    PanelFrase->raise();
    PasaFrase(true);
    // Page 0 means the long statements are still on show; the short-statement pages count from 1.
    PaginaActual = 0;
    ModoRevision = false;
    NombreAlumno.clear();
}

int Tprofe::cuentaLargas() const {
    const std::vector<bool> m = marcasLista(ListCues);
    return static_cast<int>(std::count(m.begin(), m.end(), true));
}

void Tprofe::abrePanelFrase() {
    // The panel collapses to 10 pixels at the middle of its designed height and grows from there.
    // With top 220 and height 280 it starts at y 360, gains 10 in height and loses 5 in y on each
    // tick, and stops after 28 ticks.
    PanelFrase->setGeometry(PanelFrase->x(), topeFrase_ + altoFrase_ / 2, PanelFrase->width(), 10);
    TimerFrase->start();
}

// Yes alone sits in the middle of the panel.
void Tprofe::botonesFrase(bool conNo) {
    BotNo->setVisible(conNo);
    const int centro = PanelFrase->width() / 2;
    // With No shown, Yes ends 20 pixels left of the centre. With a 680-wide panel and a 140-wide
    // button, Yes goes to x 180 with No and to x 270 alone.
    BotSi->move(conNo ? centro - BotSi->width() - 20 : centro - BotSi->width() / 2, BotSi->y());
}

// Each call moves to the next statement, and a Yes marks the one just read. From index 0 on, row
// IndiceFraseLarga is shown, so a Yes at index k marks row k-1. Index n, the row count, is the
// summary: the last Yes marks row n-1 and the list is enabled for changes. Any index past n closes
// the panel.
void Tprofe::PasaFrase(bool si) {
    botonesFrase(true);
    ++IndiceFraseLarga;
    const int n = ListCues->count();
    if (IndiceFraseLarga > n) {
        TimerFrase->stop();
        PanelFrase->hide();
        return;
    }
    if (IndiceFraseLarga == n) {
        if (si && n > 0)
            marca(ListCues->item(n - 1), true);
        LabelFrase0->setText(TextoQ(639));
        ListCues->setEnabled(true);
        ListCues->setCursor(Qt::PointingHandCursor);
        BotFraSig->setEnabled(true);
        BotFraSig->setCursor(Qt::PointingHandCursor);
        // The summary warns when more than MaxLargasElegidas statements are marked (texts 634-636)
        // and otherwise invites the next step (637, 636).
        LabelFrase->setText(cuentaLargas() > MaxLargasElegidas ? unidos({634, 635, 636})
                                                               : unidos({637, 636}));
        PanelFrase->show();
        PanelFrase->raise();
        abrePanelFrase();
        botonesFrase(false);
        return;
    }
    abrePanelFrase();
    if (IndiceFraseLarga >= 0) {
        LabelFrase->setText(ListCues->item(IndiceFraseLarga)->text());
        LabelFrase0->setText(TextoQ(626));
    } else {
        LabelFrase0->setText(TextoQ(631));
        LabelFrase->setText(unidos({632, 633}));
        botonesFrase(false);
    }
    if (IndiceFraseLarga >= 1 && si)
        marca(ListCues->item(IndiceFraseLarga - 1), true);
}

void Tprofe::TimerFraseTimer() {
    QRect r = PanelFrase->geometry();
    if (r.height() < altoFrase_)
        r.setHeight(std::min(altoFrase_, r.height() + 10));
    if (r.y() > topeFrase_)
        r.moveTop(std::max(topeFrase_, r.y() - 5));
    PanelFrase->setGeometry(r);
    // Both the height and the top must reach their targets before the timer stops; the top needs
    // one tick more than the height.
    if (r.height() >= altoFrase_ && r.y() <= topeFrase_)
        TimerFrase->stop();
}

void Tprofe::ListCuesClick(int f) {
    QListWidgetItem* item = ListCues->item(f);
    // Clicks count only once PasaFrase has enabled the list, so marks cannot change while the
    // statements are walked.
    if (item && ListCues->isEnabled())
        marca(item, !marcada(item));
}

std::vector<bool> Tprofe::marcasLista(const QListWidget* l) const {
    std::vector<bool> m;
    for (int i = 0; i < l->count(); ++i)
        m.push_back(marcada(l->item(i)));
    return m;
}

// ---------------------------------------------------------------------------
// The pages of short statements and the review list.

void Tprofe::BotFraSigClick() {
    // On the review list, Next computes the results for the statement picked there, and the hover
    // memory is reset so the first hover always shows.
    if (ModoRevision) {
        CalculaResultados();
        UltimaFilaProf = UltimaFilaAct = 1;
        return;
    }
    const int marcadas = cuentaLargas();
    // With no statement marked, or too many, the summary is reopened. Setting the index to the
    // last row makes PasaFrase step to the summary, and passing false leaves the last row's mark
    // untouched.
    if (marcadas == 0 || marcadas > MaxLargasElegidas) {
        IndiceFraseLarga = ListCues->count() - 1;
        PasaFrase(false);
        return;
    }
    TimerFrase->stop();
    PanelFrase->hide();
    // The page advances except on page numPaginas+1, the review list, which is the last one. From
    // 0 it always goes to 1, even while paginas_ is still empty.
    if (PaginaActual != paginas_.numPaginas + 1 || PaginaActual == 0)
        ++PaginaActual;
    if (PaginaActual == 1)
        PreparaFrasesCortas();
    else
        CambiaPagina(PaginaActual);
}

void Tprofe::PreparaFrasesCortas() {
    const std::vector<bool> m = marcasLista(ListCues);
    FrasesLargasElegidas.clear();
    // The chosen long statements are kept as 1-based numbers; the proposed short statements are
    // built from the list's marks.
    for (int i = 0; i < static_cast<int>(m.size()); ++i)
        if (m[static_cast<std::size_t>(i)])
            FrasesLargasElegidas.push_back(i + 1);
    paginas_ = Reparte(FrasesPropuestas(*datos_, CodigosElegidos(*datos_, m)));
    ListSel->show();
    PanelSelTit0->show();
    LabelTit0->setText(TextoQ(629));
    entraRotuloPagina();
    TimerAyu0->start();
    llenaPagina(1);
    ListCues->hide();
}

void Tprofe::llenaPagina(int p) {
    ListSel->clear();
    ListSel->setSelectionMode(QAbstractItemView::NoSelection);
    const std::vector<int> frases = paginas_.pagina(p);
    for (int n : frases)
        marca(fila(ListSel, Limpio(datos_->frasesCortas[static_cast<std::size_t>(n)].texto.vista()),
                   kFila),
              false);
    // Page p's marks are restored from the 1-based positions saved when the student left it;
    // positions with no row are skipped.
    if (p >= 1 && p <= MaxPaginas)
        for (int posicion : paginas_.marcas[static_cast<std::size_t>(p)])
            if (QListWidgetItem* item = ListSel->item(posicion - 1))
                marca(item, true);
}

void Tprofe::CambiaPagina(int p) {
    // The activities heading stays over its own list: sliding in from the
    // right it passed for the heading of the activity's professions beside.
    LabelActi->move(kIzquierdaFinal, LabelActi->y());
    LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());
    // The page being left is taken as p-1, the one BotFraSigClick comes from, and its marks are
    // saved before the list is refilled.
    const int dejada = p - 1;
    if (dejada >= 1 && dejada <= MaxPaginas) {
        std::vector<int>& guardadas = paginas_.marcas[static_cast<std::size_t>(dejada)];
        guardadas.clear();
        const std::vector<bool> m = marcasLista(ListSel);
        for (int i = 0; i < static_cast<int>(m.size()); ++i)
            if (m[static_cast<std::size_t>(i)])
                guardadas.push_back(i + 1);
    }
    ListSel->show();
    PanelSelTit0->show();
    ListSel->clear();
    // Past the last page, the review list shows every short statement marked on any page, with
    // single selection. One of them is picked for CalculaResultados, and ModoRevision sends the
    // next Next there.
    if (p > paginas_.numPaginas) {
        LabelTit0->setText(TextoQ(630));
        entraRotuloPagina();
        TimerAyu0->start();
        FrasesMarcadas = profesiones::FrasesMarcadas(paginas_);
        ListSel->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int n : FrasesMarcadas)
            fila(ListSel, Limpio(datos_->frasesCortas[static_cast<std::size_t>(n)].texto.vista()),
                 kFila);
        ModoRevision = true;
    } else {
        llenaPagina(p);
    }
}

void Tprofe::ListSelClick(int f) {
    QListWidgetItem* item = ListSel->item(f);
    if (!item)
        return;
    if (ModoRevision) {
        // In review a click only picks the statement, with no marking.
        ListSel->setCurrentRow(f, QItemSelectionModel::ClearAndSelect);
        return;
    }
    marca(item, !marcada(item));
    std::vector<bool> m = marcasLista(ListSel);
    // After the toggle, LimitaMarcas may clear marks, so the whole page is rewritten from its
    // result.
    LimitaMarcas(m);
    for (int i = 0; i < ListSel->count(); ++i)
        marca(ListSel->item(i), m[static_cast<std::size_t>(i)]);
}

void Tprofe::BotFraRetClick() {
    // Back first closes the results and keeps the review list. Only a further Back leaves the
    // review and steps to the previous page, and page 0 brings back the long statements.
    if (ModoRevision && !PanelResul->isHidden()) {
        for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                           static_cast<QWidget*>(ListResProf), static_cast<QWidget*>(ListTit)})
            w->hide();
        return;
    }
    BotFraSig->show();
    ModoRevision = false;
    if (PaginaActual > 0)
        --PaginaActual;
    if (PaginaActual == 0) {
        ListSel->hide();
        PanelSelTit0->hide();
        ListCues->show();
    } else {
        llenaPagina(PaginaActual);
    }
}

// The page's heading slides in from where it is read whole.
void Tprofe::entraRotuloPagina() {
    // The label is sized to its text, then placed so it ends 8 pixels inside the panel, but never
    // left of x 80, where TimerAyu0Timer stops it.
    LabelTit0->resize(LabelTit0->sizeHint().width(), LabelTit0->height());
    LabelTit0->move(std::max(80, PanelSelTit0->width() - LabelTit0->width() - 8), LabelTit0->y());
}

void Tprofe::TimerAyu0Timer() {
    // The slide also stops if the page panel was hidden mid-way.
    if (PanelSelTit0->isHidden() || LabelTit0->x() <= 80) {
        TimerAyu0->stop();
        return;
    }
    LabelTit0->move(std::max(80, LabelTit0->x() - kPasoRotulo), LabelTit0->y());
}

// ---------------------------------------------------------------------------
// The results.

void Tprofe::CalculaResultados() {
    const QList<QListWidgetItem*> elegidas = ListSel->selectedItems();
    // -1 when nothing is picked in the review list, and then no professions are listed below.
    const int elegida = elegidas.isEmpty() ? -1 : ListSel->row(elegidas.back());
    ActividadesResultado = CalculaPuntos(*datos_, FrasesMarcadas, elegida);
    PanelResul->show();
    PanelResul->raise();
    BotImp->show();
    TimerAyu->start();

    ListResulAct->clear();
    // The activities list is set back to three rows on each computation.
    ListResulAct->resize(ListResulAct->width(), 3 * kFilaResul + 2);
    for (const std::string& f : FilasActividades(*datos_, ActividadesResultado))
        fila(ListResulAct, f, kFilaResul);

    if (elegida < 0 || elegida >= static_cast<int>(FrasesMarcadas.size()))
        return;
    const std::vector<int> halladas =
        ProfesionesDeFrase(*datos_, FrasesMarcadas[static_cast<std::size_t>(elegida)]);
    if (halladas.empty())
        return;
    ListResulProf->clear();
    ListResulProf->resize(
        ListResulProf->width(),
        std::min(kAltoProfMax, (static_cast<int>(halladas.size()) + 1) * kFilaResul + 2));
    // The blank first row makes list row f, counted from 1, match ProfesionesListadas[f-2], the
    // index MuestraEstudios uses.
    fila(ListResulProf, "", kFilaResul);
    ProfesionesListadas = halladas;
    for (int k : halladas)
        fila(ListResulProf,
             " " + Limpio(datos_->profesiones[static_cast<std::size_t>(k)].nombre.vista()),
             kFilaResul);
    // With MostrarDetalle false, both calls below only clear their panes; detail appears once the
    // pointer moves over a list.
    MostrarDetalle = false;
    MuestraEstudios(2);
    MuestraProfesiones(2);
    // Row index 1 is the first profession, below the blank row.
    ListResulProf->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    if (ListResulAct->count() > 1)
        ListResulAct->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
}

void Tprofe::TimerAyuTimer() {
    LabelTit1->move(std::max(kIzquierdaFinal, LabelTit1->x() - kPasoRotulo), LabelTit1->y());
    if (LabelTit1->x() <= kIzquierdaFinal)
        TimerAyu->stop();
}

void Tprofe::MuestraEstudios(int f) {
    // f is the list row counted from 1, so row 2 is the first listed profession. Rows outside the
    // list give profession 0 and an empty pane.
    const int i = f - 2;
    const int profesion = i >= 0 && i < static_cast<int>(ProfesionesListadas.size())
                              ? ProfesionesListadas[static_cast<std::size_t>(i)]
                              : 0;
    const QListWidgetItem* item = ListResulProf->item(f - 1);
    LabelTit3->setText(MostrarDetalle && item ? item->text() : QString());
    ListTit->show();
    ListTit->clear();
    if (!MostrarDetalle || profesion == 0)
        return;
    QTextCursor c(ListTit->document());
    bool primera = true;
    for (const LineaEstudio& l : EstudiosDeProfesion(*datos_, profesion, Listado::Pantalla)) {
        if (!primera)
            c.insertBlock();
        primera = false;
        QTextCharFormat formato;
        // Lines flagged green are drawn in green, and heading lines in bold.
        formato.setForeground(l.verde ? QColor(0, 128, 0) : QColor(Qt::black));
        formato.setFontWeight(l.encabezado ? QFont::Bold : QFont::Normal);
        c.insertText(ui::texto(l.texto), formato);
    }
    ListTit->moveCursor(QTextCursor::Start);
}

void Tprofe::MuestraProfesiones(int f) {
    // Row 2 of the activities list shows the first activity's professions and any other row the
    // second's. An activity missing from the results shows nothing.
    const std::size_t puesto = f == 2 ? 0 : 1;
    ListResProf->show();
    ListResProf->clear();
    if (!MostrarDetalle || puesto >= ActividadesResultado.size())
        return;
    fila(ListResProf,
         std::string(5, ' ') + std::string(Texto(624)) + " " +
             Ordinal(static_cast<int>(puesto) + 1),
         kFilaResul);
    for (int k : ProfesionesDeActividad(*datos_, ActividadesResultado[puesto].actividad))
        fila(ListResProf,
             " " + Limpio(datos_->profesiones[static_cast<std::size_t>(k)].nombre.vista()),
             kFilaResul);
}

void Tprofe::ListResulProfMouseMove(int f) {
    MostrarDetalle = true;
    ListTit->show();
    // Nothing changes while the lists are pinned, outside rows 2..count, or on the row already
    // shown.
    if (ListaFijada || f < 2 || f > ListResulProf->count() || f == UltimaFilaProf)
        return;
    ListResulProf->setCurrentRow(f - 1, QItemSelectionModel::ClearAndSelect);
    UltimaFilaProf = f;
    MuestraEstudios(f);
}

void Tprofe::ListResulActMouseMove(int f) {
    MostrarDetalle = true;
    ListResProf->show();
    if (ListaFijada || f < 2 || f > ListResulAct->count() || f == UltimaFilaAct)
        return;
    ListResulAct->setCurrentRow(f - 1, QItemSelectionModel::ClearAndSelect);
    UltimaFilaAct = f;
    MuestraProfesiones(f);
}

void Tprofe::ListResulProfMouseUp(int f) {
    // Each click in a result list pins or unpins the shown detail, and the clicked row is
    // selected.
    ListaFijada = !ListaFijada;
    if (f >= 1 && f <= ListResulProf->count())
        ListResulProf->setCurrentRow(f - 1, QItemSelectionModel::ClearAndSelect);
}

void Tprofe::ListResulActMouseUp(int f) {
    ListaFijada = !ListaFijada;
    if (f >= 1 && f <= ListResulAct->count())
        ListResulAct->setCurrentRow(f - 1, QItemSelectionModel::ClearAndSelect);
}

void Tprofe::PanelResulMouseMove() {
    // Moving over the results panel itself, off both lists, releases the pin.
    ListaFijada = false;
}

void Tprofe::degradeMapa2MouseMove() {
    ListTit->hide();
    ListResProf->hide();
}

bool Tprofe::eventFilter(QObject* o, QEvent* e) {
    // The row under the pointer counted from 1, or 0 over no row. The event is a mouse event in
    // every branch that calls this.
    const auto filaEn = [e](QListWidget* l) {
        const QModelIndex i = l->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        return i.isValid() ? i.row() + 1 : 0;
    };
    if (e->type() == QEvent::MouseMove) {
        if (o == ListResulProf->viewport())
            ListResulProfMouseMove(filaEn(ListResulProf));
        else if (o == ListResulAct->viewport())
            ListResulActMouseMove(filaEn(ListResulAct));
        else if (o == PanelResul)
            PanelResulMouseMove();
        else if (o == degradeMapa2)
            degradeMapa2MouseMove();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        if (o == ListResulProf->viewport())
            ListResulProfMouseUp(filaEn(ListResulProf));
        else if (o == ListResulAct->viewport())
            ListResulActMouseUp(filaEn(ListResulAct));
    } else if (e->type() == QEvent::MouseButtonPress && o == ListTit->viewport()) {
        ListTitMouseDown();
    }
    // The event always goes on to the base filter, so the lists still receive it.
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Printing.

bool Tprofe::pideNombre() {
    TForm4* f = servicios_.pregunta(this);
    if (!f)
        return false;
    // Asks again while the name is empty after trimming; a cancel gives up and nothing prints. The
    // name is stored in Windows-1252 and cut to AnchoNombre characters.
    while (NombreAlumno.empty()) {
        if (!f->PideNombre(TextoQ(339), QString()))
            return false;
        NombreAlumno = plataforma::a1252(f->EditNombre->text().trimmed()).substr(0, AnchoNombre);
    }
    return true;
}

void Tprofe::BotImpClick() {
    // The name is asked only once per run; BotCuestioClick clears it.
    if (NombreAlumno.empty() && !pideNombre())
        return;
    impreso_ = ComponeImpresion(*datos_, ProfesionesListadas, ActividadesResultado);
    const auto trabajo = [this](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado(s, impreso_, false, 12);
    };
    servicios_.imprime(this, trabajo);
}

// ---------------------------------------------------------------------------
// Leaving.

bool Tprofe::sale() {
    TForm4* f = servicios_.pregunta(this);
    bool si = true;
    // Confirmation is asked only after a click on the studies text or outside assistant mode.
    // Without a question form the window is left without asking.
    if (PreguntaDesdeEstudios || !ModoAsistente) {
        if (f) {
            f->LabelNombre2->setText(TextoQ(650));
            // The extra line, text 650, shows only when leaving was triggered from the studies
            // text. The flag is reset before asking, so the next exit does not show it.
            f->LabelNombre2->setVisible(PreguntaDesdeEstudios);
            PreguntaDesdeEstudios = false;
            si = f->PreguntaSiNo(TextoQ(649));
            f->LabelNombre2->hide();
            f->LabelNombre2->clear();
        }
    }
    if (!si)
        return false;
    for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                       static_cast<QWidget*>(ListCues), static_cast<QWidget*>(ListResProf)})
        w->hide();
    hide();
    servicios_.navega(ui::IrMenu{});
    return true;
}

void Tprofe::BotAcabarClick() {
    sale();
}

void Tprofe::ListTitMouseDown() {
    PreguntaDesdeEstudios = true;
    sale();
}

bool Tprofe::FormCloseQuery() {
    return sale();
}

void Tprofe::closeEvent(QCloseEvent* e) {
    // A window already hidden closes without asking; otherwise the close depends on the student's
    // answer in sale.
    if (isHidden() || FormCloseQuery())
        e->accept();
    else
        e->ignore();
}
