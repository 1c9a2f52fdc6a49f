// The explorer window on the generated installation, offscreen: menus,
// the sorted list and the card, degrees by university, printing and the
// back button, in Spanish and in a language copy.
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/aviso.h"
#include "ui/imagenesmenu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace sendalia;

namespace {

// Gives the shared installed-explorer fixture a name of its own for this file. The tests below use
// the window f and the recorders impresiones, grabadora, webs and sonido from that base.
// INSTANTIATE_TEST_SUITE_P at the end runs every test once for each language index 0 to 3.
class Explorador : public prueba::ExploradorInstalado {};

} // namespace

// Hovering over a menu entry, with no click, must show that entry's submenu and hide the other
// two. Hovering over an entry or area with no submenu (nullptr in the table) must hide all three.
TEST_P(Explorador, SubmenusAlPasarPorEncimaSinClic) {
    f->BotInformacionClick();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    const struct {
        QWidget* sobre;
        QWidget* visible;
    } pasos[] = {{f->controles().Menui3, f->controles().PanelMenu3},
                 {f->controles().menui2, f->controles().PanelMenu2},
                 {f->controles().Menui4, f->controles().PanelMenu4},
                 {f->controles().MenuCarUni1, nullptr},
                 {f->controles().Menui3, f->controles().PanelMenu3},
                 {f->controles().degradeini, nullptr}};
    // The steps run in order on the same window, so each one starts from the submenu the step
    // before it left open. The return to Menui3 checks that a submenu opens again after being
    // hidden.
    for (const auto& p : pasos) {
        // The move is sent with no button held, so only hover handling can open the panel. The
        // point (5, 5) is local to the hovered widget, so it lies inside any control at least that
        // large.
        QMouseEvent mueve(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.sobre, &mueve);
        for (QWidget* s :
             {f->controles().PanelMenu2, f->controles().PanelMenu3, f->controles().PanelMenu4})
            EXPECT_EQ(s->isVisible(), s == p.visible) << p.sobre->objectName().toStdString();
    }
    // After all the hovering, the menu entries and the arts button must still be enabled.
    EXPECT_TRUE(f->controles().menunuevo0->isEnabled());
    EXPECT_TRUE(f->artes().controles().BotArtesPlas->isEnabled());
}

// With the real second: a menu choice during the wipe ends it at once and
// rolls in its own list, and Esc ends that roll. Never two overlays, never
// a half-drawn panel left behind.
TEST_P(Explorador, OtraEleccionOEscapeAcabanLaTransicion) {
    // Counts the overlay widgets named TransicionEnCurso that are not explicitly hidden. isHidden
    // is used rather than isVisible, so an overlay counts even when an ancestor is not shown.
    auto capas = [this] {
        int n = 0;
        for (QWidget* w : f->findChildren<QWidget*>(QStringLiteral("TransicionEnCurso")))
            n += !w->isHidden();
        return n;
    };
    // A one-second transition keeps the first wipe running while the next choice arrives. The
    // duration is set back to 0 at the end, so the other tests do not wait on animations.
    plataforma::entorno().duracionTransiciones = 1000;
    f->BotInformacionClick();
    EXPECT_EQ(capas(), 1);
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    // A second choice during the wipe must replace the running overlay rather than stack a new
    // one, so the count stays at 1. The menu panel must already be gone.
    f->dobles().controles().MenuCarUniDoble->click();
    EXPECT_EQ(capas(), 1);
    EXPECT_FALSE(f->controles().PanelMenu->isVisible());
    EXPECT_TRUE(f->controles().PanelSel->isVisible());
    EXPECT_GT(f->controles().ListComunidad->count(), 0);
    // Esc sent to the list that is rolling in must end that roll: no overlay is left, and the
    // selection panel stays shown.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f->controles().ListComunidad, &esc);
    EXPECT_EQ(capas(), 0);
    EXPECT_TRUE(f->controles().PanelSel->isVisible());
    plataforma::entorno().duracionTransiciones = 0;
}

