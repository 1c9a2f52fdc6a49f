// The pictures of the six themes of the main screen: the theme picture, the
// wall part tiled behind the doors (one door niche per 174-pixel column), the
// floor tile, the side frames and the side-door sign. Their colours follow
// each theme's five colours: H oriental, I Inca, C castle, N snow, A Aztec,
// P prehistoric.
#include "data/generador/dibujo.h"
#include "data/generador/generador.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

using namespace gen::dibujo;

// The wall part: the doors stand 174 pixels apart; the upper row's door label
// is at y 81..201 and the lower row's falls at 175..295 of the second tile,
// so one tall niche holds both.
constexpr int kParteAncho = 174;
// Wall part height; kNicho runs from y 58 down 247 rows to 305, so its bottom edge meets the
// bottom edge of every wall part exactly.
constexpr int kParteAlto = 305;
// Spans x 36 to 138 and y 58 to 305, so its centre x is 87, half of kParteAncho; parteInca
// hard-codes that 87 for the sun's rays. Every part function shapes its doorway from this
// rectangle.
const QRectF kNicho(36, 58, 102, 247);
// Floor tiles are kSuelo square; several floors split them at 48, half of this, with that number
// written out.
constexpr int kSuelo = 96;
// The frame functions draw with literal 40 and 96 rather than reading this size, so changing it
// means changing those rectangles too.
const QSize kMarco(40, 96);
// The sign is 104 by 72: the board takes x 2 to 102 and rows 2 to 40, and the post under it runs
// from row 40 to the bottom.
const QSize kRotulo(104, 72);
// The theme pictures place everything with literal coordinates inside 200 by 150.
const QSize kImagen(200, 150);

// Straight sides run up to r.top() + h, with h = 0.85 × width, and then two quadratic curves meet
// at the top centre. For kNicho (width 102) h is 86.7, so the sides rise to y 144.7 and the
// curves' control points sit at y 79.7 above each side. A rectangle shorter than h would put the
// start of the curves below r.bottom().
QPainterPath arcoApuntado(const QRectF& r) {
    QPainterPath p;
    const double h = r.width() * 0.85;
    p.moveTo(r.left(), r.bottom());
    p.lineTo(r.left(), r.top() + h);
    p.quadTo(r.left(), r.top() + h * 0.25, r.center().x(), r.top());
    p.quadTo(r.right(), r.top() + h * 0.25, r.right(), r.top() + h);
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

// The bottom corners keep the full width and the top corners move in by estrecha on each side.
// With 0 the shape is a plain rectangle, as parteOriental uses it. With 14 on kNicho the top runs
// from x 50 to 124.
QPainterPath trapecio(const QRectF& r, double estrecha) {
    QPainterPath p;
    p.moveTo(r.left(), r.bottom());
    p.lineTo(r.left() + estrecha, r.top());
    p.lineTo(r.right() - estrecha, r.top());
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

// The shape climbs in escalones square steps of paso from each side toward a flat top. For kNicho
// with 3 steps of 8, the left edge starts at y 82 and goes (44,82), (44,74), (52,74), (52,66),
// (60,66), (60,58). The top then runs to x 114, and the right side mirrors the left down to
// (138,82). The width must exceed 2 × escalones × paso (48 here) or the two staircases cross.
QPainterPath escalonado(const QRectF& r, int escalones, double paso) {
    QPainterPath p;
    p.moveTo(r.left(), r.bottom());
    double x = r.left(), y = r.top() + escalones * paso;
    p.lineTo(x, y);
    for (int i = 0; i < escalones; ++i) {
        x += paso;
        p.lineTo(x, y);
        y -= paso;
        p.lineTo(x, y);
    }
    // The right staircase is collected from the outer edge inward, the same way the left one was
    // walked. It is then replayed backwards so that the path descends from the top to the right
    // edge.
    double xd = r.right(), yd = r.top() + escalones * paso;
    QPolygonF derecha;
    for (int i = 0; i < escalones; ++i) {
        derecha << QPointF(xd, yd);
        xd -= paso;
        derecha << QPointF(xd, yd);
        yd -= paso;
    }
    // After both loops y and yd both equal r.top(), so this is the flat top from left + escalones
    // × paso to right − escalones × paso.
    p.lineTo(xd, y);
    for (int i = static_cast<int>(derecha.size()) - 1; i >= 0; --i)
        p.lineTo(derecha[i]);
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

// The dark inside of a doorway with a frame around it.
void nicho(QPainter& p, const QPainterPath& forma, QColor marco, double grosor, QColor fondo) {
    p.setPen(QPen(marco, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The gradient is anchored to kNicho's rows, not to the path's bounds. Every doorway shape
    // therefore darkens from y 58 down, whatever its own outline.
    QLinearGradient g(kNicho.topLeft(), kNicho.bottomLeft());
    g.setColorAt(0, fondo.darker(180));
    g.setColorAt(1, fondo);
    p.setBrush(g);
    p.drawPath(forma);
    p.setPen(QPen(marco.darker(150), 1));
    p.setBrush(Qt::NoBrush);
    // A second outline, shifted down and right by half the frame width plus half a pixel, gives an
    // inner shadow line. For a frame of 7 the shift is 4 pixels.
    p.drawPath(forma.translated(grosor / 2 + 0.5, grosor / 2 + 0.5));
}

// ---------------------------------------------------------------- parts

struct Sillar {
    // Settings for muro, which hands all six fields to sillares in this order, with the seed and a
    // literal 2 between junta and variacion.
    double ancho, alto;
    QColor piedra, junta;
    int variacion;
    double radio;
};

// A wall of blocks with grain, ready for the theme's details.
QImage muro(const Sillar& s, int granoAmplitud, unsigned semilla) {
    // The canvas starts in the joint colour, and the blocks are painted over it.
    QImage img = lienzo(kParteAncho, kParteAlto, s.junta);
    {
        // The painter lives in its own block so that painting has ended before grano changes the
        // pixels directly. The other functions do the same with p.end() before grano.
        QPainter p(&img);
        suave(p);
        sillares(p, QRectF(0, 0, kParteAncho, kParteAlto), s.ancho, s.alto, s.piedra, s.junta,
                 semilla, 2, s.variacion, s.radio);
    }
    // The grain gets semilla + 1 rather than the block seed itself.
    grano(img, granoAmplitud, semilla + 1);
    return img;
}

// There is no grain pass here, so the boards, beam and studs keep flat colours.
QImage parteOriental() {
    QImage img = lienzo(kParteAncho, kParteAlto, QColor(176, 36, 28));
    QPainter p(&img);
    suave(p);
    // Lacquered red boards, dark beams, gold studs.
    for (int x = 0; x < kParteAncho; x += 29)
        p.fillRect(QRectF(x, 0, 1, kParteAlto), QColor(140, 24, 20));
    // The beam covers rows 0 to 16 with a gold strip below it at 16 to 20. The studs are centred
    // in the beam at y 8, every 22 pixels from x 8 to 162.
    p.fillRect(QRectF(0, 0, kParteAncho, 16), QColor(40, 28, 24));
    p.fillRect(QRectF(0, 16, kParteAncho, 4), QColor(212, 170, 60));
    for (int x = 8; x < kParteAncho; x += 22) {
        p.setBrush(QColor(232, 196, 80));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 8), 2.5, 2.5);
    }
    // Eave over the door.
    QPainterPath tejado;
    // The eave overhangs the doorway by 22 pixels on each side (x 14 to 160) and arches up toward
    // y 30. Its lower edge at y 56 stays just above the doorway top at 58.
    tejado.moveTo(kNicho.left() - 22, 48);
    tejado.quadTo(kNicho.center().x(), 30, kNicho.right() + 22, 48);
    tejado.lineTo(kNicho.right() + 10, 56);
    tejado.lineTo(kNicho.left() - 10, 56);
    tejado.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 30), 1));
    p.setBrush(QColor(30, 90, 70));
    p.drawPath(tejado);
    nicho(p, trapecio(kNicho, 0), QColor(212, 170, 60), 5, QColor(40, 14, 10));
    // Lanterns on both sides.
    for (double x : {16.0, kParteAncho - 16.0}) {
        p.setPen(QPen(QColor(40, 28, 24), 1));
        // Each cord hangs from the beam's lower edge at 20 down to 92, where the upper cap begins.
        p.drawLine(QPointF(x, 20), QPointF(x, 92));
        // The gradient radius of 18 is larger than the body's half-height of 15. The body's rim
        // therefore reaches only about 0.83 of the way to the outer red, and the ellipse keeps the
        // dark 1-pixel pen set above.
        QRadialGradient luz(QPointF(x, 108), 18);
        luz.setColorAt(0, QColor(255, 230, 140));
        luz.setColorAt(1, QColor(230, 60, 30));
        p.setBrush(luz);
        p.drawEllipse(QPointF(x, 108), 11, 15);
        p.fillRect(QRectF(x - 6, 91, 12, 3), QColor(212, 170, 60));
        p.fillRect(QRectF(x - 6, 122, 12, 3), QColor(212, 170, 60));
    }
    return img;
}

