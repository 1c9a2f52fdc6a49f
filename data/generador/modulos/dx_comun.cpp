// "segdxg1.DXG": the pictures every theme shares: the walking student in
// eight directions (ten frames each), the magnifier, the exit icon, the
// mini-map's position dot, the click rings and the hovered door.
#include "data/generador/dibujo.h"

#include "core/escena_medidas.h"
#include "platform/dx/listaimagenes.h"

#include <cmath>
#include <numbers>

namespace {

using namespace gen::dibujo;
namespace m = escena::medidas;

// Body colours of the walking student. The far leg and the far arm use darker() variants of these
// so they read as being behind the body.
const QColor kPiel(236, 188, 150);
const QColor kPelo(70, 42, 24);
const QColor kCamisa(196, 44, 40);
const QColor kVaquero(44, 72, 140);
const QColor kZapato(40, 34, 30);
const QColor kMochila(38, 128, 70);

// Draws a leg as a two-segment round-capped line from hip to foot, with the knee pushed 2 px
// towards dirX so it bends the way of walking. The line stops 3 px above the foot so the shoe
// ellipse covers its end. The shoe shifts 3 px per unit of dirX so it points forward. The painter
// is left with no pen and the shoe brush set.
void pierna(QPainter& p, QPointF cadera, QPointF pie, QColor color, double dirX) {
    QPen pen(color, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QPointF rodilla((cadera.x() + pie.x()) / 2 + dirX * 2, (cadera.y() + pie.y()) / 2);
    p.drawPolyline(QList<QPointF>{cadera, rodilla, pie - QPointF(0, 3)});
    p.setPen(Qt::NoPen);
    p.setBrush(kZapato);
    p.drawEllipse(QRectF(pie.x() - 7 + dirX * 3, pie.y() - 5, 14, 8));
}

// The elbow is the midpoint. The upper half is drawn in the sleeve colour and is 2 px thicker than
// the skin-coloured forearm, so the sleeve covers the joint. Which arm is far or near depends only
// on when the caller draws it.
void brazo(QPainter& p, QPointF hombro, QPointF mano, QColor manga) {
    const QPointF codo = (hombro + mano) / 2;
    p.setPen(QPen(manga, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hombro, codo);
    p.setPen(QPen(kPiel, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(codo, mano);
    p.setPen(Qt::NoPen);
    p.setBrush(kPiel);
    p.drawEllipse(mano, 4, 4);
}

// One frame of the student walking towards (dirX, dirY); k from 1 to 10.
QImage figura(double dirX, double dirY, int k) {
    QImage img = lienzo(m::Figura.width(), m::Figura.height());
    QPainter p(&img);
    suave(p);
    // k runs from 1 to 10, so the phase steps through one full cycle in tenths. k = 1 gives 0 and
    // k = 6 gives pi, and frame 10 leads straight back into frame 1.
    const double fase = 2 * std::numbers::pi * (k - 1) / 10.0;
    const double s = std::sin(fase);
    // The body rises by up to 2 px twice per cycle, at the peaks of |sin|. For example, k = 3 and
    // k = 8 both give |s| ≈ 0.95, the frames where the legs are furthest apart.
    const double bote = -std::abs(s) * 2;
    // lado is 0 for straight up or down, about 0.71 for the diagonals and 1 for the side views.
    // The later thresholds of 0.3, 0.5 and 0.9 use it to choose which profile details to draw.
    const double lado = std::abs(dirX);
    const double cx = 36;

    // Legs: the far one first.
    struct Pierna {
        double base, vaiven;
    };
    // Seen from the front or back, each hip sits 7 px from the centre. In full profile this
    // narrows to 7 × 0.4 = 2.8 px. The two legs swing in opposite phase, s and -s.
    Pierna piernas[2] = {{cx - 7 * (1 - 0.6 * lado), s}, {cx + 7 * (1 - 0.6 * lado), -s}};
    auto dibujaPierna = [&](const Pierna& g, bool lejos) {
        // The foot moves 12 px per unit of swing along dirX. When walking vertically, a
        // forward-swinging foot (vaiven > 0) also lifts by up to 11 px and shifts 3 px along dirY.
        // Example with dirY = 1 and vaiven = 1: 157 - 11 + 3 = 149.
        const double pieX = g.base + g.vaiven * 12 * dirX;
        const double pieY =
            157 - std::max(0.0, g.vaiven) * 11 * std::abs(dirY) + g.vaiven * 3 * dirY;
        pierna(p, QPointF(g.base, 100 + bote), QPointF(pieX, pieY),
               lejos ? kVaquero.darker(125) : kVaquero, dirX);
    };
    // Facing right (including straight up or down), leg 0 counts as the far leg. It is drawn first
    // so the near leg overlaps it. It is darkened only in the diagonal and side views.
    const int lejana = dirX >= 0 ? 0 : 1;
    dibujaPierna(piernas[lejana], lado > 0.5);
    dibujaPierna(piernas[1 - lejana], false);

    // The torso narrows to 70 %, about 21 px wide, in full profile.
    const double anchoTorso = 30 * (1 - 0.3 * lado);
    const QRectF torso(cx - anchoTorso / 2, 56 + bote, anchoTorso, 48);
    const QPointF hombroI(cx - anchoTorso / 2 + 3, 62 + bote),
        hombroD(cx + anchoTorso / 2 - 3, 62 + bote);
    // The hand hangs 36 px below the shoulder and swings 9 px per unit along dirX. It rises 3 px
    // at the ends of the swing. In front views it sits 3 px outside its shoulder; the (1 - lado)
    // factor removes that offset in profile.
    auto mano = [&](QPointF hombro, double vaiven) {
        return QPointF(hombro.x() + vaiven * 9 * dirX + (hombro.x() < cx ? -3 : 3) * (1 - lado),
                       hombro.y() + 36 - std::abs(vaiven) * 3 + vaiven * 3 * dirY);
    };
    // Far arm and the backpack behind the body.
    const QPointF hLejos = dirX >= 0 ? hombroI : hombroD;
    const QPointF hCerca = dirX >= 0 ? hombroD : hombroI;
    // The far arm swings against the near one (-s against s). It is drawn before the backpack and
    // torso so that both cover it.
    brazo(p, hLejos, mano(hLejos, -s), kCamisa.darker(120));
    auto mochila = [&](QRectF r) {
        p.setPen(QPen(kMochila.darker(150), 1.5));
        p.setBrush(kMochila);
        p.drawRoundedRect(r, 6, 6);
        p.setBrush(kMochila.lighter(115));
        p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.35), 4,
                          4);
    };
    // When walking down, or in the diagonal and side views, the backpack lies behind the body. It
    // is drawn before the torso and offset 14 px against dirX so it shows behind. The later branch
    // covers exactly the remaining case, walking up, where the pack is drawn over the torso.
    if (dirY >= 0 || lado > 0.5)
        mochila(QRectF(cx - 12 - dirX * 14, 60 + bote, 24, 36));

    p.setPen(QPen(kCamisa.darker(140), 1.5));
    p.setBrush(kCamisa);
    p.drawRoundedRect(torso, 9, 9);
    // Belt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(torso.left() + 2, torso.bottom() - 6, torso.width() - 4, 4));
    if (dirY < 0 && lado <= 0.5)
        mochila(QRectF(cx - 12, 60 + bote, 24, 36));
    else if (dirY >= 0) {
        // Straps over the shoulders.
        p.setPen(QPen(kMochila.darker(130), 3));
        p.drawLine(QPointF(cx - 8 + dirX * 4, 58 + bote), QPointF(cx - 8 + dirX * 4, 84 + bote));
        // In full profile (lado ≥ 0.9) only one strap is drawn, since the other would be hidden by
        // the body.
        if (lado < 0.9)
            p.drawLine(QPointF(cx + 8 + dirX * 4, 58 + bote),
                       QPointF(cx + 8 + dirX * 4, 84 + bote));
    }
    // The near arm is drawn last among the body parts so it overlaps the torso and the straps.
    brazo(p, hCerca, mano(hCerca, s), kCamisa);

    // Neck and head.
    const QPointF cabeza(cx + dirX * 2, 38 + bote);
    p.setPen(Qt::NoPen);
    p.setBrush(kPiel.darker(110));
    p.drawRect(QRectF(cx - 4, 48 + bote, 8, 10));
    p.setPen(QPen(kPiel.darker(135), 1));
    p.setBrush(kPiel);
    p.drawEllipse(cabeza, 13, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kPelo);
    // When walking up (and not in profile), a hair ellipse 1 px larger than the face covers it
    // completely, showing only the back of the head.
    if (dirY < -0.1 && lado < 0.9) {
        p.drawEllipse(cabeza, 14, 15); // the back of the head
    } else {
        QPainterPath pelo;
        pelo.addEllipse(QRectF(cabeza.x() - 14 - dirX * 3, cabeza.y() - 16, 28, 18));
        p.drawPath(pelo);
        // In the diagonal and side views, an extra patch of hair is drawn 10 px behind the face
        // centre, opposite dirX.
        if (lado > 0.3)
            p.drawEllipse(QPointF(cabeza.x() - dirX * 10, cabeza.y() - 3), 5, 9);
        // Eyes and mouth.
        p.setBrush(QColor(30, 30, 40));
        // Full profile shows a single eye 8 px towards the walking direction. Views that are not
        // turned upward show two eyes and a mouth arc. The arc angles are in Qt's 1/16-degree
        // units: it starts at 200° and spans 140°.
        if (lado > 0.9) {
            p.drawEllipse(QPointF(cabeza.x() + dirX * 8, cabeza.y() + 1), 1.8, 2.2);
        } else if (dirY >= -0.1) {
            p.drawEllipse(QPointF(cabeza.x() - 5 + dirX * 5, cabeza.y() + 1), 1.8, 2.2);
            p.drawEllipse(QPointF(cabeza.x() + 5 + dirX * 5, cabeza.y() + 1), 1.8, 2.2);
            p.setPen(QPen(QColor(150, 60, 50), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(cabeza.x() - 4 + dirX * 4, cabeza.y() + 3, 8, 5), 200 * 16, 140 * 16);
        }
    }
    // The painter has to be ended before the image is converted by aplanar.
    p.end();
    return aplanar(img);
}

// The magnifier icon. The highlighted version ("lupa2") adds a yellow disc behind it and uses a
// lighter glass.
QImage lupa(bool resalte) {
    QImage img = lienzo(m::Lupa.width(), m::Lupa.height());
    QPainter p(&img);
    suave(p);
    if (resalte) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QRectF(1, 1, 44, 44));
    }
    p.setPen(QPen(QColor(90, 50, 20), 7, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens so the lens rim covers the handle's inner end.
    p.drawLine(QPointF(29, 29), QPointF(41, 41));
    p.setPen(QPen(QColor(60, 60, 70), 4));
    p.setBrush(resalte ? QColor(200, 240, 255) : QColor(170, 210, 235));
    p.drawEllipse(QRectF(5, 5, 27, 27));
    p.setPen(QPen(QColor(250, 250, 250), 2));
    p.drawArc(QRectF(10, 10, 17, 17), 100 * 16, 70 * 16);
    p.end();
    return aplanar(img);
}

QImage salida(bool resalte) {
    QImage img = lienzo(m::Salida.width(), m::Salida.height());
    QPainter p(&img);
    suave(p);
    // In the highlighted state the frame and door leaf turn red and the arrow turns yellow.
    const QColor marco = resalte ? QColor(200, 30, 30) : QColor(90, 60, 40);
    p.setPen(QPen(marco.darker(140), 2));
    p.setBrush(QColor(40, 30, 30));
    p.drawRect(QRectF(6, 4, 22, 38));
    // The open door leaf.
    QPolygonF hoja{{6, 4}, {18, 9}, {18, 45}, {6, 42}};
    p.setBrush(marco);
    p.drawPolygon(hoja);
    p.setBrush(QColor(230, 200, 80));
    p.drawEllipse(QPointF(15, 26), 1.5, 1.5);
    // The arrow out.
    p.setPen(
        QPen(resalte ? QColor(255, 230, 60) : QColor(40, 160, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 23), QPointF(42, 23));
    p.drawLine(QPointF(42, 23), QPointF(35, 16));
    p.drawLine(QPointF(42, 23), QPointF(35, 30));
    p.end();
    return aplanar(img);
}

// The mini-map's position dot is an 8 px circle offset by half a pixel. The two calls give a red
// version and a yellow version.
QImage diana(QColor c) {
    QImage img = lienzo(m::Diana.width(), m::Diana.height());
    QPainter p(&img);
    suave(p);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(0.5, 0.5, 8, 8));
    p.end();
    return aplanar(img);
}

// The click ring: an ellipse on the floor that widens and thins.
QImage anillo(int n) {
    QImage img = lienzo(m::Anillo.width(), m::Anillo.height());
    QPainter p(&img);
    suave(p);
    // n runs from 1 to 6, so t goes from 0 to 1 in fifths. Over that range the ring grows from 20
    // × 10 to 42 × 20, its pen thins from 4.5 to 2.0, and its hue slides from 50 down to 10.
    // Example n = 3: t = 0.4, giving a 28.8 × 14 ring with a 3.5 pen and hue 34.
    const double t = (n - 1) / 5.0;
    const double w = 20 + 22 * t, h = 10 + 10 * t;
    p.setPen(QPen(QColor::fromHsv(50 - static_cast<int>(40 * t), 230, 255), 4.5 - 2.5 * t));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(22 - w / 2, 11 - h / 2, w, h));
    // Only the first two frames get a solid spot marking the click point.
    if (n <= 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 80));
        p.drawEllipse(QRectF(19, 9, 6, 4));
    }
    p.end();
    return aplanar(img);
}

// The hovered door, shared by every theme: an open doorway full of light.
QImage puertaIluminada() {
    QImage img = lienzo(m::Puerta.width(), m::Puerta.height());
    QPainter p(&img);
    suave(p);
    // The doorway is 100 × 138. arco makes its top round, and the radial light is centred low, at
    // (75, 110).
    const QRectF hueco(25, 12, 100, 138);
    QRadialGradient luz(QPointF(75, 110), 110);
    luz.setColorAt(0, QColor(255, 250, 200));
    luz.setColorAt(0.6, QColor(255, 205, 90));
    luz.setColorAt(1, QColor(230, 140, 30));
    p.setPen(QPen(QColor(250, 200, 40), 8));
    p.setBrush(luz);
    p.drawPath(arco(hueco));
    p.setPen(QPen(QColor(255, 245, 170), 2));
    // Seven rays are spaced evenly from 0.15 pi to 0.85 pi (27° to 153°). Each runs from radius 30
    // to radius 55 around (75, 100).
    for (int i = 0; i < 7; ++i) {
        const double a = std::numbers::pi * (0.15 + 0.7 * i / 6.0);
        p.drawLine(QPointF(75 + 30 * std::cos(a), 100 - 30 * std::sin(a)),
                   QPointF(75 + 55 * std::cos(a), 100 - 55 * std::sin(a)));
    }
    p.end();
    return aplanar(img);
}

void generarComun(gen::Instalacion& inst) {
    ::dx::ListaImagenes l;
    // Using d = √2/2 gives the diagonals unit length, like the straight directions. This keeps the
    // swing and step distances the same in all eight views.
    const double d = std::numbers::sqrt2 / 2;
    struct {
        const char* prefijo;
        double x, y;
    } const direcciones[] = {
        {"manup", 0, -1},   {"manupder", d, -d}, {"manupizq", -d, -d}, {"mandown", 0, 1},
        {"mandoder", d, d}, {"mandoizq", -d, d}, {"mander", 1, 0},     {"manizq", -1, 0},
    };
    // Each direction produces names such as "manup01" to "manup10" through %02d, for 80 figure
    // pictures in all.
    for (const auto& dir : direcciones)
        for (int k = 1; k <= 10; ++k)
            l.anadir(QString::asprintf("%s%02d", dir.prefijo, k), figura(dir.x, dir.y, k));
    l.anadir(QStringLiteral("lupa"), lupa(false));
    l.anadir(QStringLiteral("lupa2"), lupa(true));
    l.anadir(QStringLiteral("puertaS"), salida(false));
    l.anadir(QStringLiteral("puertaS2"), salida(true));
    l.anadir(QStringLiteral("diana"), diana(QColor(230, 30, 30)));
    l.anadir(QStringLiteral("diana2"), diana(QColor(255, 230, 40)));
    for (int n = 1; n <= 6; ++n)
        l.anadir(QStringLiteral("circ%1").arg(n), anillo(n));
    l.anadir(QStringLiteral("puerta2"), puertaIluminada());
    guardarLista(inst, QStringLiteral("segdxg1.DXG"), l);
}

} // namespace

GENERADOR_MODULO("dx_comun", 50, generarComun);
