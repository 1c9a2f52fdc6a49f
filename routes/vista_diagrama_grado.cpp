// The Grado-Master-Doctorate diagram: the drawing, the panels that cover
// its parts and the sentence typed under it, stepped by the arrow button and
// two display-frame timers.

#include "routes/vista_diagrama_grado.h"

#include "core/enlace.h"
#include "ui/controles.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

using namespace sendalia;

namespace {

// A label whose text keeps the layout of its full width while the label
// itself is narrower, so widening it reveals the text left to right.
class EtiquetaQueSeDescubre final : public QLabel {
public:
    // The width passed here is the one the text is laid out and wrapped in, whatever the label's
    // own width.
    EtiquetaQueSeDescubre(QWidget* padre, int anchoCompleto)
        : QLabel(padre), anchoCompleto_(anchoCompleto) {}

protected:
    // The text is drawn in a rectangle of the full width; painting is clipped to the widget, so
    // only the part within its current width shows.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, 0, anchoCompleto_, height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    int anchoCompleto_;
};

// Layout of the diagram inside PanelGrado.
constexpr int AnchoGrado = 904;
constexpr int AltoGrado = 620;
// The fill colours of the boxes, in the order the drawing assigns them.
constexpr QColor ColorGrado(127, 178, 229);
constexpr QColor ColorMaster(150, 210, 150);
constexpr QColor ColorDoctorado(245, 170, 90);
constexpr QColor ColorTrabajo(250, 225, 110);
// Converts a layout rectangle given as x, y, width and height.
QRect aRect(const RectGrado& r) {
    return {r.x, r.y, r.ancho, r.alto};
}

// The head is a triangle filled in the pen's colour at b, its two sides 10 pixels long at 28°
// either side of the line back towards a. From (256,230) to (298,230) its back corners fall near
// (289.2, 225.3) and (289.2, 234.7).
void flecha(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QLineF l(b, a);
    QLineF ala1 = l;
    ala1.setLength(10);
    ala1.setAngle(l.angle() + 28);
    QLineF ala2 = l;
    ala2.setLength(10);
    ala2.setAngle(l.angle() - 28);
    QPainterPath punta(b);
    punta.lineTo(ala1.p2());
    punta.lineTo(ala2.p2());
    punta.closeSubpath();
    p.fillPath(punta, p.pen().color());
}

// Paints the whole diagram over a white ground; drawn again on every repaint.
void dibujaGrado(QPainter& p) {
    p.fillRect(0, 0, AnchoGrado, AltoGrado, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    auto caja = [&](const QRect& r, const QColor& c) {
        p.setBrush(c);
        p.drawRoundedRect(r, 10, 10);
    };
    // One colour per box in order, so the box table must not hold more entries than this array.
    const QColor colores[] = {ColorGrado, ColorMaster, ColorMaster, ColorDoctorado, ColorTrabajo};
    for (std::size_t i = 0; i < CajasGrado.size(); ++i)
        caja(aRect(CajasGrado[i].r), colores[i]);
    // Each arrow starts clear of the box it leaves, under its own panel.
    p.setPen(QPen(QColor(70, 70, 70), 3));
    flecha(p, {256, 230}, {298, 230});
    // The fork to the two Masters, and the research one on to the Doctorate.
    p.drawLine(QPointF(300, 192), QPointF(300, 282));
    flecha(p, {300, 192}, {305, 192});
    flecha(p, {300, 282}, {305, 282});
    flecha(p, {462, 282}, {468, 282});
    flecha(p, {802, 282}, {816, 282});
}

// Painted when shown: a kept picture of it would take 2 MB for a view few
// students open.
class DibujoGrado final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Nothing is cached, so each repaint calls the drawing again.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        dibujaGrado(p);
    }
};

} // namespace

