// The small controls without widgets: the meter's values and parts, the
// segment display's sizes, the shadow button's rectangles, the fancy
// button's bounds, shapes, frame and layout, tiling and colour arithmetic.
#include "game/medidas.h"

#include <QRegion>
#include <gtest/gtest.h>
#include <string>

using namespace juego;

namespace {

// Checks the measuring helpers behind the game's small controls. Each test is a table of cases,
// run through one function, with the result compared by value. Rectangles are turned into "x,y
// wxh" text by the helper here, so a failing case prints a readable position and size. Every empty
// rectangle prints as the single word "empty", whatever its corner. No widget is created and
// nothing is painted; each expected value is worked out from the input size, offset or percentage.
std::string texto(const QRect& r) {
    // An empty rectangle's corner is never compared, so two empty results at different positions
    // match, and a negative width or height can't be shown through this helper.
    if (r.isEmpty())
        return "empty";
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

} // namespace

// Percent and Completed are tied together: setting one recomputes the other against Total. The
// setters return whether the value changed, which is why setting 0 a second time returns false.
TEST(Medidor, percentAndCompletedFollowEachOther) {
    Medidor m;
    EXPECT_TRUE(m.ponerPercent(128)); // eight answers: a full gauge
    EXPECT_EQ(m.Percent, 100);
    // relleno scales the given length by the percent: 100% of 133 is 133, and 0% gives 0.
    EXPECT_EQ(m.relleno(133), 133);
    EXPECT_TRUE(m.ponerPercent(0));
    EXPECT_EQ(m.relleno(133), 0);
    EXPECT_FALSE(m.ponerPercent(0));
    m.ponerTotal(0); // kept at 1, never a division by zero
    EXPECT_EQ(m.Total, 1);
    m.ponerTotal(200);
    // 150 of a Total of 200 is 75 percent.
    EXPECT_TRUE(m.ponerCompleted(150));
    EXPECT_EQ(m.Percent, 75);
    // A Completed above Total is clamped to Total, which brings Percent to 100.
    m.ponerCompleted(999);
    EXPECT_EQ(m.Completed, 200);
    EXPECT_EQ(m.Percent, 100);
}

// The last argument weighs the first colour. At 0 the second colour comes back unchanged, and at
// 128 it is halved. Even at 255, one step of the second colour stays in each channel: black over
// white gives 1, and white over black gives 254.
TEST(Colores, blendAndLighten) {
    struct Caso {
        QRgb a, b;
        int f;
        QRgb esperado;
    } const casos[] = {
        {qRgb(0, 0, 0), qRgb(200, 100, 50), 0, qRgb(200, 100, 50)},
        {qRgb(0, 0, 0), qRgb(200, 100, 50), 128, qRgb(100, 50, 25)},
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 255, qRgb(1, 1, 1)},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 255, qRgb(254, 254, 254)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MezclarColor(c.a, c.b, c.f), c.esperado);
    // A positive amount moves each channel that percentage of the way to 255, rounding down: 100 +
    // 155 × 50 / 100 = 177.5, giving 177.
    EXPECT_EQ(Aclarar(qRgb(0, 100, 200), 50), qRgb(127, 177, 227));
    // A negative amount scales each channel towards black instead: 100 and 200 at -50 become 50
    // and 100.
    EXPECT_EQ(Aclarar(qRgb(0, 100, 200), -50), qRgb(0, 50, 100));
}

