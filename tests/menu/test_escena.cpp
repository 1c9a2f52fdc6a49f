// The scene as a whole: introduction typing, clicks and the ring, double
// clicks and doors, zones and the exit question, hovering, one render with
// pixel probes, and the shipped lists holding every picture the scene names.
#include "escena_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using ListasInstaladas = prueba::ConListasInstaladas;

using prueba::EscenaPrueba;

// Below 600 MHz each frame types one letter, while at 2000 MHz a letter takes three frames: two
// frames type nothing and nine type all of "IES". The walk starts on the frame that types the last
// letter, 7 frames for "IES Sol", and at once for an empty name.
TEST(Presentacion, TypesTheNameAtThePaceThenShowsTheYearAndWalks) {
    struct {
        int mhz;
        const char* nombre;
        int fotogramas;
        int letras;
        bool paseo;
    } const casos[] = {
        {300, "IES Sol", 6, 6, false}, // below 600 MHz: one letter a frame
        {300, "IES Sol", 7, 7, true},  {500, "IES", 3, 3, true},
        {2000, "IES", 2, 0, false}, // 30 div 9 = 3 frames a letter
        {2000, "IES", 3, 1, false},    {2000, "IES", 9, 3, true},
        {900, "", 1, 0, true}, // empty name: the year at once
    };
    // Each case builds its own scene, so typed letters never carry over, and the typed name must
    // be the name's first letters.
    for (auto c : casos) {
        EscenaPrueba p(QString::fromUtf8(c.nombre), c.mhz);
        for (int i = 0; i < c.fotogramas; ++i)
            p.fotograma();
        EXPECT_EQ(p.e->LetrasTecleadas, c.letras)
            << c.mhz << " " << c.nombre << " " << c.fotogramas;
        EXPECT_EQ(p.e->NombreTecleado, QString::fromUtf8(c.nombre).left(c.letras));
        EXPECT_EQ(p.e->PresentacionPaseo, c.paseo)
            << c.mhz << " " << c.nombre << " " << c.fotogramas;
    }
}

// From an empty name at 2000 MHz the first frame starts the walk. Frames run, capped at 200, until
// the introduction text is gone; by then the figure is above y -250 and "inicio" has played once.
// The second scene shows a click during the walk ending it.
TEST(Presentacion, WalkEndsTheIntroductionAndAClickStopsTheWalk) {
    EscenaPrueba p(QString(), 2000);
    p.fotograma();
    ASSERT_TRUE(p.e->PresentacionPaseo);
    int fotogramas = 1;
    while (p.e->PresentacionTexto && fotogramas < 200) {
        p.fotograma();
        ++fotogramas;
    }
    EXPECT_FALSE(p.e->PresentacionTexto);
    EXPECT_LT(p.e->figura().y, -250);
    EXPECT_EQ(p.acciones.ondas, std::vector<QString>{QStringLiteral("inicio")});

    EscenaPrueba q(QString(), 2000);
    q.fotograma();
    q.e->clic({512, 384});
    EXPECT_FALSE(q.e->PresentacionPaseo);
}

// The click at (700, 384) is on the screen centre's row, so it starts no walk in any direction;
// the ring still shows and the figure's z becomes 3.
TEST(Clic, CentreRowSetsNoDirectionButShowsTheRing) {
    EscenaPrueba p;
    p.interactiva(0, -100);
    p.fotograma({700, 384});
    p.e->clic({700, 384});
    EXPECT_FALSE(p.e->AndaArriba || p.e->AndaAbajo || p.e->AndaDerecha || p.e->AndaIzquierda);
    EXPECT_TRUE(p.e->AnilloActivo);
    EXPECT_EQ(p.e->figura().z(), 3);
}

