// One full frame of the animated scene at 1024 x 768: move every sprite,
// draw them, the sign and bubble texts, and flip. Uses the generated lists
// when the data set is there (real pictures with transparency), else the
// plain-colour test lists.
#include "escena_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

struct Nulas final : escena::AccionesEscena {
    void abrirPuerta(int) override {}
    void dejar() override {}
    bool preguntarSalida() override { return false; }
    void ayuda(bool) override {}
    void cursorMano(bool) override {}
    void reproducirOnda(const QString&) override {}
};

void fotogramaCompleto(benchmark::State& estado) {
    const char letra = static_cast<char>(estado.range(0));
    prueba::ListasEscena prueba;
    dx::ListaImagenes comunReal, temaReal, decoReal;
    const dx::ListaImagenes* comun = &prueba.comun;
    const dx::ListaImagenes* tema = &prueba.tema;
    const dx::ListaImagenes* deco = &prueba.deco;
    const QDir dir(QStringLiteral(SENDALIA_INSTALL_DIR));
    const escena::TemaEscena* t = escena::temaPorLetra(letra);
    if (comunReal.cargar(dir.filePath(QStringLiteral("segdxg1.DXG"))).ok &&
        temaReal.cargar(dir.filePath(t->listaSprites)).ok) {
        comun = &comunReal;
        tema = &temaReal;
        deco = t->listaDecoracion.isEmpty() || !decoReal.cargar(dir.filePath(t->listaDecoracion)).ok
                   ? nullptr
                   : &decoReal;
        estado.SetLabel("generated lists");
    } else {
        estado.SetLabel("test lists");
    }
    Nulas acciones;
    escena::ConfigEscena c;
    c.letraTema = letra;
    c.NombreCentro = QStringLiteral("IES Miguel de Cervantes");
    c.textoUI = [](int n) { return QStringLiteral("Texto %1").arg(n); };
    escena::Escena e(c, *comun, *tema, deco, false, acciones);
    dx::Superficie sup;
    sup.inicializar();
    e.PresentacionTexto = false;
    // The middle corridor: doors, statues, signs, boards and torches in view.
    e.figura().x = 100;
    e.figura().y = -640;
    e.AndaDerecha = true;
    e.DestinoX = 700;
    int i = 0;
    for (auto _ : estado) {
        // Walk back and forth so the frame always moves.
        if (++i % 200 == 0) {
            e.AndaDerecha = !e.AndaDerecha;
            e.AndaIzquierda = !e.AndaDerecha;
            e.DestinoX = e.AndaDerecha ? 700 : -300;
        }
        e.fotograma(sup, QPoint(300, 300));
        benchmark::DoNotOptimize(sup.frontal().constBits());
    }
}
BENCHMARK(fotogramaCompleto)->Arg('H')->Arg('C')->Arg('N')->Unit(benchmark::kMillisecond);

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
