#include "guidance/logse99.h"

#include "core/adelanto.h"
#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/listados.h"
#include "ui/resolucion.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"
#include "ui/suelo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <utility>

using namespace sendalia;
using namespace itinerario;

namespace {

constexpr int kAncho = 1024;
constexpr int kAlto = 768;
constexpr int kLadoNodo = 28;
const QColor kGranate(128, 0, 0);
const QColor kMarino(0, 0, 128);

// The node's picture by what it does: a printed sheet, a book of subjects,
// or the round "i" of an information topic.
QPixmap glifoNodo(const Accion& a) {
    QPixmap p(kLadoNodo - 6, kLadoNodo - 6);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (std::holds_alternative<Hoja>(a)) {
        g.setPen(QPen(QColor(60, 60, 60), 1));
        g.setBrush(QColor(90, 90, 100));
        g.drawRoundedRect(QRectF(1, 9, 20, 8), 2, 2);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(5, 2, 12, 8));
        g.drawRect(QRectF(5, 14, 12, 7));
        g.setPen(QPen(QColor(40, 90, 200), 1));
        g.drawLine(QPointF(7, 17), QPointF(15, 17));
        g.drawLine(QPointF(7, 19), QPointF(13, 19));
    } else if (std::holds_alternative<Materias>(a)) {
        g.setPen(QPen(QColor(20, 80, 30), 1));
        g.setBrush(QColor(60, 150, 70));
        g.drawRoundedRect(QRectF(3, 2, 16, 18), 2, 2);
        g.setBrush(QColor(250, 245, 225));
        g.drawRect(QRectF(5, 17, 14, 3));
        g.setPen(QPen(QColor(250, 245, 225), 1.5));
        g.drawLine(QPointF(7, 7), QPointF(15, 7));
        g.drawLine(QPointF(7, 10), QPointF(13, 10));
    } else {
        g.setPen(QPen(QColor(20, 50, 140), 1));
        g.setBrush(QColor(40, 110, 220));
        g.drawEllipse(QRectF(1, 1, 20, 20));
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(9.5, 4.5, 3, 3));
        g.drawRoundedRect(QRectF(9.5, 9, 3, 9), 1, 1);
    }
    return p;
}

} // namespace

QFont FuenteTexto(const itinerario::Trazo& t) {
    QFont f = ui::fuentePuntos("Times New Roman", std::max(6, t.puntos));
    f.setBold(true);
    // A language whose word is longer than its box gets a smaller letter
    // rather than run over the box's edge.
    while (t.x2 > t.x1 && f.pointSize() > 6 &&
           QFontMetrics(f).horizontalAdvance(t.texto) > t.x2 - t.x1)
        f.setPointSize(f.pointSize() - 1);
    return f;
}

QRect CajaTexto(const itinerario::Trazo& t) {
    const QFontMetrics m(FuenteTexto(t));
    const QRect caja(t.x1, t.y1, m.horizontalAdvance(t.texto), m.height());
    return caja.translated(itinerario::ApartaDeLineasRojas(caja), 0);
}

// A picture of the installation with its white made transparent, as the
// screen's glyphs are keyed; null when the file is not there.
QImage DibujoInstalado(const char* nombre) {
    QImage i(plataforma::resolverRuta(std::string_view(nombre)));
    if (i.isNull())
        return i;
    i = i.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < i.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(i.scanLine(y));
        for (int x = 0; x < i.width(); ++x)
            if ((fila[x] & 0xFFFFFF) == 0xFFFFFF)
                fila[x] = 0;
    }
    return i;
}

namespace {

void tamanoNombre(QLabel* l, int longitud) {
    if (longitud <= 0)
        return;
    QFont f = l->font();
    f.setPointSize(longitud > 45 ? 16 : longitud >= 36 ? 18 : longitud >= 26 ? 20 : 22);
    l->setFont(f);
}

} // namespace

