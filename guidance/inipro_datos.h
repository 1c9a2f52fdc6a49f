#pragma once
// What the initial-programmes browser shows and prints, without widgets:
// the group icons, the typing help's steps, the rows of a group's list,
// the preview and the three sections of a programme, the blink of its name,
// and the two prints (a programme with a region's centres; a place's
// centres with their programmes).

#include "core/lugares.h"
#include "core/programas.h"

#include <array>
#include <string>
#include <vector>

namespace inipro {

inline constexpr int AltoFilaGrupo = 30;
inline constexpr int AltoFilaLista = 17;
inline constexpr int LineasAyuda = 6;
inline constexpr int PrimerTextoAyuda = 569;
inline constexpr int PasosParpadeo = 9;
inline constexpr std::size_t AnchoLineaImpresa = sendalia::TablaImpresion::ancho;
inline constexpr int AnchoCentro = 44;
inline constexpr int MaxNegritas = 90;

// The icon of `ImageListIconos` drawn beside group row 1..9; -1 outside.
int IconoGrupo(int fila);

// One blink tick of the chosen name (the counter goes up first): shown on
// odd counts; after the ninth it stays shown and the blinking ends.
struct Parpadeo {
    bool visible = false;
    bool sigue = true;
};
Parpadeo PasoParpadeo(int contador);

// A row of a group's list as shown: a heading's text, or a bullet (byte
// 149) and a blank before a programme's name.
std::string TextoFila(const sendalia::FilaPrograma& f);
// The preview of a programme: 4 blanks + UI text 501, then the first five
// lines of its block. Empty for a heading or a line outside the table.
std::vector<std::string> Vista(int linea);

// The three sections of a programme on screen.
enum class Seccion { Requisitos, Estudios, Trabajo };
struct Detalle {
    int titulo = 0; // UI text of the area's title
    std::vector<std::string> lineas;
};
Detalle DetalleDe(Seccion s, int programa);

// A print being written: buffer lines from 1 and the bold entries, each
// held to its capacity.
class Impresion {
public:
    Impresion(sendalia::TablaImpresion& buffer, std::array<int, 91>& negritas);
    void titulo(std::string_view t);
    // A text wider than a line of 60 characters goes on in the next ones,
    // broken at blanks; `negrita` marks every piece bold.
    void linea(std::string_view texto, bool negrita = false);
    int n() const { return n_; }
    void ponN(int n);

private:
    sendalia::TablaImpresion& buffer_;
    std::array<int, 91>& negritas_;
    int n_ = 0;
};
// A section of programme p as the print writes it.
void ImprimeSeccion(Impresion& imp, Seccion s, int programa);

// The title-mode print: cell 0 the programme's name + " (" + UI 229 + ")",
// or the name alone where both do not fit the cell;
// the three sections, each followed by an empty line; UI text 323 and the
// region's heading; one line per grid row (its text + "  " + telephone).
// Every line that begins with "***" is bold.
struct FilaRejilla {
    std::string texto, telefono;
};
int ImprimePrograma(const std::string& nombre, int programa, int region,
                    const std::vector<FilaRejilla>& filas, sendalia::TablaImpresion& buffer,
                    std::array<int, 91>& negritas);

// The grid rows of the region's centres that teach the programme, or the
// one row of UI text 292 when there are none (`vacia` set).
struct RejillaCentros {
    std::vector<FilaRejilla> filas;
    bool vacia = false;
};
RejillaCentros CentrosDePrograma(int programa, const sendalia::LugaresRegion& lugares);

} // namespace inipro
