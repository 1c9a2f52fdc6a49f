/*
 * These tests cover the main screen Tform0 and the program start-up. The Menu fixture builds the
 * main screen over a test installation and wires the navigation to it, and creaDestinos registers
 * an instance of every screen a door opens. The door, zoom, pilot and help timers are driven by
 * calling their handlers directly, so each step can be checked without waiting. Questions go
 * through the environment's modal hook, which the tests replace to answer synchronously and count;
 * TearDown clears it. The Programa tests run ArrancaPrograma and check its messages, screen count,
 * bar value and on-first-use creation. Globals such as Terminar, ModoEstatico and ModoAsistente
 * outlive a test, so the tests that set them put them back.
 */
#include "app/formularios.h"
#include "app/navegacion.h"
#include "app/programa.h"
#include "app/ranuras.h"
#include "core/adelanto.h"
#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/catalogo_datos.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "guidance/profesiones_datos.h"
#include "menu/bienvenidaU.h"
#include "menu/sendalia2003.h"
#include "menu/tema.h"
#include "platform/ficheros.h"
#include "platform/idiomaqt.h"
#include "platform/ui/modal.h"
#include "platform/ui/piel.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "tests/menu/instalacion_menu.h"
#include "ui/aviso.h"
#include "ui/hintU.h"
#include "ui/imagenesmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace sendalia;

namespace {

// A main screen over the test installation, with the screens its doors open.
class Menu : public ::testing::Test, protected prueba::BaseMenu {
protected:
    void SetUp() override {
        // The navigation is set before the form is built, so the form's services already point at
        // it. Registering Form0 lets the other screens return to this instance.
        servicios.s.navegacion = &programa;
        form = std::make_unique<Tform0>(servicios.s, FabricaEscena{});
        pantallas.Form0 = form.get();
    }
    void TearDown() override {
        // Clears the modal hook so that a later test's dialogs are not answered by a lambda
        // holding this fixture's freed this; Reinicia resets the screens' registry.
        plataforma::entorno().modal = {};
        pantallas.Reinicia();
    }
    void crea(const QStringList& parametros = {}) {
        // The parameters follow the command line. For example, {C, N, 2} gives theme C, no
        // requested animation and the Galician folder, as the first test checks.
        prueba::creaMenu(*form, pantallas.idioma, parametros);
    }
    void creaDestinos() {
        // The screen type is taken from the unique_ptr's pointee. Each screen is built, its
        // FormCreate is run, and it is stored in its registry slot, so navigation opens this very
        // instance.
        auto alta = [this](auto& propio) {
            using T = std::remove_reference_t<decltype(*propio)>;
            propio = std::make_unique<T>(servicios.s);
            propio->FormCreate();
            pantallas.ranura<T>().ventana = propio.get();
        };
        alta(f1);
        alta(f2);
        alta(f3);
        alta(f5);
        alta(fip);
        alta(cert);
        alta(pro);
        alta(cat);
        aviso = std::make_unique<TForm4>();
        aviso->FormCreate();
        // The question screen is served through creaPregunta and also registered as Form4, so both
        // paths reach the same dialog.
        servicios.s.creaPregunta = [p = aviso.get()] { return p; };
        pantallas.Form4 = aviso.get();
    }
    // Answers every modal dialog with `r`, counting the questions.
    void responde(int r) {
        // Closes the dialog with r and also returns r, so a caller sees the same answer whichever
        // of the two it reads.
        plataforma::entorno().modal = [this, r](QDialog& d) {
            ++preguntas;
            d.done(r);
            return r;
        };
    }
    // Drives the door from the click to the opening of its screen.
    void abrePuertaEntera() {
        // The door timer runs until it stops itself. The zoom is capped at 50 ticks, so a zoom
        // that never stops fails the test instead of hanging it.
        while (form->TimerPuerta->isActive())
            form->TimerPuertaTimer();
        int ticks = 0;
        while (form->TimerZoom->isActive() && ticks++ < 50)
            form->TimerZoomTimer();
    }