// Tiles are laid from the area's top-left corner, and the last column and row take only what is
// left. Each cut piece still takes its part from the picture's top-left corner. Traced for the
// first case: 25 wide by 12 high with 10×10 tiles gives columns of 10, 10 and 5 and rows of 10 and
// 2. That makes six pieces, the last showing a 5×2 part of the picture.
TEST(Mosaico, tilesFromTheTopLeftAndCutsTheLastColumnAndRow) {
    struct Caso {
        const char* nombre;
        QSize tesela;
        QRect area;
        int piezas;
        std::string ultima; // the last piece's part of the picture
    } const casos[] = {
        {"cut at the right and bottom", {10, 10}, {5, 5, 25, 12}, 6, "0,0 5x2"},
        {"exact multiple: nothing cut", {10, 10}, {0, 0, 20, 20}, 4, "0,0 10x10"},
        {"tile larger than the area", {64, 64}, {3, 4, 21, 133 - 6}, 2, "0,0 21x63"},
        {"empty picture", {0, 0}, {0, 0, 20, 20}, 0, ""},
        {"empty area", {8, 8}, {0, 0, 0, 20}, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // In the third case the 21×127 area takes one column and two rows, 64 and 63 high, so the
        // last piece is cut to 21×63.
        const auto piezas = Mosaico(c.tesela, c.area);
        ASSERT_EQ(static_cast<int>(piezas.size()), c.piezas);
        // An empty tile size or an empty area yields no pieces, so there is nothing left to check
        // for that case.
        if (piezas.empty())
            continue;
        EXPECT_EQ(texto(piezas.back().fuente), c.ultima);
        // The pieces cover the area exactly, without overlapping.
        QRegion cubierta;
        // Summing the pieces' pixel counts catches overlaps that the region union would hide: a
        // doubled piece leaves the region unchanged but makes the sum larger than the area.
        int pixeles = 0;
        for (const auto& t : piezas) {
            cubierta += QRect(t.destino, t.fuente.size());
            pixeles += t.fuente.width() * t.fuente.height();
        }
        EXPECT_EQ(cubierta, QRegion(c.area));
        EXPECT_EQ(pixeles, c.area.width() * c.area.height());
    }
}

// The bar is the rectangle left inside the border and bevel. A plain border takes 1 pixel from
// each side and a bevel takes its depth. So a 21×133 gauge with a border and a depth-1 sunken
// bevel keeps 17×129 at 2,2. A depth of 11 would remove 22 of the 21 columns, giving an empty bar.
TEST(Medidor, barLiesInsideTheBorderAndBevel) {
    struct Caso {
        bool bordeSimple;
        BiselMedidor bisel;
        int profundidad;
        std::string barra;
    } const casos[] = {
        {false, BiselMedidor::Ninguno, 1, "0,0 21x133"},
        {false, BiselMedidor::Ninguno, 5, "0,0 21x133"}, // no bevel: depth unused
        {true, BiselMedidor::Ninguno, 1, "1,1 19x131"},
        {true, BiselMedidor::Hundido, 1, "2,2 17x129"},
        {false, BiselMedidor::Elevado, 3, "3,3 15x127"}, // the fuel gauge
        {false, BiselMedidor::Elevado, 11, "empty"},     // deeper than half the width
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.barra);
        EXPECT_EQ(texto(BarraMedidor({0, 0, 21, 133}, c.bordeSimple, c.bisel, c.profundidad)),
                  c.barra);
    }
}

// The filled part is the percent of the bar's length, rounded down, taken from the side the
// direction starts at; the empty part is the rest. At 50% of a 127-high bar the fill is 63 rows.
// Going bottom to top, it therefore starts at 3 + 127 − 63 = 67, and the 64 empty rows stay on top
// from 3.
TEST(Medidor, filledPartStartsFromTheDirectionsSide) {
    const QRect barra(3, 3, 100, 20);
    const QRect alta(3, 3, 15, 127);
    struct Caso {
        DireccionMedidor d;
        QRect barra;
        int percent;
        std::string lleno, vacio;
    } const casos[] = {
        {DireccionMedidor::IzquierdaDerecha, barra, 30, "3,3 30x20", "33,3 70x20"},
        {DireccionMedidor::DerechaIzquierda, barra, 30, "73,3 30x20", "3,3 70x20"},
        {DireccionMedidor::ArribaAbajo, alta, 50, "3,3 15x63", "3,66 15x64"},
        {DireccionMedidor::AbajoArriba, alta, 50, "3,67 15x63", "3,3 15x64"},
        {DireccionMedidor::AbajoArriba, alta, 0, "empty", "3,3 15x127"},
        {DireccionMedidor::AbajoArriba, alta, 128, "3,3 15x127", "empty"}, // eight answers
        {DireccionMedidor::DerechaIzquierda, barra, 100, "3,3 100x20", "empty"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.d) << " at " << c.percent);
        Medidor m;
        m.ponerPercent(c.percent);
        const auto partes = PartesBarra(c.barra, c.d, m);
        EXPECT_EQ(texto(partes.lleno), c.lleno);
        EXPECT_EQ(texto(partes.vacio), c.vacio);
    }
}

