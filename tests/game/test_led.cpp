// The segment display's layout of a caption into cells.
#include "game/led.h"

#include <QImage>
#include <QPainter>
#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// The final pattern of every cell, row by row: "." for a blank cell, the
// pattern in hex otherwise, rows separated by '|'.
std::string celdas(std::string_view texto, int columnas, int filas) {
    std::map<std::pair<int, int>, std::uint16_t> m;
    for (const auto& c : juego::DisponerLED(texto, columnas, filas))
        m[{c.fila, c.columna}] = c.patron;
    std::string r;
    int fila = 0;
    for (const auto& [k, v] : m) {
        if (k.first != fila) {
            r += '|';
            fila = k.first;
        }
        char b[8];
        std::snprintf(b, sizeof b, v ? "%04X " : ". ", v);
        r += b;
    }
    return r;
}

} // namespace

TEST(DisplayLED, captionsLayOutIntoCells) {
    struct Caso {
        const char* nombre;
        std::string texto;
        int columnas, filas;
        std::string esperado;
    } const casos[] = {
        {"digits fill from the left", "40", 2, 1, "4708 CCCC "},
        {"short caption leaves blank cells", "1", 4, 1, "1020 . . . "},
        {"lower case looks like upper case", "ab", 2, 1, "C788 CB94 "},
        {"accented letter and blank are blank cells", "\xC1 A", 3, 1, ". . C788 "},
        {"a dot joins the letter before it", "A.B", 3, 1, "C78A CB94 . "},
        {"a second dot takes an uncounted cell", "A..B", 3, 1, "C78A 0002 CB94 . "},
        {"leading dot gets a blank before it", ".5", 2, 1, "0002 C30C "},
        {"carriage return starts the next row", "A\rB", 2, 2, "C788 . |CB94 . "},
        {"line feed is ignored", "A\nB", 2, 1, "C788 CB94 "},
        {"too long is cut at the last cell", "ABCDE", 2, 2, "C788 CB94 |C084 942C "},
        {"return in the last row ends the layout", "A\rB\rC", 2, 2, "C788 . |CB94 . "},
        {"colon lights only its dots", ":", 1, 1, "FFFF "},
        {"blank rows below a short caption", "", 1, 2, ". |. "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(celdas(c.texto, c.columnas, c.filas), c.esperado);
    }
}

// B shares its outline with D and 8: it must differ from each by more than
// one short segment to be read as itself on the 17 x 30 cells.
TEST(DisplayLED, bReadsApartFromDAndEight) {
    for (const char otra : {'D', '8'}) {
        const auto distintos = std::popcount(
            static_cast<std::uint16_t>(juego::PatronLED('B') ^ juego::PatronLED(otra)));
        EXPECT_GE(distintos, 3) << otra;
    }
}

TEST(DisplayLED, cellDrawsLitAndUnlitSegmentsButNeverTheBackground) {
    // Both geometries: filled polygons, and lines as wide as the size.
    for (const auto modo : {juego::ModoLED::Poligono, juego::ModoLED::Linea}) {
        SCOPED_TRACE(modo == juego::ModoLED::Poligono ? "polygons" : "lines");
        const juego::GeometriaLED g = juego::CalcularGeometriaLED(modo, 2);
        QImage img(g.anchoCelda + 4, g.altoCelda + 4, QImage::Format_RGB32);
        auto contar = [&](QRgb c) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += img.pixel(x, y) == c;
            return n;
        };
        const QColor verde(0, 255, 0), apagado(0, 64, 0), negro(0, 0, 0);
        img.fill(negro);
        {
            QPainter p(&img);
            juego::DibujarCeldaLED(p, {0, 0}, g, juego::PatronLED('1'), verde, apagado, negro);
        }
        EXPECT_GT(contar(verde.rgb()), 0);
        EXPECT_GT(contar(apagado.rgb()), contar(verde.rgb()));
        // Unlit segments in the background colour are not drawn at all.
        img.fill(negro);
        {
            QPainter p(&img);
            juego::DibujarCeldaLED(p, {0, 0}, g, juego::PatronLED('8'), verde, negro, negro);
        }
        const int ocho = contar(verde.rgb());
        EXPECT_GT(ocho, 0);
        EXPECT_EQ(contar(apagado.rgb()), 0);
    }
}