    prueba::InstalacionMenu instalacion;
    // Members are initialised in declaration order. pantallas must exist before programa, which is
    // built over it.
    Formularios pantallas{servicios.s, FabricaEscena{}};
    NavegacionPrograma programa{pantallas};
    std::unique_ptr<Tform0> form;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm2> f2;
    std::unique_ptr<TForm3> f3;
    std::unique_ptr<TForm5> f5;
    std::unique_ptr<TFIniPro> fip;
    std::unique_ptr<TCertifica> cert;
    std::unique_ptr<Tprofe> pro;
    std::unique_ptr<TFormCat> cat;
    std::unique_ptr<TForm4> aviso;
};

// The background is read from the palette's Window role, which the hover test uses to see the
// highlight.
QColor fondo(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

// The expected captions are the test installation's numbered texts. The centre and school year
// come from its data, and the 30000 pause is the main screen's hint delay.
TEST_F(Menu, creationReadsThemeLanguageAndTextsFromTheCommandLine) {
    crea({QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("2")});
    EXPECT_FALSE(Terminar);
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
    EXPECT_EQ(form->TemaActual()->letra, 'C');
    EXPECT_EQ(IdiomaEnCurso().carpeta, "galego\\");
    EXPECT_FALSE(form->AnimacionPedida());
    EXPECT_TRUE(ModoEstatico);
    EXPECT_EQ(ColoresTema.ColorEscena, qRgb(222, 115, 18));
    EXPECT_EQ(form->LabelCarreras->text(), QStringLiteral("G84"));
    EXPECT_EQ(form->LabelCuesB->text(), QStringLiteral("G8\nG9\nG10\nG11"));
    EXPECT_EQ(form->LabelProfe->text(), QStringLiteral("G622 G623"));
    EXPECT_EQ(form->LabelCuesE->toolTip(), QStringLiteral("G305\nG509 G510"));
    EXPECT_EQ(form->LabelCentro->text(), QStringLiteral("IES Castro"));
    EXPECT_EQ(form->LabelAno->text(), QStringLiteral("2009-2010"));
    EXPECT_FALSE(form->BotRetroce->isHidden());
    EXPECT_EQ(form->BotRetroce->text(), QStringLiteral("G222"));
    EXPECT_TRUE(form->piloto->isActive());
    EXPECT_EQ(plataforma::entorno().pausaPista, 30000);
    EXPECT_EQ(form->LabelBocadillo1->text(), QStringLiteral("G264\nSendalia.\nG175 2009-2010."));
    EXPECT_FALSE(BitmapParte.isNull());
}

// Each case removes one file from a fresh installation. The start must end with Terminar, exactly
// one message beginning "Faltan ficheros", and the pilot timer never started. The parameters pick
// a theme that needs the file, such as sueloP with theme P.
TEST_F(Menu, missingPicturesEndTheStartWithTheMissingFilesMessage) {
    struct Caso {
        const char* fichero;
        QStringList parametros;
    } casos[] = {{"mapam", {}},
                 {"imagen", {QStringLiteral("N")}},
                 {"sueloP", {QStringLiteral("P")}},
                 {"heli.bmp", {}},
                 {"textos", {}}};
    for (const auto& c : casos) {
        prueba::InstalacionMenu inst;
        // The removal is asserted, so a file the installation never had fails the test instead of
        // passing it for nothing.
        ASSERT_TRUE(QFile::remove(plataforma::resolverRuta(QString::fromLatin1(c.fichero))));
        Tform0 f{servicios.s, FabricaEscena{}};
        prueba::creaMenu(f, pantallas.idioma, c.parametros);
        EXPECT_TRUE(Terminar) << c.fichero;
        ASSERT_EQ(prueba::grabador().mensajes.size(), 1u) << c.fichero;
        EXPECT_TRUE(prueba::grabador().textos().at(0).startsWith(QStringLiteral("Faltan ficheros")))
            << c.fichero;
        EXPECT_FALSE(f.piloto->isActive());
    }
}

TEST_F(Menu, textsAreReadEvenWhenTheHelicopterIsMissing) {
    // A missing "heli.bmp" ends the start after the texts: a missing texts
    // file says so too, so the teacher learns everything that is missing.
    for (const char* f : {"heli.bmp", "textos"})
        ASSERT_TRUE(QFile::remove(plataforma::resolverRuta(QString::fromLatin1(f))));
    // With both files removed, the start reports two messages, not just the first.
    crea();
    EXPECT_TRUE(Terminar);
    EXPECT_EQ(prueba::grabador().mensajes.size(), 2u)
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(Menu, aTextsFileThatLacksLinesIsReportedAsMissing) {
    const std::string entero = prueba::textosNumerados();
    // The random content comes from a linear congruential generator with a fixed seed, taking the
    // top byte of each state. The same 100000 bytes are produced on every run.
    std::string aleatorio(100000, '\0');
    std::uint32_t x = 12345;
    for (char& ch : aleatorio) {
        x = x * 1103515245u + 12345u;
        ch = static_cast<char>(x >> 24);
    }
    const struct {
        const char* caso;
        const char* fichero;
        QStringList parametros;
        std::string contenido;
        const char* nombre; // as shown in the message; empty when the file loads
    } casos[] = {
        {"empty", "textos", {}, "", "textos"},
        {"cut in half", "textos", {}, entero.substr(0, entero.size() / 2), "textos"},
        {"one line short", "textos", {}, entero.substr(0, entero.rfind("T749")), "textos"},
        {"random bytes", "textos", {}, aleatorio, "textos"},
        {"language copy cut",
         "galego/textos",
         {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("2")},
         entero.substr(0, 100),
         "galego\\textos"},
        {"whole, last line without its line end",
         "textos",
         {},
         entero.substr(0, entero.size() - 2),
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prueba::InstalacionMenu inst;
        inst.escribir(QString::fromLatin1(c.fichero), c.contenido);
        Tform0 f{servicios.s, FabricaEscena{}};
        prueba::creaMenu(f, pantallas.idioma, c.parametros);
        // An empty name marks the one case expected to load, with the pilot running and no
        // message.
        const bool falta = *c.nombre != '\0';
        EXPECT_EQ(Terminar, falta);
        EXPECT_EQ(f.piloto->isActive(), !falta);
        if (falta) {
            EXPECT_EQ(
                prueba::grabador().textos(),
                QStringList{QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa")
                                .arg(QString::fromLatin1(c.nombre))});
        } else {
            // T21 on the itinerary door shows that the texts were read.
            EXPECT_EQ(f.LabelIti->text(), QStringLiteral("T21"));
        }
    }
}

TEST_F(Menu, themeLetterThatNamesNoThemeFallsBackToTheInstallation) {
    instalacion.escribir(QStringLiteral("sendalia.ini"), "LetraTema=N\n");
    // Z names no theme, so the letter N from sendalia.ini is used, and its colours are set.
    crea({QStringLiteral("Z")});
    EXPECT_FALSE(Terminar);
    ASSERT_NE(form->TemaActual(), nullptr);
    EXPECT_EQ(form->TemaActual()->letra, 'N');
    EXPECT_EQ(ColoresTema.ColorPanelTitulo, qRgb(0, 0, 255));
}

TEST_F(Menu, figureWalksTwentyTicksThenSpeaksTwice) {
    crea();
    MuestraPista(form->LabelCat, false);
    // The frames run 0 to 5 three times, then 6 and 7 on the last two ticks. Each tick moves the
    // figure 10 px right from x 100, always at y 235.
    const int esperados[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int t = 0; t < 20; ++t) {
        ASSERT_TRUE(form->piloto->isActive()) << t;
        const int fotograma = form->Fotograma;
        EXPECT_EQ(fotograma, esperados[t]) << t;
        form->pilotoTimer();
        EXPECT_EQ(form->RectFigura.topLeft(), QPoint(100 + 10 * t, 235));
    }
    // After the 20th tick the walk stops and the text timer starts with only the first bubble
    // shown. One text tick then swaps to the second bubble and stops the timer.
    EXPECT_FALSE(form->piloto->isActive());
    EXPECT_TRUE(form->TimerTexto->isActive());
    EXPECT_FALSE(form->Bocadillo1->isHidden());
    EXPECT_FALSE(form->LabelBocadillo1->isHidden());
    EXPECT_TRUE(form->labelBocadillo2->isHidden());
    EXPECT_FALSE(form->LabelCat->property("pistaApagada").toBool());
    // The figure's picture stands on the background at x 290.
    EXPECT_NE(form->mosaico->Imagen().pixelColor(290 + 28, 235 + 100),
              BitmapParte.pixelColor(0, 0));
    form->TimerTextoTimer();
    EXPECT_FALSE(form->labelBocadillo2->isHidden());
    EXPECT_TRUE(form->LabelBocadillo1->isHidden());
    EXPECT_FALSE(form->TimerTexto->isActive());
}

TEST_F(Menu, doorOpensInFiveTicksZoomsTenAndOpensOnTheEleventh) {
    crea();
    creaDestinos();
    form->show();
    // Three walk ticks leave the figure mid-walk, and the door click must stop it.
    for (int t = 0; t < 3; ++t)
        form->pilotoTimer();
    form->LabelCarrerasClick();
    EXPECT_EQ(form->PuertaElegida, 1);
    EXPECT_FALSE(form->piloto->isActive());
    ASSERT_TRUE(form->TimerPuerta->isActive());
    // The door rises 10 px per tick from 170 at x 56. After five ticks the figure is off screen
    // and the zoom starts at step 5.
    for (int t = 0; t < 5; ++t) {
        form->TimerPuertaTimer();
        EXPECT_EQ(form->UltimaYPuerta, 170 - 10 * t);
        EXPECT_EQ(form->PuertaX, 56);
    }
    EXPECT_FALSE(form->FiguraEnPantalla);
    EXPECT_FALSE(form->TimerPuerta->isActive());
    ASSERT_TRUE(form->TimerZoom->isActive());
    EXPECT_EQ(form->Paso, 5);

    // A click on another door meanwhile is ignored.
    form->LabelCatClick();
    form->LabelDejarClick();
    EXPECT_EQ(form->PuertaElegida, 1);
    EXPECT_TRUE(cert->isHidden());

    // Each zoom tick adds 10 to Paso, 15 through 105, and the explorer stays hidden. The eleventh
    // tick stops the zoom, shows f1 and hides the main screen. The FP panel stays hidden for this
    // door.
    for (int t = 0; t < 10; ++t) {
        form->TimerZoomTimer();
        EXPECT_EQ(form->Paso, 15 + 10 * t);
        EXPECT_TRUE(f1->isHidden());
    }
    form->TimerZoomTimer();
    EXPECT_FALSE(form->TimerZoom->isActive());
    EXPECT_FALSE(f1->isHidden());
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(f1->controles().PanelFP->isHidden());

    // Back returns to the main screen, clean of what was drawn.
    f1->controles().menui5->click();
    EXPECT_TRUE(f1->isHidden());
    EXPECT_FALSE(form->isHidden());
    EXPECT_EQ(form->mosaico->Imagen().pixelColor(60, 150), BitmapParte.pixelColor(60, 150));
}

// The static menu's background is painted by a brush until something is
// drawn on it; then it becomes the tiled picture, which must look the same.
TEST_F(Menu, staticBackgroundByBrushLooksLikeTheTiledPicture) {
    crea({QStringLiteral("H"), QStringLiteral("N")});
    ASSERT_TRUE(ModoEstatico);
    // grab paints the widget as it shows, and that is compared with the picture it keeps. The
    // pixel one tile width plus 3 across equals the tile's pixel at 3, which shows the picture
    // repeats the tile.
    const QImage pintado = form->mosaico->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage imagen = form->mosaico->Imagen().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pintado.size(), QSize(1024, 768));
    EXPECT_EQ(pintado, imagen);
    EXPECT_EQ(imagen.pixelColor(BitmapParte.width() + 3, 5), BitmapParte.pixelColor(3, 5));
}

TEST_F(Menu, everyDoorOpensItsScreen) {
    crea();
    creaDestinos();
    // Shows the menu, clicks the door, and checks its code and y: 170 for the upper doors, 510 for
    // the lower ones. It then drives the door to the end and expects the screen shown. Every door
    // but 11, the assistant, hides the main screen. The screen is hidden again for the next case.
    auto prueba = [&](void (Tform0::*clic)(), QWidget* destino, int codigo, int y) {
        form->show();
        (form.get()->*clic)();
        EXPECT_EQ(form->PuertaElegida, codigo);
        EXPECT_EQ(form->PuertaY, y);
        abrePuertaEntera();
        EXPECT_FALSE(destino->isHidden()) << codigo;
        EXPECT_EQ(form->isHidden(), codigo != 11) << codigo;
        destino->hide();
    };
    prueba(&Tform0::LabelCarrerasClick, f1.get(), 1, 170);
    prueba(&Tform0::LabelCatClick, cat.get(), 2, 170);
    // Door 3 opens the same explorer as door 1, but with the FP panel shown.
    prueba(&Tform0::LabelFpSClick, f1.get(), 3, 170);
    EXPECT_FALSE(f1->controles().PanelFP->isHidden());
    prueba(&Tform0::LabelItiClick, f2.get(), 4, 170);
    EXPECT_FALSE(f2->controles().BotItinerarios->isHidden());
    EXPECT_TRUE(f2->controles().botCuestio->isHidden());
    EXPECT_EQ(f2->controles().BotItinerarios->text(), QStringLiteral("T21"));
    EXPECT_EQ(f2->controles().BotExplica->text(), QStringLiteral("T263"));
    EXPECT_EQ(f2->controles().botCuestio->text(), QStringLiteral("T52"));
    // With the introduction flag set, the first opening of f3 starts the helicopter and marks it
    // as the first time.
    IntroHelicoptero = true;
    prueba(&Tform0::LabelFPMClick, f3.get(), 5, 170);
    EXPECT_TRUE(f3->controles().heli->isActive());
    EXPECT_TRUE(f3->primeraVez());
    EXPECT_FALSE(f3->enCuestionario());
    f3->controles().heli->stop();
    // Seen once: the door brings the screen without the introduction.
    prueba(&Tform0::LabelFPMClick, f3.get(), 5, 170);
    EXPECT_FALSE(f3->controles().heli->isActive());
    prueba(&Tform0::LabelFPipClick, fip.get(), 6, 170);
    EXPECT_FALSE(fip->estado().porLugares);
    EXPECT_FALSE(fip->controles().BotLug->isHidden());
    prueba(&Tform0::LabelProfeClick, pro.get(), 7, 510);
    prueba(&Tform0::LabelCuesBClick, f1.get(), 8, 510);
    // Door 9 opens f2 as the questionnaire: the itinerary button is hidden, and the questionnaire
    // button and gradient are shown.
    prueba(&Tform0::LabelCuesEClick, f2.get(), 9, 510);
    EXPECT_TRUE(f2->controles().BotItinerarios->isHidden());
    EXPECT_FALSE(f2->controles().botCuestio->isHidden());
    EXPECT_FALSE(f2->controles().degradeIti->isHidden());
    // The assistant door sets assistant mode. Back from the explorer then reopens the assistant,
    // and the assistant's own back button clears the mode.
    prueba(&Tform0::LabelAsistenteClick, f5.get(), 11, 510);
    EXPECT_TRUE(ModoAsistente);
    // Back from a screen in assistant mode goes to the assistant.
    f5->show();
    f1->show();
    f5->hide();
    f1->controles().menui5->click();
    EXPECT_FALSE(f5->isHidden());
    f5->controles().BotRetroceder->click();
    EXPECT_FALSE(ModoAsistente);
}

TEST_F(Menu, fpDoorAfterTheItineraryDiagramLeavesToTheMainScreen) {
    crea();
    creaDestinos();
    form->show();
    form->LabelItiClick();
    abrePuertaEntera();
    // The diagram is seen and left without following it to the FP screen.
    f2->BotItinerariosClick();
    f2->BitAcabarLogseClick();
    ASSERT_FALSE(form->isHidden());
    form->LabelFPMClick();
    abrePuertaEntera();
    ASSERT_FALSE(f3->isHidden());
    f3->botSalirClick();
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(f2->isHidden());
}

TEST_F(Menu, sideDoorOpensTheCertificatesAtOnce) {
    crea();
    creaDestinos();
    // The answer is set only to catch a question. The side door must ask none and show the
    // certificates at once.
    responde(6);
    form->show();
    form->LabelDejarClick();
    EXPECT_FALSE(cert->isHidden());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(preguntas, 0);
}

TEST_F(Menu, hoveringADoorHighlightsItAndTheBackgroundRestoresIt) {
    crea();
    // Hovering a door paints its background in the highlight colour. Hovering another door returns
    // the first to black and colours the second's text. Hovering the background gives the text
    // back the label colour.
    emit form->LabelIti->encima();
    EXPECT_EQ(fondo(form->LabelIti), QColor(ColoresTema.ColorResalte));
    emit form->LabelDejar->encima();
    EXPECT_EQ(fondo(form->LabelIti), QColor(Qt::black));
    EXPECT_EQ(form->LabelDejar->palette().color(QPalette::WindowText),
              QColor(ColoresTema.ColorResalte));
    emit form->mosaico->encima();
    EXPECT_EQ(form->LabelDejar->palette().color(QPalette::WindowText),
              QColor(ColoresTema.ColorRotulo));
}

TEST_F(Menu, exitQuestionNoKeepsTheScreenYesEndsTheProgram) {
    crea();
    creaDestinos();
    form->show();
    responde(TForm4::No);
    // Esc asks once, with T49 as the question. No keeps the screen, and the back button asks
    // again.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &esc);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(aviso->LabelNombre->text(), QStringLiteral("T49"));
    EXPECT_FALSE(form->isHidden());
    EXPECT_FALSE(Terminar);

    form->BotRetroce->click();
    EXPECT_EQ(preguntas, 2);
    EXPECT_FALSE(form->isHidden());

    responde(TForm4::Si);
    // Yes lets close succeed and sets Terminar, which is reset afterwards because it is a global.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Terminar);
    Terminar = false;
}

// Closing the explorer asks once: No changes nothing, not even on the later
// returns to the main screen; Yes ends the running program with no second
// question from the main screen it shows.
TEST_F(Menu, closingTheExplorerAsksTheExitQuestionOnce) {
    crea();
    creaDestinos();
    form->hide();
    f1->show();
    responde(TForm4::No);
    EXPECT_FALSE(f1->close());
    EXPECT_EQ(preguntas, 1);
    EXPECT_FALSE(f1->isHidden());
    EXPECT_FALSE(Terminar);
    f1->hide();
    form->show();
    // Pending events run here, so any question queued by the show would be counted; the count
    // stays at 1.
    QApplication::processEvents();
    EXPECT_EQ(preguntas, 1);

    form->hide();
    f1->show();
    responde(TForm4::Si);
    // The close is queued so it runs inside exec. The program's end must leave the loop with 0.
    // The guard leaves with 9 after 5 s, so a hang fails the test instead of blocking it.
    QTimer::singleShot(0, f1.get(), [this] { f1->close(); });
    // Only a guard against a loop that never ends.
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(9); });
    guardia.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(preguntas, 2);
    // After Yes the main screen is shown, and the count of 2 proves it asked no second question.
    EXPECT_FALSE(form->isHidden());
    Terminar = false;
}

// Every modal window and question is transient for the window it was
// opened from, so it stays over that window whatever the window manager
// does (the bridge once came up under the assistant, which looked frozen).
TEST_F(Menu, modalWindowsAndQuestionsAreTransientForTheirCaller) {
    crea();
    creaDestinos();
    auto f6 = std::make_unique<TForm6>(servicios.s);
    f6->FormCreate();
    pantallas.ranura<TForm6>().ventana = f6.get();
    std::vector<std::pair<QString, const QWindow*>> vistos;
    // The link is made as the dialog comes up.
    plataforma::entorno().modal = [&vistos](QDialog& d) {
        d.show();
        // The transient parent is read after show, when the window handle exists.
        vistos.emplace_back(d.objectName(),
                            d.windowHandle() ? d.windowHandle()->transientParent() : nullptr);
        d.hide();
        return TForm4::No;
    };
    form->show();
    form->LabelAsistenteClick();
    abrePuertaEntera();
    ASSERT_TRUE(f5->isVisible());
    ASSERT_NE(f5->windowHandle(), nullptr);
    // The assistant, opened modally from the main screen, is transient for the main screen's
    // window.
    EXPECT_EQ(f5->windowHandle()->transientParent(), form->windowHandle());

    const struct {
        const char* que;
        std::function<void()> abre;
        QWidget* llamante;
        const char* dialogo;
    } casos[] = {
        {"the bridge from the assistant", [&] { f5->controles().BotFP->click(); }, f5.get(),
         "Form6"},
        {"the bridge from an FP title", [&] { f1->fp().MenuFPTit4Click(); }, f1.get(), "Form6"},
        {"the bridge from the Grados", [&] { f1->grados().BotFPGradosMouseUp(); }, f1.get(),
         "Form6"},
        {"the bridge from the lost student's chart",
         [&] { f2->IconoClick(QStringLiteral("Image21")); }, f2.get(), "Form6"},
        {"the explorer's leave question", [&] { f1->close(); }, f1.get(), "TForm4"},
        {"the catalogue's print choice", [&] { cat->BotImprimirMouseUp(); }, cat.get(), "TForm4"},
        {"the professions' name prompt",
         [&] {
             NombreAlumno.clear();
             pro->BotImpClick();
         },
         pro.get(), "TForm4"},
        {"the main screen's exit question",
         [&] {
             form->show();
             form->close();
         },
         form.get(), "TForm4"},
    };
    // Each case must raise exactly one dialog with the given object name, transient for the
    // caller's window, which is shown first so it has a handle.
    for (const auto& c : casos) {
        vistos.clear();
        c.llamante->show();
        c.abre();
        ASSERT_EQ(vistos.size(), 1u) << c.que;
        EXPECT_EQ(vistos[0].first, QLatin1String(c.dialogo)) << c.que;
        ASSERT_NE(c.llamante->windowHandle(), nullptr) << c.que;
        EXPECT_EQ(vistos[0].second, c.llamante->windowHandle()) << c.que;
        // Linking made no control native: a native child is a window of
        // its own, which lies over its siblings' controls on an X display
        // and takes their clicks (the main screen's doors went dead so).
        for (QWidget* pantalla : {static_cast<QWidget*>(form.get()), c.llamante})
            for (const QWidget* hijo : pantalla->findChildren<QWidget*>()) {
                // Only children that are not windows are checked. A zero internalWinId means the
                // child has no native window.
                if (!hijo->isWindow()) {
                    EXPECT_FALSE(hijo->internalWinId())
                        << c.que << ": " << hijo->objectName().toStdString() << " of "
                        << pantalla->objectName().toStdString() << " made native";
                }
            }
    }
}

TEST_F(Menu, doorFinishingDuringTheExitQuestionWaitsForTheAnswer) {
    const struct {
        int respuesta;
        bool abre;
    } casos[] = {{TForm4::No, true}, {TForm4::Si, false}};
    crea();
    creaDestinos();
    // With No, the door finishes after the answer and the catalogue opens. With Yes, Terminar is
    // set and the catalogue stays hidden. Either way the explorer never opens and the chosen door
    // stays 2.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        form->show();
        form->LabelCatClick();
        // Two door ticks leave the door rising when Esc arrives.
        form->TimerPuertaTimer();
        form->TimerPuertaTimer();
        // Esc while the door rises; the door ends its opening and zoom
        // while the question is still up.
        bool tapada = true;
        plataforma::entorno().modal = [&](QDialog& d) {
            abrePuertaEntera();
            // Inside the question, driving the door to its end must neither show the catalogue nor
            // hide the main screen, and the door must still count as opening.
            tapada = !cat->isHidden() || form->isHidden();
            EXPECT_TRUE(form->PuertaAbriendose());
            form->LabelCarrerasClick(); // still the first door's turn
            d.done(c.respuesta);
            return c.respuesta;
        };
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &esc);
        EXPECT_FALSE(tapada);
        EXPECT_EQ(Terminar, !c.abre);
        abrePuertaEntera();
        EXPECT_EQ(cat->isHidden(), !c.abre);
        EXPECT_EQ(f1->isHidden(), true);
        EXPECT_EQ(form->PuertaElegida, 2);
        EXPECT_FALSE(form->PuertaAbriendose());
        cat->hide();
    }
    Terminar = false;
}

