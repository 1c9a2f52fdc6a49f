// The pictures of the itinerary screen:
//   "nodos.bmp"   the glyphs of the route diagram's 50 node buttons, a strip
//                 of 28 x 28 cells, cell k - 2 for node k (2..51);
//   "flechab.bmp" the down arrow and "flechad.bmp" the right arrow of the
//                 lost-student diagram, "infoi.bmp" its information icon.
// Keyed on white, as the screens draw glyphs. A node's picture says what a
// click does (print a sheet, a course's subjects, a topic's kind) in the
// colour of its itinerary's column, so a column reads as one route.
#include "data/generador/dibujo.h"
#include "data/generador/generador.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

using namespace gen::dibujo;

constexpr int Lado = 28; // a node button's glyph
// Must match the number of entries in Nodos, since tiraNodos reads Nodos[0..NumNodos-1] and sizes
// the strip from it. Extra initialisers fail to compile. Fewer would zero-initialise the trailing
// entries as column 0 with Imprimir, drawn in the default colour.
constexpr int NumNodos = 50;

// Selects the drawing that glifo calls for a node. Curso1 and Curso2 share libro and differ only
// in the digit written on the cover.
enum class Figura {
    Imprimir,     // prints the itinerary sheet
    Salidas,      // where the itinerary leads
    Selectividad, // the entrance exam
    Curso1,       // 1º de Bachillerato's subjects
    Curso2,       // 2º de Bachillerato's subjects
    Orientacion,  // is this route for you
    Ciclo,        // FP Grado Medio
    Acceso,       // from ESO onwards
    Opciones,     // the options of 4º
    Modalidades,  // the Bachillerato's modalities
    Certificados, // professional certificates
    Diversificacion,
    Programa, // PCPI
};

// The itineraries' colours, by the diagram's column.
QColor colorDeColumna(int columna) {
    // Only the exact columns listed get their own colour. Any other column falls to the default,
    // including 41, 48, 55, 67, 75 and 80, which appear in Nodos.
    switch (columna) {
    case 32:
        return {142, 68, 173}; // Artes
    case 38:
        return {160, 98, 20}; // Humanidades
    case 44:
        return {211, 84, 0}; // Ciencias Sociales
    case 52:
        return {36, 113, 163}; // Ciencias y Tecnología
    case 58:
        return {192, 40, 43}; // Ciencias de la Salud
    case 64:
        return {30, 132, 73}; // Ciencias
    case 72:
        return {17, 110, 95}; // FP Grado Medio
    default:
        return {52, 73, 94}; // ESO and the general nodes
    }
}

// One row of Nodos: the column picks the colour through colorDeColumna and the figure picks the
// drawing in glifo.
struct Nodo {
    int columna;
    Figura figura;
};

// Nodes 2..51 in order: their column in the diagram and what they do.
constexpr Nodo Nodos[NumNodos] = {
    {32, Figura::Imprimir},     {32, Figura::Salidas},         {32, Figura::Selectividad},
    {38, Figura::Imprimir},     {44, Figura::Imprimir},        {38, Figura::Salidas},
    {44, Figura::Salidas},      {38, Figura::Selectividad},    {44, Figura::Selectividad},
    {52, Figura::Imprimir},     {58, Figura::Imprimir},        {52, Figura::Salidas},
    {58, Figura::Salidas},      {52, Figura::Selectividad},    {58, Figura::Selectividad},
    {72, Figura::Imprimir},     {64, Figura::Imprimir},        {64, Figura::Orientacion},
    {64, Figura::Salidas},      {72, Figura::Ciclo},           {64, Figura::Selectividad},
    {32, Figura::Orientacion},  {38, Figura::Orientacion},     {32, Figura::Curso2},
    {44, Figura::Orientacion},  {38, Figura::Curso2},          {44, Figura::Curso2},
    {52, Figura::Curso2},       {58, Figura::Curso2},          {58, Figura::Curso1},
    {64, Figura::Curso2},       {32, Figura::Curso1},          {38, Figura::Curso1},
    {44, Figura::Curso1},       {52, Figura::Curso1},          {64, Figura::Curso1},
    {72, Figura::Ciclo},        {48, Figura::Acceso},          {72, Figura::Acceso},
    {41, Figura::Opciones},     {48, Figura::Modalidades},     {55, Figura::Opciones},
    {80, Figura::Certificados}, {67, Figura::Diversificacion}, {75, Figura::Programa},
    {72, Figura::Orientacion},  {75, Figura::Programa},        {52, Figura::Orientacion},
    {58, Figura::Orientacion},  {48, Figura::Selectividad},
};

