// The six themes' picture lists: floor, walls, doors, statues, signs,
// boards, mini-map, speech bubble and the overlay above the top wall.
// H oriental, I Inca, C castle, N snow, A Aztec, P prehistoric.
#include "data/generador/dibujo.h"

#include "core/escena_medidas.h"
#include "platform/dx/listaimagenes.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace {

using namespace gen::dibujo;
namespace m = escena::medidas;

// Columns of the mini-map left of the screen (its corner is at x -6).
constexpr int kMapaOculto = 6;

// One row per theme. letra selects the branch in every drawing switch and also seeds several
// generators. fichero is the name of the list the theme is written to.
struct Paleta {
    char letra;
    const char* fichero;
    QColor suelo1, suelo2;   // floor tile
    QColor piedra, mortero;  // walls
    QColor techo1, techo2;   // wall tops
    QColor madera, metal;    // doors
    QColor cartel, borde;    // signs (text in the theme's sign colour)
    QColor cielo1, cielo2;   // the overlay
    // The size of a masonry block in pixels. paredEx scales it by 1.5 for the top of the outer
    // walls.
    double bloqueW, bloqueH; // masonry
    QColor fachada;          // outer walls' face
};

// There are six themes, in the order H, I, C, N, A, P, and generarTemas writes one picture list
// per entry. A letter outside these six falls to the default branch in muro, hueco, puerta,
// estatua, cartel and capa, but draws nothing in suelo or paredUp.
const Paleta kPaletas[] = {
    {'H',
     "china.DXG",
     {196, 188, 172},
     {176, 166, 150},
     {172, 34, 28},
     {96, 20, 14},
     {32, 122, 84},
     {226, 178, 52},
     {150, 24, 22},
     {226, 180, 60},
     {150, 20, 20},
     {228, 182, 64},
     {18, 22, 60},
     {60, 40, 90},
     64,
     22,
     {238, 226, 204}},
    {'I',
     "inca.DXG",
     {178, 156, 112},
     {160, 138, 96},
     {146, 134, 116},
     {82, 72, 60},
     {196, 164, 86},
     {150, 120, 60},
     {112, 70, 34},
     {232, 186, 60},
     {84, 62, 44},
     {220, 176, 60},
     {40, 70, 120},
     {120, 150, 190},
     58,
     34,
     {222, 210, 182}},
    {'C',
     "casti.DXG",
     {106, 102, 98},
     {94, 90, 86},
     {124, 118, 110},
     {70, 66, 62},
     {140, 134, 126},
     {96, 92, 86},
     {122, 78, 40},
     {60, 60, 66},
     {232, 214, 168},
     {120, 76, 36},
     {40, 50, 90},
     {110, 120, 160},
     48,
     24,
     {44, 40, 38}},
    {'N',
     "nieve.DXG",
     {236, 242, 250},
     {220, 232, 246},
     {196, 222, 244},
     {148, 182, 218},
     {246, 250, 254},
     {170, 206, 236},
     {40, 80, 150},
     {200, 220, 240},
     {214, 236, 250},
     {40, 90, 170},
     {120, 150, 190},
     {210, 226, 244},
     60,
     30,
     {240, 246, 252}},
    {'A',
     "AZTECA.DXG",
     {230, 214, 172},
     {218, 200, 156},
     {178, 160, 128},
     {112, 96, 72},
     {40, 150, 140},
     {186, 50, 40},
     {120, 84, 50},
     {40, 160, 150},
     {36, 92, 66},
     {60, 180, 160},
     {230, 120, 50},
     {250, 200, 110},
     52,
     26,
     {242, 234, 212}},
    {'P',
     "prehis.dxg",
     {206, 184, 142},
     {172, 148, 110},
     {112, 102, 92},
     {70, 60, 52},
     {96, 86, 76},
     {70, 62, 54},
     {132, 96, 60},
     {90, 60, 36},
     {86, 56, 32},
     {150, 110, 64},
     {60, 40, 40},
     {170, 90, 50},
     70,
     40,
     {240, 228, 200}},
};

// ---------------------------------------------------------------- floor

