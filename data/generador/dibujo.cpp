/*
 * Implements the picture kit declared in dibujo.h. Canvases come from lienzo, get painted with the
 * shape helpers (sillares, arco, degradado, envolver for seamless tiles), and are turned into RGB
 * by aplanar or opaco. Random effects take an explicit seed or generator, so the same call draws
 * the same picture. Finished picture lists go out through guardarLista, which writes only a list
 * that loads back.
 */
#include "data/generador/dibujo.h"

#include "platform/dx/listaimagenes.h"

#include <QLinearGradient>
#include <algorithm>

namespace gen::dibujo {

QImage lienzo(int ancho, int alto, QColor fondo) {
    // Only a fully opaque fill gets an RGB32 canvas; any alpha keeps ARGB32 so transparency
    // survives until flattening.
    QImage img(ancho, alto, fondo.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    img.fill(fondo);
    return img;
}

void suave(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Reads each scan line as 32-bit QRgb, so argb must be a 32-bit format such as lienzo's. Alpha 128
// and above keeps the colour at full strength, and anything below becomes the key, which gives the
// hard edge: an antialiased pixel is either fully drawn or fully keyed.
QImage aplanar(const QImage& argb, QRgb fondo) {
    QImage r(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = s[x];
            if (qAlpha(c) < 128) {
                d[x] = fondo;
                continue;
            }
            QRgb v = qRgb(qRed(c), qGreen(c), qBlue(c));
            // An opaque pixel of exactly the key colour would vanish.
            if ((v & 0xffffff) == (fondo & 0xffffff))
                v = qRgb(qRed(c), qGreen(c), qBlue(c) ^ 1);
            d[x] = v;
        }
    }
    return r;
}

// Painting over black composites partial alpha into darker colours instead of keying it.
QImage opaco(const QImage& argb) {
    QImage r(argb.size(), QImage::Format_RGB32);
    r.fill(Qt::black);
    QPainter p(&r);
    p.drawImage(0, 0, argb);
    return r;
}

// One random offset per pixel is added equally to all three channels, so hue holds while
// brightness moves; results are clamped to 0..255 and rewritten opaque. The same seed and size
// give the same grain.
void grano(QImage& img, int amplitud, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> d(-amplitud, amplitud);
    for (int y = 0; y < img.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int v = d(azar);
            const QRgb c = fila[x];
            fila[x] = qRgb(std::clamp(qRed(c) + v, 0, 255), std::clamp(qGreen(c) + v, 0, 255),
                           std::clamp(qBlue(c) + v, 0, 255));
        }
    }
}

// The 3x3 offsets from -1 to 1 repeat the drawing on all eight neighbouring tiles. save/restore
// undoes the translation and whatever f changes on the painter.
void envolver(QPainter& p, QSize tile, const std::function<void(QPainter&)>& f) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * tile.width(), dy * tile.height());
            f(p);
            p.restore();
        }
}

QColor variar(std::mt19937& azar, QColor c, int cuanto) {
    std::uniform_int_distribution<int> d(-cuanto, cuanto);
    const int v = d(azar);
    // Components stop at 254, so a varied shade can never equal the white key: 250 + 10 gives 254.
    return QColor(std::clamp(c.red() + v, 0, 254), std::clamp(c.green() + v, 0, 254),
                  std::clamp(c.blue() + v, 0, 254));
}

// Mortar fills the zone first and shows through the junta gaps. Odd rows start half a block left,
// so the shifted rows still cover the left edge, and the clip keeps overhang inside. Edge bands
// are at least 1.5 px, else 12% and 10% of alto. One random draw per block makes the pattern
// repeat for the same seed and zone.
void sillares(QPainter& p, QRectF zona, double ancho, double alto, QColor piedra, QColor mortero,
              unsigned semilla, double junta, int variacion, double radio) {
    std::mt19937 azar(semilla);
    const double canto = std::max(1.5, alto * 0.12), base = std::max(1.5, alto * 0.1);
    p.save();
    p.setClipRect(zona);
    p.fillRect(zona, mortero);
    int fila = 0;
    for (double y = zona.top(); y < zona.bottom(); y += alto, ++fila) {
        const double desfase = (fila % 2) ? ancho / 2 : 0;
        for (double x = zona.left() - desfase; x < zona.right(); x += ancho) {
            const QRectF b(x + junta / 2, y + junta / 2, ancho - junta, alto - junta);
            const QColor c = variar(azar, piedra, variacion);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(b, radio, radio);
            p.setBrush(c.lighter(118));
            p.drawRect(QRectF(b.left(), b.top(), b.width(), canto));
            p.setBrush(c.darker(125));
            p.drawRect(QRectF(b.left(), b.bottom() - base, b.width(), base));
        }
    }
    p.restore();
}

void degradado(QPainter& p, const QRectF& r, QColor arriba, QColor abajo) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillRect(r, g);
}

// The radius is half the width, and the -180 sweep runs over the top from left to right. For a
// 40x100 rectangle, the sides rise from the bottom to 20 below the top and the arch peaks at the
// top edge.
QPainterPath arco(QRectF r) {
    QPainterPath a;
    const double radio = r.width() / 2;
    a.moveTo(r.left(), r.bottom());
    a.lineTo(r.left(), r.top() + radio);
    a.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * radio), 180, -180);
    a.lineTo(r.right(), r.bottom());
    a.closeSubpath();
    return a;
}

// An empty serialisation means some picture name could not be encoded. Reading the bytes back into
// a fresh list must succeed before anything is written; otherwise ErrorGen is thrown and no file
// is created.
void guardarLista(Instalacion& inst, const QString& nombre, const ::dx::ListaImagenes& l) {
    const QByteArray datos = l.serializar();
    if (datos.isEmpty())
        throw ErrorGen(nombre + QStringLiteral(": nombre de imagen no representable"));
    ::dx::ListaImagenes comprobar;
    const auto r = comprobar.cargarDatos(datos, nombre);
    if (!r.ok)
        throw ErrorGen(r.error);
    inst.binario(nombre, datos);
}

// Interpolates each channel linearly: t = 0 gives a, 1 gives b, 0.5 the midpoint. The result is
// opaque whatever the alpha of a and b.
QColor mezcla(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace gen::dibujo