TEST(Programa, missingLogoShowsTheMessageTwiceAndEndsBeforeAnyScreen) {
    // Without chica.bmp the start shows its message twice, has made two screens, leaves the bar at
    // 10, and never shows the main screen.
    prueba::ProgramaEnInstalacion inst;
    QFile::remove(inst.ruta(QStringLiteral("chica.bmp")));
    RepiteInicializaEnlace();
    Formularios f{inst.servicios.s, FabricaEscena{}};
    const auto r = ArrancaPrograma(f, {});
    EXPECT_FALSE(r.continuar);
    EXPECT_EQ(r.creadas, 2);
    EXPECT_EQ(r.barra, 10);
    const QStringList esperado(2, QStringLiteral("Faltan ficheros. Vuelva a instalar Sendalia"));
    EXPECT_EQ(prueba::grabador().textos(), esperado);
    ASSERT_NE(f.Form0, nullptr);
    EXPECT_FALSE(f.Form0->isVisible());
    CierraBienvenida();
}

// The bar's value at every paint of the splash's bar.
class PinturasDeBarra final : public QObject {
public:
    // The number of paints seen for each bar value.
    std::map<int, int> veces;

protected:
    // Counts paints of the object named ProgressBar1 by its value. Returning false lets every
    // event through unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("ProgressBar1"))
            ++veces[static_cast<QProgressBar*>(o)->value()];
        return false;
    }
};

