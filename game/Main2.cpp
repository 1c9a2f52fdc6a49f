#include "game/Main2.h"

#include "core/enlace.h"
#include "game/controles.h"
#include "game/medidas.h"
#include "platform/ajustes.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>

namespace {

// The messages' typing and the blinking were paced on a system whose form
// timers never fired faster than its 16 ms tick; a shorter interval here
// would type and blink far too fast.
constexpr int MinIntervalo = 16;
void intervalo(QTimer& t, int ms) {
    t.setInterval(std::max(ms, MinIntervalo));
}
// Enabling an enabled timer leaves its count running.
void habilitar(QTimer& t, bool si) {
    if (si && !t.isActive())
        t.start();
    else if (!si)
        t.stop();
}

const QColor Crema(255, 239, 206);

// The caption: the game's name, " [Pause]" added while the program is not
// the active one.
QString tituloJuego() {
    return QStringLiteral("Bachillerato");
}

// Numeric-pad keys get codes of their own, so 8 on the pad steers and 8 on
// the main keys does nothing.
constexpr int TeclaPad = 0x01200000;
int codigoTecla(const QKeyEvent* e) {
    if ((e->modifiers() & Qt::KeypadModifier) && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        return TeclaPad + e->key();
    return e->key();
}

QFont fuente(const char* familia, int pixeles, bool negrita = false, bool cursiva = false) {
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, QRect r, const QFont& f, QColor color) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

void fondo(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// ---------------------------------------------------------------------------

void PrepararAplicacion() {
    QApplication::setApplicationName(QStringLiteral("bachillerato"));
}

// ---------------------------------------------------------------------------

VistaJuego::VistaJuego(dx::Superficie& s, QWidget* padre) : QWidget(padre), superficie_(s) {
    setObjectName(QStringLiteral("DXDraw"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaJuego::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    pintor_.pintar(p, e->region(), rect(),
                   superpuesta.isNull() ? superficie_.frontal() : superpuesta);
}

// ---------------------------------------------------------------------------

TMainForm::TMainForm(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("MainForm"));
    titulo_ = tituloJuego();
    setWindowTitle(titulo_);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 581);
    fondo(this, Qt::black);
    setFont(fuente("MS Sans Serif", 11));
    DXTimer.setObjectName(QStringLiteral("DXTimer"));
    DXTimer.ponerIntervalo(33);
    DXTimer.alTick = [this](int) { DXTimerTimer(); };
    superficie_.alVoltear = [this] {
        if (DXDraw)
            DXDraw->update();
    };
    crearControles();
    // The keyboard states are read before any control sees a key.
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    DXTimer.activar(false);
}

void TMainForm::crearControles() {
    DXDraw = new VistaJuego(superficie_, this);
    // The display is never switched to 640 x 480 on a shared desktop: the
    // play area is scaled up to fill the window's drawing area instead.
    DXDraw->setGeometry(112, 63, 688, 516);

    PanelTablero = new QWidget(this);
    PanelTablero->setObjectName(QStringLiteral("PanelTablero"));
    PanelTablero->setGeometry(0, 0, 113, 577);
    fondo(PanelTablero, QColor(40, 44, 58));
    auto imagenTablero = [&](const char* nombre, QRect r) {
        auto* l = new QLabel(PanelTablero);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(r);
        l->setScaledContents(true);
        return l;
    };
    auto* Image3 = imagenTablero("Image3", QRect(0, 0, 113, 577));
    auto* Image2 = imagenTablero("Image2", QRect(1, 1, 111, 176));
    auto* Image1 = imagenTablero("Image1", QRect(1, 367, 111, 209));
    tablero_.cargar(plataforma::resolverRuta(std::string_view("tablero.DXG")));
    auto ponerImagen = [&](QLabel* l, const char* nombre) {
        if (const auto* i = tablero_.buscar(QString::fromLatin1(nombre)))
            l->setPixmap(QPixmap::fromImage(i->imagen()));
    };
    ponerImagen(Image3, "Image3");
    ponerImagen(Image2, "Image2");
    ponerImagen(Image1, "Image1");

    const QColor blanco(255, 255, 255), amarillo(255, 255, 0);
    nivel = new TNeatoMeter(PanelTablero);
    nivel->setObjectName(QStringLiteral("nivel"));
    nivel->setGeometry(46, 32, 21, 133);
    // The fuel gauge: maroon over yellow from the bottom up, its pattern
    // upright in the filled part and inverted above it, no label.
    nivel->ForeColor = QColor(128, 0, 0);
    nivel->BackColor = amarillo;
    nivel->BevelType = juego::BiselMedidor::Elevado;
    nivel->BevelDepth = 3;
    nivel->BitmapDrawStyle = juego::EstiloBitmapMedidor::MosaicoInvertido;
    nivel->Direction = juego::DireccionMedidor::AbajoArriba;
    nivel->ShowPercent = false;
    if (const auto* i = tablero_.buscar(QStringLiteral("nivel")))
        nivel->Bitmap = i->original();
    nivel->ponerPercent(0);

    botReponer = new TDsFancyButton(PanelTablero);
    botReponer->setObjectName(QStringLiteral("botReponer"));
    botReponer->setGeometry(16, 168, 81, 65);
    botReponer->setFont(fuente("Arial", 12, true));
    botReponer->Shape = juego::FormaBoton::Capsula;
    botReponer->ButtonColor = amarillo;
    botReponer->ponerFrameWidth(6);
    botReponer->ponerCornerRadius(10);
    botReponer->TextStyle = juego::EstiloTexto::Elevado;
    botReponer->GlyphLayout = juego::DisposicionGlifo::Arriba;
    botReponer->ponerTransparentColor(QColor(Qt::black));
    if (const auto* i = tablero_.buscar(QStringLiteral("glifo")))
        botReponer->ponerGlyph(i->original());
    connect(botReponer, &QAbstractButton::clicked, this, &TMainForm::reponerClick);

    labelAviso = etiqueta(PanelTablero, "labelAviso", QRect(4, 236, 106, 20),
                          fuente("Arial", 12, true), amarillo);
    labelAviso->setAlignment(Qt::AlignCenter);
    labelAviso->hide();
    flecha_ = new QLabel(PanelTablero);
    flecha_->setGeometry(0, 168 + 65 + 35, 24, 52);
    flecha_->hide();

    LabelScore = etiqueta(PanelTablero, "LabelScore", QRect(6, 322, 101, 18),
                          fuente("Arial", 13, true), blanco);
    LabelScore->setAlignment(Qt::AlignCenter);
    LEDmuertos = new TLEDLabel(PanelTablero, 2, 1);
    LEDmuertos->setObjectName(QStringLiteral("LEDmuertos"));
    LEDmuertos->move(39, 340);
    // Wide enough for the longest language's word, up to the counter.
    LabelVidas = etiqueta(PanelTablero, "LabelVidas", QRect(4, 380, 64, 24),
                          fuente("Arial", 15, true), blanco);
    LEDVidas = new TLEDLabel(PanelTablero, 1, 1);
    LEDVidas->setObjectName(QStringLiteral("LEDVidas"));
    LEDVidas->move(70, 376);
    LabelDificultad = etiqueta(PanelTablero, "LabelDificultad", QRect(4, 406, 105, 18),
                               fuente("Arial", 13, true), blanco);
    LabelDificultad->setAlignment(Qt::AlignCenter);
    ScrollFacil = new QScrollBar(Qt::Horizontal, PanelTablero);
    ScrollFacil->setObjectName(QStringLiteral("ScrollFacil"));
    ScrollFacil->setGeometry(4, 424, 105, 16);
    ScrollFacil->setRange(1, 4);
    ScrollFacil->setPageStep(1);
    ScrollFacil->setValue(2);
    ScrollFacil->setFocusPolicy(Qt::NoFocus);
    connect(ScrollFacil, &QScrollBar::valueChanged, this, &TMainForm::ScrollFacilChange);
    Labelfacil = etiqueta(PanelTablero, "Labelfacil", QRect(4, 442, 105, 18),
                          fuente("Arial", 13, true), amarillo);
    Labelfacil->setAlignment(Qt::AlignCenter);

    acabar = new TShadowButton(PanelTablero);
    acabar->setObjectName(QStringLiteral("acabar"));
    acabar->setGeometry(16, 530, 81, 31);
    acabar->FaceColor = QColor(255, 255, 0);
    acabar->ShadowColor = QColor(128, 0, 128);
    acabar->Color = QColor(40, 44, 58);
    acabar->setFont(fuente("Times New Roman", 16, true));
    connect(acabar, &QAbstractButton::clicked, this, &TMainForm::acabarClick);

    panelled = new TFocusPanel(this);
    panelled->setObjectName(QStringLiteral("panelled"));
    panelled->setGeometry(112, 0, 689, 73);
    panelled->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panelled->setLineWidth(3);
    fondo(panelled, Qt::black);
    led = new TLEDLabel(panelled, 38, 2);
    led->setObjectName(QStringLiteral("led"));
    led->move(8, 8);
    led->UnlitColor = QColor(0, 16, 0);

    panelCarbu = new QWidget(this);
    panelCarbu->setObjectName(QStringLiteral("panelCarbu"));
    panelCarbu->setGeometry(112, 104, 545, 377);
    fondo(panelCarbu, Qt::black);
    panelCarbu->setFont(fuente("Times New Roman", 21));
    LabelPincha = etiqueta(panelCarbu, "LabelPincha", QRect(152, 0, 390, 26),
                           fuente("Times New Roman", 21, false, true), amarillo);
    const QPoint lugares[3] = {{76, 26}, {148, 122}, {12, 210}};
    for (int s = 1; s <= 3; ++s) {
        auto* t = new QTableWidget(1, 3, panelCarbu);
        t->setObjectName(QStringLiteral("list%1").arg(s));
        t->setGeometry(QRect(lugares[s - 1], QSize(365, 175)));
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        // The columns keep their widths (the style's minimum would widen the
        // answers past the grid's edge), the last one ending at the edge so
        // "NO" is whole, and a drag never scrolls: the statements' first
        // letters and the left border stay in view.
        t->horizontalHeader()->setMinimumSectionSize(1);
        t->setColumnWidth(0, 305);
        t->setColumnWidth(1, 27);
        t->setColumnWidth(2, t->width() - 2 * t->frameWidth() - 305 - 27);
        t->setAutoScroll(false);
        t->setTextElideMode(Qt::ElideNone);
        t->verticalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setDefaultSectionSize(20);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setWordWrap(false);
        t->setStyleSheet(QStringLiteral("QTableWidget::item { padding-left: 3px; }"));
        t->setFont(fuente("Times New Roman", 15, true));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Crema);
        p.setColor(QPalette::Text, Qt::black);
        t->setPalette(p);
        t->hide();
        connect(t, &QTableWidget::cellClicked, this,
                [this, s](int fila, int columna) { listClick(s, fila, columna); });
        listas_[static_cast<std::size_t>(s - 1)] = t;
    }
    Continuar = new TShadowButton(panelCarbu);
    Continuar->setObjectName(QStringLiteral("Continuar"));
    Continuar->setGeometry(384, 304, 105, 33);
    Continuar->FaceColor = QColor(255, 255, 0);
    Continuar->ShadowColor = QColor(128, 0, 128);
    Continuar->Color = Qt::black;
    Continuar->setFont(fuente("Times New Roman", 16, true));
    {
        QPalette p = Continuar->palette();
        p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
        Continuar->setPalette(p);
    }
    Continuar->hide();
    connect(Continuar, &QAbstractButton::clicked, this, &TMainForm::continuarClick);
    panelCarbu->hide();

    PanelFalta = etiqueta(this, "PanelFalta", QRect(248, 64, 281, 41),
                          fuente("Times New Roman", 21, false, true), amarillo);
    PanelFalta->setAlignment(Qt::AlignCenter);
    fondo(PanelFalta, Qt::black);
    PanelFalta->setText(QStringLiteral("Falta carburante"));
    PanelFalta->hide();

    List0 = new QListWidget(this);
    List0->setObjectName(QStringLiteral("List0"));
    List0->setGeometry(224, 72, 329, 281);
    List0->setFont(fuente("Times New Roman", 16, true));
    List0->setWordWrap(true);
    {
        QPalette p = List0->palette();
        p.setColor(QPalette::Base, Crema);
        p.setColor(QPalette::Text, QColor(0, 0, 128));
        List0->setPalette(p);
    }
    List0->hide();

    for (QTimer* t : {&TimerCarbu, &TimerExplica, &TimerAviso, &Contador, &finT})
        t->setTimerType(Qt::PreciseTimer);
    intervalo(TimerCarbu, 500);
    intervalo(TimerExplica, 1);
    intervalo(TimerAviso, 100);
    intervalo(Contador, 1000);
    intervalo(finT, 1);
    connect(&TimerCarbu, &QTimer::timeout, this, &TMainForm::TimerCarbuTimer);
    connect(&TimerExplica, &QTimer::timeout, this, &TMainForm::TimerExplicaTimer);
    connect(&TimerAviso, &QTimer::timeout, this, &TMainForm::TimerAvisoTimer);
    connect(&Contador, &QTimer::timeout, this, &TMainForm::ContadorTimer);
    connect(&finT, &QTimer::timeout, this, &TMainForm::finTTimer);

    // The message display and the closing list stay over the surface.
    panelled->raise();
    panelCarbu->raise();
    PanelFalta->raise();
    List0->raise();
}

// ---------------------------------------------------------------------------
// Start and restart.

void TMainForm::FormCreate() {
    // The installation's language decides which copy of "viaje" is read.
    const auto ajustes = plataforma::Ajustes::leer(
        plataforma::resolverRuta(std::string_view(plataforma::kFicheroAjustes)));
    idioma_ = sendalia::Idioma::DeCodigo(ajustes.entero(QStringLiteral("CodigoIdioma"), 0));

    imagenes_.cargar(plataforma::resolverRuta(std::string_view("bachillerato.DXG")));
    ondas_.cargar(plataforma::resolverRuta(std::string_view("bachillerato.dxw")));
    partida_ = std::make_unique<juego::Partida>(imagenes_, entrada_,
                                                static_cast<juego::AccionesJuego&>(*this));
    struct Tecla {
        int codigo;
        dx::Estado estado;
    } const teclas[] = {
        {Qt::Key_K, dx::Estado::Arriba},
        {Qt::Key_Up, dx::Estado::Arriba},
        {TeclaPad + Qt::Key_8, dx::Estado::Arriba},
        {Qt::Key_J, dx::Estado::Abajo},
        {Qt::Key_Down, dx::Estado::Abajo},
        {TeclaPad + Qt::Key_2, dx::Estado::Abajo},
        {Qt::Key_H, dx::Estado::Izquierda},
        {Qt::Key_Left, dx::Estado::Izquierda},
        {TeclaPad + Qt::Key_4, dx::Estado::Izquierda},
        {Qt::Key_L, dx::Estado::Derecha},
        {Qt::Key_Right, dx::Estado::Derecha},
        {TeclaPad + Qt::Key_6, dx::Estado::Derecha},
        {Qt::Key_Z, dx::boton(1)},
        {Qt::Key_Space, dx::boton(1)},
        {Qt::Key_X, dx::boton(2)},
        {Qt::Key_Return, dx::boton(2)},
        {Qt::Key_Enter, dx::boton(2)},
        {Qt::Key_F2, dx::boton(9)},
    };
    for (const auto& t : teclas)
        entrada_.asignarTecla(t.codigo, t.estado);
    entrada_.zonaMuerta = 50;
    entrada_.rango = 1000;
    entrada_.abrirJoystick(0);

    partida_->JuegoEnMarcha = false;
    // The typing pace follows the processor, measured once.
    const int mhz = sendalia::MideMHz();
    int pausa = 1;
    if (mhz < 200)
        pausa = 1;
    else if (mhz < 400)
        pausa = 3;
    else if (mhz < 600)
        pausa = 5;
    else if (mhz < 800)
        pausa = 10;
    else if (mhz < 1000)
        pausa = 20;
    else if (mhz < 3000)
        pausa = 40;
    intervalo(TimerExplica, pausa);
    IniciarJuego();
}

QString TMainForm::viaje(int linea) const {
    return plataforma::desde1252(textos_.linea(linea));
}

void TMainForm::IniciarJuego() {
    textos_.cargar(idioma_);
    partida_->reiniciar();
    mecanografo_ = {};
    ponerLed({});
    partida_->textoPortada = viaje(41);
    LabelScore->setText(viaje(46));
    labelAviso->setText(viaje(47));
    Continuar->setText(viaje(48));
    LabelDificultad->setText(viaje(51));
    Labelfacil->setText(viaje(53));
    LabelPincha->setText(viaje(49));
    botReponer->setText(viaje(56));
    acabar->setText(viaje(58));
    LabelVidas->setText(viaje(57));
    LEDVidas->ponerCaption(std::to_string(partida_->Vidas));

    panelCarbu->hide();
    TimerExplica.stop();
    TimerCarbu.stop();
    finT.stop();
    for (int s = 1; s <= 3; ++s)
        refrescarRejilla(s);

    // The surface stands in for the display mode the game once switched to.
    superficie_.inicializar();
    activarTimer(true);

    if (!reproductor_) {
        reproductor_ = dx::crearReproductorSistema();
        HaySonido = reproductor_ != nullptr && ondas_.cantidad() > 0;
    }
    partida_->CambiarEscena(1);
}

void TMainForm::TerminarJuego() {
    if (reproductor_)
        reproductor_->parar();
    HaySonido = false;
    superficie_.finalizar();
    if (panelled->isVisible())
        panelled->setFocus();
    activarTimer(false);
    finT.stop();
    List0->hide();
    close();
}

// ---------------------------------------------------------------------------
// Frames.

void TMainForm::activarTimer(bool si) {
    timerHabilitado_ = si;
    actualizarTimer();
}

void TMainForm::actualizarTimer() {
    // The frames run only while the program is the active one.
    DXTimer.activar(timerHabilitado_ && activa_);
}

void TMainForm::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        const bool activa = QApplication::activeWindow() != nullptr;
        if (activa != activa_) {
            activa_ = activa;
            setWindowTitle(activa ? titulo_ : titulo_ + QStringLiteral(" [Pause]"));
            actualizarTimer();
        }
        if (activa && !mostrada_ && alMostrar) {
            mostrada_ = true;
            alMostrar();
        }
    }
    QWidget::changeEvent(e);
}

void TMainForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!mostrada_ && alMostrar) {
        mostrada_ = true;
        alMostrar();
    }
}

void TMainForm::DXTimerTimer() {
    if (!superficie_.puedeDibujar())
        return;
    entrada_.leer();
    pulsadasSinLeer_.clear();
    partida_->fotograma(superficie_);
    for (const int t : soltarTrasFrame_)
        entrada_.teclaSoltada(t);
    soltarTrasFrame_.clear();
}

bool TMainForm::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (!k->isAutoRepeat()) {
            const int codigo = codigoTecla(k);
            if (evento->type() == QEvent::KeyPress) {
                entrada_.teclaPulsada(codigo);
                pulsadasSinLeer_.push_back(codigo);
            } else if (std::find(pulsadasSinLeer_.begin(), pulsadasSinLeer_.end(), codigo) !=
                       pulsadasSinLeer_.end()) {
                // A tap shorter than a frame is still seen by one frame.
                soltarTrasFrame_.push_back(codigo);
            } else {
                entrada_.teclaSoltada(codigo);
            }
        }
        // The closing list: Space ends the game; other keys do nothing.
        if (objeto == List0 && evento->type() == QEvent::KeyPress) {
            if (k->key() == Qt::Key_Space)
                TerminarJuego();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TMainForm::tocarSonido(const QString& nombre) {
    if (!HaySonido)
        return;
    if (const dx::Onda* o = ondas_.buscar(nombre))
        reproductor_->reproducir(*o);
}

void TMainForm::fundirPaleta(QRgb color, int ms) {
    if (!superficie_.puedeDibujar())
        return;
    // True-colour pictures have no palette to animate, so the shown picture
    // itself is blended towards the colour, step by step, over the time.
    const QImage inicio = superficie_.frontal().convertToFormat(QImage::Format_RGB32);
    QElapsedTimer t;
    t.start();
    bool fundida = false;
    while (t.elapsed() < ms) {
        const int factor = static_cast<int>(t.elapsed() * 255 / ms);
        QImage paso = inicio;
        QPainter p(&paso);
        QColor c(color);
        c.setAlpha(factor);
        p.fillRect(paso.rect(), c);
        p.end();
        DXDraw->superpuesta = paso;
        DXDraw->repaint();
        fundida = true;
        QThread::msleep(15);
    }
    for (int i = 0; i < 4; ++i) {
        superficie_.rellenar(QColor(color));
        superficie_.voltear();
    }
    if (fundida)
        DXDraw->superpuesta = QImage();
    superficie_.rellenar(QColor(color));
    superficie_.voltear();
    DXDraw->repaint();
}

void TMainForm::pausa(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void TMainForm::nivelCarburante(int porcentaje) {
    nivel->ponerPercent(porcentaje);
}

void TMainForm::empezarExplicacion() {
    habilitar(TimerExplica, true);
}

void TMainForm::avisoCarburante(bool suficiente) {
    if (suficiente) {
        TimerCarbu.stop();
        PanelFalta->hide();
    } else {
        habilitar(TimerAviso, true);
        habilitar(TimerCarbu, true);
    }
}

void TMainForm::ledVidas(const QString& texto) {
    LEDVidas->ponerCaption(plataforma::a1252(texto));
}

void TMainForm::ledMuertos(const QString& texto) {
    LEDmuertos->ponerCaption(plataforma::a1252(texto));
}

void TMainForm::acabarEscenaFin(bool jefeDerrotado) {
    List0->clear();
    for (const std::string& l : juego::LineasCierre(textos_, partida_->cuestionario, jefeDerrotado))
        List0->addItem(plataforma::desde1252(l));
    if (jefeDerrotado)
        habilitar(finT, true);
}

void TMainForm::finTTimer() {
    List0->show();
    if (List0->isVisible())
        List0->setFocus();
}

// ---------------------------------------------------------------------------
// The questionnaire.

void TMainForm::ponerLed(const std::string& texto) {
    textoLed_ = texto;
    led->ponerCaption(textoLed_);
}

void TMainForm::refrescarRejilla(int serie) {
    QTableWidget* t = listas_[static_cast<std::size_t>(serie - 1)];
    const auto& c = partida_->cuestionario;
    t->setVisible(c.visible(serie));
    const int filas = c.filas(serie);
    t->setRowCount(filas);
    for (int r = 0; r < filas; ++r) {
        const auto e = c.estado(serie, r);
        const QString celdas[3] = {
            plataforma::desde1252(textos_.afirmacion(juego::FrasesSerie * (serie - 1) + r)),
            e == juego::EstadoFila::No ? QString() : QStringLiteral("SI"),
            e == juego::EstadoFila::Si ? QString() : QStringLiteral("NO")};
        for (int col = 0; col < 3; ++col) {
            auto* item = t->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r, col, item);
            }
            item->setText(celdas[col]);
        }
    }
}

