#pragma once
// Start-up of the main program after its single-instance test: the splash
// window, then every screen in its order (see menu/arranque.h).

#include "core/adelanto.h"
#include "menu/arranque.h"

#include <QStringList>

#include <functional>
#include <optional>

struct Formularios;

// Keeps the splash bar's paints to the display's pace: each paint waits for
// the display server, and a second paint within one frame shows the student
// nothing more. `ahoraMs` gives the time in milliseconds.
class RitmoDeCuadros {
public:
    static constexpr long long kMsPorCuadro = 16;
    explicit RitmoDeCuadros(std::function<long long()> ahoraMs);
    // True at the first call and whenever a frame has passed since the last
    // call that answered true.
    bool toca();

private:
    std::function<long long()> ahoraMs_;
    std::optional<long long> ultimo_;
};

// Sets `idioma`, the program's, to the language the installation's settings
// and the command line give: the data files are read in it and the standard
// buttons and dialogs speak it. Not a screen's: set before the main screen
// is made.
void FijaIdioma(sendalia::Idioma& idioma, const QStringList& parametros);

// With `adelanto`, once the splash shows, the files of the steps whose
// tables no earlier step uses are read ahead in that language, each on a
// thread of its own, for their steps to hand on (not when the start-up
// found files missing); whatever was not handed on is dropped before it
// returns. `ahoraMs`, the clock of the bar's pace, is a steady clock unless
// given.
ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros,
                                  const sendalia::Idioma* adelanto = nullptr,
                                  std::function<long long()> ahoraMs = {});
