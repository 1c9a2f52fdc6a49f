// The sprite engine: drawing order, animation, the dead list, collisions
// (rectangle and pixel-exact), tiled backgrounds and the camera offset.
#include "platform/dx/listaimagenes.h"
#include "platform/dx/sprites.h"
#include "platform/dx/superficie.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage lleno(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A sprite that records its steps into a shared log.
struct Registrador final : dx::SpriteImagen {
    Registrador(dx::MotorSprites& m, std::vector<int>* log, int id)
        : dx::SpriteImagen(m), log_(log), id_(id) {}
    void mover(double n) override {
        dx::SpriteImagen::mover(n);
        log_->push_back(id_);
    }
    void dibujar(QPainter& p, QPointF d) override {
        log_->push_back(id_);
        dx::SpriteImagen::dibujar(p, d);
    }
    void alChocar(Sprite& otro, bool&) override { choques.push_back(&otro); }
    std::vector<Sprite*> choques;
    std::vector<int>* log_;
    int id_;
};

TEST(MotorSprites, DrawsByZThenByCreationOrder) {
    dx::MotorSprites m(100, 100);
    std::vector<int> log;
    struct {
        int id, z;
    } const sprites[] = {{1, 2}, {2, -2}, {3, 2}, {4, 0}, {5, 4}, {6, 0}};
    std::vector<Registrador*> s;
    for (auto c : sprites) {
        s.push_back(&m.crear<Registrador>(&log, c.id));
        s.back()->ponerZ(c.z);
    }
    QImage img(100, 100, QImage::Format_RGB32);
    {
        QPainter p(&img);
        m.dibujar(p);
    }
    // Lower Z draws first and equal Z keeps creation order: -2 gives 2, 0 gives 4 and 6, 2 gives 1
    // and 3, and 4 gives 5.
    EXPECT_EQ(log, (std::vector<int>{2, 4, 6, 1, 3, 5}));
    // Raising the first sprite to Z 4 puts it under the later sprite 5.
    s[0]->ponerZ(4);
    // Setting sprite 5 to the Z it already has does not move it ahead of sprite 1; the tie at Z 4
    // still follows creation order.
    s[4]->ponerZ(4);
    log.clear();
    {
        QPainter p(&img);
        m.dibujar(p);
    }
    EXPECT_EQ(log, (std::vector<int>{2, 4, 6, 3, 1, 5}));
}

TEST(MotorSprites, DeadSpritesSkipDrawingAndLeaveAfterCleanUp) {
    dx::MotorSprites m(100, 100);
    std::vector<int> log;
    m.crear<Registrador>(&log, 1);
    auto& b = m.crear<Registrador>(&log, 2);
    b.morir();
    m.mover(1);
    EXPECT_EQ(log, (std::vector<int>{1})); // a dead sprite does not move
    EXPECT_EQ(m.cantidad(), 2);
    // morir only marks the sprite, so it is still counted until limpiarMuertos removes it.
    m.limpiarMuertos();
    EXPECT_EQ(m.cantidad(), 1);
}

TEST(MotorSprites, EmptyingDestroysTheNewestFirst) {
    struct Anotado final : dx::Sprite {
        Anotado(dx::MotorSprites& m, std::vector<int>* log, int id)
            : dx::Sprite(m), log_(log), id_(id) {}
        ~Anotado() override { log_->push_back(id_); }
        std::vector<int>* log_;
        int id_;
    };
    std::vector<int> log;
    dx::MotorSprites m(10, 10);
    for (int id = 1; id <= 3; ++id)
        m.crear<Anotado>(&log, id);
    m.vaciar();
    // The destructor log shows vaciar destroys in reverse creation order.
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(m.cantidad(), 0);
}

TEST(MotorSprites, SpriteCreatedDuringMoveFirstMovesNextFrame) {
    struct Padre final : dx::Sprite {
        Padre(dx::MotorSprites& m, std::vector<int>* log) : dx::Sprite(m), log_(log) {}
        void mover(double) override {
            if (!hecho) {
                // The hecho flag makes the parent create exactly one child, however many frames
                // run.
                motor().crear<Registrador>(log_, 9);
                hecho = true;
            }
        }
        bool hecho = false;
        std::vector<int>* log_;
    };
    dx::MotorSprites m(10, 10);
    std::vector<int> log;
    m.crear<Padre>(&log);
    // The child made during this pass is not moved in it, so the log stays empty until the next
    // mover.
    m.mover(1);
    EXPECT_TRUE(log.empty());
    m.mover(1);
    EXPECT_EQ(log, (std::vector<int>{9}));
}

TEST(SpriteImagen, AnimationLoopsOrStopsAtTheLastFrame) {
    dx::ListaImagenes l;
    const auto& img = l.anadir(QStringLiteral("a"), lleno(40, 10, Qt::red), 10, 10);
    dx::MotorSprites m(10, 10);
    auto& s = m.crear<dx::SpriteImagen>();
    s.ponerImagen(&img);
    // The width is that of one 10-pixel frame, not the 40-pixel strip.
    EXPECT_EQ(s.ancho, 10);
    // At 0.01 frames per unit the position accumulates 0.5, 1.0, 2.5, 4.0 and 5.0, giving frames
    // 0, 1, 2, 0 after wrapping the four frames, then 1.
    s.animarTodo(0.01);
    struct {
        double n;
        int fotograma;
    } const pasos[] = {{50, 0}, {50, 1}, {150, 2}, {150, 0}, {100, 1}};
    for (auto p : pasos) {
        s.mover(p.n);
        EXPECT_EQ(s.fotogramaActual(), p.fotograma) << "after " << p.n;
    }
    s.animBucle = false;
    // Without looping, the 10 further frames stop at the last one, 3.
    s.mover(1000);
    EXPECT_EQ(s.fotogramaActual(), 3);
}

