#pragma once
// Picture sizes of the scene's lists. The building's coordinates, the door
// bands and the figure's camera depend on them, so the data generator draws
// the pictures at these sizes and the tests build their lists with them.

#include <QRect>
#include <QSize>
#include <utility>

namespace escena::medidas {

inline constexpr QSize Figura{72, 168};    // the camera offsets 476 and 300 assume it
inline constexpr QSize Puerta{150, 150};   // band X + 10 .. X + 90
inline constexpr QSize Pared{1200, 150};   // wall face holding the doors
inline constexpr QSize ParedUp{1200, 131}; // wall top, down to the doors' top
// The passage through a wall, in the picture's x: the wall pieces stand at
// X -868, -400 and 325, so the gaps fall on the passages of the corridors
// (X -486..-363, -4..89 and 711..834, plus the figure's width) and under the
// boards hung over them; where two pieces overlap, the later one covers the
// other's gap. The upper doors 2 and 5 stand in the middle of it, 393 and
// 392 pixels into their walls, so its arch is centred on them.
inline constexpr std::pair<int, int> PasoMuro{355, 581};
inline constexpr QSize ParedEx{257, 520}; // outer wall block
inline constexpr QSize Lateral{60, 279};  // side wall
inline constexpr QSize Fondo{128, 128};   // floor tile
inline constexpr QSize Estatua{96, 128};
inline constexpr QSize Pedestal{200, 56};
inline constexpr QSize Rotulos{300, 70};
inline constexpr QSize Rotulo{220, 46};
inline constexpr QSize Tabla{220, 44};
inline constexpr QSize MiniMapa{140, 92};
inline constexpr QSize Lupa{46, 46};
inline constexpr QSize Salida{46, 46};
inline constexpr QSize Diana{9, 9};
inline constexpr QSize Anillo{44, 22};
inline constexpr QSize Bocadillo{240, 92};
// The bubble's body without its tail, which points down and left from it;
// the lines are written 9 pixels in from its left edge and 12 below its top.
inline constexpr QRect CuerpoBocadillo{22, 3, 214, 72};
// Where the student's head lies in every frame of the figure, bobbing
// included: no board may hide it.
inline constexpr QRect CabezaFigura{20, 20, 33, 34};
inline constexpr QSize Capa{820, 420};   // the overlay "zoom"
inline constexpr QSize Antorcha{40, 80}; // per frame
inline constexpr int FotogramasAntorcha = 4;
inline constexpr QSize Espada{64, 96};
inline constexpr QSize Payaso{72, 120};
inline constexpr int FotogramasDecoracion = 4;

} // namespace escena::medidas
