// The walking figure's move step: walls and passages, zones and their done
// flags, the bubble, door bands, arrival and leaving, the walking frame
// cycle, the widgets and the camera.
#include "escena_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

enum Dir { Arriba, Abajo, Derecha, Izquierda };

struct Figura : ::testing::Test {
    prueba::EscenaPrueba p;
    escena::Escena& e = *p.e;

    // One step without moving (n = 0), walking `d` towards a far target.
    bool sigueAndando(double x, double y, Dir d) {
        p.interactiva(x, y);
        const int fx = static_cast<int>(std::lround(x));
        const int fy = static_cast<int>(std::lround(y));
        e.AndaArriba = d == Arriba;
        e.AndaAbajo = d == Abajo;
        e.AndaDerecha = d == Derecha;
        e.AndaIzquierda = d == Izquierda;
        e.DestinoX = d == Derecha ? 100000 : d == Izquierda ? -100000 : fx + 10;
        e.DestinoY = d == Abajo ? 100000 : d == Arriba ? -100000 : fy + 30;
        e.figura().mover(0);
        switch (d) {
        case Arriba:
            return e.AndaArriba;
        case Abajo:
            return e.AndaAbajo;
        case Derecha:
            return e.AndaDerecha;
        case Izquierda:
            return e.AndaIzquierda;
        }
        return false;
    }
};

