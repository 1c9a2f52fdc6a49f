#pragma once
// The game without widgets: the scene machine (title, playing, end), the
// playing scene's sprites on the sprite engine, the timed enemy table, the
// stage checks that open the questionnaires, lives and the boss. The window
// feeds it input and frames and answers its requests through
// `AccionesJuego`.
//
// Play area: 640 x 480 pixels; every playing frame moves each sprite by
// the move count 16, so the pace follows the frames, not the clock.

#include "game/cuestionario.h"
#include "platform/dx/sprites.h"

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

class QImage;

namespace dx {
class Entrada;
class ImagenDX;
class ListaImagenes;
class Superficie;
} // namespace dx

namespace juego {

inline constexpr int AnchoJuego = 640;
inline constexpr int AltoJuego = 480;
inline constexpr double CuentaMovimiento = 16;
inline constexpr double VelocidadAnimacion = 0.015;
inline constexpr int NumOleadas = 28;

// cos of i/256 of a full turn, i taken modulo 256.
double cos256(int i);

enum class ClaseEnemigo { Ovni, Atacante, Jefe };
struct EntradaOleada {
    int tiempo;
    ClaseEnemigo clase;
    int desplazamientoX;
    int y;
};
extern const std::array<EntradaOleada, NumOleadas> TablaEnemigos;

// Where the wave clock restarts for K enemies destroyed.
int RelojInicialOleadas(int k);
// The remaining-enemies counter: two digits, "00" once the boss is down.
QString TextoMuertos(int k, int vidaJefe, bool jefeDerrotado);

// What the game asks of its window.
class AccionesJuego {
public:
    virtual ~AccionesJuego() = default;
    virtual void tocarSonido(const QString& nombre) = 0;
    virtual void fundirPaleta(QRgb color, int ms) = 0;
    virtual void pausa(int ms) = 0;
    // A stage check opens the questionnaire on a set (the game pauses).
    virtual void abrirCuestionario(int serie) = 0;
    virtual void nivelCarburante(int porcentaje) = 0;
    // The introduction must be typed before play (TimerExplica on).
    virtual void empezarExplicacion() = 0;
    // Fuel warnings of the running frame.
    virtual void avisoCarburante(bool suficiente) = 0;
    virtual void ledVidas(const QString& texto) = 0;
    virtual void ledMuertos(const QString& texto) = 0;
    // Fire on the title with no lives left: a whole new game.
    virtual void iniciarJuego() = 0;
    // Leaving the end scene: the closing list is filled (shown only when
    // the boss was destroyed).
    virtual void acabarEscenaFin(bool jefeDerrotado) = 0;
};

class Partida;

class TPlayerSprite;

// Sprites of the playing scene. Each knows its game.
class SpriteJuego : public dx::SpriteImagen {
public:
    SpriteJuego(dx::MotorSprites& m, Partida& partida) : dx::SpriteImagen(m), juego(partida) {}
    Partida& juego;
    void usar(const char* imagen, bool bucle = true);
};

class TPlayerSprite final : public SpriteJuego {
public:
    TPlayerSprite(dx::MotorSprites& m, Partida& p);
    enum Modo { Volando = 0, Explotando = 1, Perdida = 2, Avisada = 3 };
    int contador = 0;
    int modo = Volando;
    int UltimoDisparo = 0;
    void mover(double n) override;
    void alChocar(dx::Sprite& otro, bool& hecho) override;
};

class TTamaSprite final : public SpriteJuego {
public:
    TTamaSprite(dx::MotorSprites& m, Partida& p);
    ~TTamaSprite() override;
    void mover(double n) override;
    void alChocar(dx::Sprite& otro, bool& hecho) override;
};

class TScrollBackground final : public dx::SpriteFondo {
public:
    TScrollBackground(dx::MotorSprites& m, double factor) : dx::SpriteFondo(m), factor(factor) {}
    double factor;
    void mover(double n) override;
};

class TBakuhatu final : public SpriteJuego {
public:
    TBakuhatu(dx::MotorSprites& m, Partida& p);
    void mover(double n) override;
};

class TEnemy : public SpriteJuego {
public:
    using SpriteJuego::SpriteJuego;
    int contador = 0;
    int vida = 0;
    int modo = 0;
    virtual void RecibirDisparo();
    virtual void Impacto(bool destruido);
};

class TEnemyTama final : public TEnemy {
public:
    TEnemyTama(dx::MotorSprites& m, Partida& p, TEnemy& dueno);
    TEnemy& dueno;
    void mover(double n) override;
};

class TEnemyOleada : public TEnemy {
public:
    TEnemyOleada(dx::MotorSprites& m, Partida& p, const char* imagen, bool atacante);
    const bool atacante;
    void mover(double n) override;
    void Impacto(bool destruido) override;
};

class TEnemyUFO final : public TEnemyOleada {
public:
    TEnemyUFO(dx::MotorSprites& m, Partida& p) : TEnemyOleada(m, p, "Enemy-disk", false) {}
};

class TEnemyAttacker final : public TEnemyOleada {
public:
    TEnemyAttacker(dx::MotorSprites& m, Partida& p) : TEnemyOleada(m, p, "Enemy-Attacker", true) {}
};

class TEnemyBoss final : public TEnemy {
public:
    TEnemyBoss(dx::MotorSprites& m, Partida& p);
    int reloj = 0;
    int disparos = 0;
    int relojRafaga = 0;
    bool disparando = false;
    void mover(double n) override;
    void Impacto(bool destruido) override;

private:
    void escombro();
};

class Partida final {
public:
    Partida(const dx::ListaImagenes& imagenes, dx::Entrada& entrada, AccionesJuego& acciones);
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    // The millisecond tick count (the title's clock); tests set their own.
    std::function<std::uint32_t()> reloj;
    std::mt19937 azar{std::random_device{}()};
    int Random(int m); // 0..m-1; 0 for m below 1

