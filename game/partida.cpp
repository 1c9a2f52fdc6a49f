/*
 * Runs the game: a title scene, a play scene and a stage-break scene, with sprite classes for the
 * ship, its shots, star layers, explosions, wave enemies, the boss and the boss's shots. Each
 * frame, fotograma draws the current scene, applies any scene change requested meanwhile through
 * EscenaSiguiente, and flips the surface. Sprites talk to each other only through Partida's public
 * fields, such as speeds, live-shot and kill counts, and the boss's life and hit flags, and reach
 * sound, palette and LED panels through acciones(). During play, enemies spawn from a timed table,
 * and kill counts open the questionnaires and apply the fuel settings that tune the speeds.
 * reiniciar must precede a new game, because it resets every one of those fields and empties the
 * engine.
 */
#include "game/partida.h"

#include "platform/dx/efectos.h"
#include "platform/dx/entrada.h"
#include "platform/dx/listaimagenes.h"
#include "platform/dx/superficie.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace juego {

double cos256(int i) {
    // The table is built once, on the first call, and covers one full turn in 256 steps. The mask
    // wraps any index, negative ones included: cos256(64) is cos(pi/2) = 0, and cos256(-1) reads
    // entry 255.
    static const std::array<double, 256> tabla = [] {
        std::array<double, 256> t{};
        for (int k = 0; k < 256; ++k)
            t[static_cast<std::size_t>(k)] = std::cos(2 * std::numbers::pi * k / 256.0);
        return t;
    }();
    return tabla[static_cast<std::size_t>(i & 255)];
}

// The spawning loop stops at the first entry whose tiempo is later than the wave clock, so entries
// must stay in nondecreasing time order. The last entry is the boss, which the loop holds back
// until JefePermitido.
const std::array<EntradaOleada, NumOleadas> TablaEnemigos = {{
    {100, ClaseEnemigo::Ovni, 0, 0},       {100, ClaseEnemigo::Ovni, 0, 120},
    {100, ClaseEnemigo::Ovni, 0, 240},     {100, ClaseEnemigo::Ovni, 0, 360},
    {200, ClaseEnemigo::Ovni, 0, 60},      {200, ClaseEnemigo::Ovni, 0, 180},
    {200, ClaseEnemigo::Ovni, 0, 300},     {200, ClaseEnemigo::Ovni, 0, 420},
    {300, ClaseEnemigo::Ovni, 0, -60},     {300, ClaseEnemigo::Ovni, 0, 60},
    {300, ClaseEnemigo::Ovni, 0, 180},     {300, ClaseEnemigo::Ovni, 0, 300},
    {400, ClaseEnemigo::Atacante, 0, 100}, {420, ClaseEnemigo::Atacante, 0, 200},
    {440, ClaseEnemigo::Atacante, 0, 300}, {450, ClaseEnemigo::Atacante, 0, 200},
    {455, ClaseEnemigo::Atacante, 0, 100}, {460, ClaseEnemigo::Ovni, 0, 40},
    {470, ClaseEnemigo::Ovni, 0, 140},     {480, ClaseEnemigo::Ovni, 0, 240},
    {490, ClaseEnemigo::Ovni, 0, 240},     {500, ClaseEnemigo::Ovni, 0, 340},
    {520, ClaseEnemigo::Atacante, 0, 140}, {530, ClaseEnemigo::Atacante, 0, 240},
    {540, ClaseEnemigo::Atacante, 0, 340}, {550, ClaseEnemigo::Atacante, 0, 240},
    {560, ClaseEnemigo::Atacante, 0, 440}, {600, ClaseEnemigo::Jefe, 0, 200},
}};

int RelojInicialOleadas(int k) {
    // The wave clock restarts according to progress: 0 to 3 kills start at 0, 4 to 7 at 200, and
    // so on up to 500. Combined with Lanzados, a play scene resumed after a break skips the early
    // waves without respawning them.
    if (k < 4)
        return 0;
    if (k < 8)
        return 200;
    if (k < 12)
        return 300;
    if (k < 16)
        return 400;
    return 500;
}