QImage parteInca() {
    QImage img = lienzo(kParteAncho, kParteAlto, QColor(96, 88, 78));
    QPainter p(&img);
    suave(p);
    // Fitted stones of uneven size, as in Inca walls.
    std::mt19937 azar(3);
    std::uniform_int_distribution<int> ancho(22, 44), tono(-14, 14);
    // Each row's height is 18 + (fila × 7) % 9, which gives 18, 25, 23, 21, 19, 26 … and stays
    // within 18 to 26. The last row may run past row 305 and is cut off by the image edge.
    for (int y = 0, fila = 0; y < kParteAlto; ++fila) {
        const int alto = 18 + (fila * 7) % 9;
        // Each row starts further left by (fila × 13) % 30 (0, 13, 26, 9 …), so vertical joints do
        // not line up from row to row.
        for (int x = -((fila * 13) % 30); x < kParteAncho;) {
            const int w = ancho(azar);
            const int t = tono(azar);
            // The tone moves all three channels together by −14 to 14, so stones stay grey-brown
            // and every channel stays within 132 to 164.
            const QColor c(150 + t, 138 + t, 118 + t);
            p.setPen(QPen(QColor(80, 72, 62), 1.4));
            p.setBrush(c);
            // Each stone is inset 1 pixel on every side, so the dark base shows as a 2-pixel joint
            // between neighbours.
            p.drawRoundedRect(QRectF(x + 1, y + 1, w - 2, alto - 2), 5, 5);
            x += w;
        }
        y += alto;
    }
    // The first painter ends before grano, and a fresh one draws the doorway and sun afterwards,
    // so those two are left without grain.
    p.end();
    grano(img, 6, 21);
    QPainter q(&img);
    suave(q);
    nicho(q, trapecio(kNicho, 14), QColor(120, 100, 70), 6, QColor(50, 30, 20));
    // Sun of gold over the door.
    q.setPen(QPen(QColor(247, 202, 98), 2.5, Qt::SolidLine, Qt::RoundCap));
    q.setBrush(QColor(247, 202, 98));
    // The disc sits on the doorway's centre line at y 30 with radius 13. The 12 rays go every 30
    // degrees from radius 15 to 22, using the round-capped pen set above.
    q.drawEllipse(QPointF(kNicho.center().x(), 30), 13, 13);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        // The literal 87 equals kNicho.center().x(); the rays and the disc only stay centred
        // together while that holds.
        q.drawLine(QPointF(87 + 15 * std::cos(a), 30 + 15 * std::sin(a)),
                   QPointF(87 + 22 * std::cos(a), 30 + 22 * std::sin(a)));
    }
    return img;
}

