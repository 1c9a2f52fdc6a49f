// The explorer's vocational-training part on the generated installation,
// offscreen, in the four languages: families, a family's titles, the title
// menu and its lists, the centres of a region, the full listing with the
// region picker, the back button and the grid's double click.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "routes/fp_familias.h"
#include "tests/testutil.h"
#include "tests/ui/pulsa.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/controles.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

// Turns the 1-based int indices into the unsigned type the tables take; every caller passes zero
// or more.
std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// The first title whose listing over every region is too long to print
// without choosing regions.
int tituloLargo() {
    // Lists regions 1 to 19 so that all are asked for at once. A title whose listing over them
    // sets pideRegiones is too long to print without the picker.
    static constexpr std::array<int, 19> todas{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                               11, 12, 13, 14, 15, 16, 17, 18, 19};
    CargaCodigos(); // as the vocational-training menu does
    // Walks the FP lines from 1, skipping family lines that start with "-". Returns the first
    // title that needs the picker, or 0 when none does, which the callers assert against.
    for (int t = 1; t <= NumFP; ++t)
        if (TablaFP[sz(t)].vista()[0] != '-' &&
            ListadoCompletoFP(t, todas, true, false).pideRegiones)
            return t;
    return 0;
}

// The centres of title line `titulo` in `region`, as the explorer reads them.
int centrosEnRegion(int titulo, int region) {
    // Fills the region's places first, then reads the title's centres from the explorer's source
    // for the file behind the region's first code. Returns how many rows that gives.
    LugaresRegion l;
    LugaresDeRegion(region, l);
    FilasCentros c;
    sendalia::CentrosDeTitulo(
        Variante::Explorador,
        FuenteDe(Variante::Explorador, CodigoDeIndice(l.primerCodigo).fichero()), l, titulo, c);
    return c.num;
}

// Collects the row texts in list order, so whole lists can be compared.
QStringList filas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

class ExploradorFP : public prueba::ExploradorInstalado {
protected:
    // Each test starts on the explorer's FP view, once per language from the instantiation below.
    void alAbrir() override { f->Abre({ui::IrExplorador::Vista::FP}); }
    // Opens title line `titulo` through its family's pop-up.
    void abreTitulo(int titulo) {
        // Walks the sorted family rows, mapping each through IndiceOrden to its family's title
        // range. The first range holding titulo is clicked in its upper half, then the title at
        // its offset is picked: a range of 12 to 15 with titulo 14 clicks pop-up row 2.
        f->fp().menuFP1Click();
        for (int fila = 0; fila < f->fp().controles().listSelFP->count(); ++fila) {
            const RangoTitulos r = TitulosDeFamilia(f->fp().estado().IndiceOrden[sz(fila)]);
            if (titulo >= r.primera && titulo <= r.ultima) {
                f->fp().listSelFPMouseUp(fila, true);
                f->fp().ListTitFPClick(titulo - r.primera);
                return;
            }
        }
        ADD_FAILURE() << "no family holds " << titulo;
    }
};

} // namespace

