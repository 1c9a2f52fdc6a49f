#pragma once
// The explorer's files in their start-up order, read on the start-up thread
// or ahead of it on another; the tables they fill are in core/estudios.h.

#include "core/adelanto.h"
#include "core/estudios.h"

#include <string>
#include <string_view>

namespace sendalia {

// The explorer's language-dependent files in their order, then the
// post-processing; stops after the line files when `Terminar` is set.
void CargaDatosIdioma();
// The two halves of it: the files, then what needs the interface texts.
void CargaFicherosIdioma();
void PreparaDatosIdioma();
// The language-neutral files and the binary tables, in their order.
void CargaDatosComunes();
// The explorer's files (`CargaFicherosIdioma` for the language folder
// given, then `CargaDatosComunes`) read on the calling thread, ahead of the
// start-up: their messages, their request to end the program and their
// input/output error are kept, and the next `CargaDatosExplorador` hands
// them on at the places where the files would have been read, without
// reading them again, when the language settled by then is the same (else
// it reads them itself); kept in the read-ahead store (core/adelanto.h),
// so a start-up that ends before that step drops them. Only for a thread
// started before anything else uses these tables or that store, and joined
// before the start-up goes on.
void AdelantaDatosExplorador(const Idioma& idioma);
// After the Barcelona areas are listed: the area codes of the Catalonia
// centres and the zone codes of the Madrid ones, and the Madrid zones.
void CargaZonasYCodigos();

// How far the explorer's files got, for a window made after them: it stops
// where the loading stopped, as a creation that loads them itself would.
enum class EtapaExplorador { Ninguna, Idioma, Comunes, Completa };

// The three steps above in their order, recording in `etapa` each one
// passed; stops after the language files when `Terminar` is set, and lets a
// loader's input/output error through. The files read ahead are not read
// again.
void CargaDatosExplorador(EtapaExplorador& etapa);

} // namespace sendalia