// Covers the whole path through a degree: full list, an empty double click, a filtered list, the
// card and its blinking title, then the card's menu and the way back.
TEST_P(Explorador, ListaOrdenadaFiltroYFichaDeLaFilaElegida) {
    f->carreras().MenuCarUni1Click();
    // Unfiltered, the list has exactly one row per degree.
    ASSERT_EQ(f->controles().ListSel->count(), NumCarrera);
    EXPECT_GT(NumCarrera, 100);
    EXPECT_EQ(f->controles().PanelCarSel->text(), TextoQ(589) + QStringLiteral(": ") + TextoQ(590));
    // The sort check runs only while a language copy is in use (IdiomaEnCurso().usa). With Spanish
    // the condition is false at once and the loop body never runs.
    for (int r = 1; IdiomaEnCurso().usa && r < f->controles().ListSel->count(); ++r) {
        // Sorted by bytes, as the copy holds them.
        EXPECT_LE(plataforma::a1252(f->controles().ListSel->item(r - 1)->text()),
                  plataforma::a1252(f->controles().ListSel->item(r)->text()));
    }

    // A double click that selected no row opens nothing.
    f->controles().ListSel->setCurrentRow(-1);
    // A stale chosen degree is planted on purpose: with no selected row, the double click must not
    // open the card for degree 3.
    f->carreras().estado().CarreraElegida = 3;
    f->ListSelDblClick();
    EXPECT_FALSE(f->carreras().controles().PanelCar->isVisible());

    // The combo's index and the change handler are both set, as a user choice would do. Filter 2
    // must keep some degrees but not all. The caption then reads "<589>: <shown> <591> <total>".
    f->carreras().controles().BotSelcar->setCurrentIndex(2);
    f->carreras().BotSelcarChange(2);
    ASSERT_GT(f->controles().ListSel->count(), 0);
    EXPECT_LT(f->controles().ListSel->count(), NumCarrera);
    EXPECT_EQ(f->controles().PanelCarSel->text(),
              TextoQ(589) + QStringLiteral(": %1 ").arg(f->controles().ListSel->count()) +
                  TextoQ(591) + QStringLiteral(" %1").arg(NumCarrera));
    EXPECT_EQ(f->controles().LabelAyu[1]->text(), QString()); // typing starts at the next tick

    // The filtered count is kept so MenuCar[7], back to the list, can be checked to restore the
    // same filter.
    const int filtradas = f->controles().ListSel->count();
    // The last row is used so that the card is reached through the filtered rows, not just the
    // first one.
    const int fila = filtradas - 1;
    const QString texto = f->controles().ListSel->item(fila)->text();
    f->controles().ListSel->setCurrentRow(fila);
    f->ListSelDblClick();
    ASSERT_TRUE(f->carreras().controles().PanelCar->isVisible());
    // The card's degree must have type 2, the same number as the filter index chosen above.
    EXPECT_EQ(TipoCarrera[static_cast<std::size_t>(f->carreras().estado().CarreraElegida)], 2);
    // The degree name is rebuilt from the table: trailing blanks are removed and the text is
    // converted from code page 1252. It must equal the row's text trimmed.
    const QString nombre = plataforma::desde1252(QuitaBlancosFinal(
        TablaCarrera[static_cast<std::size_t>(f->carreras().estado().CarreraElegida)].vista()));
    EXPECT_EQ(nombre, texto.trimmed());
    // Opening the card empties the selection list.
    EXPECT_EQ(f->controles().ListSel->count(), 0);
    // The title blinks: empty on even ticks, and shown after the ninth.
    ASSERT_TRUE(f->controles().TimerParpadeo->isActive());
    // Odd ticks show the title and even ticks blank it. For example, t=1 shows it, t=2 blanks it,
    // and t=9 shows it and stops the timer, leaving the name in place.
    for (int t = 1; t <= 9; ++t) {
        f->TimerParpadeoTimer();
        EXPECT_EQ(f->controles().PanelCarSel->text().isEmpty(), t % 2 == 0) << t;
    }
    EXPECT_FALSE(f->controles().TimerParpadeo->isActive());
    EXPECT_EQ(f->controles().PanelCarSel->text(), nombre);

    // Universities with their marks, then back to the list at the same type.
    f->carreras().controles().MenuCar[1]->click();
    EXPECT_GT(f->controles().ListSel->count(), 0);
    // Each university row has 45 characters of name, then either "  - " for no mark or a mark of
    // the form " 7,5" or "12,3". The first character is a space or 1, then a digit, a comma and a
    // digit, so marks range from 0,0 to 19,9.
    const QRegularExpression nota(QStringLiteral("^.{45}(  - |[ 1]\\d,\\d)$"));
    for (int r = 0; r < f->controles().ListSel->count(); ++r)
        EXPECT_TRUE(nota.match(f->controles().ListSel->item(r)->text()).hasMatch())
            << f->controles().ListSel->item(r)->text().toStdString();
    // MenuCar[4] sets the list title to text 312. Then [7] goes back to the list at the same
    // filter, and [8] goes back to the main menu, hiding the selection panel.
    f->carreras().controles().MenuCar[4]->click();
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(312));
    f->carreras().controles().MenuCar[7]->click();
    EXPECT_EQ(f->controles().ListSel->count(), filtradas);
    f->carreras().controles().MenuCar[8]->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(f->controles().PanelSel->isVisible());
}

