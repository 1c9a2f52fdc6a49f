// The maps of Spain, Catalonia and Madrid ("mapa", "mapac", "mapam"), their
// lookup grids ("puntos3") and the files that name what the grids hold
// ("COMUNIDA", "comarcas", "comarcasm"). Every id is computed once per pixel
// into a label image; the picture and the grid are both made from it.
#include "core/enlace.h"
#include "data/generador/generador.h"
#include "data/generador/geografia.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using namespace gen;
using namespace gen::geo;

// The place codes and the small map's hit boxes are the data layer's own
// tables. A box (left, top, right, bottom) finds a region when
// x1 <= x + 5 < x2 and y1 - 1 <= y + 90 < y2, so in "mapa" pixels it covers
// x1-5..x2-6 and y1-91..y2-91.
QRect cajaEnMapa(int region) {
    // RectangulosRegion is indexed by the region number itself. A QRect built from two corner
    // points includes both corners, so the exclusive edges x2 and y2 become the last included
    // pixels x2-6 and y2-91. For example, a box with left 100 and right 120 covers "mapa" columns
    // 95 to 114.
    const sendalia::Rectangulo& c = sendalia::RectangulosRegion[static_cast<std::size_t>(region)];
    return QRect(QPoint(c.izquierda - 5, c.arriba - 91), QPoint(c.derecha - 6, c.abajo - 91));
}

// A mask pixel counts as land when its red channel is above 127. Antialiased edge pixels at half
// strength or more are land, and fainter ones are not.
bool blanco(const QImage& m, int x, int y) {
    return qRed(m.pixel(x, y)) > 127;
}

// Pixels are mapped back to longitude and latitude at their middle, not at their top-left corner.
QPointF centro(int x, int y) {
    return {x + 0.5, y + 0.5};
}

// The grid uses pixels 1 to 281 across. Column 0 and any wider columns of a picture answer
// nothing.
constexpr int kRejillaAncho = 281;
constexpr int kRejillaAltoEspana = 196;
constexpr int kRejillaAltoDetalle = 220;
// Each column of "puntos3" holds the Spain grid, then the Catalonia grid, then the Madrid grid,
// one integer per row.
constexpr int kEnterosPorFila = kRejillaAltoEspana + 2 * kRejillaAltoDetalle; // 636
constexpr int kNumRegiones = 19;
constexpr int kNumComarcas = 41;
constexpr int kNumZonas = 28;
// Each of the 41 comarca lines and each Barcelona line takes one line of "comarcas", and together
// they must fit in 60.
constexpr int kMaxComarcas = 60; // capacity of the comarca tables
constexpr int kRegionBaleares = 4, kRegionCanarias = 5, kRegionCataluna = 9, kRegionMadrid = 13,
              kRegionCeuta = 18, kRegionMelilla = 19;

// The pictures are larger than the grids (286x214 against 281x196, and 282x221 against 281x220).
// The extra border of each picture is drawn but never written to "puntos3".
const QSize kTamEspana(286, 214);
const QSize kTamDetalle(282, 221);

const QColor kMar(200, 226, 244);
const QColor kExtranjero(221, 216, 204);
const QColor kBorde(96, 96, 96);
const QColor kCosta(52, 72, 104);
const QColor kFondoDetalle(232, 228, 216);

// Every region needs a name, a colour and at least one place code. The codes of a region are
// consecutive entries of the code table, starting at primerCodigo.
struct Region {
    QString nombre;
    QColor color;
    int primerCodigo = 0; // 1-based entry of the place codes
    QStringList lugares;
};

struct Comarca {
    QString codigo;
    QString nombre;
};

struct Zona {
    QString codigo;
    QStringList nombres;
};

// The readers called by generarMapas fill this shared state one after another. peninsula,
// baleares, canarias, ceuta and melilla point into contorno, so contorno must not be resized or
// reassigned once leerContornos has sorted it.
struct Datos {
    std::array<Region, kNumRegiones + 1> regiones;
    std::vector<Poligono> contorno;
    std::vector<Poligono> vecinos;
    std::vector<const Poligono*> peninsula; // mainland, Llivia and the islets near it
    std::vector<const Poligono*> baleares, canarias, ceuta, melilla;
    Voronoi regionDe;
    std::map<int, Comarca> comarcas;
    Voronoi comarcaDe;
    std::vector<std::pair<QString, QString>> barcelona; // code, name
    std::map<int, Zona> zonas;
    Voronoi zonaDe;
    QPolygonF bordeMadrid; // longitude, latitude
    // The towns alone, before the boxes of the small map were fitted: the
    // detail maps show the regions as they are.
    Voronoi regionNatural;
};

// A field that does not parse as a whole number stops the build, and the message names the source
// and line. An empty field counts as not a number.
int entero(const QString& s, const QString& donde) {
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        throw ErrorGen(QStringLiteral("%1: \"%2\" no es un número").arg(donde, s));
    return v;
}

double real(const QString& s, const QString& donde) {
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw ErrorGen(QStringLiteral("%1: \"%2\" no es un número").arg(donde, s));
    return v;
}

// Gives the "file, línea n" prefix that each reader puts on its errors.
QString donde(const QString& fuente, int linea) {
    return QStringLiteral("%1, línea %2").arg(fuente).arg(linea);
}

// A text that must fit a fixed field of the installed file.
QString campo(const QString& texto, int ancho, const QString& lugar) {
    // The width is checked against the byte length of a1252's result, not the QString length. The
    // padding below uses the same byte count, so the padded field fills exactly `ancho` bytes.
    const std::string b = Instalacion::a1252(texto, lugar);
    if (static_cast<int>(b.size()) > ancho)
        throw ErrorGen(QStringLiteral("%1: \"%2\" tiene %3 caracteres, el campo admite %4")
                           .arg(lugar, texto)
                           .arg(b.size())
                           .arg(ancho));
    // If a1252 gives 6 bytes for a name and the field is 45 wide, 39 spaces are added.
    return texto + QString(ancho - static_cast<int>(b.size()), QLatin1Char(' '));
}