    // Resets the play values and the wave and stage state for a new game
    // (the window does the rest: texts, captions, grids).
    void reiniciar();

    // One frame on the surface: the running scene's step, a scene change
    // asked for during it, and the flip.
    void fotograma(dx::Superficie& s);
    void CambiarEscena(int escena);
    // The questionnaire's fuel for n "SI" answers.
    void AjustarCarburante(int n);
    // The difficulty bar, position 1..4.
    void cambiarDificultad(int posicion);

    // The game's state (names as the game's form has always used them).
    int EscenaActual = 1;
    int EscenaSiguiente = 0;
    std::uint32_t RelojEscena = 0;
    std::uint32_t UltimoTick = 0;
    int Vidas = 3;
    bool JuegoEnMarcha = false;
    double VelocidadEnemigo = 0.3;
    double VelocidadNave = 0.5;
    double VelocidadDisparo = 1.0;
    double VelocidadDisparoEnemigo = 0.6;
    int LimiteDisparos = 8;
    // The ship's shots in flight. Kept by the game, not the ship: a shot may
    // outlive the ship that fired it (a lost ship is replaced, the engine
    // frees its sprites in any order).
    int DisparosVivos = 0;
    int VidaJefe = 12;
    int BajasOvni = 0;
    int BajasAtacante = 0;
    int IndiceOleada = 0;
    int RelojOleadas = 0;
    std::array<bool, NumOleadas> Lanzados{};
    bool NaveNueva = true;
    bool EtapaUnoPendiente = true;
    bool EtapaDosPendiente = false;
    bool JefePermitido = false;
    bool JefeTocado = false;
    bool JefeDerrotado = false;
    bool CarburanteSuficiente = true;
    int Dificultad = 2;
    Cuestionario cuestionario;
    // The title's blinking prompt (line 41 of "viaje").
    QString textoPortada;

    int bajas() const { return BajasOvni + BajasAtacante; }
    dx::MotorSprites& motor() { return motor_; }
    const dx::ImagenDX* imagen(const char* nombre) const;
    dx::Entrada& entrada() const { return entrada_; }
    AccionesJuego& acciones() { return acciones_; }

    // Steps of the scenes, public for tests.
    void EscenaTitulo(QImage& trasera);
    void EscenaJuego(QImage& trasera);
    void EmpezarEscenaJuego();
    void ComprobarEtapa();
    void ReiniciarReloj();
    void AvanzarReloj();
    // A ship (or the boss) reports the end of the scene.
    void terminarEscena();

private:
    void AcabarEscena();
    const dx::ListaImagenes& imagenes_;
    dx::Entrada& entrada_;
    AccionesJuego& acciones_;
    dx::MotorSprites motor_{AnchoJuego, AltoJuego};
    QString ultimoMuertos_;
    QString ultimoVidas_;
};

} // namespace juego
