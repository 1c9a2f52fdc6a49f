// The slowest lists of the bridge, the assistant and the explorer's
// questionnaire, universities and FP centres, each filled by its own
// handler on the generated installation as the program loads it: each
// should take less than one frame (16 ms). The biggest Grado, threshold,
// branch, group, university or title of the data is looked for once,
// before the timing. Names read "screen::list".
#include "routes/Sn98.h"
#include "routes/fp_familias.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "tests/app/programa_instalado.h"

#include "core/enlace.h"
#include "core/lugares.h"

#include <QComboBox>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <functional>

using namespace sendalia;

namespace {

using prueba::pantalla;

// The row of `l` after which `llena` leaves the most rows in `resultado`.
int filaMayor(const QListWidget* l, const std::function<void(int)>& llena,
              const std::function<int()>& resultado, int& mas) {
    // Tries every row in order and leaves the dependent list filled for the last row tried, so
    // callers apply the returned row again. The strict > keeps the first row among ties, and with
    // no rows it returns 0 with `mas` still at -1.
    int mejor = 0;
    mas = -1;
    for (int fila = 0; fila < l->count(); ++fila) {
        llena(fila);
        if (resultado() > mas) {
            mas = resultado();
            mejor = fila;
        }
    }
    return mejor;
}

// ---------------------------------------------------------------------------
// Bridge.

void gradosPasarela(benchmark::State& estado) {
    TForm6& f = pantalla<TForm6>();
    // Each iteration reruns the whole bridge list, and the label reads the count left by the last
    // run.
    for (auto _ : estado)
        f.MuestraPasarelaFP();
    estado.SetLabel(std::to_string(f.controles().ListCar->count()) + " Grados");
}

void titulosDeGradoPasarela(benchmark::State& estado) {
    TForm6& f = pantalla<TForm6>();
    f.MuestraPasarelaFP();
    QListWidget* grados = f.controles().ListCar;
    const auto elige = [&](int fila) {
        // The selection is cleared first, so only the row being tried is selected when
        // `ListCarClick` reads it.
        grados->clearSelection();
        grados->item(fila)->setSelected(true);
        f.ListCarClick();
    };
    int mas = 0;
    const int fila = filaMayor(
        grados, elige, [&] { return f.controles().ListFP->count(); }, mas);
    // The scan left the last row selected, so the row with the most titles is put back before
    // timing.
    elige(fila);
    // Only the handler is timed; the selection stays as set, so every run fills the same titles.
    for (auto _ : estado)
        f.ListCarClick();
    estado.SetLabel(std::to_string(mas) + " titles");
}

void cortesPasarela(benchmark::State& estado) {
    TForm6& f = pantalla<TForm6>();
    f.MuestraNotasCorte();
    f.BotCorte2Click();
    for (auto _ : estado)
        f.Buttoncorte6Click(); // the lowest threshold lists most
    estado.SetLabel(std::to_string(f.controles().L->count()) + " rows");
}

void universidadesDeCortePasarela(benchmark::State& estado) {
    TForm6& f = pantalla<TForm6>();
    f.MuestraNotasCorte();
    // These are the same clicks as in `cortesPasarela`, so `L` holds the same rows before the
    // scan.
    f.BotCorte2Click();
    f.Buttoncorte6Click();
    QListWidget* l = f.controles().L;
    const auto elige = [&](int fila) {
        l->setCurrentRow(fila);
        f.LClick();
    };
    int mas = 0;
    // `filaMayor` runs first, then `elige` reselects the row it found, because the scan left `L`
    // on its last row.
    elige(filaMayor(
        l, elige, [&] { return f.controles().listcalc->count(); }, mas));
    for (auto _ : estado)
        f.LClick();
    estado.SetLabel(std::to_string(mas) + " universities");
}

void gradosDeRamaPasarela(benchmark::State& estado) {
    TForm6& f = pantalla<TForm6>();
    f.MuestraPonderaciones();
    QComboBox* ramas = f.controles().ComboGrados;
    // This is the same scan as `filaMayor`, run over the combo's branches: `mas` starts at -1, so
    // a branch with no Grados still counts, and the strict > keeps the first of equal branches.
    int rama = 0, mas = -1;
    for (int i = 0; i < ramas->count(); ++i) {
        ramas->setCurrentIndex(i);
        f.ComboGradosChange();
        if (f.controles().ListGradosP->count() > mas) {
            mas = f.controles().ListGradosP->count();
            rama = i;
        }
    }
    // Back to the best branch, since the loop left the last one selected and listed.
    ramas->setCurrentIndex(rama);
    for (auto _ : estado)
        f.ComboGradosChange();
    estado.SetLabel(std::to_string(mas) + " Grados");
}

// ---------------------------------------------------------------------------
// Assistant.

void diversificacionAsistente(benchmark::State& estado) {
    TForm5& f = pantalla<TForm5>();
    for (auto _ : estado)
        f.BotDiversiClick();
    estado.SetLabel(std::to_string(f.controles().ListBox1->count()) + " rows");
}

void gradoMedioASuperiorAsistente(benchmark::State& estado) {
    TForm5& f = pantalla<TForm5>();
    for (auto _ : estado)
        f.BotFP2Click();
    estado.SetLabel(std::to_string(f.controles().ListFP2->count()) + " rows");
}

// ---------------------------------------------------------------------------
// Explorer: the degrees questionnaire, every quality ticked, and a
// university's degrees.

TForm1& cualidadesMarcadas() {
    TForm1& f = pantalla<TForm1>();
    // The questionnaire and its qualities list are opened before every row is selected, so the
    // results are computed with all qualities ticked.
    f.cuestionario().botSendaliacionClick();
    f.cuestionario().MenuCuaClick();
    QListWidget* l = f.cuestionario().controles().ListCua;
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSelected(true);
    return f;
}

void resultadoCuestionarioExplorador(benchmark::State& estado) {
    TForm1& f = cualidadesMarcadas();
    for (auto _ : estado)
        f.cuestionario().verresulClick();
    estado.SetLabel(std::to_string(f.cuestionario().controles().ListResul->count()) + " rows");
}

void carrerasDeGrupoExplorador(benchmark::State& estado) {
    TForm1& f = cualidadesMarcadas();
    // `ListResul` must be filled before `filaMayor` can scan its rows; the handler takes the row
    // as its argument, so the timed loop needs no reselection.
    f.cuestionario().verresulClick();
    int mas = 0;
    const int fila = filaMayor(
        f.cuestionario().controles().ListResul, [&](int r) { f.cuestionario().ListResulClick(r); },
        [&] { return f.cuestionario().controles().ListCarreras->count(); }, mas);
    for (auto _ : estado)
        f.cuestionario().ListResulClick(fila);
    estado.SetLabel(std::to_string(mas) + " degrees");
}

// A point of the big map inside region `r`, or (-1, -1).
std::pair<int, int> puntoDeRegion(int r) {
    // Scans the 1024 × 768 map on a 4-pixel grid, row by row, and returns the first point that
    // `RegionEnEspana` places in `r`; a region with no point on that grid gives (-1, -1).
    for (int y = 0; y < 768; y += 4)
        for (int x = 0; x < 1024; x += 4)
            if (RegionEnEspana(x, y) == r)
                return {x, y};
    return {-1, -1};
}

void carrerasDeUniversidadExplorador(benchmark::State& estado) {
    TForm1& f = pantalla<TForm1>();
    QListWidget* unis = f.controles().ListComunidad;
    const auto eligeRegion = [&](int r) {
        // The menu handler runs before each map click, so every region starts from the same
        // screen.
        f.carreras().MenuCarUni3Click();
        const auto [x, y] = puntoDeRegion(r);
        f.mapaClick(x, y);
    };
    // The university with most degrees, over every region.
    int region = 1, fila = 0, mas = -1;
    // Regions run from 1 to `NumRegiones`. For each one, every university row is clicked and its
    // `ListSel` count compared, and the first greatest is kept.
    for (int r = 1; r <= NumRegiones; ++r) {
        eligeRegion(r);
        for (int i = 0; i < unis->count(); ++i) {
            unis->setCurrentRow(i);
            f.ListComunidadClick();
            if (f.controles().ListSel->count() > mas) {
                mas = f.controles().ListSel->count();
                region = r;
                fila = i;
            }
        }
    }
    // The search ended on the last region's last row, so the region and row of the maximum are
    // restored before timing.
    eligeRegion(region);
    unis->setCurrentRow(fila);
    for (auto _ : estado)
        f.ListComunidadClick();
    estado.SetLabel(std::to_string(mas) + " degrees");
}

// The whole country's centres of the FP title that has most, as "all"
// on its title menu lists them.
void centrosDeTituloFPExplorador(benchmark::State& estado) {
    TForm1& f = pantalla<TForm1>();
    int titulo = 0;
    std::size_t mas = 0;
    // Counts each title's centres summed over `CentrosFP[1]` to `CentrosFP[4]`; `titulo` stays 0
    // if no title has any, and ties keep the lower title.
    for (int t = 1; t <= NumFP; ++t) {
        std::size_t n = 0;
        for (std::size_t d = 1; d <= 4; ++d)
            n += FilaDeTitulo(CentrosFP[d], t).size();
        if (n > mas) {
            mas = n;
            titulo = t;
        }
    }
    f.fp().menuFP1Click();
    const ListaFamiliasFP familias = FamiliasOrdenadas();
    for (std::size_t fila = 0; fila < familias.familia.size(); ++fila) {
        const RangoTitulos r = TitulosDeFamilia(familias.familia[fila]);
        // A family covers titles `r.primera` to `r.ultima`. Its row is chosen, then the title is
        // picked by its offset within the family; for example, title 12 in a family starting at 10
        // is row 2.
        if (titulo >= r.primera && titulo <= r.ultima) {
            f.fp().listSelFPMouseUp(static_cast<int>(fila), true);
            f.fp().ListTitFPClick(titulo - r.primera);
        }
    }
    // Only this handler is timed; the family and title chosen above stay set.
    for (auto _ : estado)
        f.fp().MenuFPTitTodoClick();
    estado.SetLabel(std::to_string(f.fp().controles().listSelFP->count()) + " rows");
}

} // namespace

int main(int argc, char** argv) {
    // Registration happens inside the callback handed to `EjecutaBancos`, and main returns that
    // function's result.
    return prueba::EjecutaBancos(argc, argv, [] {
        prueba::registraLista("TForm6::ListCar Grados", gradosPasarela);
        prueba::registraLista("TForm6::ListFP titulos", titulosDeGradoPasarela);
        prueba::registraLista("TForm6::L cortes", cortesPasarela);
        prueba::registraLista("TForm6::listcalc universidades", universidadesDeCortePasarela);
        prueba::registraLista("TForm6::ListGradosP rama", gradosDeRamaPasarela);
        prueba::registraLista("TForm5::ListBox1 diversificacion", diversificacionAsistente);
        prueba::registraLista("TForm5::ListFP2 grado superior", gradoMedioASuperiorAsistente);
        prueba::registraLista("TForm1::ListResul cuestionario", resultadoCuestionarioExplorador);
        prueba::registraLista("TForm1::ListCarreras grupo", carrerasDeGrupoExplorador);
        prueba::registraLista("TForm1::ListSel universidad", carrerasDeUniversidadExplorador);
        prueba::registraLista("TForm1::listSelFP centros de un titulo",
                              centrosDeTituloFPExplorador);
    });
}