// Lines end at their last character: the loaders pad them again.
QString sinBlancosFinal(QString s) {
    // A text made only of spaces becomes empty.
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString dosDigitos(int n) {
    // Zero-filled to a minimum of two digits, so 7 gives "07". A value above 99 keeps all its
    // digits and pushes the next field right.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString codigo(int i) {
    // TablaCodigos is only usable once sendalia::CargaCodigos has run, which generarMapas does
    // first.
    return QString::fromLatin1(sendalia::TablaCodigos[static_cast<std::size_t>(i)].vista());
}

int indiceCodigo(const QString& c) {
    // Linear search over entries 1 to 64. The first match wins, and 0 means the code is not in the
    // table.
    for (int i = 1; i <= 64; ++i)
        if (c == codigo(i))
            return i;
    return 0;
}

// Reads three kinds of row. A "region" row gives a name and colour, a "lugar" row gives a named
// place and its code, and an "unico" row gives a code without a name. It then checks that each
// region's codes form an unbroken run of the code table and that no code is claimed twice.
void leerComunidades(const Instalacion& inst, Datos& d) {
    const QString fuente = QStringLiteral("mapas/comunidades.tsv");
    std::array<std::vector<QString>, kNumRegiones + 1> codigos;
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString w = donde(fuente, f.linea);
        const QString tipo = f.campos.value(0);
        // The column count is checked before campos[1] is read. value(0) alone is harmless on an
        // empty row.
        if (f.campos.size() < 3)
            throw ErrorGen(QStringLiteral("%1: faltan columnas").arg(w));
        const int r = entero(f.campos[1], w);
        if (r < 1 || r > kNumRegiones)
            throw ErrorGen(QStringLiteral("%1: la región %2 no existe").arg(w).arg(r));
        Region& reg = d.regiones[static_cast<std::size_t>(r)];
        // The column count is part of each kind's test, so a "region" row with five columns falls
        // through to "fila no reconocida".
        if (tipo == QLatin1String("region") && f.campos.size() == 4) {
            reg.nombre = f.campos[2];
            reg.color = color(f.campos[3], w);
        } else if (tipo == QLatin1String("lugar") && f.campos.size() == 4) {
            reg.lugares << f.campos[2];
            codigos[static_cast<std::size_t>(r)].push_back(f.campos[3]);
        } else if (tipo == QLatin1String("unico") && f.campos.size() == 3) {
            codigos[static_cast<std::size_t>(r)].push_back(f.campos[2]);
        } else {
            throw ErrorGen(QStringLiteral("%1: fila no reconocida").arg(w));
        }
    }
    // Indexed by code-table entry 1 to 64. A value of 0 means no region has claimed the entry yet.
    std::array<int, 65> dueno{};
    for (int r = 1; r <= kNumRegiones; ++r) {
        Region& reg = d.regiones[static_cast<std::size_t>(r)];
        const auto& cods = codigos[static_cast<std::size_t>(r)];
        if (reg.nombre.isEmpty())
            throw ErrorGen(QStringLiteral("%1: falta la región %2").arg(fuente).arg(r));
        if (cods.empty())
            throw ErrorGen(
                QStringLiteral("%1: la región %2 no tiene código de lugar").arg(fuente).arg(r));
        // If a region has any "lugar" rows, every one of its codes must come with a name. Only a
        // region made purely of "unico" rows may have codes without names.
        if (!reg.lugares.isEmpty() && reg.lugares.size() != static_cast<int>(cods.size()))
            throw ErrorGen(
                QStringLiteral("%1: la región %2 mezcla \"unico\" y \"lugar\"").arg(fuente).arg(r));
        // If the first code is table entry 20, then the codes must be exactly entries 20, 21, 22
        // and so on. A first code missing from the table gives 0 here and fails at p = 0 in the
        // loop.
        reg.primerCodigo = indiceCodigo(cods.front());
        for (std::size_t p = 0; p < cods.size(); ++p) {
            const int i = reg.primerCodigo + static_cast<int>(p);
            // The i > 64 test comes before codigo(i), so codigo is never asked for an entry past
            // 64.
            if (reg.primerCodigo == 0 || i > 64 || cods[p] != codigo(i))
                throw ErrorGen(
                    QStringLiteral("%1: el lugar %2 de la región %3 (código %4) no sigue a los "
                                   "anteriores en la tabla de códigos")
                        .arg(fuente)
                        .arg(p + 1)
                        .arg(r)
                        .arg(cods[p]));
            if (dueno[static_cast<std::size_t>(i)] != 0)
                throw ErrorGen(QStringLiteral("%1: el código %2 es de las regiones %3 y %4")
                                   .arg(fuente, cods[p])
                                   .arg(dueno[static_cast<std::size_t>(i)])
                                   .arg(r));
            dueno[static_cast<std::size_t>(i)] = r;
        }
    }
}

// These regions are drawn in frames or separate shapes away from the mainland. Their boxes do not
// constrain the mainland's seed points.
bool especial(int r) {
    return r == kRegionBaleares || r == kRegionCanarias || r == kRegionCeuta || r == kRegionMelilla;
}

// The region of a point of land: inside Madrid's traced border it is Madrid,
// elsewhere the nearest town's. On "mapa" (`conCajas`) the small map's boxes
// win over both.
int regionEn(const Datos& d, Punto p, bool conCajas = true) {
    // The detail maps take this branch. It uses regionNatural, which is the seeds before
    // ajustarCajas added box points.
    if (!conCajas)
        return d.bordeMadrid.containsPoint(QPointF(p.lon, p.lat), Qt::OddEvenFill)
                   ? kRegionMadrid
                   : d.regionNatural.cercano(p);
    // Madrid's traced border normally wins. Inside another mainland region's box, though, the
    // nearest seed decides. This lets the seed points that ajustarCajas adds there claim the
    // pixel.
    if (d.bordeMadrid.containsPoint(QPointF(p.lon, p.lat), Qt::OddEvenFill)) {
        const QPointF q = kProyeccionEspana.a(p);
        // floor turns the projected position into the pixel that contains it, also for negative
        // coordinates.
        const QPoint px(static_cast<int>(std::floor(q.x())), static_cast<int>(std::floor(q.y())));
        for (int r = 1; r <= kNumRegiones; ++r)
            if (r != kRegionMadrid && !especial(r) && cajaEnMapa(r).contains(px))
                return d.regionDe.cercano(p);
        return kRegionMadrid;
    }
    return d.regionDe.cercano(p);
}

// A town of one region may not sit in another region's box: the box keeps
// that spot for its own region, so the town would only make a hole in it.
void anadirRegion(Datos& d, Punto p, int region, const QString& lugar) {
    // The same pixel test as in regionEn, so a town that passes here is never overruled by a box
    // in regionEn.
    const QPointF q = kProyeccionEspana.a(p);
    const QPoint px(static_cast<int>(std::floor(q.x())), static_cast<int>(std::floor(q.y())));
    for (int r = 1; r <= kNumRegiones; ++r)
        if (r != region && !especial(r) && cajaEnMapa(r).contains(px))
            throw ErrorGen(
                QStringLiteral("%1: el pueblo cae en la caja de la región %2").arg(lugar).arg(r));
    d.regionDe.anadir(p, region);
}

