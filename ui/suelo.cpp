#include "ui/suelo.h"

#include "core/bitmapstema.h"
#include "ui/controles.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <optional>

namespace ui {

namespace {

// A floor is as big as a screen: converted once per picture, not once per
// screen that shows it. Keyed by the picture's cache key, which a picture
// loaded again does not keep, so a new theme never paints with the old one.
struct PixmapDe {
    qint64 clave = 0;
    QPixmap pixmap;
};
using Hechos = std::array<PixmapDe, 3>;

// Made with the first screen, emptied as the application ends: pixmaps
// live only while it does.
Hechos& hechos() {
    static std::optional<Hechos> h;
    if (!h) {
        h.emplace();
        qAddPostRoutine([] { h.reset(); });
    }
    return *h;
}

QPixmap pixmapCompartido(const QImage& dibujo, PixmapDe& hueco) {
    if (!hueco.pixmap.isNull() && hueco.clave == dibujo.cacheKey())
        return hueco.pixmap;
    // Both frames may be one picture: one pixmap for both.
    const Hechos& todos = hechos();
    const auto igual = std::find_if(todos.begin(), todos.end(), [&](const PixmapDe& h) {
        return !h.pixmap.isNull() && h.clave == dibujo.cacheKey();
    });
    hueco = {dibujo.cacheKey(), igual != todos.end() ? igual->pixmap : QPixmap::fromImage(dibujo)};
    return hueco.pixmap;
}

// A texture brush tiles the picture when painted, so no full-size copy of
// it is made.
void mosaico(QWidget* w, const QImage& dibujo, PixmapDe& hueco) {
    if (dibujo.isNull())
        hueco = {};
    QPalette p = w->palette();
    p.setBrush(QPalette::Window,
               dibujo.isNull() ? QBrush(Qt::white) : QBrush(pixmapCompartido(dibujo, hueco)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

std::pair<QLabel*, QLabel*> marcos(QWidget* padre, const QRect& area, Marco izq, Marco der) {
    return {etiqueta(padre, izq.nombre, QRect(area.left(), area.top(), izq.ancho, area.height())),
            etiqueta(padre, der.nombre,
                     QRect(area.right() + 1 - der.ancho, area.top(), der.ancho, area.height()))};
}

void tapizaSuelo(QWidget* suelo, QWidget* izq, QWidget* der) {
    using namespace sendalia;
    Hechos& h = hechos();
    mosaico(suelo, BitmapSuelo, h[0]);
    mosaico(izq, BitmapMarcoIzq, h[1]);
    mosaico(der, BitmapMarcoDer, h[2]);
}

} // namespace ui
