/*
 * Runs the program's main menu: a fixed 1024x768 window whose ten door labels and exit sign each
 * lead to another screen through the services' navega call. FormCreate must run before use: it
 * loads settings, theme, pictures and texts, then runs either a scene made by the factory or,
 * without one, a static menu painted on the mosaico canvas. In the static menu the piloto timer
 * walks a figure over mosaico, saving the background under each frame and putting it back before
 * the next. A door click then runs TimerPuerta, which draws the opening door on the transparent
 * capaPuerta layer, and TimerZoom, which stretches BitmapParte until abreDestino navigates.
 * FormCloseQuery's exit question gates quitting, and while it is up a door that finishes opening
 * waits in puertaEnEspera_.
 */
#include "menu/sendalia2003.h"

#include "core/adelanto.h"
#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "menu/bienvenidaU.h"
#include "menu/creacion.h"
#include "menu/escena.h"
#include "menu/tema.h"
#include "platform/ajustes.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/imagenes.h"
#include "platform/mensajes.h"
#include "platform/ui/piel.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/hintU.h"
#include "ui/imagenesmenu.h"
#include "ui/resolucion.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <utility>

using namespace sendalia;

namespace {

// Stored into servicios_.entorno.pausaPista as FormCreate's last step.
constexpr int kPausaPistaMenu = 30000;

// The scene's zone texts, copied from these UI texts.
constexpr int kTextosEscena[] = {6,   21,  38,  42,  44,  47,  53,  54,  79,  88,  103,
                                 113, 229, 299, 304, 414, 444, 445, 446, 447, 448, 449,
                                 450, 451, 452, 453, 454, 455, 456, 511, 622, 623, 640};

// Gives one interface text per number, in the order given, joined by newlines; lineas({587, 588})
// makes a two-line label, and an empty list gives an empty string.
QString lineas(std::initializer_list<int> textos) {
    QStringList l;
    for (int n : textos)
        l << TextoQ(n);
    return l.join(QLatin1Char('\n'));
}

using ui::colorFondo;
using ui::colorTexto;
using ui::etiqueta;

// The doors: code, label, place, handler, and the screen each opens. The
// first two doors turn on both their balloons when chosen.
struct PuertaMenu {
    // Passed by the click handlers to pulsaPuerta and kept in PuertaElegida. The codes are 1 to 9
    // and 11, so puertaMenu(10) finds nothing; AbrePuerta treats codes up to 6 as the top row.
    int codigo;
    // Names the Tform0 field that creaComponentes fills with this door's Rotulo; puertas and
    // puertaDe read the field back through it.
    Rotulo* Tform0::*campo;
    const char* nombre;
    // Top-left corner of the door label, which is always 83x120: the first six doors sit at y 81
    // or 82, the last four at y 480.
    int x, y;
    // Connected to the label's pulsado signal.
    void (Tform0::*clic)();
    // When true, pulsaPuerta shows the balloons on LabelCarreras and LabelCat before the door
    // opens.
    bool pistas;
    // Handed, possibly adjusted, to servicios_.navega by abreDestino once the zoom ends.
    ui::Peticion destino;
};

using Vista = ui::IrExplorador::Vista;
// The table's order is the order of puertas(), and so the order in which every door is coloured,
// hidden or reset.
const PuertaMenu kPuertas[] = {
    {1, &Tform0::LabelCarreras, "LabelCarreras", 46, 81, &Tform0::LabelCarrerasClick, true,
     ui::IrExplorador{Vista::Carreras, false}},
    {2, &Tform0::LabelCat, "LabelCat", 220, 81, &Tform0::LabelCatClick, true, ui::IrCatalogo{}},
    {3, &Tform0::LabelFpS, "LabelFpS", 394, 81, &Tform0::LabelFpSClick, false,
     ui::IrExplorador{Vista::FP, true}},
    {4, &Tform0::LabelIti, "LabelIti", 568, 81, &Tform0::LabelItiClick, false,
     ui::IrItinerarios{false}},
    {5, &Tform0::LabelFPM, "LabelFPM", 742, 81, &Tform0::LabelFPMClick, false,
     ui::IrFPGradoMedio{true}},
    {6, &Tform0::LabelFPip, "LabelFPip", 915, 82, &Tform0::LabelFPipClick, false, ui::IrIniPro{}},
    {7, &Tform0::LabelProfe, "LabelProfe", 220, 480, &Tform0::LabelProfeClick, false,
     ui::IrProfesiones{}},
    {8, &Tform0::LabelCuesB, "LabelCuesB", 394, 480, &Tform0::LabelCuesBClick, false,
     ui::IrExplorador{Vista::Cuestionario, false}},
    {9, &Tform0::LabelCuesE, "LabelCuesE", 568, 480, &Tform0::LabelCuesEClick, false,
     ui::IrItinerarios{true}},
    {11, &Tform0::LabelAsistente, "LabelAsistente", 915, 480, &Tform0::LabelAsistenteClick, false,
     ui::IrAsistente{}},
};

// Linear search of kPuertas; returns a pointer into the static table, or null for a code not
// listed.
const PuertaMenu* puertaMenu(int codigo) {
    for (const PuertaMenu& p : kPuertas)
        if (p.codigo == codigo)
            return &p;
    return nullptr;
}

// The speech bubble beside the standing figure.
class Globo final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The rounded body starts at x 16 to leave room for the tail on the left. For a height of 150
    // the tail runs from (18, 82.5) out to (1, 120) and back to (18, 108); uniting the two paths
    // draws one outline with no seam where they meet.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath forma;
        forma.addRoundedRect(QRectF(16, 1, width() - 18, height() - 2), 18, 18);
        QPainterPath cola;
        cola.moveTo(18, height() * 0.55);
        cola.lineTo(1, height() * 0.8);
        cola.lineTo(18, height() * 0.72);
        cola.closeSubpath();
        forma = forma.united(cola);
        p.setPen(QPen(QColor(96, 96, 96), 2));
        p.setBrush(QColor(255, 255, 240));
        p.drawPath(forma);
    }
};

} // namespace

