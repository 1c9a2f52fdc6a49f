// Every caption of the professions questionnaire fits its control in the
// four languages of the generated installation, in each of its steps: the
// introduction, a statement, both end prompts, a page, the review list and
// the results.
#include "guidance/profeU.h"

#include "core/enlace.h"
#include "platform/fuentes.h"
#include "platform/ui/piel.h"
#include "tests/guidance/profesiones_fixture.h"
#include "tests/ui/rotulos_caben.h"
#include "tests/ui/servicios_prueba.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace sendalia;

namespace {

class RotulosProfe : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
    }
    void SetUp() override {
        profesiones::CargaDatosProfesiones();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        CargaTextos(CarpetaDeIdioma(GetParam()) + "textos", TablaTextos);
        AsignaTextos();
    }

    prueba::InstalacionProfesiones instalacion; // its folder comes back at the end
    prueba::ServiciosPrueba servicios;
};

} // namespace

TEST_P(RotulosProfe, everyCaptionFitsInEveryStep) {
    Tprofe f(servicios.s);
    f.CreaTrasArranque();
    const ProfeControles& c = f.controles();
    auto contesta = [&f](bool si, int veces) {
        for (int i = 0; i < veces; ++i)
            f.PasaFrase(si);
    };
    const std::pair<const char*, std::function<void()>> pasos[] = {
        {"introduction", [&] { f.BotCuestioClick(); }},
        {"a statement", [&] { contesta(true, 1); }},
        {"too many", [&] { contesta(true, 5); }},
        {"end prompt",
         [&] {
             for (int fila = 0; fila < c.ListCues->count(); ++fila)
                 f.ListCuesClick(fila);
             f.BotFraSigClick(); // none left: the prompt again
         }},
        {"a page",
         [&] {
             f.ListCuesClick(4);
             f.BotFraSigClick();
             while (c.LabelTit0->x() > 80)
                 f.TimerAyu0Timer();
         }},
        {"review list",
         [&] {
             f.ListSelClick(0);
             f.BotFraSigClick();
             f.BotFraSigClick();
             while (c.LabelTit0->x() > 80)
                 f.TimerAyu0Timer();
         }},
        {"results",
         [&] {
             f.ListSelClick(0);
             f.BotFraSigClick();
             for (int tic = 0; tic < 400; ++tic)
                 f.TimerAyuTimer();
         }},
    };
    for (const auto& [paso, haz] : pasos) {
        haz();
        EXPECT_EQ(prueba::queNoCaben(f), std::vector<std::string>{}) << paso;
    }
    EXPECT_FALSE(c.PanelResul->isHidden());
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, RotulosProfe, ::testing::Values(0, 1, 2, 3));
