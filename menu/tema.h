#pragma once
// The main screen's settings: the installation's "sendalia.ini", then the
// command line (theme letter, "S"/"N" animation, language number), and the
// table of themes with their files and colours.

#include "core/enlace.h"

#include <QStringList>
#include <string>

namespace plataforma {
class Ajustes;
}

struct Configuracion {
    std::string NombreCentro; // Windows-1252
    sendalia::Idioma IdiomaElegido;
    char LetraTema = 'H';
    bool AnimacionActiva = true;
};

// Settings of the installation. Missing keys: no centre name, castellano,
// theme H, animation on.
Configuracion LeeAjustesInstalacion(const plataforma::Ajustes& a);

// The command line's parameters (without the program name), read only when
// the first is present and not empty. A third parameter that is missing or
// not a whole number counts as castellano.
void AplicaLineaOrdenes(Configuracion& c, const QStringList& parametros);

struct Tema {
    char letra;
    const char* imagen;
    const char* parte;
    const char* suelo;
    const char* marcoDer;
    const char* marcoIzq;
    const char* rotulo;
    sendalia::TemaColores colores; // the picture lists: escena::temaPorLetra
};

// The row of `letra` (exact, case-sensitive), or null.
const Tema* BuscaTema(char letra);
// A letter that names no theme falls back to the installation's theme,
// then to H.
const Tema& TemaElegido(char letra, char letraInstalacion);