TEST_P(ExploradorFP, FamiliasTitulosYMenuDelTitulo) {
    // The FP menu shows first. Its first entry hides the menu and lists the families under the
    // combined FP and sports heading.
    ASSERT_TRUE(f->controles().PanelFP->isVisible());
    ASSERT_TRUE(f->fp().controles().MenuFP1->isEnabled());
    f->fp().controles().MenuFP1->click();
    EXPECT_FALSE(f->controles().PanelFP->isVisible());
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(TextoPropio::FPYDeportivas))
        << "the sports families are listed too";
    // Expects one row per family, at least 20 in the installed data, each with the "< " prefix and
    // no bar, while at least one stored family name does carry the bar.
    ASSERT_EQ(f->fp().controles().listSelFP->count(), NumFamiliasFP);
    EXPECT_GE(NumFamiliasFP, 20);
    int segundo = 0;
    for (const QString& fila : filas(f->fp().controles().listSelFP)) {
        EXPECT_TRUE(fila.startsWith(QStringLiteral("< "))) << fila.toStdString();
        EXPECT_FALSE(fila.contains(QLatin1Char('|'))) << fila.toStdString();
    }
    for (int k = 1; k <= NumFamiliasFP; ++k)
        segundo += EsFamiliaSegundoGrupo(FamiliasFP[sz(k)].vista());
    EXPECT_GT(segundo, 0);

    // The last row, clicked in the lower half: the pop-up ends at that row.
    const int ultima = f->fp().controles().listSelFP->count() - 1;
    // false marks a click in the lower half. The pop-up then lists exactly that family's titles,
    // with the explanation 2 pixels below it and near the left edge.
    f->fp().listSelFPMouseUp(ultima, false);
    const RangoTitulos r = TitulosDeFamilia(f->fp().estado().IndiceOrden[sz(ultima)]);
    ASSERT_GT(r.num(), 0);
    ASSERT_EQ(f->fp().controles().ListTitFP->count(), r.num());
    EXPECT_TRUE(f->fp().controles().ListTitFP->isVisible());
    EXPECT_TRUE(f->fp().controles().ListFPExpli->isVisible());
    EXPECT_EQ(f->fp().controles().ListFPExpli->y(),
              f->fp().controles().ListTitFP->geometry().bottom() + 2);
    EXPECT_LT(f->fp().controles().ListFPExpli->x(), 150);
    // The hint over the titles speaks the student's language and fits.
    const QLabel* pulsa = f->fp().controles().Labeltitulo;
    EXPECT_TRUE(pulsa->isVisible());
    EXPECT_EQ(pulsa->text(), TextoQ(TextoPropio::PulsaTitulo));
    EXPECT_FALSE(pulsa->text().isEmpty());
    EXPECT_LE(pulsa->fontMetrics().horizontalAdvance(pulsa->text()), pulsa->width());
    // The click freezes the family list, so hovering row 0 leaves the clicked row current.
    EXPECT_TRUE(f->fp().estado().ListaFijada);
    // A frozen family highlight does not follow the pointer.
    f->fp().listSelFPMouseMove(0);
    EXPECT_EQ(f->fp().controles().listSelFP->currentRow(), ultima);

    // The explanation follows the title under the pointer.
    f->fp().ListTitFPMouseMove(r.num() - 1);
    const QStringList expli = filas(f->fp().controles().ListFPExpli);
    ASSERT_EQ(expli.size(), 6);
    EXPECT_EQ(expli[0].trimmed(), TextoQ(271).trimmed());
    EXPECT_FALSE(expli[1].trimmed().isEmpty());

    // Clicking that title selects the family's last line and closes the pop-up. The title menu
    // then shows, and PanelCarSel holds the title converted from code page 1252 without trailing
    // blanks.
    f->fp().ListTitFPClick(r.num() - 1);
    EXPECT_EQ(f->fp().estado().TituloFPElegido, r.ultima);
    EXPECT_FALSE(f->fp().controles().ListTitFP->isVisible());
    ASSERT_TRUE(f->fp().controles().PanelFpTit->isVisible());
    EXPECT_EQ(f->controles().PanelCarSel->text(),
              plataforma::desde1252(QuitaBlancosFinal(TablaFP[sz(r.ultima)].vista())));
    // The title blinks and ends shown, not a degree's name.
    ASSERT_TRUE(f->controles().TimerParpadeo->isActive());
    // Nine ticks of the blink timer must still leave the title's own text.
    for (int t = 1; t <= 9; ++t)
        f->TimerParpadeoTimer();
    EXPECT_EQ(f->controles().PanelCarSel->text(),
              plataforma::desde1252(QuitaBlancosFinal(TablaFP[sz(r.ultima)].vista())));
    // Index 0 is unused. Entries 1 to 8 must have text, those with a code must show exactly that
    // text, and entry 4 joins texts 298 and 46 with a space.
    const int textos[] = {0, 317, 277, 319, 0, 321, 322, 82, 272};
    for (std::size_t i = 1; i <= 8; ++i) {
        EXPECT_FALSE(f->fp().controles().MenuFpTit[i]->text().trimmed().isEmpty()) << i;
        if (textos[i]) {
            EXPECT_EQ(f->fp().controles().MenuFpTit[i]->text(), TextoQ(textos[i])) << i;
        }
    }
    EXPECT_EQ(f->fp().controles().MenuFpTit[4]->text(),
              TextoQ(298) + QStringLiteral(" ") + TextoQ(46));

    // Requirements show one non-empty row per requirement of the chosen title.
    f->fp().MenuFPTit2Click();
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(277));
    EXPECT_EQ(f->fp().controles().listSelFP->count(),
              static_cast<int>(RequisitosFP(r.ultima).size()));
    EXPECT_GT(f->fp().controles().listSelFP->count(), 0);
    for (const QString& l : filas(f->fp().controles().listSelFP))
        EXPECT_FALSE(l.trimmed().isEmpty());

    // Modules show at least MinLineasModulos rows, and row 1 has text.
    f->fp().MenuFPTit3Click();
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(312));
    EXPECT_GE(f->fp().controles().listSelFP->count(), MinLineasModulos);
    EXPECT_FALSE(f->fp().controles().listSelFP->item(1)->text().trimmed().isEmpty());

    // Printed, the lines follow the listing's last line and stop at its end.
    for (const int antes : {-7, 10, MaxFilasListado - 3, MaxFilasListado}) {
        // Prints the current list from several starting counts. A negative start counts as 0 and
        // the total is capped at MaxFilasListado: starting at 10 with 20 rows gives 30, and
        // starting at MaxFilasListado - 3 gives MaxFilasListado.
        f->fp().estado().Impreso.n = antes;
        f->fp().DetalleTituloFP(true, 3);
        EXPECT_EQ(
            f->fp().estado().Impreso.n,
            std::min(std::max(antes, 0) + f->fp().controles().listSelFP->count(), MaxFilasListado))
            << antes;
    }

    // Esc in the families list: back to the menu.
    f->fp().menuFP1Click();
    // Reopens the families list so Esc reaches the list itself. Esc must hide the list and the
    // title menu, show the FP menu again and leave FP mode.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f->fp().controles().listSelFP, &esc);
    EXPECT_TRUE(f->controles().PanelFP->isVisible());
    EXPECT_FALSE(f->fp().controles().listSelFP->isVisible());
    EXPECT_TRUE(f->controles().PanelFP->isVisible());
    EXPECT_FALSE(f->fp().controles().PanelFpTit->isVisible());
    EXPECT_FALSE(f->estado().ModoFP);
}

