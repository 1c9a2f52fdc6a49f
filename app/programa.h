#pragma once
// Start-up of the main program after its single-instance test: the splash
// window, then every screen in its order (see menu/arranque.h).

#include "menu/arranque.h"

#include <QStringList>

struct Formularios;

ResultadoArranque ArrancaPrograma(Formularios& f, const QStringList& parametros);
