// The playing scene: waves, stage checks, lives, the ship's fire and the
// boss, driven frame by frame without a window.
#include "juego_fixture.h"

#include "platform/dx/superficie.h"

#include <gtest/gtest.h>

using juego::Partida;
using juego::TEnemyBoss;
using juego::TEnemyOleada;
using juego::TPlayerSprite;
using juego::TTamaSprite;

namespace {

// Runs the game's playing scene without a window, through a fixture that builds a Partida over
// test images, an input object and a recorder of the actions the game asks for. The fixture seeds
// the random generator with 7 and replaces the clock with the field ahora, so frames and timings
// repeat exactly. Tests then set the game's counters directly and either call ComprobarEtapa or
// step frames on a 640×480 surface. Results are read from the scene's fields, the live sprites in
// draw order and the recorded actions. Member order matters: imagenes, entrada and acciones are
// declared before partida, so they already exist when its constructor receives them.
class PartidaTest : public ::testing::Test {
protected:
    PartidaTest() : partida(imagenes, entrada, acciones) {
        prueba::imagenesJuego(imagenes);
        partida.azar.seed(7);
        // The lambda reads ahora through this, so a test that changes ahora moves the game's clock
        // without waiting.
        partida.reloj = [this] { return ahora; };
        partida.reiniciar();
        partida.JuegoEnMarcha = true;
        sup.inicializar();
    }

    // Walks the engine's draw order and keeps the sprites of one type that are not dead, so a
    // dying sprite still listed there is not counted.
    template <typename T> std::vector<T*> sprites() {
        std::vector<T*> r;
        for (dx::Sprite* s : partida.motor().ordenDibujo())
            if (auto* t = dynamic_cast<T*>(s); t && !t->muerto())
                r.push_back(t);
        return r;
    }
    TPlayerSprite* nave() {
        auto v = sprites<TPlayerSprite>();
        return v.empty() ? nullptr : v.front();
    }
    void jugar() { partida.CambiarEscena(2); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            partida.fotograma(sup);
    }

    dx::ListaImagenes imagenes;
    dx::Entrada entrada;
    prueba::AccionesGrabadas acciones;
    Partida partida;
    dx::Superficie sup{640, 480};
    // The value the replaced clock returns, counted in milliseconds, as the title test's 300 ms
    // prompt timing relies on.
    std::uint32_t ahora = 1000;
};

} // namespace