QImage parteCastillo() {
    // Blocks are 29 by 17 with 1.5 rounding; grain strength is 7 and the seed is 5.
    QImage img = muro({29, 17, QColor(150, 146, 140), QColor(96, 92, 90), 14, 1.5}, 7, 5);
    QPainter q(&img);
    suave(q);
    nicho(q, arcoApuntado(kNicho), QColor(188, 119, 99), 7, QColor(40, 26, 18));
    // Torches.
    for (double x : {16.0, kParteAncho - 16.0}) {
        q.fillRect(QRectF(x - 2, 96, 4, 22), QColor(80, 50, 30));
        q.fillRect(QRectF(x - 5, 94, 10, 4), QColor(60, 60, 60));
        // The flame ellipse reaches 14 pixels up and down but the gradient only 12. The last stop
        // is fully transparent, so the flame's tips fade out.
        QRadialGradient fuego(QPointF(x, 84), 12);
        fuego.setColorAt(0, QColor(255, 240, 150));
        fuego.setColorAt(0.5, QColor(250, 160, 30));
        fuego.setColorAt(1, QColor(222, 115, 18, 0));
        q.setPen(Qt::NoPen);
        q.setBrush(fuego);
        q.drawEllipse(QPointF(x, 84), 9, 14);
    }
    return img;
}

QImage parteNieve() {
    // Large pale blocks, 44 by 22 with 4 rounding, and the lightest grain (4).
    QImage img = muro({44, 22, QColor(226, 238, 250), QColor(160, 190, 222), 8, 4}, 4, 13);
    QPainter q(&img);
    suave(q);
    nicho(q, arco(kNicho), QColor(250, 252, 255), 7, QColor(20, 40, 90));
    // Icicles along the top.
    q.setPen(Qt::NoPen);
    // A white strip covers rows 0 to 7, and the icicles hang from row 6 so they join it.
    q.fillRect(QRectF(0, 0, kParteAncho, 7), QColor(250, 252, 255));
    // An icicle is drawn every 9 pixels from x 3 to 165, 19 in all. Each is 8 + (x × 7) % 13
    // pixels long: x 3 gives 16, x 12 gives 14, and the range is 8 to 20.
    for (int x = 3; x < kParteAncho; x += 9) {
        const double largo = 8 + (x * 7) % 13;
        QPolygonF gota;
        gota << QPointF(x - 3, 6) << QPointF(x + 3, 6) << QPointF(x, 6 + largo);
        q.setBrush(QColor(214, 234, 252));
        q.drawPolygon(gota);
    }
    return img;
}

QImage parteAzteca() {
    QImage img = muro({34, 20, QColor(190, 168, 120), QColor(130, 110, 76), 12, 1.5}, 6, 23);
    QPainter q(&img);
    suave(q);
    // Step-fret frieze (xicalcoliuhqui) in the theme's greens. The static
    // menu writes the centre's name and the year in yellow across the top 64
    // rows, so the frieze fills them and its fret stays dark.
    q.fillRect(QRectF(0, 4, kParteAncho, 60), QColor(0, 100, 54));
    // A 2-pixel gold line marks the top of the frieze at rows 4 to 6.
    q.fillRect(QRectF(0, 4, kParteAncho, 2), QColor(250, 230, 120));
    q.setPen(QPen(QColor(0, 72, 40), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    q.setBrush(Qt::NoBrush);
    // A fret repeats every 29 pixels from x −10, seven in all. The first starts off the left edge
    // so the pattern runs in from the border. Each polyline goes up, right 18, down 12, back left
    // 10, up 6 and in 5, so it curls into a square hook.
    for (int x = -10; x < kParteAncho; x += 29) {
        QPolygonF greca;
        greca << QPointF(x, 44) << QPointF(x, 26) << QPointF(x + 18, 26) << QPointF(x + 18, 38)
              << QPointF(x + 8, 38) << QPointF(x + 8, 32) << QPointF(x + 13, 32);
        q.drawPolyline(greca);
    }
    // Three steps of 8 give the stepped doorway traced in escalonado, with a flat top from x 60 to
    // 114.
    nicho(q, escalonado(kNicho, 3, 8), QColor(0, 110, 60), 6, QColor(30, 20, 10));
    return img;
}

QImage partePrehistoria() {
    QImage img = lienzo(kParteAncho, kParteAlto, QColor(140, 104, 70));
    QPainter p(&img);
    suave(p);
    std::mt19937 azar(41);
    std::uniform_real_distribution<double> u(0, 1);
    // There are 70 overlapping blotches, 10 to 32 pixels wide and 6 to 20 high. t runs from −20 to
    // 19 because u stays below 1, which keeps each channel inside 56 to 169.
    for (int i = 0; i < 70; ++i) {
        const QPointF c(u(azar) * kParteAncho, u(azar) * kParteAlto);
        const int t = static_cast<int>(u(azar) * 40) - 20;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150 + t, 112 + t, 76 + t));
        p.drawEllipse(c, 10 + u(azar) * 22, 6 + u(azar) * 14);
    }
    // The blotches get grain, and the cave and paintings drawn with q afterwards do not.
    p.end();
    grano(img, 8, 43);
    QPainter q(&img);
    suave(q);
    // Cave mouth: an irregular rounded opening.
    QPainterPath cueva;
    // The opening rises from the doorway's bottom-left corner to an apex at (80, 58), left of the
    // centre 87, which makes it lopsided. Its control points lie outside kNicho's sides, so the
    // curves bulge a few pixels past them.
    cueva.moveTo(kNicho.left(), kNicho.bottom());
    cueva.cubicTo(kNicho.left() - 6, 140, kNicho.left() + 4, 62, 80, kNicho.top());
    cueva.cubicTo(112, 52, kNicho.right() + 8, 110, kNicho.right(), kNicho.bottom());
    cueva.closeSubpath();
    nicho(q, cueva, QColor(96, 66, 40), 6, QColor(30, 18, 10));
    // Paintings: a hand and a small bison in ochre.
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(170, 60, 30));
    q.drawEllipse(QPointF(17, 60), 6, 7);
    // Five fingers 3.2 pixels apart rise from the palm. The first is 6 pixels lower (row 50), the
    // middle one 4 pixels higher (row 40), and the rest start at row 44.
    for (int i = 0; i < 5; ++i)
        q.drawRoundedRect(QRectF(10 + i * 3.2, 44 - (i == 0 ? -6 : (i == 2 ? 4 : 0)), 2.4, 12), 1,
                          1);
    q.setBrush(QColor(120, 40, 20));
    // The bison has a body ellipse and a head, and four 2-pixel legs from row 45 to 53 hang under
    // the body.
    q.drawEllipse(QPointF(152, 40), 12, 7);
    q.drawEllipse(QPointF(162, 37), 5, 5);
    q.setPen(QPen(QColor(120, 40, 20), 2));
    for (double x : {144.0, 148.0, 156.0, 160.0})
        q.drawLine(QPointF(x, 45), QPointF(x, 53));
    return img;
}