// Printing the card sends one job to the recorder. Text 295, 312, 277 and 278 must all be among
// its bold lines, and the card's own count of bold lines is 5.
TEST_P(Explorador, FichaImpresaConSusCincoEncabezados) {
    f->carreras().MenuCarUni1Click();
    f->controles().ListSel->setCurrentRow(0);
    f->ListSelDblClick();
    f->carreras().controles().MenuCar[6]->click();
    EXPECT_EQ(impresiones, 1);
    // prueba::Negritas gives the bold texts from the recorded print job. The tests below check
    // headings through it.
    const QStringList b = prueba::Negritas(grabadora);
    for (int t : {295, 312, 277, 278})
        EXPECT_TRUE(b.contains(TextoQ(t))) << t;
    EXPECT_EQ(f->carreras().estado().Impreso.negritas[0], 5);
}

// Covers universities reached through the map: a region's list, the web button, printing, then
// back twice.
TEST_P(Explorador, CarrerasPorUniversidadWebImpresionYVuelta) {
    f->BotInformacionClick();
    f->controles().menuCarUni3->click();
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->controles().PanelMenu->isVisible());
    // PuntoDeRegion gives a map point inside the region, or a null point when it finds none. Hence
    // the assert before clicking.
    const QPoint p = prueba::PuntoDeRegion(1);
    ASSERT_FALSE(p.isNull());
    f->mapaClick(p.x(), p.y());
    ASSERT_TRUE(f->controles().ListComunidad->isVisible());
    ASSERT_GT(f->controles().ListComunidad->count(), 0);
    f->controles().ListComunidad->setCurrentRow(0);
    f->ListComunidadClick();
    ASSERT_GT(f->controles().ListSel->count(), 3);
    // Rows of a university's list start with "-       " and name a degree. The check below shows
    // that double-clicking one does not open a degree card.
    EXPECT_TRUE(f->controles().ListSel->item(0)->text().startsWith(QStringLiteral("-       ")));
    // These rows do not open a card.
    f->controles().ListSel->setCurrentRow(f->controles().ListSel->count() - 1);
    f->ListSelDblClick();
    EXPECT_FALSE(f->carreras().controles().PanelCar->isVisible());

    f->controles().BotIntUni->click();
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_EQ(webs[0].scheme(), QStringLiteral("http"));
    EXPECT_TRUE(webs[0].host().startsWith(QStringLiteral("www.")));

    // The university list prints in portrait. Its bold lines hold the list title prefixed with
    // text 289 and ": ". ModoImpresion must be off again once the job ends.
    f->controles().BotImprimir->click();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(grabadora.orientacion, plataforma::Orientacion::Vertical);
    const QStringList b = prueba::Negritas(grabadora);
    EXPECT_TRUE(b.contains(
        f->controles().PanelSelTit->text().trimmed().prepend(TextoQ(289) + QStringLiteral(": "))));
    EXPECT_TRUE(b.contains(QStringLiteral("-       ") + TextoQ(522)));
    EXPECT_FALSE(f->estado().ModoImpresion);

    // Back: from the university list to the map, then to the menu.
    f->controles().BotRetroceder->click();
    // The first Back leaves the university list for the map.
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->controles().ListComunidad->isVisible());
    // The second Back leaves the map for the main menu and clears ModoGrados.
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->estado().ModoGrados);
}

// menui6 fills the region list with one row per other career (NumOtros). Choosing the first row
// sets the chosen career to 1 and shows its subjects under text 312.
TEST_P(Explorador, OtrasCarrerasConSusAsignaturasImpresionYVuelta) {
    f->BotInformacionClick();
    f->controles().menui6->click();
    ASSERT_EQ(f->controles().ListComunidad->count(), NumOtros);
    ASSERT_GT(NumOtros, 0);
    EXPECT_FALSE(f->controles().PanelMenu->isVisible());
    f->controles().ListComunidad->setCurrentRow(0);
    f->ListComunidadClick();
    EXPECT_EQ(f->dobles().estado().CarreraElegida, 1);
    EXPECT_GT(f->controles().ListSel->count(), 0);
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(312));
    f->controles().BotImprimir->click();
    EXPECT_EQ(impresiones, 1);
    const QStringList b = prueba::Negritas(grabadora);
    ASSERT_GE(b.size(), 2);
    // The printed subjects carry a rule of exactly 52 dashes among their bold lines.
    EXPECT_TRUE(b.contains(QString(52, QLatin1Char('-'))));
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(f->controles().ListComunidad->isVisible());
    EXPECT_FALSE(f->estado().ModoOtrasCarreras);
}