// Each case sets the kill count, which stage questions are still pending, the answers already
// given to sets 1 and 2, and the wave position and clock, then runs one ComprobarEtapa. Worked:
// four kills with set 1 pending open set 1 at level 0. When set 1 already has 5 answers it is not
// opened, and the level becomes 80 instead. Scene 3 marks a stage break.
TEST_F(PartidaTest, stageChecksOpenSetsAndBreakToTheTitle) {
    struct Caso {
        const char* nombre;
        int bajas;
        bool uno, dos;
        int siSerie1, siSerie2;
        int indice, reloj;
        std::vector<int> abiertos;
        int escena;
        bool naveNueva, jefe;
        int nivel;
    } const casos[] = {
        {"three kills: nothing yet", 3, true, false, 0, 0, 0, 0, {}, 2, true, false, -1},
        {"fourth kill opens set 1 with the fuel of 0",
         4,
         true,
         false,
         0,
         0,
         0,
         0,
         {1},
         2,
         true,
         false,
         0},
        {"set 1 already fuelled: applied, not opened",
         4,
         true,
         false,
         5,
         0,
         0,
         0,
         {},
         2,
         true,
         false,
         80},
        {"thirteenth kill opens set 2 and breaks",
         13,
         false,
         true,
         0,
         0,
         0,
         0,
         {2},
         3,
         false,
         false,
         0},
        {"second check breaks even with set 2 answered",
         13,
         false,
         true,
         0,
         4,
         0,
         0,
         {},
         3,
         false,
         false,
         64},
        {"waves passed with 20 kills: break, no boss",
         20,
         false,
         false,
         0,
         0,
         27,
         651,
         {},
         3,
         false,
         false,
         -1},
        {"waves passed with 21 kills: set 3 and the boss",
         21,
         false,
         false,
         0,
         0,
         27,
         651,
         {3},
         3,
         false,
         true,
         -1},
        {"boss entry reached but clock not past 650",
         21,
         false,
         false,
         0,
         0,
         27,
         650,
         {},
         2,
         true,
         false,
         -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        partida.reiniciar();
        // Resetting both the game and the recorder keeps one case's opened sets and level from
        // leaking into the next.
        acciones = {};
        partida.EscenaActual = 2;
        partida.BajasOvni = c.bajas;
        partida.EtapaUnoPendiente = c.uno;
        partida.EtapaDosPendiente = c.dos;
        partida.cuestionario.SiSerie = {c.siSerie1, c.siSerie2, 0};
        partida.IndiceOleada = c.indice;
        partida.RelojOleadas = c.reloj;
        partida.ComprobarEtapa();
        EXPECT_EQ(acciones.cuestionarios, c.abiertos);
        EXPECT_EQ(partida.EscenaActual, c.escena);
        EXPECT_EQ(partida.NaveNueva, c.naveNueva);
        EXPECT_EQ(partida.JefePermitido, c.jefe);
        EXPECT_EQ(acciones.nivel, c.nivel);
    }
}

// Entering play with 5 kills restarts the wave clock at 200. The next frame releases the entries
// after those already counted, all at x = 640 but at different heights, leaving the index at 8.
TEST_F(PartidaTest, waveClockRestartsFromTheKillCount) {
    partida.BajasOvni = 5;
    jugar();
    EXPECT_EQ(partida.RelojOleadas, 200);
    frames(1);
    // Entries 0-4 count as destroyed; 5, 6 and 7 appear together.
    auto enemigos = sprites<TEnemyOleada>();
    ASSERT_EQ(enemigos.size(), 3u);
    EXPECT_DOUBLE_EQ(enemigos[0]->x, 640);
    EXPECT_DOUBLE_EQ(enemigos[0]->y, 180);
    EXPECT_DOUBLE_EQ(enemigos[2]->y, 420);
    EXPECT_EQ(partida.IndiceOleada, 8);
}

// Reaching entry 27 is not enough; the boss appears on the next frame once JefePermitido is set.
TEST_F(PartidaTest, bossWaitsForPermission) {
    partida.BajasOvni = 21;
    partida.EtapaUnoPendiente = false;
    jugar();
    partida.RelojOleadas = 640;
    frames(1);
    EXPECT_EQ(partida.IndiceOleada, 27);
    EXPECT_TRUE(sprites<TEnemyBoss>().empty());
    partida.JefePermitido = true;
    frames(1);
    EXPECT_EQ(sprites<TEnemyBoss>().size(), 1u);
}

TEST_F(PartidaTest, lostShipCostsOneLifeAndEndsTheScene) {
    jugar();
    TPlayerSprite* n = nave();
    ASSERT_TRUE(n);
    n->modo = TPlayerSprite::Perdida;
    n->contador = 501;
    frames(1);
    EXPECT_EQ(partida.Vidas, 2);
    EXPECT_EQ(partida.EscenaActual, 3);
    EXPECT_TRUE(acciones.sonidos.contains(QStringLiteral("SceneMov")));
    EXPECT_EQ(partida.motor().cantidad(), 0); // the playing scene was left
}

// With one life left, the loss and the stage break fall on the same frame and must cost only that
// one life. The later steps check that the old ship is not counted again after returning through
// the title.
TEST_F(PartidaTest, shipLostOnAStageBreakNeverCostsASecondLife) {
    partida.Vidas = 1;
    partida.BajasOvni = 13;
    partida.EtapaUnoPendiente = false;
    partida.EtapaDosPendiente = true;
    partida.cuestionario.SiSerie = {4, 4, 0};
    jugar();
    TPlayerSprite* n = nave();
    n->modo = TPlayerSprite::Perdida;
    n->contador = 501;
    // The same frame reports the loss and breaks the stage.
    frames(1);
    EXPECT_EQ(partida.Vidas, 0);
    // Back through the title into play: the old ship is not counted again
    // and a new one flies.
    for (int i = 0; i < 5 && partida.EscenaActual != 1; ++i)
        frames(1);
    // Up to five frames are stepped above to reach the title.
    EXPECT_EQ(partida.EscenaActual, 1);
    partida.Vidas = 1; // as if a new game had started
    jugar();
    frames(40);
    EXPECT_EQ(partida.Vidas, 1);
    bool vuela = false;
    for (auto* s : sprites<TPlayerSprite>())
        vuela = vuela || s->modo == TPlayerSprite::Volando;
    EXPECT_TRUE(vuela);
}

// Losing with 0 lives keeps 0. On the title, Boton1 then starts a new game, recorded once in
// inicios.
TEST_F(PartidaTest, livesNeverGoBelowZeroAndTheTitleStartsANewGame) {
    partida.Vidas = 0;
    jugar();
    TPlayerSprite* n = nave();
    n->modo = TPlayerSprite::Perdida;
    n->contador = 501;
    frames(1);
    EXPECT_EQ(partida.Vidas, 0);
    frames(1); // the end scene goes to the title
    ASSERT_EQ(partida.EscenaActual, 1);
    entrada.asignarTecla(Qt::Key_Space, dx::Estado::Boton1);
    entrada.teclaPulsada(Qt::Key_Space);
    entrada.leer();
    frames(1);
    EXPECT_EQ(acciones.inicios, 1);
}

// With the fire key held and a limit of 2, the game's count of live bullets must equal the bullet
// sprites on every frame, reaching the limit but never passing it.
TEST_F(PartidaTest, shipFiresWithinItsLimitAndBulletsFreeTheirPlace) {
    partida.LimiteDisparos = 2;
    entrada.asignarTecla(Qt::Key_Z, dx::Estado::Boton1);
    entrada.teclaPulsada(Qt::Key_Z);
    jugar();
    entrada.leer();
    frames(30);
    // One shot every 7 frames at most, never more than the limit alive.
    EXPECT_LE(sprites<TTamaSprite>().size(), 2u);
    EXPECT_EQ(partida.DisparosVivos, static_cast<int>(sprites<TTamaSprite>().size()));
    int maximo = 0;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        maximo = std::max(maximo, partida.DisparosVivos);
        EXPECT_EQ(partida.DisparosVivos, static_cast<int>(sprites<TTamaSprite>().size()));
    }
    EXPECT_EQ(maximo, 2);
    // Bullets leave on the right, so the ship keeps firing.
    EXPECT_GT(nave()->UltimoDisparo, 1000);
}