// ---------------------------------------------------------------------------

Rotulo::Rotulo(QWidget* padre) : QLabel(padre) {
    // Tracking makes every move over the label emit encima, even with no button held.
    setMouseTracking(true);
    // Texts read from files are shown as written, never taken as markup.
    setTextFormat(Qt::PlainText);
}

// pulsado fires only when the release lands inside the label, so pressing and dragging off it
// cancels the click.
void Rotulo::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint()))
        emit pulsado();
}

// Each move re-emits encima; the form uses it to reset every door's colour and light this one.
void Rotulo::mouseMoveEvent(QMouseEvent* e) {
    QLabel::mouseMoveEvent(e);
    emit encima();
}

LienzoMenu::LienzoMenu(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);
}

// Fixed-picture mode: the picture is kept in a 32-bit format, premultiplied only when it has
// alpha, and capa_ starts as a copy that Limpia returns to.
void LienzoMenu::EstableceFondo(const QImage& fondo) {
    perezoso_ = false;
    pieza_ = QImage();
    fondo_ = fondo.convertToFormat(fondo.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    capa_ = fondo_;
    update();
}

// Tiled mode with no full-screen image until something is drawn; a null piece paints plain black.
void LienzoMenu::EstableceMosaico(const QImage& pieza) {
    perezoso_ = true;
    transparente_ = false;
    pieza_ = pieza;
    brochaPieza_ = pieza.isNull() ? QBrush(Qt::black) : QBrush(QPixmap::fromImage(pieza));
    fondo_ = capa_ = QImage();
    update();
}

// Lazy and see-through: until something is drawn, paintEvent leaves the widgets below showing.
void LienzoMenu::EstableceTransparente() {
    perezoso_ = true;
    transparente_ = true;
    pieza_ = QImage();
    fondo_ = capa_ = QImage();
    update();
}

// Builds the drawing layer only in a lazy mode and only when none exists; it is always 1024x768,
// whatever the widget's size.
void LienzoMenu::asegura() const {
    if (!perezoso_ || !capa_.isNull())
        return;
    // Only the drawn-on copy is kept: a clean one would be another full
    // screen, and `Limpia` makes it again from the piece when next drawn on.
    capa_ = QImage(1024, 768,
                   transparente_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The fill comes first so a transparent layer starts fully clear and any area the tiling
    // leaves uncovered stays black.
    capa_.fill(transparente_ ? Qt::transparent : Qt::black);
    if (!transparente_)
        MosaicoPantalla(capa_, pieza_);
}

// In a lazy mode dropping capa_ frees the full-screen image; in fixed mode the drawings go and the
// original picture comes back.
void LienzoMenu::Limpia() {
    // A made-on-demand background goes back to painting itself.
    capa_ = perezoso_ ? QImage() : fondo_;
    update();
}

// Makes the layer if needed, so a copy taken before any drawing already holds the tiled
// background; pilotoTimer and TimerPuertaTimer save patches with it and put them back with
// Restaura.
QImage LienzoMenu::Copia(const QRect& r) const {
    asegura();
    return capa_.copy(r);
}

void LienzoMenu::Dibuja(const QPoint& p, const QImage& imagen) {
    asegura();
    if (capa_.isNull() || imagen.isNull())
        return;
    QPainter pintor(&capa_);
    pintor.drawImage(p, imagen);
    update(QRect(p, imagen.size()));
}

void LienzoMenu::Restaura(const QPoint& p, const QImage& guardado) {
    asegura();
    if (capa_.isNull() || guardado.isNull())
        return;
    QPainter pintor(&capa_);
    // Source mode replaces pixels, alpha included: on the transparent door layer a saved clear
    // patch clears the old door frame, where normal blending would leave it showing.
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    pintor.drawImage(p, guardado);
    update(QRect(p, guardado.size()));
}

// Scales the image to fill destino; the door zoom uses it to grow BitmapParte.
void LienzoMenu::DibujaEstirado(const QRect& destino, const QImage& imagen) {
    asegura();
    if (capa_.isNull() || imagen.isNull())
        return;
    QPainter pintor(&capa_);
    pintor.drawImage(destino, imagen);
    update(destino);
}

// Only the exposed rectangle is copied from the layer. With no layer, a transparent canvas paints
// nothing; a tiled one paints black and then tiles only inside 1024x768, the size asegura uses.
void LienzoMenu::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!capa_.isNull()) {
        p.drawImage(e->rect(), capa_, e->rect());
        return;
    }
    if (perezoso_ && transparente_)
        return;
    p.fillRect(e->rect(), Qt::black);
    if (perezoso_)
        p.fillRect(e->rect() & QRect(0, 0, 1024, 768), brochaPieza_);
}

