#pragma once
// The animated scene of the main screen: registers the scene with the main
// screen's seam, so that the creation handler can build it when the theme's
// lists are present and animation is on.

void RegistraEscenaPrincipal();
