// The explorer's degree pages on the generated installation, in a language
// copy (the copies are the ones sorted): the full degree list built and
// sorted, the same list put in the window, and a degree card opened and
// filled with its universities and cut-off marks; and the window's
// creation with all its loading.
#include "routes/Sn98.h"

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "routes/sn98_datos.h"
#include "routes/sn98_listas.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace sendalia;

namespace {

std::unique_ptr<TForm1> Ventana;
ui::Servicios* ServiciosBanco = nullptr;

void listaOrdenada(benchmark::State& estado) {
    for (auto _ : estado) {
        ListaCarreras l = ListaCarrerasOrdenada(0);
        benchmark::DoNotOptimize(l.filas.data());
    }
    estado.SetLabel(std::to_string(NumCarrera) + " degrees");
}
BENCHMARK(listaOrdenada)->Unit(benchmark::kMicrosecond);

void listaEnVentana(benchmark::State& estado) {
    for (auto _ : estado) {
        Ventana->carreras().MenuCarUni1Click();
        benchmark::DoNotOptimize(Ventana->controles().ListSel->count());
    }
}
BENCHMARK(listaEnVentana)->Name("TForm1::ListSel carreras")->Unit(benchmark::kMicrosecond);

void fichaConUniversidades(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        // The rolls that ended go, as the event loop lets them between two
        // clicks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ventana->carreras().MenuCarUni1Click();
        Ventana->controles().ListSel->setCurrentRow(Ventana->controles().ListSel->count() / 2);
        estado.ResumeTiming();
        Ventana->ListSelDblClick();
        Ventana->carreras().UniversidadClick();
        benchmark::DoNotOptimize(Ventana->controles().ListSel->count());
    }
}
BENCHMARK(fichaConUniversidades)
    ->Name("TForm1::ListSel ficha de carrera")
    ->Unit(benchmark::kMicrosecond);

void fichaImpresa(benchmark::State& estado) {
    const int carrera = NumCarrera / 2;
    for (auto _ : estado) {
        ImpresionFicha f = FichaParaImprimir(carrera);
        benchmark::DoNotOptimize(f.lineas.data());
    }
}
BENCHMARK(fichaImpresa)->Unit(benchmark::kMicrosecond);

// The window made and its data loaded, as at start-up.
void creacion(benchmark::State& estado) {
    for (auto _ : estado) {
        TForm1 f{*ServiciosBanco};
        f.FormCreate();
        benchmark::DoNotOptimize(NumCarrera);
    }
}
BENCHMARK(creacion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Servicios servicios;
    ServiciosBanco = &servicios;
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    const Idioma catalan = Idioma::DeCodigo(1);
    const IdiomaEnEsteHilo enCatalan(catalan);
    RepiteInicializaEnlace();
    CargaTextos(NombreIdioma("textos"), TablaTextos);
    AsignaTextos();
    Ventana = std::make_unique<TForm1>(servicios);
    Ventana->FormCreate();
    if (Terminar || NumCarrera == 0) {
        std::fprintf(stderr, "no installation at %s\n", SENDALIA_INSTALL_DIR);
        return EXIT_FAILURE;
    }
    Ventana->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Ventana.reset();
    return EXIT_SUCCESS;
}
