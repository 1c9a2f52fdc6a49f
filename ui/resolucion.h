#pragma once
// The display-mode check at start, and the two ways back. The state
// (`ResolucionCambiada` and the previous mode) is the data layer's; the
// display service is the one the check was given.

namespace plataforma {
class ServicioModos;
}

// A new display service starts with no switch of its own to undo.
void OlvidaCambioPendiente();
// A display service about to go: nothing is undone through it any more.
void SueltaServicioModos(const plataforma::ServicioModos* servicio);

// Of the display service of the last check.
int BitsPorPixel();
// True when the primary display lists exactly this mode.
bool ExisteModo(int ancho, int alto, int bits);
// At start: asks (UI texts 253 and 254) when the display is not 1024 x 768
// with at least 16 bits, and switches on Yes when 1024 x 768 x 16 exists;
// when it does not, or the display refuses it, says so in the program's
// language.
void CompruebaResolucion(plataforma::ServicioModos& servicio);
// The translation editor makes its own offer: it names the display service
// first, then switches on its own answer. `CambiaA1024x768` switches when
// the display lists 1024 x 768 x 16 (keeping a deeper depth) and keeps the
// mode before for the restores; false when nothing was switched.
void UsaServicioModos(plataforma::ServicioModos& servicio);
bool CambiaA1024x768();
// Back to the mode in use before the switch (nothing when none was made).
void RestauraResolucion();
void RestauraPantalla();

// Makes sure a switched mode is restored however the program ends: at the
// application's quit, at exit, and on SIGINT, SIGTERM and SIGHUP.
void AseguraRestauracionAlSalir();
