#pragma once
// The segment display's font and layout: 16 segments a cell plus the two
// dots of a colon, a glyph being a 16-bit pattern (bit 15 lights segment
// 1). Letters show in upper case; characters without a glyph (blanks,
// accented letters) are blank cells. A carriage return starts the next
// row; a dot or comma after a plain character joins its cell.

#include "game/medidas.h"

#include <QColor>
#include <QPointF>
#include <cstdint>
#include <string_view>
#include <vector>

class QPainter;

namespace juego {

inline constexpr std::uint16_t PatronDosPuntos = 0xFFFF; // only the colon's dots

// The glyph of a character (Windows-1252 byte); 0 for a blank cell.
std::uint16_t PatronLED(char c);

struct CeldaLED {
    int columna; // 0-based cell of its row
    int fila;    // 0-based row
    std::uint16_t patron;
};

// The cells drawn for `texto` on a display of `columnas` x `filas`, in
// drawing order (a cell redrawn with a joined dot appears twice; a later
// entry for the same place replaces the earlier). Every cell of the
// display is drawn, blank ones included.
std::vector<CeldaLED> DisponerLED(std::string_view texto, int columnas, int filas);

// Draws one cell at `origen` in the given geometry (filled polygons, or
// lines as wide as the segment size): lit segments in `encendido`, unlit
// ones in `apagado` (never the dot and comma, never in the background
// colour).
void DibujarCeldaLED(QPainter& p, QPointF origen, const GeometriaLED& g, std::uint16_t patron,
                     QColor encendido, QColor apagado, QColor fondo);

} // namespace juego