// Ink and paper colours shared by every glyph, so outlines and sheets match across the strip.
const QColor Tinta(40, 40, 48);
const QColor Papel(252, 250, 240);

// Round caps and joins keep short strokes on a 28-pixel glyph from ending in hard corners. The
// width defaults to 1.2 unless a drawing asks otherwise.
QPen trazo(QColor c, double ancho = 1.2) {
    return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with ruled lines.
void hoja(QPainter& p, QRectF r, QColor lineas) {
    p.setPen(trazo(Tinta));
    p.setBrush(Papel);
    p.drawRect(r);
    p.setPen(trazo(lineas, 1.0));
    // Rules are 3 pixels apart, starting 3.5 below the top and stopping 2 above the bottom. For
    // the sheet at top 3.5 and bottom 12.5 in imprimir, y takes 7 and 10, giving two lines.
    for (double y = r.top() + 3.5; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

// Order makes the printer: the feeding sheet is drawn first so the body hides its lower part, then
// the green light, then the printed sheet over the body's front.
void imprimir(QPainter& p, QColor c) {
    hoja(p, QRectF(8.5, 3.5, 11, 9), c);
    p.setPen(trazo(Tinta));
    p.setBrush(mezcla(c, Qt::white, 0.25));
    p.drawRoundedRect(QRectF(3.5, 11.5, 21, 9), 2, 2);
    p.setBrush(QColor(110, 230, 110));
    p.drawEllipse(QPointF(20.5, 14.5), 1.2, 1.2);
    hoja(p, QRectF(7.5, 17.5, 13, 7), c);
}

void salidas(QPainter& p, QColor c) {
    // A door ajar and an arrow out of it.
    p.setPen(trazo(Tinta));
    p.setBrush(mezcla(c, Qt::white, 0.55));
    p.drawRect(QRectF(4.5, 4.5, 11, 19));
    p.setBrush(c);
    // The door leaf is a four-point shape in full colour over the lighter frame, hinged on the
    // frame's left edge and wider at its free side so it reads as ajar.
    p.drawPolygon(QPolygonF({{4.5, 4.5}, {11.5, 7.5}, {11.5, 25.5}, {4.5, 23.5}}));
    // The shaft and head are darkened so the arrow stands out from a door of the same hue.
    p.setPen(trazo(c.darker(140), 2.6));
    p.drawLine(QPointF(13, 14), QPointF(23, 14));
    p.setBrush(c.darker(140));
    // The head is filled without a pen so its outline does not blunt the tip.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{20, 9.5}, {26, 14}, {20, 18.5}}));
}

void selectividad(QPainter& p, QColor c) {
    hoja(p, QRectF(4.5, 3.5, 15, 20), c);
    // A tick for a passed exam and a pencil.
    p.setPen(trazo(QColor(200, 30, 30), 2.2));
    p.drawPolyline(QPolygonF({{7, 17}, {10, 20}, {16, 12}}));
    // The pencil is drawn in a frame turned 35 degrees about (21, 15). Save and restore keep that
    // transform from outliving the pencil.
    p.save();
    p.translate(21, 15);
    p.rotate(35);
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(QColor(245, 200, 40));
    // In the turned frame the body spans y -9 to 4 and the point below runs from 4 to 8, so the
    // point aims down towards the tick.
    p.drawRect(QRectF(-2, -9, 4, 13));
    p.setBrush(QColor(240, 200, 160));
    p.drawPolygon(QPolygonF({{-2, 4}, {2, 4}, {0, 8}}));
    p.restore();
}

// The back page is drawn first, offset right and down, so the cover hides most of it and leaves a
// page edge showing.
void libro(QPainter& p, QColor c, const QString& numero) {
    p.setPen(trazo(Tinta));
    p.setBrush(Papel);
    p.drawRect(QRectF(7.5, 5.5, 16, 19));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(4.5, 3.5, 16, 20), 1.5, 1.5);
    p.setPen(trazo(c.lighter(150), 1.0));
    p.drawLine(QPointF(7, 4.5), QPointF(7, 22.5));
    // The pixel size fixes the digit's height in pixels whatever the screen's resolution. If Arial
    // is absent, Qt substitutes a font by its usual matching.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Centred in the part of the cover right of the spine line drawn at x 7.
    p.drawText(QRectF(7, 4, 14, 19), Qt::AlignCenter, numero);
}

void orientacion(QPainter& p, QColor c) {
    // A compass.
    p.setPen(trazo(Tinta));
    p.setBrush(Papel);
    p.drawEllipse(QPointF(14, 14), 10.5, 10.5);
    p.setPen(trazo(c, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 14), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Both needles share the base from x 11 to 17 at y 14. North is in the column colour and south
    // is grey, so the colour points up.
    p.drawPolygon(QPolygonF({{14, 5}, {17, 14}, {11, 14}}));
    p.setBrush(QColor(150, 150, 160));
    p.drawPolygon(QPolygonF({{14, 23}, {17, 14}, {11, 14}}));
    p.setBrush(Tinta);
    p.drawEllipse(QPointF(14, 14), 1.5, 1.5);
}

// Builds the outline from 2 * dientes angular steps of pi / dientes, alternating between full
// radius (teeth) and 0.72 radius (gaps). Each step adds two points at plus and minus 0.44 pi /
// dientes. With 8 teeth a step is 22.5 degrees and each flat spans about 19.8 of them.
void engranaje(QPainter& p, QColor c, QPointF centro, double radio, int dientes) {
    QPainterPath d;
    for (int i = 0; i < dientes * 2; ++i) {
        const double a = M_PI * i / dientes;
        const double r = i % 2 ? radio * 0.72 : radio;
        for (double da : {-0.22, 0.22}) {
            const QPointF q = centro + QPointF(r * std::cos(a + da * M_PI / dientes * 2),
                                               r * std::sin(a + da * M_PI / dientes * 2));
            // The first point opens the path and every later one extends it, so the outline is a
            // single subpath.
            if (d.elementCount() == 0)
                d.moveTo(q);
            else
                d.lineTo(q);
        }
    }
    d.closeSubpath();
    // The hub circle is a second subpath. Under odd-even fill, the area inside both is left
    // unfilled, so the gear gets a hole.
    d.addEllipse(centro, radio * 0.3, radio * 0.3);
    d.setFillRule(Qt::OddEvenFill);
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(c);
    p.drawPath(d);
}

void ciclo(QPainter& p, QColor c) {
    // The small, lighter gear is drawn second at (20, 20), so it sits over the big gear where they
    // overlap.
    engranaje(p, c, QPointF(11, 11), 8.5, 8);
    engranaje(p, mezcla(c, Qt::white, 0.35), QPointF(20, 20), 6, 6);
}

void acceso(QPainter& p, QColor c) {
    // Steps going up, with an arrow.
    p.setPen(trazo(Tinta));
    p.setBrush(mezcla(c, Qt::white, 0.3));
    // Three steps, each 7 wide, with risers 5, 6 and 6 high, climbing to the right.
    p.drawPolygon(QPolygonF({{3.5, 24.5},
                             {3.5, 19.5},
                             {10.5, 19.5},
                             {10.5, 13.5},
                             {17.5, 13.5},
                             {17.5, 7.5},
                             {24.5, 7.5},
                             {24.5, 24.5}}));
    // The arrow climbs over the steps. Its head is filled with no pen, like the other arrowheads.
    p.setPen(trazo(QColor(230, 140, 0), 2.2));
    p.drawLine(QPointF(5, 15), QPointF(13, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 140, 0));
    p.drawPolygon(QPolygonF({{9, 3.5}, {16, 3}, {15.5, 10}}));
}

void opciones(QPainter& p, QColor c) {
    // A signpost with two arms.
    p.setPen(trazo(Tinta));
    p.setBrush(QColor(150, 110, 70));
    p.drawRect(QRectF(12.5, 8.5, 3, 17));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({{3.5, 4.5}, {17.5, 4.5}, {21.5, 7.5}, {17.5, 10.5}, {3.5, 10.5}}));
    p.setBrush(mezcla(c, Qt::white, 0.45));
    p.drawPolygon(QPolygonF({{24.5, 12.5}, {10.5, 12.5}, {6.5, 15.5}, {10.5, 18.5}, {24.5, 18.5}}));
}

void modalidades(QPainter& p) {
    // Three books standing: the three modalities.
    const QColor c[] = {colorDeColumna(32), colorDeColumna(38), colorDeColumna(52)};
    for (int i = 0; i < 3; ++i) {
        // Books sit 7.5 apart. The middle one (i == 1) starts 2 higher and is 2 taller, so it
        // reaches y 3.5 and stands above its neighbours.
        const QRectF r(3.5 + 7.5 * i, 5.5 + (i == 1 ? -2 : 0), 6, 19 + (i == 1 ? 2 : 0));
        p.setPen(trazo(Tinta));
        p.setBrush(c[i]);
        p.drawRect(r);
        p.setPen(trazo(Qt::white, 1.0));
        // Two white bands on each spine, 4 pixels in from the top and bottom and 1.5 from the
        // sides.
        p.drawLine(QPointF(r.left() + 1.5, r.top() + 4), QPointF(r.right() - 1.5, r.top() + 4));
        p.drawLine(QPointF(r.left() + 1.5, r.bottom() - 4),
                   QPointF(r.right() - 1.5, r.bottom() - 4));
    }
}

void certificados(QPainter& p, QColor c) {
    // The ribbons are drawn before the seal, so the seal covers their tops.
    hoja(p, QRectF(3.5, 4.5, 21, 15), c);
    // The seal and its ribbons.
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({{17, 19}, {15, 26}, {18, 24}, {19, 19}}));
    p.drawPolygon(QPolygonF({{20, 19}, {22, 26}, {19, 24}, {18, 19}}));
    p.setBrush(QColor(240, 190, 30));
    p.drawEllipse(QPointF(18.5, 17.5), 4, 4);
}

// pie is the foot point and alto the height. The head centre is 0.78 * alto above the foot with
// radius 0.17 * alto, and the body is 0.6 * alto wide. For alto 16 the head centre is 12.48 up
// with radius 2.72.
void persona(QPainter& p, QPointF pie, double alto, QColor c) {
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(pie.x(), pie.y() - alto * 0.78), alto * 0.17, alto * 0.17);
    p.setBrush(c);
    QPainterPath cuerpo;
    cuerpo.moveTo(pie.x() - alto * 0.3, pie.y());
    cuerpo.quadTo(pie.x() - alto * 0.3, pie.y() - alto * 0.56, pie.x(), pie.y() - alto * 0.58);
    cuerpo.quadTo(pie.x() + alto * 0.3, pie.y() - alto * 0.56, pie.x() + alto * 0.3, pie.y());
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
}