QImage suelo(const Paleta& t) {
    QImage img = lienzo(m::Fondo.width(), m::Fondo.height());
    QPainter p(&img);
    suave(p);
    // Seeding with 7 + letra gives each theme its own random sequence, and the same one on every
    // run, so regenerating produces identical floors.
    std::mt19937 rng(7 + t.letra);
    switch (t.letra) {
    case 'H': // square paving with a lattice inlay
        // The tile is split into four 64 px quarters in a 2 × 2 grid: i % 2 gives the column and i
        // / 2 the row. Quarters 0 and 3 take suelo1, so the two colours alternate in a checker.
        for (int i = 0; i < 4; ++i) {
            const QRectF r((i % 2) * 64, (i / 2) * 64, 64, 64);
            p.fillRect(r, (i == 0 || i == 3) ? t.suelo1 : t.suelo2);
            p.setPen(QPen(t.suelo2.darker(125), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
            p.setPen(QPen(QColor(160, 40, 30, 255), 2));
            // The inlay square is inset 22 px, leaving a 20 px square, and the cross through the
            // centre is also 20 px.
            p.drawRect(r.adjusted(22, 22, -22, -22));
            p.drawLine(r.center() - QPointF(10, 0), r.center() + QPointF(10, 0));
            p.drawLine(r.center() - QPointF(0, 10), r.center() + QPointF(0, 10));
        }
        break;
    case 'I':   // fitted polygonal stones
    case 'P': { // earth with pebbles and tufts
        p.fillRect(img.rect(), t.letra == 'I' ? t.suelo2.darker(120) : t.suelo1);
        const int n = t.letra == 'I' ? 9 : 24;
        std::uniform_real_distribution<double> u(0, 128), r(6, 16);
        for (int i = 0; i < n; ++i) {
            const double x = u(rng), y = u(rng), rad = t.letra == 'I' ? r(rng) + 14 : r(rng) / 2;
            QPolygonF poli;
            for (int k = 0; k < 6; ++k) {
                // The six vertices are 60° apart. Each is jittered by up to 128/200 = 0.64 rad,
                // and the height is squashed to 0.8.
                const double a = k * std::numbers::pi / 3 + u(rng) / 200;
                poli << QPointF(x + rad * std::cos(a), y + rad * std::sin(a) * 0.8);
            }
            // Each stone is drawn at nine offsets of ±128 px. A stone that crosses one edge of the
            // tile therefore reappears across the opposite edge, and its outline repeats without a
            // break.
            for (int dx = -128; dx <= 128; dx += 128)
                for (int dy = -128; dy <= 128; dy += 128) {
                    p.setPen(QPen(t.suelo2.darker(140), 1.5));
                    p.setBrush(variar(rng, t.letra == 'I' ? t.suelo1 : t.suelo2.lighter(130), 12));
                    p.drawPolygon(poli.translated(dx, dy));
                }
        }
        // The tufts keep drawing from the same generator after the stones. Changing the number of
        // stones or their draws moves every tuft.
        if (t.letra == 'P') {
            p.setPen(QPen(QColor(90, 120, 50), 2));
            for (int i = 0; i < 10; ++i) {
                const double x = u(rng), y = u(rng);
                p.drawLine(QPointF(x, y), QPointF(x - 3, y - 7));
                p.drawLine(QPointF(x, y), QPointF(x + 3, y - 7));
            }
        }
        break;
    }
    case 'C': // flagstones
        sillares(p, QRectF(0, 0, 128, 128), 64, 32, t.suelo1, t.suelo2.darker(130), 11, 3, 10);
        break;
    case 'N': { // snow with sparkles and footprints
        // A diagonal gradient runs from corner to corner of the snow tile.
        QLinearGradient g(0, 0, 128, 128);
        g.setColorAt(0, t.suelo1);
        g.setColorAt(1, t.suelo2);
        p.fillRect(img.rect(), g);
        std::uniform_real_distribution<double> u(0, 128);
        p.setPen(Qt::NoPen);
        // There are 40 sparkles: every third one (i % 3 == 0) is near-white and the rest are
        // blue-grey.
        for (int i = 0; i < 40; ++i) {
            p.setBrush(i % 3 ? QColor(200, 215, 235) : QColor(250, 252, 254));
            p.drawEllipse(QPointF(u(rng), u(rng)), 1.2, 1.2);
        }
        break;
    }
    case 'A': // sand paving with a stepped fret on every tile
        for (int i = 0; i < 4; ++i) {
            const QRectF r((i % 2) * 64, (i / 2) * 64, 64, 64);
            p.fillRect(r, (i == 0 || i == 3) ? t.suelo1 : t.suelo2);
            p.setPen(QPen(t.suelo2.darker(135), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
            QPolygonF greca;
            // The fret has four steps 10 px apart. Each step is a 5 px wide U between rows 30 and
            // 40 of its quarter.
            for (int k = 0; k < 4; ++k)
                greca << r.topLeft() + QPointF(12 + k * 10, 40)
                      << r.topLeft() + QPointF(12 + k * 10, 30)
                      << r.topLeft() + QPointF(17 + k * 10, 30)
                      << r.topLeft() + QPointF(17 + k * 10, 40);
            p.setPen(QPen(QColor(40, 150, 140), 2));
            p.drawPolyline(greca);
        }
        break;
    }
    p.end();
    return opaco(img);
}

// ---------------------------------------------------------------- walls

void muro(QPainter& p, const Paleta& t, QRectF r, unsigned semilla) {
    switch (t.letra) {
    case 'H': { // red lacquered wall with posts
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, t.piedra.lighter(110));
        g.setColorAt(1, t.piedra.darker(115));
        p.fillRect(r, g);
        p.setPen(Qt::NoPen);
        // A dark post is placed every 128 px, starting 20 px in. Each post carries two gold bands,
        // 6 px from the top and 6 px from the bottom.
        for (double x = r.left() + 20; x < r.right(); x += 128) {
            p.setBrush(t.piedra.darker(140));
            p.drawRect(QRectF(x, r.top(), 14, r.height()));
            p.setBrush(t.techo2);
            p.drawRect(QRectF(x - 2, r.top() + 6, 18, 5));
            p.drawRect(QRectF(x - 2, r.bottom() - 11, 18, 5));
        }
        break;
    }
    case 'I':
    case 'P':
        sillares(p, r, t.bloqueW, t.bloqueH, t.piedra, t.mortero, semilla, 4, 22);
        break;
    default:
        sillares(p, r, t.bloqueW, t.bloqueH, t.piedra, t.mortero, semilla);
        break;
    }
}

QImage lateral(const Paleta& t, bool segundo) {
    QImage img = lienzo(m::Lateral.width(), m::Lateral.height());
    QPainter p(&img);
    suave(p);
    // The two side walls get different seeds, 202 and 303, so they are not identical copies
    // wherever muro uses the seed.
    muro(p, t, QRectF(0, 0, img.width(), img.height()), segundo ? 303 : 202);
    // The horizontal gradient darkens both edges up to alpha 110 and leaves the middle clear.
    QLinearGradient g(0, 0, img.width(), 0);
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(0.5, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(t.mortero.darker(130), 2));
    p.drawLine(1, 0, 1, img.height());
    p.drawLine(img.width() - 1, 0, img.width() - 1, img.height());
    p.end();
    return opaco(img);
}

QImage pared(const Paleta& t) {
    QImage img = lienzo(m::Pared.width(), m::Pared.height());
    QPainter p(&img);
    suave(p);
    // The archway is cut into the wall after the masonry, so it covers it.
    muro(p, t, QRectF(0, 0, img.width(), img.height()), 404);
    // Skirting where wall meets floor.
    p.fillRect(QRectF(0, img.height() - 10, img.width(), 10), t.mortero.darker(120));
    // The archway of the passage, as wide as a door with a margin for its
    // jambs: where a door stands in it, the door fills it.
    const double centro = (m::PasoMuro.first + m::PasoMuro.second) / 2.0;
    const double anchoArco = m::Puerta.width() + 16;
    const QRectF arcada(centro - anchoArco / 2, 14, anchoArco, img.height() - 14);
    QLinearGradient fondo(arcada.topLeft(), arcada.bottomLeft());
    fondo.setColorAt(0, QColor(20, 16, 14));
    fondo.setColorAt(1, t.suelo2.darker(160));
    p.setPen(QPen(t.mortero.darker(130), 8));
    p.setBrush(fondo);
    p.drawPath(arco(arcada));
    p.end();
    return opaco(img);
}

// The top of a wall, with the theme's crown.
QImage paredUp(const Paleta& t) {
    const int w = m::ParedUp.width(), h = m::ParedUp.height();
    QImage img = lienzo(w, h);
    QPainter p(&img);
    suave(p);
    // The same seed, 55, is used for every theme; each branch draws its own values from it.
    std::mt19937 rng(55);
    switch (t.letra) {
    case 'H': { // glazed tile roof with a ridge and upturned eaves
        p.fillRect(QRectF(0, 30, w, h - 30), t.techo1.darker(130));
        // The roof is made of 16 px columns of tiles, each lit in its middle by a dark-light-dark
        // gradient.
        for (double x = 0; x < w; x += 16) {
            QLinearGradient g(x, 0, x + 16, 0);
            g.setColorAt(0, t.techo1.darker(140));
            g.setColorAt(0.5, t.techo1.lighter(130));
            g.setColorAt(1, t.techo1.darker(140));
            p.fillRect(QRectF(x, 30, 16, h - 44), g);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(t.techo1.darker(160));
        p.drawRect(QRectF(0, 18, w, 14));
        p.setBrush(t.techo2);
        p.drawRect(QRectF(0, 14, w, 5));
        p.drawRect(QRectF(0, h - 16, w, 6));
        // An upturned eave is drawn every 200 px from x 60, curving up to row 2.
        for (double x = 60; x < w; x += 200) {
            QPainterPath alero;
            alero.moveTo(x - 20, 18);
            alero.quadTo(x, 18, x + 6, 2);
            alero.lineTo(x + 10, 18);
            p.setBrush(t.techo2);
            p.drawPath(alero);
        }
        p.fillRect(QRectF(0, h - 10, w, 10), t.piedra.darker(130));
        break;
    }
    case 'I': { // thatch over trapezoid stone courses
        // The stone courses begin at row 40 and the thatch covers the top 46 rows. The 6 rows of
        // overlap hide the join.
        sillares(p, QRectF(0, 40, w, h - 40), 70, 30, t.piedra, t.mortero, 77, 4, 20);
        QLinearGradient g(0, 0, 0, 46);
        g.setColorAt(0, t.techo1.lighter(115));
        g.setColorAt(1, t.techo2);
        p.fillRect(QRectF(0, 0, w, 46), g);
        p.setPen(QPen(t.techo2.darker(140), 1.5));
        std::uniform_int_distribution<int> d(-3, 3);
        // A straw stroke is drawn every 5 px, with both ends jittered by ±3 px.
        for (int x = 0; x < w; x += 5)
            p.drawLine(QPointF(x, 2), QPointF(x + d(rng), 46 + d(rng)));
        break;
    }
    case 'C': { // battlements
        p.fillRect(QRectF(0, 40, w, h - 40), t.techo2);
        sillares(p, QRectF(0, 40, w, h - 40), 48, 24, t.piedra, t.mortero, 88);
        // Merlons are 36 px wide on a 60 px pitch, so 24 px gaps between them above row 40 stay
        // unpainted. Each merlon is seeded from its own x, so no two look the same.
        for (double x = 0; x < w; x += 60) {
            const QRectF almena(x, 4, 36, 40);
            sillares(p, almena, 36, 20, t.piedra.lighter(108), t.mortero,
                     static_cast<unsigned>(x) + 1);
            p.setPen(QPen(t.mortero.darker(120), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(almena);
        }
        // A mortar strip of 6 rows covers the join between the merlons and the wall below.
        p.fillRect(QRectF(0, 40, w, 6), t.mortero);
        break;
    }
    case 'N': { // ice blocks under a snow cap with icicles
        sillares(p, QRectF(0, 30, w, h - 30), 60, 30, t.piedra, t.mortero, 99, 3, 8);
        QPainterPath nieve;
        nieve.moveTo(0, 40);
        // The snow cap is a row of 40 px scallops whose control points alternate between y 22 and
        // y 32. For example, x = 0 gives 22 and x = 40 gives 32.
        for (int x = 0; x <= w; x += 40)
            nieve.quadTo(x + 20, 22 + (x / 40 % 2) * 10, x + 40, 40);
        nieve.lineTo(w, 0);
        nieve.lineTo(0, 0);
        nieve.closeSubpath();
        p.setPen(QPen(QColor(200, 220, 240), 2));
        p.setBrush(t.techo1);
        p.drawPath(nieve);
        p.setPen(Qt::NoPen);
        // An icicle hangs every 23 px, 8 px wide. Its length is largo / 3 in integer division, so
        // 3 to 11 px below row h - 12.
        std::uniform_int_distribution<int> largo(10, 34);
        for (int x = 10; x < w; x += 23) {
            QPolygonF c{{double(x), double(h - 12)},
                        {x + 8.0, double(h - 12)},
                        {x + 4.0, double(h - 12 + largo(rng) / 3)}};
            p.setBrush(QColor(220, 240, 254));
            p.drawPolygon(c);
        }
        break;
    }
    case 'A': { // stepped frieze with a zigzag band
        sillares(p, QRectF(0, 44, w, h - 44), 52, 26, t.piedra, t.mortero, 111);
        p.fillRect(QRectF(0, 22, w, 22), t.techo2);
        QPolygonF zig;
        // The zigzag alternates between rows 25 and 41 every 20 px, with odd steps on top.
        for (int x = 0; x <= w; x += 20)
            zig << QPointF(x, (x / 20) % 2 ? 25 : 41);
        p.setPen(QPen(t.techo1, 5));
        p.drawPolyline(zig);
        // A stepped merlon of three tiers is drawn every 50 px, reaching up to row 2.
        for (double x = 0; x < w; x += 50) {
            p.setPen(QPen(t.mortero, 1.5));
            p.setBrush(t.piedra.lighter(112));
            p.drawPolygon(QPolygonF{{x, 22},
                                    {x + 8, 22},
                                    {x + 8, 12},
                                    {x + 16, 12},
                                    {x + 16, 2},
                                    {x + 34, 2},
                                    {x + 34, 12},
                                    {x + 42, 12},
                                    {x + 42, 22},
                                    {x + 50, 22}});
        }
        break;
    }
    case 'P': { // rough rock ridge with stalactites
        // Stalactites hang every 31 px with length largo / 2, which is 4 to 13 px.
        p.fillRect(QRectF(0, 0, w, h), t.techo2);
        sillares(p, QRectF(0, 0, w, h), 90, 44, t.techo1, t.techo2.darker(130), 121, 5, 24);
        p.setPen(Qt::NoPen);
        std::uniform_int_distribution<int> largo(8, 26);
        for (int x = 5; x < w; x += 31) {
            p.setBrush(t.techo1.darker(115));
            p.drawPolygon(QPolygonF{{double(x), double(h - 14)},
                                    {x + 12.0, double(h - 14)},
                                    {x + 6.0, double(h - 14 + largo(rng) / 2)}});
        }
        break;
    }
    }
    // Shadow at the base, where the doors begin.
    QLinearGradient sombra(0, h - 12, 0, h);
    sombra.setColorAt(0, QColor(0, 0, 0, 0));
    sombra.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, h - 12, w, 12), sombra);
    // The gap over the passage, with its jambs: the figure stays in sight
    // while it walks through.
    const double x0 = m::PasoMuro.first, x1 = m::PasoMuro.second;
    p.setPen(Qt::NoPen);
    // The jambs are 8 px wide and stand just outside the passage on each side, at x0 - 8 and x1.
    for (double x : {x0 - 8, x1}) {
        QLinearGradient jamba(x, 0, x + 8, 0);
        jamba.setColorAt(0, t.mortero.darker(110));
        jamba.setColorAt(1, t.mortero.darker(160));
        p.fillRect(QRectF(x, 0, 8, h), jamba);
    }
    // The Clear mode erases the whole band from x0 to x1 down to transparency. It comes last,
    // because anything drawn afterwards over that band would fill it again.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRectF(x0, 0, x1 - x0, h), Qt::transparent);
    p.end();
    return aplanar(img);
}

// An outer wall block: a top as tall as the inner walls' tops over a face
// as tall as theirs. The rest of the picture is transparent: the blocks at
// (68, -1462) and (68, -942) stand over the corridors below their rows.
// The introduction types the centre's name and the year in the theme's
// scene colour over the front wall's face, then scrolls them over its top:
// the block is plain and light (dark in C) against that colour, with the
// theme's colour on the cornice between top and face.
QImage paredEx(const Paleta& t) {
    const int w = m::ParedEx.width();
    // The top section uses paredUp's height and the face below it uses pared's height, so the
    // block lines up with the inner walls.
    const int alto = m::ParedUp.height(), cara = m::Pared.height();
    constexpr int kCornisa = 6;
    QImage img = lienzo(w, m::ParedEx.height());
    QPainter p(&img);
    suave(p);
    // The C theme's fachada is dark (44, 40, 38), so it is lightened. The other themes' light
    // facades are darkened slightly.
    const QColor losa = t.letra == 'C' ? t.fachada.lighter(110) : t.fachada.darker(103);
    sillares(p, QRectF(0, 0, w, alto - kCornisa), t.bloqueW * 1.5, t.bloqueH * 1.5, losa,
             losa.darker(108), 55, 3, 4);
    // The cornice takes the bottom 6 rows of the top section, in the theme's techo1 colour.
    p.fillRect(QRectF(0, alto - kCornisa, w, kCornisa), t.techo1);
    const QRectF fachada(0, alto, w, cara);
    // H gets a plain plaster face. Every other theme gets masonry of the theme's block size.
    if (t.letra == 'H') // plaster
        p.fillRect(fachada, t.fachada);
    else
        sillares(p, fachada, t.bloqueW, t.bloqueH, t.fachada, t.fachada.darker(108), 101, 3, 4);
    p.end();
    return aplanar(img);
}

// ---------------------------------------------------------------- doors

// The door's opening in the theme's shape.
QPainterPath hueco(const Paleta& t) {
    // The shapes span roughly x 10 to 142 and y 8 to 150, with x 75 near their middle. puerta
    // relies on that middle for the H seam and the sun ornament.
    QPainterPath h;
    switch (t.letra) {
    case 'H':
        h.addEllipse(QRectF(14, 8, 122, 142)); // moon gate
        break;
    case 'I':
        h.addPolygon(QPolygonF{{38, 10}, {112, 10}, {128, 150}, {22, 150}}); // trapezoid
        h.closeSubpath();
        break;
    case 'C':
        h = arco(QRectF(24, 8, 102, 142));
        break;
    case 'N':
        h = arco(QRectF(18, 24, 114, 126)); // igloo entrance
        break;
    case 'A':
        h.addPolygon(QPolygonF{
            {36, 10}, {114, 10}, {114, 30}, {126, 30}, {126, 150}, {24, 150}, {24, 30}, {36, 30}});
        h.closeSubpath();
        break;
    default: { // cave mouth
        h.moveTo(18, 150);
        // The cave mouth is made of two cubic curves meeting at the top, near (78, 10).
        h.cubicTo(10, 60, 40, 8, 78, 10);
        h.cubicTo(118, 12, 142, 70, 132, 150);
        h.closeSubpath();
        break;
    }
    }
    return h;
}

QImage puerta(const Paleta& t, bool abierta) {
    QImage img = lienzo(m::Puerta.width(), m::Puerta.height());
    QPainter p(&img);
    suave(p);
    const QPainterPath h = hueco(t);
    // The opening's bounding box positions the gradient, the studs, the planks and the handle.
    const QRectF caja = h.boundingRect();
    // Frame.
    p.setPen(QPen(t.letra == 'N' ? QColor(170, 205, 235) : t.mortero.darker(110), 10));
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
    if (t.letra == 'H' || t.letra == 'I' || t.letra == 'A') {
        p.setPen(QPen(t.metal, 3));
        p.drawPath(h);
    }
    if (abierta) {
        QLinearGradient g(caja.topLeft(), caja.bottomLeft());
        g.setColorAt(0, QColor(12, 10, 16));
        g.setColorAt(1, QColor(70, 56, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(h);
        // The leaf swung inwards, seen edge-on at the side.
        p.setClipPath(h);
        p.setBrush(t.madera.darker(130));
        p.drawRect(QRectF(caja.left(), caja.top(), 14, caja.height()));
        p.setClipping(false);
    } else {
        p.setPen(QPen(t.madera.darker(150), 1.5));
        p.setBrush(t.madera);
        p.drawPath(h);
        // Every ornament of the closed door is clipped to the opening, so ornaments can be drawn
        // past its edges.
        p.setClipPath(h);
        switch (t.letra) {
        case 'H': // gold studs in rows
            p.setPen(Qt::NoPen);
            p.setBrush(t.metal);
            // The studs form a 20 px grid, starting 22 px below the top and 20 px from the left,
            // and stopping 10 px short of the box's edges.
            for (double y = caja.top() + 22; y < caja.bottom() - 10; y += 20)
                for (double x = caja.left() + 20; x < caja.right() - 10; x += 20)
                    p.drawEllipse(QPointF(x, y), 3, 3);
            p.setPen(QPen(t.madera.darker(160), 3));
            p.drawLine(QPointF(75, caja.top()), QPointF(75, caja.bottom()));
            break;
        case 'C': // planks and iron bands
            p.setPen(QPen(t.madera.darker(140), 2));
            for (double x = caja.left() + 14; x < caja.right(); x += 14)
                p.drawLine(QPointF(x, caja.top()), QPointF(x, caja.bottom()));
            p.setPen(QPen(t.metal, 7));
            // The iron bands sit at fixed rows 60 and 120.
            p.drawLine(QPointF(caja.left(), 60), QPointF(caja.right(), 60));
            p.drawLine(QPointF(caja.left(), 120), QPointF(caja.right(), 120));
            break;
        case 'N': // a blue door with frost
            p.setPen(QPen(QColor(200, 225, 250), 2));
            for (int i = 0; i < 6; ++i)
                p.drawLine(QPointF(40 + i * 14, 60), QPointF(46 + i * 14, 80));
            break;
        case 'P': // a hide curtain with stitches
            p.setBrush(QColor(170, 130, 80));
            p.setPen(QPen(QColor(110, 80, 40), 2, Qt::DashLine));
            // The curtain's rectangle runs past the bottom of the opening; the clip cuts it to the
            // door's shape.
            p.drawRect(QRectF(caja.left() + 10, caja.top() + 16, caja.width() - 20, caja.height()));
            break;
        default: { // I and A: carved panels with a sun
            p.setPen(QPen(t.madera.darker(150), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(
                QRectF(caja.left() + 16, caja.top() + 30, caja.width() - 32, caja.height() - 44));
            p.setPen(QPen(t.metal, 3));
            p.setBrush(t.metal);
            p.drawEllipse(QPointF(75, 80), 12, 12);
            for (int k = 0; k < 8; ++k) {
                const double a = k * std::numbers::pi / 4;
                p.drawLine(QPointF(75 + 15 * std::cos(a), 80 + 15 * std::sin(a)),
                           QPointF(75 + 23 * std::cos(a), 80 + 23 * std::sin(a)));
            }
            break;
        }
        }
        // The handle is drawn after clipping is switched off, 18 px inside the right edge of the
        // box at row 96.
        p.setClipping(false);
        p.setPen(Qt::NoPen);
        p.setBrush(t.metal);
        p.drawEllipse(QPointF(caja.right() - 18, 96), 4, 4); // handle
    }
    p.end();
    return aplanar(img);
}

// ---------------------------------------------------------------- statues

QImage estatua(const Paleta& t, bool girada) {
    const int w = m::Estatua.width(), h = m::Estatua.height();
    QImage img = lienzo(w, h);
    QPainter p(&img);
    suave(p);
    // translate(w) followed by scale(-1) mirrors every coordinate drawn below, so the turned
    // statue reuses the same drawing.
    if (girada) {
        // Turned towards the hovered door: mirrored, eyes lit.
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const QColor ojo = girada ? QColor(255, 60, 30) : QColor(30, 30, 30);
    // This sets the outline to 1.5× darker than the fill, and the fill to the given colour.
    auto contorno = [&](QColor c) {
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
    };
    switch (t.letra) {
    case 'H': { // guardian lion in bronze
        const QColor bronce(182, 140, 60);
        contorno(bronce);
        p.drawRoundedRect(QRectF(22, 60, 56, 62), 12, 12); // body
        p.drawEllipse(QRectF(16, 10, 60, 58));             // mane
        contorno(bronce.lighter(115));
        p.drawEllipse(QRectF(28, 22, 36, 36)); // face
        p.setPen(QPen(bronce.darker(170), 2));
        for (int i = 0; i < 10; ++i) {
            const double a = i * std::numbers::pi / 5;
            // Ten mane curls ring the face at 36° steps.
            p.drawEllipse(QPointF(46 + 26 * std::cos(a), 39 + 25 * std::sin(a)), 4, 4);
        }
        p.setBrush(ojo);
        p.drawEllipse(QPointF(39, 36), 3.5, 3.5);
        p.drawEllipse(QPointF(53, 36), 3.5, 3.5);
        p.setBrush(bronce.darker(140));
        p.drawEllipse(QPointF(46, 46), 6, 4);
        p.setPen(QPen(QColor(240, 220, 150), 2));
        p.drawArc(QRectF(38, 46, 16, 8), 200 * 16, 140 * 16);
        contorno(bronce);
        p.drawEllipse(QRectF(60, 96, 26, 26)); // ball under the paw
        break;
    }
    case 'I': { // stone pillar with a golden sun mask
        contorno(QColor(130, 120, 104));
        p.drawRect(QRectF(30, 60, 36, 66));
        const QColor oro(236, 190, 50);
        p.setPen(QPen(oro.darker(140), 2));
        p.setBrush(oro);
        for (int k = 0; k < 12; ++k) {
            const double a = k * std::numbers::pi / 6;
            // There are twelve rays: triangles with their base on radius 20 (±0.2 rad) and their
            // tip on radius 34.
            p.drawPolygon(QPolygonF{{48 + 20 * std::cos(a - 0.2), 36 + 20 * std::sin(a - 0.2)},
                                    {48 + 34 * std::cos(a), 36 + 34 * std::sin(a)},
                                    {48 + 20 * std::cos(a + 0.2), 36 + 20 * std::sin(a + 0.2)}});
        }
        p.drawEllipse(QPointF(48, 36), 22, 22);
        p.setBrush(ojo);
        p.drawRect(QRectF(37, 30, 8, 4));
        p.drawRect(QRectF(51, 30, 8, 4));
        p.setPen(QPen(oro.darker(160), 2));
        p.drawLine(QPointF(48, 34), QPointF(48, 42));
        p.drawLine(QPointF(41, 47), QPointF(55, 47));
        break;
    }
    case 'C': { // a knight in armour with a spear
        const QColor acero(176, 180, 190);
        p.setPen(QPen(QColor(110, 80, 40), 4));
        // The spear is drawn first so the armour covers it.
        p.drawLine(QPointF(78, 4), QPointF(78, 126));
        contorno(acero);
        p.drawRoundedRect(QRectF(30, 40, 36, 50), 8, 8); // breastplate
        p.drawRect(QRectF(32, 88, 13, 38));
        p.drawRect(QRectF(51, 88, 13, 38));
        p.drawRoundedRect(QRectF(32, 6, 32, 36), 12, 12); // helmet
        p.drawRect(QRectF(20, 44, 12, 36));
        p.drawRect(QRectF(64, 44, 12, 36));
        p.setBrush(ojo);
        p.drawRect(QRectF(36, 20, 24, 4)); // visor slit
        contorno(QColor(160, 30, 30));
        p.drawPolygon(QPolygonF{{8, 50}, {30, 50}, {30, 74}, {19, 88}, {8, 74}}); // shield
        p.setPen(QPen(QColor(240, 200, 60), 3));
        p.drawLine(QPointF(19, 54), QPointF(19, 80));
        p.drawLine(QPointF(11, 64), QPointF(27, 64));
        break;
    }
    case 'N': { // a snowman with a scarf
        contorno(QColor(246, 250, 254));
        p.drawEllipse(QRectF(16, 66, 64, 60));
        p.drawEllipse(QRectF(24, 34, 48, 42));
        p.drawEllipse(QRectF(30, 4, 36, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(28, 36, 40, 8));
        p.drawRect(QRectF(56, 40, 8, 20));
        p.setBrush(ojo);
        p.drawEllipse(QPointF(42, 18), 3, 3);
        p.drawEllipse(QPointF(54, 18), 3, 3);
        p.setBrush(QColor(240, 130, 30));
        p.drawPolygon(QPolygonF{{48, 23}, {48, 29}, {66, 27}});
        p.setBrush(QColor(40, 40, 50));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(48, 52 + i * 10), 2.5, 2.5);
        p.setPen(QPen(QColor(110, 70, 40), 3));
        p.drawLine(QPointF(26, 54), QPointF(6, 40));
        p.drawLine(QPointF(70, 54), QPointF(90, 36));
        break;
    }
    case 'A': { // feathered serpent head on a stone block
        contorno(QColor(150, 136, 110));
        p.drawRect(QRectF(20, 76, 56, 50));
        contorno(QColor(60, 160, 120));
        for (int i = 0; i < 7; ++i) {
            // Seven feathers fan from 1.1 pi to 1.88 pi, about 198° to 338°. With y growing
            // downward, that places them above the head.
            const double a = std::numbers::pi * (1.1 + i * 0.13);
            p.drawEllipse(QPointF(48 + 34 * std::cos(a), 50 + 34 * std::sin(a)), 10, 16);
        }
        contorno(QColor(170, 150, 110));
        p.drawRoundedRect(QRectF(22, 30, 52, 46), 14, 14);
        p.setBrush(QColor(230, 230, 220));
        p.drawPolygon(QPolygonF{{30, 62}, {36, 76}, {42, 62}});
        p.drawPolygon(QPolygonF{{54, 62}, {60, 76}, {66, 62}});
        p.setBrush(ojo);
        p.drawEllipse(QPointF(38, 44), 5, 5);
        p.drawEllipse(QPointF(58, 44), 5, 5);
        p.setPen(QPen(QColor(40, 160, 150), 3));
        p.drawLine(QPointF(24, 100), QPointF(72, 100));
        break;
    }
    default: { // a cave dweller with a club
        const QColor piel(196, 140, 96);
        contorno(QColor(130, 90, 50));
        p.drawPolygon(QPolygonF{{26, 50}, {70, 50}, {74, 96}, {22, 96}}); // fur tunic
        contorno(piel);
        p.drawRect(QRectF(30, 96, 12, 30));
        p.drawRect(QRectF(54, 96, 12, 30));
        p.drawEllipse(QRectF(30, 12, 36, 40));
        p.setBrush(QColor(60, 40, 24));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(26, 6, 44, 22));  // hair
        p.drawEllipse(QRectF(34, 38, 28, 18)); // beard
        p.setBrush(ojo);
        p.drawEllipse(QPointF(42, 30), 2.5, 2.5);
        p.drawEllipse(QPointF(54, 30), 2.5, 2.5);
        p.setPen(QPen(QColor(100, 66, 34), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(78, 90), QPointF(86, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 74, 40));
        p.drawEllipse(QRectF(76, 14, 20, 30));
        contorno(piel);
        p.drawEllipse(QRectF(70, 74, 14, 14)); // hand
        break;
    }
    }
    p.end();
    return aplanar(img);
}

QImage pedestal(const Paleta& t) {
    QImage img = lienzo(m::Pedestal.width(), m::Pedestal.height());
    QPainter p(&img);
    suave(p);
    // The three tiers widen downwards (120, 140, 160 px) and are centred at x 100. N uses a fixed
    // ice colour instead of its stone colour.
    const QColor c = t.letra == 'N' ? QColor(180, 210, 240) : t.piedra.lighter(115);
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c);
    p.drawRect(QRectF(40, 4, 120, 14));
    p.setBrush(c.darker(110));
    p.drawRect(QRectF(30, 18, 140, 24));
    p.setBrush(c.darker(125));
    p.drawRect(QRectF(20, 42, 160, 12));
    p.end();
    return aplanar(img);
}

// ---------------------------------------------------------------- signs

// The frame writes one or two centred lines on every board, and two lines
// fill nearly its whole height: the board fills the picture, its edge stays
// thin and its ornaments keep to the two ends, where no text reaches.
QImage cartel(const Paleta& t, QSize s) {
    QImage img = lienzo(s.width(), s.height());
    QPainter p(&img);
    suave(p);
    // The board is inset 1 px so its 2 px pen is not cut off at the picture's edges.
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    constexpr double kExtremo = 12; // the ornamented ends
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, t.cartel.lighter(108));
    g.setColorAt(1, t.cartel.darker(108));
    p.setPen(QPen(t.borde, 2));
    p.setBrush(g);
    // remates calls the drawing at the middle of each 12 px end, at x = left + 6 and x = right -
    // 6.
    auto remates = [&](auto dibujar) {
        for (double x : {r.left() + kExtremo / 2, r.right() - kExtremo / 2})
            dibujar(x);
    };
    switch (t.letra) {
    case 'H': { // lacquer board with cut corners and gold bars at the ends
        // The H board has 6 px corner cuts, and its gold bars stop at them.
        const double c = 6;
        p.drawPolygon(QPolygonF{{r.left() + c, r.top()},
                                {r.right() - c, r.top()},
                                {r.right(), r.top() + c},
                                {r.right(), r.bottom() - c},
                                {r.right() - c, r.bottom()},
                                {r.left() + c, r.bottom()},
                                {r.left(), r.bottom() - c},
                                {r.left(), r.top() + c}});
        p.setPen(QPen(t.borde, 2));
        remates([&](double x) {
            p.drawLine(QPointF(x - 2, r.top() + c), QPointF(x - 2, r.bottom() - c));
            p.drawLine(QPointF(x + 2, r.top() + c), QPointF(x + 2, r.bottom() - c));
        });
        break;
    }
    case 'C':
    case 'P': { // planks, nailed at the ends
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(t.cartel.darker(112), 1));
        // Plank seams are drawn every 11 px, stopping at least 4 px above the bottom edge.
        for (double y = r.top() + 11; y < r.bottom() - 4; y += 11)
            p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
        p.setPen(Qt::NoPen);
        p.setBrush(t.borde.darker(130));
        remates([&](double x) {
            p.drawEllipse(QPointF(x, r.top() + 6), 2, 2);
            p.drawEllipse(QPointF(x, r.bottom() - 6), 2, 2);
        });
        break;
    }
    case 'N': { // ice board with snow lying on its two ends
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 250, 254));
        // Snow lies as two 16 × 8 ellipses on the top corners.
        p.drawEllipse(QPointF(r.left() + 6, r.top() + 3), 8, 4);
        p.drawEllipse(QPointF(r.right() - 6, r.top() + 3), 8, 4);
        break;
    }
    default: // carved stone, its inner border cut only at the ends
        p.drawRect(r);
        p.setPen(QPen(t.borde.darker(130), 1.5));
        remates([&](double x) {
            p.drawLine(QPointF(x - 2, r.top() + 4), QPointF(x - 2, r.bottom() - 4));
            p.drawLine(QPointF(x + 2, r.top() + 4), QPointF(x + 2, r.bottom() - 4));
        });
        break;
    }
    p.end();
    return aplanar(img);
}

// ---------------------------------------------------------------- map, bubble, overlay

QImage miniMapa(const Paleta& t) {
    const int w = m::MiniMapa.width(), h = m::MiniMapa.height();
    QImage img = lienzo(w, h);
    QPainter p(&img);
    suave(p);
    // The scene puts the map's left edge 6 pixels off the screen: the frame
    // starts right of them so it shows whole.
    const QRectF marco(kMapaOculto + 1.5, 1.5, w - kMapaOculto - 3, h - 3);
    p.setPen(QPen(t.borde, 3));
    p.setBrush(t.letra == 'N' ? QColor(226, 238, 250) : QColor(238, 222, 180));
    p.drawRoundedRect(marco, 6, 6);
    // The plan is clipped 2 px inside the frame so it does not paint over the border.
    p.setClipRect(marco.adjusted(2, 2, -2, -2));
    // The walkable plan, in the dot's scale (X / 24 + 30, Y / 22 + 70).
    auto a = [](double x, double y) { return QPointF(30 + (x + 36) / 24, 70 + (y + 150) / 22); };
    auto zona = [&](double x0, double y0, double x1, double y1) {
        return QRectF(a(x0, y0), a(x1, y1));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(t.letra == 'N' ? t.mortero.darker(125) : t.piedra.darker(110)); // ice is pale
    // Six walkable zones are drawn. Each has x0 < x1 and y0 < y1, so the rectangles built from the
    // two corners have positive size.
    for (QRectF r :
         {zona(-820, -1345, 1110, -1232), zona(-470, -822, 870, -480), zona(-230, -299, 340, 80),
          zona(-4, -476, 89, -186), zona(-486, -999, -363, -709), zona(711, -999, 834, -709)})
        p.drawRect(r);
    p.setBrush(t.madera);
    // Six door marks of 5 × 3 px lie along scene row -1400.
    for (double x : {-823.0, -475.0, -142.0, 372.0, 717.0, 1051.0})
        p.drawRect(QRectF(a(x, -1400), QSizeF(5, 3)));
    p.end();
    return aplanar(img);
}

QImage bocadillo() {
    const int w = m::Bocadillo.width(), h = m::Bocadillo.height();
    QImage img = lienzo(w, h);
    QPainter p(&img);
    suave(p);
    QPainterPath b;
    // The tail points to the bottom-left corner, near (4, h - 2). The union lets the outline run
    // once around body and tail, with no seam across the join.
    b.addRoundedRect(QRectF(m::CuerpoBocadillo), 18, 18);
    QPainterPath cola;
    cola.moveTo(36, h - 24);
    cola.lineTo(4, h - 2);
    cola.lineTo(58, h - 22);
    cola.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    p.setBrush(QColor(255, 255, 236));
    p.drawPath(b.united(cola));
    p.end();
    return aplanar(img);
}

// Above the top wall: what lies beyond the building, seen over its back
// wall. The overlay keeps its place on the screen while the floor scrolls,
// as a far landscape would; only its lower part shows in play (the upper
// corridor puts the wall's top some 190 pixels down the screen), so the
// horizon sits low. Its two ends fade into the floor through an ordered
// dither of the key colour, so no edge of it reads as a block.
namespace cielo {

// A ridge of peaks across the picture, filled down to its bottom.
void sierra(QPainter& p, QSizeF s, double base, double alto, double paso, QColor c,
            unsigned semilla, bool puntas = true) {
    // The generator is local and seeded, so the same seed reproduces the same ridge. nevadas
    // depends on this.
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0.35, 1.0);
    QPainterPath cresta;
    cresta.moveTo(0, s.height());
    cresta.lineTo(0, base);
    // Each step draws a peak at mid-step, alto × 0.35 to 1 above the base, and a saddle at the
    // step's end at 0.2 of that range. That is two draws per step, in a fixed order. The loop runs
    // one step past the width so the ridge covers the right edge.
    for (double x = 0; x < s.width() + paso; x += paso) {
        const double cima = base - alto * u(rng);
        if (puntas)
            cresta.lineTo(x + paso / 2, cima);
        else
            cresta.quadTo(x + paso / 4, cima, x + paso / 2, cima);
        cresta.lineTo(x + paso, base - alto * 0.2 * u(rng));
    }
    cresta.lineTo(s.width(), s.height());
    cresta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(cresta);
}

// Snow on the summits of a ridge drawn just before with the same seed.
void nevadas(QPainter& p, QSizeF s, double base, double alto, double paso, unsigned semilla) {
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0.35, 1.0);
    p.setBrush(QColor(246, 250, 254));
    for (double x = 0; x < s.width() + paso; x += paso) {
        // This takes the same two draws per step as sierra and discards the second, so f equals
        // the peak height sierra drew. For this to hold, the call must repeat sierra's size, base,
        // alto, paso and seed.
        const double f = u(rng);
        u(rng);
        // Only peaks reaching at least 70 % of alto get snow.
        if (f < 0.7)
            continue;
        const double cima = base - alto * f, bajada = alto * f * 0.3;
        const QPointF c(x + paso / 2, cima);
        // The cap's half-width follows the slope from the peak down towards the saddle. Example
        // with alto 62, paso 70 and f 0.8: bajada is 14.9 and ancho = 14.9 × 35 / 43.4 ≈ 12.
        const double ancho = bajada * (paso / 2) / (alto * f - alto * 0.1);
        p.drawPolygon(QPolygonF{c, c + QPointF(ancho, bajada), c + QPointF(ancho / 3, bajada * 0.8),
                                c + QPointF(-ancho / 3, bajada),
                                c + QPointF(-ancho, bajada * 0.85)});
    }
}

// A volcano standing on the horizon `b` between x0 and x1, its smoke rising
// from the crater.
void volcan(QPainter& p, double x0, double x1, double b, double alto, QColor roca, QColor humo) {
    // The crater is 8 % of the base width on each side of the centre.
    const double c = (x0 + x1) / 2, crater = (x1 - x0) * 0.08;
    p.setPen(Qt::NoPen);
    p.setBrush(humo);
    // The smoke puffs grow, drift right and rise. They are drawn before the cone so the cone hides
    // their lower part.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(c - crater + i * 9, b - alto - 8 - i * 14), 10 + i * 5, 7 + i * 3);
    p.setBrush(roca);
    p.drawPolygon(QPolygonF{{x0, b}, {c - crater, b - alto}, {c + crater, b - alto}, {x1, b}});
}

void nube(QPainter& p, QPointF c, double r, QColor color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Five ellipses sit at offsets scaled by r. Each is 0.75 r wide and 0.55 r high.
    for (const QPointF d : {QPointF(-1.2, 0.2), QPointF(-0.4, -0.35), QPointF(0.5, -0.2),
                            QPointF(1.2, 0.25), QPointF(0, 0.3)})
        p.drawEllipse(c + d * r, r * 0.75, r * 0.55);
}

void pino(QPainter& p, QPointF pie, double alto, QColor hoja, bool nieve) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 36));
    // The trunk is the bottom 20 % of the tree's height. The three tiers sit at 0.15, 0.4 and 0.65
    // of that height and shrink from 0.45 to 0.29 of it.
    p.drawRect(QRectF(pie.x() - 2, pie.y() - alto * 0.2, 4, alto * 0.2));
    for (int i = 0; i < 3; ++i) {
        const double y0 = pie.y() - alto * (0.15 + i * 0.25), a = alto * (0.45 - i * 0.08);
        p.setBrush(hoja);
        p.drawPolygon(
            QPolygonF{{pie.x(), y0 - a}, {pie.x() + a * 0.5, y0}, {pie.x() - a * 0.5, y0}});
        if (nieve) {
            p.setBrush(QColor(246, 250, 254));
            p.drawPolygon(QPolygonF{{pie.x(), y0 - a},
                                    {pie.x() + a * 0.2, y0 - a * 0.6},
                                    {pie.x() - a * 0.2, y0 - a * 0.6}});
        }
    }
}

// The key colour over the two ends, thinning towards the middle (a 4 x 4
// ordered dither), and over any pixel drawn in the key colour by chance.
void fundirExtremos(QImage& img, int ancho) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QRgb clave = qRgb(255, 255, 255);
    for (int y = 0; y < img.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // borde is the pixel's distance to the nearer side of the picture. Only the outer
            // ancho columns on each side are touched.
            const int borde = std::min(x, img.width() - 1 - x);
            if (borde >= ancho)
                continue;
            const double cubierto = (borde + 0.5) / ancho; // 0 at the edge, 1 inside
            // A pixel becomes the key colour when 16 × coverage does not exceed its Bayer
            // threshold. With ancho 110, the edge column keys 15 of every 16 pixels, column 55
            // keys 7 and column 109 keys none.
            if (cubierto * 16 <= kBayer[y % 4][x % 4])
                fila[x] = clave;
        }
    }
}

} // namespace cielo

