// The certificates browser over a small installation written here (texts
// whose slot N reads "T<N>"): the lists a group, a family and an
// occupation bring, the hover that a family click freezes, the print, the
// site, the typing help and the ways out.
#include "guidance/certifiU.h"

#include "guidance/ayuda_tecleo.h"
#include "ui/filasiconos.h"

#include "core/enlace.h"
#include "platform/ui/impresion.h"
#include "tests/core/ayuda_enlace.h"
#include "tests/guidance/pantalla_prueba.h"
#include "tests/ui/base_pantalla.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

// Nine groups: 1 Hosteleria and Administracion, 2 Administracion alone
// after a letter that names no family, the others Hosteleria.
std::string certifica() {
    // The letters after each group's K name the families it lists. Groups 3 to 9 carry only K and
    // exist so the groups list reaches the nine rows the first test counts.
    std::string s = "KB      Turismo y oficina\r\nQB      Oficina\r\n";
    for (int g = 3; g <= 9; ++g)
        s += "K       Grupo " + std::to_string(g) + "\r\n";
    // Each family line starts with its letter and a '-', and the occupation lines after it repeat
    // that letter. The families list shows the '-' lines as written; the occupations list shows
    // the rest without the letter.
    return s + prueba::lineas({"K-Hosteleria", "KCocina", "KServicios de bar", "B-Administracion",
                               "BAuxiliar de oficina"});
}

// Nine requirement lines a to i, a blank, then one line per occupation in the same order as in
// certifica(): leading letters pick requirements, then come hours and description. So "ab 600
// Elaborar platos" gives Cocina the first two requirements, 600 hours and that description.
std::string certificaH() {
    return prueba::lineas({"aTener 16 anos", "bGraduado en ESO", "cTitulo de Bachiller", "d", "e",
                           "f", "g", "h", "i", "", "ab 600 Elaborar platos",
                           "c  420 Servir en barra", "", "a  380 Tareas de oficina"});
}

// Gives the selected row counted from 1, 0 when nothing is selected and -1 when several are, so a
// check for row 1 cannot pass on an empty selection.
int elegida(const QListWidget* l) {
    const auto s = l->selectedItems();
    return s.size() == 1 ? l->row(s.front()) + 1 : (s.empty() ? 0 : -1);
}

// Each test gets a temporary folder holding numbered texts and both data files, and a form already
// built over them.
class Certificados : public ::testing::Test, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        prueba::textosNumerados(carpeta);
        // Files and centre name are all in place before FormCreate; the first test's lists and
        // window title depend on them.
        carpeta.escribir(QStringLiteral("certifica"), certifica());
        carpeta.escribir(QStringLiteral("certificaH"), certificaH());
        NombreCentro = "IES Castro";
        f = std::make_unique<TCertifica>(servicios.s);
        f->FormCreate();
        // An ASSERT that fails in SetUp skips the test body, so no test runs when FormCreate
        // leaves the global Terminar set.
        ASSERT_FALSE(Terminar);
    }
    // Read afresh on each call, so it follows f after a test replaces the form.
    const CertificaControles& c() const { return f->controles(); }
    // Over family row `fila` of the families list.
    void sobreFamilia(int fila) {
        // Row fila's top lies (fila - 1) rows of AltoFilaLista down; the extra 3 pixels put the
        // pointer inside that row, so row 2 is hovered at AltoFilaLista + 3.
        f->ListTitFPMouseMove((fila - 1) * certifica::AltoFilaLista + 3);
    }

    prueba::CarpetaTemporal carpeta;
    std::unique_ptr<TCertifica> f;
};

} // namespace

