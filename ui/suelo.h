#pragma once
// The floor the screens of both subsystems stand on and the frames down its
// sides, tiled with the theme's pictures.

#include <QRect>
#include <tuple>
#include <utility>

class QLabel;
class QWidget;

namespace ui {

struct Marco {
    const char* nombre;
    int ancho;
};

// Labels `izq` and `der` down the left and right edges of `area` inside
// `padre`, as tall as it.
std::pair<QLabel*, QLabel*> marcos(QWidget* padre, const QRect& area, Marco izq, Marco der);

// Tiles `suelo` with the theme's floor and the frames with its frame
// pictures (white where a picture is missing). Every screen paints with the
// same pixmap of a picture; a picture loaded again gets a new one.
void tapizaSuelo(QWidget* suelo, QWidget* izq, QWidget* der);

} // namespace ui
