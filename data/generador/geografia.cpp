/*
 * Turns map outlines from two source formats into named polygons of longitude/latitude points,
 * rasterises them through a projection into black-and-white masks, and answers nearest-seed
 * queries in one fixed metric. A labelled grid (Etiquetas, where en(x,y) gives a region id and 0
 * means none) is then coloured so that touching regions differ, and painted with coast and border
 * pixels. Source errors throw ErrorGen with the file and line.
 */
#include "data/generador/geografia.h"

#include <QPainter>
#include <QPainterPath>
#include <limits>
#include <set>

namespace gen::geo {

std::vector<Poligono> leerContorno(const Instalacion& inst, const QString& fuente) {
    std::vector<Poligono> res;
    const QStringList lineas = inst.leerFuente(fuente);
    for (int i = 0; i < lineas.size(); ++i) {
        const QString l = lineas[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        // The name is everything from the third space-separated field on: "polygon 3 Castilla la
        // Vieja" gives "Castilla la Vieja". A coordinate line before any polygon line is an error.
        if (l.startsWith(QLatin1String("polygon"))) {
            Poligono p;
            p.nombre = l.section(QLatin1Char(' '), 2);
            res.push_back(p);
            continue;
        }
        const QStringList c = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok1 = false, ok2 = false;
        const double lon = c.value(0).toDouble(&ok1);
        const double lat = c.value(1).toDouble(&ok2);
        if (c.size() != 2 || !ok1 || !ok2 || res.empty())
            throw ErrorGen(QStringLiteral("%1, línea %2: se esperaba \"longitud latitud\"")
                               .arg(fuente)
                               .arg(i + 1));
        res.back().puntos.push_back({lon, lat});
    }
    return res;
}

std::vector<Poligono> leerPoligonosTabla(const Instalacion& inst, const QString& fuente) {
    std::vector<Poligono> res;
    for (const auto& f : inst.leerTabla(fuente)) {
        // A "pais" row opens a polygon named by its second field; every other row must be exactly
        // two numbers, so a third field fails.
        if (f.campos.value(0) == QLatin1String("pais")) {
            res.push_back({f.campos.value(1), {}});
            continue;
        }
        bool ok1 = false, ok2 = false;
        const double lon = f.campos.value(0).toDouble(&ok1);
        const double lat = f.campos.value(1).toDouble(&ok2);
        if (f.campos.size() != 2 || !ok1 || !ok2 || res.empty())
            throw ErrorGen(QStringLiteral("%1, línea %2: se esperaba longitud y latitud")
                               .arg(fuente)
                               .arg(f.linea));
        res.back().puntos.push_back({lon, lat});
    }
    return res;
}

// Distances use the proportions of "mapa" whatever the projection of the map
// being drawn, so that every map agrees on who is nearest.
constexpr Proyeccion kMetrica{15.2, 0.0, -16.85, 0.0};

void Voronoi::anadir(Punto p, int id) {
    // Points are stored already projected with kMetrica, so cercano compares distances in that
    // map's proportions rather than in raw degrees.
    const QPointF q = kMetrica.a(p);
    xs_.push_back(q.x());
    ys_.push_back(q.y());
    ids_.push_back(id);
}

// A linear scan on squared distance; on a tie the point added first wins, and an empty set returns
// 0.
int Voronoi::cercano(Punto p) const {
    const QPointF q = kMetrica.a(p);
    double mejor = std::numeric_limits<double>::max();
    int id = 0;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        const double dx = xs_[i] - q.x();
        const double dy = ys_[i] - q.y();
        const double d = dx * dx + dy * dy;
        if (d < mejor) {
            mejor = d;
            id = ids_[i];
        }
    }
    return id;
}

// Polygons are drawn white on black without antialiasing, so every pixel is pure. Odd-even fill
// turns overlaps into holes. Scaling moves points about centroEscala: with centre (100,100) and
// escala 2, (110,100) becomes (120,100).
QImage mascara(const std::vector<const Poligono*>& poligonos, const Proyeccion& pr, QSize tam,
               double escala, QPointF centroEscala) {
    QImage m(tam, QImage::Format_RGB32);
    m.fill(Qt::black);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const Poligono* pol : poligonos) {
        QPolygonF q;
        for (const Punto& pt : pol->puntos) {
            QPointF a = pr.a(pt);
            if (escala != 1.0)
                a = centroEscala + (a - centroEscala) * escala;
            q << a;
        }
        p.drawPolygon(q, Qt::OddEvenFill);
    }
    return m;
}