// Connected in creaComponentes to restauraPuertas, so moving over the bare background clears any
// door highlight.
void LienzoMenu::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    emit encima();
}

// ---------------------------------------------------------------------------

Tform0::Tform0(ui::Servicios& servicios, FabricaEscena escena)
    : QWidget(nullptr, Qt::Window), servicios_(servicios), fabrica_(std::move(escena)) {
    setObjectName(QStringLiteral("Tform0"));
    // Door hints show even before the window has been activated by a click.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    creaComponentes();
}

Tform0::~Tform0() = default;

// Later siblings stack above earlier ones: mosaico is made first and stays lowest, capaPuerta is
// raised over the doors, and the bubble, help panel and back button come after it and stay above.
void Tform0::creaComponentes() {
    mosaico = new LienzoMenu(this);
    mosaico->setObjectName(QStringLiteral("mosaico"));
    connect(mosaico, &LienzoMenu::encima, this, &Tform0::restauraPuertas);

    // Shown only when the animated scene is built.
    ImageTodo = etiqueta(this, "ImageTodo", QRect(0, 0, 1024, 768));
    ImageTodo->setMouseTracking(true);
    ImageTodo->hide();

    Imagefaraon = etiqueta(this, "Imagefaraon", QRect(560, 215, 200, 250));
    Imagefaraon->setAlignment(Qt::AlignCenter);

    LabelCentro = etiqueta(this, "LabelCentro", QRect(0, 8, 1024, 36));
    // Each title is drawn twice, the second copy two pixels up and left; AsignaTextosMenu colours
    // the lower one black and raises the theme-coloured one, giving a shadow, e.g. LabelCentro at
    // (0, 8) and LabelCentro2 at (-2, 6).
    LabelCentro2 = etiqueta(this, "LabelCentro2", QRect(-2, 6, 1024, 36));
    LabelAno = etiqueta(this, "LabelAno", QRect(0, 44, 1024, 30));
    Labelano2 = etiqueta(this, "Labelano2", QRect(-2, 42, 1024, 30));
    const QFont rotulos = ui::fuente("Comic Sans MS", 28, true);
    const QFont ano = ui::fuente("Comic Sans MS", 22, true);
    for (QLabel* l : {LabelCentro, LabelCentro2, LabelAno, Labelano2}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(l == LabelCentro || l == LabelCentro2 ? rotulos : ano);
        // The titles let mouse moves through to the canvas below, whose encima resets the door
        // colours.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QFont letraPuerta = ui::fuente("Arial", 13, true);
    for (const PuertaMenu& p : kPuertas) {
        auto* r = new Rotulo(this);
        r->setObjectName(QString::fromLatin1(p.nombre));
        r->setGeometry(p.x, p.y, 83, 120);
        r->setAlignment(Qt::AlignCenter);
        r->setWordWrap(true);
        r->setCursor(Qt::PointingHandCursor);
        r->setFont(letraPuerta);
        colorFondo(r, Qt::black);
        colorTexto(r, Qt::white);
        connect(r, &Rotulo::pulsado, this, p.clic);
        // Resetting all doors before lighting this one keeps at most one door highlighted.
        connect(r, &Rotulo::encima, this, [this, r] {
            restauraPuertas();
            colorFondo(r, QColor(ColoresTema.ColorResalte));
        });
        this->*p.campo = r;
    }

    // The exit sign is a picture label with a text label laid over it at (926, 293); both lead to
    // LabelDejarClick.
    auto* senal = new Rotulo(this);
    senal->setObjectName(QStringLiteral("ImageDejar"));
    senal->setGeometry(913, 288, 100, 60);
    senal->setCursor(Qt::PointingHandCursor);
    connect(senal, &Rotulo::pulsado, this, &Tform0::LabelDejarClick);
    ImageDejar = senal;
    LabelDejar = new Rotulo(this);
    LabelDejar->setObjectName(QStringLiteral("LabelDejar"));
    LabelDejar->setGeometry(926, 293, 86, 44);
    LabelDejar->setWordWrap(true);
    LabelDejar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDejar->setCursor(Qt::PointingHandCursor);
    LabelDejar->setFont(ui::fuente("Arial", 10, true));
    connect(LabelDejar, &Rotulo::pulsado, this, &Tform0::LabelDejarClick);
    // The exit label is lit by its text colour, where the doors are lit by their background.
    connect(LabelDejar, &Rotulo::encima, this, [this] {
        restauraPuertas();
        colorTexto(LabelDejar, QColor(ColoresTema.ColorResalte));
    });

    // The opening door and the zoom are drawn over the door labels, as on
    // the form's own canvas; the bubbles and the help panel stay above.
    capaPuerta = new LienzoMenu(this);
    capaPuerta->setObjectName(QStringLiteral("capaPuerta"));
    // Clicks and moves pass through the door layer to the door labels it covers.
    capaPuerta->setAttribute(Qt::WA_TransparentForMouseEvents);
    capaPuerta->setGeometry(0, 0, 1024, 768);
    capaPuerta->EstableceTransparente();
    capaPuerta->raise();

    Bocadillo1 = new Globo(this);
    Bocadillo1->setObjectName(QStringLiteral("Bocadillo1"));
    Bocadillo1->setGeometry(340, 215, 300, 150);
    Bocadillo1->hide();
    const QFont letraGlobo = ui::fuente("Comic Sans MS", 15, true);
    // Both bubble texts share one rectangle; pilotoTimer shows the first, and TimerTextoTimer
    // swaps in the second.
    LabelBocadillo1 = etiqueta(Bocadillo1, "LabelBocadillo1", QRect(30, 10, 260, 130));
    labelBocadillo2 = etiqueta(Bocadillo1, "labelBocadillo2", QRect(30, 10, 260, 130));
    for (QLabel* l : {LabelBocadillo1, labelBocadillo2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(letraGlobo);
        l->hide();
    }

    PanelAyuda = new QWidget(this);
    PanelAyuda->setObjectName(QStringLiteral("PanelAyuda"));
    PanelAyuda->setGeometry(182, 234, 660, 260);
    PanelAyuda->hide();
    chica = etiqueta(PanelAyuda, "chica", QRect(24, 46, 56, 168));
    // Pointers to the label fields let one loop create and store all five; rows are 42 pixels
    // apart, so the fifth starts at y 198 and ends at 234, inside the 260-high panel.
    QLabel** ayudas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5};
    const char* nombresAyuda[] = {"LabelAyu1", "LabelAyu2", "LabelAyu3", "LabelAyu4", "LabelAyu5"};
    const QFont letraAyuda = ui::fuente("Comic Sans MS", 18, true);
    for (int i = 0; i < 5; ++i) {
        *ayudas[i] = etiqueta(PanelAyuda, nombresAyuda[i], QRect(110, 30 + 42 * i, 530, 36));
        (*ayudas[i])->setFont(letraAyuda);
    }

    BotRetroce = new QPushButton(this);
    BotRetroce->setObjectName(QStringLiteral("BotRetroce"));
    BotRetroce->setGeometry(40, 700, 140, 36);
    BotRetroce->setFocusPolicy(Qt::NoFocus);
    BotRetroce->hide();
    connect(BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);

    // Timers are made stopped, with intervals in milliseconds; other methods start them.
    auto temporizador = [this](const char* nombre, int ms, void (Tform0::*f)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, f);
        return t;
    };
    piloto = temporizador("piloto", 200, &Tform0::pilotoTimer);
    TimerTexto = temporizador("TimerTexto", 3000, &Tform0::TimerTextoTimer);
    TimerPuerta = temporizador("TimerPuerta", 200, &Tform0::TimerPuertaTimer);
    TimerZoom = temporizador("TimerZoom", 100, &Tform0::TimerZoomTimer);
    TimerAyuda = temporizador("TimerAyuda", 200, &Tform0::TimerAyudaTimer);
}