// The boss is created directly and moved in 16-unit steps until its entry ends. Eleven hits leave
// VidaJefe at 1, with one sound each. The twelfth switches it to mode 2, no longer hittable, and
// its next move marks the boss defeated and sets the remaining counter to 00.
TEST_F(PartidaTest, bossTakesElevenHitsAndFallsToTheTwelfth) {
    jugar();
    auto& jefe = partida.motor().crear<TEnemyBoss>(partida);
    jefe.x = 640;
    jefe.y = 200;
    // Entering: cannot be hit.
    EXPECT_FALSE(jefe.colisiona);
    while (jefe.modo == 0)
        jefe.mover(16);
    EXPECT_LE(jefe.x, 450);
    EXPECT_TRUE(jefe.colisiona);
    for (int i = 0; i < 11; ++i)
        jefe.RecibirDisparo();
    EXPECT_EQ(jefe.modo, 1);
    EXPECT_EQ(partida.VidaJefe, 1);
    EXPECT_EQ(acciones.sonidos.count(QStringLiteral("kan!!")), 11);
    jefe.RecibirDisparo();
    EXPECT_EQ(jefe.modo, 2);
    EXPECT_FALSE(jefe.colisiona);
    jefe.mover(16);
    EXPECT_TRUE(partida.JefeDerrotado);
    EXPECT_EQ(acciones.muertos, QStringLiteral("00"));
    // After 1000 units the scene ends once, with the closing list.
    for (int i = 0; i < 80; ++i)
        frames(1);
    EXPECT_EQ(acciones.finales, 1);
    EXPECT_TRUE(acciones.ultimoJefe);
}

