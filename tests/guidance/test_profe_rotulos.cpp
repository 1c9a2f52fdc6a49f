// Every caption of the professions questionnaire fits its control in the
// four languages of the generated installation, in each of its steps: the
// introduction, a statement, both end prompts, a page, the review list and
// the results.
#include "guidance/profeU.h"

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "platform/fuentes.h"
#include "platform/ui/piel.h"
#include "tests/guidance/profesiones_fixture.h"
#include "tests/ui/base_pantalla.h"
#include "tests/ui/rotulos_caben.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace sendalia;

namespace {

class RotulosProfe : public ::testing::TestWithParam<int>, protected prueba::BasePantalla {
protected:
    static void SetUpTestSuite() {
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
    }
    void SetUp() override {
        profesiones::CargaDatosProfesiones(*datos);
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        CargaTextos(CarpetaDeIdioma(GetParam()) + "textos", TablaTextos);
        AsignaTextos();
    }

    prueba::InstalacionProfesiones instalacion; // its folder comes back at the end
    std::shared_ptr<profesiones::DatosProfesiones> datos =
        std::make_shared<profesiones::DatosProfesiones>();
};

} // namespace

TEST_P(RotulosProfe, everyCaptionFitsInEveryStep) {
    Tprofe f(servicios.s, datos);
    f.CreaTrasArranque();
    const ProfeControles& c = f.controles();
    auto desliza = [&f, &c](int tics) {
        for (int t = 0; t < tics && c.TimerAyu0->isActive(); ++t)
            f.TimerAyu0Timer();
    };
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
        // The page's heading as it comes in, half way and in its place.
        {"a page as it shows",
         [&] {
             f.ListCuesClick(4);
             f.BotFraSigClick();
         }},
        {"a page, heading sliding", [&] { desliza(20); }},
        {"a page", [&] { desliza(1000); }},
        {"review list as it shows",
         [&] {
             f.ListSelClick(0);
             f.BotFraSigClick();
             f.BotFraSigClick();
         }},
        {"review list, heading sliding", [&] { desliza(20); }},
        {"review list", [&] { desliza(1000); }},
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

// The print over the installation's own data: every profession with all
// its studies, the longest titles of the data among them, reaches the
// buffer whole, broken at blanks.
TEST_P(RotulosProfe, thePrintHoldsEveryProfessionsStudiesWhole) {
    const QString antes = plataforma::carpetaBase();
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    idiomaPrueba.cambia(GetParam());
    profesiones::DatosProfesiones& d = *datos;
    d = {};
    profesiones::CargaDatosProfesiones(d);
    ASSERT_GT(d.numProfesiones, 20);
    const auto juntas = [](std::string_view t) { return QString::fromLatin1(t).simplified(); };
    std::size_t masLarga = 0;
    // A few professions at a time, so the buffer holds them all.
    for (int desde = 1; desde <= d.numProfesiones; desde += 10) {
        std::vector<int> lista;
        for (int k = desde; k < desde + 10 && k <= d.numProfesiones; ++k)
            lista.push_back(k);
        const ListadoImpreso l = profesiones::ComponeImpresion(d, lista, {});
        ASSERT_LT(l.n, static_cast<int>(TablaImpresion::capacidad));
        QString impreso;
        for (int i = 1; i <= l.n; ++i)
            impreso += juntas(l.lineas[static_cast<std::size_t>(i)].vista()) + QLatin1Char(' ');
        for (int k : lista)
            for (const profesiones::LineaEstudio& e :
                 profesiones::EstudiosDeProfesion(d, k, profesiones::Listado::Impresion)) {
                masLarga = std::max(masLarga, e.texto.size());
                EXPECT_TRUE(impreso.contains(juntas(e.texto))) << e.texto;
            }
    }
    EXPECT_GT(masLarga, TablaImpresion::ancho);
    plataforma::establecerCarpetaBase(antes);
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, RotulosProfe, ::testing::Values(0, 1, 2, 3));