// Prefers a picture preloaded by TomaImagenAdelantada and otherwise reads the file. Any failure
// leaves destino unchanged and sets Terminar, even when no message is shown, so FormCreate quits
// at its next check.
bool Tform0::cargaImagen(const char* nombre, QImage& destino, bool conMensaje) {
    if (ExisteFichero(nombre)) {
        QImage i = menu::TomaImagenAdelantada(nombre);
        if (i.isNull())
            i = plataforma::leerImagen(plataforma::resolverRuta(std::string_view(nombre)));
        if (!i.isNull()) {
            destino = i;
            return true;
        }
    }
    // A missing picture ends the program, with the same message as a map.
    if (conMensaje)
        plataforma::mostrarMensaje(QStringLiteral("Faltan ficheros"));
    Terminar = true;
    return false;
}

void Tform0::FormCreate(const QStringList& parametros) {
    // 1. The window.
    Terminar = false;
    setFixedSize(1024, 768);
    move(0, 0);
    colorFondo(this, Qt::black);
    mosaico->setGeometry(0, 0, 1024, 768);

    // 2. The data layer's start failed.
    if (FaltanFicherosInicio) {
        Terminar = true;
        QCoreApplication::quit();
        return;
    }

    // 3. Probes, for their read-only side effect.
    ExisteFichero("carrera");
    ExisteFichero("mapa");

    // 4, 5, 7. Settings, the command line and the theme.
    const menu::PlanCreacion plan =
        menu::PlanificaCreacion(plataforma::Ajustes::leer(plataforma::resolverRuta(
                                    QString::fromLatin1(plataforma::kFicheroAjustes))),
                                parametros);
    const Configuracion& c = plan.config;
    tema_ = plan.tema;
    NombreCentro = c.NombreCentro;
    animacion_ = c.AnimacionActiva;
    // The language is the program's, settled before this screen is made.

    ColoresTema = tema_->colores;

    // 8. Pictures.
    ModoEstatico = true;
    for (const menu::ImagenTema& i : plan.imagenes)
        cargaImagen(i.fichero, *i.destino, i.conMensaje);
    // When both frame names are the same string, the left frame reuses the right picture.
    if (std::string_view(tema_->marcoIzq) == tema_->marcoDer)
        BitmapMarcoIzq = BitmapMarcoDer;
    if (!BitmapRotulo.isNull()) {
        // A transparent picture: its bottom-left colour lets the wall through.
        QPixmap senal = QPixmap::fromImage(BitmapRotulo);
        senal.setMask(QBitmap::fromImage(BitmapRotulo.createMaskFromColor(
            BitmapRotulo.pixel(0, BitmapRotulo.height() - 1), Qt::MaskInColor)));
        ImageDejar->setPixmap(senal);
        // The exit label takes the picture's size.
        ImageDejar->resize(BitmapRotulo.size());
    }
    if (!BitmapTema.isNull()) {
        Imagefaraon->setPixmap(QPixmap::fromImage(BitmapTema));
        Imagefaraon->resize(BitmapTema.size());
        // Centres the theme picture on (770, 340): a 200x250 picture goes to (670, 215).
        Imagefaraon->move(770 - BitmapTema.width() / 2, 340 - BitmapTema.height() / 2);
    }
    if (Terminar) {
        QCoreApplication::quit();
        return;
    }

    // 9. The static menu's animation state.
    Paso = 0;
    Fotograma = 0;
    FiguraEnPantalla = false;
    MuestraPista(LabelCarreras, false);
    MuestraPista(LabelCat, false);

    // 10. The helicopter.
    cargaImagen("heli.bmp", BitmapHeli, true);

    // 11. Texts, read even when the helicopter is missing: a missing or
    // short texts file then says so too.
    CargaTextosInterfaz(NombreIdioma("textos"));
    if (Terminar) {
        QCoreApplication::quit();
        return;
    }

    // 12, 13.
    AsignaTextos();
    AsignaTextosMenu();
    LabelBocadillo1->setText(TextoQ(264) + QStringLiteral("\nSendalia.\n") + TextoQ(175) +
                             QLatin1Char(' ') + QString::fromLatin1(kCursoEscolar) +
                             QLatin1Char('.'));
    labelBocadillo2->setText(lineas({16, 265, 266, 267}));

    // 14. The display mode.
    CompruebaResolucion(servicios_.modosActuales());
    if (ResolucionCambiada)
        AseguraRestauracionAlSalir();

    // 15, 16, 17. The mode.
    ImageTodo->setGeometry(rect());
    // The lists are probed for the probe's read-only side effect only: a
    // missing list is one that cannot be loaded, and the scene's set-up
    // reports it as it reports a damaged one.
    menu::SondeaListasEscena(tema_->letra, [](const std::string& f) { return ExisteFichero(f); });
    // The animated mode needs a scene factory; a scene that fails Construye falls back to the
    // static menu with a warning.
    if (menu::DecideModo(animacion_, static_cast<bool>(fabrica_)) == menu::Modo::Animado) {
        escena_ = fabrica_(*this);
        if (escena_ && escena_->Construye()) {
            ModoEstatico = false;
            mosaico->hide();
            ImageTodo->show();
            // The scene has doors of its own: the static menu's controls
            // would take clicks whenever the scene is not in front.
            for (QWidget* w :
                 std::initializer_list<QWidget*>{LabelDejar, ImageDejar, Imagefaraon, LabelCentro,
                                                 LabelCentro2, LabelAno, Labelano2, Bocadillo1})
                w->hide();
            // The doors hide too, so only the scene's own doors take clicks.
            for (Rotulo* r : puertas())
                r->hide();
        } else {
            escena_.reset();
            ModoEstatico = true;
            plataforma::mostrarMensaje(QStringLiteral("No funcionará la animación."));
            preparaEstatico();
        }
    } else {
        preparaEstatico();
    }
    // Both modes stand alike: when the display kept a larger mode (no
    // switch asked, or none possible) the window is centred on it.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // A switched display may not have told the toolkit its new size yet.
        const QRect area = ResolucionCambiada ? QRect(s->geometry().topLeft(), QSize(1024, 768))
                                              : s->availableGeometry();
        move(menu::PosicionVentana(area, size()));
    }

    // 19. The back button.
    if (ModoEstatico) {
        BotRetroce->setText(TextoQ(222));
        BotRetroce->show();
    } else {
        BotRetroce->setText(TextoQ(82));
        BotRetroce->hide();
    }

    // 20.
    IntroHelicoptero = true;
    colorFondo(PanelAyuda, QColor(ColorArena));
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Screens above 100 logical dots per inch get a font adjustment of -2.
    AjusteFuente = pantalla && pantalla->logicalDotsPerInch() > 100 ? -2 : 0;
    CargaSonidoMotor();
    ModoAsistente = false;
    servicios_.entorno.pausaPista = kPausaPistaMenu;
}

