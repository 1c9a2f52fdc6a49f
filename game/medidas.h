#pragma once
// Small arithmetic of the window's controls, kept apart from the widgets:
// the meter's values and parts, the segment display's geometry, the shadow
// button's rectangles, the fancy button's bounds, shapes, frame shading and
// layout, tiling, colour blending for the fade and the lighter shades of a
// disabled button. Rectangles are Qt's (right and bottom inclusive).

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace juego {

// A meter's value: `Percent` and `Completed` of `Total`, each derived from
// the other as they are set.
struct Medidor {
    int Percent = 50;
    int Completed = 50;
    int Total = 100;
    // False when nothing changed (no repaint).
    bool ponerPercent(int v) {
        if (v == Percent)
            return false;
        Percent = std::min(v, 100);
        Completed = Percent * Total / 100;
        return true;
    }
    bool ponerCompleted(int v) {
        if (v == Completed)
            return false;
        Completed = std::min(v, Total);
        const int p = Completed * 100 / Total;
        const bool cambia = p != Percent;
        Percent = p;
        return cambia;
    }
    void ponerTotal(int v) {
        Total = v == 0 ? 1 : v;
        const int c = Completed;
        Completed = -1;
        ponerCompleted(c);
    }
    // The filled length of a bar `largo` pixels long.
    int relleno(int largo) const { return largo * Completed / Total; }
};

// b + (a - b) x f / 256 per colour byte, rounded towards zero.
inline QRgb MezclarColor(QRgb a, QRgb b, int f) {
    auto canal = [f](int ca, int cb) { return cb + (ca - cb) * f / 256; };
    return qRgb(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)));
}

inline int Interpolar(int a, int b, int porcentaje) {
    return a + porcentaje * (b - a) / 100;
}

// Towards white by `cantidad` percent, towards black when negative.
inline QRgb Aclarar(QRgb c, int cantidad) {
    const int hacia = cantidad > 0 ? 255 : 0;
    const int p = cantidad > 0 ? cantidad : -cantidad;
    return qRgb(Interpolar(qRed(c), hacia, p), Interpolar(qGreen(c), hacia, p),
                Interpolar(qBlue(c), hacia, p));
}

// ---------------------------------------------------------------------------
// Tiling: a picture repeated over a rectangle from its top-left corner, the
// last column and row of tiles cut at the right and bottom.

struct Tesela {
    QPoint destino;
    QRect fuente; // part of the picture
};
std::vector<Tesela> Mosaico(QSize tesela, const QRect& area);

// ---------------------------------------------------------------------------
// Meter.

enum class DireccionMedidor { IzquierdaDerecha, DerechaIzquierda, ArribaAbajo, AbajoArriba };
enum class BiselMedidor { Ninguno, Hundido, Elevado };
enum class EstiloBitmapMedidor { Estirar, Mosaico, MosaicoInvertido };

// The bar inside the single border and `profundidad` bevel rings.
QRect BarraMedidor(const QRect& cliente, bool bordeSimple, BiselMedidor bisel, int profundidad);

// The filled part, taken from the side the direction starts at, and the
// rest; either may be empty.
struct PartesMedidor {
    QRect lleno;
    QRect vacio;
};
PartesMedidor PartesBarra(const QRect& barra, DireccionMedidor d, const Medidor& m);

// The caption when there is one, else the percent with "%" when shown.
QString TextoMedidor(const QString& caption, int percent, bool mostrarPorcentaje);

// Top-left of the label: centred across the bar, `altoX` (the height of
// "X") centred down it.
QPoint LugarTextoMedidor(const QRect& barra, int anchoTexto, int altoX);

// ---------------------------------------------------------------------------
// Segment display: polygon cells of 17 x 30 points scaled by the segment
// size less 1, or line cells of 8 x 20 scaled by the size (lines as wide
// as the size). Size 1 always draws lines.