void diversificacion(QPainter& p, QColor c) {
    // A small group with its teacher.
    persona(p, QPointF(8, 25), 16, mezcla(c, Qt::white, 0.4));
    persona(p, QPointF(20, 25), 16, mezcla(c, Qt::white, 0.4));
    // The teacher is drawn last, taller (21) and in full colour, so it stands in front of the two
    // paler pupils.
    persona(p, QPointF(14, 25), 21, c);
}

void programa(QPainter& p, QColor c) {
    // A hammer across a wrench: learning a trade.
    p.save();
    p.translate(14, 14);
    p.rotate(45);
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(QColor(170, 175, 185));
    QPainterPath llave;
    // The handle, the ring and the jaw rectangle overlap. Under winding fill, simplified merges
    // them into one outline, so no inner seams are stroked.
    llave.addRect(QRectF(-1.8, -7, 3.6, 16));
    llave.addEllipse(QPointF(0, -9), 4.5, 4.5);
    llave.addRect(QRectF(-1.5, -14, 3, 5));
    llave.setFillRule(Qt::WindingFill);
    p.drawPath(llave.simplified());
    p.setBrush(Qt::white);
    // The white rectangle repainted inside the ring opens the wrench's mouth.
    p.drawRect(QRectF(-1.5, -14, 3, 5));
    p.restore();
    // The hammer is turned the other way and drawn after the wrench, so it lies on top where they
    // cross.
    p.save();
    p.translate(14, 14);
    p.rotate(-45);
    p.setPen(trazo(Tinta, 1.0));
    p.setBrush(QColor(150, 100, 55));
    p.drawRect(QRectF(-1.6, -4, 3.2, 15));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(-7, -10, 14, 6), 1, 1);
    p.restore();
}