// The canvas goes beneath every control, takes the tiled BitmapParte background, and the figure's
// walk starts.
void Tform0::preparaEstatico() {
    ModoEstatico = true;
    ImageTodo->hide();
    mosaico->setGeometry(rect());
    mosaico->show();
    mosaico->lower();
    mosaico->EstableceMosaico(BitmapParte);
    piloto->start();
}

// Can run again to refill every text; FormCreate sets the back button's text again after this for
// the mode it chose.
void Tform0::AsignaTextosMenu() {
    LabelAsistente->setText(TextoQ(6));
    BotRetroce->setText(TextoQ(82));
    LabelCarreras->setText(TextoQ(84));
    LabelCat->setText(TextoQ(103));
    LabelIti->setText(TextoQ(21));
    LabelFPM->setText(TextoQ(512));
    LabelFpS->setText(TextoQ(513));
    LabelCuesB->setText(lineas({8, 9, 10, 11}));
    LabelCuesE->setText(lineas({8, 9, 10, 12}));
    LabelProfe->setText(TextoQ(622) + QLatin1Char(' ') + TextoQ(623));
    LabelFPip->setText(TextoQ(514) + QLatin1Char('\n') + TextoQ(229) + QLatin1Char('\n'));
    LabelDejar->setText(lineas({587, 588}));

    LabelProfe->setToolTip(TextoQ(641));
    LabelCarreras->setToolTip(lineas({306, 307, 300}));
    LabelCat->setToolTip(TextoQ(224));
    LabelFpS->setToolTip(lineas({318, 316, 317}));
    LabelFPM->setToolTip(lineas({113, 154, 155, 156, 157, 158, 159}));
    LabelCuesB->setToolTip(lineas({305, 301, 302}));
    LabelCuesE->setToolTip(TextoQ(305) + QLatin1Char('\n') + TextoQ(509) + QLatin1Char(' ') +
                           TextoQ(510));
    LabelIti->setToolTip(lineas({179, 180}));
    LabelDejar->setToolTip(TextoQ(580));
    ImageDejar->setToolTip(TextoQ(580));
    LabelFPip->setToolTip(lineas({229, 584}));

    // The centre's name is held in code page 1252 and turned into a QString here.
    const QString centro = plataforma::desde1252(NombreCentro);
    setWindowTitle(centro);
    LabelCentro->setText(centro);
    LabelCentro2->setText(centro);
    LabelAno->setText(QString::fromLatin1(kCursoEscolar));
    Labelano2->setText(QString::fromLatin1(kCursoEscolar));
    colorTexto(LabelCentro, Qt::black);
    colorTexto(LabelAno, Qt::black);
    colorTexto(LabelCentro2, QColor(ColoresTema.ColorRotulo));
    colorTexto(Labelano2, QColor(ColoresTema.ColorRotulo));
    // Raising the coloured copies puts them over the black ones, which then show as shadows.
    LabelCentro2->raise();
    Labelano2->raise();
    colorTexto(LabelDejar, QColor(ColoresTema.ColorRotulo));
    for (Rotulo* r : puertas())
        colorTexto(r, Qt::white);

    // Clearing first keeps the scene's texts to exactly the numbers in kTextosEscena.
    textosEscena_.clear();
    for (int n : kTextosEscena)
        textosEscena_[n] = TextoQ(n);
}

