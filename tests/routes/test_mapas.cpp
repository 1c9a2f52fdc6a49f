// What the explorer's maps decide without widgets: the branch of a click on
// the map of Spain, the print-region picker and the hover labels.
#include "routes/mapas_explorador.h"

#include "core/enlace.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sendalia;

// Region 0, 20 and -1 expect Nada even with flags set, so the 1..19 range is checked before any
// flag. Each later row of region 5 drops the flag that won before it, so the table fixes the
// priority order: Selector, then FP, then ArtesPlasticas, then Grados, then Dobles, then
// Universidades.
TEST(CasoDeClicMapaTest, FirstMatchingStateWins) {
    // Sets only the flags whose indices are listed. The campos array must keep the order of the
    // enum below, or a test row would raise the wrong flag.
    auto estado = [](std::initializer_list<int> activos) {
        EstadoMapa e;
        for (int a : activos) {
            bool* campos[] = {&e.eligiendoRegiones, &e.modoFP,     &e.fpPorLugares,
                              &e.artesPlasticas,    &e.modoGrados, &e.modoDobles};
            *campos[a] = true;
        }
        return e;
    };
    enum { Selector, FP, PorLugares, Artes, Grados, Dobles };
    const struct {
        int region;
        EstadoMapa e;
        CasoMapa caso;
    } casos[] = {
        {0, estado({Selector, FP}), CasoMapa::Nada},
        {20, estado({}), CasoMapa::Nada},
        {-1, estado({}), CasoMapa::Nada},
        {1, estado({}), CasoMapa::Universidades},
        {19, estado({}), CasoMapa::Universidades},
        // The picker takes every click while it is open.
        {5, estado({Selector, FP, PorLugares, Artes, Grados, Dobles}), CasoMapa::Selector},
        {5, estado({FP, PorLugares, Artes, Grados, Dobles}), CasoMapa::FPLugares},
        {5, estado({FP, Artes, Grados, Dobles}), CasoMapa::FPTitulos},
        // By place alone, without the vocational part, is not vocational.
        {5, estado({PorLugares}), CasoMapa::Universidades},
        {5, estado({Artes, Grados, Dobles}), CasoMapa::ArtesPlasticas},
        {5, estado({Grados, Dobles}), CasoMapa::Grados},
        {5, estado({Dobles}), CasoMapa::Dobles},
    };
    // The region is streamed so a failure names the row. Region 5 recurs, so when several of its
    // rows fail the expected case tells them apart.
    for (const auto& c : casos)
        EXPECT_EQ(CasoDeClicMapa(c.region, c.e), c.caso) << "region " << c.region;
}

TEST(CasoDeClicMapaTest, CeutaAndMelillaAreServedFromAndalusia) {
    // Each pair is a clicked region and the region whose degree list it should show. 18 and 19
    // both give 1, and every other region checked gives itself.
    const std::pair<int, int> casos[] = {{18, 1}, {19, 1}, {1, 1}, {9, 9}, {17, 17}};
    for (auto [region, lista] : casos)
        EXPECT_EQ(RegionDeCarreras(region), lista) << region;
}

// anade refuses a region already picked and any number outside 1..19 (0 and 20 here), and keeps
// picks in click order. quita takes a 0-based row, not a region, and returns the region it
// removed, or 0 for a row past either end.
TEST(SelectorRegionesTest, EachRegionOnceAndRowsMoveUp) {
    SelectorRegiones s;
    EXPECT_TRUE(s.anade(7));
    EXPECT_TRUE(s.anade(3));
    EXPECT_FALSE(s.anade(7)); // already picked
    EXPECT_FALSE(s.anade(0));
    EXPECT_FALSE(s.anade(20));
    EXPECT_TRUE(s.anade(12));
    EXPECT_EQ(std::vector<int>(s.regiones().begin(), s.regiones().end()),
              (std::vector<int>{7, 3, 12}));

    // Row 0 holds 7, so removing it moves 3 and 12 up one row each.
    EXPECT_EQ(s.quita(0), 7);
    EXPECT_EQ(std::vector<int>(s.regiones().begin(), s.regiones().end()),
              (std::vector<int>{3, 12}));
    EXPECT_FALSE(s.marcada(7));
    EXPECT_TRUE(s.anade(7)); // removed, so it may come back, at the end
    EXPECT_EQ(std::vector<int>(s.regiones().begin(), s.regiones().end()),
              (std::vector<int>{3, 12, 7}));
    // Only rows 0..2 exist, so row 3 removes nothing and the count stays 3.
    EXPECT_EQ(s.quita(3), 0); // no such row
    EXPECT_EQ(s.quita(-1), 0);
    EXPECT_EQ(s.num(), 3);
}

