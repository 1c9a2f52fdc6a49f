#pragma once
// What the program does with a slot, for the files that know every
// screen's class: made at first use, marked at its start-up step.

#include "app/formularios.h"
#include "ui/servicios.h"

#include <type_traits>

namespace ranuras {

// The form variable is set before its creation handler runs, so a screen
// whose handler failed part way still exists and the others can reach it.
// Screens whose files are read at start-up finish their creation without
// reading them again.
template <typename R> auto* alUsar(R& r, ui::Servicios& s) {
    using T = typename R::Ventana;
    if (!r.ventana && r.pendiente) {
        r.pendiente = false;
        if constexpr (std::is_void_v<typename R::Datos>)
            r.ventana = new T(s);
        else
            r.ventana = new T(s, r.datos);
        if constexpr (requires(T & v) { v.CreaTrasArranque(); })
            r.ventana->CreaTrasArranque();
        else
            r.ventana->FormCreate();
    }
    return r.ventana;
}

// The screen's start-up step: marked pending before its loading, which may
// throw, so the window is still made on first use, partly set up (with
// what its tables got).
template <typename R> void alArrancar(R& r) {
    using T = typename R::Ventana;
    r.pendiente = true;
    if constexpr (!std::is_void_v<typename R::Datos>) {
        r.datos = std::make_shared<typename R::Datos>();
        T::CargaDatosAlArrancar(*r.datos);
    } else if constexpr (requires { T::CargaDatosAlArrancar(); })
        T::CargaDatosAlArrancar();
    else if constexpr (requires { T::AlArrancar(); })
        T::AlArrancar();
}

// Calls `f` with the slot whose request is `P`.
template <typename P, typename F> bool conRanuraDe(Ranuras& rs, F&& f) {
    bool hecho = false;
    std::apply(
        [&](auto&... r) {
            (([&] {
                 if constexpr (std::is_same_v<
                                   typename std::remove_reference_t<decltype(r)>::Solicitud, P>)
                     hecho = f(r);
             }()),
             ...);
        },
        rs);
    return hecho;
}

} // namespace ranuras

template <typename T> T* Formularios::alUsar() {
    return ranuras::alUsar(ranura<T>(), servicios);
}