std::vector<int> colorear(const Etiquetas& e, int n, int colores) {
    // Comparing each pixel only with its right and lower neighbour still finds every touching
    // pair, since each pair is recorded both ways.
    std::vector<std::set<int>> vecinos(static_cast<std::size_t>(n + 1));
    for (int y = 0; y < e.alto; ++y)
        for (int x = 0; x < e.ancho; ++x) {
            const int a = e.en(x, y);
            if (a <= 0 || a > n)
                continue;
            const int otros[2] = {x + 1 < e.ancho ? e.en(x + 1, y) : 0,
                                  y + 1 < e.alto ? e.en(x, y + 1) : 0};
            for (int b : otros)
                if (b > 0 && b <= n && b != a) {
                    vecinos[static_cast<std::size_t>(a)].insert(b);
                    vecinos[static_cast<std::size_t>(b)].insert(a);
                }
        }
    std::vector<int> c(static_cast<std::size_t>(n + 1), -1);
    // Colours greedily in id order, trying from id % colores upward: with 4 colours, id 6 tries 2
    // and then 3. If every colour is taken by a neighbour it keeps id % colores, so neighbours may
    // then share a colour. colores must be positive, and entry 0 stays -1.
    for (int id = 1; id <= n; ++id) {
        std::vector<bool> usado(static_cast<std::size_t>(colores), false);
        for (int v : vecinos[static_cast<std::size_t>(id)])
            if (c[static_cast<std::size_t>(v)] >= 0)
                usado[static_cast<std::size_t>(c[static_cast<std::size_t>(v)])] = true;
        int elegido = id % colores;
        for (int k = 0; k < colores; ++k)
            if (!usado[static_cast<std::size_t>((id + k) % colores)]) {
                elegido = (id + k) % colores;
                break;
            }
        c[static_cast<std::size_t>(id)] = elegido;
    }
    return c;
}

void pintar(QImage& img, const Etiquetas& e, const std::vector<QColor>& colorDeId, QColor borde,
            QColor costa) {
    auto idEn = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= e.ancho || y >= e.alto)
            return 0;
        return e.en(x, y);
    };
    for (int y = 0; y < e.alto && y < img.height(); ++y)
        for (int x = 0; x < e.ancho && x < img.width(); ++x) {
            const int a = e.en(x, y);
            if (a <= 0)
                continue;
            QColor c = (static_cast<std::size_t>(a) < colorDeId.size())
                           ? colorDeId[static_cast<std::size_t>(a)]
                           : QColor(Qt::magenta);
            // Outside the grid reads as 0, so edge pixels count as coast.
            const int r = idEn(x + 1, y), b = idEn(x, y + 1), l = idEn(x - 1, y),
                      t = idEn(x, y - 1);
            // A pixel touching empty ground or the grid edge is coast. Otherwise a different id to
            // the right or below makes it border, so each boundary is one pixel wide on the
            // left/upper region. Ids past colorDeId show magenta, and pixels with id ≤ 0 are left
            // as they were.
            if (r == 0 || b == 0 || l == 0 || t == 0)
                c = costa;
            else if (r != a || b != a)
                c = borde;
            img.setPixelColor(x, y, c);
        }
}

QColor color(const QString& hex, const QString& donde) {
    // Accepts what QColor::fromString accepts, such as "#rrggbb" or a colour name; anything else
    // stops with the location.
    const QColor c = QColor::fromString(hex);
    if (!c.isValid())
        throw ErrorGen(QStringLiteral("%1: color no válido \"%2\"").arg(donde, hex));
    return c;
}

} // namespace gen::geo