// Each glyph gets its own canvas and painter. Pens, brushes and transforms set by one drawing
// cannot carry over to the next glyph.
QImage glifo(const Nodo& n) {
    QImage img = lienzo(Lado, Lado);
    QPainter p(&img);
    suave(p);
    const QColor c = colorDeColumna(n.columna);
    switch (n.figura) {
    case Figura::Imprimir:
        imprimir(p, c);
        break;
    case Figura::Salidas:
        salidas(p, c);
        break;
    case Figura::Selectividad:
        selectividad(p, c);
        break;
    case Figura::Curso1:
        libro(p, c, QStringLiteral("1"));
        break;
    case Figura::Curso2:
        libro(p, c, QStringLiteral("2"));
        break;
    case Figura::Orientacion:
        orientacion(p, c);
        break;
    case Figura::Ciclo:
        ciclo(p, c);
        break;
    case Figura::Acceso:
        acceso(p, c);
        break;
    case Figura::Opciones:
        opciones(p, c);
        break;
    case Figura::Modalidades:
        // modalidades takes no colour; it draws its own fixed colours.
        modalidades(p);
        break;
    case Figura::Certificados:
        certificados(p, c);
        break;
    case Figura::Diversificacion:
        diversificacion(p, c);
        break;
    case Figura::Programa:
        programa(p, c);
        break;
    }
    return img;
}

