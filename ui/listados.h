#pragma once
// The two list printings of every screen: a portrait list with bold lines,
// and a landscape list of up to three columns, both under the common page
// header (logo, heading text, school year, centre name, title). The buffer's
// cell 0 is the title, cells 1..n the lines (Windows-1252 bytes). A line
// wider than its column on the page goes on in the next line, broken at a
// blank: nothing is cut and nothing runs into the next column.

#include "core/tipos.h"
#include "platform/ui/impresion.h"

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace sendalia {
struct ListadoImpreso;
}

namespace listados {

struct Cabecera {
    QString centro; // the centre's name
    QString rotulo; // the heading text beside the year
    QImage logo;
};

// Line numbers printed bold.
using Negritas = std::vector<int>;

// Portrait, "Courier New" when `courier`, else "Arial", at `puntos` points:
// 51 lines a page at size 12, 71 otherwise, the header on the first page
// only. Cells n+1..1300 are emptied; n is held to the buffer's 0..1300.
// False when the surface could not print the document.
bool ImprimeListado(plataforma::SuperficieImpresion& s, const Cabecera& c,
                    sendalia::TablaImpresion& buffer, int n, bool courier, int puntos,
                    const Negritas& negritas);

// The characters of one column of the wide three-column printing (Courier
// New 8) on the narrowest page it meets, Letter less a printer's quarter
// inch on every side: a buffer line no wider prints in one piece.
inline constexpr std::size_t CaracteresColumna3ColAncha = 48;

// Landscape in three columns, "Courier New" (portrait size 10 for at most 74
// lines). Lines past the buffer's 1300 cells, which the last page of a long
// list may address, print empty.
bool ImprimeListado3Col(plataforma::SuperficieImpresion& s, const Cabecera& c,
                        sendalia::TablaImpresion& buffer, int n, bool ancho,
                        const Negritas& negritas);

// Plain-text pages in "Courier New" 11: `blancosArriba` empty lines, the
// page-number line (empty for lists under 55 lines) and an empty line;
// then each line after eight blanks, cut to 68, bold when `negrita(i,
// line)` says so (i from 1); a page-number line under each new page. False
// when the surface refused the document.
bool ImprimeTextoPlano(plataforma::SuperficieImpresion& s, const std::vector<std::string>& lineas,
                       int blancosArriba,
                       const std::function<bool(int, const std::string&)>& negrita);

// The print dialog over `padre`, then `trabajo` on the chosen printer;
// false when the student cancelled or the printing failed.
bool ImprimeConDialogo(QWidget* padre,
                       const std::function<bool(plataforma::SuperficieImpresion&)>& trabajo);

// The page layout of the three-column printing, kept apart for its
// arithmetic: `paginas` 1 and `numerada` false for a single page.
struct Reparto3Col {
    int filas = 0;
    int paginas = 1;
    bool numerada = false;
};
Reparto3Col reparto3Col(int n, bool ancho);

} // namespace listados

// A screen's list `l` under the program's header: the centre's name, UI
// text 175 and the logo "chica.bmp".
bool ImprimeListado(plataforma::SuperficieImpresion& s, sendalia::ListadoImpreso& l, bool courier,
                    int puntos);
bool ImprimeListado3Col(plataforma::SuperficieImpresion& s, sendalia::ListadoImpreso& l,
                        bool ancho);
