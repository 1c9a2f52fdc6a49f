#pragma once
// Start-up of the main program after its single-instance test: the splash
// window, then every screen in its order (see menu/arranque.h).

#include "core/adelanto.h"
#include "menu/arranque.h"

#include <QStringList>

struct Formularios;

// With `adelanto`, once the splash shows, the files of the steps whose
// tables no earlier step uses are read ahead in that language, each on a
// thread of its own, for their steps to hand on (not when the start-up
// found files missing); whatever was not handed on is dropped before it
// returns.
ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros,
                                  const sendalia::IdiomaDelHilo* adelanto = nullptr);