// The remaining-enemies text is two digits in each case here, and 00 whenever the last argument is
// true.
TEST_F(PartidaTest, remainingEnemiesCounter) {
    EXPECT_EQ(juego::TextoMuertos(0, 12, false), QStringLiteral("40"));
    EXPECT_EQ(juego::TextoMuertos(27, 1, false), QStringLiteral("02"));
    EXPECT_EQ(juego::TextoMuertos(40, 12, false), QStringLiteral("00"));
    EXPECT_EQ(juego::TextoMuertos(3, 12, true), QStringLiteral("00"));
    EXPECT_EQ(acciones.muertos, QStringLiteral("40")); // a new game
}

// Positions 1 to 4 give 5 − position lives and an enemy speed of 0.15 per position, with enemy
// bullets twice as fast. The ship's speed and the fuel of 4 answers are the same at every
// position.
TEST_F(PartidaTest, difficultySetsLivesAndEnemySpeeds) {
    struct Caso {
        int posicion, vidas;
        double enemigo, disparo;
    } const casos[] = {{1, 4, 0.15, 0.3}, {2, 3, 0.3, 0.6}, {3, 2, 0.45, 0.9}, {4, 1, 0.6, 1.2}};
    for (const auto& c : casos) {
        partida.reiniciar();
        partida.cambiarDificultad(c.posicion);
        EXPECT_EQ(partida.Vidas, c.vidas);
        EXPECT_DOUBLE_EQ(partida.VelocidadEnemigo, c.enemigo);
        EXPECT_DOUBLE_EQ(partida.VelocidadDisparoEnemigo, c.disparo);
        // Before any set was accepted, the fuel of 4 answers.
        EXPECT_EQ(partida.cuestionario.SiUltimaSerie, 4);
        EXPECT_DOUBLE_EQ(partida.VelocidadNave, 0.5);
        EXPECT_EQ(acciones.nivel, 64);
    }
}

TEST_F(PartidaTest, titleWavesTheLogoAndBlinksThePrompt) {
    partida.textoPortada = QStringLiteral("PULSA");
    partida.CambiarEscena(1);
    frames(1);
    const QImage quieto = sup.frontal().copy();
    // Half a swell later the logo waves: rows are shifted. A frame draws
    // with the clock as it was and then advances it.
    ahora += 60 * 128;
    frames(2);
    EXPECT_NE(sup.frontal().copy(150, 100, 400, 77), quieto.copy(150, 100, 400, 77));
    // The prompt shows for 300 ms and hides for the next 300.
    auto hayTexto = [&] {
        const QImage z = sup.frontal().copy(160, 300, 200, 30);
        for (int y = 0; y < z.height(); ++y)
            for (int x = 0; x < z.width(); ++x)
                if (qRed(z.pixel(x, y)) > 200 && qGreen(z.pixel(x, y)) > 200 &&
                    qBlue(z.pixel(x, y)) < 80)
                    return true;
        return false;
    };
    // Restarting the clock puts the blink at the start of its visible 300 ms, so one frame shows
    // the prompt and 310 ms later it is hidden.
    partida.ReiniciarReloj();
    frames(1);
    EXPECT_TRUE(hayTexto());
    ahora += 310;
    frames(2);
    EXPECT_FALSE(hayTexto());
}
