#pragma once
// What the browsers' window tests share: a navigation that records the
// requests, texts whose slot N reads "T<N>", and a list's rows as text.

#include "core/enlace.h"
#include "tests/ui/navegacion_prueba.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace prueba {

// Writes "textos" with "T<N>" on line N into the folder and loads the
// slots.
template <class Carpeta> void textosNumerados(const Carpeta& carpeta) {
    std::string textos;
    for (int i = 1; i <= sendalia::UltimoTexto; ++i)
        textos += "T" + std::to_string(i) + "\r\n";
    carpeta.escribir(QStringLiteral("textos"), textos);
    sendalia::CargaTextos("textos", sendalia::TablaTextos);
    sendalia::AsignaTextos();
}

inline std::vector<std::string> filas(const QListWidget* l) {
    std::vector<std::string> r;
    for (int i = 0; i < l->count(); ++i)
        r.push_back(l->item(i)->text().toStdString());
    return r;
}

} // namespace prueba
