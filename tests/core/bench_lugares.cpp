// The biggest listings of places on the generated installation: the place
// whose listing has most lines, and titles collected over the 19 regions
// as a print does. Both should take a fraction of a frame.
#include "tests/core/lugares_instalados.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace sendalia;

namespace {

prueba::LugarMayor Mayor;

void listadoMayor(benchmark::State& estado) {
    LugaresRegion l;
    LugaresDeRegion(Mayor.region, l);
    for (auto _ : estado)
        benchmark::DoNotOptimize(prueba::ListadoDeLugar(Mayor.pantalla, l, Mayor.lugar).n);
    estado.SetLabel(std::to_string(Mayor.lineas) + " lines");
}
BENCHMARK(listadoMayor)->Unit(benchmark::kMicrosecond);

void tituloEnRegiones(benchmark::State& estado) {
    const std::vector<int> regiones{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                    11, 12, 13, 14, 15, 16, 17, 18, 19};
    static TablaImpresion impreso;
    int t = 0;
    for (auto _ : estado) {
        int n = 0;
        t = t % 5 + 1;
        benchmark::DoNotOptimize(
            ImprimeTituloEnRegiones(Variante::Explorador, t, regiones, impreso, n));
    }
}
BENCHMARK(tituloEnRegiones)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    prueba::CargaLugaresInstalados();
    Mayor = prueba::RecorreListadosDeLugar([](auto...) {});
    if (Terminar || Mayor.lineas == 0) {
        std::fprintf(stderr, "no installation at %s\n", SENDALIA_INSTALL_DIR);
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