TForm2::TForm2(ui::Servicios& servicios) : QWidget(nullptr, Qt::Window), servicios_(servicios) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    creaMenu();
    creaCuestionario();
    creaNodos();
    creaPopup();
    creaDespistado();
}

void TForm2::creaMenu() {
    using ui::boton;
    using ui::etiqueta;
    PanelItiner = ui::panel(this, "PanelItiner", rect(), QColor(ColorArena));
    degradeIti = etiqueta(PanelItiner, "degradeIti", rect());
    std::tie(TilIzq, TilDer) = ui::marcos(this, rect(), {"TilIzq", 16}, {"TilDer", 40});
    TilIzq->lower();
    TilDer->lower();

    LabelAno = etiqueta(PanelItiner, "LabelAno", QRect(10, 8, 282, 62),
                        ui::fuente("Comic Sans MS", 24, true));
    LabelAno->setAlignment(Qt::AlignCenter);
    LabelAno2 = etiqueta(PanelItiner, "LabelAno2", QRect(10, 72, 282, 70));
    LabelAno2->setFont(ui::fuentePuntos("Comic Sans MS", 16));
    LabelAno2->setAlignment(Qt::AlignCenter);
    LabelAno2->setWordWrap(true);

    const QFont fuenteMenu = ui::fuente("Arial", 17, true);
    PanelMenu = ui::panel(PanelItiner, "PanelMenu", QRect(10, 150, 282, 280));
    BotItinerarios = boton(PanelMenu, "BotItinerarios", QRect(10, 10, 262, 44), fuenteMenu);
    botCuestio = boton(PanelMenu, "botCuestio", QRect(10, 10, 262, 44), fuenteMenu);
    BotExplica = boton(PanelMenu, "BotExplica", QRect(10, 64, 262, 44), fuenteMenu);
    BotBachEsp = boton(PanelMenu, "BotBachEsp", QRect(10, 118, 262, 44), fuenteMenu);
    BitAcabarLogse = boton(PanelMenu, "BitAcabarLogse", QRect(10, 226, 262, 44), fuenteMenu);
    BotBachEsp->hide();
    botCuestio->hide();

    // Wide enough for the longest caption of the four languages.
    const QFont fuenteCuestionarios = ui::fuente("Arial", 15, true);
    PanelMenu2 = ui::panel(PanelItiner, "PanelMenu2", QRect(272, 150, 400, 172));
    BotCuestio1 = boton(PanelMenu2, "BotCuestio1", QRect(10, 10, 380, 44), fuenteCuestionarios);
    BotCuestio2 = boton(PanelMenu2, "BotCuestio2", QRect(10, 64, 380, 44), fuenteCuestionarios);
    BotCuestio3 = boton(PanelMenu2, "BotCuestio3", QRect(10, 118, 380, 44), fuenteCuestionarios);
    PanelMenu2->hide();

    LabelAviso = etiqueta(PanelItiner, "LabelAviso", QRect(320, 700, 600, 30),
                          ui::fuente("Arial", 18, true));
    LabelAviso->hide();

    payuda = ui::panel(PanelItiner, "payuda", QRect(10, 450, 282, 162));
    chica = etiqueta(payuda, "chica", QRect(226, 6, 49, 148));
    chica->setScaledContents(true);
    for (int i = 1; i <= LineasAyuda; ++i) {
        const QByteArray n = "LabelAyu" + QByteArray::number(i);
        LabelAyu[static_cast<std::size_t>(i)] =
            etiqueta(payuda, n.constData(), QRect(8, 4 + 19 * (i - 1), 216, 19));
    }
    payuda->hide();

    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(200);
    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setInterval(200);
    connect(TimerAyuda, &QTimer::timeout, this, &TForm2::TimerAyudaTimer);
    connect(TimerParpadeo, &QTimer::timeout, this, &TForm2::TimerParpadeoTimer);
    connect(BotItinerarios, &QPushButton::clicked, this, &TForm2::BotItinerariosClick);
    connect(BitAcabarLogse, &QPushButton::clicked, this, &TForm2::BitAcabarLogseClick);
    connect(BotExplica, &QPushButton::clicked, this, &TForm2::BotExplicaClick);
    connect(BotBachEsp, &QPushButton::clicked, this, &TForm2::BotBachEspClick);
    // The questionnaire's menu shows while the pointer is over its button.
    for (QWidget* w : {static_cast<QWidget*>(botCuestio), static_cast<QWidget*>(BotItinerarios),
                       static_cast<QWidget*>(BitAcabarLogse), static_cast<QWidget*>(degradeIti),
                       static_cast<QWidget*>(PanelMenu), static_cast<QWidget*>(payuda)}) {
        w->setAttribute(Qt::WA_Hover);
        w->installEventFilter(this);
    }
}