// A non-empty caption replaces the percent. With no caption the text is the percent followed by a
// percent sign, and with the last argument false it is empty.
TEST(Medidor, labelIsTheCaptionElseThePercentCentredOnTheBar) {
    EXPECT_EQ(TextoMedidor(QStringLiteral("Lleno"), 50, true), QStringLiteral("Lleno"));
    EXPECT_EQ(TextoMedidor({}, 50, true), QStringLiteral("50%"));
    EXPECT_EQ(TextoMedidor({}, 0, true), QStringLiteral("0%"));
    EXPECT_EQ(TextoMedidor({}, 50, false), QString());
    // The label is centred on the bar: x = 2 + (176 − 30) / 2 = 75 and y = 2 + (21 − 15) / 2 = 5.
    EXPECT_EQ(LugarTextoMedidor({2, 2, 176, 21}, 30, 15), QPoint(75, 5));
    // A label wider than the bar starts left of it, halves rounded to zero.
    EXPECT_EQ(LugarTextoMedidor({0, 0, 15, 10}, 40, 15), QPoint(-12, -2));
}

// At polygon sizes above 1, the control's size is the cell size times the column and row counts.
// At size 2 a cell is 17×30, so 38 columns by 2 rows give 646×60, and the clamped size 500 gives
// 2142×3780, which is 126 times a 17×30 cell. Segment size 1 draws lines in either mode, which is
// why the two size-1 cases match.
TEST(DisplayLED, segmentSizeModeAndCountsSizeTheControl) {
    struct Caso {
        ModoLED modo;
        int tamano, columnas, filas;
        QSize esperado;
    } const casos[] = {
        {ModoLED::Poligono, 2, 38, 2, {646, 60}}, // the message display
        {ModoLED::Poligono, 2, 2, 1, {34, 30}},
        {ModoLED::Poligono, 2, 1, 1, {17, 30}},
        {ModoLED::Poligono, 3, 4, 1, {136, 60}},
        {ModoLED::Poligono, 1, 4, 1, {36, 20}}, // size 1 draws lines
        {ModoLED::Linea, 1, 4, 1, {36, 20}},
        {ModoLED::Linea, 2, 4, 1, {58, 40}},
        {ModoLED::Linea, 3, 2, 2, {33, 120}},
        {ModoLED::Poligono, 0, 4, 1, {0, 0}},         // never negative
        {ModoLED::Poligono, 500, 1, 1, {2142, 3780}}, // kept at 127
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.tamano << ", " << c.columnas << " x " << c.filas);
        EXPECT_EQ(TamanoLED(c.modo, c.tamano, c.columnas, c.filas), c.esperado);
    }
    // Segment sizes are clamped to 0..127.
    EXPECT_EQ(AcotarSegmentSize(-3), 0);
    EXPECT_EQ(AcotarSegmentSize(128), 127);
}

