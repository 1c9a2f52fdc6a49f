// Pure rules of the animated main screen: pace, typing pace, click angle
// and directions, the speech bubble's rows.
#include "menu/escena_ritmo.h"

#include <gtest/gtest.h>

namespace {

using namespace escena;

// The table pins each MHz band at both of its ends, so 399 and 400 fall in different rows. From
// 5000 MHz the pace, pause and frames return to the 800-999 row, but the movements stay at 25. The
// last column checks fotogramasPorLetra on the pause that came back: pauses 5, 8 and 15 give 1
// frame per letter, 20 gives 2 and 30 gives 3.
TEST(Ritmo, PaceTableByProcessorSpeed) {
    struct {
        int mhz;
        double paso;
        int movimientos, pausa, fotogramasLetra;
    } const casos[] = {
        {0, 0.25, 66, 5, 1},     {399, 0.25, 66, 5, 1},  {400, 0.23, 45, 8, 1},
        {599, 0.23, 45, 8, 1},   {600, 0.21, 33, 15, 1}, {799, 0.21, 33, 15, 1},
        {800, 0.2, 28, 20, 2},   {999, 0.2, 28, 20, 2},  {1000, 0.18, 25, 30, 3},
        {4999, 0.18, 25, 30, 3}, {5000, 0.2, 25, 20, 2}, {12000, 0.2, 25, 20, 2},
    };
    for (auto c : casos) {
        // The MHz is streamed after each expectation, so a failure names the row that broke.
        const Ritmo r = ritmoPorMHz(c.mhz);
        EXPECT_DOUBLE_EQ(r.PasoFigura, c.paso) << c.mhz;
        EXPECT_EQ(r.MovimientosPorFotograma, c.movimientos) << c.mhz;
        EXPECT_EQ(r.PausaLetras, c.pausa) << c.mhz;
        EXPECT_EQ(fotogramasPorLetra(r.PausaLetras), c.fotogramasLetra) << c.mhz;
    }
}

// The expected angles match atan(h/v) times 57, rounded to nearest. For example, 36/100 gives atan
// 0.3456, times 57 is 19.70, which becomes 20, and 300/10 gives 1.5375 times 57, which is 87.6 and
// becomes 88. With h 0 the angle is 0 even though the old value is 33. With v 0, the centre row,
// the old value 33 comes back unchanged.
TEST(Clic, AngleUsesFiftySevenAndKeepsTheOldValueOnTheCentreRow) {
    struct {
        int h, v, anterior, angulo;
    } const casos[] = {
        {0, 100, 33, 0}, {100, 100, 0, 45}, {100, 0, 33, 33}, {300, 10, 0, 88}, {36, 100, 0, 20},
    };
    for (auto c : casos)
        EXPECT_EQ(anguloClic(c.h, c.v, c.anterior), c.angulo) << c.h << "/" << c.v;
    // 57 rather than 180/pi: atan(1000) gives 89.48 -> 89 (89.94 -> 90 with 180/pi).
    EXPECT_EQ(anguloClic(1000, 1, 0), 89); // 1.5698 x 57 = 89.48
}

// The four flags read, in the test's cases, as up, down, right and left. Positive dy sets down,
// negative dy sets up, positive dx sets right and negative dx sets left. Below 20 degrees only the
// vertical flag is set, 20 to 70 sets both, and above 70 only the side flag. A dx of 0 sets no
// side, and a dy of 0 sets nothing even at 80 degrees.
TEST(Clic, DirectionsByAngleAndSide) {
    struct {
        int dx, dy, angulo;
        Direcciones d;
    } const casos[] = {
        {50, 100, 19, {false, true, false, false}},  // below, near the vertical: down
        {50, 100, 20, {false, true, true, false}},   // 20 degrees: diagonal
        {-50, 100, 70, {false, true, false, true}},  // 70: still diagonal
        {-50, 100, 71, {false, false, false, true}}, // beyond 70: sideways only
        {50, -100, 10, {true, false, false, false}}, // above: up
        {50, -100, 45, {true, false, true, false}},
        {0, -100, 45, {true, false, false, false}}, // same column: no side
        {50, 0, 80, {}},                            // same row: nothing
    };
    for (auto c : casos)
        EXPECT_EQ(direccionesClic(c.dx, c.dy, 0, 0, c.angulo), c.d)
            << c.dx << "," << c.dy << " at " << c.angulo;
}

// The expected bands in y are: 0 to -260 gives the entry rows; -261 to -379 gives none; -380 to
// -479 gives the hall; -480 to -700 gives the centre; -701 to -899 gives none; -900 to -1200 gives
// the top rows; below that gives none. An x above 1800 gives all -1 whatever the y, even at y 0.
TEST(Bocadillo, RowsAtTheirBoundariesLaterRowsWin) {
    using L = std::array<int, 4>;
    // Each set holds four row numbers. nada, all zeros, is the no-rows answer, and perdido, all
    // -1, is the answer off the far side.
    const L entrada{38, 448, 449, 640}, hall{444, 445, 446, 447}, centro{450, 451, 452, 453},
        arriba{454, 455, 456, 414}, nada{0, 0, 0, 0}, perdido{-1, -1, -1, -1};
    struct {
        int x, y;
        L l;
    } const casos[] = {
        {0, 0, entrada},        {0, -260, entrada}, {0, -261, nada},   {0, -379, nada},
        {0, -380, hall},        {0, -479, hall},    {0, -480, centro}, {0, -580, centro},
        {0, -581, centro},      {0, -700, centro},  {0, -701, nada},   {0, -899, nada},
        {0, -900, arriba},      {0, -1200, arriba}, {0, -1201, nada},  {1800, -1300, nada},
        {1801, -1300, perdido}, {1801, 0, perdido},
    };
    for (auto c : casos)
        EXPECT_EQ(lineasBocadillo(c.x, c.y), c.l) << c.x << "," << c.y;
}

} // namespace