// The small map's boxes must lie inside their regions, but those boxes were
// drawn by hand and reach a little past the real borders. Where a box pixel
// on land falls to a neighbour, the pixel itself becomes a point of the box's
// region; repeated until every box holds.
void ajustarCajas(Datos& d, const QImage& tierra) {
    // Each round first collects every wrong box pixel and only then adds the seeds, so the scan of
    // one round is not changed halfway through. A new seed sits on the pixel's own centre, which
    // settles that pixel. Because a new seed can also take pixels of nearby boxes, the scan is
    // repeated, up to 50 rounds.
    for (int vuelta = 0; vuelta < 50; ++vuelta) {
        std::vector<std::pair<QPoint, int>> ajenos;
        for (int r = 1; r <= kNumRegiones; ++r) {
            if (especial(r))
                continue;
            const QRect c = cajaEnMapa(r);
            for (int y = c.top(); y <= c.bottom(); ++y)
                for (int x = c.left(); x <= c.right(); ++x)
                    if (blanco(tierra, x, y) &&
                        regionEn(d, kProyeccionEspana.de(centro(x, y))) != r)
                        ajenos.push_back({QPoint(x, y), r});
        }
        if (ajenos.empty())
            return;
        // The points go into regionDe only. generarMapas copied regionNatural before this call, so
        // the detail maps do not see them.
        for (const auto& [p, r] : ajenos)
            d.regionDe.anadir(kProyeccionEspana.de(centro(p.x(), p.y())), r);
    }
    throw ErrorGen(QStringLiteral("mapa: las cajas no caben en sus regiones"));
}

// Each row holds a name, two coordinates and a region number. Catalonia is excluded because its
// seeds come from the comarca towns in leerComarcas. Madrid is excluded because regionEn takes it
// from the traced border.
void leerSemillas(const Instalacion& inst, Datos& d) {
    const QString fuente = QStringLiteral("mapas/semillas.tsv");
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString w = donde(fuente, f.linea);
        if (f.campos.size() != 4)
            throw ErrorGen(QStringLiteral("%1: se esperaban 4 columnas").arg(w));
        const int r = entero(f.campos[3], w);
        if (r < 1 || r > kNumRegiones || r == kRegionCataluna || r == kRegionMadrid)
            throw ErrorGen(QStringLiteral("%1: región %2 fuera de lugar aquí").arg(w).arg(r));
        // The label passed on gives the file, the line and the town's name for the box error in
        // anadirRegion.
        anadirRegion(d, {real(f.campos[1], w), real(f.campos[2], w)}, r,
                     w + QStringLiteral(" (") + f.campos[0] + QLatin1Char(')'));
    }
}

// A comarca must be defined before its towns. Each town is a seed both for its comarca and for
// Catalonia in the region division. There must be exactly 41 comarcas, and the Barcelona lines
// follow them in the same file.
void leerComarcas(const Instalacion& inst, Datos& d) {
    const QString fuente = QStringLiteral("mapas/comarcas.tsv");
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString w = donde(fuente, f.linea);
        const QString tipo = f.campos.value(0);
        // A missing second column arrives as an empty string and is rejected by entero.
        const int n = entero(f.campos.value(1), w);
        if (n < 1 || n > kNumComarcas)
            throw ErrorGen(QStringLiteral("%1: la comarca %2 no existe").arg(w).arg(n));
        if (tipo == QLatin1String("comarca") && f.campos.size() == 4) {
            if (d.comarcas.count(n))
                throw ErrorGen(QStringLiteral("%1: comarca %2 repetida").arg(w).arg(n));
            d.comarcas[n] = {f.campos[2], f.campos[3]};
        } else if (tipo == QLatin1String("pueblo") && f.campos.size() == 5) {
            if (!d.comarcas.count(n))
                throw ErrorGen(QStringLiteral("%1: el pueblo es de la comarca %2, aún sin definir")
                                   .arg(w)
                                   .arg(n));
            const Punto p{real(f.campos[2], w), real(f.campos[3], w)};
            d.comarcaDe.anadir(p, n);
            anadirRegion(d, p, kRegionCataluna, w);
        } else {
            throw ErrorGen(QStringLiteral("%1: fila no reconocida").arg(w));
        }
    }
    // The map ids are 1 to 41 with no repeats, so a count of 41 means every comarca from 1 to 41
    // is defined.
    if (static_cast<int>(d.comarcas.size()) != kNumComarcas)
        throw ErrorGen(QStringLiteral("%1: hay %2 comarcas, el mapa tiene %3")
                           .arg(fuente)
                           .arg(d.comarcas.size())
                           .arg(kNumComarcas));
    const QString fb = QStringLiteral("mapas/barcelona.tsv");
    for (const auto& f : inst.leerTabla(fb)) {
        if (f.campos.size() != 2)
            throw ErrorGen(QStringLiteral("%1: se esperaban 2 columnas").arg(donde(fb, f.linea)));
        d.barcelona.push_back({f.campos[0], f.campos[1]});
    }
    // With 41 comarcas, at most 19 Barcelona lines are accepted.
    if (kNumComarcas + static_cast<int>(d.barcelona.size()) > kMaxComarcas)
        throw ErrorGen(
            QStringLiteral("%1: más de %2 líneas en \"comarcas\"").arg(fb).arg(kMaxComarcas));
}

// "borde" rows are the vertices of Madrid's border, in the order they are read. A "zona" row
// defines a zone, holds its own seed point, and lists up to three names. A "pueblo" row adds a
// seed to a zone that is already defined. All seeds are checked against the border only after the
// whole file is read, because border rows may come anywhere in it.
void leerZonas(const Instalacion& inst, Datos& d) {
    const QString fuente = QStringLiteral("mapas/zonas.tsv");
    std::vector<std::pair<Punto, QString>> zonasPendientes;
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString w = donde(fuente, f.linea);
        const QString tipo = f.campos.value(0);
        if (tipo == QLatin1String("borde") && f.campos.size() == 3) {
            d.bordeMadrid << QPointF(real(f.campos[1], w), real(f.campos[2], w));
            continue;
        }
        const int n = entero(f.campos.value(1), w);
        if (n < 1 || n > kNumZonas)
            throw ErrorGen(QStringLiteral("%1: la zona %2 no existe").arg(w).arg(n));
        Punto p;
        if (tipo == QLatin1String("zona") && f.campos.size() == 6) {
            if (d.zonas.count(n))
                throw ErrorGen(QStringLiteral("%1: zona %2 repetida").arg(w).arg(n));
            // The names are split on " | " with its spaces, so "A | B" gives two names and "A|B"
            // gives one.
            Zona z{f.campos[2], f.campos[5].split(QStringLiteral(" | "))};
            if (z.nombres.size() > 3)
                throw ErrorGen(QStringLiteral("%1: una zona lleva como mucho tres nombres").arg(w));
            d.zonas[n] = z;
            p = {real(f.campos[3], w), real(f.campos[4], w)};
        } else if (tipo == QLatin1String("pueblo") && f.campos.size() == 5) {
            if (!d.zonas.count(n))
                throw ErrorGen(QStringLiteral("%1: el pueblo es de la zona %2, aún sin definir")
                                   .arg(w)
                                   .arg(n));
            p = {real(f.campos[2], w), real(f.campos[3], w)};
        } else {
            throw ErrorGen(QStringLiteral("%1: fila no reconocida").arg(w));
        }
        d.zonaDe.anadir(p, n);
        zonasPendientes.push_back({p, w});
    }
    // A polygon with fewer than three vertices has no inside, so every seed would fail the next
    // check.
    if (d.bordeMadrid.size() < 3)
        throw ErrorGen(QStringLiteral("%1: falta el borde de la Comunidad de Madrid").arg(fuente));
    for (const auto& [p, w] : zonasPendientes)
        if (!d.bordeMadrid.containsPoint(QPointF(p.lon, p.lat), Qt::OddEvenFill))
            throw ErrorGen(QStringLiteral("%1: el pueblo queda fuera del borde de Madrid").arg(w));
    if (static_cast<int>(d.zonas.size()) != kNumZonas)
        throw ErrorGen(QStringLiteral("%1: hay %2 zonas, el mapa tiene %3")
                           .arg(fuente)
                           .arg(d.zonas.size())
                           .arg(kNumZonas));
}

