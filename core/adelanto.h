#pragma once
// Files read on another thread ahead of the start-up step that needs them,
// then handed on at that step as if read there: the same messages in the
// same order, the same request to end the program, the same error.

#include "core/enlace.h"
#include "core/idioma.h"
#include "platform/mensajes.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sendalia {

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
void LeeParaSuPaso(CargaDePaso carga, const Idioma& idioma);
// The same on a thread of its own, which its step waits for.
void AdelantaParaSuPaso(CargaDePaso carga, const Idioma& idioma);
// The step: waits for `carga`'s files read ahead and hands them on as if
// read here when the language settled by now is theirs; else reads them
// here. What was read ahead is handed on once.
void CargaEnSuPaso(CargaDePaso carga);
// Waits for every reading ahead and drops what was not handed on: a
// start-up that ended before their steps.
void OlvidaAdelantos();

// A step whose files fill a value its screen keeps instead of tables: read
// ahead into a value of the reading's own, moved into the step's at the
// step, even when the reading stopped part way.
template <typename D> using CargaDeDatos = void (*)(D&);

// What both kinds of step share.
namespace adelanto {
using Clave = void (*)();
// Reads the files into the value it is given (null for a step of tables).
using Lectura = std::function<void(void*)>;
// Makes that value; empty for a step of tables.
using Fabrica = std::function<std::shared_ptr<void>()>;
struct Leido {
    Idioma idioma;
    Leidos leidos;
    std::shared_ptr<void> datos;
};
void Lee(Clave clave, Lectura lectura, Fabrica fabrica, const Idioma& idioma);
void Adelanta(Clave clave, Lectura lectura, Fabrica fabrica, const Idioma& idioma);
// What was read ahead for `clave` in the language in use now, taken once.
std::optional<Leido> Toma(Clave clave);
void Olvida();

template <typename D> Clave clave(CargaDeDatos<D> carga) {
    return reinterpret_cast<Clave>(carga);
}
template <typename D> Lectura lectura(CargaDeDatos<D> carga) {
    return [carga](void* d) { carga(*static_cast<D*>(d)); };
}
template <typename D> Fabrica fabrica() {
    return [] { return std::static_pointer_cast<void>(std::make_shared<D>()); };
}
} // namespace adelanto

template <typename D> void AdelantaParaSuPaso(CargaDeDatos<D> carga, const Idioma& idioma) {
    adelanto::Adelanta(adelanto::clave(carga), adelanto::lectura(carga), adelanto::fabrica<D>(),
                       idioma);
}
// The step: `datos` gets the value read ahead, then what the reading left
// is handed on; else the files are read here into `datos`.
template <typename D> void CargaEnSuPaso(CargaDeDatos<D> carga, D& datos) {
    if (auto l = adelanto::Toma(adelanto::clave(carga))) {
        datos = std::move(*static_cast<D*>(l->datos.get()));
        Entrega(l->leidos);
    } else {
        carga(datos);
    }
}

} // namespace sendalia
