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
    const AsistenteControles& c = f.controles();
};

} // namespace

TEST_F(Asistente, anArrowUncoversItsLevelsOptionsAfterTheFlightAndTheyStay) {
    f.ShowModal();
    f.Lb1Click();
    EXPECT_TRUE(c.PInicio->isHidden());
    f.FlechaClick(6);
    EXPECT_TRUE(c.BotFP->isHidden());
    vuela(c.TimerVuela2, &TForm5::TimerVuela2Timer);
    EXPECT_FALSE(c.BotFP->isHidden());
    EXPECT_FALSE(c.BotFP2->isHidden());
    EXPECT_TRUE(c.BiCar->isHidden());
    f.FlechaClick(7);
    vuela(c.TimerVuela2, &TForm5::TimerVuela2Timer);
    EXPECT_FALSE(c.BiCar->isHidden());
    EXPECT_FALSE(c.BotFP->isHidden());
}

TEST_F(Asistente, anOptionHidesTheAssistantAndSendsItsRequestWhileTheModeLasts) {
    f.ShowModal();
    f.L41Click();
    f.FlechaClick(4);
    vuela(c.TimerVuela, &TForm5::TimerVuelaTimer);
    c.BcBachi->click();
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
    c.BotRetroceder->click();
    EXPECT_TRUE(otra.isEnabled());
    EXPECT_FALSE(sendalia::ModoAsistente);
    EXPECT_FALSE(f.EnSesion());
    EXPECT_TRUE(std::holds_alternative<ui::IrMenu>(navegacion.peticiones.back()));
}

TEST_F(Asistente, theStartTextLoopsUntilAPanelIsChosen) {
    f.ShowModal();
    EXPECT_TRUE(c.TimerMueTexBotBACHI->isActive());
    const int arriba = c.Textoinicio->y();
    for (int i = 0; i < 1000; ++i)
        f.TimerMueTexBotBACHITimer();
    EXPECT_TRUE(c.TimerMueTexBotBACHI->isActive());
    EXPECT_LE(c.Textoinicio->y(), arriba + 400);
    f.L41Click();
    EXPECT_FALSE(c.TimerMueTexBotBACHI->isActive());
    f.hide();
    f.ShowModal();
    EXPECT_FALSE(c.PanelEso->isHidden());
    EXPECT_FALSE(c.TimerMueTexBotBACHI->isActive());
}

TEST_F(Asistente, everyMarkerFliesWholeInsideItsPanel) {
    f.ShowModal();
    struct Caso {
        int flecha;
        QWidget* panel;
        QLabel* marcador;
        QTimer* temporizador;
        void (TForm5::*tick)();
    };
    const Caso casos[] = {
        {2, c.PanelEso, c.he, c.TimerVuela, &TForm5::TimerVuelaTimer},
        {3, c.PanelEso, c.he, c.TimerVuela, &TForm5::TimerVuelaTimer},
        {4, c.PanelEso, c.he, c.TimerVuela, &TForm5::TimerVuelaTimer},
        {6, c.PanelBachi, c.HeB, c.TimerVuela2, &TForm5::TimerVuela2Timer},
        {7, c.PanelBachi, c.HeB, c.TimerVuela2, &TForm5::TimerVuela2Timer},
        {8, c.PanelBachi, c.HeB, c.TimerVuela2, &TForm5::TimerVuela2Timer},
    };
    for (const Caso& k : casos) {
        f.FlechaClick(k.flecha);
        for (int i = 0; i < 40 && k.temporizador->isActive(); ++i) {
            (f.*k.tick)();
            EXPECT_TRUE(k.panel->rect().contains(k.marcador->geometry()))
                << "arrow " << k.flecha << ", tick " << i;
        }
    }
}

TEST_F(Asistente, theSmallListsLeaveTheTitleArrowsAndTheirButtonsInView) {
    f.ShowModal();
    f.L41Click();
    f.BotDiversiClick();
    f.Lb1Click();
    f.BotFP2Click();
    struct Caso {
        QWidget* lista;
        std::vector<QWidget*> visibles;
    };
    const Caso casos[] = {
        {c.PanelDiversifi,
         {c.L41, c.Image2, c.Image3, c.Image4, c.BGarantia, c.BDejar, c.BotDiversi}},
        {c.PanelFP2, {c.Lb1, c.Image6, c.Image7, c.Image8, c.BotFP, c.BotFP2}},
    };
    for (const Caso& k : casos)
        for (QWidget* w : k.visibles)
            EXPECT_FALSE(k.lista->geometry().intersects(w->geometry()))
                << k.lista->objectName().toStdString() << " covers "
                << w->objectName().toStdString();
}
