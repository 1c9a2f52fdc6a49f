#pragma once
// Small helpers every screen uses to build its controls the same way: fonts
// by family and pixel size, labels named after their component and showing
// data as plain text, text and background colours, centring on the screen.

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// `familia` is a font name of the original forms ("Comic Sans MS", "Arial"...);
// the start-up maps it to an installed twin.
QFont fuente(const char* familia, int pixeles, bool negrita);

// The same in points, grown or shrunk by the installation's font
// adjustment (never under 6 points).
QFont fuentePuntos(const char* familia, int puntos);

// A plain-text label called `nombre` at `r` inside `padre`.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r);

// A push button called `nombre` at `r`, with the hand pointer.
QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r);
// A plain container called `nombre` at `r`.
QWidget* panel(QWidget* padre, const char* nombre, const QRect& r);

void colorTexto(QWidget* w, const QColor& c);
// Fills the control's background with `c`.
void colorFondo(QWidget* w, const QColor& c);

// Moves a top-level window to the centre of the primary screen's free area.
void centraEnPantalla(QWidget* w);

} // namespace ui
