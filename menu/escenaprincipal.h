#pragma once
// The animated scene of the main screen, for the services object: the main
// screen's creation builds it when the theme's lists are present and
// animation is on.

#include "ui/servicios.h"

ui::FabricaEscena FabricaEscenaPrincipal();