QList<Rotulo*> Tform0::puertas() const {
    QList<Rotulo*> l;
    for (const PuertaMenu& p : kPuertas)
        l << this->*p.campo;
    return l;
}

// Null for a code not in kPuertas.
Rotulo* Tform0::puertaDe(int codigo) const {
    const PuertaMenu* p = puertaMenu(codigo);
    return p ? this->*p->campo : nullptr;
}

void Tform0::restauraPuertas() {
    for (Rotulo* r : puertas())
        colorFondo(r, Qt::black);
    colorTexto(LabelDejar, QColor(ColoresTema.ColorRotulo));
}

// ---------------------------------------------------------------------------
// Doors.

bool Tform0::PuertaAbriendose() const {
    // True while the door frames run, the zoom runs, or a finished door waits for the exit
    // question; every door and the exit sign ignore clicks meanwhile.
    return TimerPuerta->isActive() || TimerZoom->isActive() || puertaEnEspera_;
}

// The codes come only from the click handlers below, each of which is listed in kPuertas.
void Tform0::pulsaPuerta(int codigo) {
    if (PuertaAbriendose())
        return;
    const PuertaMenu* p = puertaMenu(codigo);
    if (p->pistas) {
        MuestraPista(LabelCarreras, true);
        MuestraPista(LabelCat, true);
    }
    PuertaElegida = codigo;
    AbrePuerta(this->*p->campo);
}

// Each handler passes its own door's code; none uses 10.
void Tform0::LabelCarrerasClick() {
    pulsaPuerta(1);
}
void Tform0::LabelCatClick() {
    pulsaPuerta(2);
}
void Tform0::LabelFpSClick() {
    pulsaPuerta(3);
}
void Tform0::LabelItiClick() {
    pulsaPuerta(4);
}
void Tform0::LabelFPMClick() {
    pulsaPuerta(5);
}
void Tform0::LabelFPipClick() {
    pulsaPuerta(6);
}
void Tform0::LabelProfeClick() {
    pulsaPuerta(7);
}
void Tform0::LabelCuesBClick() {
    pulsaPuerta(8);
}
void Tform0::LabelCuesEClick() {
    pulsaPuerta(9);
}
void Tform0::LabelAsistenteClick() {
    pulsaPuerta(11);
}

// Stops the scene, resets the help steps and hides the menu before going to the certificates
// screen, whatever navega returns.
void Tform0::LabelDejarClick() {
    if (PuertaAbriendose())
        return;
    if (escena_)
        escena_->Detiene();
    PasoAyuda = 0;
    hide();
    servicios_.navega(ui::IrCertificados{});
}