void TForm2::creaNodos() {
    // The generator's strip: one 28 x 28 cell per node, node k in cell k - 2.
    const QImage tira = DibujoInstalado("nodos.bmp");
    for (const Nodo& n : Nodos) {
        auto* b = ui::boton(this, n.boton, QRect(X(n.columna), Y(n.fila), kLadoNodo, kLadoNodo));
        const QRect celda(kLadoNodo * (n.numero - PrimerNodo), 0, kLadoNodo, kLadoNodo);
        if (tira.rect().contains(celda))
            b->setIcon(QPixmap::fromImage(tira.copy(celda)));
        else
            b->setIcon(glifoNodo(n.accion));
        b->setIconSize(QSize(kLadoNodo - 4, kLadoNodo - 4));
        b->hide();
        nodos[static_cast<std::size_t>(n.numero)] = b;
        connect(b, &QPushButton::clicked, this, [this, k = n.numero] { b48Click(k); });
    }
}

void TForm2::creaPopup() {
    List_Sel = ui::lista(this, "List_Sel", QRect(0, 0, AnchoPopup, 150));
    List_Sel->setWordWrap(false);
    List_Sel->hide();
    BotCerrarV = ui::boton(this, "BotCerrarV", QRect(0, 0, AnchoCerrar, AltoContextual),
                           ui::fuente("Arial", 11));
    BotCerrarV->hide();
    botContextual =
        ui::boton(this, "botContextual", QRect(0, 0, AnchoPopup - AnchoCerrar - 3, AltoContextual),
                  ui::fuente("Arial", 14, true));
    botContextual->hide();
    botContextual->setAttribute(Qt::WA_Hover);
    botContextual->installEventFilter(this);
    TimerCrece = new QTimer(this);
    TimerCrece->setInterval(16);
    connect(TimerCrece, &QTimer::timeout, this, &TForm2::avanzaCrecimiento);
    connect(BotCerrarV, &QPushButton::clicked, this, &TForm2::BotCerrarVMouseUp);
    connect(botContextual, &QPushButton::clicked, this, &TForm2::botContextualMouseUp);
}

void TForm2::FormCreate() {
    CargaDatosAlArrancar();
    CreaTrasArranque();
}

void TForm2::CargaDatosAlArrancar() {
    CargaEnSuPaso(CargaFicherosItinerario);
    // Every topic a node of the diagram opens has its lines.
    for (const Nodo& n : Nodos)
        if (const auto* t = std::get_if<Tema>(&n.accion); t && ListaInforma(t->tema).empty()) {
            FaltaContenido(NombreIdioma("INFORMA"));
            break;
        }
}