// A click on a family freezes the highlight; coming back to the window
// releases it, and the pointer moves it again.
TEST_P(ExploradorFP, VolverALaVentanaSueltaLaFamiliaCongelada) {
    // Hovering row 2 moves the highlight. A click on row 0 then freezes it against hovering until
    // FormActivate clears ListaFijada.
    f->fp().menuFP1Click();
    const QListWidget* familias = f->fp().controles().listSelFP;
    ASSERT_GE(familias->count(), 3);
    f->fp().listSelFPMouseMove(2);
    EXPECT_EQ(familias->currentRow(), 2);
    f->fp().listSelFPMouseUp(0, true);
    f->fp().listSelFPMouseMove(2);
    EXPECT_EQ(familias->currentRow(), 0);
    f->FormActivate();
    EXPECT_FALSE(f->fp().estado().ListaFijada);
    f->fp().listSelFPMouseMove(2);
    EXPECT_EQ(familias->currentRow(), 2);
}

TEST_P(ExploradorFP, CentrosDeUnaRegionYVueltaAlMenuDelTitulo) {
    // Centres by region for a title with a long listing: the map and the back button show, and the
    // title menu hides.
    abreTitulo(tituloLargo());
    f->fp().MenuFPTit1Click();
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_TRUE(f->fp().controles().BotRetrocederFP->isVisible());
    EXPECT_FALSE(f->fp().controles().PanelFpTit->isVisible());
    // The region with the most centres.
    int llena = 0, mas = 0;
    // Clicks each region that has a map point and keeps the one whose grid has the most rows. A
    // single row reading Texto(292) counts as no centres.
    for (int region = 1; region <= 19; ++region) {
        const QPoint p = prueba::PuntoDeRegion(region);
        if (p.isNull())
            continue;
        f->mapaClick(p.x(), p.y());
        const int n = f->lugares().controles().reja->rowCount();
        const bool nada =
            n == 1 && f->lugares().controles().reja->item(0, 0)->text() == TextoQ(292);
        if (!nada && n > mas)
            mas = n, llena = region;
    }
    ASSERT_GT(llena, 0);
    const QPoint p = prueba::PuntoDeRegion(llena);
    // Clicking that region again must show its grid under heading 323, store the region and fill
    // the first cell.
    f->mapaClick(p.x(), p.y());
    EXPECT_TRUE(f->lugares().controles().reja->isVisible());
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(323));
    EXPECT_EQ(f->estado().RegionElegida, llena);
    EXPECT_FALSE(f->lugares().controles().reja->item(0, 0)->text().trimmed().isEmpty());

    // Back returns from the centres to the title menu, hiding the grid and the map.
    f->fp().BotRetrocederFPClick();
    EXPECT_TRUE(f->fp().controles().PanelFpTit->isVisible());
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());
    EXPECT_FALSE(f->controles().mapa->isVisible());
}

