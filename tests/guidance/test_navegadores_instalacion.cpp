// The certificates and initial-programmes browsers over the generated
// installation in its four languages: every group lists families or
// programmes, every occupation its hours and description, every programme
// its modules, and both prints come out. With SENDALIA_PDF_DIR set the
// prints are also written there as PDF files through the platform's
// printer, to look at.
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/inipro_datos.h"

#include "core/enlace.h"
#include "core/informa.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/testutil.h"
#include "tests/ui/base_pantalla.h"
#include "tests/ui/rotulos_caben.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

using namespace sendalia;

namespace {

// Fixture run once per installation language; GetParam() is the index given to enInstalacion, and
// BasePantalla supplies the screen helpers used below.
class Navegadores : public ::testing::TestWithParam<int>, protected prueba::BasePantalla {
protected:
    // The installation is chosen before anything is loaded. The recorder is emptied only after the
    // loads, so whatever they report does not count against the tests that require an empty
    // recorder after FormCreate.
    void SetUp() override {
        enInstalacion(GetParam());
        CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoCampo);
        CargaCentros("LU1", TablaLU1, CodigosLU1, NumLU1);
        CargaCentros("LU3", TablaLU3, CodigosLU3, NumLU3);
        CargaCentros("LU4", TablaLU4, CodigosLU4, NumLU4);
        CargaLista(NombreIdioma("INFORMA"), TablaInforma, NumInforma, AnchoCampo);
        prueba::grabador().vaciar();
    }
    // With SENDALIA_CAPTURAS set, the window as it looks, to look at.
    void captura(QWidget& w, const std::string& paso) const {
        // An unset or empty variable means no capture. Each run of characters outside a-z and 0-9
        // in paso, capitals included, becomes one underscore, and the language index is added
        // last. For example, "place 3/0" in language 2 is saved as dir/place_3_0_2.png.
        const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
        if (!dir.isEmpty())
            w.grab().save(QStringLiteral("%1/%2_%3.png")
                              .arg(dir, QString::fromStdString(paso).replace(
                                            QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                            QStringLiteral("_")))
                              .arg(GetParam()));
    }
    ListadoImpreso listado; // a programme's print
};

} // namespace

// Walks every group, every family in it and every occupation in each family. It counts all
// occupations and, separately, those whose requirements are hidden.
TEST_P(Navegadores, everyCertificateGroupFamilyAndOccupationHasContent) {
    TCertifica f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    // Nothing may have been recorded while the form was created. On failure, the recorded texts
    // are printed joined by '|'.
    ASSERT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    const auto& c = f.controles();
    ASSERT_EQ(c.ListSelFp->count(), 9);
    int ocupaciones = 0, anteriores = 0;
    for (int g = 1; g <= 9; ++g) {
        EXPECT_FALSE(c.ListSelFp->item(g - 1)->text().isEmpty()) << g;
        f.show();
        f.ListSelFpMouseUp(g);
        ASSERT_GE(c.ListTitFP->count(), 1) << g;
        for (int fam = 1; fam <= c.ListTitFP->count(); ++fam) {
            // Moving to y = (fam-1)·AltoFilaLista + 2 puts the pointer just inside the top of that
            // family's row; family 3, for example, is at 2·AltoFilaLista+2. The move alone must
            // fill the occupations list.
            f.ListTitFPMouseMove((fam - 1) * certifica::AltoFilaLista + 2);
            ASSERT_GE(c.ListFPExpli->count(), 1) << g << " " << fam;
            for (int o = 1; o <= c.ListFPExpli->count(); ++o) {
                f.ListFPExpliMouseUp(o);
                EXPECT_FALSE(c.LabelDes->text().isEmpty()) << g << " " << fam << " " << o;
                ++ocupaciones;
                // A certificate from before the levels (the food family's
                // in 2009-2010) has neither requirements nor hours to show.
                if (c.LabelReq->isHidden()) {
                    // A hidden requirements label must come with a hidden hours label and blank
                    // hours text. Such occupations are counted and skip the checks that follow.
                    EXPECT_TRUE(c.LabelHor->isHidden()) << g << " " << fam << " " << o;
                    EXPECT_TRUE(c.LabelHoras->text().trimmed().isEmpty()) << g << " " << fam;
                    ++anteriores;
                    continue;
                }
                EXPECT_FALSE(c.LabelRequisitos->text().isEmpty()) << g << " " << fam << " " << o;
                // toInt gives 0 for text that is not a number, so this rejects blank or
                // non-numeric hours as well as zero.
                EXPECT_GT(c.LabelHoras->text().trimmed().toInt(), 0) << g << " " << fam;
            }
        }
        // Back to the group list before the next group is picked.
        f.BotRetrocederFPClick();
    }
    // Both bounds use integer division: with 40 occupations, at most 7 may lack requirements,
    // since 40/5 is 8.
    EXPECT_GT(ocupaciones, 30);
    EXPECT_LT(anteriores, ocupaciones / 5) << "most certificates are of the 2008 repertoire";
    // The first group's first family printed.
    f.ListSelFpMouseUp(1);
    // y = 2 is the first row by the same formula with fam = 1. The mouse-up then opens that family
    // before it is printed.
    f.ListTitFPMouseMove(2);
    f.ListTitFPMouseUp(1);
    f.BotImprimirClick();
    // Exactly one document reaches the printer, and the print holds at least 8 lines.
    EXPECT_EQ(hojas.documentos, 1);
    EXPECT_GE(f.impreso().n, 8);
}

