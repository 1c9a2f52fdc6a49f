// The game's pictures and sounds: "bachillerato.DXG" (ship, enemies, boss,
// stars, shots, explosions, logo), "tablero.DXG" (the dashboard's plates,
// the fuel button's glyph, the gauge's pattern and the fuel-hint arrow) and
// "bachillerato.dxw" (scene change, explosion, the boss's clang, key click).
// Pictures are drawn antialiased on a transparent canvas and flattened on
// their list's transparent colour with a hard edge.
#include "data/generador/dibujo.h"
#include "data/generador/generador.h"
#include "data/generador/sonido.h"
#include "platform/dx/ondas.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using gen::dibujo::lienzo;
using gen::dibujo::suave;
constexpr double kPi = std::numbers::pi;

// Flattens on black, the key colour given to most entries of the game's list in generarJuego.
QImage sobreNegro(const QImage& a) {
    return gen::dibujo::aplanar(a, qRgb(0, 0, 0));
}

// Draws n frames of w x h side by side. Each frame has its own origin and a clip, so a drawing
// spilling past w cannot bleed into its neighbour. Save and restore reset both for every frame.
// The result is left unflattened for the caller.
QImage tira(int w, int h, int n, const std::function<void(QPainter&, int)>& cuadro) {
    QImage img = lienzo(w * n, h);
    QPainter p(&img);
    suave(p);
    for (int i = 0; i < n; ++i) {
        p.save();
        p.translate(i * w, 0);
        p.setClipRect(0, 0, w, h);
        cuadro(p, i);
        p.restore();
    }
    return img;
}

// The gradient goes from the colour at the centre to the same colour with zero alpha at radius r,
// so a glow fades into whatever lies beneath it.
void brillo(QPainter& p, QPointF c, double r, QColor color) {
    QRadialGradient g(c, r);
    QColor borde = color;
    borde.setAlpha(0);
    g.setColorAt(0, color);
    g.setColorAt(1, borde);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// 32 stars of 16 x 16, from the largest and brightest (frame 0) to the
// faintest (frame 31): the far layers only take the last frames.
QImage estrellas() {
    // 128 x 64 holds 8 columns by 4 rows of 16-pixel cells, the 32 frames.
    QImage img = lienzo(128, 64);
    QPainter p(&img);
    suave(p);
    const QColor tonos[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 240, 200),
                            QColor(255, 210, 210)};
    for (int f = 0; f < 32; ++f) {
        // Frame f sits at column f % 8 and row f / 8, centred in its cell. For example, f = 10 is
        // centred at (40, 24).
        const QPointF c(f % 8 * 16 + 8, f / 8 * 16 + 8);
        // t falls from 1 at frame 0 to 0 at frame 31, so the radius shrinks from 3.5 to 0.9.
        const double t = 1.0 - f / 31.0;
        QColor col = tonos[f % 4];
        const double r = 0.9 + 2.6 * t;
        // The cross reaches 2r from the centre. At frame 0 that is 7, which keeps it within the
        // 16-pixel cell around a centre at 8.
        if (f < 10) {
            // Big stars twinkle: a soft glow and a thin cross.
            QColor halo = col;
            halo.setAlpha(150);
            brillo(p, c, r * 2.2, halo);
            p.setPen(QPen(col, 1));
            p.drawLine(c + QPointF(-r * 2, 0), c + QPointF(r * 2, 0));
            p.drawLine(c + QPointF(0, -r * 2), c + QPointF(0, r * 2));
        }
        // The blend weight falls from 1.0 at frame 0 to 0.35 at frame 31, giving fainter frames a
        // more muted core.
        col = gen::dibujo::mezcla(QColor(70, 70, 90), col, 0.35 + 0.65 * t);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(c, r, r);
    }
    return sobreNegro(img);
}

