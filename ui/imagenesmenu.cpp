/*
 * Draws the program's picture lists in code with QPainter: eight 56x168 figure frames, five door
 * frames and 21 icons of 30x30. Each public list function keeps a function-local static vector,
 * filled by dibuja on the first call. The pictures are therefore drawn once and afterwards shared
 * by const reference. dibuja calls a drawing function for indices 0 to count-1 and keeps them in
 * that order. MuestraFiguraAyuda puts one figure frame on a label and ignores indices past the
 * end.
 */
#include "ui/imagenesmenu.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int kAncho = 56;
constexpr int kAlto = 168;

QImage lienzo(int ancho, int alto, const QColor& fondo) {
    // A premultiplied alpha format, so the figure's transparent canvas stays transparent where
    // nothing is painted.
    QImage i(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    i.fill(fondo);
    return i;
}

// A student with a school bag, seen from the side while walking (phase
// 0..5), standing (6) or waving (7).
QImage figura(int fotograma) {
    QImage img = lienzo(kAncho, kAlto, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Frames 0 to 5 advance the phase by pi/3, one full stride over six frames. Frames 6 and 7 get
    // zero phase, so the legs are together and there is no bounce. Example: frame 1 gives
    // fase=pi/3, paso of about 0.866 and bote=1.5.
    const double fase = fotograma < 6 ? fotograma * M_PI / 3.0 : 0.0;
    const double paso = fotograma < 6 ? std::sin(fase) : 0.0;
    const double bote = fotograma < 6 ? std::abs(std::cos(fase)) * 3 : 0.0;
    const QColor piel(240, 200, 160);
    const QColor pelo(90, 50, 20);
    const QColor camiseta(40, 110, 200);
    const QColor pantalon(40, 40, 90);
    const double cx = 28;
    // The bounce of up to 3 pixels lowers the whole figure.
    const double top = 8 + bote;

    // Legs.
    p.setPen(QPen(pantalon, 9, Qt::SolidLine, Qt::RoundCap));
    const double cadera = top + 92;
    // The legs spread from the hip in opposite directions by 14*paso; at paso=0 both are vertical
    // and overlap.
    p.drawLine(QPointF(cx, cadera), QPointF(cx + 14 * paso, cadera + 54));
    p.drawLine(QPointF(cx, cadera), QPointF(cx - 14 * paso, cadera + 54));
    p.setPen(QPen(QColor(30, 30, 30), 8, Qt::SolidLine, Qt::RoundCap));
    // The shoes extend 7 pixels to the right of each foot, so the figure faces right.
    p.drawLine(QPointF(cx + 14 * paso, cadera + 56), QPointF(cx + 14 * paso + 7, cadera + 56));
    p.drawLine(QPointF(cx - 14 * paso, cadera + 56), QPointF(cx - 14 * paso + 7, cadera + 56));

    // Bag behind the back.
    p.setPen(QPen(QColor(120, 40, 20), 1));
    p.setBrush(QColor(200, 60, 40));
    // The bag is drawn before the body, so the body covers part of it.
    p.drawRoundedRect(QRectF(cx - 20, top + 42, 14, 34), 4, 4);

    // Body.
    p.setPen(Qt::NoPen);
    p.setBrush(camiseta);
    p.drawRoundedRect(QRectF(cx - 11, top + 38, 22, 58), 7, 7);

    // Arms: swinging while walking, one raised when waving.
    p.setPen(QPen(piel, 6, Qt::SolidLine, Qt::RoundCap));
    const QPointF hombro(cx, top + 46);
    // Frame 7 raises one arm. In the other frames each arm swings against the leg on its side, and
    // at paso=0 (frame 6) both hang straight.
    if (fotograma == 7) {
        p.drawLine(hombro, QPointF(cx + 18, top + 20));
        p.drawLine(hombro, QPointF(cx - 4, top + 86));
    } else {
        p.drawLine(hombro, QPointF(cx - 12 * paso, top + 84));
        p.drawLine(hombro, QPointF(cx + 12 * paso, top + 84));
    }

    // Head.
    p.setPen(Qt::NoPen);
    p.setBrush(piel);
    p.drawEllipse(QPointF(cx + 2, top + 22), 14, 16);
    p.setBrush(pelo);
    QPainterPath cabello;
    cabello.moveTo(cx - 13, top + 22);
    cabello.cubicTo(cx - 14, top - 2, cx + 18, top - 2, cx + 16, top + 16);
    cabello.lineTo(cx - 2, top + 12);
    cabello.closeSubpath();
    p.drawPath(cabello);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(cx + 9, top + 21), 1.8, 2.2);
    p.setPen(QPen(QColor(150, 60, 50), 1.5));
    // Qt arc angles are in sixteenths of a degree: a 140-degree arc from 200 degrees, along the
    // lower part of the box.
    p.drawArc(QRectF(cx + 4, top + 26, 8, 5), 200 * 16, 140 * 16);
    return img;
}

// A wooden door opening toward the viewer, frame 0 shut to 4 wide open.
QImage puerta(int fotograma) {
    // The dark fill shows only as the 3-pixel frame around the light.
    QImage img = lienzo(kAncho, kAlto, QColor(20, 12, 6));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The light beyond the doorway.
    QLinearGradient luz(0, 0, 0, kAlto);
    luz.setColorAt(0, QColor(255, 250, 200));
    luz.setColorAt(1, QColor(255, 200, 90));
    // The light covers everything but 3 pixels at the left, right and top; at the bottom it
    // reaches kAlto.
    p.fillRect(QRect(3, 3, kAncho - 6, kAlto - 3), luz);
    const double abierto = fotograma / 4.0;
    // The leaf narrows to 20% of the opening at frame 4. Example: frame 2 gives abierto=0.5 and
    // ancho=50*0.6=30.
    const double ancho = (kAncho - 6) * (1.0 - 0.8 * abierto);
    QLinearGradient madera(0, 0, ancho, 0);
    madera.setColorAt(0, QColor(150, 90, 40));
    madera.setColorAt(1, QColor(110, 60, 25));
    QPolygonF hoja;
    // The free edge stretches up to 10 pixels above and below the frame as the door opens.
    const double alzado = 10 * abierto;
    hoja << QPointF(3, 3) << QPointF(3 + ancho, 3 - alzado) << QPointF(3 + ancho, kAlto + alzado)
         << QPointF(3, kAlto);
    p.setPen(QPen(QColor(70, 35, 10), 1.5));
    p.setBrush(madera);
    p.drawPolygon(hoja);
    p.setBrush(QColor(230, 190, 60));
    // The knob sits at 82% of the leaf's width, at mid height.
    p.drawEllipse(QPointF(3 + ancho * 0.82, kAlto / 2.0), 3, 3);
    return img;
}

QImage icono(int n) {
    static const QColor colores[] = {QColor(220, 60, 40),  QColor(40, 140, 60),
                                     QColor(40, 90, 200),  QColor(230, 160, 20),
                                     QColor(140, 60, 170), QColor(30, 150, 160)};
    QImage img = lienzo(30, 30, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // 6 is a multiple of 3, so n%6 also fixes the shape. The 21 icons therefore repeat six
    // pictures; for example icon 20 equals icon 2, a blue ball.
    const QColor c = colores[n % 6];
    p.setPen(QPen(c.darker(140), 1.5));
    p.setBrush(c);
    switch (n % 3) {
    case 0: // a book
        p.drawRoundedRect(QRectF(6, 5, 18, 21), 2, 2);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(QPointF(10, 10), QPointF(20, 10));
        p.drawLine(QPointF(10, 14), QPointF(20, 14));
        break;
    case 1: // a pointer arrow
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(16, 11), QPointF(16, 5), QPointF(26, 15),
                                 QPointF(16, 25), QPointF(16, 19), QPointF(5, 19)}));
        break;
    default: // a ball
        p.drawEllipse(QPointF(15, 15), 10, 10);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 11), 3, 3);
        break;
    }
    return img;
}

} // namespace

namespace {

// Images are pushed in index order, so element i is f(i).
std::vector<QImage> dibuja(int cuantas, QImage (*f)(int)) {
    std::vector<QImage> v;
    for (int i = 0; i < cuantas; ++i)
        v.push_back(f(i));
    return v;
}

} // namespace

const std::vector<QImage>& ImageList1() {
    // A function-local static is initialised once, on the first call, and is shared by every
    // caller afterwards.
    static const std::vector<QImage> l = dibuja(8, figura);
    return l;
}

const std::vector<QImage>& ImageListPuerta() {
    static const std::vector<QImage> l = dibuja(5, puerta);
    return l;
}

const std::vector<QImage>& ImageListIconos() {
    // The browsers' group lists use icons up to 19, the professions list 20.
    static const std::vector<QImage> l = dibuja(21, icono);
    return l;
}

void MuestraFiguraAyuda(QLabel* chica, std::size_t fotograma) {
    const auto& figura = ImageList1();
    // The index is unsigned, so only the upper bound needs checking; past the end, the label keeps
    // its current picture.
    if (fotograma < figura.size())
        chica->setPixmap(QPixmap::fromImage(figura[fotograma]));
}
