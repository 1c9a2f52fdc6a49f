#include "platform/dx/sprites.h"

#include "platform/dx/listaimagenes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace dx {

Sprite::Sprite(MotorSprites& motor) : motor_(motor) {}
Sprite::~Sprite() = default;

void Sprite::ponerZ(int z) {
    if (z != z_) {
        z_ = z;
        motor_.desordenado_ = true;
    }
}

void Sprite::mover(double) {}
void Sprite::dibujar(QPainter&, QPointF) {}
void Sprite::alChocar(Sprite&, bool&) {}

int Sprite::comprobarColision() {
    if (!colisiona || muerto_)
        return 0;
    int n = 0;
    bool hecho = false;
    // Index loop: an answer may create sprites.
    for (size_t i = 0; i < motor_.sprites_.size() && !hecho; ++i) {
        Sprite* otro = motor_.sprites_[i].get();
        if (otro == this || !otro->colisiona || otro->muerto_)
            continue;
        if (MotorSprites::chocan(*this, *otro)) {
            ++n;
            alChocar(*otro, hecho);
        }
    }
    return n;
}

void SpriteImagen::ponerImagen(const ImagenDX* imagen, bool tomarTamano) {
    imagen_ = imagen;
    if (imagen_ && tomarTamano) {
        ancho = imagen_->ancho();
        alto = imagen_->alto();
    }
}

void SpriteImagen::animarTodo(double velocidad) {
    animInicio = 0;
    animCuenta = imagen_ ? imagen_->fotogramas() : 0;
    animVelocidad = velocidad;
    animPosicion = 0;
    animBucle = true;
}

int SpriteImagen::fotogramaActual() const {
    if (animCuenta <= 0)
        return animInicio;
    return animInicio + static_cast<int>(std::floor(animPosicion));
}

void SpriteImagen::mover(double n) {
    if (animCuenta <= 0 || animVelocidad == 0)
        return;
    animPosicion += animVelocidad * n;
    if (animBucle) {
        animPosicion = std::fmod(animPosicion, static_cast<double>(animCuenta));
        if (animPosicion < 0)
            animPosicion += animCuenta;
    } else {
        animPosicion = std::clamp(animPosicion, 0.0, static_cast<double>(animCuenta - 1));
    }
}

void SpriteImagen::dibujar(QPainter& p, QPointF d) {
    if (!imagen_)
        return;
    const QRect fuente = imagen_->rectFotograma(fotogramaActual());
    const int sx = static_cast<int>(std::lround(x + d.x()));
    const int sy = static_cast<int>(std::lround(y + d.y()));
    const QRect destino(sx, sy, fuente.width(), fuente.height());
    if (!destino.intersects(p.window()))
        return;
    p.drawImage(destino.topLeft(), imagen_->imagen(), fuente);
}

void SpriteFondo::ponerMapa(int columnas, int filas) {
    columnas_ = std::max(0, columnas);
    filas_ = std::max(0, filas);
    celdas_.assign(static_cast<size_t>(columnas_) * static_cast<size_t>(filas_), 0);
}

void SpriteFondo::ponerCelda(int c, int f, int fotograma) {
    if (c >= 0 && f >= 0 && c < columnas_ && f < filas_)
        celdas_[static_cast<size_t>(f) * static_cast<size_t>(columnas_) + static_cast<size_t>(c)] =
            fotograma;
}

int SpriteFondo::celda(int c, int f) const {
    if (c < 0 || f < 0 || c >= columnas_ || f >= filas_)
        return -1;
    return celdas_[static_cast<size_t>(f) * static_cast<size_t>(columnas_) +
                   static_cast<size_t>(c)];
}