void leerContornos(const Instalacion& inst, Datos& d) {
    // The other polygon vectors keep pointers into contorno, so it is assigned here before they
    // are filled and never touched again.
    d.contorno = leerContorno(inst, QStringLiteral("mapas/contorno-espana.txt"));
    d.vecinos = leerPoligonosTabla(inst, QStringLiteral("mapas/vecinos.tsv"));
    // Each polygon is sorted by its name or by its first point. For example, a polygon starting at
    // longitude 2.6, latitude 39.6 goes to the Balearic Islands. A polygon starting below latitude
    // 30 goes to the Canary Islands.
    for (const Poligono& p : d.contorno) {
        if (p.puntos.empty())
            continue;
        const Punto a = p.puntos.front();
        if (p.nombre == QLatin1String("Ceuta"))
            d.ceuta.push_back(&p);
        else if (p.nombre == QLatin1String("Melilla"))
            d.melilla.push_back(&p);
        else if (a.lat < 30.0)
            d.canarias.push_back(&p);
        else if (a.lat < 35.95)
            continue; // islets off Africa: too small to show
        else if (a.lon > 1.0 && a.lat > 38.5 && a.lat < 40.3)
            d.baleares.push_back(&p);
        else
            d.peninsula.push_back(&p);
    }
    // Each group must get at least one polygon, or the maps below would have nothing to draw for
    // it.
    if (d.ceuta.empty() || d.melilla.empty() || d.canarias.empty() || d.baleares.empty() ||
        d.peninsula.empty())
        throw ErrorGen(QStringLiteral("mapas/contorno-espana.txt: faltan polígonos"));
}

// Gives the bounding box in projected pixels. Each point is added as a tiny rectangle because a
// zero-size QRectF is null, and united ignores null rectangles. An empty list gives a null
// rectangle.
QRectF limites(const std::vector<const Poligono*>& ps, const Proyeccion& pr) {
    QRectF r;
    for (const Poligono* p : ps)
        for (const Punto& pt : p->puntos) {
            const QPointF a = pr.a(pt);
            r = r.isNull() ? QRectF(a, QSizeF(0.01, 0.01))
                           : r.united(QRectF(a, QSizeF(0.01, 0.01)));
        }
    return r;
}

// ---------------------------------------------------------------- Spain

struct MapaEspana {
    // rejilla answers clicks and is written to "puntos3". tierra is what gets drawn. Both hold
    // region ids, with 0 meaning none.
    Etiquetas rejilla{kTamEspana.width(), kTamEspana.height()};
    Etiquetas tierra{kTamEspana.width(), kTamEspana.height()};
    QRect recuadroCanarias;
    QRect lupaCeuta, lupaMelilla;
    QRectF zonaBaleares;
};

// A rounded frame over a region's box, with a margin of `m` pixels.
QRect lupa(int region, int m) {
    return cajaEnMapa(region).adjusted(-m, -m, m, m);
}

// The point is clamped into the rectangle shrunk by the radius. Only near a corner does the clamp
// move it far enough to matter. For a 0..20 rectangle with radius 6, point (1,1) is clamped to
// (6,6), and 50 > 36 puts it outside. Point (1,10) is clamped to (6,10), and 25 <= 36 puts it
// inside.
bool dentroRedondeado(const QRectF& r, double radio, QPointF p) {
    if (!r.contains(p))
        return false;
    const double cx = std::clamp(p.x(), r.left() + radio, r.right() - radio);
    const double cy = std::clamp(p.y(), r.top() + radio, r.bottom() - radio);
    const double dx = p.x() - cx, dy = p.y() - cy;
    return dx * dx + dy * dy <= radio * radio;
}

// Draws an enlarged place (Ceuta, Melilla) centred in a frame.
void ampliar(Etiquetas& e, const std::vector<const Poligono*>& ps, QRect marco, int id) {
    const QRectF b = limites(ps, kProyeccionEspana);
    // The place's bounds are scaled to fill the frame less 5 pixels, keeping the aspect ratio. For
    // a 13-pixel frame and 2-pixel-wide bounds, the scale is (13 - 5) / 2 = 4.
    const double escala =
        std::min((marco.width() - 5) / b.width(), (marco.height() - 5) / b.height());
    // The half-pixel offset puts the bounds' centre on the middle of the frame's central pixels,
    // not on their corner.
    const QPointF desplaza = QRectF(marco).center() + QPointF(0.5, 0.5) - b.center();
    Proyeccion pr = kProyeccionEspana;
    pr.bx += desplaza.x();
    pr.by += desplaza.y();
    const QImage m =
        mascara(ps, pr, kTamEspana, escala, QRectF(marco).center() + QPointF(0.5, 0.5));
    // Only land pixels are written, so the caller must have cleared the frame in tierra first.
    for (int y = marco.top(); y <= marco.bottom(); ++y)
        for (int x = marco.left(); x <= marco.right(); ++x)
            if (blanco(m, x, y))
                e.en(x, y) = id;
}

