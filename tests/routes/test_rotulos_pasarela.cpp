// Every caption of the explorer, the bridge screen and the assistant fits
// its control, measured with the control's font, in the four languages of
// the generated installation.
#include "platform/fuentes.h"
#include "platform/ui/piel.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "routes/sn98_listas.h"
#include "tests/routes/idioma_instalado.h"
#include "tests/ui/base_pantalla.h"
#include "tests/ui/rotulos_caben.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using prueba::queNoCaben;

class Rotulos : public ::testing::TestWithParam<int>, protected prueba::BasePantalla {
protected:
    static void SetUpTestSuite() {
        anterior_ = plataforma::carpetaBase();
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
    }
    static void TearDownTestSuite() { prueba::OlvidaIdioma(anterior_); }
    void SetUp() override { prueba::CargaIdioma(idiomaPrueba, GetParam()); }

    static inline QString anterior_;
};

} // namespace

TEST_P(Rotulos, everyBridgeCaptionFits) {
    TForm6 f(servicios.s);
    f.CreaTrasArranque();
    EXPECT_EQ(queNoCaben(f), std::vector<std::string>{});
}

TEST_P(Rotulos, everyAssistantCaptionFits) {
    TForm5 f(servicios.s);
    f.FormCreate();
    f.FormActivate();
    EXPECT_EQ(queNoCaben(f, {QStringLiteral("Textoinicio"), QStringLiteral("texto4"),
                             QStringLiteral("TextoBa")}),
              std::vector<std::string>{});
    // The Bachillerato choice speaks the language, as its buttons do.
    const auto* bachillerato = f.findChild<QPushButton*>(QStringLiteral("Panel3"));
    ASSERT_NE(bachillerato, nullptr);
    EXPECT_EQ(bachillerato->text(), sendalia::TextoQ(sendalia::TextoPropio::BachilleratoCorto));
    EXPECT_FALSE(bachillerato->text().isEmpty());
}

TEST_P(Rotulos, everyExplorerCaptionFits) {
    TForm1 f(servicios.s);
    f.FormCreate();
    EXPECT_EQ(queNoCaben(f), std::vector<std::string>{});
    // Some captions are set when their view opens: the Grado diagram, the
    // questionnaire's menu, a vocational title's menu.
    const std::pair<const char*, std::function<void()>> vistas[] = {
        {"diagram", [&] { f.diagramaGrado().menunuevo0Click(); }},
        {"questionnaire", [&] { f.cuestionario().botSendaliacionClick(); }},
        {"title menu",
         [&] {
             f.cuestionario().MenuRetroConClick();
             f.fp().menuFP1Click();
             f.fp().listSelFPMouseUp(0, true);
             f.fp().ListTitFPClick(0);
         }},
    };
    for (const auto& [vista, abre] : vistas) {
        abre();
        EXPECT_EQ(queNoCaben(f), std::vector<std::string>{}) << vista;
    }
    // Every help topic, typed to its end, in the help panel.
    for (int tema = 1; tema <= 33; ++tema) {
        if (!sendalia::LineasDeAyuda(tema))
            continue;
        f.MuestraAyuda(tema);
        for (int tic = 0; tic < 9; ++tic)
            f.TimerAyudaTimer();
        EXPECT_EQ(queNoCaben(*f.controles().payuda), std::vector<std::string>{})
            << "help topic " << tema;
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Rotulos, ::testing::Values(0, 1, 2, 3));
