#pragma once
// Geography for the three maps: the outline of Spain, the towns that split it
// into regions, comarcas and zones, and label images (one id per pixel) from
// which both the pictures and the lookup grids are made, so they agree.

#include "data/generador/generador.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

namespace gen::geo {

struct Punto {
    double lon = 0;
    double lat = 0;
};

struct Poligono {
    QString nombre;
    std::vector<Punto> puntos;
};

// The outline file: blocks "polygon <n> <name>" followed by "lon lat" lines.
std::vector<Poligono> leerContorno(const Instalacion& inst, const QString& fuente);
// Polygons written as `pais <TAB> name` followed by "lon <TAB> lat" rows.
std::vector<Poligono> leerPoligonosTabla(const Instalacion& inst, const QString& fuente);

// A plain longitude/latitude projection: x = ax lon + bx, y = ay lat + by
// (pixel centres sit at +0.5).
struct Proyeccion {
    double ax = 1, bx = 0, ay = -1, by = 0;
    QPointF a(Punto p) const { return {ax * p.lon + bx, ay * p.lat + by}; }
    Punto de(QPointF q) const { return {(q.x() - bx) / ax, (q.y() - by) / ay}; }
};

// The projection of "mapa". Distances between towns are measured in its
// pixels everywhere, so every map agrees on who is nearest.
inline constexpr Proyeccion kProyeccionEspana{15.2, 166.0, -16.85, 767.0};

// A labelled town; the nearest one names the area of a point.
struct Semilla {
    Punto lugar;
    int id = 0;
};

class Voronoi final {
public:
    void anadir(Punto p, int id);
    // Id of the nearest seed, 0 when there is none.
    int cercano(Punto p) const;
    bool vacio() const { return xs_.empty(); }

private:
    std::vector<double> xs_, ys_;
    std::vector<int> ids_;
};

// Mask of the given polygons under a projection (pixel centres inside).
QImage mascara(const std::vector<const Poligono*>& poligonos, const Proyeccion& pr, QSize tam,
               double escala = 1.0, QPointF centroEscala = {});

// Label images are int vectors, width x height, 0 = nothing.
struct Etiquetas {
    int ancho = 0;
    int alto = 0;
    std::vector<int> id;
    Etiquetas(int w, int h) : ancho(w), alto(h), id(static_cast<std::size_t>(w * h), 0) {}
    int& en(int x, int y) { return id[static_cast<std::size_t>(y * ancho + x)]; }
    int en(int x, int y) const { return id[static_cast<std::size_t>(y * ancho + x)]; }
};

// Colour index per id (1..n) so that touching areas differ (greedy).
std::vector<int> colorear(const Etiquetas& e, int n, int colores);

// Paints the ids: fill colours per id, darker border between different ids,
// coast line where an id meets 0. Pixels with id 0 are left as they are.
void pintar(QImage& img, const Etiquetas& e, const std::vector<QColor>& colorDeId, QColor borde,
            QColor costa);

QColor color(const QString& hex, const QString& donde);

} // namespace gen::geo