QString TextoMuertos(int k, int vidaJefe, bool jefeDerrotado) {
    if (jefeDerrotado)
        return QStringLiteral("00");
    // Enemies met again after a stage break can be destroyed twice over,
    // so the count is kept within the display's two digits.
    const int n = std::clamp(NumOleadas - k + vidaJefe, 0, 99);
    // The count is zero-padded to two digits, so 5 remaining enemies show as "05".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------
// Sprites.

void SpriteJuego::usar(const char* nombre, bool bucle) {
    ponerImagen(juego.imagen(nombre));
    animarTodo(VelocidadAnimacion);
    animBucle = bucle;
}

TPlayerSprite::TPlayerSprite(dx::MotorSprites& m, Partida& p) : SpriteJuego(m, p) {
    usar("Machine");
    x = 20;
    y = 240 - alto / 2;
    ponerZ(2);
}

void TPlayerSprite::mover(double n) {
    // Timers advance by whole units only, and the fraction of n is dropped.
    const int cuenta = static_cast<int>(n);
    if (modo == Volando) {
        SpriteImagen::mover(n);
        const dx::Entrada& e = juego.entrada();
        const double paso = juego.VelocidadNave * n;
        if (e.pulsado(dx::Estado::Arriba))
            y -= paso;
        if (e.pulsado(dx::Estado::Abajo))
            y += paso;
        if (e.pulsado(dx::Estado::Izquierda))
            x -= paso;
        if (e.pulsado(dx::Estado::Derecha))
            x += paso;
        // The ship is kept fully inside the play area.
        x = std::clamp(x, 0.0, static_cast<double>(AnchoJuego - ancho));
        y = std::clamp(y, 0.0, static_cast<double>(AltoJuego - alto));
        // Firing needs the button held, fewer live shots than the limit, and at least 100 units
        // since the last shot. The count is paired with the decrement in the shot's destructor, so
        // it falls again however the shot dies.
        if (e.pulsado(dx::Estado::Boton1) && juego.DisparosVivos < juego.LimiteDisparos &&
            contador - UltimoDisparo >= 100) {
            auto& bala = motor().crear<TTamaSprite>(juego);
            bala.x = x + ancho;
            bala.y = y + alto / 2 - bala.alto / 2;
            bala.ponerZ(10);
            ++juego.DisparosVivos;
            UltimoDisparo = contador;
        }
        comprobarColision();
    } else if (modo == Explotando) {
        SpriteImagen::mover(n);
        // The explosion plays for 200 units. The counter then restarts for the 500-unit wait
        // before the loss is reported.
        if (contador > 200) {
            contador = 0;
            modo = Perdida;
            visible = false;
        }
    } else if (modo == Perdida) {
        if (contador > 500) {
            // The loss is reported once: a ship left in the engine by a
            // stage break must not cost a second life later.
            modo = Avisada;
            juego.Vidas = std::max(0, juego.Vidas - 1);
            juego.terminarEscena();
        }
    }
    contador += cuenta;
}

void TPlayerSprite::alChocar(dx::Sprite& otro, bool& hecho) {
    // Any TEnemy kills the ship, the boss's shots included, since they derive from TEnemy.
    // Collisions are switched off at once, so one crash explodes the ship only once.
    if (!dynamic_cast<TEnemy*>(&otro))
        return;
    juego.acciones().tocarSonido(QStringLiteral("Explosion"));
    colisiona = false;
    contador = 0;
    modo = Explotando;
    usar("Explosion", false);
    hecho = true;
}

TTamaSprite::TTamaSprite(dx::MotorSprites& m, Partida& p) : SpriteJuego(m, p) {
    usar("Bounce");
    ponerZ(2);
}

TTamaSprite::~TTamaSprite() {
    --juego.DisparosVivos;
}

void TTamaSprite::mover(double n) {
    SpriteImagen::mover(n);
    x += juego.VelocidadDisparo * n;
    if (x >= AnchoJuego)
        morir();
    comprobarColision();
}

void TTamaSprite::alChocar(dx::Sprite& otro, bool& hecho) {
    auto* e = dynamic_cast<TEnemy*>(&otro);
    // Enemy shots are ignored, and a shot already marked dead is skipped, so one shot cannot
    // strike two enemies in the same step.
    if (!e || dynamic_cast<TEnemyTama*>(&otro) || muerto())
        return;
    e->RecibirDisparo();
    morir();
    hecho = true;
}

void TScrollBackground::mover(double n) {
    // The three layers use factors 0.5, 1 and 2, which moves them at different speeds for depth.
    x -= n * 0.06 * factor;
}

TBakuhatu::TBakuhatu(dx::MotorSprites& m, Partida& p) : SpriteJuego(m, p) {
    usar("Explosion");
    colisiona = false;
    // A random start frame keeps several explosions from animating in step.
    if (animCuenta > 0)
        animPosicion = p.Random(animCuenta);
    ponerZ(10);
}

void TBakuhatu::mover(double n) {
    SpriteImagen::mover(n);
    // While the boss is being hit, its debris is pushed right by 10 each step.
    if (juego.JefeTocado)
        x += 10;
}

void TEnemy::RecibirDisparo() {
    --vida;
    // Once the boss's shared life counter has gone below zero, any enemy hit is destroyed
    // outright. Collision is switched off first, so further shots pass through while it explodes.
    if (vida <= 0 || juego.VidaJefe < 0) {
        colisiona = false;
        Impacto(true);
    } else {
        Impacto(false);
    }
}

void TEnemy::Impacto(bool destruido) {
    if (destruido)
        juego.acciones().tocarSonido(QStringLiteral("Explosion"));
}

TEnemyTama::TEnemyTama(dx::MotorSprites& m, Partida& p, TEnemy& d) : TEnemy(m, p), dueno(d) {
    usar("Bounce");
    ponerZ(1);
}

void TEnemyTama::mover(double n) {
    SpriteImagen::mover(n);
    x -= juego.VelocidadDisparoEnemigo * n;
    // The shot dies only once it is wholly past the left edge.
    if (x < -ancho)
        morir();
}

TEnemyOleada::TEnemyOleada(dx::MotorSprites& m, Partida& p, const char* imagen, bool atacante)
    : TEnemy(m, p), atacante(atacante) {
    usar(imagen);
}

void TEnemyOleada::mover(double n) {
    SpriteImagen::mover(n);
    if (modo == 0) {
        // Attackers speed up over time by contador/128, which as integer division adds a whole
        // pixel every 128 units. The vertical wave is cos256(contador/15), so it repeats every
        // 256*15 = 3840 units.
        x -= juego.VelocidadEnemigo * n + (atacante ? contador / 128 : 0);
        y += 2 * cos256(contador / 15);
        if (x < -ancho)
            morir();
    } else if (modo == 2) {
        x -= juego.VelocidadEnemigo * n;
        // In mode 2, the wreck drifts with the enemies for 200 units and then dies.
        if (contador > 200)
            morir();
    }
    contador += static_cast<int>(n);
}

void TEnemyOleada::Impacto(bool destruido) {
    if (!destruido)
        return;
    juego.acciones().tocarSonido(QStringLiteral("Explosion"));
    modo = 2;
    contador = 0;
    // Kills are counted by kind when the enemy is destroyed, not when it leaves the screen.
    if (atacante)
        ++juego.BajasAtacante;
    else
        ++juego.BajasOvni;
    usar("Explosion", false);
}

TEnemyBoss::TEnemyBoss(dx::MotorSprites& m, Partida& p) : TEnemy(m, p) {
    usar("Enemy-boss");
    colisionPixel = true;
    // Collisions stay off until the boss has reached its position. Its 12 lives match the VidaJefe
    // that reiniciar sets.
    colisiona = false;
    vida = 12;
}

void TEnemyBoss::escombro() {
    auto& b = motor().crear<TBakuhatu>(juego);
    b.x = x + juego.Random(ancho) - 16;
    b.y = y + juego.Random(alto) - 16;
}

void TEnemyBoss::mover(double n) {
    SpriteImagen::mover(n);
    const int cuenta = static_cast<int>(n);
    if (modo == 0) {
        if (x > 450)
            x -= juego.VelocidadEnemigo * n;
        // Arriving at x 450 enables hits and starts the first burst of fire.
        if (x <= 450) {
            colisiona = true;
            modo = 1;
            disparando = true;
        }
        y += 5 * cos256(reloj / 15);
    } else if (modo == 1) {
        y += 5 * cos256(reloj / 15);
        if (disparando) {
            if (relojRafaga > 100) {
                auto& t = motor().crear<TEnemyTama>(juego, *this);
                t.x = x - t.ancho;
                t.y = y + alto / 2 - t.alto / 2;
                ++disparos;
                // After each shot, the burst ends with chance disparos/10: 1 in 10 after the first
                // shot, 3 in 10 after the third, and certainly by the tenth.
                if (juego.Random(10) < disparos)
                    disparando = false;
                relojRafaga = 0;
            }
            relojRafaga += cuenta;
        } else {
            relojRafaga += cuenta;
            // A pause lasts at least 200 units and ends before 700, since Random(500) gives 0 to
            // 499.
            if (juego.Random(500) + 200 < relojRafaga) {
                disparando = true;
                disparos = 0;
                relojRafaga = 0;
            }
        }
    } else if (modo == 2) {
        // Mode 2 runs once. It scatters 16 pieces of debris and shows "00", and the kill LED in
        // EscenaJuego stops updating from then on.
        for (int i = 0; i < 16; ++i)
            escombro();
        juego.JefeDerrotado = true;
        juego.acciones().ledMuertos(TextoMuertos(0, 0, true));
        modo = 3;
    } else if (modo == 3) {
        if (reloj > 1000) {
            // Reported once, like the ship's loss.
            modo = 4;
            juego.terminarEscena();
        }
    }
    reloj += cuenta;
}

void TEnemyBoss::Impacto(bool destruido) {
    if (destruido) {
        juego.acciones().tocarSonido(QStringLiteral("Explosion"));
        modo = 2;
        reloj = 0;
        // The destroyed branch clears the hit flag so the last debris stops being pushed. It
        // resets reloj, so the 1000-unit wait in mode 3 counts from the explosion.
        juego.JefeTocado = false;
        return;
    }
    juego.JefeTocado = true;
    escombro();
    juego.acciones().tocarSonido(QStringLiteral("kan!!"));
    // The boss's own vida is already decremented in RecibirDisparo. This decrement is the shared
    // counter shown on the kill LED.
    --juego.VidaJefe;
}

// ---------------------------------------------------------------------------
// The game.

Partida::Partida(const dx::ListaImagenes& imagenes, dx::Entrada& entrada, AccionesJuego& acciones)
    : imagenes_(imagenes), entrada_(entrada), acciones_(acciones) {
    // All games share one timer that starts on the first call and reads milliseconds as 32 bits.
    // AvanzarReloj subtracts these values as unsigned numbers, so a wrap still yields the right
    // difference.
    reloj = [] {
        static QElapsedTimer t = [] {
            QElapsedTimer e;
            e.start();
            return e;
        }();
        return static_cast<std::uint32_t>(t.elapsed());
    };
}

int Partida::Random(int m) {
    // A range below 1 returns 0, which lets callers pass a count that may be 0, such as a frame
    // count divided down.
    if (m < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, m - 1)(azar);
}

const dx::ImagenDX* Partida::imagen(const char* nombre) const {
    return imagenes_.buscar(QString::fromLatin1(nombre));
}

void Partida::reiniciar() {
    VelocidadEnemigo = 0.3;
    VelocidadNave = 0.5;
    VelocidadDisparo = 1.0;
    VelocidadDisparoEnemigo = 0.6;
    LimiteDisparos = 8;
    VidaJefe = 12;
    Vidas = 3;
    JefePermitido = false;
    NaveNueva = true;
    BajasOvni = 0;
    BajasAtacante = 0;
    EtapaUnoPendiente = true;
    EtapaDosPendiente = false;
    CarburanteSuficiente = true;
    JefeTocado = false;
    JefeDerrotado = false;
    // Every table entry counts as unlaunched again. Forgetting the last shown LED strings makes
    // the next play frame send the lives and kill counts anew.
    Lanzados.fill(false);
    cuestionario.nuevaPartida();
    // Sprites of an earlier game (a stage break leaves them) go too.
    motor_.vaciar();
    ultimoMuertos_.clear();
    ultimoVidas_.clear();
    // "40" is the kill display's starting value for a full game.
    acciones_.ledMuertos(QStringLiteral("40"));
    acciones_.nivelCarburante(0);
}

void Partida::ReiniciarReloj() {
    RelojEscena = 0;
    UltimoTick = reloj();
}

void Partida::AvanzarReloj() {
    const std::uint32_t t = reloj();
    if (t != UltimoTick) {
        RelojEscena += t - UltimoTick;
        UltimoTick = t;
    }
}

void Partida::terminarEscena() {
    // The change is only requested. fotograma applies it after the current scene has finished its
    // frame.
    EscenaSiguiente = 3;
    acciones_.tocarSonido(QStringLiteral("SceneMov"));
    acciones_.fundirPaleta(qRgb(0, 0, 0), 300);
    acciones_.pausa(200);
}

void Partida::fotograma(dx::Superficie& s) {
    // When the surface cannot draw, the frame is skipped entirely, with no scene work and no flip.
    if (!s.puedeDibujar())
        return;
    QImage& trasera = s.trasera();
    switch (EscenaActual) {
    case 1:
        EscenaTitulo(trasera);
        break;
    case 2:
        EscenaJuego(trasera);
        break;
    case 3:
        // Scene 3 lasts a single frame and goes straight back to the title. Because ComprobarEtapa
        // entered it without CambiarEscena, the play scene's sprites are never emptied on this
        // path.
        CambiarEscena(1);
        break;
    default:
        break;
    }
    if (EscenaSiguiente != 0) {
        CambiarEscena(EscenaSiguiente);
        EscenaSiguiente = 0;
    }
    s.voltear();
}

void Partida::AcabarEscena() {
    if (EscenaActual == 2)
        motor_.vaciar();
    else if (EscenaActual == 3)
        acciones_.acabarEscenaFin(JefeDerrotado);
}

void Partida::CambiarEscena(int escena) {
    AcabarEscena();
    // The buttons are cleared so a press that changed the scene does not also act in the new one.
    entrada_.borrarBotones();
    EscenaActual = escena;
    ReiniciarReloj();
    if (escena == 2)
        EmpezarEscenaJuego();
}

void Partida::EscenaTitulo(QImage& trasera) {
    trasera.fill(Qt::black);
    {
        QPainter p(&trasera);
        if (const dx::ImagenDX* logo = imagen("Logo")) {
            // The wave amplitude runs between 0 and 32 over 256*60 ms, and the caption blinks
            // every 300 ms.
            const int amplitud =
                static_cast<int>(16 - 16 * cos256(static_cast<int>(RelojEscena / 60)));
            dx::dibujarOndulado(p, *logo, 0, QPoint(180, 100), 32, amplitud, 0);
        }
        if ((RelojEscena / 300) % 2 == 0) {
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(20);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(255, 255, 0));
            p.drawText(QPoint(160, 300 + p.fontMetrics().ascent()), textoPortada);
        }
    }
    // The painter's block has closed by this point, so painting is over before the scene may
    // change below.
    AvanzarReloj();
    if (entrada_.pulsado(dx::Estado::Boton1)) {
        acciones_.tocarSonido(QStringLiteral("SceneMov"));
        acciones_.fundirPaleta(qRgb(0, 0, 0), 300);
        acciones_.pausa(200);
        // With no lives left, the title starts a whole new game rather than resuming play.
        if (Vidas <= 0)
            acciones_.iniciarJuego();
        else
            CambiarEscena(2);
    }
}