void SpriteFondo::dibujar(QPainter& p, QPointF d) {
    if (!imagen_ || columnas_ == 0 || filas_ == 0)
        return;
    const int cw = imagen_->ancho();
    const int ch = imagen_->alto();
    if (cw <= 0 || ch <= 0)
        return;
    const QRect ventana = p.window();
    const int ox = static_cast<int>(std::lround(x + d.x()));
    const int oy = static_cast<int>(std::lround(y + d.y()));
    const int mapW = cw * columnas_;
    const int mapH = ch * filas_;
    // With tiling, start from the copy of the map that covers the top-left.
    int x0 = ox, y0 = oy;
    if (mosaico) {
        x0 = ox -
             static_cast<int>(std::ceil(static_cast<double>(ox - ventana.left()) / mapW)) * mapW;
        y0 =
            oy - static_cast<int>(std::ceil(static_cast<double>(oy - ventana.top()) / mapH)) * mapH;
    }
    const int xFin = mosaico ? ventana.right() + 1 : ox + mapW;
    const int yFin = mosaico ? ventana.bottom() + 1 : oy + mapH;
    const int total = imagen_->fotogramas();
    for (int py = y0, fila = 0; py < yFin; py += ch, fila = (fila + 1) % filas_) {
        if (py + ch <= ventana.top() || py > ventana.bottom())
            continue;
        for (int px = x0, col = 0; px < xFin; px += cw, col = (col + 1) % columnas_) {
            if (px + cw <= ventana.left() || px > ventana.right())
                continue;
            const int f = celda(col, fila);
            if (f < 0 || f >= total)
                continue;
            p.drawImage(QPoint(px, py), imagen_->imagen(), imagen_->rectFotograma(f));
        }
    }
}

MotorSprites::~MotorSprites() = default;

void MotorSprites::adoptar(std::unique_ptr<Sprite> s) {
    s->orden_ = siguiente_++;
    sprites_.push_back(std::move(s));
    desordenado_ = true;
}

void MotorSprites::mover(double n) {
    const size_t cuantos = sprites_.size();
    for (size_t i = 0; i < cuantos; ++i)
        if (!sprites_[i]->muerto_)
            sprites_[i]->mover(n);
}

void MotorSprites::limpiarMuertos() {
    // Destructors may touch other sprites (a bullet tells its ship), so the
    // dead leave the list first and are destroyed afterwards.
    std::vector<std::unique_ptr<Sprite>> muertos;
    auto it = std::stable_partition(sprites_.begin(), sprites_.end(),
                                    [](const auto& s) { return !s->muerto_; });
    if (it == sprites_.end())
        return;
    std::move(it, sprites_.end(), std::back_inserter(muertos));
    sprites_.erase(it, sprites_.end());
    desordenado_ = true;
    muertos.clear();
}

const std::vector<Sprite*>& MotorSprites::ordenDibujo() {
    if (desordenado_) {
        orden_.clear();
        orden_.reserve(sprites_.size());
        for (const auto& s : sprites_)
            orden_.push_back(s.get());
        std::sort(orden_.begin(), orden_.end(), [](const Sprite* a, const Sprite* b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->orden_ < b->orden_;
        });
        desordenado_ = false;
    }
    return orden_;
}

void MotorSprites::dibujar(QPainter& p) {
    for (Sprite* s : ordenDibujo())
        if (s->visible && !s->muerto_)
            s->dibujar(p, desplazamiento);
}

void MotorSprites::vaciar() {
    auto todos = std::move(sprites_);
    sprites_.clear();
    orden_.clear();
    desordenado_ = true;
    // Newest first: a sprite made by another (a bullet by its ship) goes
    // before its maker, so a destructor that tells the maker finds it.
    while (!todos.empty())
        todos.pop_back();
}

bool MotorSprites::chocan(const Sprite& a, const Sprite& b) {
    const QRectF ra = a.rect();
    const QRectF rb = b.rect();
    if (!ra.intersects(rb))
        return false;
    if (!a.colisionPixel && !b.colisionPixel)
        return true;
    const ImagenDX* ia = a.imagenActual();
    const ImagenDX* ib = b.imagenActual();
    if (!ia || !ib)
        return true;
    const int ax = static_cast<int>(std::lround(a.x)), ay = static_cast<int>(std::lround(a.y));
    const int bx = static_cast<int>(std::lround(b.x)), by = static_cast<int>(std::lround(b.y));
    const int x0 = std::max(ax, bx), x1 = std::min(ax + a.ancho, bx + b.ancho);
    const int y0 = std::max(ay, by), y1 = std::min(ay + a.alto, by + b.alto);
    const int fa = a.fotogramaActual(), fb = b.fotogramaActual();
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            if (ia->opaco(fa, xx - ax, yy - ay) && ib->opaco(fb, xx - bx, yy - by))
                return true;
    return false;
}

} // namespace dx