QImage capa(const Paleta& t) {
    using namespace cielo;
    const int w = m::Capa.width(), h = m::Capa.height();
    const QSizeF s(w, h);
    QImage img = lienzo(w, h);
    QPainter p(&img);
    suave(p);
    // A single fixed seed, 5, is used for every theme.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    // Sky from its zenith down to the horizon's haze.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, t.cielo1);
    g.setColorAt(0.7, t.cielo2);
    // The bottom of the sky is cielo2 mixed 45 % with a warm haze.
    g.setColorAt(1, mezcla(t.cielo2, QColor(255, 244, 214), 0.45));
    p.fillRect(img.rect(), g);
    // The wall's top covers the last 10 rows and the upper corridor shows
    // about 80 more: the landscape keeps within them.
    const double b = h - 10;
    p.setPen(Qt::NoPen);
    switch (t.letra) {
    case 'H': { // dusk over misty karst peaks, a pagoda on the nearest ridge
        for (int i = 0; i < 60; ++i) {
            p.setBrush(QColor(250, 246, 210));
            p.drawEllipse(QPointF(u(rng) * w, u(rng) * (h - 90)), 1.1, 1.1);
        }
        p.setBrush(QColor(250, 232, 170));
        // The crescent is a light disc overdrawn by a sky-coloured disc offset 6 px right and 3 px
        // up.
        p.drawEllipse(QPointF(w * 0.78, b - 64), 12, 12);
        p.setBrush(mezcla(t.cielo2, QColor(255, 244, 214), 0.3));
        p.drawEllipse(QPointF(w * 0.78 + 6, b - 67), 11, 11);
        sierra(p, s, b - 26, 48, 46, QColor(110, 94, 132), 11, false);
        sierra(p, s, b - 8, 34, 38, QColor(72, 66, 100), 12, false);
        const double px = w * 0.3, py = b - 14;
        p.setBrush(QColor(44, 40, 66));
        // The pagoda's four tiers each shrink by 3.5 px of half-width and rise 11 px. The spire is
        // added on top.
        for (int k = 0; k < 4; ++k) {
            const double a = 18 - k * 3.5, y = py - k * 11;
            p.drawRect(QRectF(px - a / 3, y - 8, a * 2 / 3, 8));
            p.drawPolygon(QPolygonF{
                {px - a, y - 7}, {px + a, y - 7}, {px + a * 0.4, y - 12}, {px - a * 0.4, y - 12}});
        }
        p.drawRect(QRectF(px - 1, py - 56, 2, 12));
        sierra(p, s, b + 4, 14, 30, QColor(36, 70, 56), 13, false);
        break;
    }
    case 'I': { // the Andes: snowy peaks, a sun, terraced hills
        p.setBrush(QColor(255, 236, 140));
        p.drawEllipse(QPointF(w * 0.22, b - 62), 16, 16);
        for (int i = 0; i < 3; ++i)
            nube(p, QPointF(w * (0.45 + i * 0.2), b - 70 - 40 * (i % 2)), 12,
                 QColor(250, 252, 255));
        sierra(p, s, b - 16, 62, 70, QColor(110, 116, 140), 21);
        // The same base, height, step and seed as the ridge just drawn, so the snow lands on its
        // peaks.
        nevadas(p, s, b - 16, 62, 70, 21);
        sierra(p, s, b, 24, 60, QColor(96, 132, 70), 22, false);
        p.setPen(QPen(QColor(70, 104, 50), 1.5));
        // Terrace lines are drawn every 5 px, each slanting down 3 px across the picture.
        for (double y = b - 14; y < h; y += 5)
            p.drawLine(QPointF(0, y), QPointF(w, y + 3));
        break;
    }
    case 'C': { // a blue day over green hills and a far watchtower
        for (int i = 0; i < 4; ++i)
            nube(p, QPointF(w * (0.12 + i * 0.26), b - 66 - 30 * (i % 2)), 14,
                 QColor(246, 248, 252));
        sierra(p, s, b - 12, 30, 120, QColor(120, 150, 150), 31, false);
        const double tx = w * 0.66, ty = b - 20;
        p.setBrush(QColor(120, 116, 110));
        p.drawRect(QRectF(tx - 9, ty - 34, 18, 40));
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(tx - 11 + k * 8, ty - 40, 6, 7));
        p.setPen(QPen(QColor(90, 70, 50), 1.5));
        p.drawLine(QPointF(tx, ty - 40), QPointF(tx, ty - 56));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 40, 40));
        p.drawPolygon(QPolygonF{{tx, ty - 56}, {tx + 11, ty - 52}, {tx, ty - 48}});
        sierra(p, s, b + 2, 16, 100, QColor(80, 128, 70), 32, false);
        break;
    }
    case 'N': { // a winter sky, white mountains and snowy pines
        sierra(p, s, b - 14, 60, 66, QColor(176, 196, 222), 41);
        nevadas(p, s, b - 14, 60, 66, 41);
        sierra(p, s, b - 2, 20, 90, QColor(236, 242, 250), 42, false);
        // Pines stand 34 to 50 px apart, with their feet jittered by up to 6 px above b + 6.
        for (double x = 10; x < w; x += 34 + 16 * u(rng))
            pino(p, QPointF(x, b + 6 - 6 * u(rng)), 26 + 12 * u(rng), QColor(40, 90, 80), true);
        p.setBrush(QColor(250, 252, 254));
        for (int i = 0; i < 90; ++i)
            p.drawEllipse(QPointF(u(rng) * w, u(rng) * h), 1.4, 1.4);
        break;
    }
    case 'A': { // sunset behind a smoking volcano, a pyramid and the jungle
        p.setBrush(QColor(255, 226, 120));
        p.drawEllipse(QPointF(w * 0.7, b - 22), 30, 30);
        volcan(p, w * 0.16, w * 0.44, b, 70, QColor(120, 80, 90), QColor(150, 110, 120, 200));
        const double px = w * 0.6;
        p.setBrush(QColor(150, 96, 60));
        // The pyramid has four tiers, each 16 px narrower and 11 px higher, with a temple block on
        // top.
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(px - 44 + k * 8, b - 14 - k * 11, 88 - k * 16, 12));
        p.drawRect(QRectF(px - 8, b - 70, 16, 14));
        // A row of dark green cloud shapes every 14 px forms the jungle along the horizon.
        for (double x = 0; x < w; x += 14)
            nube(p, QPointF(x, b + 2 - 6 * u(rng)), 8, QColor(40, 110, 60));
        break;
    }
    default: { // prehistoric dusk: a smoking volcano over rocky hills
        volcan(p, w * 0.4, w * 0.76, b, 72, QColor(96, 56, 48), QColor(120, 100, 96, 210));
        p.setBrush(QColor(250, 140, 40));
        // The lava fills the crater just under its rim. The crater spans about 0.55w to 0.61w at
        // row b - 72.
        p.drawPolygon(QPolygonF{
            {w * 0.545, b - 71}, {w * 0.595, b - 71}, {w * 0.585, b - 52}, {w * 0.555, b - 58}});
        sierra(p, s, b + 2, 22, 60, QColor(90, 72, 60), 61, false);
        p.setPen(QPen(QColor(40, 30, 30), 2));
        for (int i = 0; i < 3; ++i) { // far birds
            const QPointF c(w * (0.15 + i * 0.08), b - 60 - 8 * i);
            p.drawLine(c, c + QPointF(-7, -3));
            p.drawLine(c, c + QPointF(7, -3));
        }
        break;
    }
    }
    p.end();
    // The ends are dithered after flattening, so the key-coloured pixels it writes go straight
    // into the final image. The outer 110 columns on each side are affected.
    QImage fin = opaco(img);
    fundirExtremos(fin, 110);
    return fin;
}