// ---------------------------------------------------------------- floors

QImage sueloOriental() {
    // The woven look is a 1-pixel darker line every 3 rows.
    QImage img = lienzo(kSuelo, kSuelo, QColor(214, 196, 140));
    QPainter p(&img);
    // Tatami: woven rows and a dark border every half tile.
    for (int y = 0; y < kSuelo; y += 3)
        p.fillRect(QRectF(0, y, kSuelo, 1), QColor(196, 176, 120));
    // Borders run across the top (rows 0 to 4) and the middle (48 to 52). The vertical borders sit
    // at x 0 in the top half and at x 48 in the bottom half, so the mats alternate like bricks.
    p.fillRect(QRectF(0, 0, kSuelo, 4), QColor(60, 70, 50));
    p.fillRect(QRectF(0, 48, kSuelo, 4), QColor(60, 70, 50));
    p.fillRect(QRectF(0, 0, 4, 48), QColor(60, 70, 50));
    p.fillRect(QRectF(48, 48, 4, 48), QColor(60, 70, 50));
    p.end();
    grano(img, 5, 51);
    return img;
}

QImage sueloInca() {
    QImage img = lienzo(kSuelo, kSuelo, QColor(200, 160, 110));
    QPainter p(&img);
    suave(p);
    // Stepped cross (chakana) on woven cloth.
    for (int y = 0; y < kSuelo; y += 2)
        p.fillRect(QRectF(0, y, kSuelo, 1), QColor(190, 150, 100));
    // The lambda is given its own painter q and draws the cross around c = 48, the tile's centre.
    envolver(p, QSize(kSuelo, kSuelo), [](QPainter& q) {
        QPolygonF cruz;
        // a is half the width of each arm, b is where the step sits, and e is the arm length. With
        // c 48 the cross reaches from 26 to 70 on both axes.
        const double c = 48, a = 6, b = 14, e = 22;
        cruz << QPointF(c - a, c - e) << QPointF(c + a, c - e) << QPointF(c + a, c - b)
             << QPointF(c + b, c - b) << QPointF(c + b, c - a) << QPointF(c + e, c - a)
             << QPointF(c + e, c + a) << QPointF(c + b, c + a) << QPointF(c + b, c + b)
             << QPointF(c + a, c + b) << QPointF(c + a, c + e) << QPointF(c - a, c + e)
             << QPointF(c - a, c + b) << QPointF(c - b, c + b) << QPointF(c - b, c + a)
             << QPointF(c - e, c + a) << QPointF(c - e, c - a) << QPointF(c - b, c - a)
             << QPointF(c - b, c - b) << QPointF(c - a, c - b);
        q.setPen(QPen(QColor(110, 20, 20), 2));
        q.setBrush(QColor(160, 40, 30));
        q.drawPolygon(cruz);
        q.setBrush(QColor(247, 202, 98));
        q.drawEllipse(QPointF(c, c), 4, 4);
        q.setPen(QPen(QColor(128, 0, 0), 3));
        // A 3-pixel red line at row 2 runs across the full tile width.
        q.drawLine(QPointF(0, 2), QPointF(kSuelo, 2));
    });
    p.end();
    grano(img, 4, 53);
    return img;
}

QImage sueloCastillo() {
    QImage img = lienzo(kSuelo, kSuelo, QColor(120, 110, 100));
    QPainter p(&img);
    // The tile holds a 2-by-2 checker of 46-pixel squares, each inset 1 pixel in its 48-pixel
    // cell. Neighbouring squares, and neighbouring tiles, are separated by a 2-pixel line of the
    // base colour.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // (x + y) odd picks the darker stone, so the cells (1,0) and (0,1) are dark and the
            // diagonal is light.
            const QColor c = ((x + y) % 2) ? QColor(176, 150, 120) : QColor(204, 186, 160);
            p.fillRect(QRectF(x * 48 + 1, y * 48 + 1, 46, 46), c);
        }
    p.end();
    grano(img, 9, 57);
    return img;
}

QImage sueloNieve() {
    QImage img = lienzo(kSuelo, kSuelo, QColor(238, 244, 252));
    QPainter p(&img);
    suave(p);
    envolver(p, QSize(kSuelo, kSuelo), [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(214, 228, 246));
        // These drifts are drawn past the tile's edges: the first reaches x −6 and the second x
        // 106.
        q.drawEllipse(QPointF(24, 30), 30, 10);
        q.drawEllipse(QPointF(72, 74), 34, 11);
        q.setBrush(Qt::white);
        for (const QPointF pt :
             {QPointF(10, 12), QPointF(60, 20), QPointF(86, 50), QPointF(30, 66), QPointF(52, 90)})
            q.drawEllipse(pt, 1.5, 1.5);
    });
    p.end();
    grano(img, 3, 59);
    return img;
}

