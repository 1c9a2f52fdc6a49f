// The itinerary screen's budget on the generated installation: the whole
// chart of the explanation painted and a topic popup opened to its full
// size, each well under one frame (16 ms); and its files read at the
// start-up step, a few milliseconds beside the program's start.
#include "guidance/logse99.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/ficheros.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace sendalia;

namespace {

std::unique_ptr<TForm2> Ventana;

void graficoCompleto(benchmark::State& estado) {
    QImage lienzo(1024, 768, QImage::Format_RGB32);
    for (auto _ : estado) {
        Ventana->render(&lienzo);
        benchmark::DoNotOptimize(lienzo.bits());
    }
}
BENCHMARK(graficoCompleto)->Unit(benchmark::kMillisecond);

void popupAbierto(benchmark::State& estado) {
    for (auto _ : estado) {
        Ventana->b48Click(3);
        Ventana->TerminaCrecimiento();
        Ventana->b48Click(3); // closes it again
    }
}
BENCHMARK(popupAbierto)->Unit(benchmark::kMillisecond);

void cargaArranque(benchmark::State& estado) {
    for (auto _ : estado) {
        TForm2::CargaDatosAlArrancar();
        benchmark::DoNotOptimize(NumMaterias);
    }
}
BENCHMARK(cargaArranque)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Servicios servicios;
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    RepiteInicializaEnlace();
    CargaTextos("textos", TablaTextos);
    AsignaTextos();
    Ventana = std::make_unique<TForm2>(servicios);
    Ventana->FormCreate();
    if (Terminar) {
        std::fprintf(stderr, "no installation at %s\n", SENDALIA_INSTALL_DIR);
        return EXIT_FAILURE;
    }
    Ventana->show();
    Ventana->BotItinerariosClick();
    for (int i = 0; i < 8; ++i)
        Ventana->PasoExplicacion();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Ventana.reset();
    return EXIT_SUCCESS;
}
