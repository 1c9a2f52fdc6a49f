#pragma once
// The sprite engine: sprites with a world position, a Z order and a picture
// of an image list, moved, drawn and tested for collision by the engine.
// Programs derive from the sprites and override the move step, the draw
// step and the collision answer.
//
// Drawing order: lower Z first. Sprites of equal Z are drawn in the order
// they were added to the engine, so a later one covers an earlier one; a Z
// change keeps the sprite's place among those of its new Z by that order.
//
// The camera is the engine's offset: a sprite at world (x, y) is drawn at
// (x + offset x, y + offset y), rounded to whole pixels.

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace dx {

class ImagenDX;
class MotorSprites;

class Sprite {
public:
    explicit Sprite(MotorSprites& motor);
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    MotorSprites& motor() const { return motor_; }

    double x = 0;
    double y = 0;
    int ancho = 0;
    int alto = 0;
    bool visible = true;
    bool colisiona = true;
    bool colisionPixel = false; // pixel-exact test when either sprite asks for it

    int z() const { return z_; }
    void ponerZ(int z);
    // Flagged dead: removed by the engine after the move steps.
    void morir() { muerto_ = true; }
    bool muerto() const { return muerto_; }

    QRectF rect() const { return {x, y, static_cast<double>(ancho), static_cast<double>(alto)}; }
    // Runs the collision answer for every live, colliding sprite that
    // overlaps this one; returns how many there were.
    int comprobarColision();

    // The picture drawn and its current frame; nullptr for none.
    virtual const ImagenDX* imagenActual() const { return nullptr; }
    virtual int fotogramaActual() const { return 0; }

    // Overridable steps. `n` is the move count of this frame.
    virtual void mover(double n);
    virtual void dibujar(QPainter& p, QPointF desplazamiento);
    // `hecho` lets an answer stop the test early.
    virtual void alChocar(Sprite& otro, bool& hecho);

private:
    friend class MotorSprites;
    MotorSprites& motor_;
    int z_ = 0;
    bool muerto_ = false;
    std::uint64_t orden_ = 0;
};

// A picture of an image list with an optional frame animation.
class SpriteImagen : public Sprite {
public:
    using Sprite::Sprite;

    // Takes the picture; with `tomarTamano` also its frame size.
    void ponerImagen(const ImagenDX* imagen, bool tomarTamano = true);
    const ImagenDX* imagen() const { return imagen_; }

    // Animation over frames [inicio, inicio + cuenta); the speed is in
    // frames per move unit. cuenta 0 = no animation (frame `inicio`).
    int animInicio = 0;
    int animCuenta = 0;
    double animVelocidad = 0;
    double animPosicion = 0;
    bool animBucle = true;
    // All frames of the picture, looping, at `velocidad`.
    void animarTodo(double velocidad);

    const ImagenDX* imagenActual() const override { return imagen_; }
    int fotogramaActual() const override;
    void mover(double n) override; // advances the animation
    void dibujar(QPainter& p, QPointF desplazamiento) override;

private:
    const ImagenDX* imagen_ = nullptr;
};

// A map of cells of one picture, each cell a frame number (or empty), drawn
// at the sprite's position; tiled, the map repeats over the whole surface.
class SpriteFondo : public Sprite {
public:
    using Sprite::Sprite;

    void ponerImagen(const ImagenDX* imagen) { imagen_ = imagen; }
    const ImagenDX* imagenActual() const override { return imagen_; }
    // Cells start at frame 0. A cell whose frame is -1 or the frame count
    // draws nothing.
    void ponerMapa(int columnas, int filas);
    void ponerCelda(int columna, int fila, int fotograma);
    int celda(int columna, int fila) const;
    int columnas() const { return columnas_; }
    int filas() const { return filas_; }
    bool mosaico = false;

    void dibujar(QPainter& p, QPointF desplazamiento) override;

private:
    const ImagenDX* imagen_ = nullptr;
    int columnas_ = 0;
    int filas_ = 0;
    std::vector<int> celdas_;
};

class MotorSprites final {
public:
    MotorSprites(int ancho, int alto) : ancho_(ancho), alto_(alto) {}
    ~MotorSprites();
    MotorSprites(const MotorSprites&) = delete;
    MotorSprites& operator=(const MotorSprites&) = delete;

    // Creates a sprite owned by the engine (safe inside a move step: a sprite
    // created during `mover` first moves in the next frame).
    template <typename T, typename... A> T& crear(A&&... args) {
        auto s = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& r = *s;
        adoptar(std::move(s));
        return r;
    }

    int ancho() const { return ancho_; }
    int alto() const { return alto_; }
    // Camera offset added to every sprite when drawing.
    QPointF desplazamiento;

    // Runs every live sprite's move step with the count `n`.
    void mover(double n);
    // Removes the sprites flagged dead.
    void limpiarMuertos();
    // Draws the visible sprites in Z order (see the rule above).
    void dibujar(QPainter& p);
    // Removes every sprite, the newest first.
    void vaciar();

    int cantidad() const { return static_cast<int>(sprites_.size()); }
    const std::vector<Sprite*>& ordenDibujo();

    // Overlap test used by the collision step.
    static bool chocan(const Sprite& a, const Sprite& b);

private:
    friend class Sprite;
    void adoptar(std::unique_ptr<Sprite> s);
    int ancho_;
    int alto_;
    std::uint64_t siguiente_ = 0;
    bool desordenado_ = true;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::vector<Sprite*> orden_;
};

} // namespace dx
