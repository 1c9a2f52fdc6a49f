// Writes the sample installation: generador <fuentes> <destino>
#include "data/generador/generador.h"
#include "data/generador/idiomas.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts and painting for the pictures
    if (argc != 3) {
        std::fprintf(stderr, "uso: generador <carpeta de fuentes> <carpeta de instalación>\n");
        return 2;
    }
    gen::Instalacion inst(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    auto lista = gen::modulos();
    std::stable_sort(lista.begin(), lista.end(),
                     [](const gen::Modulo& a, const gen::Modulo& b) { return a.orden < b.orden; });
    for (const auto& m : lista) {
        try {
            m.funcion(inst);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "generador: error en el módulo %s: %s\n", m.nombre, e.what());
            return 1;
        }
    }
    const QStringList faltas = gen::FaltasDeIdioma(inst.lineasEscritas());
    for (const QString& f : faltas)
        std::fprintf(stderr, "generador: %s\n", f.toLocal8Bit().constData());
    return faltas.isEmpty() ? 0 : 1;
}
