/*
 * Geometry and colour arithmetic for the meter, the segment display, the shadow button and the
 * fancy button. Each function takes sizes, flags and settings and returns rectangles, points,
 * paths or colours, and none keeps state between calls. The widgets call these functions while
 * they paint and while they clamp their settings. Inside the file, one helper that shrinks a
 * rectangle is shared, and it keeps widths and heights at zero or above. Rectangles follow Qt's
 * inclusive right and bottom edges, so right()+1 is the first pixel past an area.
 */
#include "game/medidas.h"

#include <cmath>

namespace juego {

std::vector<Tesela> Mosaico(QSize tesela, const QRect& area) {
    std::vector<Tesela> r;
    // A tile with a zero or negative side would give a zero or backward loop step, so an empty
    // tile or area yields no tiles at all.
    if (tesela.isEmpty() || area.isEmpty())
        return r;
    // Example: a 32x32 tile over (0,0) to 70x40 steps x through 0, 32, 64 and y through 0, 32. The
    // last column is cut to min(32, 70-64) = 6 wide, and the last row to min(32, 40-32) = 8 high.
    for (int y = area.top(); y <= area.bottom(); y += tesela.height())
        for (int x = area.left(); x <= area.right(); x += tesela.width())
            r.push_back({QPoint(x, y), QRect(0, 0, std::min(tesela.width(), area.right() + 1 - x),
                                             std::min(tesela.height(), area.bottom() + 1 - y))});
    return r;
}

namespace {

// A rectangle shrunk by `n` on every side, never below empty.
QRect encoger(const QRect& r, int n) {
    return {r.left() + n, r.top() + n, std::max(0, r.width() - 2 * n),
            std::max(0, r.height() - 2 * n)};
}

} // namespace

QRect BarraMedidor(const QRect& cliente, bool bordeSimple, BiselMedidor bisel, int profundidad) {
    QRect r = cliente;
    // The single border costs one pixel a side, and the bevel then takes its depth, with a
    // negative depth counted as 0. Example: a 100x20 client with both a border and a depth of 2
    // gives a 94x14 bar at (3,3).
    if (bordeSimple)
        r = encoger(r, 1);
    if (bisel != BiselMedidor::Ninguno)
        r = encoger(r, std::max(0, profundidad));
    return r;
}

PartesMedidor PartesBarra(const QRect& barra, DireccionMedidor d, const Medidor& m) {
    const int w = barra.width(), h = barra.height();
    const bool horizontal =
        d == DireccionMedidor::IzquierdaDerecha || d == DireccionMedidor::DerechaIzquierda;
    const int largo = horizontal ? w : h;
    // The fill is clamped to the bar's length, so an overfull or negative Completed still gives
    // two rectangles inside the bar. Example: a bar 200 wide at 30 of 100 gives n = 60. Left to
    // right, this fills (l,t,60,h) and leaves (l+60,t,140,h) empty.
    const int n = std::clamp(m.relleno(largo), 0, largo);
    const int l = barra.left(), t = barra.top();
    switch (d) {
    case DireccionMedidor::IzquierdaDerecha:
        return {{l, t, n, h}, {l + n, t, w - n, h}};
    case DireccionMedidor::DerechaIzquierda:
        return {{l + w - n, t, n, h}, {l, t, w - n, h}};
    case DireccionMedidor::ArribaAbajo:
        return {{l, t, w, n}, {l, t + n, w, h - n}};
    case DireccionMedidor::AbajoArriba:
        break;
    }
    // Bottom-to-top is reached after the switch, with the filled part at the bottom: it starts at
    // t+h-n.
    return {{l, t + h - n, w, n}, {l, t, w, h - n}};
}

QString TextoMedidor(const QString& caption, int percent, bool mostrarPorcentaje) {
    if (!caption.isEmpty())
        return caption;
    if (mostrarPorcentaje)
        return QString::number(percent) + QLatin1Char('%');
    return {};
}

QPoint LugarTextoMedidor(const QRect& barra, int anchoTexto, int altoX) {
    // Integer halving rounds towards zero. A label wider than the bar gets an x left of the bar's
    // edge.
    return {barra.left() + (barra.width() - anchoTexto) / 2,
            barra.top() + (barra.height() - altoX) / 2};
}

GeometriaLED CalcularGeometriaLED(ModoLED modo, int tamano) {
    // Line cells scale their 8x20 layout by t itself, while polygon cells scale 17x30 by t-1. Size
    // 1 is forced to lines because its polygon scale would be 0. Example: polygon size 3 gives
    // scale 2 and cells 34x60.
    const int t = AcotarSegmentSize(tamano);
    if (modo == ModoLED::Linea || t == 1)
        return {true, double(t), t, 8 * t, 20 * t, t};
    return {false, double(t - 1), 0, 17 * (t - 1), 30 * (t - 1), t};
}

QSize TamanoLED(ModoLED modo, int tamano, int columnas, int filas) {
    const int t = AcotarSegmentSize(tamano);
    QSize s;
    // Size 1 uses its own width rule of 9 pixels a column. Example: line size 2 with 4 columns
    // gives 2*(36-7) = 58 wide and 40 per row, while polygon size 3 with 4x2 cells gives 136x120.
    if (t == 1)
        s = {9 * columnas, 20 * filas};
    else if (modo == ModoLED::Linea)
        s = {t * (9 * columnas - 7), 20 * t * filas};
    else
        s = {17 * (t - 1) * columnas, 30 * (t - 1) * filas};
    // Polygon mode at size 0 gives a scale of -1, and this floor keeps the resulting size from
    // going negative.
    return {std::max(0, s.width()), std::max(0, s.height())};
}

RectangulosSombra CalcularRectangulosSombra(QSize tamano, int desplazamiento, bool pulsado,
                                            bool porDefecto, bool enfocado) {
    const int d = AcotarShadowOffset(desplazamiento);
    RectangulosSombra r;
    // The rectangle starts in its pressed place, shifted down-right by the offset. Unpressed, the
    // shadow takes that place and the face moves back to the origin; pressed, the shadow stays an
    // empty QRect.
    QRect cara(d, d, std::max(0, tamano.width() - d), std::max(0, tamano.height() - d));
    if (!pulsado) {
        r.sombra = cara;
        cara.translate(-d, -d);
    }
    r.cara = cara;
    // Each ring below is cut from the one before: 1 pixel for the outline, 1 more for the default
    // outline, then 2+2 around the focus rectangle, or 4 when unfocused. Example: 100x30 with
    // offset 3, unpressed, no default, no focus gives shadow (3,3,97,27), face (0,0,97,27), mosaic
    // (1,1,95,25) and text (5,5,87,17).
    QRect dentro = encoger(cara, 1);
    if (porDefecto) {
        r.defecto = dentro;
        dentro = encoger(dentro, 1);
    }
    r.mosaico = dentro;
    if (enfocado) {
        dentro = encoger(dentro, 2);
        r.foco = dentro;
        dentro = encoger(dentro, 2);
    } else {
        dentro = encoger(dentro, 4);
    }
    r.texto = dentro;
    return r;
}

int AcotarFrameWidth(int v, QSize tamano) {
    // The floor of 4 is applied last, so it wins over a small button. Example: on a 6x6 button,
    // half the side is 3, yet the width is still 4.
    return std::max(4, std::min(v, std::min(tamano.width(), tamano.height()) / 2));
}

int AcotarCornerRadius(int v, QSize tamano) {
    return std::max(3, std::min(v, std::min(tamano.width(), tamano.height())));
}

QPainterPath RegionBoton(FormaBoton forma, QSize tamano, int cornerRadius) {
    QPainterPath r;
    const QRectF caja(QPointF(0, 0), QSizeF(tamano));
    switch (forma) {
    case FormaBoton::Capsula: {
        const double radio = std::min(tamano.width(), tamano.height()) / 2.0;
        r.addRoundedRect(caja, radio, radio);
        break;
    }
    case FormaBoton::Ovalo:
        r.addEllipse(caja);
        break;
    case FormaBoton::Rectangulo:
        r.addRoundedRect(caja, cornerRadius, cornerRadius);
        break;
    }
    return r;
}

AnilloMarco CalcularAnilloMarco(FormaBoton forma, QSize tamano, int cornerRadius, int k) {
    // Both corners are inclusive and move in by one more than the ring index. Example: 100x40 with
    // k = 2 gives a box from (3,3) to (97,37); a capsule then gets radius 20-2 = 18.
    const QRect caja(QPoint(k + 1, k + 1), QPoint(tamano.width() - k - 1, tamano.height() - k - 1));
    switch (forma) {
    case FormaBoton::Capsula:
        return {caja, std::max(0, std::min(tamano.width(), tamano.height()) / 2 - k), false};
    case FormaBoton::Ovalo:
        return {caja, 0, true};
    case FormaBoton::Rectangulo:
        break;
    }
    return {caja, std::max(0, cornerRadius - k), false};
}

std::vector<QRgb> ColoresMarco(int frameWidth, QRgb marco, QRgb boton) {
    // An odd width is rounded up, so 5 gives 6 rings.
    const int d = frameWidth + frameWidth % 2;
    std::vector<QRgb> r;
    for (int k = 0; k < d; ++k) {
        // This is a quarter-circle profile: ring 0 gets t = 0, the frame colour exactly, and t
        // rises steeply and then flattens towards 1, which it never reaches. Example: d = 4, k = 2
        // gives sqrt(12)/4 ≈ 0.866, so a channel going from 0 to 200 becomes 173.
        const double t = std::sqrt(double(d * d - (d - k) * (d - k))) / d;
        auto canal = [t](int f, int b) { return f + static_cast<int>(std::lround(t * (b - f))); };
        r.push_back(qRgb(canal(qRed(marco), qRed(boton)), canal(qGreen(marco), qGreen(boton)),
                         canal(qBlue(marco), qBlue(boton))));
    }
    return r;
}

DisposicionBoton DisponerBoton(DisposicionGlifo d, QSize boton, QSize glifo, QSize texto,
                               int espacio) {
    const int w = boton.width(), h = boton.height();
    const int gw = glifo.width(), gh = glifo.height();
    const int tw = texto.width(), th = texto.height();
    const int s = espacio;
    // Half of what is left over, or 0 when it does not fit.
    auto mitad = [](int sobra) { return sobra >= 0 ? sobra / 2 : 0; };
    switch (d) {
    case DisposicionGlifo::Izquierda: {
        // The glyph, the gap and the text are centred as one group. When they do not fit, the
        // group starts at the left edge. Example: w = 100, glyph 16, gap 4 and text 40 leave 40
        // over, so the glyph is at x = 20 and the text at x = 40.
        const int gx = mitad(w - gw - s - tw);
        return {{gx, mitad(h - gh)}, {gx + s + gw, (h - th) / 2}};
    }
    case DisposicionGlifo::Arriba: {
        const int gy = mitad(h - gh - s - th);
        return {{mitad(w - gw), gy}, {(w - tw) / 2, gy + gh + s}};
    }
    case DisposicionGlifo::Derecha: {
        const int c = mitad(w - gw - s - tw);
        // This is the left layout mirrored: c is the right margin, and the text sits left of the
        // glyph.
        return {{w - c - gw, mitad(h - gh)}, {w - c - gw - tw - s, (h - th) / 2}};
    }
    case DisposicionGlifo::Abajo: {
        const int gy = h - gh - mitad(h - gh - s - th);
        return {{mitad(w - gw), gy}, {(w - tw) / 2, gy - s - th}};
    }
    case DisposicionGlifo::Centro:
        break;
    }
    // In the centred layout, the glyph and text are each centred on their own and overlap.
    return {{(w - gw) / 2, (h - gh) / 2}, {(w - tw) / 2, (h - th) / 2}};
}

int GlifoMostrado(bool pulsado, bool habilitado, int glyphsNum) {
    // With three pictures, pressed wins over disabled, so a pressed disabled button still shows
    // picture 2.
    if (pulsado && glyphsNum == 3)
        return 2;
    if (!habilitado && glyphsNum > 1)
        return 1;
    return 0;
}

std::optional<CapaTexto> CopiaEstiloTexto(EstiloTexto estilo, bool pulsado) {
    switch (estilo) {
    case EstiloTexto::Ninguno:
        return std::nullopt;
    case EstiloTexto::Hundido:
        return CapaTexto{pulsado ? QPoint(2, 2) : QPoint(1, 1), ColorTexto::Luz};
    case EstiloTexto::Elevado:
        return CapaTexto{pulsado ? QPoint(0, 0) : QPoint(-1, -1), ColorTexto::Luz};
    case EstiloTexto::Sombreado:
        break;
    }
    // Pressed, each copy moves one pixel further, as the caption does in the next function, so the
    // copy's offset from the caption stays the same.
    return CapaTexto{pulsado ? QPoint(3, 3) : QPoint(2, 2), ColorTexto::Sombra};
}

CapaTexto TextoBoton(EstiloTexto estilo, bool pulsado, bool habilitado) {
    ColorTexto c = ColorTexto::Fuente;
    if (!habilitado)
        c = estilo == EstiloTexto::Sombreado ? ColorTexto::Cara : ColorTexto::Sombra;
    return {pulsado ? QPoint(1, 1) : QPoint(0, 0), c};
}

} // namespace juego