// The order of the steps matters. Land is labelled first, then copied into the grid. Boxes and the
// Balearic sea then fill only empty grid cells. The Canary frame and the city frames overwrite
// whatever is under them, and the last step empties everything outside the grid's range.
MapaEspana etiquetarEspana(const Datos& d) {
    MapaEspana m;
    const QImage peninsula = mascara(d.peninsula, kProyeccionEspana, kTamEspana);
    const QImage islas = mascara(d.baleares, kProyeccionEspana, kTamEspana);
    for (int y = 0; y < kTamEspana.height(); ++y)
        for (int x = 0; x < kTamEspana.width(); ++x) {
            int id = 0;
            // The island mask is tested first, so any Balearic pixel is Balearic whatever the
            // nearest seed says.
            if (blanco(islas, x, y))
                id = kRegionBaleares;
            else if (blanco(peninsula, x, y))
                id = regionEn(d, kProyeccionEspana.de(centro(x, y)));
            m.tierra.en(x, y) = id;
        }
    // The copy is taken before the boxes are filled, so the picture keeps the sea and foreign land
    // empty while the grid answers there.
    m.rejilla = m.tierra;

    // Off the land only the small map's boxes count: where a box reaches
    // over the sea or abroad, the programmes browser answers with its
    // region there, and the explorer answers the same. Anywhere else a click
    // off Spain's land selects nothing.
    for (int r = 1; r <= kNumRegiones; ++r) {
        if (especial(r))
            continue;
        const QRect c = cajaEnMapa(r);
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (m.rejilla.en(x, y) == 0)
                    m.rejilla.en(x, y) = r;
    }

    // The Balearic Islands are small: the sea around them counts as theirs.
    m.zonaBaleares = QRectF(limites(d.baleares, kProyeccionEspana))
                         .united(cajaEnMapa(kRegionBaleares))
                         .adjusted(-3, -3, 4, 4);
    // Only empty cells are claimed, so neither a neighbour's land nor a box filled just above is
    // overwritten.
    for (int y = 0; y < kTamEspana.height(); ++y)
        for (int x = 0; x < kTamEspana.width(); ++x)
            if (m.rejilla.en(x, y) == 0 && dentroRedondeado(m.zonaBaleares, 6, centro(x, y)))
                m.rejilla.en(x, y) = kRegionBaleares;

    // The Canary Islands in a frame over their box, at the mainland's scale.
    m.recuadroCanarias = cajaEnMapa(kRegionCanarias).adjusted(-3, -3, 3, 3);
    const QRectF bc = limites(d.canarias, kProyeccionEspana);
    Proyeccion pc = kProyeccionEspana;
    // Only the offset changes, not the scale. The islands' bounding centre is moved to the middle
    // of the frame.
    const QPointF dc = QRectF(m.recuadroCanarias).center() + QPointF(0.5, 0.5) - bc.center();
    pc.bx += dc.x();
    pc.by += dc.y();
    const QImage canarias = mascara(d.canarias, pc, kTamEspana);
    for (int y = m.recuadroCanarias.top(); y <= m.recuadroCanarias.bottom(); ++y)
        for (int x = m.recuadroCanarias.left(); x <= m.recuadroCanarias.right(); ++x) {
            // The whole frame answers Canarias in the grid. In the picture, only the islands are
            // land and everything else in the frame is cleared.
            m.rejilla.en(x, y) = kRegionCanarias;
            m.tierra.en(x, y) = blanco(canarias, x, y) ? kRegionCanarias : 0;
        }

    // Ceuta and Melilla, enlarged in round frames over their boxes.
    m.lupaCeuta = lupa(kRegionCeuta, 2);
    m.lupaMelilla = lupa(kRegionMelilla, 2);
    // Inside the rounded frame, the grid answers the city and the picture is cleared. ampliar then
    // draws the enlarged city over the cleared area.
    for (const auto& [marco, id, ps] : {std::tuple{m.lupaCeuta, kRegionCeuta, &d.ceuta},
                                        std::tuple{m.lupaMelilla, kRegionMelilla, &d.melilla}}) {
        for (int y = marco.top(); y <= marco.bottom(); ++y)
            for (int x = marco.left(); x <= marco.right(); ++x)
                if (dentroRedondeado(QRectF(marco).adjusted(0, 0, 1, 1), 4, centro(x, y))) {
                    m.rejilla.en(x, y) = id;
                    m.tierra.en(x, y) = 0;
                }
        ampliar(m.tierra, *ps, marco, id);
    }

    // Nothing outside the grid's range.
    for (int y = 0; y < kTamEspana.height(); ++y)
        for (int x = 0; x < kTamEspana.width(); ++x)
            if (x < 1 || y < 1 || x > kRejillaAncho || y > kRejillaAltoEspana)
                m.rejilla.en(x, y) = 0;
    // Column 0 and row 0, columns 282 to 285, and rows 197 to 213 answer nothing.
    return m;
}

void comprobarEspana(const MapaEspana& m, const Datos& d) {
    // Out-of-range ids are clamped into the bucket for 0 or for 19, so they never index outside
    // the array.
    std::array<int, kNumRegiones + 1> pixeles{};
    for (int y = 1; y <= kRejillaAltoEspana; ++y)
        for (int x = 1; x <= kRejillaAncho; ++x)
            ++pixeles[static_cast<std::size_t>(std::clamp(m.rejilla.en(x, y), 0, kNumRegiones))];
    QStringList fallos;
    // Every region, special ones included, must show up somewhere and must own every pixel of its
    // own box. All failures are gathered into a single error.
    for (int r = 1; r <= kNumRegiones; ++r) {
        if (pixeles[static_cast<std::size_t>(r)] == 0)
            fallos << QStringLiteral("la región %1 no aparece en el mapa").arg(r);
        const QRect c = cajaEnMapa(r);
        std::map<int, int> ajenos;
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (m.rejilla.en(x, y) != r)
                    ++ajenos[m.rejilla.en(x, y)];
        for (const auto& [otra, n] : ajenos)
            fallos << QStringLiteral("la caja de %1 (%2) tiene %3 píxeles de la región %4")
                          .arg(d.regiones[static_cast<std::size_t>(r)].nombre)
                          .arg(r)
                          .arg(n)
                          .arg(otra);
    }
    if (!fallos.isEmpty())
        throw ErrorGen(QStringLiteral("mapa: ") + fallos.join(QStringLiteral("; ")));
}