TEST(Colision, RectangleAndPixelExact) {
    dx::ListaImagenes l;
    // A 20 x 20 picture whose only opaque pixels are the left column.
    QImage barra = lleno(20, 20, Qt::white);
    for (int y = 0; y < 20; ++y)
        barra.setPixel(0, y, qRgb(0, 0, 255));
    const auto& iBarra = l.anadir(QStringLiteral("barra"), barra);
    const auto& iBloque = l.anadir(QStringLiteral("bloque"), lleno(10, 10, Qt::green));
    dx::MotorSprites m(100, 100);
    std::vector<int> log;
    auto& a = m.crear<Registrador>(&log, 1);
    auto& b = m.crear<Registrador>(&log, 2);
    auto& apagado = m.crear<Registrador>(&log, 3);
    a.ponerImagen(&iBarra);
    b.ponerImagen(&iBloque);
    apagado.ponerImagen(&iBloque);
    // This sprite overlaps the bar at the same place, but with colisiona off it is never counted,
    // so each case expects at most one hit.
    apagado.colisiona = false;
    struct {
        double bx;
        bool pixel;
        bool choca;
    } const casos[] = {
        {20, false, false}, // edges touch: no overlap
        {15, false, true},  // rectangles overlap
        {15, true, false},  // but only transparent pixels of the bar
        {-9, true, true},   // the block covers the opaque column
        {-10, true, false}, // right next to it
    };
    for (auto c : casos) {
        b.x = c.bx;
        a.colisionPixel = c.pixel;
        a.choques.clear();
        // The return value counts the hits, and each hit calls alChocar on the bar's sprite with
        // the other sprite.
        EXPECT_EQ(a.comprobarColision(), c.choca ? 1 : 0) << c.bx << " pixel " << c.pixel;
        EXPECT_EQ(a.choques.size(), c.choca ? 1u : 0u);
    }
}

TEST(SpriteFondo, TilesTheMapOverTheWholeSurfaceWithTheCamera) {
    dx::ListaImagenes l;
    QImage dos(20, 10, QImage::Format_RGB32);
    dos.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            dos.setPixel(x, y, qRgb(0, 0, 255));
    const auto& img = l.anadir(QStringLiteral("background"), dos, 10, 10, false);
    dx::MotorSprites m(64, 48);
    auto& f = m.crear<dx::SpriteFondo>();
    f.ponerImagen(&img);
    // A 2 by 1 map whose cell (1, 0) uses frame 1, blue; the other cell shows red frame 0.
    f.ponerMapa(2, 1);
    f.ponerCelda(1, 0, 1);
    f.mosaico = true;
    // The offset of -3 shows world x at screen x plus 3, so screen 50 is world 53, and 53 mod 20
    // falls in the second cell.
    m.desplazamiento = QPointF(-3, 7);
    dx::Superficie sup(64, 48);
    sup.rellenar(Qt::black);
    {
        QPainter p(&sup.trasera());
        m.dibujar(p);
    }
    const QImage& t = sup.trasera();
    // Cells are 10 wide, shifted 3 left: columns 0-6 red, 7-16 blue, 17-26 red.
    EXPECT_EQ(t.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(t.pixel(8, 0), qRgb(0, 0, 255));
    // Screen 20 is world 23, 23 mod 20 is 3, the first cell; the bottom row is still painted
    // because tiling repeats the one-row map downward as well.
    EXPECT_EQ(t.pixel(20, 47), qRgb(255, 0, 0));
    EXPECT_EQ(t.pixel(50, 20), qRgb(0, 0, 255)); // world 53: second cell
    EXPECT_EQ(t.pixel(63, 20), qRgb(255, 0, 0)); // world 66: first cell again
}

TEST(Superficie, FlipShowsTheBackBufferAndCallsTheWindow) {
    dx::Superficie s(8, 8);
    int veces = 0;
    s.alVoltear = [&] { ++veces; };
    s.rellenar(Qt::yellow);
    s.voltear();
    // rellenar paints the back buffer, so yellow is seen at the front only after voltear swaps
    // them and calls alVoltear once.
    EXPECT_EQ(s.frontal().pixel(3, 3), QColor(Qt::yellow).rgb());
    EXPECT_EQ(veces, 1);
}

} // namespace

#include "platform/dx/efectos.h"

namespace {

TEST(Efectos, WaveShiftsEachRowBySineOfItsPhase) {
    dx::ListaImagenes l;
    QImage barra(4, 32, QImage::Format_RGB32);
    barra.fill(Qt::blue);
    const auto& img = l.anadir(QStringLiteral("logo"), barra, 0, 0, false);
    struct {
        int amplitud, fase, fila, xEsperada;
    } const casos[] = {
        {0, 0, 8, 20},  // plain
        {6, 0, 0, 20},  // sin 0
        {6, 0, 8, 26},  // a quarter of the 32-pixel wave
        {6, 0, 24, 14}, // three quarters
        {6, 64, 0, 26}, // phase of a quarter turn
    };
    for (auto c : casos) {
        QImage lienzo(64, 40, QImage::Format_RGB32);
        lienzo.fill(Qt::black);
        {
            QPainter p(&lienzo);
            dx::dibujarOndulado(p, img, 0, QPoint(20, 4), 32, c.amplitud, c.fase);
        }
        // Scans from the left for the first blue pixel of the drawn row; it would end at 64 if the
        // row had none.
        int x = 0;
        while (x < 64 && lienzo.pixel(x, 4 + c.fila) != QColor(Qt::blue).rgb())
            ++x;
        EXPECT_EQ(x, c.xEsperada) << c.amplitud << " " << c.fase << " row " << c.fila;
    }
}

} // namespace