void TForm2::CreaTrasArranque() {
    move(0, 0);
    if (ModoEstatico)
        ui::centraEnPantalla(this);
    ui::colorFondo(this, QColor(ColorCrema));
    ui::tapizaSuelo(degradeIti, TilIzq, TilDer);
    PosicionAyuda = payuda->pos();
    for (QWidget* w : {PanelMenu, PanelMenu2, payuda})
        ui::colorFondo(w, QColor(ColorArena));
    ui::fondoLista(List_Sel, QColor(ColorMarfil));
    // Yellow whatever the skin gives buttons.
    botContextual->setStyleSheet(QStringLiteral("QPushButton { background: #ffff00; }"));
    ui::rotuloSobreSuelo(LabelAno, QColor(ColoresTema.ColorRotulo));
    ui::rotuloSobreSuelo(LabelAno2, QColor(ColoresTema.ColorRotulo));
    ui::colorFondo(PanelEx, QColor(ColoresTema.ColorPanelTitulo));

    LabelAno->setText(TextoQ(175) + QLatin1Char('\n') + QString::fromLatin1(kCursoEscolar));
    const std::string centro = QuitaBlancosFinal(NombreCentro);
    LabelAno2->setText(ui::texto(centro));
    tamanoNombre(LabelAno2, static_cast<int>(centro.size()));
    setWindowTitle(ui::texto(Corta(std::string(Texto(338)) + "  ", 42) + NombreCentro));
    BotItinerarios->setText(TextoQ(21));
    botCuestio->setText(TextoQ(52));
    BitAcabarLogse->setText(TextoQ(82));
    BotCuestio1->setText(TextoQ(76));
    BotCuestio2->setText(TextoQ(77));
    BotCuestio3->setText(TextoQ(91));
    BotCuestio1->setToolTip(TextoQ(3));
    BotCuestio2->setToolTip(TextoQ(4));
    BotCuestio3->setToolTip(TextoQ(75));
    LabelAviso->setText(TextoQ(283));
    BotBachEsp->setText(TextoQ(226));
    BotBachEsp->setToolTip(TextoQ(270));
    botContextual->setText(TextoQ(43));
    BotCerrarV->setText(TextoQ(13));
    BotCerrarEx->setText(TextoQ(13));
    BotExplica->setText(TextoQ(263));
    for (const auto& [nombre, texto] : RotulosDespistado())
        if (auto* l = qobject_cast<QLabel*>(parte(nombre)))
            l->setText(ui::texto(texto));
    chica->setPixmap(QPixmap::fromImage(ImageList1().front()));
    explicacion_ = {};
    nodos_ = {};
    CuestionarioActivo = false;
    textosCuestionario();
    datosCargados_ = true;
}

void TForm2::Abre(const ui::IrItinerarios& p) {
    diagramaVisto_ = false;
    BotItinerarios->setVisible(!p.cuestionario);
    BotExplica->setVisible(!p.cuestionario);
    botCuestio->setVisible(p.cuestionario);
    if (p.cuestionario) {
        degradeIti->setGeometry(rect());
        degradeIti->show();
    } else if (p.diagrama) {
        BotItinerariosClick();
    }
}

ui::Vuelta TForm2::vueltaDelFP() {
    // Once: the FP screen opened after that from elsewhere returns as usual.
    return std::exchange(diagramaVisto_, false) ? ui::Vuelta::Itinerario : ui::Vuelta::Habitual;
}

void TForm2::columnaMenu() {
    PanelItiner->setGeometry(0, 0, payuda->x() + payuda->width() + 3, kAlto);
    degradeIti->setGeometry(PanelItiner->rect());
}

// ---------------------------------------------------------------------------
// The route diagram.

void TForm2::BotItinerariosClick() {
    ModoDespistado = false;
    diagramaVisto_ = true;
    PanelExplica->hide();
    PanelMenu2->hide();
    botCuestio->hide();
    CuestionarioActivo = false;
    explicacion_.ExplicacionEnCurso = true;
    nodos_.ContadorNodos = 0;
    PanelItiner->show();
    columnaMenu();
    PasoExplicacion();
}

void TForm2::PonBotones(bool visible) {
    for (const Nodo& n : Nodos) {
        const EntradaNodo e = EntradaDe(n);
        QPushButton* b = nodos[static_cast<std::size_t>(n.numero)];
        b->move(X(e.columna), Y(e.fila));
        b->setToolTip(ui::texto(HintDe(e)));
        b->setVisible(visible);
        if (visible)
            b->raise();
    }
}