// Each step's bar value is painted when a display frame has passed since
// the last paint; within one frame a paint would show the student nothing.
TEST(Programa, theSplashBarIsPaintedAtTheDisplaysPace) {
    struct Caso {
        const char* nombre;
        long long msPorLectura; // the clock moves by this at every reading
        int pinturasPorPaso;
    };
    // The clock moves by its step at every reading. With one frame per reading, each step from 20
    // to 100 is painted once. With no movement, none of them is, and only 10 is painted at least
    // once.
    for (const Caso& c : {Caso{"slow steps", RitmoDeCuadros::kMsPorCuadro, 1},
                          Caso{"steps within one frame", 0, 0}}) {
        SCOPED_TRACE(c.nombre);
        prueba::ProgramaEnInstalacion inst;
        Formularios f{inst.servicios.s, FabricaEscena{}};
        PinturasDeBarra pinturas;
        qApp->installEventFilter(&pinturas);
        long long ms = 0;
        const auto r =
            ArrancaPrograma(f, {QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("0")},
                            nullptr, [&] { return ms += c.msPorLectura; });
        ASSERT_TRUE(r.continuar);
        EXPECT_EQ(r.barra, 100);
        EXPECT_GE(pinturas.veces[10], 1);
        for (int v = 20; v <= 100; v += 10)
            EXPECT_EQ(pinturas.veces[v], c.pinturasPorPaso) << "bar at " << v;
        // The last value, left unpainted, is painted by the event loop.
        QApplication::processEvents();
        qApp->removeEventFilter(&pinturas);
        EXPECT_GE(pinturas.veces[100], 1);
        CierraBienvenida();
        // Each iteration starts a fresh program, so its main screen is deleted here.
        delete f.Form0;
    }
}

