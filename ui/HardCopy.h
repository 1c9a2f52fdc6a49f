#pragma once
// The printer helper: places text and shapes on a printing surface in
// inches from the top-left corner of the printable area, or on a grid of
// C x R text cells laid over that area. One pen position is kept, in pixels.

#include "platform/ui/impresion.h"

#include <QPoint>
#include <QRect>

class HardCopy final {
public:
    explicit HardCopy(plataforma::SuperficieImpresion& superficie) : s_(superficie) {}

    // Reads the surface's size and resolution; grid C x R; pen at (0,0).
    // Units per inch below 1 count as 1, a grid side below 1 as 1.
    void IniciaImpresora(int columnas, int filas, int unidades);

    QPoint PulgadasAPuntos(double x, double y) const;
    void ImpMueveA(double x, double y);
    void ImpLineaA(double x, double y);
    QRect ImpRectanguloDe(double x1, double y1, double x2, double y2) const;
    void ImpMueveACelda(int columna, int fila);
    void ImpElipse(double x1, double y1, double x2, double y2);
    void ImpCaja(double x1, double y1, double x2, double y2);
    void ImpTexto(const QString& texto);
    void ImpTextoCentrado(const QString& texto);
    void ImpTextoDerecha(const QString& texto);
    void ImpBitmap(const QRect& destino, const QImage& imagen);

    QPoint actual() const { return punto_; }
    plataforma::SuperficieImpresion& superficie() { return s_; }

private:
    plataforma::SuperficieImpresion& s_;
    QSize area_;
    double pixelesUnidadX_ = 1;
    double pixelesUnidadY_ = 1;
    int columnas_ = 1;
    int filas_ = 1;
    QPoint punto_;
};