// Builds the diagram hidden on the browsing surface and enables its entry button.
VistaDiagramaGrado::VistaDiagramaGrado(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    s_.menunuevo0->setEnabled(true);
    PanelGrado =
        ui::panel(s_.Panelinicio, "PanelGrado", QRect(60, 66, AnchoGrado, AltoGrado), Qt::white);
    // Created first, so the labels and covers made after it are stacked above the drawing.
    auto* dibujo = new DibujoGrado(PanelGrado);
    dibujo->setObjectName(QStringLiteral("ImagenGrado"));
    dibujo->setGeometry(0, 0, AnchoGrado, AltoGrado);
    // Each entry gives the label's number, its place, its font size in pixels and whether it is
    // bold.
    const struct {
        int n;
        QRect r;
        int pixeles;
        bool negrita;
    } etiquetas[] = {
        {0, {20, 8, 864, 36}, 26, true},     {4, {20, 46, 864, 26}, 18, false},
        {1, {30, 205, 220, 50}, 28, true},   {2, {20, 276, 240, 22}, 17, false},
        {7, {20, 298, 240, 22}, 17, false},  {12, {20, 320, 240, 22}, 15, false},
        {5, {306, 164, 150, 28}, 19, true},  {6, {306, 192, 150, 26}, 14, false},
        {10, {306, 266, 150, 32}, 19, true}, {11, {290, 322, 180, 22}, 15, false},
        {3, {290, 344, 180, 22}, 15, false}, {8, {470, 262, 325, 40}, 22, true},
        {9, {818, 372, 78, 60}, 14, true},
    };
    // The numbers 0 to 12 each appear once, naming the labels and placing them in the label array.
    for (const auto& e : etiquetas) {
        const QByteArray nombre = "LabelG" + QByteArray::number(e.n);
        QLabel* l = ui::etiqueta(PanelGrado, nombre.constData(), e.r);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(ui::fuente("Arial", e.pixeles, e.negrita));
        LabelG[static_cast<std::size_t>(e.n)] = l;
    }
    // Its 78-pixel-wide box is too narrow for a single line.
    LabelG[9]->setWordWrap(true);
    // A vertical word: one character a line.
    LabelGT = ui::etiqueta(PanelGrado, "LabelGT", QRect(818, 160, 78, 200));
    LabelGT->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelGT->setFont(ui::fuente("Arial", 16, true));
    // One name for each cover; the loop below takes as many as the cover array holds.
    static constexpr const char* cubiertas[] = {"PanelMueve1", "panelmueve2", "Panelmueve3",
                                                "Panelmueve4", "Panelmueve5", "Panelmueve6",
                                                "Panelmueve7"};
    // Each cover's starting left edge and width seed the animation, which from then on decides
    // them.
    std::array<AnimacionGrado::Panel, AnimacionGrado::Paneles> inicio{};
    for (std::size_t i = 0; i < PanelMueve.size(); ++i) {
        PanelMueve[i] = ui::panel(PanelGrado, cubiertas[i], aRect(CubiertasGrado[i]), Qt::white);
        inicio[i] = {CubiertasGrado[i].x, CubiertasGrado[i].ancho};
    }
    // The covers were created after the labels, so they hide the parts beneath them until the
    // animation narrows them.
    animacion_ = std::make_unique<AnimacionGrado>(inicio);
    // Created with zero width, so the sentence is hidden until the animation widens it.
    auto* texto = new EtiquetaQueSeDescubre(PanelGrado, AnimacionGrado::AnchoTextoFinal + 4);
    texto->setObjectName(QStringLiteral("LabelGTexto"));
    texto->setGeometry(30, 466, 0, 64);
    texto->setFont(ui::fuente("Arial", 18, true));
    LabelGTexto = texto;
    BotAvanza = ui::boton(PanelGrado, "BotAvanza", QRect(656, 472, 90, 52));
    {
        // The arrow icon is drawn with the diagram's own arrow routine on a transparent 64×36
        // picture.
        QPixmap icono(64, 36);
        icono.fill(Qt::transparent);
        QPainter p(&icono);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 90, 170), 6));
        flecha(p, {6, 18}, {56, 18});
        BotAvanza->setIcon(icono);
        BotAvanza->setIconSize(icono.size());
    }
    BotAcabarG = ui::boton(PanelGrado, "BotAcabarG", QRect(764, 472, 120, 52));
    BotAcabarG->setFont(ui::fuente("Arial", 16, true));
    PanelGrado->hide();

    // One step a display frame: the animation's pace is counted in steps.
    Timergrado = new QTimer(this);
    Timergrado->setObjectName(QStringLiteral("Timergrado"));
    Timergrado->setInterval(16);
    Timerfrase = new QTimer(this);
    Timerfrase->setObjectName(QStringLiteral("Timerfrase"));
    Timerfrase->setInterval(16);

    connect(s_.menunuevo0, &QPushButton::clicked, this, [this] { menunuevo0Click(); });
    connect(BotAvanza, &QPushButton::clicked, this, [this] { BotAvanzaClick(); });
    connect(BotAcabarG, &QPushButton::clicked, this, [this] { BotAcabarGClick(); });
    connect(Timergrado, &QTimer::timeout, this, [this] { TimergradoTimer(); });
    connect(Timerfrase, &QTimer::timeout, this, [this] { TimerfraseTimer(); });
}