void Partida::EmpezarEscenaJuego() {
    IndiceOleada = 0;
    RelojOleadas = RelojInicialOleadas(bajas());
    // A ship lost while a stage break kept the scene alive is gone for
    // good; the next stage needs a new one.
    bool naveEnJuego = false;
    for (dx::Sprite* s : motor_.ordenDibujo())
        if (auto* n = dynamic_cast<TPlayerSprite*>(s); n && n->modo != TPlayerSprite::Avisada)
            naveEnJuego = true;
    // A ship is kept across a stage break only while it is still alive and ComprobarEtapa has
    // cleared NaveNueva.
    if (NaveNueva || !naveEnJuego)
        motor_.crear<TPlayerSprite>(*this);
    const dx::ImagenDX* estrella = imagen("Star");
    const int fotogramas = estrella ? estrella->fotogramas() : 0;
    struct Capa {
        int y, z;
        double factor;
        int divisor;
    };
    for (const Capa c : {Capa{10, -13, 0.5, 8}, Capa{30, -12, 1.0, 4}, Capa{40, -11, 2.0, 2}}) {
        auto& capa = motor_.crear<TScrollBackground>(c.factor);
        capa.ponerImagen(estrella);
        capa.y = c.y;
        capa.ponerZ(c.z);
        capa.colisiona = false;
        capa.mosaico = true;
        capa.ponerMapa(200, 10);
        for (int f = 0; f < 10; ++f)
            for (int col = 0; col < 200; ++col) {
                // Each cell first gets fotogramas minus a random amount below fotogramas/divisor,
                // and in 95 of 100 cases it is then set to fotogramas. Example: 8 frames with
                // divisor 2 leaves about 5% of cells with a value from 5 to 8.
                capa.ponerCelda(col, f, fotogramas - Random(fotogramas / c.divisor));
                if (Random(100) < 95)
                    capa.ponerCelda(col, f, fotogramas);
            }
    }
}