TEST_P(ExploradorFP, ListadoLargoPideRegionesYVerTodoNunca) {
    const int t = tituloLargo();
    ASSERT_GT(t, 0);
    abreTitulo(t);

    // Show all: on screen, never printed, however long.
    f->fp().MenuFPTitTodoClick();
    // Show all fills the list on screen past LimiteListadoFP rows without printing or opening the
    // print panel, and MostrarTodoFP ends false.
    EXPECT_EQ(impresiones, 0);
    EXPECT_FALSE(f->lugares().controles().PanelImp->isVisible());
    EXPECT_FALSE(f->fp().estado().MostrarTodoFP);
    const QStringList todo = filas(f->fp().controles().listSelFP);
    EXPECT_GT(todo.size(), LimiteListadoFP);
    // The observations heading, Texto(324) after "- ", must be followed by an empty row, and the
    // requirements heading must be present too.
    const int observaciones = static_cast<int>(todo.indexOf(QStringLiteral("- ") + TextoQ(324)));
    ASSERT_GE(observaciones, 0);
    EXPECT_TRUE(todo[observaciones + 1].isEmpty());
    EXPECT_TRUE(todo.contains(QStringLiteral("- ") + TextoQ(277)));

    // Print: the region picker opens instead.
    f->fp().MenuFPTit5Click();
    // Printing this title opens the region picker instead of printing, and hides the title menu.
    EXPECT_EQ(impresiones, 0);
    ASSERT_TRUE(f->lugares().controles().PanelImp->isVisible());
    EXPECT_TRUE(f->estado().EligiendoRegiones);
    EXPECT_FALSE(f->fp().controles().PanelFpTit->isVisible());
    std::vector<int> conCentros;
    // Takes the first two regions that have centres for the title and a point on the map; two are
    // needed to check the order.
    for (int region = 1; region <= 19 && conCentros.size() < 2; ++region)
        if (centrosEnRegion(t, region) > 0 && !prueba::PuntoDeRegion(region).isNull())
            conCentros.push_back(region);
    ASSERT_EQ(conCentros.size(), 2U);
    // Clicks the second region, then the first, then the second again; the repeat adds no row, so
    // two remain.
    for (int region : {conCentros[1], conCentros[0], conCentros[1]}) {
        const QPoint p = prueba::PuntoDeRegion(region);
        f->mapaClick(p.x(), p.y());
    }
    ASSERT_EQ(f->lugares().controles().ListImp->count(), 2); // a region already picked is ignored
    // Picked, removed, picked again: the picker's order.
    f->lugares().controles().ListImp->setCurrentRow(0);
    // The picker lists conCentros[1] and then [0]. Removing row 0 and clicking conCentros[1] again
    // appends it, so the stored order becomes [0] then [1].
    f->lugares().ListImpClick();
    const QPoint p = prueba::PuntoDeRegion(conCentros[1]);
    f->mapaClick(p.x(), p.y());
    ASSERT_EQ(f->lugares().controles().ListImp->count(), 2);
    const auto elegidas = f->lugares().estado().RegionesImpresion.regiones();
    ASSERT_EQ(elegidas.size(), 2U);
    EXPECT_EQ(elegidas[0], conCentros[0]);
    EXPECT_EQ(elegidas[1], conCentros[1]);

    // Accept prints once, closes the picker and returns to the title menu.
    f->lugares().BotAceptarClick();
    EXPECT_EQ(impresiones, 1);
    EXPECT_FALSE(f->lugares().controles().PanelImp->isVisible());
    EXPECT_FALSE(f->estado().EligiendoRegiones);
    EXPECT_TRUE(f->fp().controles().PanelFpTit->isVisible());
    const ListadoImpreso& impreso = f->fp().estado().Impreso;
    EXPECT_EQ(impreso.negritas[0], 6); // four headings and two regions
    // Region headings start with "***", one per chosen region. The first names the first region in
    // capitals, taken from columns 3 to 12 of its TablaComunida row.
    QStringList regiones;
    for (int i = 1; i <= impreso.n; ++i)
        if (impreso.lineas[sz(i)].vista().starts_with("***"))
            regiones << plataforma::desde1252(impreso.lineas[sz(i)].vista());
    ASSERT_EQ(regiones.size(), 2);
    EXPECT_TRUE(regiones[0].contains(
        plataforma::desde1252(Mayusculas1252(TablaComunida[sz(conCentros[0])].columnas(3, 12)))));
    // Requirements, modules and centres printed whole, none running into the
    // next column.
    const QString lectura = prueba::EnOrdenDeLectura(grabadora);
    // Every printed line, with spaces collapsed, must appear in the recorded page read in order,
    // and no text may cross into another column.
    for (int i = 1; i <= impreso.n; ++i)
        EXPECT_TRUE(
            lectura.contains(plataforma::desde1252(impreso.lineas[sz(i)].vista()).simplified()))
            << impreso.lineas[sz(i)].vista();
    EXPECT_EQ(prueba::TextosQueCruzan(grabadora), QStringList());
}