// The doubles menu lists one row per degree that CarrerasConDobles returns. In the chosen degree's
// list, row 1 is red and row 2 black.
TEST_P(Explorador, DoblesPorCarreraConGruposEnRojoImpresionYVuelta) {
    f->BotInformacionClick();
    f->dobles().controles().MenuCarUniDoble->click();
    const std::vector<int> conDobles = CarrerasConDobles();
    ASSERT_EQ(f->controles().ListComunidad->count(), static_cast<int>(conDobles.size()));
    ASSERT_GT(conDobles.size(), 0u);
    f->controles().ListComunidad->setCurrentRow(0);
    f->ListComunidadClick();
    ASSERT_GE(f->controles().ListSel->count(), 3);
    EXPECT_EQ(f->controles().ListSel->item(1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(f->controles().ListSel->item(2)->foreground().color(), QColor(Qt::black));
    EXPECT_TRUE(f->controles().LabelSeleccion->isVisible());
    const int filas = f->controles().ListSel->count();

    f->controles().BotImprimir->click();
    EXPECT_EQ(impresiones, 1);
    EXPECT_FALSE(f->dobles().estado().ImprimirDobles);
    // Printing builds the list for the printer but must leave the screen's list as it was, and
    // ImprimirDobles must be off afterwards.
    EXPECT_EQ(f->controles().ListSel->count(), filas); // printed, not shown again
    EXPECT_TRUE(prueba::Negritas(grabadora).contains(TextoQ(242)));

    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(f->estado().ModoDobles);
    EXPECT_FALSE(f->controles().ListComunidad->isVisible());
}

// The first region from 1 to 19 that has double-degree groups is picked, so the test does not
// depend on one fixed region having any.
TEST_P(Explorador, DoblesPorRegion) {
    f->BotInformacionClick();
    f->dobles().controles().MenuCarUniDoble2->click();
    EXPECT_TRUE(f->controles().mapa->isVisible());
    int region = 0;
    for (int r = 1; r <= 19 && region == 0; ++r)
        if (!GruposDeRegion(r).empty())
            region = r;
    ASSERT_GT(region, 0);
    const QPoint p = prueba::PuntoDeRegion(region);
    ASSERT_FALSE(p.isNull());
    f->mapaClick(p.x(), p.y());
    // Clicking that region lists exactly its groups. In the first group's list, row 3 is the
    // separator "     -----     ", and the title is text 242.
    ASSERT_EQ(f->controles().ListComunidad->count(),
              static_cast<int>(GruposDeRegion(region).size()));
    f->controles().ListComunidad->setCurrentRow(0);
    f->ListComunidadClick();
    ASSERT_GE(f->controles().ListSel->count(), 4);
    EXPECT_EQ(f->controles().ListSel->item(3)->text(), QStringLiteral("     -----     "));
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(242));
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().mapa->isVisible());
}

// Help topic 14 is written one line per timer tick. The figure changes on every tick, and the key
// sound plays only for lines that have text.
TEST_P(Explorador, AyudaEscribeUnaLineaPorTicYSoloSuenanLasQueTienenTexto) {
    f->estado().PasoAyuda = 0;
    f->MuestraAyuda(14); // -, -, 400, 401, 402, 403, -, -
    ASSERT_TRUE(f->controles().TimerAyuda->isActive());
    std::set<qint64> cuadros;
    for (int tic = 1; tic <= 8; ++tic) {
        f->TimerAyudaTimer();
        // The figure shows frame tic - 1 of the main screen's list.
        EXPECT_EQ(f->controles().chica->pixmap().toImage(),
                  QPixmap::fromImage(ImageList1()[static_cast<std::size_t>(tic - 1)]).toImage())
            << tic;
        // Collecting the cache keys shows that each of the 8 ticks set a pixmap different from the
        // others.
        cuadros.insert(f->controles().chica->pixmap().cacheKey());
        const bool conTexto = tic >= 3 && tic <= 6;
        EXPECT_EQ(f->controles().LabelAyu[static_cast<std::size_t>(tic)]->text().isEmpty(),
                  !conTexto)
            << tic;
    }
    // A written line is cut to its first 35 characters.
    EXPECT_EQ(f->controles().LabelAyu[3]->text(), TextoQ(400).left(35));
    // One key sound per line with text: 4 lines, so 4 sounds.
    EXPECT_EQ(sonido->esperados(QStringLiteral("tecla.wav")), 4);
    EXPECT_EQ(cuadros.size(), 8u);
    // The ninth tick finds no line left: it stops the timer and resets the step to 0.
    f->TimerAyudaTimer();
    EXPECT_FALSE(f->controles().TimerAyuda->isActive());
    EXPECT_EQ(f->estado().PasoAyuda, 0);
}

