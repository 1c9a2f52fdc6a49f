// One full frame of the busiest playing scene: nine star layers (three
// stage breaks), every wave enemy of the table on screen, the boss firing,
// sixteen pieces of debris and the ship's ten bullets; move, collide, draw
// and flip. Uses the generated pictures when the data set is there.
#include "juego_fixture.h"

#include "platform/dx/superficie.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void fotogramaMasCargado(benchmark::State& estado) {
    dx::ListaImagenes imagenes;
    if (imagenes
            .cargar(QDir(QStringLiteral(SENDALIA_INSTALL_DIR))
                        .filePath(QStringLiteral("bachillerato.DXG")))
            .ok) {
        estado.SetLabel("generated pictures");
    } else {
        imagenes.vaciar();
        prueba::imagenesJuego(imagenes);
        estado.SetLabel("test pictures");
    }
    dx::Entrada entrada;
    prueba::AccionesGrabadas acciones;
    juego::Partida p(imagenes, entrada, acciones);
    p.azar.seed(3);
    p.reiniciar();
    p.JuegoEnMarcha = true;
    p.LimiteDisparos = 10;
    p.Vidas = 1000000;
    dx::Superficie sup(juego::AnchoJuego, juego::AltoJuego);
    sup.inicializar();
    entrada.asignarTecla(Qt::Key_Z, dx::Estado::Boton1);
    entrada.asignarTecla(Qt::Key_Up, dx::Estado::Arriba);
    entrada.teclaPulsada(Qt::Key_Z);
    entrada.leer();
    auto poblar = [&] {
        p.CambiarEscena(2);
        p.EmpezarEscenaJuego();
        p.EmpezarEscenaJuego(); // nine star layers, as after stage breaks
        for (int i = 0; i < 27; ++i) {
            juego::TEnemy& e =
                i % 2 ? static_cast<juego::TEnemy&>(p.motor().crear<juego::TEnemyAttacker>(p))
                      : p.motor().crear<juego::TEnemyUFO>(p);
            e.x = 200 + (i % 7) * 60;
            e.y = 20 + (i / 7) * 110;
            e.colisiona = false; // stay on screen: the frame is what is timed
        }
        auto& jefe = p.motor().crear<juego::TEnemyBoss>(p);
        jefe.x = 440;
        jefe.y = 200;
        jefe.modo = 1;
        jefe.disparando = true;
        for (int i = 0; i < 16; ++i) {
            auto& b = p.motor().crear<juego::TBakuhatu>(p);
            b.x = 440 + i * 10;
            b.y = 200 + (i % 4) * 12;
        }
        p.RelojOleadas = 0;
        p.IndiceOleada = juego::NumOleadas;
    };
    poblar();
    int n = 0;
    for (auto _ : estado) {
        if (++n % 300 == 0 || p.EscenaActual != 2) {
            estado.PauseTiming();
            p.reiniciar();
            p.Vidas = 1000000;
            p.EscenaActual = 1;
            poblar();
            estado.ResumeTiming();
        }
        p.fotograma(sup);
        benchmark::DoNotOptimize(sup.frontal().constBits());
    }
    estado.counters["sprites"] = p.motor().cantidad();
}
BENCHMARK(fotogramaMasCargado)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
