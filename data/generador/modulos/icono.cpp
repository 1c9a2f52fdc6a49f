// The launchers' icon "sendalia.png": the suite's logo ("chica.bmp", written
// earlier by the "figuras" module) on a round badge in the installer's
// colours, its white made transparent so the badge shows through.
#include "data/generador/dibujo.h"
#include "data/generador/generador.h"

#include <QBuffer>
#include <QDir>

namespace {

using namespace gen::dibujo;

constexpr int kLado = 128;

QImage logoSinFondo(const QString& ruta) {
    QImage logo(ruta);
    if (logo.isNull())
        throw gen::ErrorGen(QStringLiteral("falta el logotipo %1 para el icono").arg(ruta));
    logo = logo.convertToFormat(QImage::Format_ARGB32);
    // The logo's anti-aliased edge blends into white; fading near-white
    // pixels out keeps that edge soft on the badge.
    for (int y = 0; y < logo.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = fila[x];
            const int claro = std::min({qRed(c), qGreen(c), qBlue(c)});
            if (claro > 235)
                fila[x] = qRgba(qRed(c), qGreen(c), qBlue(c), (255 - claro) * 255 / 20);
        }
    }
    return logo;
}

void generarIcono(gen::Instalacion& inst) {
    const QImage logo = logoSinFondo(QDir(inst.destino()).filePath(QStringLiteral("chica.bmp")));
    QImage icono(kLado, kLado, QImage::Format_ARGB32);
    icono.fill(Qt::transparent);
    QPainter p(&icono);
    suave(p);
    // The badge: the installer panel's peach, darker towards the rim.
    QRadialGradient g(QPointF(kLado * 0.45, kLado * 0.4), kLado * 0.6);
    g.setColorAt(0, QColor(255, 226, 204));
    g.setColorAt(1, QColor(255, 184, 141));
    p.setBrush(g);
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.drawEllipse(QRectF(2.5, 2.5, kLado - 5, kLado - 5));
    // The logo, a little smaller than drawn, centred inside the rim.
    const QSizeF tam =
        QSizeF(logo.size()).scaled(QSizeF(kLado * 0.76, kLado * 0.84), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF((kLado - tam.width()) / 2, (kLado - tam.height()) / 2 + 2), tam),
                logo);
    p.end();

    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    if (!icono.save(&b, "PNG"))
        throw gen::ErrorGen(QStringLiteral("no se puede codificar el icono"));
    inst.binario(QStringLiteral("sendalia.png"), png);
}

} // namespace

GENERADOR_MODULO("icono", 35, generarIcono);