void Partida::EscenaJuego(QImage& trasera) {
    motor_.mover(CuentaMovimiento);
    motor_.limpiarMuertos();
    const int k = bajas();
    // Table entries below the kill count are marked launched, so they are not spawned again when
    // the wave clock is restarted.
    for (int i = 0; i < std::min(k, NumOleadas); ++i)
        Lanzados[static_cast<std::size_t>(i)] = true;
    if (!JuegoEnMarcha) {
        // While the introduction is typed nothing is spawned or counted,
        // but the scene is drawn: every frame flips the two pictures, so an
        // undrawn frame would bring back the title's last picture.
        acciones_.empezarExplicacion();
        trasera.fill(Qt::black);
        QPainter p(&trasera);
        motor_.dibujar(p);
        return;
    }
    while (IndiceOleada >= 0 && IndiceOleada < NumOleadas &&
           TablaEnemigos[static_cast<std::size_t>(IndiceOleada)].tiempo <= RelojOleadas) {
        // The loop stops at the boss entry while it is not yet allowed. IndiceOleada then stays
        // there, which is the condition ComprobarEtapa tests for the last stage.
        if (IndiceOleada == NumOleadas - 1 && !JefePermitido)
            break;
        const EntradaOleada& e = TablaEnemigos[static_cast<std::size_t>(IndiceOleada)];
        if (!Lanzados[static_cast<std::size_t>(IndiceOleada)]) {
            dx::Sprite* s = nullptr;
            switch (e.clase) {
            case ClaseEnemigo::Ovni:
                s = &motor_.crear<TEnemyUFO>(*this);
                break;
            case ClaseEnemigo::Atacante:
                s = &motor_.crear<TEnemyAttacker>(*this);
                break;
            case ClaseEnemigo::Jefe:
                s = &motor_.crear<TEnemyBoss>(*this);
                break;
            }
            // Enemies enter at the right edge plus their offset, so a negative offset such as -60
            // places them 60 pixels inside the screen.
            s->x = AnchoJuego + e.desplazamientoX;
            s->y = e.y;
        }
        ++IndiceOleada;
    }
    const QString vidas = QString::number(Vidas);
    if (vidas != ultimoVidas_) {
        ultimoVidas_ = vidas;
        acciones_.ledVidas(vidas);
    }
    trasera.fill(Qt::black);
    // When a sprite has asked for a scene change this frame, the frame is left black.
    if (EscenaSiguiente == 0) {
        QPainter p(&trasera);
        motor_.dibujar(p);
        if (!JefeDerrotado) {
            const QString muertos = TextoMuertos(k, VidaJefe, false);
            if (muertos != ultimoMuertos_) {
                ultimoMuertos_ = muertos;
                acciones_.ledMuertos(muertos);
            }
        }
    }
    // The wave clock counts frames, not milliseconds.
    ++RelojOleadas;
    ComprobarEtapa();
}

