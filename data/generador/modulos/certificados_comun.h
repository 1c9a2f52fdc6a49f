#pragma once
// The initial programmes' numbering, shared with the writer of the centre
// files: a centre names the programmes it teaches by their line in "fpip"
// after the nine group lines, the number the programmes screen looks up.

#include "data/generador/generador.h"

#include <QString>
#include <map>

namespace gen::certificados {

// Line of each programme (key of certificados/programas.tsv) in "fpip"
// without its group lines, 1..99.
std::map<QString, int> LineasProgramas(const Instalacion& inst);

} // namespace gen::certificados