QImage sueloAzteca() {
    QImage img = lienzo(kSuelo, kSuelo, QColor(186, 160, 110));
    QPainter p(&img);
    suave(p);
    p.setPen(QPen(QColor(140, 110, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 94, 94));
    // Jade diamond with a step motif.
    QPolygonF rombo;
    // The diamond's corners are 34 pixels from the centre (48, 48) along each axis.
    rombo << QPointF(48, 14) << QPointF(82, 48) << QPointF(48, 82) << QPointF(14, 48);
    p.setPen(QPen(QColor(0, 90, 50), 2));
    // Alpha 120 lets the sand colour show through the green.
    p.setBrush(QColor(0, 128, 0, 120));
    p.drawPolygon(rombo);
    p.setBrush(QColor(250, 230, 120));
    // The gold square is centred on 48 and keeps the 2-pixel green outline, because the pen is not
    // changed.
    p.drawRect(QRectF(42, 42, 12, 12));
    p.end();
    grano(img, 6, 61);
    return img;
}

QImage sueloPrehistoria() {
    QImage img = lienzo(kSuelo, kSuelo, QColor(176, 146, 100));
    QPainter p(&img);
    suave(p);
    std::mt19937 azar(67);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<std::pair<QPointF, double>> piedras;
    // The 14 pebbles are picked before the lambda, so it only reads fixed positions and radii (2
    // to 6) and draws no random numbers itself. The lambda captures them by reference.
    for (int i = 0; i < 14; ++i)
        piedras.push_back({QPointF(u(azar) * kSuelo, u(azar) * kSuelo), 2 + u(azar) * 4});
    envolver(p, QSize(kSuelo, kSuelo), [&](QPainter& q) {
        for (const auto& [c, r] : piedras) {
            q.setPen(QPen(QColor(110, 90, 70), 1));
            q.setBrush(QColor(150, 136, 120));
            // Each pebble is 1.3 times as wide as it is tall.
            q.drawEllipse(c, r * 1.3, r);
        }
    });
    p.end();
    grano(img, 10, 71);
    return img;
}

// ---------------------------------------------------------------- frames

// A vertical strip tiled down the screen's sides; the left one is the mirror.
QImage marcoPiedra() {
    QImage img = lienzo(kMarco.width(), kMarco.height(), QColor(196, 170, 128));
    QPainter p(&img);
    suave(p);
    degradado(p, QRectF(0, 0, 40, 96), QColor(210, 186, 142), QColor(186, 160, 118));
    // The bands at x 0 to 5 and 35 to 40 differ in darkness. espejo swaps them for the left-hand
    // copy, so the darker band ends up on the other side there.
    p.fillRect(QRectF(0, 0, 5, 96), QColor(150, 124, 88));
    p.fillRect(QRectF(35, 0, 5, 96), QColor(120, 96, 64));
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.drawLine(QPointF(20, 0), QPointF(20, 96));
    p.setPen(QPen(QColor(150, 120, 80), 1));
    p.setBrush(QColor(247, 202, 98));
    // Discs at rows 24 and 72, a quarter and three quarters of 96, keep a steady 48-pixel spacing
    // when the strip is tiled.
    for (double y : {24.0, 72.0})
        p.drawEllipse(QPointF(20, y), 7, 7);
    p.end();
    grano(img, 4, 73);
    return img;
}

QImage marcoOriental() {
    QImage img = lienzo(kMarco.width(), kMarco.height(), QColor(176, 36, 28));
    QPainter p(&img);
    suave(p);
    // The horizontal gradient goes dark, bright at 0.4 (x 16), then dark again, which reads as a
    // rounded lacquered post.
    QLinearGradient g(0, 0, 40, 0);
    g.setColorAt(0, QColor(120, 20, 16));
    g.setColorAt(0.4, QColor(200, 50, 36));
    g.setColorAt(1, QColor(110, 18, 14));
    p.fillRect(QRectF(0, 0, 40, 96), g);
    // Two gold bands sit at rows 40 to 46 and 48 to 50 of each tiled strip.
    p.fillRect(QRectF(0, 40, 40, 6), QColor(212, 170, 60));
    p.fillRect(QRectF(0, 48, 40, 2), QColor(212, 170, 60));
    return img;
}

QImage marcoNieve() {
    QImage img = lienzo(kMarco.width(), kMarco.height(), QColor(200, 224, 246));
    QPainter p(&img);
    suave(p);
    degradado(p, QRectF(0, 0, 40, 96), QColor(226, 240, 252), QColor(190, 214, 240));
    // A small snowy fir.
    QPolygonF abeto;
    // The fir has two tiers: the top one narrows at row 44 and the lower one spreads to x 4 to 36
    // at row 70, where the trunk begins.
    abeto << QPointF(20, 10) << QPointF(34, 44) << QPointF(26, 44) << QPointF(36, 70)
          << QPointF(4, 70) << QPointF(14, 44) << QPointF(6, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 70));
    p.drawPolygon(abeto);
    p.fillRect(QRectF(17, 70, 6, 10), QColor(90, 60, 40));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 16), 4, 3);
    p.drawEllipse(QPointF(12, 44), 5, 2);
    p.drawEllipse(QPointF(28, 44), 5, 2);
    // The snow at the foot spans rows 86 to 94, inside the strip, so tiled copies never overlap.
    p.drawEllipse(QPointF(20, 90), 18, 4);
    return img;
}

QImage marcoHueso() {
    QImage img = lienzo(kMarco.width(), kMarco.height(), QColor(120, 88, 58));
    QPainter p(&img);
    suave(p);
    degradado(p, QRectF(0, 0, 40, 96), QColor(130, 96, 62), QColor(104, 76, 50));
    // A bone across a wooden post.
    p.fillRect(QRectF(12, 0, 16, 96), QColor(150, 108, 64));
    p.setPen(QPen(QColor(110, 80, 50), 1));
    // A grain stroke every 12 rows from row 6 slants down 3 pixels across the post (x 14 to 26).
    for (double y = 6; y < 96; y += 12)
        p.drawLine(QPointF(14, y), QPointF(26, y + 3));
    p.setPen(QPen(QColor(150, 140, 120), 1));
    p.setBrush(QColor(240, 232, 210));
    p.drawRoundedRect(QRectF(6, 44, 28, 8), 3, 3);
    // Four knobs with radius 4 sit on the bar's corners (x 6 and 34, rows 44 and 52) and make the
    // bone's ends.
    for (double x : {6.0, 34.0})
        for (double y : {44.0, 52.0})
            p.drawEllipse(QPointF(x, y), 4, 4);
    return img;
}