void TMainForm::MostrarCuestionario(bool abrir, int serie) {
    auto& c = partida_->cuestionario;
    if (abrir) {
        activarTimer(false);
        c.abrir(serie);
        refrescarRejilla(serie);
        listas_[static_cast<std::size_t>(serie - 1)]->raise();
        mecanografo_.TipoMensaje = serie + 3;
        ponerLed({});
        habilitar(TimerExplica, true);
    }
    panelCarbu->setVisible(abrir);
    c.SegundosCuestionario = 0;
    habilitar(Contador, true);
    c.SinControlTiempo = false;
    if (c.continuarVisible())
        Continuar->show();
}

void TMainForm::dibujarFlecha(int fotograma) {
    // Frame 9 is the blank one: the arrow is erased.
    const dx::ImagenDX* i = tablero_.buscar(QStringLiteral("ImageList2"));
    if (fotograma < 0 || fotograma >= 9 || !i) {
        flecha_->hide();
        return;
    }
    flecha_->setPixmap(QPixmap::fromImage(i->imagen().copy(i->rectFotograma(fotograma))));
    flecha_->move(10 * fotograma, botReponer->geometry().bottom() + 1 + 35);
    flecha_->show();
    flecha_->raise();
}

void TMainForm::reponerClick() {
    auto& c = partida_->cuestionario;
    c.AbiertoConBoton = true;
    MostrarCuestionario(true, c.SerieActual);
    dibujarFlecha(9);
    FotogramaAviso = -1;
    labelAviso->hide();
    mecanografo_.PosicionTexto = 0;
    c.SinControlTiempo = true;
}

