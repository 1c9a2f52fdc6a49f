// The editor's list of lines on the generated installation: the longest
// data file of the language copies opened beside its Spanish original, as
// a double click on the file list opens it (both files read, the grid
// filled), and its translation column rebuilt by a line inserted and
// deleted. Each should take less than one frame (16 ms).
#include "translator/ventana.h"

#include "platform/ficheros.h"
#include "platform/ui/piel.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TForm1> Ventana;

struct Fichero {
    const char* boton = nullptr; // the language's button
    QString nombre;
    qint64 lineas = -1;
};

qint64 lineasDe(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
}

// The file of most lines of the three language folders that the Spanish
// installation holds too: the grid gets one row per line.
Fichero ficheroMayor() {
    const std::pair<const char*, const char*> idiomas[] = {
        {"BotCat", "catVal"}, {"BotGal", "galego"}, {"BotEus", "euskera"}};
    const QDir base(QStringLiteral(SENDALIA_INSTALL_DIR));
    Fichero mayor;
    for (const auto& [boton, carpeta] : idiomas) {
        const QDir dir(base.filePath(QString::fromLatin1(carpeta)));
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) {
            const qint64 n = base.exists(f.fileName()) ? lineasDe(f.filePath()) : -1;
            if (n > mayor.lineas)
                mayor = {boton, f.fileName(), n};
        }
    }
    return mayor;
}

void rejaDeFichero(benchmark::State& estado) {
    for (auto _ : estado)
        Ventana->FileListBox1DblClick();
    const auto* reja = Ventana->findChild<QTableWidget*>(QStringLiteral("reja"));
    estado.SetLabel(std::to_string(reja->rowCount()) + " lines");
}

// F2 then F7 on the first line of the same file: the translation column
// rebuilt twice, as each key rebuilds it.
void insertaYBorra(benchmark::State& estado) {
    Ventana->FileListBox1DblClick();
    for (auto _ : estado) {
        Ventana->rejaKeyUp(Qt::Key_F2);
        Ventana->rejaKeyUp(Qt::Key_F7);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    plataforma::instalarSustitucionesFuentes();
    ui::Servicios servicios;
    // No change of display mode, and nothing else is asked.
    servicios.entorno.modal = [](QDialog&) { return int{QMessageBox::No}; };
    const Fichero f = ficheroMayor();
    Ventana = std::make_unique<TForm1>(servicios);
    Ventana->FormCreate();
    Ventana->show();
    if (f.boton)
        Ventana->findChild<QPushButton*>(QLatin1String(f.boton))->click();
    auto* lista = Ventana->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    const auto filas = lista->findItems(f.nombre, Qt::MatchExactly);
    if (filas.size() != 1) {
        std::fprintf(stderr, "no translated files at %s\n", SENDALIA_INSTALL_DIR);
        return EXIT_FAILURE;
    }
    lista->setCurrentItem(filas.front());
    const std::string nombre = "Traductor::reja lineas de " + f.nombre.toStdString();
    benchmark::RegisterBenchmark(nombre.c_str(), rejaDeFichero)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Traductor::reja F2 y F7", insertaYBorra)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Ventana.reset();
    return EXIT_SUCCESS;
}