// Every family's print holds each occupation's description whole, the
// longest of the data too, broken at blanks within the buffer's lines.
TEST_P(Navegadores, everyCertificatePrintHoldsEachDescriptionWhole) {
    TCertifica f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    // Bytes are read as Latin-1. Words are joined with blanks, and simplified() collapses every
    // whitespace run and trims the ends. A description broken over several print lines therefore
    // compares equal to the same description in one piece, wherever the breaks fell.
    const auto juntas = [](const std::vector<std::string>& l) {
        QString r;
        for (const std::string& s : l)
            r += QString::fromLatin1(s) + QLatin1Char(' ');
        return r.simplified();
    };
    std::size_t masLarga = 0;
    for (int g = 1; g <= GruposCertificados; ++g)
        for (const FilaCertificado& fam : FamiliasDeGrupoCertificados(g)) {
            // A family's occupations are found by the code in column 1 of its TablaCertifica row.
            const auto oficios = OcupacionesDeFamilia(TablaCertifica[fam.linea].columna(1));
            const ListadoImpreso l = certifica::ImprimeFamilia(fam, oficios);
            // Body lines run from 1 to n, so n must stay below the buffer's capacity.
            ASSERT_LT(l.n, static_cast<int>(TablaImpresion::capacidad));
            std::vector<std::string> impresas;
            for (int i = 1; i <= l.n; ++i)
                impresas.push_back(l.lineas[static_cast<std::size_t>(i)].texto());
            const QString impreso = juntas(impresas);
            for (const FilaCertificado& o : oficios) {
                const std::string d = DescripcionCertificado(o.linea);
                masLarga = std::max(masLarga, d.size());
                // Each description, joined the same way, must appear as a substring of the joined
                // print.
                EXPECT_TRUE(impreso.contains(juntas({d}))) << d;
            }
            // "Familia:", with no blank of any kind before the colon.
            const std::string& primera = impresas.front();
            ASSERT_GE(primera.size(), 2u);
            EXPECT_EQ(primera.back(), ':');
            EXPECT_NE(primera[primera.size() - 2], ' ') << primera;
            // '\xA0' is the no-break space in code page 1252. It is checked beside the ordinary
            // blank.
            EXPECT_NE(primera[primera.size() - 2], '\xA0') << primera;
        }
    // At least one description is longer than a print line, so the wrapping is really exercised.
    EXPECT_GT(masLarga, TablaImpresion::ancho);
}