TEST(RitmoDeCuadros, answersAtTheFirstCallThenOncePerFrame) {
    // The first call answers true. After that, true comes only once at least 16 ms have passed
    // since the last true: 116 is 16 after 100, 140 is 24 after 116, and 156 is 16 after 140. The
    // readings 101, 115, 117 and 155 fall short.
    const std::vector<long long> lecturas = {100, 101, 115, 116, 117, 140, 155, 156};
    const std::vector<bool> esperadas = {true, false, false, true, false, true, false, true};
    std::size_t i = 0;
    RitmoDeCuadros ritmo([&] { return lecturas.at(i); });
    for (; i < lecturas.size(); ++i)
        EXPECT_EQ(ritmo.toca(), esperadas[i]) << "at " << lecturas[i] << " ms";
}

// The later steps' files read ahead once the splash shows end the start-up
// as the steps reading them in place do; not after the start-up was asked
// to end.
TEST(Programa, theLaterStepsFilesReadAheadEndTheStartUpTheSameWay) {
    struct Final {
        bool continuar = false;
        int creadas = 0;
        QStringList mensajes;
        int materias = 0, certificados = 0, profesiones = 0, familias = 0;
        // The defaulted comparison checks every field, so any difference in outcome, messages or
        // counts fails the test.
        bool operator==(const Final&) const = default;
    };
    for (const bool sinLogo : {false, true}) {
        SCOPED_TRACE(sinLogo ? "without the logo" : "complete");
        Final finales[2];
        // Each setting runs twice: once with read-ahead off (nullptr) and once with it on (the
        // Castilian language).
        for (const bool adelanta : {false, true}) {
            prueba::ProgramaEnInstalacion inst;
            if (sinLogo) {
                QFile::remove(inst.ruta(QStringLiteral("chica.bmp")));
                RepiteInicializaEnlace();
            }
            // The counts are zeroed, because an earlier start-up leaves them set.
            NumMaterias = NumCertifica = 0;
            Formularios f{inst.servicios.s, FabricaEscena{}};
            const sendalia::Idioma castellano;
            const auto r =
                ArrancaPrograma(f, {QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("0")},
                                adelanta ? &castellano : nullptr);
            // The screens' own tables, none when their steps never came.
            const auto& profe = f.ranura<Tprofe>().datos;
            const auto& cat = f.ranura<TFormCat>().datos;
            finales[adelanta] = {r.continuar,
                                 r.creadas,
                                 prueba::grabador().textos(),
                                 NumMaterias,
                                 NumCertifica,
                                 profe ? profe->numProfesiones : 0,
                                 cat ? cat->numFamilias : 0};
            CierraBienvenida();
            delete f.Form0; // four start-ups in one test: each main screen goes
            Terminar = false;
        }
        EXPECT_TRUE(finales[1] == finales[0]) << finales[1].mensajes.join(u'|').toStdString();
        EXPECT_EQ(finales[1].continuar, !sinLogo);
        // Nothing of the later steps' files is read when the start-up ends
        // early.
        for (const int leidas : {finales[1].materias, finales[1].profesiones, finales[1].familias})
            EXPECT_EQ(leidas > 0, !sinLogo) << leidas;
    }
}