TEST_P(ExploradorFP, UnaImpresionSinCentrosEnLasRegionesElegidasLoDice) {
    const int t = tituloLargo();
    ASSERT_GT(t, 0);
    abreTitulo(t);
    // Prints the long title for one region that has a map point but no centres for it; the test
    // stops if every region teaches the title.
    f->fp().MenuFPTit5Click();
    ASSERT_TRUE(f->lugares().controles().PanelImp->isVisible());
    // A region of the map where the title is not taught.
    int sin = 0;
    for (int region = 1; region <= 19 && sin == 0; ++region)
        if (centrosEnRegion(t, region) == 0 && !prueba::PuntoDeRegion(region).isNull())
            sin = region;
    ASSERT_GT(sin, 0) << "every region teaches title " << t;
    const QPoint p = prueba::PuntoDeRegion(sin);
    f->mapaClick(p.x(), p.y());
    ASSERT_EQ(f->lugares().controles().ListImp->count(), 1);
    f->lugares().BotAceptarClick();
    ASSERT_EQ(impresiones, 1);
    const ListadoImpreso& impreso = f->fp().estado().Impreso;
    // Under the centres' heading, the one line that says there are none.
    const std::string cabecera = "-" + Mayusculas1252(Texto(317));
    // Finds the last line starting with "-" and the capitalised Texto(317). Every non-blank line
    // after it must be the single SinCentros line.
    int linea = 0;
    for (int i = 1; i <= impreso.n; ++i)
        if (impreso.lineas[sz(i)].vista().starts_with(cabecera))
            linea = i;
    ASSERT_GT(linea, 0);
    std::vector<std::string> debajo;
    for (int i = linea + 1; i <= impreso.n; ++i)
        if (!EsBlanco(impreso.lineas[sz(i)].vista()))
            debajo.push_back(QuitaBlancosFinal(impreso.lineas[sz(i)].vista()));
    ASSERT_FALSE(Texto(TextoPropio::SinCentros).empty());
    EXPECT_EQ(debajo, std::vector<std::string>{QuitaBlancosFinal(Texto(TextoPropio::SinCentros))});
}