void TForm2::PasoExplicacion() {
    const Paso p =
        itinerario::PasoExplicacion(explicacion_, nodos_.NodosActivos, CuestionarioActivo);
    if (p.botonJuego && !ModoEstatico)
        BotBachEsp->show();
    for (int t : p.ayudas)
        MuestraAyuda(t);
    if (p.termina) {
        PonBotones(true);
        botCuestio->hide();
        BotItinerarios->show();
        if (!ModoEstatico)
            BotBachEsp->show();
    }
    update();
}

void TForm2::b48Click(int nodo) {
    switch (ClicNodo(nodos_, nodo)) {
    case Clic::Nada:
        return;
    case Clic::CierraPopup:
        CierraPopup();
        return;
    case Clic::Actua:
        AccionNodo(nodo);
        return;
    }
}

void TForm2::AccionNodo(int nodo) {
    const Nodo* n = NodoDe(nodo);
    if (!n)
        return;
    if (const auto* h = std::get_if<Hoja>(&n->accion)) {
        ImprimeHoja(h->hoja);
    } else if (const auto* t = std::get_if<Tema>(&n->accion)) {
        nodos_.PopupInforma = true;
        const Lineas l = ListaInforma(t->tema);
        MuestraLista(nodo, l, l.size() >= 9);
    } else if (const auto* m = std::get_if<Materias>(&n->accion)) {
        MuestraLista(nodo, ListaMaterias(TituloMaterias(*m), m->codigo), MateriasAlta(nodo));
    }
}

void TForm2::MuestraLista(int nodo, const Lineas& lineas, bool alta) {
    List_Sel->setFont(ui::fuentePuntos("Arial", 9));
    List_Sel->clear();
    for (const std::string& t : lineas) {
        auto* item = new QListWidgetItem(ui::texto(QuitaBlancosFinal(t)), List_Sel);
        // Lines that begin with a blank are headings of the data.
        if (!t.empty() && t.front() == ' ')
            item->setForeground(kGranate);
    }
    popup_ = ColocaPopup(nodo, alta, nodos_.PopupInforma, ModoAsistente, width(), height());
    botContextual->hide();
    BotCerrarV->hide();
    pasoCrece_ = 0;
    List_Sel->setGeometry(popup_.inicio.x, popup_.inicio.y, 0, 0);
    List_Sel->show();
    List_Sel->raise();
    TimerCrece->start();
}

void TForm2::avanzaCrecimiento() {
    // Four steps a frame: the list opens in about a quarter of a second.
    for (int i = 0; i < 4 && pasoCrece_ < popup_.pasos(); ++i) {
        const Rect r = popup_.paso(++pasoCrece_);
        List_Sel->setGeometry(r.x, r.y, r.w, r.h);
    }
    if (pasoCrece_ >= popup_.pasos())
        TerminaCrecimiento();
}

void TForm2::TerminaCrecimiento() {
    TimerCrece->stop();
    pasoCrece_ = popup_.pasos();
    const Rect f = popup_.final_;
    List_Sel->setGeometry(f.x, f.y, f.w, f.h);
    BotCerrarV->setGeometry(popup_.cerrar.x, popup_.cerrar.y, popup_.cerrar.w, popup_.cerrar.h);
    BotCerrarV->show();
    BotCerrarV->raise();
    if (popup_.masInformacion) {
        const Rect c = popup_.contextual;
        botContextual->setGeometry(c.x, c.y, c.w, c.h);
        botContextual->setText(TextoQ(43));
        botContextual->show();
        botContextual->raise();
        ContadorParpadeo = 0;
        TimerParpadeo->start();
    }
}

void TForm2::CierraPopup() {
    TimerCrece->stop();
    List_Sel->hide();
    botContextual->hide();
    BotCerrarV->hide();
    if (!ModoDespistado)
        TimerParpadeo->stop();
    nodos_.PopupCerrado = true;
}