void Partida::ComprobarEtapa() {
    const int k = bajas();
    // NaveNueva is set again on every frame, so only a stage break that clears it keeps the
    // current ship.
    NaveNueva = true;
    if (EtapaUnoPendiente && k > 3) {
        // A questionnaire opens only when its series has fewer than 3 answers, but the fuel
        // settings are applied either way.
        if (cuestionario.SiSerie[0] < 3)
            acciones_.abrirCuestionario(1);
        AjustarCarburante(cuestionario.SiSerie[0]);
        EtapaUnoPendiente = false;
        EtapaDosPendiente = true;
        return;
    }
    if (EtapaDosPendiente && k > 12) {
        if (cuestionario.SiSerie[1] < 3)
            acciones_.abrirCuestionario(2);
        AjustarCarburante(cuestionario.SiSerie[1]);
        EtapaDosPendiente = false;
        NaveNueva = false;
        cuestionario.SerieActual = 2;
        // Setting the scene directly, rather than through CambiarEscena, skips AcabarEscena, which
        // leaves the sprites in the engine across the break.
        EscenaActual = 3;
        return;
    }
    if (IndiceOleada == NumOleadas - 1 && RelojOleadas > 650) {
        // At the boss entry after 650 frames, 20 or fewer kills bring a break without the boss.
        // That branch falls through to the fuel warning.
        if (k <= 20) {
            NaveNueva = false;
            EscenaActual = 3;
        } else {
            if (cuestionario.SiSerie[2] < 3)
                acciones_.abrirCuestionario(3);
            JefePermitido = true;
            NaveNueva = false;
            EscenaActual = 3;
            return;
        }
    }
    acciones_.avisoCarburante(CarburanteSuficiente);
}

