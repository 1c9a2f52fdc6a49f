#pragma once
// The main program started headless on the generated installation, as its
// entry starts it: fonts mapped, skin applied, every screen's files read at
// its own start-up step, each window made at its first use. The benchmarks
// of the screens' lists time the real handlers on the real data with it.
// Transitions switch at once (the roll is an animation of its own, not
// part of a list) and every question is answered yes.
//
// A benchmark file registers its benchmarks in a function handed to
// `EjecutaBancos`, which is all its `main` does; they reach the screens
// through `pantalla<T>()`.

#include "app/formularios.h"
#include "app/programa.h"
#include "app/ranuras.h"
#include "core/enlace.h"
#include "menu/bienvenidaU.h"
#include "platform/ficheros.h"
#include "platform/ui/piel.h"
#include "ui/aviso.h"
#include "ui/hintU.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace prueba {

class ProgramaInstalado final {
public:
    ProgramaInstalado() {
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        servicios.entorno.duracionTransiciones = 0;
        servicios.entorno.modal = [](QDialog&) { return int{TForm4::Si}; };
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
        InstalaGlobos();
        sendalia::InicializaEnlace();
        arrancado = ArrancaPrograma(pantallas, {}).continuar && !sendalia::Terminar;
        CierraBienvenida();
    }
    ProgramaInstalado(const ProgramaInstalado&) = delete;
    ProgramaInstalado& operator=(const ProgramaInstalado&) = delete;

    // The screen's window, made now if this is its first use, and shown.
    template <typename T> T& pantalla() {
        T* v = pantallas.alUsar<T>();
        v->show();
        return *v;
    }

    ui::Servicios servicios;
    Formularios pantallas{servicios, FabricaEscena{}};
    bool arrancado = false;
};

inline ProgramaInstalado* ProgramaEnBanco = nullptr;

// The screen's window of the program the benchmarks run on.
template <typename T> T& pantalla() {
    return ProgramaEnBanco->pantalla<T>();
}

// A benchmark of a list, timed in milliseconds.
inline void registraLista(const char* nombre, std::function<void(benchmark::State&)> banco) {
    benchmark::RegisterBenchmark(nombre, std::move(banco))->Unit(benchmark::kMillisecond);
}

// A benchmark program's entry: the program started headless, the
// benchmarks `registra` registers run on it; the exit status.
inline int EjecutaBancos(int argc, char** argv, const std::function<void()>& registra) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramaInstalado programa;
    if (!programa.arrancado) {
        std::fprintf(stderr, "no installation at %s\n", SENDALIA_INSTALL_DIR);
        return EXIT_FAILURE;
    }
    ProgramaEnBanco = &programa;
    registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramaEnBanco = nullptr;
    return EXIT_SUCCESS;
}

} // namespace prueba