// The angles are taken from the screen centre (512, 384) against the downward vertical: (700, 600)
// lies 188 right and 216 down, and atan(188 / 216) is about 41 degrees. The destination is that
// offset added to the figure at (0, -100); for (700, 600) it is (188, 116).
TEST(Clic, DirectionsFromTheAngleKeptByTheLastFrame) {
    struct {
        QPoint raton;
        bool arriba, abajo, derecha, izquierda;
    } const casos[] = {
        {{530, 600}, false, true, false, false}, // 5 degrees: down
        {{700, 600}, false, true, true, false},  // 41: down and right
        {{900, 450}, false, false, true, false}, // 80: right
        {{300, 200}, true, false, false, true},  // 49: up and left
    };
    for (auto c : casos) {
        EscenaPrueba p;
        p.interactiva(0, -100);
        p.e->figura().mover(0);
        p.fotograma(c.raton);
        p.e->clic(c.raton);
        // The click's own steps already walked the figure 10 units.
        EXPECT_EQ(p.e->AndaArriba, c.arriba) << c.raton.x() << "," << c.raton.y();
        EXPECT_EQ(p.e->AndaAbajo, c.abajo) << c.raton.x() << "," << c.raton.y();
        EXPECT_EQ(p.e->AndaDerecha, c.derecha) << c.raton.x() << "," << c.raton.y();
        EXPECT_EQ(p.e->AndaIzquierda, c.izquierda) << c.raton.x() << "," << c.raton.y();
        EXPECT_EQ(p.e->DestinoX, c.raton.x() - 512);
        EXPECT_EQ(p.e->DestinoY, c.raton.y() - 100 - 384);
    }
}