void Partida::AjustarCarburante(int n) {
    acciones_.nivelCarburante(std::min(100, PorcentajeCarburante(n)));
    // Enemy speeds follow the difficulty: level 2 gives 0.6 and 0.3, the values that reiniciar
    // uses. The ship's settings change only when CarburantePara returns a value.
    VelocidadDisparoEnemigo = Dificultad * 0.3;
    VelocidadEnemigo = Dificultad * 0.15;
    if (const auto c = CarburantePara(n)) {
        VelocidadNave = c->VelocidadNave;
        VelocidadDisparo = c->VelocidadDisparo;
        LimiteDisparos = c->LimiteDisparos;
        CarburanteSuficiente = c->CarburanteSuficiente;
    }
}

void Partida::cambiarDificultad(int posicion) {
    Dificultad = std::clamp(posicion, 1, 4);
    // Lives run from 4 at level 1 down to 1 at level 4. The LED string is stored here as well, so
    // the next play frame does not send it again.
    Vidas = 5 - Dificultad;
    acciones_.ledVidas(QString::number(Vidas));
    ultimoVidas_ = QString::number(Vidas);
    // With no series answered yet, the fuel settings for value 4 are applied.
    if (cuestionario.SiUltimaSerie == 0)
        cuestionario.SiUltimaSerie = 4;
    AjustarCarburante(cuestionario.SiUltimaSerie);
}

} // namespace juego