TEST_P(Navegadores, everyProgrammeHasItsModulesAndAPrint) {
    TFIniPro f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    ASSERT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    // Abre with false opens the browser by group; true, used in later tests, opens it by place.
    // Abre is called again before each group to start from the group list.
    f.Abre(ui::IrIniPro{false});
    f.show();
    const auto& c = f.controles();
    int programas = 0;
    for (int g = 1; g <= 9; ++g) {
        f.Abre(ui::IrIniPro{false});
        f.ListSelFpMouseUp(g);
        // A group for which GrupoPorLugares is true switches the form to by-place and has no
        // programme rows to check.
        if (GrupoPorLugares(g)) {
            EXPECT_TRUE(f.estado().porLugares) << g;
            continue;
        }
        // The rows include headings, which are skipped below, so a group needs at least two rows.
        ASSERT_GE(f.filasGrupo().size(), 2u) << g;
        for (const FilaPrograma& p : f.filasGrupo()) {
            if (p.encabezado)
                continue;
            // Halves 1 and 2 of a programme's modules must each have a non-empty first entry.
            const auto estudios = ModulosPrograma(p.linea, 1);
            const auto trabajo = ModulosPrograma(p.linea, 2);
            EXPECT_FALSE(estudios[0].empty()) << g << " " << p.texto;
            EXPECT_FALSE(trabajo[0].empty()) << g << " " << p.texto;
            ++programas;
        }
    }
    EXPECT_GT(programas, 15);
    // A programme with a region's centres printed.
    f.Abre(ui::IrIniPro{false});
    f.ListSelFpMouseUp(1);
    const auto& filas = f.filasGrupo();
    // Finds the first row that is not a heading. Its 1-based list position is its offset plus one.
    const auto programa = std::find_if(filas.begin(), filas.end(),
                                       [](const FilaPrograma& p) { return !p.encabezado; });
    ASSERT_NE(programa, filas.end());
    f.ListTitFPMouseUp(static_cast<int>(programa - filas.begin()) + 1);
    // Some region teaches it: its grid lists centres, not the notice.
    int region = 0;
    // Each region's map click uses the same fixed offsets from its rectangle. The loop stops at
    // the first region whose grid has more than one row.
    for (int r = 1; r <= NumRegiones && !region; ++r) {
        const Rectangulo& b = RectangulosRegion[static_cast<std::size_t>(r)];
        f.mapaClick(b.izquierda - 3, b.arriba - 88);
        if (c.reja->rowCount() > 1)
            region = r;
    }
    ASSERT_GT(region, 0);
    // The first cell must not be TextoQ(292), which is what the grid shows for a place without
    // centres.
    EXPECT_NE(c.reja->item(0, 0)->text(), TextoQ(292));
    f.BotImprimirClick();
    EXPECT_EQ(hojas.documentos, 1);
    EXPECT_GE(f.impreso().n, 20);
}

// Every programme's print names it whole at the top (its kind only where
// both fit the cell) and holds each text of its sections whole.
TEST_P(Navegadores, everyProgrammePrintHoldsItsNameAndTextsWhole) {
    TFIniPro f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    const auto juntas = [](const auto& lineas) {
        QString r;
        for (const std::string& l : lineas)
            r += QString::fromLatin1(l) + QLatin1Char(' ');
        return r.simplified();
    };
    // Rows of TablaFpip are 1-based; rows that EsPrograma rejects are skipped.
    for (int p = 1; p <= NumFpip; ++p) {
        if (!EsPrograma(p))
            continue;
        const std::string nombre =
            QuitaBlancosFinal(TablaFpip[static_cast<std::size_t>(p)].columnas(2, AnchoCampo));
        const std::string conTipo = nombre + " (" + std::string(Texto(229)) + ")";
        const int n = inipro::ImprimePrograma(nombre, p, 1, {}, listado.lineas, listado.negritas);
        EXPECT_EQ(listado.lineas[0].texto(),
                  conTipo.size() <= TablaImpresion::ancho ? conTipo : nombre);
        std::vector<std::string> impresas;
        for (int i = 1; i <= n; ++i)
            impresas.push_back(listado.lineas[static_cast<std::size_t>(i)].texto());
        const QString impreso = juntas(impresas);
        // Each list under its own heading: no heading twice, none empty.
        std::set<std::string> rotulos;
        for (const std::string& l : impresas)
            if (l.starts_with("** ")) {
                EXPECT_GT(QuitaBlancosFinal(l).size(), 6u) << nombre;
                EXPECT_TRUE(rotulos.insert(l).second) << nombre << ": " << l;
            }
        EXPECT_EQ(rotulos.size(), 4u) << nombre;
        // Every line of theme 38, and every module line of both halves, must appear whole in the
        // joined print.
        for (const std::string& l : LineasTema(38))
            EXPECT_TRUE(impreso.contains(juntas(std::vector{l}))) << l;
        for (int mitad : {1, 2})
            for (const std::string& l : ModulosPrograma(p, mitad))
                EXPECT_TRUE(impreso.contains(juntas(std::vector{l}))) << nombre << ": " << l;
    }
}