// Both icon points lie 20 inside their icons: the magnifier at (-6 + 140, 675) and the exit icon
// 45 below it. The last case shows the angle comes from the click: the frame saw the pointer
// straight down at (530, 600), yet the click at (900, 450) walks right only.
TEST(Clic, WhatIsUnderThePointerIsTakenAtTheClicksOwnPosition) {
    // The last frame saw the pointer at `antes`; the click comes at `clic`
    // without any movement in between (a touch screen, a whiteboard).
    const QPoint lupa(-6 + 140 + 20, 675 + 20);
    const QPoint salida(-6 + 140 + 20, 675 + 45 + 20);
    const struct {
        const char* caso;
        QPoint antes, clic;
        int preguntas;
        std::vector<bool> ayudas;
        bool abajo, derecha;
    } casos[] = {
        {"exit icon", {700, 200}, salida, 1, {}, false, false},
        {"magnifier", {700, 200}, lupa, 0, {true}, false, false},
        {"floor, the pointer last seen on the magnifier", lupa, {900, 450}, 0, {}, false, true},
        {"floor, the angle from the click", {530, 600}, {900, 450}, 0, {}, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscenaPrueba p;
        p.interactiva(0, -600);
        p.e->figura().mover(0);
        p.fotograma(c.antes);
        p.e->clic(c.clic);
        EXPECT_EQ(p.acciones.preguntas, c.preguntas);
        EXPECT_EQ(p.acciones.ayudas, c.ayudas);
        EXPECT_FALSE(p.e->AndaArriba || p.e->AndaIzquierda);
        EXPECT_EQ(p.e->AndaAbajo, c.abajo);
        EXPECT_EQ(p.e->AndaDerecha, c.derecha);
    }
}

// With the shared counter starting at 10, the ring draws circ1 23 times, circ2 to circ5 twice each
// and circ6 once, 32 draws in all. Then it dies and clears the flag.
TEST(Anillo, DrawSequenceOfOneRing) {
    EscenaPrueba p;
    auto& anillo = p.e->motor().crear<escena::TSeleccionSprite>(*p.e);
    std::vector<QString> dibujos;
    anillo.registro = &dibujos;
    p.e->ContadorAnillo = 10;
    p.e->AnilloActivo = true;
    while (!anillo.muerto())
        anillo.avanzar();
    std::vector<QString> esperado(23, QStringLiteral("circ1"));
    for (const char* n :
         {"circ2", "circ2", "circ3", "circ3", "circ4", "circ4", "circ5", "circ5", "circ6"})
        esperado.push_back(QString::fromLatin1(n));
    EXPECT_EQ(dibujos, esperado);
    EXPECT_FALSE(p.e->AnilloActivo);
}

TEST(Anillo, TwoQuickClicksShareTheCounterAndEndTogether) {
    EscenaPrueba p;
    p.interactiva(0, -100);
    p.fotograma({512, 384});
    p.e->clic({512, 384});
    p.fotograma({512, 384});
    // This second click comes while the first ring lives, so two rings run on one counter.
    p.e->clic({600, 384});
    // The objects are counted while both rings are alive, so the frame after they end must show
    // two fewer.
    const int antes = p.e->motor().cantidad();
    int fotogramas = 0;
    while (p.e->AnilloActivo && fotogramas < 100) {
        p.fotograma({512, 384});
        ++fotogramas;
    }
    // Both rings advance the counter: 31 more steps shared by two rings.
    EXPECT_EQ(fotogramas, 16);
    // One more frame removes both finished rings from the engine together.
    p.fotograma({512, 384});
    EXPECT_EQ(p.e->motor().cantidad(), antes - 2);
}

struct Puertas : ::testing::Test {
    EscenaPrueba p;
    // Screen point over world point (wx, wy) for the figure at (fx, fy).
    static QPoint pantalla(int wx, int wy, int fx, int fy) {
        // The figure's world position maps to screen (476, 300), and any other point keeps its
        // offset from the figure. For example, world (-748, -1256) with the figure at (-100,
        // -1300) lands at (-172, 344).
        return {wx - fx + 476, wy - fy + 300};
    }
};

// The second double click must replace the first choice rather than add to it: only upper door 4
// stays chosen, and the figure's z becomes 4.
TEST_F(Puertas, NewDoubleClickReplacesEarlierDoorChoices) {
    p.interactiva(-100, -1300);
    const QPoint sobre1 = pantalla(-823 + 75, -1331 + 75, -100, -1300);
    const QPoint sobre4 = pantalla(372 + 75, -1331 + 75, -100, -1300);
    p.fotograma(sobre1);
    ASSERT_TRUE(p.e->SobrePuertaArriba[0]);
    p.e->clic(sobre1);
    p.e->dobleClic();
    p.fotograma(sobre4);
    ASSERT_TRUE(p.e->SobrePuertaArriba[3]);
    p.e->clic(sobre4);
    p.e->dobleClic();
    EXPECT_EQ(p.e->PuertaArribaElegida,
              (std::array<bool, 6>{false, false, false, true, false, false}));
    EXPECT_EQ(p.e->figura().z(), 4);
    // Walk until the figure has gone through.
    for (int i = 0; i < 400 && p.acciones.puertas.empty(); ++i)
        p.fotograma(pantalla(450, -1300, p.e->FiguraX, p.e->FiguraY));
    // The pointer is recomputed from the figure's current place each frame, so it stays on one
    // world point while the figure walks; door 4 must be the only screen opened.
    EXPECT_EQ(p.acciones.puertas, std::vector<int>{4});
    EXPECT_TRUE(p.e->SaliendoPuertaArriba);
}

// The boundary is y -729. One unit lower, at -728, the double click sets off a walk to the door
// instead of opening it. Middle door 2 opens as screen 9.
TEST_F(Puertas, MiddleDoorOpensAtOnceWhenTheFigureIsInTheMiddleCorridor) {
    struct {
        int fy;
        bool abre;
    } const casos[] = {{-729, true}, {-728, false}};
    for (auto c : casos) {
        EscenaPrueba q;
        q.interactiva(0, c.fy);
        const QPoint sobre = pantalla(365 + 75, -808 + 75, 0, c.fy); // middle door 2
        q.fotograma(sobre);
        ASSERT_TRUE(q.e->SobrePuertaCentro[1]);
        q.e->dobleClic();
        EXPECT_EQ(q.acciones.puertas, c.abre ? std::vector<int>{9} : std::vector<int>{}) << c.fy;
        EXPECT_EQ(q.e->HaciaPuertaCentro, !c.abre);
    }
}

// The double-clicked points lie 3 to 148 units into each door, with the figure below, beside or
// across from it. Each time the figure must walk through and open the door's screen within 600
// frames; otherwise the place it stopped is printed.
TEST_F(Puertas, DoubleClickAnywhereOnADoorTakesTheFigureThroughIt) {
    // A touch screen: the pointer stays where the door was double-clicked.
    const struct {
        const char* caso;
        int fx, fy; // the figure in the hall or the upper corridor
        int wx, wy; // the world point double-clicked
        int codigo; // the screen that opens
    } casos[] = {
        {"middle door 2, far right, figure below it", 380, -600, 365 + 145, -733, 9},
        {"middle door 2, far right, figure left of it", 200, -600, 365 + 145, -733, 9},
        {"middle door 2, left edge, figure right of it", 600, -600, 365 + 4, -733, 9},
        {"middle door 3, figure right beside it", 160, -600, 100 + 148, -733, 7},
        {"upper door 4, far right, figure right of it", 470, -1300, 372 + 146, -1256, 4},
        {"upper door 4, left edge, figure left of it", 200, -1300, 372 + 3, -1256, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscenaPrueba q;
        q.interactiva(c.fx, c.fy);
        q.e->figura().mover(0);
        const QPoint sobre = pantalla(c.wx, c.wy, c.fx, c.fy);
        q.fotograma(sobre);
        q.e->clic(sobre);
        q.e->dobleClic();
        for (int i = 0; i < 600 && q.acciones.puertas.empty(); ++i)
            q.fotograma(sobre);
        EXPECT_EQ(q.acciones.puertas, std::vector<int>{c.codigo})
            << "stopped at " << q.e->FiguraX << ", " << q.e->FiguraY;
    }
}

// After the double click on middle door 2 the figure heads for it. A plain click back in the hall
// at world (440, -500) clears both the walk and the choice, so 300 frames open nothing and the
// figure ends short of y -658.
TEST_F(Puertas, AClickElsewhereEndsTheWalkToAChosenDoor) {
    p.interactiva(200, -600);
    p.e->figura().mover(0);
    const QPoint puerta = pantalla(365 + 75, -733, 200, -600);
    p.fotograma(puerta);
    p.e->clic(puerta);
    p.e->dobleClic();
    ASSERT_TRUE(p.e->HaciaPuertaCentro);
    // Back down to the hall, then along the door's band: nothing opens.
    const QPoint abajo = pantalla(440, -500, p.e->FiguraX, p.e->FiguraY);
    p.fotograma(abajo);
    p.e->clic(abajo);
    EXPECT_FALSE(p.e->HaciaPuertaCentro);
    EXPECT_EQ(p.e->PuertaCentroElegida, (std::array<bool, 3>{}));
    for (int i = 0; i < 300; ++i)
        p.fotograma(abajo);
    EXPECT_TRUE(p.acciones.puertas.empty());
    EXPECT_GT(p.e->FiguraY, -658);
}

// Hovering middle door 3 (world x 100) switches both statues and that door to their second
// pictures and shows the hand. Moving onto the floor puts them back; the door's name is compared
// in lower case, and the hand is checked gone only after a second frame there.
TEST_F(Puertas, HoveringMiddleDoorThreeTurnsBothStatues) {
    p.interactiva(0, -600);
    p.fotograma(pantalla(100 + 75, -808 + 75, 0, -600));
    EXPECT_EQ(p.e->estatua(0).imagen()->nombre(), QStringLiteral("faraon2"));
    EXPECT_EQ(p.e->estatua(1).imagen()->nombre(), QStringLiteral("faraon2"));
    EXPECT_EQ(p.e->puertaCentro(2).imagen()->nombre(), QStringLiteral("puerta2"));
    EXPECT_TRUE(p.acciones.mano);
    p.fotograma(pantalla(100 + 75, -500, 0, -600));
    EXPECT_EQ(p.e->estatua(0).imagen()->nombre(), QStringLiteral("faraon1"));
    EXPECT_EQ(p.e->estatua(1).imagen()->nombre(), QStringLiteral("faraon1"));
    EXPECT_EQ(p.e->puertaCentro(2).imagen()->nombre().toLower(), QStringLiteral("puertab"));
    p.fotograma(pantalla(100 + 75, -500, 0, -600));
    EXPECT_FALSE(p.acciones.mano);
}

// With the figure at (-200, -100) in the exit zone, the question comes on entering it, not on each
// frame inside. Stepping out to x -100 and back counts as a new entry and asks again.
TEST(Zonas, ExitZoneAsksOncePerEntryAndNeverTwiceAtOnce) {
    EscenaPrueba p;
    p.interactiva(-200, -100);
    // While the question is open, frames and clicks on the exit icon wait.
    p.acciones.durantePregunta = [&] {
        p.fotograma();
        p.e->SobreSalida = true;
        p.e->clic({10, 760});
    };
    p.fotograma();
    EXPECT_EQ(p.acciones.preguntas, 1);
    // Cleared so the frames that follow run no nested frames or clicks.
    p.acciones.durantePregunta = nullptr;
    for (int i = 0; i < 5; ++i)
        p.fotograma();
    EXPECT_EQ(p.acciones.preguntas, 1); // still in the zone: not again
    p.colocar(-100, -100);
    p.fotograma();
    p.colocar(-200, -100);
    p.fotograma();
    EXPECT_EQ(p.acciones.preguntas, 2);
}

// At x 1120 in the upper corridor, two frames inside the zone still open the certificates only
// once; the figure turns to face left and stops walking right.
TEST(Zonas, FarRightOpensTheCertificatesOnceAndFacesLeft) {
    EscenaPrueba p;
    p.interactiva(1120, -1300);
    p.fotograma();
    p.fotograma();
    EXPECT_EQ(p.acciones.dejadas, 1);
    EXPECT_EQ(p.imagenFigura(), QStringLiteral("manizq01"));
    EXPECT_FALSE(p.e->AndaDerecha);
}

// The help zone starts the help with false and the magnifier with true, so the flag tells which
// one asked.
TEST(Zonas, HelpZoneAndTheMagnifierStartTheHelp) {
    EscenaPrueba p;
    p.interactiva(320, -100);
    p.fotograma();
    EXPECT_EQ(p.acciones.ayudas, std::vector<bool>{false});
    // The magnifier sits right of the mini-map at the bottom left.
    EscenaPrueba q;
    q.interactiva(0, -600);
    q.e->figura().mover(0);
    const QPoint lupa(-6 + 140 + 20, 675 + 20);
    q.fotograma(lupa);
    EXPECT_TRUE(q.e->SobreLupa);
    q.e->clic(lupa);
    EXPECT_EQ(q.acciones.ayudas, std::vector<bool>{true});
}

// One frame with the pointer in a corner is drawn off screen, and the fixture's colours mark the
// figure, the door, the floor and the mini-map.
TEST(Render, OffscreenFrameShowsFigureDoorFloorAndMiniMap) {
    EscenaPrueba p;
    p.interactiva(100, -600);
    p.e->figura().mover(0);
    p.fotograma({20, 20});
    const QImage& img = p.superficie.frontal();
    struct {
        QPoint punto;
        QRgb color;
        const char* que;
    } const sondas[] = {
        {{512, 380}, prueba::ColorFigura, "the figure in the middle"},
        {{600, 150}, prueba::ColorPuerta, "middle door 3 above it"},
        {{300, 300}, prueba::ColorSuelo, "the floor"},
        {{20, 720}, prueba::ColorMapa, "the mini-map at the bottom left"},
    };
    for (const auto& s : sondas)
        EXPECT_EQ(img.pixel(s.punto), s.color) << s.que;
}

TEST(Render, TwoClicksTowardsTheFrontWallLeaveTheFigureInFrontOfIt) {
    // After the introduction, two clicks at the bottom right: the figure
    // walks down the entrance until the front wall stops it, in sight.
    EscenaPrueba p({}, 2000, 'H');
    p.interactiva(60, -252);
    const QPoint abajo(900, 560);
    // Each round is a click at (900, 560) followed by 200 frames, enough for that walk to end at
    // the wall.
    for (int clic = 0; clic < 2; ++clic) {
        p.fotograma(abajo);
        p.e->clic(abajo);
        for (int i = 0; i < 200; ++i)
            p.fotograma(abajo);
    }
    EXPECT_FALSE(p.e->AndaAbajo);
    // Stopped within one walking step of the wall's top.
    EXPECT_NEAR(p.e->figura().y + p.e->figura().alto, escena::kParedFrontalY, 5);
    // Its feet are drawn above the wall, the wall below them.
    const QImage& img = p.superficie.frontal();
    // The probes sit 8 pixels above and below screen y 300 + 168: the figure's colour above, the
    // wall's grey 0x606060 below.
    EXPECT_EQ(img.pixel(512, 300 + 168 - 8), prueba::ColorFigura);
    EXPECT_EQ(img.pixel(512, 300 + 168 + 8), 0xff606060);
}

// For every theme the sprite list must load, the decoration and sound lists must load when named,
// and the sounds must hold "inicio". A scene built from these lists must then not throw.
TEST_F(ListasInstaladas, EveryThemeBuildsItsSceneFromTheShippedLists) {
    for (char l : {'H', 'I', 'C', 'N', 'A', 'P'}) {
        const escena::TemaEscena* t = escena::temaPorLetra(l);
        ASSERT_NE(t, nullptr);
        dx::ListaImagenes tema, deco;
        const auto r = tema.cargar(dir.filePath(t->listaSprites));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        if (!t->listaDecoracion.isEmpty()) {
            ASSERT_TRUE(deco.cargar(dir.filePath(t->listaDecoracion)).ok);
        }
        if (!t->listaOndas.isEmpty()) {
            dx::ListaOndas ondas;
            ASSERT_TRUE(ondas.cargar(dir.filePath(t->listaOndas)).ok);
            EXPECT_NE(ondas.buscar(QStringLiteral("inicio")), nullptr);
        }
        prueba::AccionesGrabadas acciones;
        escena::ConfigEscena c;
        c.letraTema = l;
        EXPECT_NO_THROW(escena::Escena(
            c, comun, tema, t->listaDecoracion.isEmpty() ? nullptr : &deco, false, acciones))
            << l;
    }
}

// Each theme is built from the installed lists and drawn at four places for 30 frames each. The
// centre pixel must be the shirt's colour at every place, and captures are named by theme letter,
// x and y.
TEST_F(ListasInstaladas, EachThemeRendersItsBuildingAroundTheFigure) {
    // Set SENDALIA_CAPTURAS to a folder to keep the frames as PNG.
    const QString capturas = qEnvironmentVariable("SENDALIA_CAPTURAS");
    struct {
        int x, y;
        const char* donde;
    } const lugares[] = {{60, -100, "entrance"},
                         {100, -640, "middle corridor"},
                         {-300, -1300, "upper corridor left"},
                         {700, -1300, "upper corridor right"}};
    for (char l : {'H', 'I', 'C', 'N', 'A', 'P'}) {
        escena::ConfigEscena c;
        c.letraTema = l;
        c.NombreCentro = QStringLiteral("IES Miguel de Cervantes");
        c.textoUI = [](int n) { return QStringLiteral("Texto %1").arg(n); };
        prueba::EscenaInstalada instalada;
        ASSERT_TRUE(instalada.construir(dir.path(), comun, c)) << l;
        escena::Escena& e = *instalada.e;
        dx::Superficie sup;
        sup.inicializar();
        for (const auto& lugar : lugares) {
            // The introduction text is on only for the entrance place, the one at y -100.
            e.PresentacionTexto = lugar.y == -100;
            e.figura().x = lugar.x;
            e.figura().y = lugar.y;
            e.figura().mover(0);
            e.figura().ponerZ(3); // as after the first click
            for (int i = 0; i < 30; ++i)
                e.fotograma(sup, QPoint(200, 200));
            const QImage& img = sup.frontal();
            // The figure's shirt in the middle of the screen.
            EXPECT_EQ(img.pixel(512, 380), qRgb(196, 44, 40)) << l << " " << lugar.donde;
            if (!capturas.isEmpty())
                img.save(QStringLiteral("%1/%2_%3_%4.png")
                             .arg(capturas)
                             .arg(QLatin1Char(l))
                             .arg(lugar.x)
                             .arg(lugar.y));
        }
    }
}

} // namespace
