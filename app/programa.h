#pragma once
// Start-up of the main program after its single-instance test: the splash
// window, then every screen in its order (see menu/arranque.h).

#include "core/adelanto.h"
#include "menu/arranque.h"

#include <QStringList>

struct Formularios;

ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros);

// Starts reading, each on a thread of its own in `idioma`, the files of the
// steps whose tables no earlier step uses, for those steps to hand on.
// After the start-up has read its first files; `sendalia::OlvidaAdelantos`
// once the sequence is over.
void AdelantaFicherosDePasos(const sendalia::IdiomaDelHilo& idioma);