QImage pintarEspana(const MapaEspana& m, const Datos& d) {
    // The background comes first. The sea colour, the foreign land and the frame fills go under
    // the regions that pintar draws from tierra.
    QImage img(kTamEspana, QImage::Format_RGB32);
    img.fill(kMar);
    {
        // This painter ends with its scope before pintar works on the image. A new painter is
        // opened afterwards for the outlines and words.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(160, 156, 146), 0.6));
        p.setBrush(kExtranjero);
        for (const Poligono& v : d.vecinos) {
            QPolygonF q;
            for (const Punto& pt : v.puntos)
                q << kProyeccionEspana.a(pt);
            p.drawPolygon(q);
        }
        // Frames of the islands and the two cities.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 240, 250));
        p.drawRoundedRect(m.zonaBaleares, 6, 6);
        p.setBrush(kMar);
        p.drawRect(m.recuadroCanarias);
        p.drawRoundedRect(QRectF(m.lupaCeuta).adjusted(0, 0, 1, 1), 4, 4);
        p.drawRoundedRect(QRectF(m.lupaMelilla).adjusted(0, 0, 1, 1), 4, 4);
    }
    std::vector<QColor> colores(kNumRegiones + 1);
    for (int r = 1; r <= kNumRegiones; ++r)
        colores[static_cast<std::size_t>(r)] = d.regiones[static_cast<std::size_t>(r)].color;
    pintar(img, m.tierra, colores, kBorde, kCosta);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen trazo(QColor(90, 110, 140), 1.0, Qt::DotLine);
    p.setPen(trazo);
    p.setBrush(Qt::NoBrush);
    // The frame outlines are drawn after the regions, so they stay visible over the land.
    p.drawRoundedRect(m.zonaBaleares, 6, 6);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.drawRect(QRectF(m.recuadroCanarias).adjusted(-0.5, -0.5, 0.5, 0.5));
    p.drawRoundedRect(QRectF(m.lupaCeuta).adjusted(-0.5, -0.5, 1.5, 1.5), 4, 4);
    p.drawRoundedRect(QRectF(m.lupaMelilla).adjusted(-0.5, -0.5, 1.5, 1.5), 4, 4);
    // A few words a student expects on a map of Spain.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(8);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(70, 100, 140));
    // The positions are fixed picture pixels on "mapa".
    p.drawText(QPointF(40, 16), QStringLiteral("Mar Cantábrico"));
    p.drawText(QPointF(198, 133), QStringLiteral("Mar Mediterráneo"));
    p.drawText(QPointF(4, 120), QStringLiteral("Océano"));
    p.drawText(QPointF(4, 129), QStringLiteral("Atlántico"));
    p.setPen(QColor(120, 116, 106));
    p.drawText(QPointF(24, 100), QStringLiteral("Portugal"));
    p.drawText(QPointF(175, 22), QStringLiteral("Francia"));
    p.drawText(QPointF(20, 183), QStringLiteral("Marruecos"));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(m.recuadroCanarias).adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Canarias"));
    return img;
}

// ---------------------------------------------------------- detail maps

struct MapaDetalle {
    // areas holds a comarca or zone id only on the target region and within the grid. regiones
    // holds the natural region of every land pixel.
    Etiquetas areas{kTamDetalle.width(), kTamDetalle.height()};
    Etiquetas regiones{kTamDetalle.width(), kTamDetalle.height()};
    Proyeccion pr;
};

MapaDetalle etiquetarDetalle(const Datos& d, int objetivo, const Voronoi& areaDe,
                             const Proyeccion& pr) {
    MapaDetalle m;
    m.pr = pr;
    // The same masks as on "mapa", but through this map's projection and at the detail size.
    const QImage peninsula = mascara(d.peninsula, pr, kTamDetalle);
    const QImage islas = mascara(d.baleares, pr, kTamDetalle);
    for (int y = 0; y < kTamDetalle.height(); ++y)
        for (int x = 0; x < kTamDetalle.width(); ++x) {
            int r = 0;
            if (blanco(islas, x, y))
                r = kRegionBaleares;
            else if (blanco(peninsula, x, y))
                r = regionEn(d, pr.de(centro(x, y)), false);
            m.regiones.en(x, y) = r;
            // The range test keeps area ids out of picture pixels that the grid does not cover.
            if (r == objetivo && x >= 1 && y >= 1 && x <= kRejillaAncho && y <= kRejillaAltoDetalle)
                m.areas.en(x, y) = areaDe.cercano(pr.de(centro(x, y)));
        }
    return m;
}

// Fits the region into the picture: a first pass over a rough window finds
// its extent, the second centres it with a margin.
MapaDetalle detalle(const Datos& d, int objetivo, const Voronoi& areaDe, Punto sudoeste,
                    Punto noreste) {
    auto ajustar = [&](Punto so, Punto ne, double margen) {
        // The scale is chosen so that the longitude span fills the width and the latitude span
        // fills the height, both less the margins. The smaller of the two is used, so the shape
        // keeps kProyeccionEspana's proportions.
        const double kx = (kRejillaAncho - 2 * margen) / (kProyeccionEspana.ax * (ne.lon - so.lon));
        const double ky =
            (kRejillaAltoDetalle - 2 * margen) / (-kProyeccionEspana.ay * (ne.lat - so.lat));
        const double k = std::min(kx, ky);
        Proyeccion pr{kProyeccionEspana.ax * k, 0, kProyeccionEspana.ay * k, 0};
        const QPointF c((so.lon + ne.lon) / 2 * pr.ax, (so.lat + ne.lat) / 2 * pr.ay);
        // The window's centre lands at (141.5, 111), the middle of the grid's pixels 1 to 281 and
        // 1 to 220.
        pr.bx = 1 + kRejillaAncho / 2.0 - c.x();
        pr.by = 1 + kRejillaAltoDetalle / 2.0 - c.y();
        return pr;
    };
    // The first pass uses the rough window with no margin and only measures where the region
    // actually falls.
    const MapaDetalle previo = etiquetarDetalle(d, objetivo, areaDe, ajustar(sudoeste, noreste, 0));
    QRect caja;
    for (int y = 0; y < kTamDetalle.height(); ++y)
        for (int x = 0; x < kTamDetalle.width(); ++x)
            if (previo.regiones.en(x, y) == objetivo)
                caja = caja.united(QRect(x, y, 1, 1));
    if (caja.isEmpty())
        throw ErrorGen(QStringLiteral("la región %1 no aparece en su ventana").arg(objetivo));
    // The left and bottom edges of the pixel box give the south-west corner, and the right and top
    // edges give the north-east. The +1 turns the last pixel into its outer edge.
    const Punto so = previo.pr.de(QPointF(caja.left(), caja.bottom() + 1));
    const Punto ne = previo.pr.de(QPointF(caja.right() + 1, caja.top()));
    // The second pass fits those corners with a 6-pixel margin on each side.
    return etiquetarDetalle(d, objetivo, areaDe, ajustar(so, ne, 6));
}

void comprobarDetalle(const MapaDetalle& m, int n, const QString& nombre) {
    std::vector<int> pixeles(static_cast<std::size_t>(n + 1), 0);
    // Every area needs at least 40 grid pixels. The message lists every area that has fewer.
    for (int v : m.areas.id)
        if (v >= 1 && v <= n)
            ++pixeles[static_cast<std::size_t>(v)];
    QStringList pocos;
    for (int i = 1; i <= n; ++i)
        if (pixeles[static_cast<std::size_t>(i)] < 40)
            pocos << QString::number(i);
    if (!pocos.isEmpty())
        throw ErrorGen(QStringLiteral("%1: demasiado pequeñas para pulsarlas: %2")
                           .arg(nombre, pocos.join(QStringLiteral(", "))));
}

