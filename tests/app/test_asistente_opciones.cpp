// Every option of the assistant over the program's own screens, started as
// its entry starts them on the generated installation: each option, clicked
// where it is drawn, asks for its screen, and the program's navigation shows
// that screen on the view the option promises, not on a menu the student
// must go through again. The two options that stay in the assistant open
// their small lists.
#include "app/formularios.h"
#include "app/navegacion.h"
#include "app/programa.h"
#include "app/ranuras.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/bienvenidaU.h"
#include "menu/sendalia2003.h"
#include "routes/Sn98.h"
#include "routes/asistente_datos.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "tests/ui/base_pantalla.h"
#include "tests/ui/pulsa.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace sendalia;

namespace {

class OpcionesAsistente : public ::testing::Test, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        enInstalacion(0);
        servicios.s.entorno.duracionTransiciones = 0;
        ASSERT_TRUE(ArrancaPrograma(pantallas, {}).continuar);
        CierraBienvenida();
        ASSERT_FALSE(Terminar);
        ModoAsistente = true;
        asistente = pantallas.alUsar<TForm5>();
        asistente->ShowModal();
        destapaNiveles();
    }
    void TearDown() override {
        std::apply([](auto&... r) { (delete r.ventana, ...); }, pantallas.ranuras);
        delete pantallas.Form0;
        pantallas.Reinicia();
    }

    // Every arrow of both panels, each after the marker's flight: every
    // option is then on show.
    void destapaNiveles() {
        const AsistenteControles& c = asistente->controles();
        asistente->L41Click();
        for (int flecha : {2, 3, 4, 6, 7, 8}) {
            if (flecha == 6)
                asistente->Lb1Click();
            asistente->FlechaClick(flecha);
            QTimer* t = flecha < 6 ? c.TimerVuela : c.TimerVuela2;
            for (int i = 0; i < 40 && t->isActive(); ++i)
                flecha < 6 ? asistente->TimerVuelaTimer() : asistente->TimerVuela2Timer();
        }
    }

    template <typename T> T& pantalla() { return *pantallas.alUsar<T>(); }

    // Back in the assistant, as a screen's way back leaves it: the
    // itinerary screen through its own button, which puts its diagram back.
    void vuelveAlAsistente() {
        if (TForm2* f = pantallas.ventana<TForm2>(); f && f->isVisible())
            f->BitAcabarLogseClick();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != asistente && w->isVisible())
                w->hide();
        navegacion.peticiones.clear();
        asistente->ShowModal();
    }

    Formularios pantallas{servicios.s, FabricaEscena{}};
    NavegacionPrograma programa{pantallas};
    TForm5* asistente = nullptr;
};

// Whether `w` shows within its window, which is on show.
bool enVista(const QWidget* w) {
    return w->window()->isVisible() && w->isVisibleTo(w->window());
}

// The controls of a view: those in view, those out of it.
void vista(std::initializer_list<const QWidget*> si,
           std::initializer_list<const QWidget*> no = {}) {
    for (const QWidget* w : si)
        EXPECT_TRUE(enVista(w)) << w->objectName().toStdString() << " not in view";
    for (const QWidget* w : no)
        EXPECT_FALSE(enVista(w)) << w->objectName().toStdString() << " in view";
}

} // namespace

TEST_F(OpcionesAsistente, eachOptionClickedWhereItIsDrawnShowsItsScreenOnTheViewItPromises) {
    // The route diagram's explanation started: its first step drawn, the
    // menu's choices gone.
    const auto diagrama = [&] {
        TForm2& f = pantalla<TForm2>();
        vista({&f}, {f.controles().botCuestio});
        EXPECT_TRUE(f.explicacion().ExplicacionEnCurso);
        EXPECT_EQ(f.explicacion().PasoDibujo, 0);
    };
    const auto catalogo = [&] { vista({pantalla<TFormCat>().controles().ListFam}); };
    const auto profesiones = [&] { vista({pantalla<Tprofe>().controles().PanelFrase}); };
    const auto explorador = [&]() -> const Sn98Controles& {
        return pantalla<TForm1>().controles();
    };
    struct Caso {
        const char* boton;
        std::function<void()> comprueba; // the screen and view, once carried out
    };
    const Caso casos[] = {
        {"BGarantia",
         [&] {
             const auto& c = pantalla<TFIniPro>().controles();
             vista({c.ListSelFp, c.BotLug});
         }},
        {"BDejar", [&] { vista({pantalla<TCertifica>().controles().ListSelFp}); }},
        // The helicopter first.
        {"BtGM",
         [&] {
             vista({&pantalla<TForm3>()}, {pantalla<TForm3>().controles().botTit2});
             EXPECT_TRUE(pantalla<TForm3>().controles().heli->isActive());
         }},
        {"Biti", diagrama},
        {"BitiB", diagrama},
        {"CatTit", catalogo},
        {"CatTitB", catalogo},
        {"BcBachi",
         [&] {
             const auto& c = pantalla<TForm2>().controles();
             vista({c.botCuestio}, {c.BotItinerarios});
         }},
        {"BotProfe", profesiones},
        {"BotProfeB", profesiones},
        {"BiCar", [&] { vista({explorador().PanelMenu}, {explorador().PanelFP}); }},
        {"BFpTitGsAsis", [&] { vista({explorador().PanelFP}, {explorador().PanelMenu}); }},
        {"BConsejoAsis", [&] { vista({pantalla<TForm1>().cuestionario().controles().Panelcon}); }},
        // Modal over the assistant, which stays in view.
        {"BotFP",
         [&] {
             EXPECT_EQ(preguntas, 1);
             EXPECT_TRUE(pantalla<TForm6>().controles().PanelFP->isVisibleTo(&pantalla<TForm6>()));
             vista({asistente});
         }},
        // The small lists, inside the assistant.
        {"BotDiversi",
         [&] {
             vista({asistente->controles().PanelDiversifi});
             EXPECT_GT(asistente->controles().ListBox1->count(), 0);
         }},
        {"BotFP2",
         [&] {
             vista({asistente->controles().PanelFP2});
             EXPECT_GT(asistente->controles().ListFP2->count(), 5);
         }},
    };
    std::set<std::string> cubiertos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.boton);
        cubiertos.insert(caso.boton);
        auto* b = asistente->findChild<QPushButton*>(QLatin1String(caso.boton));
        ASSERT_NE(b, nullptr);
        // The option's own panel in front.
        if (asistente->controles().PanelEso->isAncestorOf(b))
            asistente->L41Click();
        else
            asistente->Lb1Click();
        ASSERT_TRUE(enVista(b));
        preguntas = 0;
        ASSERT_EQ(prueba::pulsaEnMedio(b), b);
        const auto esperada = asistente::PeticionDeOpcion(caso.boton);
        if (esperada) {
            ASSERT_EQ(navegacion.peticiones.size(), 1u);
            EXPECT_EQ(navegacion.peticiones.front().index(), esperada->index());
            // Carried out as the program does.
            EXPECT_TRUE(programa.Abre(navegacion.peticiones.front()));
        } else {
            EXPECT_TRUE(navegacion.peticiones.empty());
        }
        caso.comprueba();
        vuelveAlAsistente();
    }
    for (int nivel : {2, 3, 4, 6, 7, 8})
        for (const char* boton : asistente::BotonesDeNivel(nivel))
            EXPECT_TRUE(cubiertos.count(boton)) << boton << " has no case";
}
