#pragma once
// The generator's drawing kit, shared by every picture module.
//
// Two kinds of picture come out of it. Opaque ones (backgrounds, tiles,
// walls) are painted on a canvas filled with their colour. Keyed ones
// (sprites, signs) are painted antialiased on a transparent canvas and then
// flattened on white, the colour the picture lists and screens treat as
// transparent, with a hard alpha edge so they show no white fringe.

#include "data/generador/generador.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <random>

namespace dx {
class ListaImagenes;
}

namespace gen::dibujo {

// A canvas filled with `fondo`. The default, transparent, gives a canvas
// with alpha, to be flattened with aplanar() or opaco().
QImage lienzo(int ancho, int alto, QColor fondo = Qt::transparent);

// A painter with antialiasing on.
void suave(QPainter& p);

// Transparent canvas -> RGB on the key colour `fondo` (white by default).
// An opaque pixel of exactly that colour is nudged so it is not keyed out.
QImage aplanar(const QImage& argb, QRgb fondo = qRgb(255, 255, 255));

// Transparent canvas -> RGB on black, without keying (backgrounds, walls).
QImage opaco(const QImage& argb);

// Varies every pixel's brightness by up to +-amplitud (grain of stone, snow,
// sand). Pixel by pixel, so a seamless tile stays seamless.
void grano(QImage& img, int amplitud, unsigned semilla);

// Draws `f` nine times, shifted by the tile's size, so shapes that cross an
// edge come back on the other side: the tile repeats without a seam.
void envolver(QPainter& p, QSize tile, const std::function<void(QPainter&)>& f);

// `c` with its brightness moved by up to +-cuanto, kept below pure white.
QColor variar(std::mt19937& azar, QColor c, int cuanto);

// Running-bond rows of bricks or stone blocks over `zona`: each block gets
// its own shade of `piedra`, a lit top edge and a dark bottom one; `junta`
// is the width of the mortar between blocks.
void sillares(QPainter& p, QRectF zona, double ancho, double alto, QColor piedra, QColor mortero,
              unsigned semilla, double junta = 3, int variacion = 14, double radio = 2);

// A vertical gradient fill.
void degradado(QPainter& p, const QRectF& r, QColor arriba, QColor abajo);

// The colour a fraction `t` of the way from `a` to `b`.
QColor mezcla(QColor a, QColor b, double t);

// A round-topped opening filling r.
QPainterPath arco(QRectF r);

// Writes a picture list, after checking that it reads back.
void guardarLista(Instalacion& inst, const QString& nombre, const ::dx::ListaImagenes& l);

} // namespace gen::dibujo
