#include "ui/HardCopy.h"

#include <algorithm>
#include <cmath>

void HardCopy::IniciaImpresora(int columnas, int filas, int unidades) {
    unidades = std::max(unidades, 1);
    area_ = s_.areaImprimible();
    pixelesUnidadX_ = static_cast<double>(s_.puntosPorPulgadaX()) / unidades;
    pixelesUnidadY_ = static_cast<double>(s_.puntosPorPulgadaY()) / unidades;
    columnas_ = std::max(columnas, 1);
    filas_ = std::max(filas, 1);
    punto_ = {0, 0};
}

QPoint HardCopy::PulgadasAPuntos(double x, double y) const {
    return {static_cast<int>(std::lround(x * pixelesUnidadX_)),
            static_cast<int>(std::lround(y * pixelesUnidadY_))};
}

void HardCopy::ImpMueveA(double x, double y) {
    punto_ = PulgadasAPuntos(x, y);
}

void HardCopy::ImpLineaA(double x, double y) {
    const QPoint destino = PulgadasAPuntos(x, y);
    s_.linea(punto_, destino);
    punto_ = destino;
}

QRect HardCopy::ImpRectanguloDe(double x1, double y1, double x2, double y2) const {
    return QRect(PulgadasAPuntos(x1, y1), PulgadasAPuntos(x2, y2) - QPoint(1, 1));
}

void HardCopy::ImpMueveACelda(int columna, int fila) {
    punto_ = {
        static_cast<int>(std::lround(static_cast<double>(columna) * area_.width() / columnas_)),
        static_cast<int>(std::lround(static_cast<double>(fila) * area_.height() / filas_))};
}

void HardCopy::ImpElipse(double x1, double y1, double x2, double y2) {
    s_.elipse(ImpRectanguloDe(x1, y1, x2, y2));
    punto_ = PulgadasAPuntos(x1, y1);
}

void HardCopy::ImpCaja(double x1, double y1, double x2, double y2) {
    s_.caja(ImpRectanguloDe(x1, y1, x2, y2));
    punto_ = PulgadasAPuntos(x1, y1);
}

void HardCopy::ImpTexto(const QString& texto) {
    s_.texto(punto_, texto);
}

void HardCopy::ImpTextoCentrado(const QString& texto) {
    // Half the width, rounded toward zero.
    s_.texto({punto_.x() - s_.anchoTexto(texto) / 2, punto_.y()}, texto);
}

void HardCopy::ImpTextoDerecha(const QString& texto) {
    s_.texto({punto_.x() - s_.anchoTexto(texto), punto_.y()}, texto);
}

void HardCopy::ImpBitmap(const QRect& destino, const QImage& imagen) {
    s_.imagen(destino, imagen);
}
