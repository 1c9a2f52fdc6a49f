#pragma once
// Files read on another thread ahead of the start-up step that needs them,
// then handed on at that step as if read there: the same messages in the
// same order, the same request to end the program, the same error.

#include "core/enlace.h"
#include "platform/mensajes.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace sendalia {

// The language folder the files read ahead are read in.
struct IdiomaDelHilo {
    bool usa = false;
    std::string carpeta;
};

// While it lives, language files opened on this thread come from `idioma`'s
// folder instead of the settings'.
class IdiomaEnEsteHilo {
public:
    explicit IdiomaEnEsteHilo(const IdiomaDelHilo& idioma);
    ~IdiomaEnEsteHilo();
    IdiomaEnEsteHilo(const IdiomaEnEsteHilo&) = delete;
    IdiomaEnEsteHilo& operator=(const IdiomaEnEsteHilo&) = delete;

private:
    const IdiomaDelHilo* anterior_;
};

// The name of a language-dependent file as it is opened.
std::string NombreIdioma(std::string_view nombre);

// Whether the settings name `idioma` now.
bool IdiomaEnUso(const IdiomaDelHilo& idioma);

// What reading some files ahead left to hand on.
struct Leidos {
    plataforma::SumideroGrabador mensajes;
    bool terminar = false;
    std::exception_ptr error;
};

// Runs `carga` keeping its messages, its request to end and its error.
template <typename F> Leidos LeeAparte(F carga) {
    Leidos l;
    const plataforma::SumideroDelHilo aqui(&l.mensajes);
    const TerminarDelHilo terminar;
    try {
        carga();
    } catch (...) {
        l.error = std::current_exception();
    }
    l.terminar = terminar.pedido();
    return l;
}

// As if the files were read here: the messages in their order, then the
// request to end, then the error that stopped the reading.
void Entrega(Leidos& l);

// A start-up step's files, read by one function whose tables no earlier
// step uses.
using CargaDePaso = void (*)();

// Reads `carga`'s files here, on the start-up thread, in `idioma` and keeps
// what the reading left for its step.
void LeeParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma);
// The same on a thread of its own, which its step waits for.
void AdelantaParaSuPaso(CargaDePaso carga, const IdiomaDelHilo& idioma);
// The step: waits for `carga`'s files read ahead and hands them on as if
// read here when the language settled by now is theirs; else reads them
// here. What was read ahead is handed on once.
void CargaEnSuPaso(CargaDePaso carga);
// Waits for every reading ahead and drops what was not handed on: a
// start-up that ended before their steps.
void OlvidaAdelantos();

} // namespace sendalia