// In the scene the door frames are skipped: Paso is set to 110 and the zoom starts at once. In the
// static menu the door starts at PuertaX = x + 10, e.g. 404 for LabelFpS, and at y 170 for codes
// up to 6, 510 for the rest.
void Tform0::AbrePuerta(QLabel* puerta) {
    piloto->stop();
    if (!ModoEstatico) {
        Paso = 110;
        TimerZoom->start();
        return;
    }
    colorFondo(puerta, Qt::black);
    TimerTexto->stop();
    Bocadillo1->hide();
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    MuestraPista(puerta, false);
    PuertaX = puerta->x() + 10;
    PuertaY = PuertaElegida <= 6 ? 170 : 510;
    Paso = 0;
    Fotograma = 0;
    TimerPuerta->start();
}

// The old figure's patch is restored before the new patch is copied, so the saved background never
// holds a previous frame. When PasoFigura reports a stop the walk ends, the first bubble text
// shows and TimerTexto starts.
void Tform0::pilotoTimer() {
    const auto& figura = ImageList1();
    if (FiguraEnPantalla)
        mosaico->Restaura(RectFigura.topLeft(), fondoFigura_);
    const menu::CuadroFigura c = menu::PasoFigura(Paso, Fotograma, static_cast<int>(figura.size()));
    const QImage& cuadro = figura[static_cast<std::size_t>(c.fotograma)];
    RectFigura = QRect(c.en, cuadro.size());
    fondoFigura_ = mosaico->Copia(RectFigura);
    mosaico->Dibuja(RectFigura.topLeft(), cuadro);
    FiguraEnPantalla = true;
    if (c.parada) {
        piloto->stop();
        TimerTexto->start();
        MuestraPista(LabelCarreras, true);
        MuestraPista(LabelCat, true);
        Bocadillo1->show();
        Bocadillo1->raise();
        LabelBocadillo1->show();
        labelBocadillo2->hide();
    }
}

// Fires once: after 3000 ms it swaps the bubble's text and stops itself.
void Tform0::TimerTextoTimer() {
    labelBocadillo2->show();
    LabelBocadillo1->hide();
    TimerTexto->stop();
}

// The first tick takes the figure and bubble texts away. Later ticks put back the patch saved at
// the previous y, kept in UltimaYPuerta, before saving and drawing the next frame; on the last
// frame the zoom takes over.
void Tform0::TimerPuertaTimer() {
    const auto& marcos = ImageListPuerta();
    if (Paso == 0) {
        if (FiguraEnPantalla) {
            mosaico->Restaura(RectFigura.topLeft(), fondoFigura_);
            FiguraEnPantalla = false;
        }
        LabelBocadillo1->hide();
        labelBocadillo2->hide();
        piloto->stop();
    } else {
        capaPuerta->Restaura(QPoint(PuertaX, UltimaYPuerta), fondoPuerta_);
    }
    const menu::CuadroPuerta c = menu::PasoPuerta(QPoint(PuertaX, PuertaY), Paso, Fotograma);
    const QImage& cuadro = marcos[static_cast<std::size_t>(c.fotograma)];
    fondoPuerta_ = capaPuerta->Copia(QRect(c.en, cuadro.size()));
    capaPuerta->Dibuja(c.en, cuadro);
    UltimaYPuerta = c.en.y();
    if (c.ultimo) {
        TimerPuerta->stop();
        TimerZoom->start();
    }
}

// Each tick stretches BitmapParte over the rectangle PasoZoom gives and draws door frame 4 over it
// again, so the door stays on top; no rectangle ends the zoom.
void Tform0::TimerZoomTimer() {
    const std::optional<QRect> destino = menu::PasoZoom(PuertaElegida, BitmapParte.size(), Paso);
    if (!destino) {
        TimerZoom->stop();
        // The exit question is up: its answer decides. Opening the screen
        // now would cover the question and leave the program waiting for
        // an answer nobody can see.
        if (preguntaAbierta_) {
            puertaEnEspera_ = true;
            return;
        }
        // The finished door gets its balloon before the destination opens.
        MuestraPista(puertaDe(PuertaElegida), true);
        abreDestino();
        return;
    }
    capaPuerta->DibujaEstirado(*destino, BitmapParte);
    capaPuerta->Dibuja(QPoint(PuertaX, UltimaYPuerta), ImageListPuerta()[4]);
}

// puertaAbierta_ tells FormShow to clear the door's drawings on return. The assistant opens over
// the menu without hiding it; any other request is copied so the FP screen can take
// IntroHelicoptero, and the menu hides only when navega returns true.
void Tform0::abreDestino() {
    const PuertaMenu* p = puertaMenu(PuertaElegida);
    if (!p)
        return;
    puertaAbierta_ = true;
    if (std::holds_alternative<ui::IrAsistente>(p->destino)) {
        // Modal over the main screen, which stays where it is.
        ModoAsistente = true;
        servicios_.navega(p->destino);
        return;
    }
    ui::Peticion destino = p->destino;
    // The helicopter's introduction plays until the FP screen has shown it.
    if (auto* fp = std::get_if<ui::IrFPGradoMedio>(&destino))
        fp->introHelicoptero = IntroHelicoptero;
    if (escena_)
        escena_->Detiene();
    if (servicios_.navega(destino))
        hide();
}

// FormShow runs on the next pass of the event loop, and only if the menu is still visible then.
void Tform0::VuelveDelAsistente() {
    if (!isVisible())
        return;
    activateWindow();
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            FormShow(false);
    });
}

