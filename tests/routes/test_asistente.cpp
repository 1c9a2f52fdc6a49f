// The assistant's form driven without a display: a level's arrow sends the
// marker and uncovers that level's options, each option hands its request
// to the navigation, and the end gives the disabled windows back.
#include "core/enlace.h"
#include "routes/nuevo.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/servicios.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct NavegacionGrabadora final : ui::Navegacion {
    std::vector<ui::Peticion> peticiones;
    bool Abre(const ui::Peticion& p) override {
        peticiones.push_back(p);
        return true;
    }
};

class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        servicios.s.navegacion = &navegacion;
        sendalia::ModoAsistente = true;
        f.FormCreate();
    }
    // Runs the flight's ticks, as its timer would.
    void vuela(QTimer* t, void (TForm5::*tick)()) {
        for (int i = 0; i < 40 && t->isActive(); ++i)
            (f.*tick)();
    }

    prueba::ServiciosPrueba servicios;
    NavegacionGrabadora navegacion;
    TForm5 f{servicios.s};
};

} // namespace

TEST_F(Asistente, anArrowUncoversItsLevelsOptionsAfterTheFlightAndTheyStay) {
    f.ShowModal();
    f.Lb1Click();
    EXPECT_TRUE(f.PInicio->isHidden());
    f.FlechaClick(6);
    EXPECT_TRUE(f.BotFP->isHidden());
    vuela(f.TimerVuela2, &TForm5::TimerVuela2Timer);
    EXPECT_FALSE(f.BotFP->isHidden());
    EXPECT_FALSE(f.BotFP2->isHidden());
    EXPECT_TRUE(f.BiCar->isHidden());
    f.FlechaClick(7);
    vuela(f.TimerVuela2, &TForm5::TimerVuela2Timer);
    EXPECT_FALSE(f.BiCar->isHidden());
    EXPECT_FALSE(f.BotFP->isHidden());
}

TEST_F(Asistente, anOptionHidesTheAssistantAndSendsItsRequestWhileTheModeLasts) {
    f.ShowModal();
    f.L41Click();
    f.FlechaClick(4);
    vuela(f.TimerVuela, &TForm5::TimerVuelaTimer);
    f.BcBachi->click();
    ASSERT_EQ(navegacion.peticiones.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<ui::IrItinerarios>(navegacion.peticiones[0]));
    EXPECT_TRUE(std::get<ui::IrItinerarios>(navegacion.peticiones[0]).cuestionario);
    EXPECT_TRUE(f.isHidden());
    EXPECT_TRUE(sendalia::ModoAsistente);
    EXPECT_TRUE(f.EnSesion());
}

TEST_F(Asistente, endingGivesBackTheWindowsItDisabled) {
    QWidget otra;
    otra.show();
    f.ShowModal();
    EXPECT_FALSE(otra.isEnabled());
    f.BotRetroceder->click();
    EXPECT_TRUE(otra.isEnabled());
    EXPECT_FALSE(sendalia::ModoAsistente);
    EXPECT_FALSE(f.EnSesion());
    EXPECT_TRUE(std::holds_alternative<ui::IrMenu>(navegacion.peticiones.back()));
}

TEST_F(Asistente, theStartTextLoopsUntilAPanelIsChosen) {
    f.ShowModal();
    EXPECT_TRUE(f.TimerMueTexBotBACHI->isActive());
    const int arriba = f.Textoinicio->y();
    for (int i = 0; i < 1000; ++i)
        f.TimerMueTexBotBACHITimer();
    EXPECT_TRUE(f.TimerMueTexBotBACHI->isActive());
    EXPECT_LE(f.Textoinicio->y(), arriba + 400);
    f.L41Click();
    EXPECT_FALSE(f.TimerMueTexBotBACHI->isActive());
    f.hide();
    f.ShowModal();
    EXPECT_FALSE(f.PanelEso->isHidden());
    EXPECT_FALSE(f.TimerMueTexBotBACHI->isActive());
}