TEST_P(ExploradorFP, PorLugaresYVueltaAlMenu) {
    // By places: FP mode with titles in the grid and the map shown. Back clears both flags and
    // returns to the FP menu.
    f->fp().controles().MenuFP2->click();
    EXPECT_TRUE(f->estado().ModoFP);
    EXPECT_TRUE(f->estado().FPPorLugares);
    EXPECT_TRUE(f->estado().RejillaConTitulos);
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->controles().PanelFP->isVisible());
    f->fp().BotRetrocederFPClick();
    EXPECT_TRUE(f->controles().PanelFP->isVisible());
    EXPECT_FALSE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->estado().FPPorLugares);
    EXPECT_FALSE(f->estado().RejillaConTitulos);
}

TEST_P(ExploradorFP, DobleClicEnLaRejillaAbreSoloFilasDeTitulo) {
    f->fp().controles().MenuFP2->click();
    // Grid row r reads TituloDeFila[r + 1], so only row 1 holds a title. Row 0 reads zero, row 2
    // reads 999 past the FP lines, and rows -1 and 5000 are outside, so none of them leaves the
    // grid.
    const int titulo = TitulosDeFamilia(1).primera;
    f->lugares().estado().TituloDeFila.fill(0);
    f->lugares().estado().TituloDeFila[2] = titulo;
    f->lugares().estado().TituloDeFila[3] = 999; // past "FP"
    f->lugares().controles().reja->setRowCount(3);
    f->lugares().controles().reja->show();
    for (int fila : {0, 2, -1, 5000}) {
        f->fp().rejaDblClick(fila);
        EXPECT_TRUE(f->lugares().controles().reja->isVisible()) << fila;
        EXPECT_FALSE(f->fp().controles().PanelFpTit->isVisible()) << fila;
    }
    // Row 1 opens the title menu for that title and resets TituloDesdeRejilla and both grid flags.
    f->fp().rejaDblClick(1);
    EXPECT_TRUE(f->fp().controles().PanelFpTit->isVisible());
    EXPECT_EQ(f->fp().estado().TituloFPElegido, titulo);
    EXPECT_FALSE(f->fp().estado().TituloDesdeRejilla);
    EXPECT_FALSE(f->estado().RejillaConTitulos);
    EXPECT_FALSE(f->estado().FPPorLugares);

    // Another title: the pop-up opens the clicked title, not the grid's.
    f->fp().MenuFPTit6Click();
    // A title then picked from the first family's pop-up replaces the grid's title; it is the
    // family's last line.
    f->fp().listSelFPMouseUp(0, true);
    const RangoTitulos r = TitulosDeFamilia(f->fp().estado().IndiceOrden[0]);
    ASSERT_GT(r.num(), 0);
    f->fp().ListTitFPClick(r.num() - 1);
    EXPECT_EQ(f->fp().estado().TituloFPElegido, r.ultima);
}