// Each view shows the help topic that describes it, or no help panel at
// all: never the topic of the view before it.
TEST_P(Explorador, CadaVistaMuestraSuAyudaONinguna) {
    using Paso = std::function<void(TForm1&)>;
    // Selects row 0 of a list, so that the step that follows acts on a chosen row.
    auto fila0 = [](QListWidget* l) {
        l->setCurrentRow(0);
        return l;
    };
    const struct {
        const char* vista;
        Paso paso;
        int tema; // 0: the panel hidden
    } pasos[] = {
        {"menu", [](TForm1& v) { v.BotInformacionClick(); }, 1},
        {"sorted list", [](TForm1& v) { v.carreras().MenuCarUni1Click(); }, 12},
        {"card",
         [&](TForm1& v) {
             fila0(v.controles().ListSel);
             v.ListSelDblClick();
         },
         14},
        {"universities of the degree",
         [](TForm1& v) { v.carreras().controles().MenuCar[1]->click(); }, 21},
        {"subjects", [](TForm1& v) { v.carreras().controles().MenuCar[4]->click(); }, 0},
        {"related degrees", [](TForm1& v) { v.carreras().controles().MenuCar[5]->click(); }, 20},
        {"requirements", [](TForm1& v) { v.carreras().controles().MenuCar[2]->click(); }, 0},
        {"back to the list", [](TForm1& v) { v.carreras().controles().MenuCar[7]->click(); }, 12},
        {"back to the menu", [](TForm1& v) { v.carreras().controles().MenuCar[8]->click(); }, 1},
        {"Grados", [](TForm1& v) { v.controles().menunuevo1->click(); }, 0},
        {"a Grado",
         [&](TForm1& v) {
             fila0(v.controles().ListComunidad);
             v.grados().abreGrado();
         },
         0},
        {"menu from the Grados", [](TForm1& v) { v.controles().BotRetroceder->click(); }, 1},
        {"other careers", [](TForm1& v) { v.controles().menui6->click(); }, 23},
        {"menu from other careers", [](TForm1& v) { v.controles().BotRetroceder->click(); }, 1},
        {"map of universities", [](TForm1& v) { v.controles().menuCarUni3->click(); }, 31},
        {"a region",
         [](TForm1& v) {
             const QPoint p = prueba::PuntoDeRegion(1);
             v.mapaClick(p.x(), p.y());
         },
         15},
        {"back to the map", [](TForm1& v) { v.controles().BotRetroceder->click(); }, 31},
        {"menu from the map", [](TForm1& v) { v.controles().BotRetroceder->click(); }, 1},
        {"plastic arts", [](TForm1& v) { v.artes().controles().BotArtesPlas->click(); }, 0},
        {"its map", [](TForm1& v) { v.artes().controles().BotArtesLug->click(); }, 31},
        {"its titles", [](TForm1& v) { v.artes().controles().BotArtesTit->click(); }, 0},
        {"menu from the arts", [](TForm1& v) { v.controles().BotRetroceder->click(); }, 1},
        {"Grado diagram", [](TForm1& v) { v.controles().menunuevo0->click(); }, 0},
        {"diagram closed", [](TForm1& v) { v.diagramaGrado().controles().BotAcabarG->click(); }, 1},
        {"vocational training",
         [](TForm1& v) {
             // Opening the explorer at its vocational-training view and then activating it follows
             // the path taken when the window is reached from elsewhere.
             v.Abre(ui::IrExplorador{ui::IrExplorador::Vista::FP});
             v.FormActivate();
         },
         2},
        {"families", [](TForm1& v) { v.fp().menuFP1Click(); }, 33},
        {"a title",
         [](TForm1& v) {
             v.fp().listSelFPMouseUp(0, true);
             v.fp().ListTitFPClick(0);
         },
         14},
        {"where it is taught", [](TForm1& v) { v.fp().MenuFPTit1Click(); }, 31},
        {"back to the title", [](TForm1& v) { v.fp().BotRetrocederFPClick(); }, 14},
        {"back to vocational training", [](TForm1& v) { v.fp().MenuFpTit7Click(); }, 2},
        {"questionnaire", [](TForm1& v) { v.cuestionario().botSendaliacionClick(); }, 3},
        {"qualities", [](TForm1& v) { v.cuestionario().MenuCuaClick(); }, 4},
        {"scores", [](TForm1& v) { v.cuestionario().verresulClick(); }, 6},
        {"a group's careers", [](TForm1& v) { v.cuestionario().ListResulClick(0); }, 7},
        {"the careers closed", [](TForm1& v) { v.cuestionario().acabarCuaClick(); }, 7},
        {"review", [](TForm1& v) { v.cuestionario().revisaClick(); }, 4},
        {"scores again", [](TForm1& v) { v.cuestionario().verresulClick(); }, 6},
        {"questionnaire menu", [](TForm1& v) { v.cuestionario().acabarCuaClick(); }, 3},
        {"interests", [](TForm1& v) { v.cuestionario().MenuGusClick(); }, 5},
    };
    // The steps act on the same window one after another. Each step starts from the view the
    // previous one left, so reordering the table changes what is tested. After each step, the
    // topic, the panel's visibility and its line count must all match.
    for (const auto& p : pasos) {
        p.paso(*f);
        EXPECT_EQ(f->estado().TemaAyuda, p.tema) << p.vista;
        EXPECT_EQ(!f->controles().payuda->isHidden(), p.tema != 0) << p.vista;
        if (p.tema != 0) {
            const auto lineas = LineasDeAyuda(p.tema);
            ASSERT_TRUE(lineas.has_value());
            EXPECT_EQ(f->estado().LineasAyuda, *lineas) << p.vista;
        }
    }
}

