// The suite's logo, a student with her books ("chica.bmp": the splash window
// and the header of every printed page), and the helicopter of the FP Grado
// Medio screen and the assistant ("heli.bmp"). Both on white, the colour the
// screens treat as transparent.
#include "data/generador/dibujo.h"
#include "data/generador/generador.h"

#include <QPainterPath>

namespace {

using namespace gen::dibujo;

// Proportions of the header's logo box (0.35 x 0.55 inches), and narrow
// enough for the splash window's left margin (80 pixels).
const QSize kChica(76, 118);
const QSize kHeli(95, 55);

QImage chica() {
    QImage img = lienzo(kChica.width(), kChica.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    const QColor contorno(60, 40, 30);
    const QColor piel(248, 210, 176);
    const QColor pelo(120, 60, 30);
    p.setPen(QPen(contorno, 1.2));

    // Legs and shoes.
    p.setBrush(QColor(40, 60, 120));
    p.drawRoundedRect(QRectF(27, 78, 9, 30), 3, 3);
    p.drawRoundedRect(QRectF(40, 78, 9, 30), 3, 3);
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(23, 106, 14, 7), 3, 3);
    p.drawRoundedRect(QRectF(39, 106, 14, 7), 3, 3);
    // Skirt and jumper.
    p.setBrush(QColor(128, 0, 0));
    p.drawPolygon(QPolygonF() << QPointF(25, 72) << QPointF(51, 72) << QPointF(56, 88)
                              << QPointF(20, 88));
    p.setBrush(QColor(40, 150, 90));
    p.drawRoundedRect(QRectF(23, 42, 30, 34), 8, 8);
    // Ponytail behind the head.
    p.setBrush(pelo);
    QPainterPath coleta;
    coleta.moveTo(50, 16);
    coleta.cubicTo(66, 14, 66, 38, 58, 46);
    coleta.cubicTo(60, 34, 56, 26, 48, 24);
    coleta.closeSubpath();
    p.drawPath(coleta);
    // Neck, head and hair.
    p.setBrush(piel);
    p.drawRect(QRectF(34, 36, 8, 8));
    p.drawEllipse(QPointF(38, 24), 14, 15);
    p.setBrush(pelo);
    QPainterPath flequillo;
    flequillo.moveTo(23, 26);
    flequillo.cubicTo(20, 6, 54, 4, 53, 24);
    flequillo.cubicTo(46, 16, 34, 14, 23, 26);
    p.drawPath(flequillo);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(52, 18), 3, 3);
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(contorno);
    p.drawEllipse(QPointF(33, 25), 1.8, 2.2);
    p.drawEllipse(QPointF(43, 25), 1.8, 2.2);
    p.setBrush(QColor(240, 150, 150));
    p.drawEllipse(QPointF(29, 31), 2.5, 1.5);
    p.drawEllipse(QPointF(47, 31), 2.5, 1.5);
    p.setPen(QPen(contorno, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(33, 27, 10, 7), 200 * 16, 140 * 16);
    // Books held against the chest, and the arm over them.
    p.setPen(QPen(contorno, 1));
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(13, 52, 22, 6));
    p.setBrush(QColor(247, 202, 98));
    p.drawRect(QRectF(15, 58, 21, 6));
    p.setBrush(QColor(222, 115, 18));
    p.drawRect(QRectF(12, 64, 23, 6));
    p.setBrush(QColor(40, 150, 90));
    p.drawRoundedRect(QRectF(16, 60, 24, 7), 3, 3);
    p.setBrush(piel);
    p.drawEllipse(QPointF(15, 63), 3.5, 3.5);
    p.setBrush(QColor(40, 150, 90));
    p.drawRoundedRect(QRectF(50, 46, 7, 24), 3, 3);
    p.setBrush(piel);
    p.drawEllipse(QPointF(53.5, 72), 3.5, 3.5);
    return img;
}

QImage heli() {
    QImage img = lienzo(kHeli.width(), kHeli.height(), Qt::white);
    QPainter p(&img);
    suave(p);
    const QColor contorno(40, 40, 50);
    p.setPen(QPen(contorno, 1.2));
    // Tail boom and tail rotor.
    p.setBrush(QColor(220, 40, 30));
    p.drawPolygon(QPolygonF() << QPointF(6, 22) << QPointF(44, 24) << QPointF(44, 32)
                              << QPointF(8, 27));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(QPolygonF() << QPointF(3, 12) << QPointF(10, 12) << QPointF(12, 26)
                              << QPointF(5, 26));
    p.setBrush(QColor(120, 120, 130, 160));
    p.drawEllipse(QPointF(8, 19), 2.5, 9);
    // Body and cockpit.
    p.setBrush(QColor(220, 40, 30));
    QPainterPath cuerpo;
    cuerpo.moveTo(38, 22);
    cuerpo.cubicTo(48, 12, 76, 12, 86, 24);
    cuerpo.cubicTo(92, 32, 88, 40, 76, 41);
    cuerpo.lineTo(46, 41);
    cuerpo.cubicTo(38, 40, 34, 30, 38, 22);
    p.drawPath(cuerpo);
    p.setBrush(QColor(170, 220, 250));
    QPainterPath cabina;
    cabina.moveTo(66, 17);
    cabina.cubicTo(76, 16, 84, 20, 87, 28);
    cabina.lineTo(68, 28);
    cabina.closeSubpath();
    p.drawPath(cabina);
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(44, 30, 30, 4));
    // Mast, rotor and skids.
    p.setBrush(contorno);
    p.drawRect(QRectF(58, 9, 4, 6));
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(16, 6, 84, 3), 1.5, 1.5);
    p.setPen(QPen(contorno, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 41), QPointF(48, 48));
    p.drawLine(QPointF(74, 41), QPointF(76, 48));
    p.drawLine(QPointF(40, 48), QPointF(86, 48));
    p.drawLine(QPointF(86, 48), QPointF(89, 45));
    return img;
}

void generarFiguras(gen::Instalacion& inst) {
    inst.imagen(QStringLiteral("chica.bmp"), chica());
    inst.imagen(QStringLiteral("heli.bmp"), heli());
}

} // namespace

GENERADOR_MODULO("figuras", 30, generarFiguras);