// "Otro título" clicked where it is drawn: after a grid's title, with or
// without a family chosen earlier, the student is back at the families with
// no pop-up; after a family's title, that family's pop-up opens again.
TEST_P(ExploradorFP, OtroTituloVuelveALasFamiliasSiElTituloVinoDeLaRejilla) {
    // Each case reaches the title menu either through a family's title opened by abreTitulo, or,
    // for the grid cases, by MenuFpTit7Click and then a double click on grid row 1, which holds
    // titulo.
    const int titulo = TitulosDeFamilia(1).primera;
    const struct {
        const char* caso;
        bool familiaAntes, deRejilla;
    } casos[] = {
        {"rejilla", false, true},
        {"familia y luego rejilla", true, true},
        {"familia", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.familiaAntes)
            abreTitulo(TitulosDeFamilia(2).primera);
        if (c.deRejilla) {
            f->fp().MenuFpTit7Click();
            f->fp().controles().MenuFP2->click();
            f->lugares().estado().TituloDeFila.fill(0);
            f->lugares().estado().TituloDeFila[2] = titulo;
            f->lugares().controles().reja->setRowCount(2);
            f->lugares().controles().reja->show();
            f->fp().rejaDblClick(1);
        }
        ASSERT_TRUE(f->fp().controles().PanelFpTit->isVisible());
        // pulsaEnMedio must hit the button itself. The families list then shows every family under
        // CabeceraFamilias; the pop-up, its hint and the explanation show only when the title came
        // from a family.
        QPushButton* otro = f->fp().controles().MenuFpTit[6];
        ASSERT_EQ(prueba::pulsaEnMedio(otro), otro);
        EXPECT_TRUE(f->fp().controles().listSelFP->isVisible());
        EXPECT_EQ(f->fp().controles().listSelFP->count(), NumFamiliasFP);
        EXPECT_EQ(f->controles().PanelSelTit->text(), ui::texto(CabeceraFamilias()));
        EXPECT_EQ(f->fp().controles().ListTitFP->isVisible(), !c.deRejilla);
        EXPECT_EQ(f->fp().controles().Labeltitulo->isVisible(), !c.deRejilla);
        EXPECT_EQ(f->fp().controles().ListFPExpli->isVisible(), !c.deRejilla);
        if (!c.deRejilla) {
            EXPECT_GT(f->fp().controles().ListTitFP->count(), 0);
        }
        // Calls MenuFpTit7Click before the next case, as the grid cases also do at their start.
        f->fp().MenuFpTit7Click();
    }
}

TEST_P(ExploradorFP, UnTituloDeLaListaDeUnLugarSeAbreConDobleClic) {
    // Enters FP by places through the handler directly.
    f->fp().menuFP2Click();
    // A place's localities, then its centres with their titles.
    int region = 1;
    // Picks the first region other than 9 and 13 that has a map point.
    for (; region <= 19; ++region)
        if (region != 9 && region != 13 && !prueba::PuntoDeRegion(region).isNull())
            break;
    const QPoint p = prueba::PuntoDeRegion(region);
    // The first click on the place list enters localities mode. The second, on its first locality,
    // shows that place's grid of centres and titles.
    f->mapaClick(p.x(), p.y());
    ASSERT_TRUE(f->lugares().controles().ListSelLugFP->isVisible());
    f->lugares().controles().ListSelLugFP->setCurrentRow(0);
    f->lugares().ListSelLugFPClick();
    ASSERT_TRUE(f->lugares().estado().ModoLocalidades);
    f->lugares().controles().ListSelLugFP->setCurrentRow(0);
    f->lugares().ListSelLugFPClick();
    ASSERT_TRUE(f->lugares().controles().reja->isVisible());
    // Grid row r reads TituloDeFila[r + 1]. The first row with a title must come after row 0,
    // which is the centre's own row.
    int fila = -1;
    for (int r = 0; r < f->lugares().controles().reja->rowCount() && fila < 0; ++r)
        if (f->lugares().estado().TituloDeFila[sz(r + 1)] > 0)
            fila = r;
    ASSERT_GE(fila, 1);
    const int titulo = f->lugares().estado().TituloDeFila[sz(fila + 1)];
    // The row's cell shows the title without trailing blanks, cut to 44 characters.
    EXPECT_EQ(
        f->lugares().controles().reja->item(fila, 0)->text().trimmed(),
        plataforma::desde1252(QuitaBlancosFinal(TablaFP[sz(titulo)].vista())).left(44).trimmed());
    f->fp().rejaDblClick(0); // the centre's own row
    EXPECT_TRUE(f->lugares().controles().reja->isVisible());
    // Double-clicking the title row opens its title menu and hides the grid.
    f->fp().rejaDblClick(fila);
    EXPECT_TRUE(f->fp().controles().PanelFpTit->isVisible());
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());
    EXPECT_EQ(f->fp().estado().TituloFPElegido, titulo);
    // Its centres by region, from there.
    f->fp().MenuFPTit1Click();
    // From that title, centres by region on the same map point give the centres grid headed 323.
    f->mapaClick(p.x(), p.y());
    EXPECT_TRUE(f->lugares().controles().reja->isVisible());
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(323));
}