TEST(SelectorRegionesTest, RemovingTheLastOfNineteen) {
    SelectorRegiones s;
    std::vector<int> orden;
    // Added from 19 down to 1, so row 18 holds region 1 and orden mirrors the rows.
    for (int r = 19; r >= 1; --r) {
        ASSERT_TRUE(s.anade(r));
        orden.push_back(r);
    }
    // 1 is already picked, so it is refused as a repeat.
    EXPECT_FALSE(s.anade(1));
    EXPECT_EQ(s.quita(18), 1);
    orden.pop_back();
    EXPECT_EQ(std::vector<int>(s.regiones().begin(), s.regiones().end()), orden);
    // vacia clears the marks as well as the rows, so 19 reads as unpicked afterwards.
    s.vacia();
    EXPECT_EQ(s.num(), 0);
    EXPECT_FALSE(s.marcada(19));
}

TEST(SelectorRegionesTest, PrintCoversThePickedRegionsOrAllNineteen) {
    SelectorRegiones s;
    for (int r : {7, 3, 12})
        s.anade(r);
    const struct {
        int num;
        bool eligiendo;
        std::vector<int> regiones;
    } casos[] = {
        {3, true, {7, 3, 12}}, {2, true, {7, 3}}, // picked after the picker was accepted: left out
        {9, true, {7, 3, 12}}, {-1, true, {}},    {0, true, {}},
    };
    // While picking, the first num picked regions are returned. num 2 gives {7, 3}, num 9 stops at
    // the three picked, and num -1 or 0 gives none.
    for (const auto& c : casos)
        EXPECT_EQ(RegionesDeImpresion(s, c.num, c.eligiendo), c.regiones) << c.num;
    // Without the picker, num and the picks are ignored and all of 1..19 come back in order.
    const std::vector<int> todas = RegionesDeImpresion(s, 3, false);
    ASSERT_EQ(todas.size(), 19u);
    EXPECT_EQ(todas.front(), 1);
    EXPECT_EQ(todas.back(), 19);
}

TEST(RotulosMapaTest, CataloniaKeepsItsWidthMadridZonesWiden) {
    // The name tables are global, so they are cleared and refilled here to keep the expected text
    // independent of loaded data.
    NombresComarcas.fill({});
    NombresComarcas[1] = "Alt Camp";
    NombresComarcas[41] = "Vallès Oriental";
    NombresZonas.fill({});
    TernasZonas = {};
    NombresZonas[1] = "Alcobendas";
    NombresZonas[2] = "San Sebastián de los Reyes";
    TernasZonas[4] = {0, 1, 2, 0};

    const struct {
        int comarca;
        const char* texto;
        bool sobreArea;
    } cataluna[] = {
        {1, "Alt Camp", true}, {41, "Vallès Oriental", true}, {0, "", false}, {42, "", false}};
    for (const auto& c : cataluna) {
        const RotuloMapa r = RotuloCataluna(c.comarca, 115);
        // Only the prefix is compared, so the caption may carry padding after the name.
        EXPECT_EQ(r.texto.substr(0, std::string(c.texto).size()), c.texto) << c.comarca;
        EXPECT_EQ(r.sobreArea, c.sobreArea) << c.comarca;
        EXPECT_EQ(r.ancho, 115);
    }

    const RotuloMapa zona = RotuloMadrid(4, 115);
    // Zone captions widen the given 115 to 250. Comarca captions keep the width they are given.
    EXPECT_EQ(zona.ancho, 250);
    EXPECT_TRUE(zona.sobreArea);
    // " - " sits right after "Alcobendas", so the caption starts with NombresZonas[1] and a
    // separator follows it.
    EXPECT_EQ(zona.texto.find(" - "), std::string("Alcobendas").size());
    // Off a zone the caption empties and the width stays what it was.
    for (int fuera : {0, 29}) {
        // 0 and 29 fall outside zones 1..28. They are given 250 to show that width is kept, not
        // reset.
        const RotuloMapa r = RotuloMadrid(fuera, 250);
        EXPECT_TRUE(r.texto.empty());
        EXPECT_EQ(r.ancho, 250);
        EXPECT_FALSE(r.sobreArea);
    }
}