// Walks the three levels in order (group 1, its first family, that family's first occupation),
// checking what each step shows and hides.
TEST_F(Certificados, groupFamilyAndOccupationFillTheirLists) {
    EXPECT_EQ(prueba::filas(c().ListSelFp).front(), "Turismo y oficina");
    // One row per group line.
    EXPECT_EQ(c().ListSelFp->count(), 9);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Castro"));

    f->ListSelFpMouseUp(1);
    EXPECT_TRUE(c().ListSelFp->isHidden());
    EXPECT_FALSE(c().ListTitFP->isHidden());
    EXPECT_EQ(prueba::filas(c().ListTitFP),
              (std::vector<std::string>{"-Hosteleria", "-Administracion"}));
    // The families list is sized to its rows: two rows of AltoFilaLista plus 4 pixels.
    EXPECT_EQ(c().ListTitFP->height(), 2 * certifica::AltoFilaLista + 4);
    EXPECT_TRUE(c().ListFPExpli->isHidden());

    // Hovering alone, with no click, fills the occupations list beside the families, top-aligned,
    // and selects the hovered family.
    sobreFamilia(1);
    EXPECT_FALSE(c().ListFPExpli->isHidden());
    EXPECT_EQ(prueba::filas(c().ListFPExpli),
              (std::vector<std::string>{"Cocina", "Servicios de bar"}));
    EXPECT_EQ(c().ListFPExpli->y(), c().ListTitFP->y());
    EXPECT_EQ(elegida(c().ListTitFP), 1);

    f->ListFPExpliMouseUp(1);
    EXPECT_FALSE(c().PanelResul->isHidden());
    EXPECT_EQ(c().LabelTitulo->text(), QStringLiteral("Cocina"));
    // Each requirement is followed by a newline, the last one too.
    EXPECT_EQ(c().LabelRequisitos->text(), QStringLiteral("Tener 16 anos\nGraduado en ESO\n"));
    EXPECT_EQ(c().LabelHoras->text(), QStringLiteral("600"));
    EXPECT_EQ(c().LabelDes->text(), QStringLiteral("Elaborar platos"));
    EXPECT_FALSE(c().BotImprimir->isHidden());
    EXPECT_FALSE(c().BotInternet->isHidden());
}

// A family click freezes the occupations list against hovering over other families; an occupation
// click clears the freeze.
TEST_F(Certificados, aFamilyClickFreezesTheHoverAndAnOccupationClickReleasesIt) {
    f->ListSelFpMouseUp(1);
    sobreFamilia(1);
    // Kept only to compare addresses: an unchanged first item shows the list was not rebuilt.
    const QListWidgetItem* primero = c().ListFPExpli->item(0);
    sobreFamilia(1); // the same row again: the list is not rebuilt
    EXPECT_EQ(c().ListFPExpli->item(0), primero);

    f->ListTitFPMouseUp(1);
    EXPECT_TRUE(f->listaFijada());
    // While frozen, hovering Administracion leaves Hosteleria's occupations in place.
    sobreFamilia(2);
    EXPECT_EQ(prueba::filas(c().ListFPExpli),
              (std::vector<std::string>{"Cocina", "Servicios de bar"}));
    // Row 2 of the frozen list, Servicios de bar, is chosen, which releases it.
    f->ListFPExpliMouseUp(2);
    EXPECT_FALSE(f->listaFijada());
    sobreFamilia(2);
    EXPECT_EQ(prueba::filas(c().ListFPExpli), (std::vector<std::string>{"Auxiliar de oficina"}));
    // After the release the hover rebuilds the list and moves the selection to the hovered family.
    EXPECT_EQ(elegida(c().ListTitFP), 2);
}

TEST_F(Certificados, thePrintListsTheFamilysOccupationsWithTheirRequirements) {
    f->ListSelFpMouseUp(1);
    sobreFamilia(1);
    f->ListTitFPMouseUp(1);
    f->BotImprimirClick();
    EXPECT_EQ(hojas.documentos, 1);
    // Each occupation takes its name, its description, the T581 caption, one indented line per
    // requirement, its hours after T582 and a blank. That is seven lines for Cocina with two
    // requirements and six for Servicios de bar with one.
    const std::vector<std::string> esperado{"T583:",
                                            "-Hosteleria",
                                            "",
                                            "Cocina",
                                            "Elaborar platos",
                                            "T581",
                                            "       Tener 16 anos",
                                            "       Graduado en ESO",
                                            "T582: 600",
                                            "",
                                            "Servicios de bar",
                                            "Servir en barra",
                                            "T581",
                                            "       Titulo de Bachiller",
                                            "T582: 420",
                                            ""};
    const ListadoImpreso& l = f->impreso();
    ASSERT_EQ(l.n, static_cast<int>(esperado.size()));
    EXPECT_EQ(l.lineas[0], "T580");
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(l.lineas[i + 1].texto(), esperado[i]) << i + 1;
    // negritas[0] counts the bold lines and the entries after it give their line numbers: 2 for
    // the family, 4 for Cocina, 11 for Servicios de bar.
    EXPECT_EQ(l.negritas[0], 3);
    EXPECT_EQ(l.negritas[1], 2);
    EXPECT_EQ(l.negritas[2], 4);
    EXPECT_EQ(l.negritas[3], 11);
}