TEST_P(ExploradorFP, PaginaDeLaRegionSoloHttpConServidor) {
    // Region 1's page opens once over http with a host. Empty, blank and path-only addresses open
    // nothing, and the address is put back for later tests. Region 5000 opens nothing either, so
    // the count stays at one.
    f->lugares().estado().RegionElegida = 1;
    f->lugares().BotInternetCMouseUp();
    ASSERT_EQ(webs.size(), 1U);
    EXPECT_EQ(webs[0].scheme(), QStringLiteral("http"));
    EXPECT_FALSE(webs[0].host().isEmpty());
    const Cadena<60> antes = WebComunidad[1];
    for (const char* mala : {"", "   ", "/etc/passwd"}) {
        WebComunidad[1] = mala;
        f->lugares().BotInternetCMouseUp();
    }
    WebComunidad[1] = antes;
    f->lugares().estado().RegionElegida = 5000;
    f->lugares().BotInternetCMouseUp();
    EXPECT_EQ(webs.size(), 1U);
}

// Where no browser starts, the region's and the university's pages say so
// in the program's language, with the address to type.
TEST_P(ExploradorFP, SinNavegadorLaPaginaSeAvisaConSuDireccion) {
    // The browser stub records the address and then reports that it did not open.
    servicios.s.navegador = [this](const QUrl& u, const std::function<void()>& siNoAbre) {
        webs.push_back(u);
        siNoAbre();
    };
    const QString aviso = TextoQ(TextoPropio::SinNavegador);
    ASSERT_FALSE(aviso.isEmpty());
    f->lugares().estado().RegionElegida = 1;
    f->carreras().estado().UniversidadElegida = 1;
    // Both the region's page and the university's must give exactly one non-error message: the
    // warning, a newline and the address.
    for (const auto& pulsa : {std::function<void()>([&] { f->lugares().BotInternetCMouseUp(); }),
                              std::function<void()>([&] { f->carreras().BotIntUniMouseUp(); })}) {
        prueba::grabador().vaciar();
        webs.clear();
        pulsa();
        ASSERT_EQ(webs.size(), 1U);
        ASSERT_EQ(prueba::grabador().mensajes.size(), 1U);
        EXPECT_FALSE(prueba::grabador().mensajes[0].esError);
        EXPECT_EQ(prueba::grabador().mensajes[0].texto,
                  aviso + QLatin1Char('\n') + webs[0].toString());
    }
    prueba::grabador().vaciar();
}

// Runs every ExploradorFP test for languages 0 to 3.
INSTANTIATE_TEST_SUITE_P(Idiomas, ExploradorFP, ::testing::Values(0, 1, 2, 3));

TEST(ExploradorFPPdf, ListadoDeUnTituloEnUnPdf) {
    QString titulo;
    // Prints the first family's first title to a PDF. If the picker opens, region 1 is chosen and
    // accepted.
    const QString t = prueba::ImprimeEnPdf(QStringLiteral("titulo_fp.pdf"), [&](TForm1& f) {
        f.fp().menuFP1Click();
        f.fp().listSelFPMouseUp(0, true);
        f.fp().ListTitFPClick(0);
        titulo = f.controles().PanelCarSel->text();
        f.fp().MenuFPTit5Click();
        // A short listing prints at once; a long one is printed for the
        // first region that the picker gets.
        if (f.estado().EligiendoRegiones) {
            const QPoint p = prueba::PuntoDeRegion(1);
            f.mapaClick(p.x(), p.y());
            f.lugares().BotAceptarClick();
        }
    });
    // An empty text means pdftotext did not run, so the test is skipped rather than failed.
    if (t.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    // The PDF must hold the title's first 20 characters and texts 277, 312 and 324.
    EXPECT_TRUE(t.contains(titulo.left(20))) << t.toStdString();
    for (int n : {277, 312, 324})
        EXPECT_TRUE(t.contains(TextoQ(n))) << n;
}