void TMainForm::listClick(int serie, int fila, int columna) {
    listas_[static_cast<std::size_t>(serie - 1)]->raise();
    const auto r = partida_->cuestionario.clic(serie, columna, fila);
    if (!r.contesto)
        return;
    nivel->ponerPercent(r.porcentaje);
    if (r.carburanteBajo) {
        habilitar(TimerCarbu, true);
    } else {
        TimerCarbu.stop();
        PanelFalta->hide();
    }
    refrescarRejilla(serie);
    if (partida_->cuestionario.filas(serie) == juego::FrasesSerie)
        Continuar->show();
}

void TMainForm::continuarClick() {
    auto& c = partida_->cuestionario;
    Contador.stop();
    Continuar->hide();
    mecanografo_.PosicionTexto = 0;
    const auto r = c.continuar();
    using Tipo = juego::Cuestionario::ResultadoContinuar::Tipo;
    if (r.tipo == Tipo::Aviso) {
        ponerLed({});
        mecanografo_.TipoMensaje = r.mensaje;
        habilitar(TimerExplica, true);
        refrescarRejilla(c.SerieActual);
        return;
    }
    PanelFalta->hide();
    if (r.lineaFalta != 0) {
        PanelFalta->setText(viaje(r.lineaFalta));
        PanelFalta->show();
        intervalo(TimerCarbu, r.intervaloFalta);
        habilitar(TimerCarbu, true);
    }
    if (r.tipo == Tipo::SinCarburante)
        return;
    activarTimer(true);
    partida_->AjustarCarburante(c.SiUltimaSerie);
    MostrarCuestionario(false, c.SerieActual);
    dibujarFlecha(9);
    FotogramaAviso = -1;
    labelAviso->hide();
}

