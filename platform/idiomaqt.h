#pragma once
// Qt's own texts (the standard buttons Yes, No, OK and Cancel, the print and
// folder dialogs) in the program's language instead of the system's, as the
// programs' own boxes were: a Galician question gets Galician buttons on a
// computer set up in English.

namespace plataforma {

// In the order of the settings' language code (0..3).
enum class IdiomaQt { Castellano, Catalan, Gallego, Euskera };

// The language code of the settings, 0..3; any other value is castellano.
IdiomaQt idiomaDeCodigo(int codigo);

// Installs Qt's translation for `idioma`, replacing the one installed by an
// earlier call. Castellano is always underneath, so a language Qt does not
// translate (Basque), or a text its catalogue lacks (Galician has no
// standard buttons), reads in castellano and never in English. Returns the
// language whose own catalogue is in use. Needs the application object.
IdiomaQt usarIdiomaQt(IdiomaQt idioma);

} // namespace plataforma