TEST(Programa, completeInstallationCreatesEveryScreenAndEntersTheLoop) {
    prueba::ProgramaEnInstalacion inst;
    Formularios f{inst.servicios.s, FabricaEscena{}};
    const auto r =
        ArrancaPrograma(f, {QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("0")});
    EXPECT_TRUE(r.continuar);
    // A complete start creates 11 screens, fills the bar to 100, and shows no message.
    EXPECT_EQ(r.creadas, 11);
    EXPECT_EQ(r.barra, 100);
    EXPECT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    // The explorer's window is made on its first use, with its files
    // loaded at start-up.
    EXPECT_EQ(f.ventana<TForm1>(), nullptr);
    ASSERT_NE(f.alUsar<TForm1>(), nullptr);
    EXPECT_GT(f.ventana<TForm1>()->lugares().controles().listBarcelona->count(), 0);
    EXPECT_EQ(f.ventana<TForm6>(), nullptr);
    ASSERT_NE(f.alUsar<TForm6>(), nullptr);
    EXPECT_EQ(f.alUsar<TForm6>(), f.ventana<TForm6>());
    EXPECT_EQ(f.ventana<TForm6>()->windowTitle(), QStringLiteral("Sendalia"));
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
    // The other screens too, each once, and the assistant's instant hints
    // hold from the start.
    EXPECT_EQ(plataforma::entorno().pausaPista, 0);
    // The pointer argument only carries the type. Each pair holds the slot's getter and its on-use
    // builder.
    auto diferida = [&f]<typename T>(T*) {
        return std::pair<std::function<QWidget*()>, std::function<QWidget*()>>(
            [&f] { return f.ventana<T>(); }, [&f] { return f.alUsar<T>(); });
    };
    const std::vector<std::pair<std::function<QWidget*()>, std::function<QWidget*()>>> diferidas = {
        diferida(static_cast<TForm2*>(nullptr)),     diferida(static_cast<TForm3*>(nullptr)),
        diferida(static_cast<TForm5*>(nullptr)),     diferida(static_cast<TFIniPro*>(nullptr)),
        diferida(static_cast<TCertifica*>(nullptr)), diferida(static_cast<Tprofe*>(nullptr)),
        diferida(static_cast<TFormCat*>(nullptr)),
    };
    // Each screen is null before use, is built once, is the same on a second request, and has the
    // centre in its title.
    for (const auto& [variable, pide] : diferidas) {
        EXPECT_EQ(variable(), nullptr);
        QWidget* hecha = pide();
        ASSERT_NE(hecha, nullptr);
        EXPECT_EQ(variable(), hecha);
        EXPECT_EQ(pide(), hecha);
        EXPECT_TRUE(hecha->windowTitle().contains(QStringLiteral("IES Castro")))
            << hecha->objectName().toStdString();
    }
    // The question screen is also made on its first request, then reused. It is parented to the
    // main screen.
    EXPECT_EQ(f.Form4, nullptr);
    TForm4* pregunta = inst.servicios.s.pregunta(nullptr);
    EXPECT_NE(pregunta, nullptr);
    EXPECT_EQ(pregunta, f.Form4);
    EXPECT_EQ(inst.servicios.s.pregunta(nullptr), pregunta);
    EXPECT_EQ(pregunta->parentWidget(), f.Form0);
    EXPECT_EQ(pregunta->ShadowSi->text(), QStringLiteral("T141"));
    EXPECT_EQ(pregunta->windowTitle(), QStringLiteral("IES Castro"));
    // The splash closes when the main screen shows.
    ASSERT_NE(Bienvenida, nullptr);
    f.Form0->show();
    QApplication::processEvents();
    EXPECT_EQ(Bienvenida, nullptr);
}