// Lines are used at size 1 or in line mode. Polygon cells grow with the scale, 17×30 at scale 1
// and 51×90 at scale 3, with no line thickness. In every case shown the margin equals the segment
// size.
TEST(DisplayLED, cellsFollowTheGeometry) {
    struct Caso {
        ModoLED modo;
        int tamano;
        bool lineas;
        double escala;
        int grosor, ancho, alto, margen;
    } const casos[] = {
        {ModoLED::Poligono, 2, false, 1, 0, 17, 30, 2},
        {ModoLED::Poligono, 4, false, 3, 0, 51, 90, 4},
        {ModoLED::Poligono, 1, true, 1, 1, 8, 20, 1},
        {ModoLED::Linea, 3, true, 3, 3, 24, 60, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamano);
        const GeometriaLED g = CalcularGeometriaLED(c.modo, c.tamano);
        EXPECT_EQ(g.lineas, c.lineas);
        EXPECT_EQ(g.escala, c.escala);
        EXPECT_EQ(g.grosor, c.grosor);
        EXPECT_EQ(g.anchoCelda, c.ancho);
        EXPECT_EQ(g.altoCelda, c.alto);
        EXPECT_EQ(g.margen, c.margen);
    }
}

// The face is the button shrunk by the shadow offset: 81×31 with offset 4 gives a 77×27 face at
// 0,0, with the same-sized shadow at 4,4. Pressing moves the face onto the shadow's place and
// drops the shadow. The inner outlines step inward from the face. The default outline sits at 1
// and the tiled area at 1, or at 2 when there is a default outline. The focus frame sits at 3, and
// the caption area 5 inside the face, or 6 with a default outline.
TEST(BotonSombra, faceStandsOffItsShadowAndShrinksForDefaultAndFocus) {
    struct Caso {
        const char* nombre;
        QSize tamano;
        int desplazamiento;
        bool pulsado, porDefecto, enfocado;
        std::string sombra, cara, defecto, mosaico, foco, texto;
    } const casos[] = {
        {"plain",
         {81, 31},
         4,
         false,
         false,
         false,
         "4,4 77x27",
         "0,0 77x27",
         "empty",
         "1,1 75x25",
         "empty",
         "5,5 67x17"},
        {"pressed: the face on the shadow's place",
         {81, 31},
         4,
         true,
         false,
         false,
         "empty",
         "4,4 77x27",
         "empty",
         "5,5 75x25",
         "empty",
         "9,9 67x17"},
        {"default button: a second outline",
         {81, 31},
         4,
         false,
         true,
         false,
         "4,4 77x27",
         "0,0 77x27",
         "1,1 75x25",
         "2,2 73x23",
         "empty",
         "6,6 65x15"},
        {"focused",
         {81, 31},
         4,
         false,
         false,
         true,
         "4,4 77x27",
         "0,0 77x27",
         "empty",
         "1,1 75x25",
         "3,3 71x21",
         "5,5 67x17"},
        {"negative offset stored as 0",
         {81, 31},
         -3,
         false,
         false,
         false,
         "0,0 81x31",
         "0,0 81x31",
         "empty",
         "1,1 79x29",
         "empty",
         "5,5 71x21"},
        {"too small for a caption",
         {8, 8},
         4,
         false,
         true,
         true,
         "4,4 4x4",
         "0,0 4x4",
         "1,1 2x2",
         "empty",
         "empty",
         "empty"},
    };
    // In the last case the 8×8 button leaves only a 4×4 face. After insets of 2, 3 and 5 nothing
    // remains for the tiled area, focus frame or caption; only the 2×2 default outline survives.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = CalcularRectangulosSombra(c.tamano, c.desplazamiento, c.pulsado,
                                                 c.porDefecto, c.enfocado);
        EXPECT_EQ(texto(r.sombra), c.sombra);
        EXPECT_EQ(texto(r.cara), c.cara);
        EXPECT_EQ(texto(r.defecto), c.defecto);
        EXPECT_EQ(texto(r.mosaico), c.mosaico);
        EXPECT_EQ(texto(r.foco), c.foco);
        EXPECT_EQ(texto(r.texto), c.texto);
    }
    // Negative offsets are clamped to 0, which is why that case's shadow and face both cover the
    // full 81×31.
    EXPECT_EQ(AcotarShadowOffset(-3), 0);
}