// By place: Aragón's provinces, Zaragoza's towns chosen where its row is
// drawn, then the back button clicked where it is drawn: the bar names the
// region again over its provinces, not the province left.
TEST_P(Navegadores, byPlaceBackFromAProvincesTownsNamesTheRegionAgain) {
    TFIniPro f(servicios.s);
    f.FormCreate();
    f.show();
    const auto& c = f.controles();
    f.Abre(ui::IrIniPro{true});
    // Index 2 of RectangulosRegion is the region the test calls Aragón.
    constexpr int kAragon = 2;
    const Rectangulo& b = RectangulosRegion[kAragon];
    f.mapaClick(b.izquierda - 3, b.arriba - 88);
    ASSERT_EQ(f.estado().RegionElegida, kAragon);
    // The region name is stored in code page 1252, so trailing blanks are removed and it is
    // converted before comparing with the bar.
    const QString region = plataforma::desde1252(QuitaBlancosFinal(NombreRegion(kAragon)));
    EXPECT_EQ(c.PanelCarSel->text(), region);
    const int provincias = c.ListSelLugFP->count();
    // Exactly one province row contains "Zaragoza"; its drawn centre is then clicked.
    const auto zaragoza = c.ListSelLugFP->findItems(QStringLiteral("Zaragoza"), Qt::MatchContains);
    ASSERT_EQ(zaragoza.size(), 1);
    const QRect fila = c.ListSelLugFP->visualItemRect(zaragoza.front());
    // The row's centre is mapped from the list's viewport into the form's coordinates. The click
    // then goes through the form's real hit testing rather than a direct handler call.
    prueba::clicEn(&f, c.ListSelLugFP->viewport()->mapTo(&f, fila.center()));
    ASSERT_TRUE(f.estado().ModoLocalidades);
    EXPECT_TRUE(c.PanelCarSel->text().contains(QStringLiteral("Zaragoza")));
    // clicEn returns the widget that took the click, which must be the back button itself.
    EXPECT_EQ(prueba::clicEn(&f, c.BotRetrocederFP->mapTo(&f, c.BotRetrocederFP->rect().center())),
              c.BotRetrocederFP);
    EXPECT_FALSE(f.estado().ModoLocalidades);
    // Back leaves town mode, shows the same number of provinces and names the region again.
    EXPECT_EQ(c.ListSelLugFP->count(), provincias);
    EXPECT_EQ(c.PanelCarSel->text(), region);
}

// By place, region after region with the back button between them: each
// place is named in the bar and lists its centres or says it has none.
TEST_P(Navegadores, byPlaceEveryPlaceIsNamedAndListsCentresOrSaysThereAreNone) {
    TFIniPro f(servicios.s);
    f.FormCreate();
    f.show();
    const auto& c = f.controles();
    f.Abre(ui::IrIniPro{true});
    for (int r = 1; r <= NumRegiones; ++r) {
        const Rectangulo& b = RectangulosRegion[static_cast<std::size_t>(r)];
        // The map must be visible at the start of each region, which holds only if the previous
        // region's final back click returned to it.
        ASSERT_TRUE(c.mapa->isVisible()) << r;
        f.mapaClick(b.izquierda - 3, b.arriba - 88);
        ASSERT_EQ(f.estado().RegionElegida, r);
        // A region counts as having several places only when its list shows and town mode is not
        // already on. Otherwise it is one place and its list is not stepped through.
        const bool variosLugares = c.ListSelLugFP->isVisible() && !f.estado().ModoLocalidades;
        const int lugares = variosLugares ? c.ListSelLugFP->count() : 1;
        for (int l = 0; l < lugares; ++l) {
            if (variosLugares) {
                c.ListSelLugFP->setCurrentRow(l);
                f.ListSelLugFPClick();
            }
            const std::string donde = std::to_string(r) + "/" + std::to_string(l);
            EXPECT_TRUE(c.PanelCarSel->isVisible()) << donde;
            EXPECT_FALSE(c.PanelCarSel->text().trimmed().isEmpty()) << donde;
            EXPECT_TRUE(c.reja->isVisible()) << donde;
            // A single row holding TextoQ(292) means a place without centres. It is captured and
            // skipped.
            if (c.reja->rowCount() == 1 && c.reja->item(0, 0)->text() == TextoQ(292)) {
                captura(f, "place without centres " + donde);
                continue;
            }
            // Otherwise its localities, and the first one's centres.
            ASSERT_GE(c.ListSelLugFP->count(), 1) << donde;
            // Otherwise the first locality is opened, and its grid must hold at least two rows.
            c.ListSelLugFP->setCurrentRow(0);
            f.ListSelLugFPClick();
            EXPECT_GE(c.reja->rowCount(), 2) << donde;
            EXPECT_TRUE(c.PanelCarSel->isVisible()) << donde;
            if (l == 0)
                captura(f, "place " + donde);
            // Only with several places does back return to the place list, whose length must be
            // unchanged.
            if (variosLugares) {
                f.BotRetrocederFPClick(); // back to the places
                ASSERT_EQ(c.ListSelLugFP->count(), lugares) << donde;
            }
        }
        f.BotRetrocederFPClick(); // back to the map
    }
}