TEST_F(Menu, abortFlagDuringTheRunAsksOnEveryShowingNotOnActivation) {
    crea();
    creaDestinos();
    form->show();
    QApplication::processEvents();
    responde(TForm4::No);
    preguntas = 0;
    // With Terminar set, FormShow(false) asks nothing. A real hide and show then asks once, and No
    // keeps the screen up.
    Terminar = true;
    form->FormShow(false);
    EXPECT_EQ(preguntas, 0);
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(preguntas, 1);
    EXPECT_FALSE(form->isHidden());
    Terminar = false;
}

TEST_F(Menu, helpPanelTypesFiveLinesInEightTicksAndStopsAtTheNinth) {
    crea();
    // The static mode is switched off for the help animation and restored at the end, because it
    // is a global.
    ModoEstatico = false;
    form->IniciaAyuda();
    EXPECT_TRUE(form->TimerAyuda->isActive());
    QLabel* lineas[] = {form->LabelAyu1, form->LabelAyu2, form->LabelAyu3, form->LabelAyu4,
                        form->LabelAyu5};
    // Step at which each line appears, and its text.
    const int pasos[] = {1, 2, 4, 6, 8};
    for (int paso = 1; paso <= 8; ++paso) {
        form->TimerAyudaTimer();
        EXPECT_EQ(form->PasoAyuda, paso);
        for (int l = 0; l < 5; ++l)
            EXPECT_EQ(lineas[l]->text().isEmpty(), paso < pasos[l]) << paso << " " << l;
        EXPECT_EQ(form->chica->pixmap().toImage(),
                  QPixmap::fromImage(ImageList1()[static_cast<std::size_t>(paso - 1)]).toImage());
    }
    EXPECT_EQ(form->LabelAyu5->text(), QStringLiteral("T18"));
    EXPECT_FALSE(form->PanelAyuda->isHidden());
    EXPECT_FALSE(form->BotRetroce->isHidden());
    form->TimerAyudaTimer();
    EXPECT_FALSE(form->TimerAyuda->isActive());
    EXPECT_EQ(form->PasoAyuda, 0);

    form->BotRetroceClick();
    EXPECT_TRUE(form->PanelAyuda->isHidden());
    EXPECT_TRUE(form->BotRetroce->isHidden());
    ModoEstatico = true;
}

