// One whole frame of the busiest playing scene as the window shows it:
// nine star layers (three stage breaks), every wave enemy of the table on
// screen, the boss firing, sixteen pieces of debris and the ship's ten
// bullets; move, collide, draw, flip, and the window's paint of the play
// area into a picture of the window's size (the surface scaled over the
// drawing area). Uses the generated pictures when the data set is there.
#include "juego_fixture.h"

#include "game/vista.h"
#include "platform/dx/superficie.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The window, its drawing area (`DXDraw`) and what lies over the area:
// the dashboard's last column, the message panel and the blinking fuel
// warning. The window paints the area clipped to what they leave, into a
// premultiplied picture (the X11 window's format).
constexpr QSize TamanoVentana(800, 581);
constexpr QRect AreaDibujo(112, 63, 688, 516);
const QRegion ZonaVisible =
    QRegion(AreaDibujo) - QRect(0, 0, 113, 577) - QRect(112, 0, 689, 73) - QRect(248, 64, 281, 41);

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
    dx::Superficie sup(juego::AnchoJuego, juego::AltoJuego);
    sup.inicializar();
    entrada.asignarTecla(Qt::Key_Z, dx::Estado::Boton1);
    entrada.teclaPulsada(Qt::Key_Z);
    entrada.leer();

    p.CambiarEscena(2);
    p.EmpezarEscenaJuego();
    p.EmpezarEscenaJuego(); // nine star layers, as after stage breaks
    for (dx::Sprite* s : p.motor().ordenDibujo())
        if (dynamic_cast<juego::TPlayerSprite*>(s))
            s->colisiona = false; // the boss's shots never end the scene
    // The whole wave on screen, never destroyed (no collisions); those
    // that fly out on the left are replaced, so the scene stays full.
    int nuevos = 0;
    auto reponerOleada = [&] {
        int vivos = 0;
        for (dx::Sprite* s : p.motor().ordenDibujo())
            vivos += dynamic_cast<juego::TEnemyOleada*>(s) && !s->muerto();
        for (; vivos < 27; ++vivos, ++nuevos) {
            juego::TEnemy& e =
                nuevos % 2 ? static_cast<juego::TEnemy&>(p.motor().crear<juego::TEnemyAttacker>(p))
                           : p.motor().crear<juego::TEnemyUFO>(p);
            e.x = 200 + (nuevos % 7) * 60;
            e.y = 20 + (nuevos / 7 % 4) * 110;
            e.colisiona = false;
        }
    };
    reponerOleada();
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

    QImage ventana(TamanoVentana, QImage::Format_ARGB32_Premultiplied);
    ventana.fill(Qt::black);
    juego::PintorVista pintor;
    for (auto _ : estado) {
        p.fotograma(sup);
        {
            QPainter pv(&ventana);
            pv.setClipRegion(ZonaVisible);
            pintor.pintar(pv, ZonaVisible, AreaDibujo, sup.frontal());
        }
        benchmark::DoNotOptimize(ventana.constBits());
        reponerOleada();
    }
    if (p.EscenaActual != 2)
        estado.SkipWithError("the playing scene ended");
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
