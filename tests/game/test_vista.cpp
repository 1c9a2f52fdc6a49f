// The play area as the window paints it: drawn one rectangle of the region
// at a time, it must match one scaled drawing of the whole area inside the
// region and leave everything outside untouched.
#include "game/vista.h"

#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

TEST(PintorVista, regionPaintedPieceByPieceMatchesOneScaledDrawing) {
    // A picture where every pixel differs, so a seam or a shifted piece shows.
    QImage imagen(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            imagen.setPixel(x, y, qRgb(x & 255, y & 255, (x * 7 + y * 13) & 255));
    const QRect destino(112, 63, 688, 516);
    QImage referencia(800, 581, QImage::Format_ARGB32_Premultiplied);
    referencia.fill(Qt::magenta);
    {
        QPainter p(&referencia);
        p.drawImage(destino, imagen);
    }
    struct Caso {
        const char* nombre;
        QRegion zona;
    } const casos[] = {
        {"whole area", QRegion(destino)},
        {"less the panel above and a warning inside",
         QRegion(destino) - QRect(112, 0, 689, 73) - QRect(248, 64, 281, 41)},
        {"less one column on the left", QRegion(destino) - QRect(0, 0, 113, 577)},
        {"a region reaching outside the area", QRegion(0, 0, 300, 300) + QRect(700, 500, 200, 200)},
        {"nothing", QRegion()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QImage ventana(800, 581, QImage::Format_ARGB32_Premultiplied);
        ventana.fill(Qt::magenta);
        {
            QPainter p(&ventana);
            juego::PintorVista().pintar(p, c.zona, destino, imagen);
        }
        const QRegion pintada = c.zona & destino;
        int distintos = 0;
        for (int y = 0; y < ventana.height(); ++y)
            for (int x = 0; x < ventana.width(); ++x) {
                const QRgb esperado =
                    pintada.contains(QPoint(x, y)) ? referencia.pixel(x, y) : qRgb(255, 0, 255);
                distintos += ventana.pixel(x, y) != esperado;
            }
        EXPECT_EQ(distintos, 0);
    }
}
