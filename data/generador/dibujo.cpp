#include "data/generador/dibujo.h"

#include <QLinearGradient>
#include <algorithm>

namespace gen::dibujo {

QImage lienzo(int ancho, int alto, QColor fondo) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(fondo);
    return img;
}

void suave(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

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

void envolver(QPainter& p, QSize tile, const std::function<void(QPainter&)>& f) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * tile.width(), dy * tile.height());
            f(p);
            p.restore();
        }
}

void sillares(QPainter& p, const QRectF& zona, double ancho, double alto, QColor color,
              QColor junta, int variacion, unsigned semilla, double radio) {
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> d(-variacion, variacion);
    p.save();
    p.setClipRect(zona);
    p.fillRect(zona, junta);
    int fila = 0;
    for (double y = zona.top(); y < zona.bottom(); y += alto, ++fila) {
        const double desfase = (fila % 2) ? ancho / 2 : 0;
        for (double x = zona.left() - desfase; x < zona.right(); x += ancho) {
            const int v = d(azar);
            const QColor c = QColor::fromRgb(std::clamp(color.red() + v, 0, 255),
                                             std::clamp(color.green() + v, 0, 255),
                                             std::clamp(color.blue() + v, 0, 255));
            const QRectF b(x + 1, y + 1, ancho - 2, alto - 2);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(b, radio, radio);
            p.setPen(QPen(c.lighter(118), 1));
            p.drawLine(QPointF(b.left() + 1, b.top() + 0.5), QPointF(b.right() - 1, b.top() + 0.5));
            p.setPen(QPen(c.darker(125), 1));
            p.drawLine(QPointF(b.left() + 1, b.bottom() - 0.5),
                       QPointF(b.right() - 1, b.bottom() - 0.5));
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

QColor mezcla(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace gen::dibujo
