#pragma once
// Start-up of the main program after its single-instance test: the splash
// window, then every screen in its order (see core/arranque.h).

#include "menu/arranque.h"

#include <QStringList>

ResultadoArranque ArrancaPrograma(const QStringList& parametros);