// Soft colours for the areas of a detail map.
const std::array<QColor, 6> kPaleta = {QColor(246, 178, 140), QColor(170, 212, 150),
                                       QColor(150, 190, 230), QColor(244, 220, 130),
                                       QColor(208, 170, 222), QColor(140, 210, 200)};

// A fixed name on a detail map (countries, the sea).
struct Rotulo {
    Punto lugar;
    const char* texto;
    bool mar;
};

// Paints the detail map in layers. The sea and neighbouring countries go first, then the rest of
// Spain in grey, then the areas in palette colours. The names of the neighbouring regions and the
// fixed labels go on top.
QImage pintarDetalle(const MapaDetalle& m, const Datos& d, int n, int objetivo,
                     std::initializer_list<Rotulo> rotulos = {}) {
    QImage img(kTamDetalle, QImage::Format_RGB32);
    img.fill(kMar);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(160, 156, 146), 1.0));
        p.setBrush(kExtranjero);
        for (const Poligono& v : d.vecinos) {
            QPolygonF q;
            for (const Punto& pt : v.puntos)
                q << m.pr.a(pt);
            p.drawPolygon(q);
        }
    }
    // The rest of Spain in a quiet colour, with its region borders.
    Etiquetas otras = m.regiones;
    // The target region is cleared so that the grey pass leaves it to the areas pass.
    for (int& v : otras.id)
        if (v == objetivo)
            v = 0;
    std::vector<QColor> gris(kNumRegiones + 1, kFondoDetalle);
    pintar(img, otras, gris, QColor(176, 170, 156), QColor(120, 130, 150));
    // The areas themselves.
    Etiquetas areas = m.areas;
    // colorear picks one of the six palette entries for each area id. The result is indexed by
    // area id.
    const std::vector<int> cols = colorear(areas, n, static_cast<int>(kPaleta.size()));
    std::vector<QColor> colores(static_cast<std::size_t>(n + 1));
    for (int i = 1; i <= n; ++i)
        colores[static_cast<std::size_t>(i)] =
            kPaleta[static_cast<std::size_t>(cols[static_cast<std::size_t>(i)])];
    // Borders of the region drawn as coast: mark pixels of the region outside the grid as none.
    pintar(img, areas, colores, QColor(110, 100, 90), kCosta);
    // Names of the neighbours, where enough of them shows.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(130, 124, 110));
    const QFontMetrics fm(f);
    for (int r = 1; r <= kNumRegiones; ++r) {
        if (r == objetivo)
            continue;
        const QString t = d.regiones[static_cast<std::size_t>(r)].nombre;
        // The name's size is padded by 4 pixels across, so the text does not touch the region's
        // edge.
        const QSize tam = fm.size(0, t) + QSize(4, 0);
        // The spot nearest the middle of the region where the whole name
        // stays on the region's own land.
        auto cabe = [&](int x, int y) {
            // Every second pixel of the text's rectangle is tested. Any pixel outside the picture,
            // or belonging to another id, rejects the spot.
            for (int yy = y - tam.height() / 2; yy <= y + tam.height() / 2; yy += 2)
                for (int xx = x - tam.width() / 2; xx <= x + tam.width() / 2; xx += 2)
                    if (xx < 0 || yy < 0 || xx >= otras.ancho || yy >= otras.alto ||
                        otras.en(xx, yy) != r)
                        return false;
            return true;
        };
        double sx = 0, sy = 0;
        int cuenta = 0;
        for (int y = 0; y < otras.alto; ++y)
            for (int x = 0; x < otras.ancho; ++x)
                if (otras.en(x, y) == r) {
                    sx += x;
                    sy += y;
                    ++cuenta;
                }
        // Regions with fewer than 800 visible pixels are left without a name.
        if (cuenta < 800)
            continue;
        const QPointF medio(sx / cuenta, sy / cuenta);
        double mejor = 1e18;
        QPoint sitio(-1, -1);
        for (int y = 0; y < otras.alto; y += 2)
            for (int x = 0; x < otras.ancho; x += 2) {
                // Candidates are compared by squared distance to the region's centroid. The strict
                // < keeps the first spot found, scanning top to bottom, among equal distances.
                const double dd = std::pow(x - medio.x(), 2) + std::pow(y - medio.y(), 2);
                if (otras.en(x, y) == r && dd < mejor && cabe(x, y)) {
                    mejor = dd;
                    sitio = {x, y};
                }
            }
        if (sitio.x() < 0)
            continue;
        p.drawText(QRect(sitio - QPoint(tam.width() / 2, tam.height() / 2), tam), Qt::AlignCenter,
                   t);
    }
    for (const Rotulo& r : rotulos) {
        p.setPen(r.mar ? QColor(70, 100, 140) : QColor(130, 124, 110));
        // Each label is centred in a 120x12 box around its projected point.
        p.drawText(QRectF(m.pr.a(r.lugar) - QPointF(60, 6), QSizeF(120, 12)), Qt::AlignCenter,
                   QString::fromUtf8(r.texto));
    }
    return img;
}

// ---------------------------------------------------------- text files

void escribirComunida(Instalacion& inst, const Datos& d) {
    // The first 19 lines hold a two-digit first code and the region's name, in region order. After
    // them comes one line per named place: a two-digit region number and the place's name. Regions
    // made only of "unico" rows add no place lines.
    QStringList lineas;
    for (int r = 1; r <= kNumRegiones; ++r) {
        const Region& reg = d.regiones[static_cast<std::size_t>(r)];
        const QString w = QStringLiteral("COMUNIDA, región %1").arg(r);
        // Columns 3-47 are shown as the region's name; the file is read 53 wide.
        lineas << sinBlancosFinal(dosDigitos(reg.primerCodigo) + campo(reg.nombre, 45, w));
    }
    for (int r = 1; r <= kNumRegiones; ++r)
        for (const QString& l : d.regiones[static_cast<std::size_t>(r)].lugares)
            lineas << sinBlancosFinal(
                dosDigitos(r) +
                campo(l, 35, QStringLiteral("COMUNIDA, lugar de la región %1").arg(r)));
    inst.texto(QStringLiteral("COMUNIDA"), lineas, 53);
}

