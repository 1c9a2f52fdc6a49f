// The figure walked by random clicks through the corridors and passages of
// every shipped theme, stepping the scene's sprites without drawing: no
// roof hides any of it and it never stands on one. The roofs are the
// scene's own wall tops and outer blocks, and what hides what follows the
// engine's drawing order and the pictures' transparent pixels.
#include "escena_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

using ListasInstaladas = prueba::ConListasInstaladas;

QRect enPantalla(const dx::Sprite& s, QPointF d) {
    return {static_cast<int>(std::lround(s.x + d.x())), static_cast<int>(std::lround(s.y + d.y())),
            s.ancho, s.alto};
}

// Whether `s` draws pixel `p` of the screen.
bool dibuja(const dx::Sprite& s, QPointF d, QPoint p) {
    const dx::ImagenDX* img = s.imagenActual();
    const QRect r = enPantalla(s, d);
    return s.visible && !s.muerto() && img && r.contains(p) &&
           img->opaco(s.fotogramaActual(), p.x() - r.x(), p.y() - r.y());
}

bool esTejado(const dx::Sprite& s) {
    const dx::ImagenDX* img = s.imagenActual();
    return img &&
           (img->nombre() == QLatin1String("paredUp") || img->nombre() == QLatin1String("paredEx"));
}

// A roof drawn over a pixel of the figure, or drawn under its lowest
// pixels (its feet); null when there is none.
const dx::Sprite* tejadoEnLaFigura(escena::Escena& e) {
    const QPointF d = e.motor().desplazamiento;
    const dx::Sprite& f = e.figura();
    const QRect rf = enPantalla(f, d);
    const auto& orden = e.motor().ordenDibujo();
    const auto posFigura = std::find(orden.begin(), orden.end(), &f);
    for (auto it = posFigura + 1; it != orden.end(); ++it) {
        if (!esTejado(**it))
            continue;
        const QRect comun = rf & enPantalla(**it, d);
        for (int y = comun.top(); y <= comun.bottom(); ++y)
            for (int x = comun.left(); x <= comun.right(); ++x)
                if (dibuja(f, d, {x, y}) && dibuja(**it, d, {x, y}))
                    return *it;
    }
    int pie = -1;
    for (int y = rf.bottom(); y >= rf.top() && pie < 0; --y)
        for (int x = rf.left(); x <= rf.right(); ++x)
            if (dibuja(f, d, {x, y}))
                pie = y;
    for (auto it = orden.begin(); it != posFigura; ++it)
        if (esTejado(**it))
            for (int x = rf.left(); x <= rf.right(); ++x)
                if (dibuja(f, d, {x, pie}) && dibuja(**it, d, {x, pie}))
                    return *it;
    return nullptr;
}

TEST_F(ListasInstaladas, RandomWalksNeverTakeTheFigureIntoARoof) {
    for (char l : {'H', 'I', 'C', 'N', 'A', 'P'}) {
        escena::ConfigEscena c;
        c.letraTema = l;
        prueba::EscenaInstalada instalada;
        ASSERT_TRUE(instalada.construir(dir.path(), comun, c)) << l;
        escena::Escena& e = *instalada.e;
        // Where the introduction's walk leaves the figure.
        e.PresentacionTexto = e.PresentacionPaseo = false;
        e.figura().x = 60;
        e.figura().y = -252;
        e.figura().mover(0);
        // Clicks towards random points of the building (the screen's edge
        // when they lie off it), each followed by at most 120 frames' moves.
        std::mt19937 azar(2009 + l);
        std::uniform_int_distribution<int> rx(-900, 1150), ry(-1400, 100);
        // The floors reached (the hall, the two corridors) and the passages
        // walked through, by the figure's position.
        std::set<int> plantas;
        std::set<int> pasos;
        for (int clic = 0; clic < 150; ++clic) {
            const int x = rx(azar), y = ry(azar);
            e.clic(QPoint(std::clamp(x - e.FiguraX + 512, 0, 1023),
                          std::clamp(y - e.FiguraY + 384, 0, 767)));
            for (int i = 0; i < 120; ++i) {
                const dx::Sprite* tejado = tejadoEnLaFigura(e);
                ASSERT_EQ(tejado, nullptr)
                    << l << ", click " << clic << ": the figure at (" << e.FiguraX << ", "
                    << e.FiguraY << ") meets the roof at (" << tejado->x << ", " << tejado->y
                    << ")";
                const int y = e.FiguraY;
                plantas.insert(y > -300 ? 0 : y > -830 ? 1 : 2);
                if (y > -590 && y < -300)
                    pasos.insert(0);
                if (y > -1110 && y < -830)
                    pasos.insert(e.FiguraX < 0 ? 1 : 2);
                if (!(e.AndaArriba || e.AndaAbajo || e.AndaDerecha || e.AndaIzquierda))
                    break;
                e.motor().mover(e.MovimientosPorFotograma);
                e.motor().limpiarMuertos();
            }
        }
        EXPECT_EQ(plantas.size(), 3u) << l;
        EXPECT_EQ(pasos.size(), 3u) << l;
    }
}

} // namespace