// A flying saucer: metal disc, glass dome, rim lights running round.
QImage platillo() {
    return sobreNegro(tira(64, 32, 4, [](QPainter& p, int f) {
        QLinearGradient metal(0, 10, 0, 26);
        metal.setColorAt(0, QColor(220, 225, 235));
        metal.setColorAt(0.5, QColor(130, 140, 160));
        metal.setColorAt(1, QColor(60, 65, 80));
        QLinearGradient cupula(24, 3, 40, 16);
        cupula.setColorAt(0, QColor(200, 255, 255));
        cupula.setColorAt(1, QColor(20, 140, 190));
        p.setPen(QPen(QColor(40, 40, 55), 1));
        // The dome is drawn before the disc so the disc hides its lower half. The underside is
        // drawn after, below the disc.
        p.setBrush(cupula);
        p.drawEllipse(QRectF(20, 3, 24, 18));
        p.setBrush(metal);
        p.drawEllipse(QRectF(3, 11, 58, 15));
        p.setBrush(QColor(90, 95, 115));
        p.drawEllipse(QRectF(16, 21, 32, 7));
        // Six lights sit 9.2 apart from x 9. Light k is lit when (k + f) % 4 is 0: frame 0 lights
        // 0 and 4, frame 1 lights 3, frame 2 lights 2, frame 3 lights 1 and 5. Across the frames
        // the lit light steps leftwards.
        for (int k = 0; k < 6; ++k) {
            const double x = 9 + k * 9.2;
            const bool encendida = (k + f) % 4 == 0;
            const QColor c = encendida ? QColor(255, 240, 80) : QColor(200, 60, 40);
            if (encendida)
                brillo(p, QPointF(x, 19), 4.5, QColor(255, 230, 90, 200));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(x, 19), 1.8, 1.8);
        }
    }));
}