// Frame width is kept between 4 and half the smaller side (65 / 2 = 32), and the minimum of 4 wins
// on a 6×6 button. Corner radius stays between 3 and the smaller side, glyph count between 1 and
// 3, and glyph space at 0 or above.
TEST(BotonVistoso, settersKeepTheirBounds) {
    const QSize boton(81, 65);
    struct Caso {
        const char* nombre;
        int obtenido, esperado;
    } const casos[] = {
        {"frame width 2 becomes 4", AcotarFrameWidth(2, boton), 4},
        {"frame width at most half the smaller side", AcotarFrameWidth(100, boton), 32},
        {"frame width 4 even on a tiny button", AcotarFrameWidth(10, {6, 6}), 4},
        {"frame width in range kept", AcotarFrameWidth(6, boton), 6},
        {"corner radius at least 3", AcotarCornerRadius(1, boton), 3},
        {"corner radius at most the smaller side", AcotarCornerRadius(200, boton), 65},
        {"glyph count 0 becomes 1", AcotarGlyphsNum(0), 1},
        {"glyph count 5 becomes 3", AcotarGlyphsNum(5), 3},
        {"glyph count 2 kept", AcotarGlyphsNum(2), 2},
        {"negative glyph space becomes 0", AcotarGlyphSpace(-4), 0},
        {"glyph space kept", AcotarGlyphSpace(7), 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.obtenido, c.esperado);
    }
    // TamanoMaximoBoton caps each side at 145 on its own and leaves smaller sides as they are.
    EXPECT_EQ(TamanoMaximoBoton({200, 30}), QSize(145, 30));
    EXPECT_EQ(TamanoMaximoBoton({30, 146}), QSize(30, 145));
    EXPECT_EQ(TamanoMaximoBoton({145, 145}), QSize(145, 145));
}