QImage espejo(const QImage& img) {
    // Flips left to right only; rows stay in place.
    return img.mirrored(true, false);
}

// ---------------------------------------------------------------- signs

// The side door's caption is a two-line label at (13, 5) of this picture:
// its lines take rows 5 to 30, so the board reaches from row 2 to 40 and the
// snow lies only on the board's corners, clear of the text.
QImage rotuloMadera(bool nieve) {
    QImage img = lienzo(kRotulo.width(), kRotulo.height(), QColor(255, 255, 255));
    QPainter p(&img);
    suave(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 34));
    // The post runs from row 40 to 72, under the board, and is drawn first so the board covers its
    // top.
    p.drawRect(QRectF(48, 40, 8, 32));
    const QRectF tabla(2, 2, 100, 38);
    p.setPen(QPen(QColor(80, 50, 26), 2));
    p.setBrush(QColor(170, 118, 66));
    p.drawRoundedRect(tabla, 5, 5);
    p.setPen(QPen(QColor(156, 106, 58), 1));
    // Grain lines sit at rows 12, 21, 30 and 39, each slanting down 1 pixel across the board.
    for (double y = 12; y < 40; y += 9)
        p.drawLine(QPointF(5, y), QPointF(99, y + 1));
    p.setBrush(QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    for (double x : {7.0, 97.0})
        p.drawEllipse(QPointF(x, 21), 1.6, 1.6);
    // The corner drifts cover x −1 to 13 and 91 to 105 in rows 0 to 6.5; the left one stops at x
    // 13, where the caption begins. The ground drift spans rows 65 to 75, so its lower part falls
    // off the 72-row picture.
    if (nieve) {
        p.setPen(QPen(QColor(170, 190, 215), 1));
        p.setBrush(QColor(250, 252, 255));
        p.drawEllipse(QPointF(6, 3), 7, 3.5);
        p.drawEllipse(QPointF(98, 3), 7, 3.5);
        p.drawEllipse(QPointF(52, 70), 40, 5);
    }
    return img;
}

// ---------------------------------------------------------- theme pictures

void cielo(QPainter& p, QColor arriba, QColor abajo) {
    // Every theme picture starts from degradado over its full 200 by 150.
    degradado(p, QRectF(QPointF(0, 0), kImagen), arriba, abajo);
}

QImage imagenOriental() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(250, 226, 190), QColor(241, 217, 192));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 30));
    p.drawEllipse(QPointF(150, 40), 22, 22);
    p.setBrush(QColor(120, 140, 150));
    QPolygonF montes;
    montes << QPointF(0, 120) << QPointF(40, 80) << QPointF(70, 105) << QPointF(110, 70)
           << QPointF(160, 110) << QPointF(200, 90) << QPointF(200, 150) << QPointF(0, 150);
    p.drawPolygon(montes);
    // A pagoda of three roofs.
    const double cx = 70;
    // There are three tiers at y 118, 92 and 66, with widths 44, 35 and 26. Each wall is 12 pixels
    // narrower than its tier and 16 tall. Each roof overhangs the tier by 13 and peaks 29 pixels
    // above the tier's base; the bottom tier's wall spans x 54 to 86 and its roof x 35 to 105.
    for (int i = 0; i < 3; ++i) {
        const double y = 118 - i * 26, w = 44 - i * 9;
        p.setBrush(QColor(176, 36, 28));
        p.drawRect(QRectF(cx - w / 2 + 6, y - 16, w - 12, 16));
        QPainterPath tejado;
        tejado.addPolygon(QPolygonF()
                          << QPointF(cx - w / 2 - 13, y - 11) << QPointF(cx - w / 2 + 2, y - 18)
                          << QPointF(cx - 5, y - 29) << QPointF(cx + 5, y - 29)
                          << QPointF(cx + w / 2 - 2, y - 18) << QPointF(cx + w / 2 + 13, y - 11)
                          << QPointF(cx + w / 2, y - 14) << QPointF(cx - w / 2, y - 14));
        p.setBrush(QColor(0, 0, 128));
        p.drawPath(tejado);
    }
    p.setPen(QPen(QColor(212, 170, 60), 2));
    // The spire starts at row 44, inside the top roof (which peaks at row 37), so no gap shows.
    p.drawLine(QPointF(cx, 44), QPointF(cx, 30));
    p.fillRect(QRectF(0, 124, 200, 26), QColor(70, 110, 80));
    // Cherry blossoms.
    p.setPen(QPen(QColor(70, 40, 30), 3));
    p.drawLine(QPointF(200, 60), QPointF(150, 86));
    p.drawLine(QPointF(170, 76), QPointF(160, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 180, 200));
    for (const QPointF c : {QPointF(152, 84), QPointF(162, 78), QPointF(178, 70), QPointF(160, 98),
                            QPointF(190, 64), QPointF(168, 88)})
        p.drawEllipse(c, 5, 5);
    return img;
}