// Copies the animation's state onto the widgets after every change: cover positions, sentence,
// arrow button and timers.
void VistaDiagramaGrado::muestraGrado() {
    const AnimacionGrado& a = *animacion_;
    for (std::size_t i = 0; i < PanelMueve.size(); ++i) {
        QWidget* c = PanelMueve[i];
        const AnimacionGrado::Panel& p = a.paneles()[i];
        // Only the left edge and width come from the animation; each cover keeps its top and
        // height, and one of zero width is hidden.
        c->setGeometry(p.izquierda, c->y(), p.ancho, c->height());
        c->setVisible(p.ancho > 0);
    }
    QString texto;
    // The sentence is the animation's text numbers in order, joined by single spaces.
    for (int t : a.texto())
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) + TextoQ(t);
    if (LabelGTexto->text() != texto)
        LabelGTexto->setText(texto);
    // Widening the label by the animation's text width reveals the sentence from the left.
    LabelGTexto->resize(a.anchoTexto(), LabelGTexto->height());
    BotAvanza->setEnabled(a.flechaActiva());
    // A running timer is left alone, since starting it again would restart its interval.
    for (auto [timer, activo] :
         {std::pair{Timergrado, a.timerPaso()}, std::pair{Timerfrase, a.timerTexto()}})
        if (!activo)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    PasoGrado = a.paso();
}

// The main menu stays disabled while the diagram covers it.
void VistaDiagramaGrado::habilitaMenu(bool si) {
    // The diagram's own entry button is not among these, so it is never disabled here.
    for (QPushButton* b :
         {s_.MenuCarUni1, s_.menuCarUni3, s_.Menui3, s_.menui2, s_.Menui4, s_.menui6, s_.menui5})
        b->setEnabled(si);
}

void VistaDiagramaGrado::menunuevo0Click() {
    s_.PanelMenu3->hide();
    marco_.OcultaAyuda();
    PanelGrado->show();
    PanelGrado->raise();
    habilitaMenu(false);
    BotAcabarG->setText(TextoQ(222));
    // Label n gets text a, followed by a space and text b when b is not 0.
    const struct {
        int n;
        int a;
        int b;
    } textos[] = {{6, 466, 0},   {4, 552, 0},    {9, 485, 0},   {5, 550, 0},   {10, 550, 0},
                  {1, 522, 0},   {8, 551, 0},    {0, 502, 0},   {7, 666, 665}, {2, 670, 664},
                  {3, 667, 665}, {11, 668, 664}, {12, 669, 665}};
    // Captions are set on each opening, so they follow the language in use.
    for (const auto& t : textos)
        LabelG[static_cast<std::size_t>(t.n)]->setText(
            TextoQ(t.a) + (t.b ? QStringLiteral(" ") + TextoQ(t.b) : QString()));
    QString vertical;
    // Each character is followed by a line break, so "ab" becomes "a\nb\n".
    for (QChar c : TextoQ(671))
        vertical += c + QStringLiteral("\n");
    LabelGT->setText(vertical);
    // The animation is restarted before the first display of it.
    animacion_->abre();
    muestraGrado();
}

void VistaDiagramaGrado::BotAvanzaClick() {
    animacion_->avanza();
    muestraGrado();
}

// Each tick of this timer advances the animation's steps by one.
void VistaDiagramaGrado::TimergradoTimer() {
    animacion_->tickPaso();
    muestraGrado();
}

// Each tick of this timer advances the typed sentence by one.
void VistaDiagramaGrado::TimerfraseTimer() {
    animacion_->tickTexto();
    muestraGrado();
}

void VistaDiagramaGrado::BotAcabarGClick() {
    PanelGrado->hide();
    // The finished state is displayed once more so the widgets and timers follow it, then the main
    // menu is enabled again.
    animacion_->acaba();
    muestraGrado();
    habilitaMenu(true);
    marco_.MuestraAyuda(1);
}