// The capsule's ends are rounded from the smaller side whatever radius is given, so (8,8) lies
// outside even at radius 3. Only the rectangle uses the radius for its corners: (2,2) stays inside
// at 3 and is cut off at 20. A point past the button's width is outside.
TEST(BotonVistoso, shapeDecidesWhereTheMouseCounts) {
    struct Caso {
        const char* nombre;
        FormaBoton forma;
        QSize tamano;
        int radio;
        QPointF punto;
        bool dentro;
    } const casos[] = {
        {"capsule: corner outside", FormaBoton::Capsula, {81, 65}, 10, {3, 3}, false},
        {"capsule: middle of the top edge inside",
         FormaBoton::Capsula,
         {81, 65},
         10,
         {40, 1},
         true},
        {"capsule: rounds with the smaller side", FormaBoton::Capsula, {81, 65}, 3, {8, 8}, false},
        {"oval: corner outside", FormaBoton::Ovalo, {81, 65}, 10, {8, 8}, false},
        {"oval: centre inside", FormaBoton::Ovalo, {81, 65}, 10, {40, 32}, true},
        {"rectangle: small radius keeps the corner",
         FormaBoton::Rectangulo,
         {81, 65},
         3,
         {2, 2},
         true},
        {"rectangle: large radius cuts it", FormaBoton::Rectangulo, {81, 65}, 20, {2, 2}, false},
        {"outside the button", FormaBoton::Rectangulo, {81, 65}, 3, {90, 30}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(RegionBoton(c.forma, c.tamano, c.radio).contains(c.punto), c.dentro);
    }
}

// Ring k is inset k + 1 from each edge: on 81×65, k = 0 gives 80×64 at 1,1. For k = 33 the box is
// 80 − 66 = 14 wide and 64 − 66 = −2 high, written out by hand because the helper would print it
// as empty. A capsule ring's radius is 32 at k = 0 and 0 at k = 33. A rectangle ring's radius is
// the corner radius less k, stopping at 0. An oval ring is flagged as an ellipse with radius 0.
TEST(BotonVistoso, frameRingsShrinkAndShadeTowardsTheFace) {
    struct Caso {
        const char* nombre;
        FormaBoton forma;
        int radio, k;
        std::string caja;
        int radioAnillo;
        bool elipse;
    } const casos[] = {
        {"outer capsule ring", FormaBoton::Capsula, 10, 0, "1,1 80x64", 32, false},
        {"capsule ring past its radius is square", FormaBoton::Capsula, 10, 33, "34,34 14x-2", 0,
         false},
        {"rectangle ring keeps the corner radius less k", FormaBoton::Rectangulo, 10, 4,
         "5,5 72x56", 6, false},
        {"rectangle ring past the radius is square", FormaBoton::Rectangulo, 10, 12, "13,13 56x40",
         0, false},
        {"oval ring", FormaBoton::Ovalo, 10, 2, "3,3 76x60", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto a = CalcularAnilloMarco(c.forma, {81, 65}, c.radio, c.k);
        const std::string caja = std::to_string(a.caja.x()) + "," + std::to_string(a.caja.y()) +
                                 " " + std::to_string(a.caja.width()) + "x" +
                                 std::to_string(a.caja.height());
        EXPECT_EQ(caja, c.caja);
        EXPECT_EQ(a.radio, c.radioAnillo);
        EXPECT_EQ(a.elipse, c.elipse);
    }
    // Black to white over four rings: the edge in the frame's colour, then
    // quickly lighter (a rounded bevel), never quite the face.
    const std::vector<QRgb> grises = {qRgb(0, 0, 0), qRgb(169, 169, 169), qRgb(221, 221, 221),
                                      qRgb(247, 247, 247)};
    // The list holds one colour per ring, the first being the frame colour; six rings from grey
    // give six entries starting with that grey.
    EXPECT_EQ(ColoresMarco(4, qRgb(0, 0, 0), qRgb(255, 255, 255)), grises);
    EXPECT_EQ(ColoresMarco(3, qRgb(0, 0, 0), qRgb(255, 255, 255)), grises); // odd: rounded up
    EXPECT_EQ(ColoresMarco(6, qRgb(128, 128, 128), qRgb(255, 255, 0)).size(), 6u);
    EXPECT_EQ(ColoresMarco(6, qRgb(128, 128, 128), qRgb(255, 255, 0)).front(), qRgb(128, 128, 128));
}

// The glyph and caption are placed as one block, centred on the button, with the space between
// them. In the left layout, 16 + 4 + 40 = 60 of 97 wide starts at 18, and the caption starts at 18
// + 16 + 4 = 38. Each is centred across: (25 − 16) / 2 = 4 and (25 − 14) / 2 = 5. When the block
// does not fit, the glyph stays inside the button, at 0 or at the far edge (50 − 16 = 34), and the
// caption is pushed past the other side.
TEST(BotonVistoso, glyphAndCaptionFollowTheLayout) {
    struct Caso {
        const char* nombre;
        DisposicionGlifo d;
        QSize boton, glifo, texto;
        int espacio;
        QPoint g, t;
    } const casos[] = {
        {"left", DisposicionGlifo::Izquierda, {97, 25}, {16, 16}, {40, 14}, 4, {18, 4}, {38, 5}},
        {"left, too narrow and low",
         DisposicionGlifo::Izquierda,
         {50, 10},
         {16, 16},
         {40, 14},
         0,
         {0, 0},
         {16, -2}},
        {"top (the fuel button)",
         DisposicionGlifo::Arriba,
         {81, 65},
         {20, 24},
         {60, 14},
         2,
         {30, 12},
         {10, 38}},
        {"top, too low",
         DisposicionGlifo::Arriba,
         {81, 30},
         {20, 24},
         {60, 14},
         0,
         {30, 0},
         {10, 24}},
        {"right", DisposicionGlifo::Derecha, {97, 25}, {16, 16}, {40, 14}, 4, {63, 4}, {19, 5}},
        {"right, too narrow",
         DisposicionGlifo::Derecha,
         {50, 25},
         {16, 16},
         {40, 14},
         0,
         {34, 4},
         {-6, 5}},
        {"bottom", DisposicionGlifo::Abajo, {81, 65}, {20, 24}, {60, 14}, 2, {30, 29}, {10, 13}},
        {"bottom, too low",
         DisposicionGlifo::Abajo,
         {81, 30},
         {20, 24},
         {60, 14},
         0,
         {30, 6},
         {10, -8}},
        {"centre", DisposicionGlifo::Centro, {97, 25}, {16, 16}, {40, 14}, 9, {40, 4}, {28, 5}},
        {"centre, glyph wider than the button",
         DisposicionGlifo::Centro,
         {97, 25},
         {120, 16},
         {40, 14},
         0,
         {-11, 4},
         {28, 5}},
        {"no glyph", DisposicionGlifo::Izquierda, {97, 25}, {0, 0}, {40, 14}, 0, {28, 12}, {28, 5}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // In the centre layout each part is centred on its own and the space is not used: (97 −
        // 16) / 2 = 40 and (97 − 40) / 2 = 28, and a 120-wide glyph starts at −11.
        const auto r = DisponerBoton(c.d, c.boton, c.glifo, c.texto, c.espacio);
        EXPECT_EQ(r.glifo, c.g);
        EXPECT_EQ(r.texto, c.t);
    }
}

// With three pictures, the strip holds normal, disabled and pressed at 0, 1 and 2, and pressed
// wins over disabled. With two there is no pressed picture, so pressing shows 0. With one, 0 shows
// whether pressed or disabled.
TEST(BotonVistoso, pictureOfTheStripFollowsPressAndEnable) {
    struct Caso {
        bool pulsado, habilitado;
        int glifos, esperado;
    } const casos[] = {
        {false, true, 3, 0},  {true, true, 3, 2},   {true, true, 2, 0},  {false, false, 2, 1},
        {false, false, 3, 1}, {false, false, 1, 0}, {true, false, 3, 2}, {true, true, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pulsado << c.habilitado << c.glifos);
        EXPECT_EQ(GlifoMostrado(c.pulsado, c.habilitado, c.glifos), c.esperado);
    }
}

// Each style other than none adds a copy of the caption behind it. Sunken sits at +1,+1 and raised
// at −1,−1, both in the light colour; shadowed sits at +2,+2 in the shadow colour. Pressing adds 1
// to each coordinate of the copy, as it does to the caption itself.
TEST(BotonVistoso, captionStylesDrawACopyBehind) {
    struct Caso {
        EstiloTexto estilo;
        bool pulsado;
        std::optional<QPoint> copia;
        ColorTexto colorCopia;
    } const casos[] = {
        {EstiloTexto::Ninguno, false, std::nullopt, ColorTexto::Luz},
        {EstiloTexto::Hundido, false, QPoint(1, 1), ColorTexto::Luz},
        {EstiloTexto::Hundido, true, QPoint(2, 2), ColorTexto::Luz},
        {EstiloTexto::Elevado, false, QPoint(-1, -1), ColorTexto::Luz},
        {EstiloTexto::Elevado, true, QPoint(0, 0), ColorTexto::Luz},
        {EstiloTexto::Sombreado, false, QPoint(2, 2), ColorTexto::Sombra},
        {EstiloTexto::Sombreado, true, QPoint(3, 3), ColorTexto::Sombra},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.estilo) << " pressed " << c.pulsado);
        const auto copia = CopiaEstiloTexto(c.estilo, c.pulsado);
        ASSERT_EQ(copia.has_value(), c.copia.has_value());
        if (copia) {
            EXPECT_EQ(copia->desplazamiento, *c.copia);
            EXPECT_EQ(copia->color, c.colorCopia);
        }
        // The caption itself: moved when pressed, greyed when disabled (in
        // the face colour under a shadow, so the shadow alone shows).
        const auto activo = TextoBoton(c.estilo, c.pulsado, true);
        EXPECT_EQ(activo.desplazamiento, c.pulsado ? QPoint(1, 1) : QPoint(0, 0));
        EXPECT_EQ(activo.color, ColorTexto::Fuente);
        EXPECT_EQ(TextoBoton(c.estilo, false, false).color,
                  c.estilo == EstiloTexto::Sombreado ? ColorTexto::Cara : ColorTexto::Sombra);
    }
}