// The bars' captions slide in; each is read whole whenever its bar is on
// show: as the help ends, half way, and after the student went on and back
// before the slide was over.
TEST_P(Navegadores, theSlidingBarCaptionsAreWholeInEveryState) {
    // An empty list from queNoCaben means every caption fits. captura takes a non-const widget
    // because grab() is called on it.
    const auto caben = [this](const QWidget& w, const std::string& paso) {
        EXPECT_EQ(prueba::queNoCaben(w), std::vector<std::string>{}) << paso;
        captura(const_cast<QWidget&>(w), paso);
    };
    TCertifica cert(servicios.s);
    cert.FormCreate();
    cert.show();
    const auto& c = cert.controles();
    cert.FormActivate();
    // The help timer is ticked by hand until it stops itself, so no real time passes.
    while (c.TimerAyuda->isActive())
        cert.TimerAyudaTimer();
    caben(cert, "certificates: groups, help over");
    // Twenty ticks leave the slide part way; two hundred are used to run it to the end.
    for (int i = 0; i < 20; ++i)
        cert.TimerAyuTimer();
    caben(cert, "certificates: groups, sliding");
    cert.ListSelFpMouseUp(1);
    caben(cert, "certificates: families");
    for (int i = 0; i < 20; ++i)
        cert.TimerAyuTimer();
    cert.ListTitFPMouseMove(2);
    cert.ListTitFPMouseUp(1);
    for (int i = 0; i < 200; ++i)
        cert.TimerAyuTimer();
    caben(cert, "certificates: occupations");
    cert.BotRetrocederFPClick();
    caben(cert, "certificates: back to the groups");
    for (int i = 0; i < 200; ++i)
        cert.TimerAyuTimer();
    // Group 2 is picked right after a full slide, so the families are checked as their new slide
    // starts.
    cert.ListSelFpMouseUp(2);
    caben(cert, "certificates: families again");
    for (int i = 0; i < 200; ++i)
        cert.TimerAyuTimer();
    caben(cert, "certificates: families again, slide over");
    // Once the slide is over, the title label rests at x = 50.
    EXPECT_EQ(c.LabelTit2->x(), 50);

    TFIniPro pro(servicios.s);
    pro.FormCreate();
    pro.Abre(ui::IrIniPro{false});
    pro.show();
    const auto& p = pro.controles();
    pro.FormActivate();
    while (p.TimerAyuda->isActive())
        pro.TimerAyudaTimer();
    caben(pro, "programmes: groups, help over");
    for (int i = 0; i < 20; ++i)
        pro.TimerAyuTimer();
    caben(pro, "programmes: groups, sliding");
    pro.ListSelFpMouseUp(1);
    pro.ListTitFPMouseUp(2);
    for (int i = 0; i < 20; ++i)
        pro.TimerAyuTimer();
    // Back is pressed after only twenty ticks, while the programmes' slide is still running.
    pro.BotRetrocederFPClick();
    caben(pro, "programmes: back to the groups");
    for (int i = 0; i < 200; ++i)
        pro.TimerAyuTimer();
    caben(pro, "programmes: back to the groups, slide over");
    // After a finished slide, the help label rests at x = 80.
    EXPECT_EQ(p.LabelAyu0->x(), 80);
}

TEST_P(Navegadores, everyCaptionFitsItsControlAtEveryStep) {
    TCertifica cert(servicios.s);
    cert.FormCreate();
    cert.show();
    EXPECT_EQ(prueba::queNoCaben(cert), std::vector<std::string>{}) << "certificates: groups";
    // For each group, opens the first family and its first occupation, checks the captions, then
    // goes back.
    for (int g = 1; g <= 9; ++g) {
        cert.ListSelFpMouseUp(g);
        cert.ListTitFPMouseMove(2);
        cert.ListTitFPMouseUp(1);
        cert.ListFPExpliMouseUp(1);
        EXPECT_EQ(prueba::queNoCaben(cert), std::vector<std::string>{})
            << "certificates: group " << g;
        cert.BotRetrocederFPClick();
    }
    TFIniPro pro(servicios.s);
    pro.FormCreate();
    pro.Abre(ui::IrIniPro{false});
    pro.show();
    EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{}) << "programmes: groups";
    for (int g = 1; g <= 9; ++g) {
        pro.Abre(ui::IrIniPro{false});
        pro.ListSelFpMouseUp(g);
        // Groups that switch the form to by-place have no programme list to open.
        if (!pro.estado().porLugares) {
            pro.ListTitFPMouseUp(2);
            EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{})
                << "programmes: group " << g;
        }
    }
    // The by-place view is checked once, as it first opens.
    pro.Abre(ui::IrIniPro{true});
    EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{}) << "programmes: by place";
}

// The values 0 to 3 are the installation language indices passed to enInstalacion, so each test
// runs once per language.
INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Navegadores, ::testing::Values(0, 1, 2, 3));
