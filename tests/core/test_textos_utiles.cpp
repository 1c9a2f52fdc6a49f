// The text conHueco and the helpers: padding, trimming, the sort with a
// permutation, numbers, the speed meter and picture tiling.

#include "tests/core/ayuda_enlace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

using namespace sendalia;

namespace {

// --- Text conHueco ------------------------------------------------------------

TEST(Enlace, SlotWidthsCoverEveryEntryButTheGap) {
    // Counts the entries that have a nonzero width. Entries 342 to 345 must have width 0, and
    // every other entry a width from 2 to 75.
    int conHueco = 0;
    for (int n = 1; n <= UltimoTexto; ++n) {
        const int w = AnchoTexto(n);
        if (n >= 342 && n <= 345) {
            EXPECT_EQ(w, 0) << n;
            continue;
        }
        EXPECT_GE(w, 2) << n;
        EXPECT_LE(w, 75) << n;
        conHueco += w > 0 ? 1 : 0;
    }
    // With UltimoTexto at 749, as the "T749" checks below show, 749 entries minus the 4 gap
    // entries leave 745.
    EXPECT_EQ(conHueco, 745);
    // Pins widths around the edges, such as 341 just before the gap, 346 just after it, and the
    // last entry, 749.
    const std::pair<int, int> muestras[] = {{1, 40},   {2, 6},    {163, 75}, {188, 2},  {189, 75},
                                            {341, 10}, {346, 30}, {465, 30}, {466, 22}, {670, 2},
                                            {723, 55}, {732, 55}, {733, 20}, {749, 45}};
    for (const auto& [n, w] : muestras)
        EXPECT_EQ(AnchoTexto(n), w) << n;
    // Indices outside 1..UltimoTexto, such as 0 and 750, report width 0.
    EXPECT_EQ(AnchoTexto(0), 0);
    EXPECT_EQ(AnchoTexto(750), 0);
}

TEST(Enlace, AsignaTextosCutsEachEntryToItsSlot) {
    prueba::CarpetaTemporal carpeta;
    // Each line is "T<n>" followed by 80 'x' characters, which is wider than any slot, so every
    // slot has to cut it.
    std::vector<std::string> lineas(749);
    for (int n = 1; n <= 749; ++n)
        lineas[n - 1] = "T" + std::to_string(n) + std::string(80, 'x');
    lineas[0] =
        std::string(70, 'a') + std::string(10, ' '); // 80 characters, 10 of them trailing blanks
    lineas[187] = "S\xed, claro";
    lineas[669] = "\xd1o";
    // Entry 342 lies in the gap, so its text stays empty even though the file has a line for it.
    lineas[341] = "no se usa";
    // Only the first 700 lines are written, so entries 701 to 749 get no text.
    std::string contenido;
    for (int n = 0; n < 700; ++n) // fewer than 749 lines
        contenido += lineas[n] + "\r\n";
    carpeta.escribir(QStringLiteral("textos"), contenido);
    TablaTextos.vaciar();
    CargaTextos("textos", TablaTextos);
    // Loading drops the 10 trailing blanks, leaving 70 characters stored for entry 1.
    EXPECT_EQ(TablaTextos[1].size(), 70u);
    AsignaTextos();
    // Entry 1's slot has width 40, so Texto keeps 40 of the 70 'a' characters, while TextoQ below
    // returns all 70.
    EXPECT_EQ(Texto(1), std::string(40, 'a'));
    EXPECT_EQ(Texto(188), "S\xed") << "a slot of width 2 keeps two characters";
    // On screen a text is whole: its control bounds it, not its slot.
    EXPECT_EQ(TextoQ(188), QStringLiteral("Sí, claro"));
    EXPECT_EQ(TextoQ(1), QString(70, QLatin1Char('a')));
    EXPECT_TRUE(TextoQ(342).isEmpty());
    EXPECT_EQ(Texto(670), "\xd1o");
    EXPECT_EQ(TextoQ(670), QStringLiteral("Ño"));
    EXPECT_TRUE(Texto(342).empty());
    // Slot 341 has width 10, so it keeps "T341" plus six 'x' characters.
    EXPECT_EQ(Texto(341), "T341xxxxxx");
    EXPECT_TRUE(Texto(701).empty()) << "entries past the file's last line are empty";
    EXPECT_TRUE(Texto(0).empty());
    EXPECT_TRUE(Texto(1000).empty());
}

// Our own texts follow the last UI text; a copy without them (an older
// translation) leaves them empty, whatever an earlier file held.
TEST(Enlace, OwnTextsFollowTheLastUiTextAndAreEmptyInACopyWithoutThem) {
    prueba::CarpetaTemporal carpeta;
    // Each line is "T<n>" cut to its slot width. For example, entry 188 has width 2 and becomes
    // "T1", and gap entries become empty lines.
    std::string numerados;
    for (int n = 1; n <= UltimoTexto; ++n) // each within its slot
        numerados +=
            ("T" + std::to_string(n)).substr(0, static_cast<std::size_t>(AnchoTexto(n))) + "\r\n";
    const std::string propio = "No se ha podido abrir " + std::string(53, 'x'); // 75
    carpeta.escribir(QStringLiteral("textos"), numerados + propio + "\r\n");
    carpeta.escribir(QStringLiteral("antiguo"), numerados);

    // "textos" has one line past UltimoTexto, and that line becomes the own text; "antiguo" stops
    // at UltimoTexto.
    ASSERT_TRUE(CargaTextosInterfaz("textos"));
    AsignaTextos();
    // The last own text has a slot of 75, while a UI index such as UltimoTexto has no own slot and
    // reports 0.
    EXPECT_EQ(AnchoTextoPropio(UltimoTextoPropio), 75);
    EXPECT_EQ(AnchoTextoPropio(UltimoTexto), 0);
    EXPECT_EQ(Texto(TextoPropio::SinNavegador), propio);
    EXPECT_EQ(Texto(UltimoTexto), "T749");

    // Loading "antiguo" after "textos" must clear SinNavegador rather than keep the earlier text.
    ASSERT_TRUE(CargaTextosInterfaz("antiguo"));
    AsignaTextos();
    EXPECT_TRUE(Texto(TextoPropio::SinNavegador).empty());
    EXPECT_EQ(Texto(UltimoTexto), "T749");
}

// --- Text helpers ------------------------------------------------------------

TEST(Enlace, TextHelpers) {
    // RellenaCadena(n, c) gives n-1 copies of c, capped at 80 characters: 4 gives "***", 100 gives
    // 80 blanks, and any n of 1 or less gives an empty string.
    EXPECT_EQ(RellenaCadena(1, 'x'), "");
    EXPECT_EQ(RellenaCadena(0, 'x'), "");
    EXPECT_EQ(RellenaCadena(-5, 'x'), "");
    EXPECT_EQ(RellenaCadena(4, '*'), "***");
    EXPECT_EQ(RellenaCadena(100, ' '), std::string(80, ' '));

    // Only trailing spaces are removed. A tab is not treated as a blank, so " a b\t" comes back
    // unchanged.
    EXPECT_EQ(QuitaBlancosFinal("abc  "), "abc");
    EXPECT_EQ(QuitaBlancosFinal("   "), "");
    EXPECT_EQ(QuitaBlancosFinal(" a b\t"), " a b\t");
    EXPECT_EQ(QuitaBlancosFinal(""), "");

    // EsBlanco is true only for an empty string or one made of spaces; a tab makes it false.
    EXPECT_TRUE(EsBlanco(""));
    EXPECT_TRUE(EsBlanco("   "));
    EXPECT_FALSE(EsBlanco("\t"));
    EXPECT_FALSE(EsBlanco("  a"));
}

TEST(Enlace, PartePorBlancosBreaksAtBlanksAndKeepsEveryWord) {
    using L = std::vector<std::string>;
    // Continuation lines are indented by the first line's leading blanks plus two. For "    una
    // agencia de viajes" at width 16, the first line is 4 blanks plus "una agencia" (15
    // characters), and the next line has 6 blanks.
    const struct {
        std::string texto;
        std::size_t ancho;
        L esperado;
    } casos[] = {
        {"cabe justo", 10, {"cabe justo"}},
        {"cabe justo   ", 10, {"cabe justo"}},
        {"   ", 10, {""}},
        {"cuidar la cocina", 12, {"cuidar la", "  cocina"}},
        // The blank right after the last letter that fits is a break too.
        {"organizar la cocina", 12, {"organizar la", "  cocina"}},
        {"    una agencia de viajes", 16, {"    una agencia", "      de viajes"}},
        // Too narrow for an indent: the pieces start at the margin.
        {"a  b  c  d", 4, {"a  b", "c  d"}},
        // A word wider than the line is cut where it must be.
        {"Electrotecnicas", 6, {"Electr", "otecni", "cas"}},
        {"ab Electrotecnicas", 12, {"ab", "  Electrotec", "  nicas"}},
    };
    // Besides matching the expected pieces, every line must fit the width, and the non-blank
    // characters must come back in their original order.
    for (const auto& c : casos) {
        const L r = PartePorBlancos(c.texto, c.ancho);
        EXPECT_EQ(r, c.esperado) << c.texto << " / " << c.ancho;
        std::string junto;
        for (const std::string& l : r) {
            EXPECT_LE(l.size(), c.ancho) << c.texto;
            junto += l;
        }
        std::string sinBlancos = c.texto, juntoSin = junto;
        std::erase(sinBlancos, ' ');
        std::erase(juntoSin, ' ');
        EXPECT_EQ(juntoSin, sinBlancos) << c.texto;
    }
}

TEST(Enlace, WhatCountsAsANumber) {
    // Leading spaces and a sign are accepted. Trailing blanks, a tab, letters and values beyond
    // int (such as "99999999999") are rejected, and the value is left untouched.
    const struct {
        const char* texto;
        bool numero;
        int valor;
    } casos[] = {
        {"05", true, 5},           {" 5", true, 5},  {"-3", true, -3}, {"+7", true, 7},
        {"123", true, 123},        {"5 ", false, 0}, {"", false, 0},   {"  ", false, 0},
        {"5a", false, 0},          {"-", false, 0},  {"0x", false, 0}, {"\t5", false, 0},
        {"99999999999", false, 0},
    };
    for (const auto& c : casos) {
        int v = -99;
        EXPECT_EQ(LeeNumero(c.texto, v), c.numero) << '"' << c.texto << '"';
        if (c.numero)
            EXPECT_EQ(v, c.valor) << c.texto;
        else
            EXPECT_EQ(v, -99) << "a failed read leaves the value";
    }
}

// Sorts entries 1 to n and leaves entry 0 as it is. indices[i] gives the original position of the
// entry now at i: B,A,B becomes A,B,B with 2,1,3, so the two equal Bs keep their order.
TEST(Enlace, OrdenaConIndicesIsStableByBytesAndRecordsThePermutation) {
    const struct {
        std::vector<std::string> antes;
        std::vector<std::string> despues;
        std::vector<int> indices;
    } casos[] = {
        {{"B", "A", "B"}, {"A", "B", "B"}, {2, 1, 3}},
        {{"ab", "a", "\xe1", "b"},
         {"a", "ab", "b", "\xe1"},
         {2, 1, 4, 3}}, // 8-bit bytes sort after ASCII
        {{"x"}, {"x"}, {1}},
    };
    const auto lista = std::make_unique<TablaLineas>();
    for (const auto& c : casos) {
        lista->vaciar();
        (*lista)[0] = std::string_view("cabecera");
        for (std::size_t i = 0; i < c.antes.size(); ++i)
            (*lista)[i + 1] = c.antes[i];
        // Ten slots are enough for the largest case, which has four entries.
        std::array<int, 10> indices{};
        OrdenaConIndices(*lista, indices, static_cast<int>(c.antes.size()));
        EXPECT_EQ((*lista)[0], "cabecera");
        for (std::size_t i = 0; i < c.despues.size(); ++i) {
            EXPECT_EQ((*lista)[i + 1].texto(), c.despues[i]);
            EXPECT_EQ(indices[i + 1], c.indices[i]);
        }
    }
}

TEST(Enlace, OrdenaConIndicesStaysInsideItsArrays) {
    const auto lista = std::make_unique<TablaLineas>();
    (*lista)[1] = std::string_view("c");
    (*lista)[2] = std::string_view("b");
    (*lista)[3] = std::string_view("a");
    // With an index array of 3, only entries 1 and 2 are sorted, so c,b,a becomes b,c,a. The calls
    // with a negative count and an oversized count must return without writing outside the arrays.
    std::array<int, 3> indices{}; // room for entries 1..2 only
    OrdenaConIndices(*lista, indices, 3);
    EXPECT_EQ((*lista)[1], "b");
    EXPECT_EQ((*lista)[3], "a");
    EXPECT_EQ(indices[1], 2);
    OrdenaConIndices(*lista, indices, -4);
    std::array<int, 1> vacio{};
    OrdenaConIndices(*lista, vacio, 5000);
}

// --- Speed meter -------------------------------------------------------------

// Each tick read advances the clock by `paso` ms; the counter runs at `mhz`
// ticks per microsecond of that clock.
struct RelojFalso {
    // The tick function returns ms cut to 32 bits, so it wraps at 2^32. The counter function
    // returns ms*1000*mhz.
    std::uint64_t ms;
    std::uint32_t paso;
    std::uint64_t mhz;
    int lecturas = 0;
    RelojesMHz relojes() {
        return {[this] {
                    ++lecturas;
                    const auto v = static_cast<std::uint32_t>(ms);
                    ms += paso;
                    return v;
                },
                [this] { return ms * 1000 * mhz; }};
    }
};

TEST(Enlace, MideMHzWaitsAFullSecondEvenAcrossTheTickWrap) {
    const struct {
        std::uint64_t inicio;
        std::uint32_t paso;
        std::uint64_t mhz;
    } casos[] = {
        {5000, 1, 733},
        {0xFFFFFFFFull - 300, 1, 2400}, // wraps during the wait
        {0xFFFFFFFFull - 5, 16, 1000},  // coarse ticks, wraps at once
    };
    for (const auto& c : casos) {
        RelojFalso reloj{c.inicio, c.paso, c.mhz};
        const int mhz = MideMHz(reloj.relojes());
        // The span starts at the first tick change: up to one tick short of
        // a second, never cut short by the wrap.
        EXPECT_LE(mhz, static_cast<int>(c.mhz)) << c.inicio;
        // The lower bound allows two ticks short of a second. With a tick of 16 ms at 1000 MHz,
        // that is 1000*(1000-32)/1000 = 968.
        EXPECT_GE(mhz, static_cast<int>(c.mhz * (1000 - 2 * c.paso) / 1000)) << c.inicio;
        // There must be at least 1000/paso tick reads; with a tick of 16 ms that is 62.
        EXPECT_GE(reloj.lecturas, static_cast<int>(1000 / c.paso));
    }
}

// --- Tiling ------------------------------------------------------------------

TEST(Enlace, RellenaImagenTilesAndClipsAtTheEdges) {
    // Tiles a 4x3 image over a 10x7 canvas. The red corner repeats at x 0, 4 and 8 and at y 0, 3
    // and 6, and the last column and row are clipped.
    QImage tesela(4, 3, QImage::Format_RGB32);
    tesela.fill(Qt::blue);
    tesela.setPixel(0, 0, qRgb(255, 0, 0));
    QImage lienzo(10, 7, QImage::Format_RGB32);
    lienzo.fill(Qt::white);
    RellenaImagen(lienzo, tesela);
    for (int x : {0, 4, 8})
        for (int y : {0, 3, 6})
            EXPECT_EQ(lienzo.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
    // Pixel (9,6) lands on tile pixel (9 mod 4, 6 mod 3) = (1,0), which is blue.
    EXPECT_EQ(lienzo.pixel(9, 6), qRgb(0, 0, 255));

    QImage intacto(5, 5, QImage::Format_RGB32);
    intacto.fill(Qt::white);
    RellenaImagen(intacto, QImage()); // width and height 0: ends, draws nothing
    // A tile with width 0 but height 4 also leaves the canvas untouched.
    RellenaImagen(intacto, QImage(0, 4, QImage::Format_RGB32));
    EXPECT_EQ(intacto.pixel(2, 2), qRgb(255, 255, 255));
}

// The 10x10 background is replaced by a 1024x768 image, and the tile reaches its bottom-right
// pixel.
TEST(Enlace, MosaicoPantallaMakesTheBackground1024x768) {
    QImage tesela(100, 100, QImage::Format_RGB32);
    tesela.fill(Qt::green);
    QImage fondo(10, 10, QImage::Format_RGB32);
    MosaicoPantalla(fondo, tesela);
    EXPECT_EQ(fondo.size(), QSize(1024, 768));
    EXPECT_EQ(fondo.pixel(1023, 767), qRgb(0, 255, 0));
}

} // namespace