// Closing the window must ask once through the question dialog. Answering No must keep the window
// open on its menu without setting Terminar.
TEST_P(Explorador, PreguntaAlCerrarNoDejaLaVentanaAbierta) {
    TForm4 pregunta;
    pregunta.FormCreate();
    // The services are made to hand out the test's own dialog, and the modal runner is replaced by
    // a stub. The stub counts the calls and answers No at once, so nothing waits for a user.
    servicios.s.creaPregunta = [p = &pregunta] { return p; };
    int preguntas = 0;
    servicios.s.entorno.modal = [&](QDialog& d) {
        ++preguntas;
        d.done(TForm4::No);
        return TForm4::No;
    };
    f->BotInformacionClick();
    EXPECT_FALSE(f->close());
    EXPECT_EQ(preguntas, 1);
    // The question shows text 49.
    EXPECT_EQ(pregunta.LabelNombre->text(), TextoQ(49));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(Terminar);
}

// Rows are drawn over the base colour, not the window colour: both must be
// the sand of the other panels, on the palette and on screen.
TEST_P(Explorador, LasListasDeSeleccionSonColorArena) {
    // Both selection lists must use ColorArena as their palette's base colour, which is the colour
    // rows are drawn over.
    const QColor arena(ColorArena);
    for (QListWidget* l : {f->controles().ListSel, f->controles().ListComunidad}) {
        const std::string nombre = l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::Base), arena) << nombre;
        // The list is emptied so that no row covers the centre pixel. The grab then shows only the
        // painted background.
        l->clear();
        const QImage img = l->viewport()->grab().toImage();
        EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), arena) << nombre;
    }
}

// A fresh creation must fill the place and map tables by itself, and must not post any message.
TEST_P(Explorador, LaCreacionCargaLoQueUsanMapasYLugares) {
    // Emptied first, so what the creation loads is seen rather than what an
    // earlier language left behind.
    NumComarcas = NumComarcasM = NumOtros = 0;
    // Every table checked below is emptied, so that a value left by an earlier language cannot
    // pass the test.
    NombresComarcas.fill({});
    TernasZonas = {};
    ComarcaLU4.fill({});
    ZonaLU2.fill({});
    AsignaturasOtras.vaciar();
    f->FormCreate();
    ASSERT_FALSE(Terminar);
    EXPECT_TRUE(prueba::grabador().mensajes.empty());

    // Only the areas after the first 41 go into listBarcelona. For example, 50 areas give 9 rows,
    // and none of them may be blank.
    ASSERT_GT(NumComarcas, 41);
    ASSERT_EQ(f->lugares().controles().listBarcelona->count(), NumComarcas - 41);
    for (int i = 0; i < f->lugares().controles().listBarcelona->count(); ++i)
        EXPECT_FALSE(f->lugares().controles().listBarcelona->item(i)->text().trimmed().isEmpty())
            << i;
    // Zones 1 to 28 must each have a non-zero first value in TernasZonas once the creation has
    // run.
    EXPECT_GT(NumComarcasM, 28);
    for (std::size_t z = 1; z <= 28; ++z)
        EXPECT_GT(TernasZonas[z][1], 0) << "zone " << z;

    // Both LU4 and LU2 are rewritten at creation: no line may still have the "antes" character in
    // column 1. Each two-character code must have the "despues" character in column 1.
    const struct {
        const char* fichero;
        const TablaLineas& tabla;
        int lineas;
        const std::array<Cadena<2>, 1001>& codigos;
        char antes, despues;
    } recodificados[] = {{"LU4", TablaLU4, NumLU4, ComarcaLU4, 'A', '5'},
                         {"LU2", TablaLU2, NumLU2, ZonaLU2, 'H', '8'}};
    for (const auto& r : recodificados) {
        int codificadas = 0;
        for (int k = 1; k <= r.lineas; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            EXPECT_NE(r.tabla[kk].columna(1), r.antes) << r.fichero << " line " << k;
            if (r.codigos[kk].size() == 2) {
                ++codificadas;
                EXPECT_EQ(r.codigos[kk].columna(1), r.despues) << r.fichero << " line " << k;
            }
        }
        // More than 20 lines of each file must end up with a two-character code.
        EXPECT_GT(codificadas, 20) << r.fichero;
    }

    // Every other career needs a non-empty first subject line.
    EXPECT_GT(NumOtros, 0);
    for (int o = 1; o <= NumOtros; ++o)
        EXPECT_FALSE(AsignaturasOtras[static_cast<std::size_t>(o)][1].vista().empty())
            << "career " << o;
}

