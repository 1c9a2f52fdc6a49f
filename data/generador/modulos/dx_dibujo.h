#pragma once
// Drawing helpers shared by the picture modules of the animated scene.
// Pictures are drawn antialiased on a transparent canvas, then flattened on
// white (the lists' transparent colour) with a hard alpha edge, so keyed
// pictures show no white fringe.

#include "data/generador/generador.h"
#include "platform/dx/listaimagenes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>

namespace gen::dx {

inline QImage lienzo(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

inline void suave(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Transparent canvas -> RGB on white. Opaque pure white is nudged so that
// it is not keyed out.
inline QImage aplanar(const QImage& argb) {
    QImage r(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = s[x];
            if (qAlpha(c) < 128) {
                d[x] = qRgb(255, 255, 255);
            } else {
                int R = qRed(c), G = qGreen(c), B = qBlue(c);
                if (R == 255 && G == 255 && B == 255)
                    B = 254;
                d[x] = qRgb(R, G, B);
            }
        }
    }
    return r;
}

// Opaque picture: flattened without keying (backgrounds, walls).
inline QImage opaco(const QImage& argb) {
    QImage r(argb.size(), QImage::Format_RGB32);
    r.fill(Qt::black);
    QPainter p(&r);
    p.drawImage(0, 0, argb);
    return r;
}

inline QColor variar(std::mt19937& rng, QColor c, int cuanto) {
    std::uniform_int_distribution<int> d(-cuanto, cuanto);
    const int v = d(rng);
    return QColor(std::clamp(c.red() + v, 0, 254), std::clamp(c.green() + v, 0, 254),
                  std::clamp(c.blue() + v, 0, 254));
}

// Running-bond blocks over `r`, each shaded a little, with a lit top edge.
inline void mamposteria(QPainter& p, QRectF r, double bw, double bh, QColor piedra, QColor mortero,
                        unsigned semilla, double junta = 3, int variacion = 14) {
    std::mt19937 rng(semilla);
    p.save();
    p.setClipRect(r);
    p.fillRect(r, mortero);
    int fila = 0;
    for (double y = r.top(); y < r.bottom(); y += bh, ++fila) {
        const double desfase = (fila % 2) ? bw / 2 : 0;
        for (double x = r.left() - desfase; x < r.right(); x += bw) {
            const QRectF b(x + junta / 2, y + junta / 2, bw - junta, bh - junta);
            const QColor c = variar(rng, piedra, variacion);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(b, 2, 2);
            p.setBrush(c.lighter(118));
            p.drawRect(QRectF(b.left(), b.top(), b.width(), std::max(1.5, bh * 0.12)));
            p.setBrush(c.darker(125));
            p.drawRect(QRectF(b.left(), b.bottom() - std::max(1.5, bh * 0.1), b.width(),
                              std::max(1.5, bh * 0.1)));
        }
    }
    p.restore();
}

inline QPainterPath arco(QRectF r) {
    // A round-topped opening filling r.
    QPainterPath a;
    const double rad = r.width() / 2;
    a.moveTo(r.left(), r.bottom());
    a.lineTo(r.left(), r.top() + rad);
    a.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * rad), 180, -180);
    a.lineTo(r.right(), r.bottom());
    a.closeSubpath();
    return a;
}

inline void guardarLista(Instalacion& inst, const QString& nombre, const ::dx::ListaImagenes& l) {
    const QByteArray datos = l.serializar();
    if (datos.isEmpty())
        throw ErrorGen(nombre + QStringLiteral(": nombre de imagen no representable"));
    ::dx::ListaImagenes comprobar;
    const auto r = comprobar.cargarDatos(datos, nombre);
    if (!r.ok)
        throw ErrorGen(r.error);
    inst.binario(nombre, datos);
}

} // namespace gen::dx