// A dart-shaped fighter flying left, its engine flame flickering.
QImage atacante() {
    return sobreNegro(tira(64, 32, 4, [](QPainter& p, int f) {
        // Flame length per frame is 8, 13, 11, 13, so the exhaust flickers rather than just
        // pulsing.
        const double llama = 8 + (f % 2 ? 5 : 0) + (f == 2 ? 3 : 0);
        // Along the flame, the gradient runs from near white at its root to fully transparent at
        // its tip.
        QLinearGradient fuego(50, 16, 50 + llama, 16);
        fuego.setColorAt(0, QColor(255, 255, 200));
        fuego.setColorAt(0.4, QColor(255, 160, 30));
        fuego.setColorAt(1, QColor(200, 30, 0, 0));
        // The flame is drawn first so the wings and hull cover its root.
        QPainterPath cola;
        cola.moveTo(49, 11);
        cola.lineTo(50 + llama, 16);
        cola.lineTo(49, 21);
        p.setPen(Qt::NoPen);
        p.setBrush(fuego);
        p.drawPath(cola);
        QPainterPath alas;
        alas.moveTo(22, 16);
        alas.lineTo(44, 1);
        alas.lineTo(52, 3);
        alas.lineTo(42, 16);
        alas.lineTo(52, 29);
        alas.lineTo(44, 31);
        alas.closeSubpath();
        p.setPen(QPen(QColor(60, 0, 0), 1));
        p.setBrush(QColor(170, 20, 30));
        // The wings go under the hull, which is drawn next; the canopy and the two dark stripes go
        // on top.
        p.drawPath(alas);
        QLinearGradient casco(0, 8, 0, 24);
        casco.setColorAt(0, QColor(255, 140, 90));
        casco.setColorAt(0.5, QColor(220, 40, 40));
        casco.setColorAt(1, QColor(110, 10, 20));
        QPainterPath cuerpo;
        cuerpo.moveTo(2, 16);
        cuerpo.lineTo(20, 9);
        cuerpo.lineTo(50, 10);
        cuerpo.lineTo(50, 22);
        cuerpo.lineTo(20, 23);
        cuerpo.closeSubpath();
        p.setBrush(casco);
        p.drawPath(cuerpo);
        p.setBrush(QColor(255, 230, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(14, 13, 10, 6));
        p.setBrush(QColor(40, 10, 10));
        p.drawRect(QRectF(30, 13.5, 16, 1.5));
        p.drawRect(QRectF(30, 17, 16, 1.5));
    }));
}

// The mothership: a heavy hull flying left, armour plates, three cannons
// and a glowing core.
QImage jefe() {
    QImage img = lienzo(179, 56);
    QPainter p(&img);
    suave(p);
    QLinearGradient casco(0, 4, 0, 52);
    casco.setColorAt(0, QColor(170, 150, 210));
    casco.setColorAt(0.45, QColor(90, 60, 140));
    casco.setColorAt(1, QColor(35, 20, 60));
    QPainterPath c;
    c.moveTo(12, 28);
    // The hull's nose is the curve's meeting point at (12, 28), on the left, and the notched tail
    // is at x 168 to 176.
    c.cubicTo(30, 4, 80, 2, 120, 5);
    c.lineTo(176, 12);
    c.lineTo(168, 28);
    c.lineTo(176, 44);
    c.lineTo(120, 51);
    c.cubicTo(80, 54, 30, 52, 12, 28);
    p.setPen(QPen(QColor(25, 10, 40), 1.5));
    p.setBrush(casco);
    p.drawPath(c);
    // Cannons.
    for (const double y : {12.0, 28.0, 44.0}) {
        p.setBrush(QColor(70, 70, 80));
        // The middle cannon starts at x 1, further forward than the outer two at 14. Its muzzle
        // light moves with it.
        p.drawRoundedRect(QRectF(y == 28 ? 1 : 14, y - 2.5, 26, 5), 2, 2);
        p.setBrush(QColor(255, 90, 40));
        p.drawEllipse(QPointF(y == 28 ? 2 : 15, y), 2, 2);
    }
    // Armour plates.
    p.setPen(QPen(QColor(50, 30, 80), 1));
    for (int i = 0; i < 5; ++i) {
        // Each pair of plates, one above and one below the core, is a little darker than the pair
        // before it.
        p.setBrush(QColor(120 - i * 6, 95 - i * 4, 170 - i * 8));
        p.drawRoundedRect(QRectF(62 + i * 20, 9, 17, 11), 2, 2);
        p.drawRoundedRect(QRectF(62 + i * 20, 36, 17, 11), 2, 2);
    }
    // The core.
    brillo(p, QPointF(95, 28), 16, QColor(255, 60, 60, 230));
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(QColor(255, 200, 120));
    p.drawEllipse(QPointF(95, 28), 6, 6);
    // Engines at the back.
    for (const double y : {18.0, 38.0}) {
        brillo(p, QPointF(172, y), 7, QColor(120, 200, 255, 220));
        p.setBrush(QColor(220, 245, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(172, y), 2.5, 2.5);
    }
    return sobreNegro(img);
}

// An energy bolt.
QImage bala() {
    QImage img = lienzo(16, 8);
    QPainter p(&img);
    suave(p);
    brillo(p, QPointF(8, 4), 7.5, QColor(255, 230, 60, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawRoundedRect(QRectF(3, 2.5, 10, 3), 1.5, 1.5);
    return sobreNegro(img);
}

// A fireball growing and turning to smoke.
QImage explosion() {
    return sobreNegro(tira(48, 32, 4, [](QPainter& p, int f) {
        // Seeding with 17 + f gives every frame its own scatter, and the same one on every build.
        std::mt19937 rng(static_cast<unsigned>(17 + f));
        std::uniform_real_distribution<double> d(-1, 1);
        // The radius grows 6, 9.5, 13, 16.5 over the frames. The nucleo and borde tables index by
        // f, so they rely on tira being called with 4 frames.
        const double r = 6 + f * 3.5;
        const QColor nucleo[] = {QColor(255, 255, 220), QColor(255, 230, 120), QColor(255, 150, 40),
                                 QColor(150, 70, 40)};
        const QColor borde[] = {QColor(255, 140, 20), QColor(240, 80, 10), QColor(170, 40, 10),
                                QColor(80, 60, 60)};
        // Nine puffs are scattered within 0.6 r horizontally and 0.45 r vertically of the centre,
        // each with a radius between 0.55 r and 0.8 r.
        for (int k = 0; k < 9; ++k) {
            const QPointF c(24 + d(rng) * r * 0.6, 16 + d(rng) * r * 0.45);
            brillo(p, c, r * (0.55 + 0.25 * std::abs(d(rng))), borde[f]);
        }
        brillo(p, QPointF(24, 16), r * 0.75, nucleo[f]);
        // Sparks.
        p.setPen(QPen(QColor(255, 220, 120), 1.2));
        // Sparks number 8, 6, 4 and 2 over the frames, evenly spaced with up to 0.3 radians of
        // jitter. Any that reach past the frame are cut by tira's clip.
        for (int k = 0; k < 8 - 2 * f; ++k) {
            const double a = 2 * kPi * k / (8 - 2 * f) + d(rng) * 0.3;
            p.drawLine(QPointF(24 + std::cos(a) * r * 0.8, 16 + std::sin(a) * r * 0.6),
                       QPointF(24 + std::cos(a) * (r + 4), 16 + std::sin(a) * (r + 3) * 0.8));
        }
    }));
}

// The player's ship, flying right; keyed on white.
QImage nave() {
    QImage img = lienzo(83, 28);
    QPainter p(&img);
    suave(p);
    // The exhaust is transparent at the far left and brightest where it meets the hull.
    QLinearGradient fuego(0, 14, 14, 14);
    fuego.setColorAt(0, QColor(255, 80, 0, 0));
    fuego.setColorAt(0.5, QColor(255, 170, 30));
    fuego.setColorAt(1, QColor(255, 255, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(fuego);
    p.drawEllipse(QRectF(0, 10, 20, 8));
    // The wing is drawn before the hull so the hull covers its middle.
    QPainterPath ala;
    ala.moveTo(18, 2);
    ala.lineTo(30, 2);
    ala.lineTo(50, 13);
    ala.lineTo(50, 15);
    ala.lineTo(30, 26);
    ala.lineTo(18, 26);
    ala.lineTo(26, 14);
    ala.closeSubpath();
    p.setPen(QPen(QColor(10, 30, 70), 1));
    p.setBrush(QColor(40, 90, 190));
    p.drawPath(ala);
    QLinearGradient casco(0, 7, 0, 21);
    casco.setColorAt(0, QColor(235, 240, 250));
    casco.setColorAt(0.5, QColor(160, 175, 200));
    casco.setColorAt(1, QColor(70, 80, 110));
    QPainterPath cuerpo;
    cuerpo.moveTo(12, 9);
    cuerpo.lineTo(56, 8);
    cuerpo.cubicTo(70, 9, 78, 12, 82, 14);
    cuerpo.cubicTo(78, 16, 70, 19, 56, 20);
    cuerpo.lineTo(12, 19);
    cuerpo.closeSubpath();
    p.setBrush(casco);
    p.drawPath(cuerpo);
    QLinearGradient cristal(52, 9, 66, 14);
    cristal.setColorAt(0, QColor(180, 250, 255));
    cristal.setColorAt(1, QColor(0, 90, 160));
    p.setBrush(cristal);
    p.drawEllipse(QRectF(48, 9.5, 20, 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 40));
    p.drawRect(QRectF(22, 12.5, 22, 2));
    return gen::dibujo::aplanar(img);
}

// The game's name in bold gradient letters with a dark outline, on the
// logo's own transparent colour.
QImage logo(QRgb fondo) {
    QImage img = lienzo(337, 77);
    QPainter p(&img);
    suave(p);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(44);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QPainterPath texto;
    // addText places the baseline at y 0, so the box lies mostly above zero. The transform below
    // recentres it whatever the font's metrics.
    texto.addText(0, 0, f, QStringLiteral("BACHILLERATO"));
    const QRectF caja = texto.boundingRect();
    // The smaller ratio keeps the letters' shape while fitting within 325 x 62. The box is then
    // centred on (168.5, 38.5), the middle of 337 x 77. For example, a 400 x 50 box scales by
    // min(0.8125, 1.24) = 0.8125.
    const double escala = std::min(325 / caja.width(), 62 / caja.height());
    QTransform t;
    t.translate(168.5 - caja.center().x() * escala, 38.5 - caja.center().y() * escala);
    t.scale(escala, escala);
    const QPainterPath letras = t.map(texto);
    // The shadow is the letters stroked 5 wide, offset (2, 3). The painter still has its default
    // empty brush, so only the outline is drawn.
    p.setPen(QPen(QColor(120, 20, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letras.translated(2, 3));
    QLinearGradient g(0, 8, 0, 70);
    g.setColorAt(0, QColor(255, 255, 160));
    g.setColorAt(0.45, QColor(255, 200, 0));
    g.setColorAt(0.55, QColor(255, 120, 0));
    g.setColorAt(1, QColor(200, 30, 0));
    p.setPen(QPen(QColor(60, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(letras);
    // Flattened on the same colour that the Logo entry is keyed on.
    return gen::dibujo::aplanar(img, fondo);
}

// ---------------------------------------------------------------------------
// The dashboard.

QImage placa(int w, int h, unsigned semilla) {
    // The plates are opaque RGB32 and their list entries are added without a key colour.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    suave(p);
    gen::dibujo::degradado(p, QRectF(0, 0, w, h), QColor(70, 80, 100), QColor(30, 34, 46));
    // p is ended before grano works on the pixels. A second painter, q, then draws the rim and
    // rivets, so the grain does not speckle them.
    p.end();
    gen::dibujo::grano(img, 6, semilla);
    QPainter q(&img);
    suave(q);
    q.setPen(QPen(QColor(110, 120, 140), 1));
    q.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
    // Four rivets sit 7 pixels in from each corner, whatever the plate's size.
    for (const QPointF r :
         {QPointF(7, 7), QPointF(w - 7, 7), QPointF(7, h - 7), QPointF(w - 7, h - 7)}) {
        q.setPen(QPen(QColor(20, 20, 30), 1));
        q.setBrush(QColor(150, 160, 180));
        q.drawEllipse(r, 2.5, 2.5);
    }
    return img;
}

// The top plate: a screen where the gauge stands.
QImage placaSuperior() {
    QImage img = placa(111, 176, 5);
    QPainter p(&img);
    suave(p);
    p.setPen(QPen(QColor(10, 10, 20), 2));
    p.setBrush(QColor(15, 25, 35));
    p.drawRoundedRect(QRectF(36, 22, 41, 153), 6, 6);
    p.setPen(QPen(QColor(120, 220, 120), 1));
    // Nine ticks, 16.6 apart, run from y 165 up to about 32, on both sides of the screen recess.
    for (int k = 0; k <= 8; ++k) {
        const double y = 165 - k * 16.6;
        p.drawLine(QPointF(28, y), QPointF(34, y));
        p.drawLine(QPointF(79, y), QPointF(85, y));
    }
    return img;
}

// The bottom plate: a radar screen.
QImage placaInferior() {
    QImage img = placa(111, 209, 9);
    QPainter p(&img);
    suave(p);
    const QPointF c(55.5, 130);
    QRadialGradient g(c, 42);
    g.setColorAt(0, QColor(20, 80, 40));
    g.setColorAt(1, QColor(5, 25, 10));
    p.setPen(QPen(QColor(10, 10, 10), 3));
    p.setBrush(g);
    p.drawEllipse(c, 42, 42);
    p.setPen(QPen(QColor(80, 220, 120, 160), 1));
    p.setBrush(Qt::NoBrush);
    for (const double r : {14.0, 28.0})
        p.drawEllipse(c, r, r);
    p.drawLine(c - QPointF(40, 0), c + QPointF(40, 0));
    p.drawLine(c - QPointF(0, 40), c + QPointF(0, 40));
    p.setPen(QPen(QColor(150, 255, 170), 2));
    // The sweep runs 45 degrees up and right, about 39.6 long, inside the 42 radius of the screen.
    p.drawLine(c, c + QPointF(28, -28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 90, 60));
    p.drawEllipse(c + QPointF(20, -8), 2.5, 2.5);
    p.drawEllipse(c + QPointF(-12, 22), 2.5, 2.5);
    return img;
}

// The fuel button's glyph: a fuel drop, keyed on black.
QImage gota() {
    QImage img = lienzo(28, 30);
    QPainter p(&img);
    suave(p);
    QPainterPath g;
    g.moveTo(14, 2);
    g.cubicTo(20, 12, 25, 16, 25, 21);
    g.cubicTo(25, 27, 20, 29, 14, 29);
    g.cubicTo(8, 29, 3, 27, 3, 21);
    g.cubicTo(3, 16, 8, 12, 14, 2);
    QLinearGradient c(0, 2, 0, 29);
    c.setColorAt(0, QColor(255, 210, 80));
    c.setColorAt(1, QColor(200, 60, 0));
    p.setPen(QPen(QColor(90, 30, 0), 1.5));
    p.setBrush(c);
    p.drawPath(g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220, 220));
    p.drawEllipse(QRectF(8, 17, 4, 7));
    return sobreNegro(img);
}

// The gauge's tile: warm bands, bright enough that the inverted empty part
// reads as dark.
QImage bandas() {
    // The gauge's own colours: maroon bands over a yellow ground, so the
    // filled part reads maroon over yellow and the inverted rest stands
    // apart from it.
    QImage img(16, 8, QImage::Format_RGB32);
    // Yellow ground with the top 6 of the 8 rows painted maroon, leaving two yellow rows per 16 x
    // 8 tile.
    img.fill(QColor(255, 255, 0));
    QPainter p(&img);
    p.fillRect(0, 0, 16, 6, QColor(128, 0, 0));
    return img;
}

// Nine steps of an arrow pointing up at the fuel button, and a blank.
QImage flecha() {
    // Nine 24-wide frames fill 216 pixels. The last 24 are left untouched as the blank tenth frame
    // of the ImageList2 entry.
    QImage img = lienzo(240, 52);
    QPainter p(&img);
    suave(p);
    for (int f = 0; f < 9; ++f) {
        p.save();
        p.translate(f * 24, 0);
        // The head and barbs drop by 6 * |sin(f pi / 4)|: 0, 4.2, 6, 4.2, 0, and so on, ending at
        // 0 at f = 8. The shaft's foot stays at 50, so the arrow bobs twice.
        const double salto = 6 * std::abs(std::sin(f * kPi / 4));
        QPainterPath a;
        a.moveTo(12, 2 + salto);
        a.lineTo(23, 18 + salto);
        a.lineTo(16, 18 + salto);
        a.lineTo(16, 50);
        a.lineTo(8, 50);
        a.lineTo(8, 18 + salto);
        a.lineTo(1, 18 + salto);
        a.closeSubpath();
        p.setPen(QPen(QColor(90, 40, 0), 1.2));
        // The blend weight f / 8 runs from 0 at the first frame to 1 at the ninth.
        p.setBrush(gen::dibujo::mezcla(QColor(255, 240, 60), QColor(255, 110, 0), f / 8.0));
        p.drawPath(a);
        p.restore();
    }
    return sobreNegro(img);
}

// ---------------------------------------------------------------------------
// Sounds, 22050 samples a second.

constexpr int kTasa = 22050;

// The sample count is truncated and the samples are zero-filled. For example, 0.55 s gives 12127
// samples.
std::vector<double> muestras(double segundos) {
    return std::vector<double>(static_cast<std::size_t>(segundos * kTasa));
}

// Scene change: a rising whoosh with a bright sweep.
std::vector<double> cambioEscena() {
    auto s = muestras(0.55);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> d(-1, 1);
    double fase = 0, filtro = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kTasa;
        const double u = t / 0.55;
        // A half sine over u in [0, 1): silent at the start, loudest in the middle, fading by the
        // end.
        const double env = std::sin(kPi * u);
        // A one-pole low-pass on white noise. Its coefficient rises from 0.05 to 0.55, so the
        // noise brightens as it rises.
        filtro += (0.05 + 0.5 * u) * (d(rng) - filtro);
        // Accumulating phase keeps the tone continuous while its frequency climbs from 300 to 1800
        // Hz along u squared.
        fase += 2 * kPi * (300 + 1500 * u * u) / kTasa;
        s[i] = env * (0.45 * filtro + 0.3 * std::sin(fase) * (1 - u));
    }
    return s;
}

// Explosion: a noise burst darkening as it dies, over a low thump.
std::vector<double> estallido() {
    auto s = muestras(0.9);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> d(-1, 1);
    double filtro = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kTasa;
        // The filter coefficient starts at 0.53 and decays with a 0.18 s time constant to a floor
        // of 0.03, so the noise darkens.
        const double corte = 0.5 * std::exp(-t / 0.18) + 0.03;
        filtro += corte * (d(rng) - filtro);
        // The thump's frequency slides down from 70 Hz as t grows and dies with a 0.15 s time
        // constant.
        const double golpe = std::sin(2 * kPi * (70 - 30 * t) * t) * std::exp(-t / 0.15);
        // min(1, 400 t) ramps the start over 2.5 ms (about 55 samples), so the burst does not
        // begin with a click.
        s[i] = (1.3 * filtro * std::exp(-t / 0.3) + 0.7 * golpe) * std::min(1.0, t * 400);
    }
    return s;
}

// The boss's armour struck: inharmonic metal partials ringing out.
std::vector<double> golpeMetal() {
    auto s = muestras(0.45);
    // Each row is a partial's frequency in Hz, its amplitude and its decay time constant in
    // seconds. Higher partials are quieter and die faster.
    const double parciales[][3] = {
        {523, 0.5, 0.12}, {1290, 0.35, 0.08}, {2150, 0.25, 0.05}, {3370, 0.15, 0.03}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kTasa;
        double v = 0;
        for (const auto& pc : parciales)
            v += pc[1] * std::sin(2 * kPi * pc[0] * t) * std::exp(-t / pc[2]);
        // A 0.5 ms ramp, about 11 samples, softens the strike's first edge.
        s[i] = v * std::min(1.0, t * 2000);
    }
    return s;
}

// A dry key click for each typed blank.
std::vector<double> clic() {
    auto s = muestras(0.03);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> d(-1, 1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kTasa;
        // 0.03 s is 661 samples. A noise tick dying in 2 ms sits over a 2200 Hz ping dying in 5
        // ms.
        s[i] = 0.5 * d(rng) * std::exp(-t / 0.002) +
               0.4 * std::sin(2 * kPi * 2200 * t) * std::exp(-t / 0.005);
    }
    return s;
}

void generarJuego(gen::Instalacion& inst) {
    ::dx::ListaImagenes l;
    const QColor negro(0, 0, 0);
    // The sizes passed match the frames drawn: 16 x 16 stars, 64 x 32 enemies and 48 x 32
    // explosion frames.
    l.anadir(QStringLiteral("Star"), estrellas(), 16, 16, true, negro);
    l.anadir(QStringLiteral("Enemy-disk"), platillo(), 64, 32, true, negro);
    l.anadir(QStringLiteral("Enemy-Attacker"), atacante(), 64, 32, true, negro);
    l.anadir(QStringLiteral("Enemy-boss"), jefe(), 0, 0, true, negro);
    l.anadir(QStringLiteral("Bounce"), bala(), 0, 0, true, negro);
    l.anadir(QStringLiteral("Explosion"), explosion(), 48, 32, true, negro);
    // Machine is the one entry keyed on white, matching nave's own comment.
    l.anadir(QStringLiteral("Machine"), nave(), 0, 0, true, Qt::white);
    // 15728639 as the form stores it: blue 0xEF, green and red 0xFF.
    const QRgb fondoLogo = qRgb(255, 255, 239);
    l.anadir(QStringLiteral("Logo"), logo(fondoLogo), 0, 0, true, QColor(fondoLogo));
    gen::dibujo::guardarLista(inst, QStringLiteral("bachillerato.DXG"), l);

    ::dx::ListaImagenes t;
    // Dashboard plates, the gauge tile and the placa call are opaque and passed with no key
    // colour.
    t.anadir(QStringLiteral("Image1"), placaInferior(), 0, 0, false);
    t.anadir(QStringLiteral("Image2"), placaSuperior(), 0, 0, false);
    t.anadir(QStringLiteral("Image3"), placa(113, 577, 3), 0, 0, false);
    t.anadir(QStringLiteral("glifo"), gota(), 0, 0, true, negro);
    t.anadir(QStringLiteral("nivel"), bandas(), 0, 0, false);
    t.anadir(QStringLiteral("ImageList2"), flecha(), 24, 52, true, negro);
    gen::dibujo::guardarLista(inst, QStringLiteral("tablero.DXG"), t);

    ::dx::ListaOndas o;
    // Converts the samples to 16-bit and wraps them as PCM WAV at kTasa.
    auto wav = [](const std::vector<double>& s) { return gen::wavPcm16(gen::a16bits(s), kTasa); };
    o.anadir({QStringLiteral("SceneMov"), false, wav(cambioEscena())});
    o.anadir({QStringLiteral("Explosion"), false, wav(estallido())});
    o.anadir({QStringLiteral("kan!!"), false, wav(golpeMetal())});
    o.anadir({QStringLiteral("tecla"), false, wav(clic())});
    const QByteArray datos = o.serializar();
    ::dx::ListaOndas comprobar;
    // The serialised list is loaded back through cargarDatos before anything is written. An empty
    // or unloadable list stops the generator with ErrorGen instead of producing the file.
    if (datos.isEmpty() || !comprobar.cargarDatos(datos, QStringLiteral("bachillerato.dxw")).ok)
        throw gen::ErrorGen(QStringLiteral("bachillerato.dxw: lista de sonidos incorrecta"));
    // Reached only after the check above succeeds.
    inst.binario(QStringLiteral("bachillerato.dxw"), datos);
}

} // namespace

GENERADOR_MODULO("juego", 53, generarJuego);