// Runs each Explorador test once for each language index 0 to 3.
INSTANTIATE_TEST_SUITE_P(Idiomas, Explorador, ::testing::Values(0, 1, 2, 3));

// ImprimeEnPdf runs the given steps on a window, prints to a PDF and returns that PDF's text. An
// empty result means the extractor did not run, and the test is then skipped.
TEST(ExploradorPdf, LaFichaSeImprimeEnUnPdf) {
    const QString t = prueba::ImprimeEnPdf(QStringLiteral("ficha.pdf"), [](TForm1& f) {
        f.carreras().MenuCarUni1Click();
        f.controles().ListSel->setCurrentRow(0);
        f.ListSelDblClick();
        f.carreras().MenuCar6Click();
    });
    if (t.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    // The title is the page's first cell, cut to its 60 characters.
    EXPECT_TRUE(t.contains(TextoQ(290) + QStringLiteral(": ") +
                           plataforma::desde1252(TablaCarrera[1].vista().substr(0, 20))))
        << t.toStdString();
    // Each heading text of the card must appear in the PDF's text.
    for (int n : {296, 277, 278, 312, 295})
        EXPECT_TRUE(t.contains(TextoQ(n))) << n;
}

// The rows shown on screen are collected before printing. Each one must then appear whole in the
// PDF.
TEST(ExploradorPdf, LaListaDeUnaUniversidadSeImprimeEnUnPdf) {
    QStringList filas;
    const QString t = prueba::ImprimeEnPdf(QStringLiteral("universidad.pdf"), [&](TForm1& f) {
        f.BotInformacionClick();
        f.carreras().MenuCarUni3Click();
        QPoint p;
        // The grid is scanned column by column, and the first cell holding 13 becomes the point
        // clicked on the map.
        for (int x = 1; x <= 281 && p.isNull(); ++x)
            for (int y = 1; y <= 196 && p.isNull(); ++y)
                if (RejillaEspana[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 13)
                    p = {x, y};
        f.mapaClick(p.x(), p.y());
        ASSERT_GT(f.controles().ListComunidad->count(), 0);
        f.controles().ListComunidad->setCurrentRow(0);
        f.ListComunidadClick();
        for (int r = 0; r < f.controles().ListSel->count(); ++r)
            filas << f.controles().ListSel->item(r)->text().trimmed();
        f.controles().BotImprimir->click();
    });
    if (t.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    ASSERT_GT(filas.size(), 3);
    // Every row whole, name and mark; the text extractor spaces columns its
    // own way, so blanks are compared as one.
    const QString todo = t.simplified();
    for (const QString& fila : filas)
        EXPECT_TRUE(todo.contains(fila.simplified())) << fila.toStdString();
}

// The installation without one file, as links to the generated one.
TEST(ExploradorSinFichero, CadaFaltaSeTrataComoSuCargador) {
    // A missing file ends the creation in one of two ways: ErrorES is thrown out of FormCreate, or
    // Terminar is set after one message naming the file.
    enum class Efecto { Excepcion, Terminar };
    const struct {
        const char* fichero;
        Efecto efecto;
        bool barcelonaListada; // the creation got past "comarcas"
    } casos[] = {
        {"ponde", Efecto::Excepcion, false},    {"REQUISIT", Efecto::Terminar, false},
        {"LUGAR", Efecto::Excepcion, false},    {"COMUINT", Efecto::Excepcion, false},
        {"datFPR", Efecto::Excepcion, false},   {"LU4", Efecto::Terminar, true},
        {"dobles", Efecto::Terminar, true},     {"comarcas", Efecto::Excepcion, false},
        {"comarcasm", Efecto::Excepcion, true},
    };
    prueba::ServiciosPrueba servicios;
    const QString antes = plataforma::carpetaBase();
    const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
    // Each case gets a fresh temporary folder holding links to every installed file except the one
    // left out. The folder is removed when the iteration ends.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        QTemporaryDir dir;
        // File names are compared exactly, so only the file whose name matches the case is left
        // out.
        for (const QString& n : origen.entryList(QDir::Files))
            if (n != QLatin1String(c.fichero))
                QFile::link(origen.filePath(n), dir.filePath(n));
        // The base folder, Terminar, the texts and the message recorder are reset before every
        // case, so that one case's result cannot leak into the next.
        plataforma::establecerCarpetaBase(dir.path());
        Terminar = false;
        CargaTextos("textos", TablaTextos);
        AsignaTextos();
        prueba::grabador().vaciar();
        TForm1 f{servicios.s};
        bool lanzada = false;
        try {
            f.FormCreate();
        } catch (const plataforma::ErrorES&) {
            lanzada = true;
        }
        EXPECT_EQ(lanzada, c.efecto == Efecto::Excepcion);
        EXPECT_EQ(Terminar, c.efecto == Efecto::Terminar);
        // A Terminar case must post exactly one message, and that message must name the missing
        // file.
        if (c.efecto == Efecto::Terminar) {
            ASSERT_EQ(prueba::grabador().mensajes.size(), 1u);
            EXPECT_TRUE(prueba::grabador().mensajes[0].texto.contains(QLatin1String(c.fichero)));
        }
        EXPECT_EQ(f.lugares().controles().listBarcelona->count() > 0, c.barcelonaListada);
    }
    // Terminar and the base folder are restored so that tests run later start clean.
    Terminar = false;
    plataforma::establecerCarpetaBase(antes);
}

// The window made on first use after the start-up loaded the files: it
// reads no file (the installation is gone by then), reports nothing more,
// and stops at the step where the loading stopped, as a window that loaded
// the files itself.
TEST(ExploradorSinFichero, LaVentanaHechaDespuesQuedaComoLaQueCargaSola) {
    // Each stop: none, after the language files, twice in the common ones,
    // after the Barcelona areas, complete.
    const struct {
        const char* fichero;
        bool lanzada;
    } casos[] = {
        {"", false}, {"ponde", true}, {"datFPR", true}, {"comarcas", true}, {"comarcasm", true}};
    prueba::ServiciosPrueba servicios;
    const QString antes = plataforma::carpetaBase();
    const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        QTemporaryDir dir, vacia;
        for (const QString& n : origen.entryList(QDir::Files))
            if (n != QLatin1String(c.fichero))
                QFile::link(origen.filePath(n), dir.filePath(n));
        plataforma::establecerCarpetaBase(dir.path());
        Terminar = false;
        CargaTextos("textos", TablaTextos);
        AsignaTextos();
        // The reference window loads the files itself. Any ErrorES is swallowed here, since only
        // its final state is compared.
        TForm1 sola{servicios.s};
        try {
            sola.FormCreate();
        } catch (const plataforma::ErrorES&) {
        }

        prueba::grabador().vaciar();
        bool lanzada = false;
        // CargaDatosAlArrancar fills a shared stage object. The later window is then built from
        // that stage.
        const auto etapa = std::make_shared<EtapaExplorador>();
        try {
            TForm1::CargaDatosAlArrancar(*etapa);
        } catch (const plataforma::ErrorES&) {
            lanzada = true;
        }
        EXPECT_EQ(lanzada, c.lanzada);
        // In these cases the start-up loading reports only by exception, and never sets Terminar.
        EXPECT_FALSE(Terminar);
        // The base folder is switched to an empty one, so any read by the later window would fail
        // or post a message.
        plataforma::establecerCarpetaBase(vacia.path());
        prueba::grabador().vaciar();
        TForm1 despues{servicios.s, etapa};
        despues.CreaTrasArranque();
        EXPECT_TRUE(prueba::grabador().mensajes.empty());
        // The later window must match the one that loaded by itself in its filter choices, its
        // area list, its year label and its title.
        EXPECT_EQ(despues.carreras().controles().BotSelcar->count(),
                  sola.carreras().controles().BotSelcar->count());
        EXPECT_EQ(despues.lugares().controles().listBarcelona->count(),
                  sola.lugares().controles().listBarcelona->count());
        EXPECT_EQ(despues.controles().LabelAno->text(), sola.controles().LabelAno->text());
        EXPECT_EQ(despues.windowTitle(), sola.windowTitle());
    }
    Terminar = false;
    plataforma::establecerCarpetaBase(antes);
}