enum class ModoLED { Poligono, Linea };
inline constexpr int MaxSegmentSize = 127;
inline int AcotarSegmentSize(int v) {
    return std::clamp(v, 0, MaxSegmentSize);
}

struct GeometriaLED {
    bool lineas;
    double escala;  // of the font's points
    int grosor;     // pen width of a line segment
    int anchoCelda; // step from one cell to the next
    int altoCelda;
    int margen; // left margin before the first cell
};
GeometriaLED CalcularGeometriaLED(ModoLED modo, int tamano);
// The control's size for a display of `columnas` x `filas` (never negative).
QSize TamanoLED(ModoLED modo, int tamano, int columnas, int filas);

// ---------------------------------------------------------------------------
// Shadow button: the rectangles of one drawing, outside in.

inline int AcotarShadowOffset(int v) {
    return std::max(v, 0);
}
struct RectangulosSombra {
    QRect sombra;  // empty when pressed: the face sits on it
    QRect cara;    // outlined and filled
    QRect defecto; // a second outline for the form's default button; else empty
    QRect mosaico; // where the picture is tiled
    QRect foco;    // the focus rectangle; empty when not focused
    QRect texto;   // the caption's box
};
RectangulosSombra CalcularRectangulosSombra(QSize tamano, int desplazamiento, bool pulsado,
                                            bool porDefecto, bool enfocado);

// ---------------------------------------------------------------------------
// Fancy button.

enum class FormaBoton { Capsula, Ovalo, Rectangulo };
enum class DisposicionGlifo { Izquierda, Arriba, Derecha, Abajo, Centro };
enum class EstiloTexto { Ninguno, Hundido, Elevado, Sombreado };

// Bounds kept by the setters.
int AcotarFrameWidth(int v, QSize tamano);   // 4 .. half the smaller side
int AcotarCornerRadius(int v, QSize tamano); // 3 .. the smaller side
inline int AcotarGlyphsNum(int v) {
    return std::clamp(v, 1, 3);
}
inline int AcotarGlyphSpace(int v) {
    return std::max(v, 0);
}
// A bigger button is cut to this after it is drawn.
inline constexpr int LadoMaximoBoton = 145;
inline QSize TamanoMaximoBoton(QSize s) {
    return {std::min(s.width(), LadoMaximoBoton), std::min(s.height(), LadoMaximoBoton)};
}

// Where the button takes the mouse, over the whole size.
QPainterPath RegionBoton(FormaBoton forma, QSize tamano, int cornerRadius);

// Ring k of the frame (0 = outermost): its box and corner radius; radius 0
// is a plain rectangle, `elipse` an ellipse over the box.
struct AnilloMarco {
    QRect caja;
    int radio;
    bool elipse;
};
AnilloMarco CalcularAnilloMarco(FormaBoton forma, QSize tamano, int cornerRadius, int k);
// One colour a ring, shading from `marco` at the edge towards `boton`; the
// frame width rounded up to even rings.
std::vector<QRgb> ColoresMarco(int frameWidth, QRgb marco, QRgb boton);

struct DisposicionBoton {
    QPoint glifo;
    QPoint texto;
};
DisposicionBoton DisponerBoton(DisposicionGlifo d, QSize boton, QSize glifo, QSize texto,
                               int espacio);

// Which picture of the glyph strip shows: 2 pressed (of three), 1 disabled
// (of two or three), else 0.
int GlifoMostrado(bool pulsado, bool habilitado, int glyphsNum);

// The caption's colours: the style's copy drawn first, then the caption.
enum class ColorTexto { Luz, Sombra, Cara, Fuente };
struct CapaTexto {
    QPoint desplazamiento;
    ColorTexto color;
};
std::optional<CapaTexto> CopiaEstiloTexto(EstiloTexto estilo, bool pulsado);
CapaTexto TextoBoton(EstiloTexto estilo, bool pulsado, bool habilitado);

} // namespace juego