// ---------------------------------------------------------------------------
// Help panel (animated mode).

void Tform0::IniciaAyuda() {
    TimerAyuda->start();
}

// True from the start of the help timer, and still true after it stops while the panel is shown.
bool Tform0::AyudaAbierta() const {
    return TimerAyuda->isActive() || PanelAyuda->isVisible();
}

// Ticks every 200 ms: steps 1, 2, 4, 6 and 8 each add one line, the ninth tick stops the timer and
// resets the step, and the panel stays up. The helper figure's frame is (step - 1) modulo the
// frame count: with three frames, step 5 shows frame 1.
void Tform0::TimerAyudaTimer() {
    PanelAyuda->show();
    PanelAyuda->raise();
    BotRetroce->show();
    BotRetroce->raise();
    ++PasoAyuda;
    if (PasoAyuda >= 9) {
        TimerAyuda->stop();
        PasoAyuda = 0;
        return;
    }
    switch (PasoAyuda) {
    case 1:
        LabelAyu1->setText(TextoQ(14));
        break;
    case 2:
        LabelAyu2->setText(TextoQ(15));
        break;
    case 4:
        LabelAyu3->setText(TextoQ(16));
        break;
    case 6:
        LabelAyu4->setText(TextoQ(17));
        break;
    case 8:
        LabelAyu5->setText(TextoQ(18));
        break;
    default:
        break;
    }
    SonidoTecla(servicios_.sonidoActual(), true);
    MuestraFiguraAyuda(chica, static_cast<std::size_t>(PasoAyuda - 1) % ImageList1().size());
}

// The static menu's close goes through closeEvent and its question; in the scene the button only
// shuts the help and restarts the scene.
void Tform0::BotRetroceClick() {
    if (ModoEstatico) {
        close();
        return;
    }
    TimerAyuda->stop();
    PasoAyuda = 0;
    BotRetroce->hide();
    PanelAyuda->hide();
    if (escena_)
        escena_->Inicia();
}

// ---------------------------------------------------------------------------
// Showing, keys and the exit question.

void Tform0::FormShow(bool alMostrarse) {
    CierraBienvenida();
    // What the door drew goes once the screen comes back, as a window
    // uncovered by another is repainted.
    if (puertaAbierta_) {
        puertaAbierta_ = false;
        mosaico->Limpia();
        capaPuerta->Limpia();
        FiguraEnPantalla = false;
    }
    // Asked when the screen is shown again, not at every activation: the
    // activation that follows a No would ask again and again.
    if (Terminar && alMostrarse && !preguntando_ && !saliendo_) {
        close();
        if (saliendo_)
            return;
    }
    if (!isVisible())
        show();
    raise();
    // The scene restarts only when it exists and no help is open, so a help panel keeps it paused.
    if (!ModoEstatico && escena_ && !AyudaAbierta())
        escena_->Inicia();
}

// System-made shows are ignored; on others the door's drawings go at once, and FormShow waits
// until the show has finished.
void Tform0::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    borraPuerta();
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            FormShow();
    });
}

void Tform0::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Activations during the exit question do not call FormShow.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !preguntando_)
        FormShow(false);
}

// Returns true only when the answer is Yes. A missing question dialog leaves si true, so the
// program exits without asking.
bool Tform0::FormCloseQuery() {
    // Esc, the scene's exit icon and its exit zone can all ask while the
    // frames run: never two questions at once.
    if (preguntaAbierta_)
        return false;
    preguntando_ = true;
    bool si = true;
    if (TForm4* f = servicios_.pregunta(this)) {
        preguntaAbierta_ = true;
        si = f->PreguntaSiNo(TextoQ(49));
        preguntaAbierta_ = false;
    }
    // The activation that follows the question's close must not ask again.
    QTimer::singleShot(0, this, [this] { preguntando_ = false; });
    // A door waiting on the question is taken and cleared whichever the answer.
    const bool puertaEnEspera = std::exchange(puertaEnEspera_, false);
    if (!si) {
        // The door that finished opening meanwhile opens now.
        if (puertaEnEspera)
            TimerZoom->start();
        return false;
    }
    // saliendo_ is set first so closeEvent accepts without asking and FormShow does not ask again;
    // the display mode is restored before quitting.
    saliendo_ = true;
    show();
    raise();
    if (ResolucionCambiada)
        RestauraResolucion();
    Terminar = true;
    QCoreApplication::quit();
    return true;
}

// Showing again clears the door's drawing anyway: it goes now, and with it
// the two full-screen pictures it was drawn on, while another screen is up.
void Tform0::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous())
        borraPuerta();
}

void Tform0::borraPuerta() {
    mosaico->Limpia();
    capaPuerta->Limpia();
    FiguraEnPantalla = false;
}

// Every close, from Esc, the back button or the window frame, passes through the exit question
// unless exiting is already decided.
void Tform0::closeEvent(QCloseEvent* e) {
    if (saliendo_ || FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void Tform0::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// In the scene the wheel is passed on; the event still goes to QWidget afterwards.
void Tform0::wheelEvent(QWheelEvent* e) {
    if (!ModoEstatico && escena_)
        escena_->RuedaRaton();
    QWidget::wheelEvent(e);
}