TEST_F(Figura, WallsStopAndPassagesLetThrough) {
    struct {
        double x, y;
        Dir d;
        bool sigue;
        const char* que;
    } const casos[] = {
        {100, -300, Abajo, false, "entrance wall, right of the passage"},
        {89, -300, Abajo, true, "entrance passage, right edge"},
        {-4, -300, Abajo, true, "entrance passage, left edge"},
        {-5, -400, Abajo, false, "entrance wall, left of the passage"},
        {100, -299, Arriba, false, "entrance wall from below"},
        {100, -301, Arriba, true, "above the entrance wall"},
        {100, -584, Abajo, false, "feet on the entrance roof's top edge"},
        {100, -585, Abajo, true, "feet just above the entrance roof"},
        {0, -1110, Abajo, false, "feet on the middle roof's top edge"},
        {0, -1111, Abajo, true, "feet just above the middle roof"},
        {0, -474, Izquierda, false, "entrance passage side, top of the old band"},
        {85, -188, Derecha, false, "entrance passage side, bottom of the old band"},
        {-382, -1000, Derecha, false, "left stairs, right side above the old band"},
        {-470, -1000, Izquierda, false, "left stairs, left side"},
        {-600, -1107, Izquierda, true, "upper corridor's bottom edge, left of the stairs"},
        {-400, -823, Abajo, true, "middle passage left"},
        {-487, -823, Abajo, false, "left of the middle passage"},
        {-363, -823, Abajo, true, "middle passage left, right edge"},
        {-362, -823, Abajo, false, "middle wall"},
        {800, -823, Abajo, true, "middle passage right"},
        {835, -823, Abajo, false, "right of the middle passage"},
        {0, -822, Arriba, false, "middle wall from below"},
        {0, -824, Arriba, true, "above the middle wall"},
        {0, -1346, Abajo, false, "upper corridor floor"},
        {0, -1345, Arriba, false, "upper corridor wall"},
        {0, -1345, Abajo, true, "upper corridor, walking down"},
        {-820, -1300, Izquierda, false, "outer wall left"},
        {-819, -1300, Izquierda, true, "next to the outer wall"},
        {-20, -1346, Derecha, false, "outer wall above the upper corridor"},
        {-20, -1345, Derecha, true, "upper corridor walking right"},
        {-470, -500, Izquierda, false, "outer wall of the hall, left"},
        {870, -500, Derecha, false, "outer wall of the hall, right"},
        {0, -300, Izquierda, false, "inner wall left of the entrance passage"},
        {1, -300, Izquierda, true, "inside the entrance passage"},
        {85, -300, Derecha, false, "inner wall right of the entrance passage"},
        {84, -300, Derecha, true, "inside the entrance passage, right"},
        {-382, -800, Derecha, false, "middle inner wall"},
        {-383, -800, Derecha, true, "left of the middle inner wall"},
        {706, -800, Izquierda, false, "middle inner wall right"},
        {821, -800, Derecha, false, "middle corridor right end"},
        {820, -800, Derecha, true, "before the middle corridor's end"},
        {-672, -1300, Derecha, false, "upper inner wall"},
        {-230, -100, Izquierda, false, "entrance left"},
        {-229, -100, Izquierda, true, "entrance, one short"},
        {340, -100, Derecha, false, "entrance right"},
        {0, 107 - 168, Abajo, false, "feet on the front wall's top"},
        {0, 80, Abajo, false, "front wall"},
        {0, 106 - 168, Abajo, true, "feet just above the front wall"},
        // Between whole pixels: X is rounded (halves away from zero); the
        // outer walls of the hall and above the upper corridor test the
        // unrounded Y, the others the rounded one.
        {-819.5, -1300, Izquierda, false, "outer wall left, X rounded onto it"},
        {-819.4, -1300, Izquierda, true, "outer wall left, X rounded off it"},
        {-20, -1345.6, Derecha, true, "outer wall above the upper corridor, Y not rounded"},
        {-20, -1346.4, Derecha, false, "outer wall above the upper corridor"},
        {-470, -995.4, Izquierda, true, "below the hall's left outer wall, Y not rounded"},
        {-470, -994.6, Izquierda, false, "hall's left outer wall, lower end"},
        {100, -299.4, Arriba, false, "entrance wall from below, Y rounded onto it"},
        {100, -299.6, Arriba, true, "above the entrance wall, Y rounded off it"},
        {-362.4, -823, Abajo, false, "middle wall, X rounded onto it"},
        {-362.5, -823, Abajo, true, "middle passage left, a half rounded away from the wall"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sigueAndando(c.x, c.y, c.d), c.sigue)
            << c.que << " (" << c.x << ", " << c.y << ")";
}

TEST_F(Figura, StoppingShowsTheDirectionsStopPicture) {
    EXPECT_FALSE(sigueAndando(-820, -1300, Izquierda));
    EXPECT_EQ(p.imagenFigura(), QStringLiteral("manizq01"));
    EXPECT_FALSE(sigueAndando(100, -300, Abajo));
    EXPECT_EQ(p.imagenFigura(), QStringLiteral("mandown01"));
}

TEST_F(Figura, ZonesAndTheirDoneFlags) {
    struct {
        int x, y;
        bool dejar, salida, ayuda;
    } const casos[] = {
        {1110, -1300, true, false, false}, {1109, -1300, false, false, false},
        {-181, -149, false, true, false},  {-180, -149, false, false, false},
        {-181, -150, false, false, false}, {301, -149, false, false, true},
        {300, -149, false, false, false},
    };
    for (auto c : casos) {
        e.ZonaDejarHecha = e.ZonaSalidaHecha = e.ZonaAyudaHecha = true;
        p.interactiva(c.x, c.y);
        e.figura().mover(0);
        EXPECT_EQ(e.EnZonaDejar, c.dejar) << c.x << "," << c.y;
        EXPECT_EQ(e.EnZonaSalida, c.salida) << c.x << "," << c.y;
        EXPECT_EQ(e.EnZonaAyuda, c.ayuda) << c.x << "," << c.y;
        // A done flag survives only inside its zone.
        EXPECT_EQ(e.ZonaDejarHecha, c.dejar);
        EXPECT_EQ(e.ZonaSalidaHecha, c.salida);
        EXPECT_EQ(e.ZonaAyudaHecha, c.ayuda);
    }
}

TEST_F(Figura, BubbleLinesFollowThePositionAndHideElsewhere) {
    p.interactiva(0, -1000);
    e.figura().mover(0);
    EXPECT_EQ(e.TextosBocadillo[0], QStringLiteral("T454"));
    EXPECT_EQ(e.TextosBocadillo[3], QStringLiteral("T414"));
    EXPECT_TRUE(e.bocadillo().visible);
    p.colocar(0, -800 - 450); // -1250: no row
    e.figura().mover(0);
    EXPECT_TRUE(e.TextosBocadillo[0].isEmpty());
    EXPECT_FALSE(e.bocadillo().visible);
    p.colocar(1900, -1300);
    e.figura().mover(0);
    EXPECT_EQ(e.TextosBocadillo[1], QStringLiteral("    ¡¡¡¡  Vuelve  !!!!"));
    EXPECT_EQ(e.bocadillo().x, 1960);
    EXPECT_EQ(e.bocadillo().y, -1390);
}

TEST_F(Figura, UpperDoorBandTurnsTheFigureUpAndArrivalOpensNextFrame) {
    // Door 1 at X -823, 150 wide: band strictly between -813 and -733.
    struct {
        int x;
        bool entra;
    } const casos[] = {{-813, false}, {-812, true}, {-734, true}, {-733, false}};
    for (auto c : casos) {
        e.PuertaArribaElegida = {true, false, false, false, false, false};
        e.HaciaPuertaArriba = true;
        EXPECT_TRUE(sigueAndando(c.x, -1300, Derecha) != c.entra) << c.x;
        EXPECT_EQ(e.AndaArriba, c.entra) << c.x;
        // While heading for it, the chosen door stands open.
        EXPECT_EQ(e.puertaArriba(0).imagen()->nombre(), QStringLiteral("puer3"));
        EXPECT_EQ(e.puertaArriba(1).imagen()->nombre(), QStringLiteral("puertab"));
    }
    e.HaciaPuertaArriba = true;
    p.colocar(-800, -1481);
    e.figura().mover(0);
    EXPECT_FALSE(e.LlegadaPuerta);
    p.colocar(-800, -1482);
    e.figura().mover(0);
    EXPECT_TRUE(e.LlegadaPuerta);
    EXPECT_FALSE(e.HaciaPuertaArriba);
}

TEST_F(Figura, MiddleDoorNeedsTheChosenDoorsBandAndHeight) {
    struct {
        int x, y, raton;
        bool entra;
    } const casos[] = {
        {-100, -700, -100, true},  {-100, -700, -31, true},  {-100, -700, -30, true},
        {-100, -700, 600, true}, // the pointer left where the door was touched
        {-100, -658, -100, false}, {-100, -659, -100, true}, {-155, -700, -155, false},
        {-154, -700, -154, true},  {-76, -700, -76, true},   {-75, -700, -75, false},
        {420, -700, 420, false}, // band of door 2 while door 1 is the chosen one
    };
    for (auto c : casos) {
        e.PuertaCentroElegida = {true, false, false};
        e.HaciaPuertaCentro = true;
        p.interactiva(c.x, c.y);
        e.RatonMundoX = c.raton;
        e.AndaArriba = false;
        e.AndaDerecha = true;
        e.DestinoX = 100000;
        e.figura().mover(0);
        EXPECT_EQ(e.AndaArriba, c.entra) << c.x << "," << c.y << " pointer " << c.raton;
    }
    e.HaciaPuertaCentro = true;
    p.colocar(-100, -959);
    e.RatonMundoX = -100;
    e.figura().mover(0);
    EXPECT_TRUE(e.LlegadaPuerta);
}

TEST_F(Figura, LeavingADoorWalksDownThenClearsTheChoice) {
    e.PuertaArribaElegida = {false, false, true, false, false, false};
    e.SaliendoPuertaArriba = true;
    p.interactiva(-100, -1300);
    e.figura().mover(0);
    EXPECT_TRUE(e.AndaAbajo);
    EXPECT_FALSE(e.AndaArriba);
    EXPECT_EQ(e.puertaArriba(2).imagen()->nombre(), QStringLiteral("puer3"));
    p.colocar(-100, -1231);
    e.figura().mover(0);
    EXPECT_FALSE(e.SaliendoPuertaArriba);
    EXPECT_FALSE(e.PuertaArribaElegida[2]);
}

TEST_F(Figura, WalkingFrameCycleLastsThirtySteps) {
    p.interactiva(0, -1300);
    e.AndaDerecha = true;
    e.DestinoX = 100000;
    for (int paso = 1; paso <= 61; ++paso) {
        e.figura().mover(1);
        const int frame = ((paso - 1) / 3) % 10 + 1;
        EXPECT_EQ(p.imagenFigura(), QString::asprintf("mander%02d", frame)) << "step " << paso;
    }
    EXPECT_NEAR(e.figura().x, 61 * 0.18, 1e-9);
}

TEST_F(Figura, DiagonalTargetNeedsBothTests) {
    p.interactiva(0, -100);
    e.AndaArriba = true;
    e.AndaDerecha = true;
    e.DestinoX = 200 + 10;  // X reached at 200
    e.DestinoY = -100 + 30; // Y already reached
    e.figura().mover(0);
    EXPECT_TRUE(e.AndaArriba && e.AndaDerecha);
    p.colocar(200, -100);
    e.figura().mover(0);
    EXPECT_FALSE(e.AndaArriba || e.AndaDerecha);
    EXPECT_EQ(p.imagenFigura(), QStringLiteral("manupder01"));
}

TEST_F(Figura, CameraAndWidgetsFollowTheFigure) {
    p.interactiva(100, -200);
    e.figura().mover(0);
    EXPECT_EQ(e.motor().desplazamiento, QPointF(512 - 100 - 36, 384 + 200 - 84));
    const QPointF d = e.motor().desplazamiento;
    // The mini-map's corner on the screen.
    EXPECT_EQ(QPointF(e.mapa().x, e.mapa().y) + d, QPointF(-6, 675));
    EXPECT_EQ(e.lupa().x, e.mapa().x + e.mapa().ancho);
    EXPECT_EQ(e.salida().y, e.mapa().y + e.lupa().alto - 1);
    EXPECT_DOUBLE_EQ(e.diana().x, e.mapa().x + 30 + 100.0 / 24);
    EXPECT_DOUBLE_EQ(e.diana().y, e.mapa().y + 70 - 200.0 / 22);
    EXPECT_EQ(e.capa().x, 100 - 374);
    EXPECT_EQ(e.capa().y, -1462 - e.capa().alto + 10);
    e.HaciaPuertaCentro = true;
    e.figura().mover(0);
    EXPECT_EQ(e.capa().y, -939 - e.capa().alto + 10);
}

TEST_F(Figura, IntroductionWalkClimbsTwoPixelsAndEndsAboveMinus250) {
    p.colocar(60, -240);
    e.PresentacionTexto = true;
    e.PresentacionPaseo = true;
    const double mapaX = e.mapa().x;
    for (int i = 0; i < 5; ++i)
        e.figura().mover(25);
    EXPECT_DOUBLE_EQ(e.figura().y, -250);
    EXPECT_TRUE(e.PresentacionPaseo);
    EXPECT_EQ(e.mapa().x, mapaX); // widgets stay during the walk
    e.figura().mover(25);
    EXPECT_FALSE(e.PresentacionPaseo);
    EXPECT_FALSE(e.PresentacionTexto);
    EXPECT_EQ(p.imagenFigura(), QStringLiteral("manup01"));
}

} // namespace
