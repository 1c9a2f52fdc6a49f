#pragma once
// Small helpers the FP Grado Medio screen's files share.

#include "core/enlace.h"
#include "ui/controles.h"

#include <QWidget>

#include <initializer_list>
#include <string_view>

namespace mapa2 {

inline std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

using ui::recortada;

inline void ocultar(std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws)
        if (w)
            w->hide();
}

// Shown above their siblings: the screen's views overlap.
inline void mostrar(std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws)
        if (w) {
            w->show();
            w->raise();
        }
}

} // namespace mapa2