QImage imagenInca() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(120, 170, 220), QColor(220, 230, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(247, 202, 98));
    p.drawEllipse(QPointF(40, 34), 16, 16);
    // The peak over the terraces.
    QPolygonF pico;
    pico << QPointF(110, 150) << QPointF(138, 30) << QPointF(150, 26) << QPointF(170, 60)
         << QPointF(200, 70) << QPointF(200, 150);
    p.setBrush(QColor(70, 110, 70));
    p.drawPolygon(pico);
    // Six terraces step down from row 96, 9 rows apart. Each is 6 pixels shorter than the one
    // above (150 down to 120) and a little yellower, with a 2-pixel earth lip at its base.
    for (int i = 0; i < 6; ++i) {
        const double y = 96 + i * 9;
        p.setBrush(QColor(110 + i * 6, 150, 80));
        p.drawRect(QRectF(0, y, 150 - i * 6, 9));
        p.fillRect(QRectF(0, y + 7, 150 - i * 6, 2), QColor(128, 110, 90));
    }
    // Stone houses without roofs.
    for (double x : {20.0, 50.0, 80.0}) {
        p.setBrush(QColor(170, 160, 140));
        // The houses are 20 tall and end at row 96, where they stand on the top terrace.
        p.drawRect(QRectF(x, 76, 22, 20));
        p.setBrush(QColor(60, 50, 40));
        p.drawPolygon(QPolygonF() << QPointF(x + 8, 96) << QPointF(x + 9, 84) << QPointF(x + 13, 84)
                                  << QPointF(x + 14, 96));
    }
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen on a rectangle inset by 1.5 keeps the red border inside the picture: it covers
    // 0 to 3 and 197 to 200.
    p.drawRect(QRectF(1.5, 1.5, 197, 147));
    return img;
}

QImage imagenCastillo() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(110, 160, 230), QColor(230, 200, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 150, 70));
    // The hill's centre is below the picture, so only its upper arc shows, from row 120 down.
    p.drawEllipse(QPointF(100, 190), 150, 70);
    const QColor piedra(188, 170, 150);
    // Merlons are 5 wide and 6 tall, every 8 pixels, and stop short of the wall's right end by 2.
    // A 100-pixel wall gets 13 and a 22- or 26-pixel tower gets 3. The lambda draws with whatever
    // brush is current.
    auto almenas = [&](double x, double y, double w) {
        for (double xx = x; xx < x + w - 2; xx += 8)
            p.drawRect(QRectF(xx, y - 6, 5, 6));
    };
    p.setBrush(piedra);
    p.drawRect(QRectF(50, 80, 100, 50));
    almenas(50, 80, 100);
    for (double x : {36.0, 144.0}) {
        p.drawRect(QRectF(x, 54, 22, 76));
        almenas(x, 54, 22);
    }
    p.drawRect(QRectF(88, 40, 26, 50));
    almenas(88, 40, 26);
    p.setBrush(QColor(188, 119, 99));
    p.drawPolygon(QPolygonF() << QPointF(86, 40) << QPointF(101, 16) << QPointF(116, 40));
    p.setBrush(QColor(60, 40, 30));
    p.drawPath(arco(QRectF(90, 104, 20, 26)));
    // The keep's window (x 98) sits higher, at row 54; the two side-tower windows sit at row 70.
    for (double x : {44.0, 152.0, 98.0})
        p.drawRect(QRectF(x, x == 98.0 ? 54 : 70, 5, 10));
    p.setPen(QPen(QColor(80, 60, 40), 1));
    p.drawLine(QPointF(101, 16), QPointF(101, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    // The flag hangs from the pole's tip at row 4, which rises from the roof's apex at 16.
    p.drawPolygon(QPolygonF() << QPointF(101, 4) << QPointF(116, 8) << QPointF(101, 12));
    return img;
}

QImage imagenNieve() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(40, 80, 200), QColor(190, 210, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 130, 170));
    // The two peaks at (60, 30) and (140, 20) receive the jagged white caps drawn next.
    p.drawPolygon(QPolygonF() << QPointF(0, 120) << QPointF(60, 30) << QPointF(100, 90)
                              << QPointF(140, 20) << QPointF(200, 110) << QPointF(200, 150)
                              << QPointF(0, 150));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << QPointF(46, 52) << QPointF(60, 30) << QPointF(74, 52)
                              << QPointF(66, 48) << QPointF(60, 54) << QPointF(54, 47));
    p.drawPolygon(QPolygonF() << QPointF(124, 46) << QPointF(140, 20) << QPointF(158, 48)
                              << QPointF(148, 44) << QPointF(140, 50) << QPointF(132, 43));
    p.setBrush(QColor(244, 248, 255));
    // The snowfield is centred below the picture and shows from row 116.
    p.drawEllipse(QPointF(100, 170), 160, 54);
    // Snowman.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(170, 190, 220), 1));
    p.drawEllipse(QPointF(150, 118), 18, 17);
    p.drawEllipse(QPointF(150, 90), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // The hat sits above the head, which starts at row 78; the brim spans rows 79 to 82, across
    // the top of the head.
    p.drawRect(QRectF(141, 70, 18, 10));
    p.drawRect(QRectF(137, 79, 26, 3));
    p.setBrush(QColor(250, 130, 30));
    p.drawPolygon(QPolygonF() << QPointF(150, 90) << QPointF(162, 93) << QPointF(150, 94));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(146, 87), 1.5, 1.5);
    p.drawEllipse(QPointF(154, 87), 1.5, 1.5);
    // Firs and flakes.
    for (double x : {30.0, 52.0}) {
        p.setBrush(QColor(30, 90, 70));
        p.drawPolygon(QPolygonF() << QPointF(x, 82) << QPointF(x + 14, 126)
                                  << QPointF(x - 14, 126));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 88), 4, 3);
    }
    // A fixed seed makes the 40 flakes land in the same places every run, all within the upper 110
    // rows.
    std::mt19937 azar(79);
    std::uniform_real_distribution<double> u(0, 1);
    p.setBrush(Qt::white);
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(u(azar) * 200, u(azar) * 110), 1.3, 1.3);
    return img;
}