void TForm2::BotCerrarVMouseUp() {
    CierraPopup();
}

void TForm2::FormClick() {
    if (explicacion_.ExplicacionEnCurso) {
        PasoExplicacion();
        return;
    }
    if (List_Sel->isVisible())
        CierraPopup();
}

void TForm2::PanelMenuClick() {
    if (explicacion_.ExplicacionEnCurso)
        PasoExplicacion();
}

void TForm2::payudaClick() {
    PanelMenuClick();
}

void TForm2::mousePressEvent(QMouseEvent* e) {
    FormClick();
    QWidget::mousePressEvent(e);
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    if (explicacion_.ExplicacionEnCurso) {
        PasoExplicacion();
        return;
    }
    if (e->key() == Qt::Key_Escape && List_Sel->isVisible()) {
        CierraPopup();
        return;
    }
    // Esc closes the studies first; then it is the questionnaire's way out.
    if (e->key() == Qt::Key_Escape && PanelCar->isVisible()) {
        PanelCar->hide();
        return;
    }
    if (e->key() == Qt::Key_Escape && AcabarCues->isVisible()) {
        acabarCuesClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
    if (o == Gcuestio && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GcuestioKeyPress();
            return true;
        }
    }
    if (o == ListresCues->viewport() && e->type() == QEvent::MouseMove)
        ListresCuesMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint().y());
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverMove) {
        if (o == botCuestio)
            PanelMenu2->show();
        else if (o == BotItinerarios || o == BitAcabarLogse)
            PanelMenu2->hide();
        else if (o == degradeIti)
            LabelAviso->hide();
        if (o == botContextual)
            ui::colorTexto(botContextual, kGranate);
    } else if (e->type() == QEvent::HoverLeave && o == botContextual) {
        ui::colorTexto(botContextual, kMarino);
    } else if (e->type() == QEvent::MouseButtonPress && (o == PanelMenu || o == payuda)) {
        PanelMenuClick();
    }
    return QWidget::eventFilter(o, e);
}