void escribirComarcas(Instalacion& inst, const Datos& d) {
    QStringList lineas;
    std::map<QString, int> codigos;
    // Blank codes are skipped. Any other code must give two bytes, start with '5', and appear only
    // once.
    auto codigoUnico = [&](const QString& c, int linea) {
        if (c.trimmed().isEmpty())
            return;
        if (Instalacion::a1252(c, QStringLiteral("comarcas")).size() != 2)
            throw ErrorGen(
                QStringLiteral("comarcas, línea %1: el código \"%2\" no tiene dos caracteres")
                    .arg(linea)
                    .arg(c));
        if (codigos.count(c))
            throw ErrorGen(QStringLiteral("comarcas: el código \"%1\" está en las líneas %2 y %3")
                               .arg(c)
                               .arg(codigos[c])
                               .arg(linea));
        if (!c.startsWith(QLatin1Char('5')))
            throw ErrorGen(
                QStringLiteral("comarcas, línea %1: los centros catalanes llevan la letra 5")
                    .arg(linea));
        codigos[c] = linea;
    };
    // The map runs in comarca order 1 to 41, so n is also the line number in the file.
    for (const auto& [n, c] : d.comarcas) {
        codigoUnico(c.codigo, n);
        lineas << sinBlancosFinal(
            c.codigo + dosDigitos(n) +
            campo(c.nombre, 20, QStringLiteral("comarcas, comarca %1").arg(n)));
    }
    for (const auto& [codigo, nombre] : d.barcelona) {
        const int linea = static_cast<int>(lineas.size()) + 1;
        codigoUnico(codigo, linea);
        // An empty code becomes two spaces, so the name still starts in the third column.
        const QString c = codigo.isEmpty() ? QStringLiteral("  ") : codigo;
        lineas << sinBlancosFinal(
            c + campo(nombre, 30, QStringLiteral("comarcas, línea %1").arg(linea)));
    }
    // Needs at least 47 lines, which is 41 comarcas and 6 Barcelona lines. The fifth Barcelona
    // line must have a blank code.
    if (lineas.size() < 47 || d.barcelona.size() < 5 || !d.barcelona[4].first.trimmed().isEmpty())
        throw ErrorGen(
            QStringLiteral("barcelona.tsv: la quinta área es la separación y no lleva código"));
    inst.texto(QStringLiteral("comarcas"), lineas, 32);
}

void escribirComarcasM(Instalacion& inst, const Datos& d) {
    QStringList lineas;
    std::map<QString, int> codigos;
    // Each zone gives one line per name, up to three, all with the same code and number. The zones
    // come in order 1 to 28.
    for (const auto& [n, z] : d.zonas) {
        if (Instalacion::a1252(z.codigo, QStringLiteral("comarcasm")).size() != 2 ||
            !z.codigo.startsWith(QLatin1Char('8')))
            throw ErrorGen(
                QStringLiteral("comarcasm, zona %1: el código es la letra 8 y un carácter").arg(n));
        if (codigos.count(z.codigo))
            throw ErrorGen(QStringLiteral("comarcasm: el código \"%1\" es de las zonas %2 y %3")
                               .arg(z.codigo)
                               .arg(codigos[z.codigo])
                               .arg(n));
        codigos[z.codigo] = n;
        for (const QString& nombre : z.nombres)
            lineas << sinBlancosFinal(
                z.codigo + dosDigitos(n) +
                campo(nombre, 25, QStringLiteral("comarcasm, zona %1").arg(n)));
    }
    inst.texto(QStringLiteral("comarcasm"), lineas, 29);
}

QByteArray puntos3(const MapaEspana& e, const MapaDetalle& c, const MapaDetalle& m) {
    // Column-major layout: for each x from 1 to 281 there are 636 little-endian 32-bit integers.
    // That makes 281 × 636 × 4 = 714864 bytes.
    QByteArray b(kRejillaAncho * kEnterosPorFila * 4, '\0');
    auto poner = [&](int x, int i, int v) {
        // For example, x = 2 and i = 197 (Catalonia row 1) is written at byte offset (1 × 636 +
        // 196) × 4 = 3328.
        const qsizetype at = (static_cast<qsizetype>(x - 1) * kEnterosPorFila + (i - 1)) * 4;
        qToLittleEndian<qint32>(v, b.data() + at);
    };
    for (int x = 1; x <= kRejillaAncho; ++x) {
        for (int y = 1; y <= kRejillaAltoEspana; ++y)
            poner(x, y, e.rejilla.en(x, y));
        for (int y = 1; y <= kRejillaAltoDetalle; ++y) {
            poner(x, kRejillaAltoEspana + y, c.areas.en(x, y));
            poner(x, kRejillaAltoEspana + kRejillaAltoDetalle + y, m.areas.en(x, y));
        }
    }
    return b;
}

void generarMapas(Instalacion& inst) {
    // Loads the code table before leerComunidades compares codes against it.
    sendalia::CargaCodigos();
    Datos d;
    leerComunidades(inst, d);
    leerSemillas(inst, d);
    leerComarcas(inst, d);
    leerZonas(inst, d);
    leerContornos(inst, d);
    // The copy is taken after every town seed is in but before ajustarCajas adds box points. This
    // is why the detail maps show the natural borders.
    d.regionNatural = d.regionDe;
    ajustarCajas(d, mascara(d.peninsula, kProyeccionEspana, kTamEspana));

    const MapaEspana espana = etiquetarEspana(d);
    // Rough longitude and latitude windows. detalle refits each one to the region's real extent.
    const MapaDetalle cat = detalle(d, kRegionCataluna, d.comarcaDe, {-0.5, 40.3}, {3.6, 43.0});
    const MapaDetalle mad = detalle(d, kRegionMadrid, d.zonaDe, {-4.9, 39.7}, {-2.7, 41.4});
    // The pictures go first so that a failed check can be looked at.
    inst.imagen(QStringLiteral("mapa"), pintarEspana(espana, d));
    inst.imagen(QStringLiteral("mapac"),
                pintarDetalle(
                    cat, d, kNumComarcas, kRegionCataluna,
                    {{{2.2, 42.72}, "Francia", false}, {{2.55, 40.95}, "Mar Mediterráneo", true}}));
    inst.imagen(QStringLiteral("mapam"), pintarDetalle(mad, d, kNumZonas, kRegionMadrid));
    // The checks run after the pictures are written, so a failing map can be inspected, and before
    // any grid or text file is written.
    comprobarEspana(espana, d);
    comprobarDetalle(cat, kNumComarcas, QStringLiteral("mapac"));
    comprobarDetalle(mad, kNumZonas, QStringLiteral("mapam"));
    inst.binario(QStringLiteral("puntos3"), puntos3(espana, cat, mad));
    escribirComunida(inst, d);
    escribirComarcas(inst, d);
    escribirComarcasM(inst, d);
}

} // namespace

GENERADOR_MODULO("mapas", 10, generarMapas);