TEST_F(Certificados, theInternetButtonOpensTheEmploymentServiceOverHttps) {
    f->BotInternetMouseUp();
    // Exactly one address is opened, checked by scheme and host only.
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_EQ(webs[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(webs[0].host(), QStringLiteral("www.sepe.es"));
}

// TimerAyuda types the help lines, then TimerAyu slides the bar labels in; the test drives both
// timers by direct calls.
TEST_F(Certificados, theHelpTypesItsSevenLinesThenTheBarLabelsSlideIn) {
    f->FormActivate();
    EXPECT_TRUE(c().TimerAyuda->isActive());
    // Fifteen ticks, the step at which ayuda::Ayuda(15, 7).fin first holds in the last test.
    for (int paso = 1; paso <= 15; ++paso)
        f->TimerAyudaTimer();
    // Label i ends up with text slot 561 + i, so label 1 reads T562.
    for (int i = 1; i <= certifica::LineasAyuda; ++i)
        EXPECT_EQ(c().LabelAyu[static_cast<std::size_t>(i)]->text(),
                  QStringLiteral("T%1").arg(561 + i));
    EXPECT_FALSE(c().TimerAyuda->isActive());
    EXPECT_EQ(f->pasoAyuda(), 0);
    ASSERT_TRUE(c().TimerAyu->isActive());
    // Bounded at 200 ticks so a slide that never stops fails the check below instead of looping
    // forever.
    for (int i = 0; i < 200 && c().TimerAyu->isActive(); ++i)
        f->TimerAyuTimer();
    // The slide ends at x 30, the target certifica::Desliza stops on.
    EXPECT_EQ(c().LabelTit1->x(), 30);
}

// Each case opens the same form again with another return mode. The first back must ask for
// nothing; the second must ask for the counted navigation requests.
TEST_F(Certificados, backGoesUpALevelThenLeavesAsTheOpenerAsks) {
    struct Caso {
        bool masInformacion, asistente;
        std::size_t peticiones;
    } const casos[] = {{false, false, 1}, {true, false, 0}, {false, true, 1}};
    for (const auto& caso : casos) {
        // The form and the recorder persist across cases, so the recorder is cleared each time.
        navegacion.peticiones.clear();
        ModoAsistente = caso.asistente;
        // ModoAsistente is a global read by the form, set before Abre.
        f->Abre(ui::IrCertificados{caso.masInformacion ? ui::Vuelta::MasInformacion
                                                       : ui::Vuelta::Habitual});
        f->show();
        f->ListSelFpMouseUp(1);
        sobreFamilia(1);
        f->ListFPExpliMouseUp(1);
        // From the occupation panel a single back goes straight to the groups list, hiding the
        // families and the panel.
        f->BotRetrocederFPClick();
        EXPECT_FALSE(c().ListSelFp->isHidden());
        EXPECT_TRUE(c().ListTitFP->isHidden());
        EXPECT_TRUE(c().PanelResul->isHidden());
        EXPECT_TRUE(navegacion.peticiones.empty());
        // A back from the groups list hides the form; it asks once, except when the form was
        // opened with Vuelta::MasInformacion.
        f->BotRetrocederFPClick();
        EXPECT_TRUE(f->isHidden());
        EXPECT_TRUE(c().PanelResul->isHidden());
        EXPECT_EQ(navegacion.peticiones.size(), caso.peticiones) << caso.masInformacion;
    }
}

namespace {

// The shown controls stacked over `lista` that overlap it.
std::vector<std::string> tapan(const QWidget* ventana, const QWidget* lista) {
    // Object names are collected so a failure shows which control covers the list.
    std::vector<std::string> nombres;
    bool encima = false;
    // QObject::children lists sibling widgets in stacking order, lowest first, so the children
    // after lista are the ones drawn above it.
    for (const QObject* o : ventana->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w)
            continue;
        // isVisibleTo(ventana) skips widgets hidden inside the window; overlap is checked on
        // geometries in the window's coordinates.
        if (encima && w->isVisibleTo(ventana) && w->geometry().intersects(lista->geometry()))
            nombres.push_back(w->objectName().toStdString());
        // Set after the check, so lista itself is never reported.
        encima = encima || w == lista;
    }
    return nombres;
}

} // namespace

// Backs out from each depth in one step, then checks that nothing shown above the groups list
// overlaps it.
TEST_F(Certificados, backToTheGroupsLeavesNothingOverTheirList) {
    struct Caso {
        const char* hasta;
        int pasos;
    } const casos[] = {{"families", 1}, {"occupations", 2}, {"occupation panel", 3}};
    // Cases run in turn on one form, each starting from the groups list the previous back left.
    for (const auto& caso : casos) {
        f->show();
        f->ListSelFpMouseUp(1);
        if (caso.pasos >= 2)
            sobreFamilia(1);
        if (caso.pasos >= 3)
            f->ListFPExpliMouseUp(1);
        f->BotRetrocederFPClick();
        ASSERT_FALSE(c().ListSelFp->isHidden()) << caso.hasta;
        EXPECT_EQ(tapan(f.get(), c().ListSelFp), std::vector<std::string>{}) << caso.hasta;
    }
}

// Closing while the families list shows hides the form and leaves the groups list ready for the
// next opening. It asks for navigation exactly once.
TEST_F(Certificados, closingFromTheFamiliesLeavesOnce) {
    f->show();
    f->ListSelFpMouseUp(1);
    f->close();
    EXPECT_TRUE(f->isHidden());
    EXPECT_FALSE(c().ListSelFp->isHidden());
    EXPECT_EQ(navegacion.peticiones.size(), 1u);
}

// A certificate from before the 2008 repertoire had no level: its line
// holds no requirement codes and no hours, and neither the screen nor the
// print shows their captions; the certificate beside it keeps both.
TEST_F(Certificados, anEarlierCertificateShowsNeitherRequirementsNorHours) {
    // Group 1 carries only K, so it lists just Alimentacion; groups 2 to 9 fill out the nine rows.
    std::string cert = "K       Grupo\r\n";
    for (int g = 2; g <= 9; ++g)
        cert += "K       Grupo " + std::to_string(g) + "\r\n";
    carpeta.escribir(QStringLiteral("certifica"),
                     cert + prueba::lineas({"K-Alimentacion", "KElaborador de quesos", "KCocina"}));
    // Only requirement a has text. The first occupation's line starts with blanks, so it holds no
    // letters and no hours, only the description; the second names requirement a and 600 hours.
    carpeta.escribir(QStringLiteral("certificaH"),
                     prueba::lineas({"aTener 16 anos", "b", "c", "d", "e", "f", "g", "h", "i", "",
                                     "       Certificado de 1996", "a  600 Elaborar platos"}));
    // Rebuilt because the form from SetUp already read the earlier files.
    f = std::make_unique<TCertifica>(servicios.s);
    f->FormCreate();
    f->ListSelFpMouseUp(1);
    sobreFamilia(1);
    f->ListTitFPMouseUp(1);

    f->ListFPExpliMouseUp(1);
    EXPECT_TRUE(c().LabelReq->isHidden());
    EXPECT_TRUE(c().LabelHor->isHidden());
    EXPECT_EQ(c().LabelRequisitos->text(), QString());
    EXPECT_EQ(c().LabelDes->text(), QStringLiteral("Certificado de 1996"));
    // Choosing the second occupation brings both captions back.
    f->ListFPExpliMouseUp(2);
    EXPECT_FALSE(c().LabelReq->isHidden());
    EXPECT_FALSE(c().LabelHor->isHidden());
    EXPECT_EQ(c().LabelHoras->text(), QStringLiteral("600"));

    f->BotImprimirClick();
    // The earlier certificate prints as name, description and blank only, while Cocina keeps its
    // T581 and T582 lines.
    const std::vector<std::string> esperado{
        "T583:",  "-Alimentacion",   "",     "Elaborador de quesos", "Certificado de 1996", "",
        "Cocina", "Elaborar platos", "T581", "       Tener 16 anos", "T582: 600",           ""};
    ASSERT_EQ(f->impreso().n, static_cast<int>(esperado.size()));
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(f->impreso().lineas[i + 1].texto(), esperado[i]) << i + 1;
}

// Writes the data files and calls the loading and print functions directly, without a form.
TEST(CertificaDatos, aLongFamilysPrintStopsAtTheBuffersAndTheBoldLinesCapacity) {
    prueba::CarpetaTemporal carpeta;
    std::string cert = "K       Grupo\r\n", horas;
    // Groups 2 to 9 are empty lines; only group 1 names a family.
    for (int g = 2; g <= 9; ++g)
        cert += "\r\n";
    for (int i = 1; i <= 9; ++i)
        horas += "aRequisito " + std::to_string(i) + "\r\n";
    cert += "K-Hosteleria\r\n";
    horas += "\r\n";
    // Every occupation names requirement a three times, so it prints eight lines: name,
    // description, T581, three requirements, T582 and a blank.
    for (int i = 1; i <= 200; ++i) {
        cert += "KOficio " + std::to_string(i) + "\r\n";
        horas += "aaa100 Descripcion\r\n";
    }
    carpeta.escribir(QStringLiteral("certifica"), cert);
    carpeta.escribir(QStringLiteral("certificaH"), horas);
    CargaCertificados();
    const auto familias = FamiliasDeGrupoCertificados(1);
    ASSERT_EQ(familias.size(), 1u);
    const auto oficios = OcupacionesDeFamilia('K');
    ASSERT_EQ(oficios.size(), 200u);
    // The print stops filling once lineas reaches TablaImpresion::capacidad.
    const ListadoImpreso l = certifica::ImprimeFamilia(familias[0], oficios);
    EXPECT_EQ(l.n, static_cast<int>(TablaImpresion::capacidad));
    EXPECT_EQ(l.negritas[0], 90);
    // The family, then the first 89 occupations, eight lines each.
    EXPECT_EQ(l.negritas[90], 4 + 88 * 8);
    EXPECT_EQ(l.lineas[7], "       Requisito 9");
}

// FilaBajo gives the row counted from 1 under pointer height y, for rows alto high scrolled by
// primera rows, and 0 past its filas rows or above them. For y 20, alto 17, primera 2: 20 / 17 =
// 1, plus 2, plus 1, gives row 4. For y 51 with 3 rows: 3 + 1 = 4 is past 3, so 0.
TEST(CertificaDatos, theRowUnderThePointerAndTheHelpSteps) {
    struct Fila {
        int y, alto, primera, filas, esperada;
    } const filas[] = {{0, 17, 0, 3, 1},  {16, 17, 0, 3, 1}, {17, 17, 0, 3, 2}, {51, 17, 0, 3, 0},
                       {20, 17, 2, 5, 4}, {-1, 17, 0, 3, 0}, {29, 30, 0, 9, 1}, {60, 30, 0, 9, 3}};
    for (const auto& c : filas)
        EXPECT_EQ(ui::FilaBajo(c.y, c.alto, c.primera, c.filas), c.esperada) << c.y;
    // Group 1 gives icon 1, group 9 gives 18, and anything past the nine groups gives -1.
    EXPECT_EQ(certifica::IconoGrupo(1), 1);
    EXPECT_EQ(certifica::IconoGrupo(9), 18);
    EXPECT_EQ(certifica::IconoGrupo(10), -1);
    // With seven lines, steps 1 to 7 type label paso; step 8 types none and shows frame 7; from
    // step 9 the frame is -1; fin first holds at step 15.
    EXPECT_EQ(ayuda::Ayuda(7, 7).etiqueta, 7);
    EXPECT_EQ(ayuda::Ayuda(8, 7).etiqueta, 0);
    EXPECT_EQ(ayuda::Ayuda(8, 7).fotograma, 7);
    EXPECT_EQ(ayuda::Ayuda(9, 7).fotograma, -1);
    EXPECT_FALSE(ayuda::Ayuda(14, 7).fin);
    EXPECT_TRUE(ayuda::Ayuda(15, 7).fin);
    // Moves x toward the target by at most 4 and never past it: 100 gives 96, 33 snaps to 30, and
    // 20, already left of 30, stays.
    EXPECT_EQ(certifica::Desliza(33, 30), 30);
    EXPECT_EQ(certifica::Desliza(100, 30), 96);
    EXPECT_EQ(certifica::Desliza(20, 30), 20);
}

TEST(CertificaDatos, aPrintedLineEndsOnAWholeWord) {
    struct Caso {
        std::string_view texto;
        std::size_t ancho;
        std::string esperado;
    };
    // "Escribir datos y textos con" is 27 characters, so widths 27 and 28 both end there, the
    // latter without its trailing blank. A word longer than the width, as at 8, is cut inside the
    // word, and empty text still gives one empty piece.
    const Caso casos[] = {
        {"Servir en barra", 60, "Servir en barra"},
        {"Escribir datos y textos con rapidez", 30, "Escribir datos y textos con"},
        {"Escribir datos y textos con rapidez", 27, "Escribir datos y textos con"},
        {"Escribir datos y textos con rapidez", 28, "Escribir datos y textos con"},
        {"Electromecanica", 8, "Electrom"},
        {"", 60, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PartePorBlancos(c.texto, c.ancho).front(), c.esperado)
            << c.texto << " " << c.ancho;
}