QImage tiraNodos() {
    QImage tira = lienzo(Lado * NumNodos, Lado);
    QPainter p(&tira);
    for (int i = 0; i < NumNodos; ++i)
        p.drawImage(i * Lado, 0, glifo(Nodos[i]));
    // The painter is ended before aplanar reads the strip, so all the drawing is in the image it
    // flattens.
    p.end();
    return aplanar(tira);
}

// A thick arrow pointing down in a picture `ancho` x `alto`; the right arrow
// is the same turned.
QImage flecha(int ancho, int alto, bool derecha) {
    QImage img = lienzo(ancho, alto);
    QPainter p(&img);
    suave(p);
    // For the right arrow, translating to the bottom and turning -90 degrees maps the drawing's
    // downward direction to the right. Swapping the sizes lays the polygon out in the turned
    // frame: flecha(28, 20, true) draws with w 20 and h 28, like the down arrow, and fills the 28
    // x 20 picture.
    if (derecha) {
        p.translate(0, alto);
        p.rotate(-90);
        std::swap(ancho, alto);
    }
    const double w = ancho, h = alto;
    // The gradient runs across the arrow's width, measured in the turned frame when the arrow
    // points right.
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(240, 120, 20));
    g.setColorAt(1, QColor(200, 70, 10));
    p.setBrush(g);
    p.setPen(trazo(QColor(120, 40, 0), 1.2));
    // The shaft runs from 0.3 w to 0.7 w down to 0.55 h, then the head widens to within 1.5 of
    // both sides and meets at the tip. The 1.5 margins keep the 1.2 pen inside the picture.
    p.drawPolygon(QPolygonF({{w * 0.3, 1.5},
                             {w * 0.7, 1.5},
                             {w * 0.7, h * 0.55},
                             {w - 1.5, h * 0.55},
                             {w / 2, h - 1.5},
                             {1.5, h * 0.55},
                             {w * 0.3, h * 0.55}}));
    p.end();
    return aplanar(img);
}

QImage informacion() {
    constexpr int L = 22;
    QImage img = lienzo(L, L);
    QPainter p(&img);
    suave(p);
    // The gradient's centre is off to the upper left, giving the disc a highlight there.
    QRadialGradient g(QPointF(L * 0.4, L * 0.35), L * 0.6);
    g.setColorAt(0, QColor(90, 160, 240));
    g.setColorAt(1, QColor(20, 80, 170));
    p.setBrush(g);
    p.setPen(trazo(QColor(10, 40, 100), 1.2));
    p.drawEllipse(QRectF(1, 1, L - 2, L - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot and the rounded stem below it form the white letter on the disc.
    p.drawEllipse(QPointF(L / 2.0, 6), 1.8, 1.8);
    p.drawRoundedRect(QRectF(L / 2.0 - 1.7, 9, 3.4, 9), 1, 1);
    p.end();
    return aplanar(img);
}

// The two arrow calls mirror each other's sizes: the down arrow is 20 x 28 and the right one is 28
// x 20.
void generarDibujosItinerario(gen::Instalacion& inst) {
    inst.imagen(QStringLiteral("nodos.bmp"), tiraNodos());
    inst.imagen(QStringLiteral("flechab.bmp"), flecha(20, 28, false));
    inst.imagen(QStringLiteral("flechad.bmp"), flecha(28, 20, true));
    inst.imagen(QStringLiteral("infoi.bmp"), informacion());
}

} // namespace

GENERADOR_MODULO("itinerario-dibujos", 46, generarDibujosItinerario);
