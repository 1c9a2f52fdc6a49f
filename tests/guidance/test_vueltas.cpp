// Where the way out of the screens that other screens open with a way back
// leads (the certificates, the initial programmes, FP Grado Medio and its
// questionnaire), as each request and the assistant mode ask, over the
// generated installation. One screen of each kind serves every row, so a
// way back asked for once must not stay for the next opening.
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/mapa2.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "tests/core/lugares_instalados.h"
#include "tests/ui/base_pantalla.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <variant>

using namespace sendalia;

namespace {

// How the student leaves: the back button until the screen goes, the
// questionnaire's leave button, or the questionnaire's way-out option
// (browsing by place) and then the screen's leave button.
enum class Salida { Atras, Cuestionario, OpcionSalida };
// What is asked of the navigation: nothing (the screen only hides over its
// opener), the main screen (the assistant in its mode), the itinerary
// screen on its diagram or on its questionnaires' menu.
enum class Lleva { Nada, Menu, Itinerario, MenuCuestionarios };

class Vueltas : public ::testing::Test, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        enInstalacion(0, false);
        prueba::CargaLugaresInstalados();
        CargaDatosLogse();
        CargaLista("INFORMA", TablaInforma, NumInforma, AnchoCampo);
        ASSERT_FALSE(Terminar);
        cert.FormCreate();
        pro.FormCreate();
        fp.FormCreate();
        ASSERT_FALSE(Terminar);
    }

    // Opens the screen `p` names as the navigation does, leaves it, and
    // returns the screen.
    QWidget& abreYSale(const ui::Peticion& p, Salida salida) {
        // The browsers walk back up to their first list, then leave.
        auto atras = [](auto& pantalla, const auto& r) -> QWidget& {
            pantalla.Abre(r);
            pantalla.show();
            for (int i = 0; i < 5 && pantalla.isVisible(); ++i)
                pantalla.BotRetrocederFPClick();
            return pantalla;
        };
        if (const auto* r = std::get_if<ui::IrCertificados>(&p))
            return atras(cert, *r);
        if (const auto* r = std::get_if<ui::IrIniPro>(&p))
            return atras(pro, *r);
        fp.Abre(std::get<ui::IrFPGradoMedio>(p));
        fp.show();
        const auto& c = fp.controles();
        switch (salida) {
        case Salida::Atras:
            fp.botSalirClick();
            break;
        case Salida::Cuestionario:
            fp.BotSalirCuesClick();
            break;
        case Salida::OpcionSalida:
            c.ListGM->item(c.ListGM->count() - 1)->setCheckState(Qt::Checked);
            fp.BitFleGMdeClick();
            EXPECT_TRUE(fp.porLugares());
            fp.botSalirClick();
            break;
        }
        return fp;
    }

    TCertifica cert{servicios.s};
    TFIniPro pro{servicios.s};
    TForm3 fp{servicios.s};
};

} // namespace

TEST_F(Vueltas, eachRequestsWayBackLeadsWhereItSaysOnceAndNoMore) {
    using enum ui::Vuelta;
    using ui::IrCertificados, ui::IrIniPro, ui::IrFPGradoMedio;
    struct Caso {
        const char* nombre;
        ui::Peticion abre;
        bool asistente;
        Salida salida;
        Lleva lleva;
    } const casos[] = {
        {"certificates", IrCertificados{}, false, Salida::Atras, Lleva::Menu},
        {"certificates, more information", IrCertificados{MasInformacion}, false, Salida::Atras,
         Lleva::Nada},
        {"certificates, more information, assistant", IrCertificados{MasInformacion}, true,
         Salida::Atras, Lleva::Menu},
        {"certificates again", IrCertificados{}, false, Salida::Atras, Lleva::Menu},

        {"programmes", IrIniPro{}, false, Salida::Atras, Lleva::Menu},
        {"programmes, more information", IrIniPro{.vuelta = MasInformacion}, false, Salida::Atras,
         Lleva::Nada},
        {"programmes by place", IrIniPro{.porLugares = true}, false, Salida::Atras, Lleva::Menu},
        {"programmes again", IrIniPro{}, false, Salida::Atras, Lleva::Menu},

        {"FP", IrFPGradoMedio{}, false, Salida::Atras, Lleva::Menu},
        {"FP, route diagram", IrFPGradoMedio{.vuelta = Itinerario}, false, Salida::Atras,
         Lleva::Itinerario},
        {"FP, route diagram, assistant", IrFPGradoMedio{.vuelta = Itinerario}, true, Salida::Atras,
         Lleva::Menu},
        {"FP again", IrFPGradoMedio{}, false, Salida::Atras, Lleva::Menu},
        {"FP, more information, introduction",
         IrFPGradoMedio{.introHelicoptero = true, .vuelta = MasInformacion}, false, Salida::Atras,
         Lleva::Nada},
        {"FP again after more information", IrFPGradoMedio{}, false, Salida::Atras, Lleva::Menu},

        {"FP questionnaire", IrFPGradoMedio{.cuestionario = true}, false, Salida::Cuestionario,
         Lleva::MenuCuestionarios},
        {"FP questionnaire, route diagram",
         IrFPGradoMedio{.cuestionario = true, .vuelta = Itinerario}, false, Salida::Cuestionario,
         Lleva::MenuCuestionarios},
        {"FP questionnaire, assistant", IrFPGradoMedio{.cuestionario = true}, true,
         Salida::Cuestionario, Lleva::Menu},
        {"FP questionnaire, more information",
         IrFPGradoMedio{.cuestionario = true, .vuelta = MasInformacion}, false,
         Salida::Cuestionario, Lleva::Nada},
        {"FP questionnaire's way out, route diagram",
         IrFPGradoMedio{.cuestionario = true, .vuelta = Itinerario}, false, Salida::OpcionSalida,
         Lleva::Itinerario},
        {"FP questionnaire's way out", IrFPGradoMedio{.cuestionario = true}, false,
         Salida::OpcionSalida, Lleva::Menu},
    };
    for (const Caso& caso : casos) {
        navegacion.peticiones.clear();
        ModoAsistente = caso.asistente;
        const QWidget& pantalla = abreYSale(caso.abre, caso.salida);
        EXPECT_TRUE(pantalla.isHidden()) << caso.nombre;
        if (caso.lleva == Lleva::Nada) {
            EXPECT_TRUE(navegacion.peticiones.empty()) << caso.nombre;
            continue;
        }
        ASSERT_EQ(navegacion.peticiones.size(), 1u) << caso.nombre;
        const ui::Peticion& pedida = navegacion.peticiones.front();
        if (caso.lleva == Lleva::Menu) {
            EXPECT_TRUE(std::holds_alternative<ui::IrMenu>(pedida)) << caso.nombre;
            continue;
        }
        const auto* iti = std::get_if<ui::IrItinerarios>(&pedida);
        ASSERT_NE(iti, nullptr) << caso.nombre;
        EXPECT_EQ(iti->cuestionario, caso.lleva == Lleva::MenuCuestionarios) << caso.nombre;
    }
}
