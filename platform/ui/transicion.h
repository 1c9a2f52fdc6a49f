#pragma once
// Panel transitions: a roll and a downward wipe with a soft edge, both one
// second long. While one plays, an overlay over the panel's place in its
// parent shows grabbed pictures of the old and the new look; the real
// widgets underneath are already in their final state. So ending early (a
// click anywhere, Esc, the panel hidden, moved or gone, another transition)
// only removes the overlay, and the screen is left as it would be after the
// full second.
//
// The callers' pattern: Prepara before changing the panel (shows it, then
// its new contents are filled), Ejecuta once it is filled, Libera in every
// case. Ejecuta returns at once; the overlay plays on the event loop.

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace plataforma {

enum class TipoTransicion { Rollo, Cortina };

// Height of the wipe's soft edge, in rows.
inline constexpr int kBandaCortina = 80;

// How far a transition of `duracionMs` has got after `ms`, from 0 to 1; a
// duration of 0 or less is over at once.
double ProgresoTransicion(qint64 ms, int duracionMs);

// The rows of a panel `alto` high at progress `p`: [0, nueva) show the new
// look, [nueva, vieja) the band (the wipe's soft edge or the roll), and
// [vieja, alto) still the old look. At 0 everything is old, at 1 new.
// `borde` is the band's top row before clipping to the panel (negative
// while the band is still coming in from above).
struct FranjasTransicion {
    int nueva = 0;
    int vieja = 0;
    int borde = 0;
};
FranjasTransicion Franjas(TipoTransicion tipo, double p, int alto);

// The wipe: how much of the old look row `y` of the band keeps, rising
// from near 0 at the band's top edge to near 1 at its bottom.
double PesoViejoCortina(double p, int alto, int y);

// The roll: a cylinder as thick as a sixth of the panel (8 to 48 rows). Row
// `i` of its band shows the new look `OrigenRollo(i, diametro)` rows below
// the band's top, lit by `LuzRollo` (1 facing the student, darker towards
// the edges).
int DiametroRollo(int alto);
int OrigenRollo(int i, int diametro);
double LuzRollo(int i, int diametro);

// Their length and the clock they read are the environment's
// (platform/entorno.h): tests set the length to 0, or give a clock of their
// own to freeze a transition half way.

// One transition component over whichever panel it is prepared for.
class Transicion final {
public:
    explicit Transicion(TipoTransicion tipo) : tipo_(tipo) {}
    Transicion(const Transicion&) = delete;
    Transicion& operator=(const Transicion&) = delete;

    // Remembers the panel's place and grabs its old look there; a
    // transition still playing ends first.
    void Prepara(QWidget* panel);
    bool Preparada() const { return !panel_.isNull(); }
    // Grabs the new look and starts the overlay (nothing when the duration
    // is 0, the panel is hidden or the panel is not the prepared one).
    void Ejecuta();
    void Libera();

    // The transition playing, if any, ends now.
    static void TerminaEnCurso();
    static bool EnCurso();

private:
    TipoTransicion tipo_;
    QPointer<QWidget> panel_;
    QRect zona_;
    QPixmap vieja_;
};

} // namespace plataforma
