#pragma once
// Small drawing helpers shared by the generator's picture modules.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <random>

namespace gen::dibujo {

// A picture filled with one colour, ready for painting.
QImage lienzo(int ancho, int alto, QColor fondo);

// A painter with antialiasing on.
void suave(QPainter& p);

// Varies every pixel's brightness by up to +-amplitud (grain of stone, snow,
// sand). Pixel by pixel, so a seamless tile stays seamless.
void grano(QImage& img, int amplitud, unsigned semilla);

// Draws `f` nine times, shifted by the tile's size, so shapes that cross an
// edge come back on the other side: the tile repeats without a seam.
void envolver(QPainter& p, QSize tile, const std::function<void(QPainter&)>& f);

// Rows of bricks or stone blocks: each block gets its own shade of `color`
// and a light top edge; joints in `junta`.
void sillares(QPainter& p, const QRectF& zona, double ancho, double alto, QColor color,
              QColor junta, int variacion, unsigned semilla, double radio = 1.5);

// A vertical gradient fill.
void degradado(QPainter& p, const QRectF& r, QColor arriba, QColor abajo);

QColor mezcla(QColor a, QColor b, double t);

} // namespace gen::dibujo
