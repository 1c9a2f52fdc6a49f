#pragma once
// The theme's pictures, loaded once by the main screen and drawn by other
// screens as decoration.

#include <QImage>

namespace sendalia {

extern QImage BitmapMapa, BitmapMapaC, BitmapMapaM;
extern QImage BitmapSuelo, BitmapMarcoDer, BitmapMarcoIzq, BitmapParte, BitmapHeli;
extern QImage BitmapTema;   // the theme picture, also in `Imagefaraon`
extern QImage BitmapRotulo; // the side door's sign

} // namespace sendalia