void TForm2::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (explicacion_.PasoDibujo < 0)
        return;
    QPainter p(this);
    for (const Trazo& t : DibujoHasta(explicacion_.PasoDibujo)) {
        switch (t.tipo) {
        case Trazo::Tipo::Relleno:
            p.fillRect(QRect(QPoint(t.x1, t.y1), QPoint(t.x2 - 1, t.y2 - 1)), QColor(t.color));
            break;
        case Trazo::Tipo::Linea:
            p.setPen(QPen(QColor(t.color), t.grosor, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(t.x1, t.y1, t.x2, t.y2);
            break;
        case Trazo::Tipo::Texto: {
            p.setFont(FuenteTexto(t));
            const QRect caja = CajaTexto(t);
            p.fillRect(caja, QColor(ColorVerdeAgua));
            p.setPen(QColor(t.color));
            p.drawText(caja, Qt::AlignLeft | Qt::AlignTop, t.texto);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------------------
// Sheets and printing.

void TForm2::ImprimeHoja(int hoja) {
    const Lineas l = ImprimeItinerario(hoja);
    if (l.empty())
        return;
    servicios_.imprime(
        this, [&l](plataforma::SuperficieImpresion& s) { return ImprimeTextoItinerario(s, l); });
}

// ---------------------------------------------------------------------------
// Help panel and blinking.

void TForm2::MuestraAyuda(int tema) {
    const QFont f = ui::fuentePuntos("Times New Roman", 12);
    for (int i = 1; i <= LineasAyuda; ++i) {
        QLabel* l = LabelAyu[static_cast<std::size_t>(i)];
        l->clear();
        l->setFont(f);
        ui::colorTexto(l, Qt::black);
    }
    lineasAyuda_ = TextosAyuda(tema);
    // Typing goes on from the current line: the lines already passed show
    // at once instead of staying blank.
    for (int i = 1; i <= std::min(PasoAyuda2, LineasAyuda); ++i)
        LabelAyu[static_cast<std::size_t>(i)]->setText(
            ui::texto(lineasAyuda_[static_cast<std::size_t>(i - 1)]));
    TimerAyuda->start();
    payuda->show();
}

void TForm2::TimerAyudaTimer() {
    if (++PasoAyuda > LineasAyuda) {
        TimerAyuda->stop();
        PasoAyuda = PasoAyuda2 = 0;
        return;
    }
    // The panel's first eight controls are its labels; the figure follows.
    if (++PasoAyuda2 > LineasAyuda)
        return;
    const std::string& linea = lineasAyuda_[static_cast<std::size_t>(PasoAyuda2 - 1)];
    if (!linea.empty())
        SonidoTecla(servicios_.sonidoActual(), true);
    MuestraFiguraAyuda(chica, static_cast<std::size_t>(PasoAyuda2 - 1));
    LabelAyu[static_cast<std::size_t>(PasoAyuda)]->setText(ui::texto(linea));
}

void TForm2::TimerParpadeoTimer() {
    const Parpadeo p = PasoParpadeo(ContadorParpadeo, ModoDespistado);
    QLabel* nota = qobject_cast<QLabel*>(parte("LabelNota"));
    if (ModoDespistado) {
        if (nota) {
            const auto r = RotulosDespistado();
            nota->setText(p.visible ? ui::texto(r.back().second) : QString());
        }
    } else {
        botContextual->setText(p.visible ? TextoQ(43) : QString());
    }
    if (!p.sigue) {
        TimerParpadeo->stop();
        ModoDespistado = false;
    }
}

// ---------------------------------------------------------------------------
// Leaving, the exit question, the game.

void TForm2::ReiniciaItinerarios() {
    explicacion_.ExplicacionNueva = true;
    explicacion_.ExplicacionEnCurso = false;
    explicacion_.PasoDibujo = -1;
    nodos_.NodosActivos = false;
    CuestionarioActivo = false;
    BotItinerarios->setEnabled(true);
    CierraPopup();
    BotBachEsp->hide();
    payuda->move(PosicionAyuda);
    PanelItiner->setGeometry(rect());
    degradeIti->setGeometry(rect());
    PanelItiner->show();
    degradeIti->show();
    PanelMenu->show();
    botCuestio->show();
    BotItinerarios->show();
    BotExplica->show();
    PonBotones(false);
    update();
}

void TForm2::BitAcabarLogseClick() {
    ModoDespistado = false;
    nodos_.ContadorNodos = 0;
    TimerParpadeo->stop();
    PanelExplica->hide();
    PanelItiner->setGeometry(rect());
    degradeIti->setGeometry(rect());
    if (nodos_.NodosActivos)
        ReiniciaItinerarios();
    hide();
    servicios_.navega(ui::IrMenu{});
}

bool TForm2::FormCloseQuery() {
    return servicios_.PreguntaSalida(this);
}

void TForm2::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void TForm2::FormActivate() {
    // Topic 1 names the questionnaire: on the menu without its button the
    // panel stays hidden rather than point at nothing; while the
    // questionnaire runs, its own topic stays after a dialog closes.
    if (botCuestio->isVisible() && !CuestionarioActivo)
        MuestraAyuda(1);
    else if (BotItinerarios->isVisible() && !nodos_.NodosActivos &&
             !explicacion_.ExplicacionEnCurso && PanelExplica->isHidden())
        payuda->hide();
}

bool TForm2::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TForm2::BotBachEspClick() {
    if (PuedeJugar(nodos_.ContadorNodos)) {
        servicios_.lanzaJuego();
        nodos_.ContadorNodos = 0;
        return;
    }
    TForm4* f = servicios_.pregunta(this);
    if (!f)
        return;
    f->Aviso(TextoQ(227), TextoQ(228));
    f->ShadowNo->show();
    f->LabelNombre2->hide();
}
