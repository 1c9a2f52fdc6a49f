#include "installer/dibujos.h"

#include "ui/controles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace colocador {

namespace {

QPixmap transparente(int ancho, int alto) {
    QPixmap p(ancho, alto);
    p.fill(Qt::transparent);
    return p;
}

// One board of the signpost, pointing left or right.
void tablilla(QPainter& p, QRectF r, bool derecha, const QColor& color, const QString& texto) {
    QPainterPath forma;
    const qreal punta = r.height() / 2;
    if (derecha) {
        forma.moveTo(r.left(), r.top());
        forma.lineTo(r.right() - punta, r.top());
        forma.lineTo(r.right(), r.center().y());
        forma.lineTo(r.right() - punta, r.bottom());
        forma.lineTo(r.left(), r.bottom());
    } else {
        forma.moveTo(r.right(), r.top());
        forma.lineTo(r.left() + punta, r.top());
        forma.lineTo(r.left(), r.center().y());
        forma.lineTo(r.left() + punta, r.bottom());
        forma.lineTo(r.right(), r.bottom());
    }
    forma.closeSubpath();
    p.setPen(QPen(color.darker(160), 1.5));
    p.setBrush(color);
    p.drawPath(forma);
    p.setFont(ui::fuente("Arial", qRound(r.height() * 0.55), true));
    p.setPen(Qt::white);
    QRectF zona = r.adjusted(derecha ? 4 : punta, 0, derecha ? -punta : -4, 0);
    p.drawText(zona, Qt::AlignCenter, texto);
}

} // namespace

QPixmap dibujoSenda(int ancho, int alto) {
    QPixmap px(ancho, alto);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = ancho;
    const qreal h = alto;
    const qreal horizonte = h * 0.38;

    QLinearGradient cielo(0, 0, 0, horizonte);
    cielo.setColorAt(0, QColor(120, 170, 220));
    cielo.setColorAt(1, QColor(255, 222, 190));
    p.fillRect(QRectF(0, 0, w, h), cielo);

    QRadialGradient sol(w * 0.7, horizonte * 0.45, w * 0.22);
    sol.setColorAt(0, QColor(255, 250, 210));
    sol.setColorAt(0.5, QColor(255, 214, 120));
    sol.setColorAt(1, QColor(255, 214, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(QPointF(w * 0.7, horizonte * 0.45), w * 0.22, w * 0.22);

    // Three ranges of hills, lighter in the distance.
    const QColor verdes[] = {QColor(150, 190, 120), QColor(110, 165, 85), QColor(75, 135, 60)};
    for (int i = 0; i < 3; ++i) {
        const qreal base = horizonte + i * h * 0.12;
        QPainterPath colina;
        colina.moveTo(0, base + 10);
        colina.cubicTo(w * 0.3, base - 25 + i * 6, w * 0.6, base + 20, w, base - 8 - i * 4);
        colina.lineTo(w, h);
        colina.lineTo(0, h);
        colina.closeSubpath();
        p.setBrush(verdes[i]);
        p.drawPath(colina);
    }

    // The path: wide at the bottom, narrowing as it winds to the horizon.
    QPainterPath senda;
    senda.moveTo(w * 0.15, h);
    senda.cubicTo(w * 0.05, h * 0.8, w * 0.85, h * 0.72, w * 0.52, h * 0.56);
    senda.cubicTo(w * 0.3, h * 0.47, w * 0.5, h * 0.42, w * 0.56, horizonte + 4);
    senda.lineTo(w * 0.59, horizonte + 4);
    senda.cubicTo(w * 0.56, h * 0.43, w * 0.42, h * 0.48, w * 0.66, h * 0.57);
    senda.cubicTo(w * 1.1, h * 0.73, w * 0.45, h * 0.82, w * 0.78, h);
    senda.closeSubpath();
    p.setBrush(QColor(232, 205, 150));
    p.setPen(QPen(QColor(190, 150, 95), 1.2));
    p.drawPath(senda);

    // A soft fade into the panel colour on the right edge.
    QLinearGradient borde(w - 12, 0, w, 0);
    borde.setColorAt(0, QColor(255, 184, 141, 0));
    borde.setColorAt(1, QColor(255, 184, 141, 200));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(w - 12, 0, 12, h), borde);
    return px;
}

QPixmap dibujoPoste(int ancho, int alto) {
    QPixmap px = transparente(ancho, alto);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = ancho;
    const qreal h = alto;

    // Post and its shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(w / 2 + 6, h - 8), w * 0.22, 5);
    QLinearGradient madera(w / 2 - 6, 0, w / 2 + 6, 0);
    madera.setColorAt(0, QColor(120, 78, 40));
    madera.setColorAt(0.5, QColor(165, 115, 65));
    madera.setColorAt(1, QColor(105, 68, 35));
    p.setBrush(madera);
    p.drawRoundedRect(QRectF(w / 2 - 6, h * 0.08, 12, h * 0.9), 3, 3);

    const qreal alto_t = h * 0.13;
    tablilla(p, QRectF(w / 2 - 4, h * 0.12, w * 0.48, alto_t), true, QColor(40, 120, 190),
             QStringLiteral("BACH"));
    tablilla(p, QRectF(w * 0.04, h * 0.29, w * 0.5, alto_t), false, QColor(200, 80, 50),
             QStringLiteral("FP"));
    tablilla(p, QRectF(w / 2 - 4, h * 0.46, w * 0.48, alto_t), true, QColor(60, 140, 70),
             QStringLiteral("UNI"));
    return px;
}

QPixmap dibujoLibros(int ancho, int alto) {
    QPixmap px = transparente(ancho, alto);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = ancho;
    const qreal h = alto;
    const struct {
        qreal x, ancho, alto;
        QColor color;
    } libros[] = {
        {0.04, 0.28, 0.78, QColor(128, 0, 0)},
        {0.34, 0.24, 0.92, QColor(30, 90, 150)},
        {0.60, 0.30, 0.70, QColor(40, 120, 60)},
    };
    for (const auto& l : libros) {
        const QRectF r(w * l.x, h * (1 - l.alto), w * l.ancho, h * l.alto - 1);
        QLinearGradient lomo(r.left(), 0, r.right(), 0);
        lomo.setColorAt(0, l.color.darker(130));
        lomo.setColorAt(0.4, l.color.lighter(130));
        lomo.setColorAt(1, l.color.darker(140));
        p.setPen(QPen(l.color.darker(200), 1));
        p.setBrush(lomo);
        p.drawRoundedRect(r, 2, 2);
        // Gilt bands across the spine.
        p.setPen(QPen(QColor(230, 195, 90), 2));
        p.drawLine(QPointF(r.left() + 2, r.top() + 10), QPointF(r.right() - 2, r.top() + 10));
        p.drawLine(QPointF(r.left() + 2, r.bottom() - 10), QPointF(r.right() - 2, r.bottom() - 10));
    }
    return px;
}

} // namespace colocador