void TMainForm::TimerExplicaTimer() {
    auto& c = partida_->cuestionario;
    const auto paso =
        mecanografo_.tick(c.AbiertoConBoton, [this](int k) { return textos_.mensaje(k); });
    if (c.AbiertoConBoton) {
        TimerExplica.stop();
        return;
    }
    panelled->show();
    if (paso.limpiar)
        ponerLed({});
    if (paso.caracter)
        ponerLed(textoLed_ + *paso.caracter);
    if (paso.tecla)
        tocarSonido(QStringLiteral("tecla"));
    if (paso.enMarcha) {
        partida_->JuegoEnMarcha = true;
        TimerExplica.stop();
        c.SegundosCuestionario = c.SinControlTiempo ? 5 : 0;
    }
}

void TMainForm::TimerCarbuTimer() {
    PanelFalta->setVisible(!PanelFalta->isVisible());
}

void TMainForm::ContadorTimer() {
    ++partida_->cuestionario.SegundosCuestionario;
}

void TMainForm::TimerAvisoTimer() {
    dibujarFlecha(9);
    ++FotogramaAviso;
    dibujarFlecha(FotogramaAviso);
    if (FotogramaAviso >= 8) {
        TimerAviso.stop();
        labelAviso->show();
        FotogramaAviso = -1;
    }
}

void TMainForm::ScrollFacilChange(int posicion) {
    panelled->setFocus();
    partida_->cambiarDificultad(posicion);
    Labelfacil->setText(viaje(51 + std::clamp(posicion, 1, 4)));
}