TEST_F(Menu, standardButtonsAndDialogsSpeakTheLanguageOfTheTexts) {
    // Qt carries no Basque and no Galician standard buttons: castellano
    // stands in, never the system's English.
    struct Caso {
        const char* ini;
        QStringList parametros;
        const char16_t* cancelar;
        const char16_t* buscarEn; // the file and folder dialogs
    } casos[] = {
        {"CodigoIdioma=0\n", {}, u"Cancelar", u"Ver en:"},
        {"CodigoIdioma=1\n", {}, u"Cancel·la", u"Cerca a:"},
        {"CodigoIdioma=2\n", {}, u"Cancelar", u"Procurar en:"},
        {"CodigoIdioma=3\n", {}, u"Cancelar", u"Ver en:"},
        {"CodigoIdioma=0\n",
         {QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("1")},
         u"Cancel·la",
         u"Cerca a:"},
        {"CodigoIdioma=2\n",
         {QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("0")},
         u"Cancelar",
         u"Ver en:"},
    };
    // Text copies are written for the Catalan and Basque folders, so those language codes find
    // their texts.
    for (const char* carpeta : {"catVal", "euskera"})
        instalacion.escribir(QString::fromLatin1(carpeta) + QStringLiteral("/textos"),
                             prueba::textosNumerados());
    // A display the question is asked on: its Yes and No are Qt's.
    plataforma::ServicioModosNulo grande({1280, 1024, 32});
    servicios.s.modos = &grande;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + c.parametros.join(QLatin1Char(' ')).toStdString());
        instalacion.escribir(QStringLiteral("sendalia.ini"), c.ini);
        QStringList botones;
        plataforma::entorno().modal = [&](QDialog& d) {
            for (const auto* b : d.findChildren<QAbstractButton*>())
                botones << b->text();
            return 0x10000; // No
        };
        Tform0 f{servicios.s, FabricaEscena{}};
        prueba::creaMenu(f, pantallas.idioma, c.parametros);
        ASSERT_FALSE(Terminar);
        botones.sort();
        // Yes and No are the same in every case, whatever language the texts use.
        EXPECT_EQ(botones, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf16(c.cancelar));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf16(c.buscarEn));
    }
    // Restores the fixture's display and the Castilian Qt translations, so later tests see the
    // default buttons.
    servicios.s.modos = &pantalla;
    plataforma::usarIdiomaQt(plataforma::IdiomaQt::Castellano);
}
