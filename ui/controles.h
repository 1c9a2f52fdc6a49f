#pragma once
// The helpers every screen and the installer build their controls with, so
// that they all look and behave alike: fonts by family and pixel size,
// labels named after their component and showing data as plain text,
// buttons, panels and lists with their colours, the highlight of a chosen
// menu button, and the one way table bytes become a control's text.

#include <QColor>
#include <QFont>
#include <QRect>
#include <string_view>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QString;
class QTableWidget;
class QWidget;

namespace ui {

// Windows-1252 bytes (a table's cell, a fixed text) as a control shows them.
QString texto(std::string_view bytes1252);
// The same without the blanks that pad it to its column's width.
QString recortada(std::string_view bytes1252);

// `familia` is a font name the screens are drawn for ("Comic Sans MS",
// "Arial"...); the start-up maps it to an installed twin.
QFont fuente(const char* familia, int pixeles, bool negrita = false);

// The same in points, grown or shrunk by the installation's font
// adjustment (never under 6 points).
QFont fuentePuntos(const char* familia, int puntos);

// A plain-text label called `nombre` at `r` inside `padre`.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r);
// The same in font `f`.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r, const QFont& f);

// A push button called `nombre` at `r`, with the hand pointer.
QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r);
// The same in font `f`.
QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r, const QFont& f);
// Both with the default pointer, for the windows whose buttons keep it.
QPushButton* botonSinMano(QWidget* padre, const char* nombre, const QRect& r);
QPushButton* botonSinMano(QWidget* padre, const char* nombre, const QRect& r, const QFont& f);

// Marks a menu button as the chosen one: its text in `color`, bold and
// italic, in its own family and size. `quitaResalte` puts the button back
// as it was; both may be called on a button in either state.
void resaltaBoton(QPushButton* b, const QColor& color);
void quitaResalte(QPushButton* b);

// A plain container called `nombre` at `r`.
QWidget* panel(QWidget* padre, const char* nombre, const QRect& r);
// The same, filled with `fondo`.
QWidget* panel(QWidget* padre, const char* nombre, const QRect& r, const QColor& fondo);

// A drop-down list called `nombre` at `r`.
QComboBox* combo(QWidget* padre, const char* nombre, const QRect& r);

// A list called `nombre` at `r`.
QListWidget* lista(QWidget* padre, const char* nombre, const QRect& r);
// The same in font `f`.
QListWidget* lista(QWidget* padre, const char* nombre, const QRect& r, const QFont& f);
// The centres grid of the maps' screens: two columns without headers or
// lines (the second `anchoSegunda` wide, the first the rest), whole rows
// picked one at a time, 18-pixel rows, read-only, following the pointer.
QTableWidget* rejaCentros(QWidget* padre, const char* nombre, const QRect& r, int anchoSegunda);
// The list's rows painted over `c`, whatever the skin gives other lists.
void fondoLista(QAbstractItemView* l, const QColor& c);

void colorTexto(QWidget* w, const QColor& c);
// A caption drawn straight on a theme's floor, in the theme's caption
// colour: pale on some floors, so a shadow of the opposite lightness keeps
// it readable.
void rotuloSobreSuelo(QLabel* l, const QColor& c);
// Fills the control's background with `c`.
void colorFondo(QWidget* w, const QColor& c);

// Moves a top-level window to the centre of the primary screen's free area.
void centraEnPantalla(QWidget* w);

} // namespace ui