QImage imagenAzteca() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(250, 200, 90), QColor(250, 240, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(QRectF(0, 118, 200, 32));
    for (double x : {0.0, 170.0}) {
        p.drawEllipse(QPointF(x + 15, 104), 22, 20);
        p.drawEllipse(QPointF(x + 5, 116), 18, 12);
    }
    // Stepped pyramid with a stair and a temple on top.
    for (int i = 0; i < 5; ++i) {
        const double w = 150 - i * 24, y = 130 - i * 16;
        p.setBrush(QColor(190 - i * 6, 160 - i * 6, 110 - i * 4));
        p.drawRect(QRectF(100 - w / 2, y - 16, w, 16));
        p.fillRect(QRectF(100 - w / 2, y - 3, w, 2), QColor(120, 100, 70));
    }
    p.setBrush(QColor(150, 120, 80));
    // The stair narrows from x 90 to 110 at the ground to 96 to 104 at row 50, the top of the
    // pyramid.
    p.drawPolygon(QPolygonF() << QPointF(90, 130) << QPointF(110, 130) << QPointF(104, 50)
                              << QPointF(96, 50));
    p.setBrush(QColor(160, 40, 30));
    // The temple stands on the top tier at rows 30 to 50, with a gold lintel overlapping its top
    // edge.
    p.drawRect(QRectF(86, 30, 28, 20));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(96, 38, 8, 12));
    p.setBrush(QColor(250, 230, 120));
    p.drawRect(QRectF(84, 26, 32, 5));
    return img;
}

QImage imagenPrehistoria() {
    QImage img = lienzo(kImagen.width(), kImagen.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    cielo(p, QColor(240, 150, 80), QColor(250, 220, 160));
    p.setPen(Qt::NoPen);
    // Volcano with smoke.
    p.setBrush(QColor(110, 80, 60));
    p.drawPolygon(QPolygonF() << QPointF(100, 120) << QPointF(140, 40) << QPointF(156, 40)
                              << QPointF(200, 120));
    p.setBrush(QColor(230, 80, 20));
    p.drawPolygon(QPolygonF() << QPointF(140, 40) << QPointF(156, 40) << QPointF(150, 60)
                              << QPointF(146, 52));
    // Alpha 200 makes the smoke partly see-through. Each of the four puffs is 6 pixels further
    // left, 8 higher and bigger than the last.
    p.setBrush(QColor(150, 140, 140, 200));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(148 - i * 6, 30 - i * 8), 8 + i * 3, 6 + i * 2);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(QRectF(0, 116, 200, 34));
    // A mammoth.
    const QColor pelo(120, 80, 50);
    p.setBrush(pelo);
    p.drawEllipse(QPointF(60, 100), 34, 22);
    p.drawEllipse(QPointF(30, 92), 15, 15);
    for (double x : {38.0, 50.0, 70.0, 82.0})
        p.drawRect(QRectF(x, 112, 9, 20));
    p.setPen(QPen(pelo, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trompa;
    // The trunk and tusk are open paths stroked with thick round-capped pens and no brush.
    trompa.moveTo(22, 96);
    trompa.quadTo(12, 110, 18, 126);
    p.drawPath(trompa);
    p.setPen(QPen(QColor(245, 240, 220), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath colmillo;
    colmillo.moveTo(24, 102);
    colmillo.quadTo(20, 118, 34, 116);
    p.drawPath(colmillo);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(30, 88), 1.6, 1.6);
    // Palm and fern.
    p.setBrush(QColor(30, 100, 40));
    for (int i = 0; i < 5; ++i) {
        // Angles from −2.6 to −0.4 radians have a negative sine, so all five leaves lie above the
        // crown's centre (176, 92). The trunk is drawn afterwards from there down to row 122.
        const double a = -2.6 + i * 0.55;
        p.drawEllipse(QPointF(176 + 16 * std::cos(a), 92 + 10 * std::sin(a)), 12, 4);
    }
    p.fillRect(QRectF(174, 92, 5, 30), QColor(110, 80, 50));
    return img;
}

void generarTemas(gen::Instalacion& inst) {
    // Names end in the theme letter listed at the top of the file.
    inst.imagen(QStringLiteral("imageh"), imagenOriental());
    inst.imagen(QStringLiteral("imagei"), imagenInca());
    inst.imagen(QStringLiteral("imagec"), imagenCastillo());
    inst.imagen(QStringLiteral("imagen"), imagenNieve());
    inst.imagen(QStringLiteral("imagea"), imagenAzteca());
    inst.imagen(QStringLiteral("imagep"), imagenPrehistoria());

    inst.imagen(QStringLiteral("parteh"), parteOriental());
    inst.imagen(QStringLiteral("partei"), parteInca());
    inst.imagen(QStringLiteral("partec"), parteCastillo());
    inst.imagen(QStringLiteral("parten"), parteNieve());
    inst.imagen(QStringLiteral("partea"), parteAzteca());
    inst.imagen(QStringLiteral("partep"), partePrehistoria());

    inst.imagen(QStringLiteral("sueloh"), sueloOriental());
    inst.imagen(QStringLiteral("sueloi"), sueloInca());
    inst.imagen(QStringLiteral("sueloc"), sueloCastillo());
    inst.imagen(QStringLiteral("suelon"), sueloNieve());
    inst.imagen(QStringLiteral("sueloa"), sueloAzteca());
    inst.imagen(QStringLiteral("sueloP"), sueloPrehistoria());

    inst.imagen(QStringLiteral("marcoh"), marcoOriental());
    // Each frame strip is drawn once. The right-hand name gets it as drawn and the left-hand name
    // gets espejo's flipped copy.
    const QImage piedra = marcoPiedra();
    inst.imagen(QStringLiteral("marcoDERa"), piedra);
    inst.imagen(QStringLiteral("marcoIZQa"), espejo(piedra));
    const QImage nieve = marcoNieve();
    inst.imagen(QStringLiteral("marcoDERn"), nieve);
    inst.imagen(QStringLiteral("marcoIZQn"), espejo(nieve));
    const QImage hueso = marcoHueso();
    inst.imagen(QStringLiteral("marcoDE"), hueso);
    inst.imagen(QStringLiteral("marcoIZ"), espejo(hueso));

    // The plain sign and the snowy one differ only in the nieve flag.
    inst.imagen(QStringLiteral("rotuloa.bmp"), rotuloMadera(false));
    inst.imagen(QStringLiteral("rotulon.bmp"), rotuloMadera(true));
}

} // namespace

// Registers generarTemas under the name "temas" with the number 30.
GENERADOR_MODULO("temas", 30, generarTemas);
