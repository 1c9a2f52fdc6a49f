#include "game/led.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <array>
#include <cctype>
#include <cmath>

namespace juego {

std::uint16_t PatronLED(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    const char m = u < 128 ? static_cast<char>(std::toupper(u)) : c;
    switch (m) {
    case '*':
        return 0x3B70;
    case '+':
        return 0x1320;
    case ',':
        return 0x0001;
    case '-':
        return 0x0300;
    case '.':
        return 0x0002;
    case '/':
        return 0x0840;
    case '0':
        return 0xCCCC;
    case '1':
        return 0x1020;
    case '2':
        return 0x8784;
    case '3':
        return 0x870C;
    case '4':
        return 0x4708;
    case '5':
        return 0xC30C;
    case '6':
        return 0xC38C;
    case '7':
        return 0x8408;
    case '8':
        return 0xC78C;
    case '9':
        return 0xC70C;
    case ':':
        return PatronDosPuntos;
    case '<':
        return 0x0810;
    case '>':
        return 0x2040;
    case 'A':
        return 0xC788;
    case 'B':
        // Its stem on the left and its bowls closed by the diagonals: with
        // the stem in the middle, as D has it, only the short middle bar set
        // the two apart and "BORDO" read "DORDO".
        return 0xCB94;
    case 'C':
        return 0xC084;
    case 'D':
        return 0x942C;
    case 'E':
        return 0xC384;
    case 'F':
        return 0xC380;
    case 'G':
        return 0xC18C;
    case 'H':
        return 0x4788;
    case 'I':
        return 0x9024;
    case 'J':
        return 0x048C;
    case 'K':
        return 0x4A90;
    case 'L':
        return 0x4084;
    case 'M':
        return 0x6C88;
    case 'N':
        return 0x6498;
    case 'O':
        return 0xC48C;
    case 'P':
        return 0xC780;
    case 'Q':
        return 0xC49E;
    case 'R':
        return 0xC790;
    case 'S':
        return 0xC214;
    case 'T':
        return 0x9020;
    case 'U':
        return 0x448C;
    case 'V':
        return 0x48C0;
    case 'W':
        return 0x44D8;
    case 'X':
        return 0x2850;
    case 'Y':
        return 0x2820;
    case 'Z':
        return 0x8844;
    case '\\':
        return 0x2010;
    default:
        return 0;
    }
}

std::vector<CeldaLED> DisponerLED(std::string_view texto, int columnas, int filas) {
    std::vector<CeldaLED> r;
    if (columnas < 1 || filas < 1)
        return r;
    std::string t(texto);
    if (!t.empty() && (t.front() == ',' || t.front() == '.'))
        t.insert(t.begin(), ' ');
    int fila = 0;
    int pos = 0;    // cells drawn in the row
    int cuenta = 0; // cells that count towards the columns
    bool fin = false;
    char anterior = 0;
    auto rellenarFila = [&] {
        for (; cuenta < columnas; ++cuenta, ++pos)
            r.push_back({pos, fila, 0});
    };
    auto siguienteFila = [&] {
        ++fila;
        pos = 0;
        cuenta = 0;
        anterior = 0;
        fin = fila >= filas;
    };
    for (const char c : t) {
        if (c == '\n')
            continue;
        if (c == '\r') {
            rellenarFila();
            siguienteFila();
            if (fin)
                break;
            continue;
        }
        const bool punto = c == '.' || c == ',';
        const bool anteriorPunto = anterior == '.' || anterior == ',';
        if (punto && anterior != 0 && !anteriorPunto) {
            // Joins the previous character's cell.
            r.push_back(
                {pos - 1, fila, static_cast<std::uint16_t>(PatronLED(anterior) | PatronLED(c))});
            anterior = c;
            continue;
        }
        if (cuenta >= columnas) {
            siguienteFila();
            if (fin)
                break;
        }
        r.push_back({pos, fila, PatronLED(c)});
        ++pos;
        if (!(punto && anteriorPunto))
            ++cuenta;
        anterior = c;
    }
    if (!fin) {
        rellenarFila();
        for (++fila; fila < filas; ++fila)
            for (int col = 0; col < columnas; ++col)
                r.push_back({col, fila, 0});
    }
    return r;
}

namespace {

using Poligono = std::array<QPointF, 6>;
struct Segmento {
    int puntos;
    Poligono p;
};
// Polygon points of segments 1..18 at scale 1.
const std::array<Segmento, 18> kSegmentos = {{
    {6, {{{2, 2}, {3, 1}, {11, 1}, {12, 2}, {11, 3}, {3, 3}}}},
    {6, {{{2, 3}, {3, 4}, {3, 12}, {2, 13}, {1, 12}, {1, 4}}}},
    {4, {{{3.5, 2.8}, {5.5, 7.8}, {5.5, 13}, {3.5, 8}}}},
    {6, {{{7, 3}, {8, 4}, {8, 12}, {7, 13}, {6, 12}, {6, 4}}}},
    {4, {{{10.5, 2.8}, {10.5, 8}, {8.5, 13}, {8.5, 7.8}}}},
    {6, {{{12, 3}, {13, 4}, {13, 12}, {12, 13}, {11, 12}, {11, 4}}}},
    {6, {{{2, 14}, {3, 13}, {6, 13}, {7, 14}, {6, 15}, {3, 15}}}},
    {6, {{{7, 14}, {8, 13}, {11, 13}, {12, 14}, {11, 15}, {8, 15}}}},
    {6, {{{2, 15}, {3, 16}, {3, 24}, {2, 25}, {1, 24}, {1, 16}}}},
    {4, {{{5.5, 15}, {5.5, 20.2}, {3.5, 25.2}, {3.5, 20}}}},
    {6, {{{7, 15}, {8, 16}, {8, 24}, {7, 25}, {6, 24}, {6, 16}}}},
    {4, {{{8.5, 15}, {10.5, 20}, {10.5, 25.2}, {8.5, 20.2}}}},
    {6, {{{12, 15}, {13, 16}, {13, 24}, {12, 25}, {11, 24}, {11, 16}}}},
    {6, {{{2, 26}, {3, 25}, {11, 25}, {12, 26}, {11, 27}, {3, 27}}}},
    {4, {{{14, 25}, {16, 25}, {16, 27}, {14, 27}}}},
    {5, {{{14, 25}, {16, 25}, {16, 27}, {13, 30}, {14, 27}}}},
    {4, {{{6, 10}, {8, 10}, {8, 12}, {6, 12}}}},
    {4, {{{6, 16}, {8, 16}, {8, 18}, {6, 18}}}},
}};

// Line points of segments 1..18 at scale 1.
const std::array<std::array<QPointF, 2>, 18> kLineas = {{
    {{{2, 2}, {6, 2}}},
    {{{2, 3}, {2, 7}}},
    {{{2, 3}, {3.5, 7}}},
    {{{4, 3}, {4, 7}}},
    {{{6, 3}, {4.5, 7}}},
    {{{6, 3}, {6, 7}}},
    {{{2, 8}, {4, 8}}},
    {{{4, 8}, {6, 8}}},
    {{{2, 9}, {2, 13}}},
    {{{3.5, 9}, {2, 13}}},
    {{{4, 9}, {4, 13}}},
    {{{4.5, 9}, {6, 13}}},
    {{{6, 9}, {6, 13}}},
    {{{2, 14}, {6, 14}}},
    {{{7, 14}, {7.5, 14}}},
    {{{7, 14}, {6, 16}}},
    {{{4, 5}, {4, 6}}},
    {{{4, 9}, {4, 10}}},
}};

// A point of the font scaled and rounded, placed at the cell's origin.
QPointF escalar(QPointF o, QPointF punto, double e) {
    return {o.x() + std::round(punto.x() * e), o.y() + std::round(punto.y() * e)};
}

void segmento(QPainter& p, QPointF o, const GeometriaLED& g, int i, QColor c) {
    const auto indice = static_cast<std::size_t>(i);
    if (g.lineas) {
        p.setPen(QPen(c, g.grosor));
        p.drawLine(escalar(o, kLineas[indice][0], g.escala),
                   escalar(o, kLineas[indice][1], g.escala));
        return;
    }
    const Segmento& s = kSegmentos[indice];
    QPolygonF pol;
    for (int k = 0; k < s.puntos; ++k)
        pol << escalar(o, s.p[static_cast<std::size_t>(k)], g.escala);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pol);
}

} // namespace

void DibujarCeldaLED(QPainter& p, QPointF o, const GeometriaLED& g, std::uint16_t patron,
                     QColor encendido, QColor apagado, QColor fondo) {
    if (patron == PatronDosPuntos) {
        segmento(p, o, g, 16, encendido);
        segmento(p, o, g, 17, encendido);
        return;
    }
    for (int i = 0; i < 16; ++i) {
        const bool luce = (patron >> (15 - i)) & 1;
        if (!luce && i >= 14)
            continue;
        const QColor c = luce ? encendido : apagado;
        if (c == fondo)
            continue;
        segmento(p, o, g, i, c);
    }
}

} // namespace juego