void generarTemas(gen::Instalacion& inst) {
    // Each theme gets a fresh picture list, written to the file named by its palette.
    for (const Paleta& t : kPaletas) {
        ::dx::ListaImagenes l;
        l.anadir(QStringLiteral("background"), suelo(t), 0, 0, false);
        l.anadir(QStringLiteral("paredEx"), paredEx(t));
        l.anadir(QStringLiteral("lateral1"), lateral(t, false), 0, 0, false);
        l.anadir(QStringLiteral("lateral2"), lateral(t, true), 0, 0, false);
        l.anadir(QStringLiteral("paredUp"), paredUp(t));
        l.anadir(QStringLiteral("pared"), pared(t), 0, 0, false);
        l.anadir(QStringLiteral("puertab"), puerta(t, false));
        l.anadir(QStringLiteral("puer3"), puerta(t, true));
        l.anadir(QStringLiteral("faraon1"), estatua(t, false));
        l.anadir(QStringLiteral("faraon2"), estatua(t, true));
        l.anadir(QStringLiteral("pedestal"), pedestal(t));
        // rotulo1 and rotulo2 are the same picture stored under two names.
        l.anadir(QStringLiteral("rotulos"), cartel(t, m::Rotulos));
        l.anadir(QStringLiteral("rotulo1"), cartel(t, m::Rotulo));
        l.anadir(QStringLiteral("rotulo2"), cartel(t, m::Rotulo));
        l.anadir(QStringLiteral("tabla1"), cartel(t, m::Tabla));
        l.anadir(QStringLiteral("zoomC"), miniMapa(t));
        // The speech bubble is drawn without the palette, so it is identical in every theme's
        // list.
        l.anadir(QStringLiteral("bocadillo"), bocadillo());
        l.anadir(QStringLiteral("zoom"), capa(t));
        guardarLista(inst, QString::fromLatin1(t.fichero), l);
    }
}

} // namespace

GENERADOR_MODULO("dx_temas", 51, generarTemas);
