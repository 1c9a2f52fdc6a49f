#pragma once
// The animated scene of the main screen: the main screen's creation builds
// it when the theme's lists are present and animation is on.

#include "menu/escena.h"

FabricaEscena FabricaEscenaPrincipal();
