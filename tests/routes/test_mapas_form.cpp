// The explorer's maps, places and centres on the generated installation,
// offscreen, in the four languages: hover labels, the map click in each
// mode, the print-region picker, the places' two steps with the telephone
// column, Catalonia's comarcas with Barcelona's areas, Madrid's zones, and
// a place's printout. SENDALIA_CAPTURAS names a folder for screenshots.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace sendalia;

namespace {

// The first pixel of `valor` on a grid, scanning columns; (0, 0) when none.
template <class Rejilla> QPoint puntoDe(const Rejilla& r, int alto, int valor) {
    // Columns are the outer loop, so the leftmost pixel of the value wins. Both indexes start at
    // 1, and the grid is indexed [x][y].
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= alto; ++y)
            if (r[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == valor)
                return {x, y};
    // A null point tells the caller that no cell of the grid holds the value.
    return {};
}

void mueve(QWidget* w, QPoint p) {
    // The widget gets p shifted by (-1, -1) as its local position, against 1-based grid points,
    // and p as its global one. sendEvent delivers the event at once, without an event loop.
    QMouseEvent e(QEvent::MouseMove, QPointF(p - QPoint(1, 1)), QPointF(p), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void pulsa(QWidget* w, QPoint p) {
    // Same positions as mueve, but a left press. The map reacts to a press, so no release is sent.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p - QPoint(1, 1)), QPointF(p), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QString celda(const QTableWidget* t, int fila, int columna) {
    const QTableWidgetItem* i = t->item(fila, columna);
    // A cell that was never filled has no item, and it reads as an empty string rather than
    // crashing the comparison.
    return i ? i->text() : QString();
}

// A vocational title taught in more than one of region `region`'s places.
int tituloConCentros(int region) {
    LugaresRegion l;
    LugaresDeRegion(region, l);
    const FuenteCentros fuente =
        FuenteDe(Variante::Explorador, CodigoDeIndice(l.primerCodigo).fichero());
    // Static, so every call reuses one buffer. CentrosDeTitulo overwrites it on each title.
    static FilasCentros filas;
    for (int t = 1; t <= NumFP; ++t) {
        CentrosDeTitulo(Variante::Explorador, fuente, l, t, filas);
        if (filas.num > 4)
            return t;
    }
    return 0;
}

class Mapas : public prueba::ExploradorInstalado {
protected:
    // Zero-length transitions, so a panel shown by a click is already in place when the next line
    // checks it.
    void antesDelExplorador() override { plataforma::entorno().duracionTransiciones = 0; }
    void SetUp() override {
        ExploradorInstalado::SetUp();
        // A null form means the base setup failed, so no printer is installed.
        if (!f)
            return;
        // Each print recorded alone.
        servicios.s.impresora = [this](const auto& trabajo) {
            ++impresiones;
            grabadora = {};
            return trabajo(grabadora);
        };
    }
    void TearDown() override {
        // Takes the final screenshot while the form still exists, before the base teardown.
        captura("fin");
        ExploradorInstalado::TearDown();
    }
    void captura(const char* nombre) {
        const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
        // Screenshots are taken only when the variable names a folder and the form exists.
        if (dir.isEmpty() || !f)
            return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name ends in "/language", and section() drops it. "TheX/2" with
        // nombre "espana" is saved as "TheX_2_espana.png".
        f->grab().save(
            QStringLiteral("%1/%2_%3_%4.png")
                .arg(dir, QString::fromLatin1(info->name()).section(QLatin1Char('/'), 0, 0))
                .arg(GetParam())
                .arg(QString::fromLatin1(nombre)));
    }
    void porLugares() {
        f->lugares().EntraPorLugares();
        ASSERT_TRUE(f->controles().mapa->isVisible());
    }
    void clicRegion(int region) {
        // Spain's grid has 196 rows. Asserting the point keeps a region missing from the grid from
        // becoming a press at (0, 0).
        const QPoint p = puntoDe(RejillaEspana, 196, region);
        ASSERT_FALSE(p.isNull()) << region;
        pulsa(f->controles().mapa, p);
    }
    QStringList filasLista(const QListWidget* l) const {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
};

} // namespace

TEST_P(Mapas, EveryHoverNamesItsRegionComarcaOrZone) {
    f->lugares().EntraPorLugares();
    // Regions 1..19 each set RegionMapa and show their name, converted from code page 1252.
    for (int r = 1; r <= 19; ++r) {
        const QPoint p = puntoDe(RejillaEspana, 196, r);
        mueve(f->controles().mapa, p);
        EXPECT_EQ(f->estado().RegionMapa, r);
        EXPECT_TRUE(f->controles().PanelMapa->isVisible());
        EXPECT_EQ(f->controles().PanelMapa->text(), plataforma::desde1252(NombreRegion(r))) << r;
        // Near the pointer and wide enough for the whole name.
        const QPoint puntero = f->controles().mapa->pos() + p;
        EXPECT_LT((f->controles().PanelMapa->geometry().center() - puntero).manhattanLength(), 160)
            << r;
        EXPECT_GE(f->controles().PanelMapa->width(),
                  f->controles().PanelMapa->fontMetrics().horizontalAdvance(
                      f->controles().PanelMapa->text()))
            << r;
    }
    captura("espana");
    // Past the grid the label neither moves nor changes; on it but off
    // Spain it empties and the region is 0.
    const QRect antes = f->controles().PanelMapa->geometry();
    const QString texto = f->controles().PanelMapa->text();
    // Column 282 lies past the 281 scanned columns and row 197 past the 196 rows, so both moves
    // fall off the grid.
    mueve(f->controles().mapa, {282, 50});
    mueve(f->controles().mapa, {50, 197});
    EXPECT_EQ(f->controles().PanelMapa->geometry(), antes);
    EXPECT_EQ(f->controles().PanelMapa->text(), texto);
    // Value 0 finds a grid cell that is on the map but outside Spain.
    const QPoint mar = puntoDe(RejillaEspana, 196, 0);
    mueve(f->controles().mapa, mar);
    EXPECT_EQ(f->estado().RegionMapa, 0);
    EXPECT_TRUE(f->controles().PanelMapa->text().isEmpty());

    // Region 9 swaps in Catalonia's map, a 220-row grid with comarcas 1..41.
    clicRegion(9);
    ASSERT_TRUE(f->lugares().controles().mapac->isVisible());
    for (int c = 1; c <= 41; ++c) {
        mueve(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, c));
        EXPECT_EQ(f->lugares().estado().RegionMapa, c);
        // Comarca names carry trailing blanks, which are dropped before comparing.
        EXPECT_EQ(f->controles().PanelMapa->text(), plataforma::desde1252(QuitaBlancosFinal(
                                                        NombresComarcas[std::size_t(c)].vista())));
        // Over a comarca the cursor is a pointing hand, and off one it returns to an arrow.
        EXPECT_EQ(f->lugares().controles().mapac->cursor().shape(), Qt::PointingHandCursor);
    }
    captura("cataluna");
    mueve(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, 0));
    EXPECT_EQ(f->lugares().estado().RegionMapa, 0);
    EXPECT_TRUE(f->controles().PanelMapa->text().isEmpty());
    EXPECT_EQ(f->lugares().controles().mapac->cursor().shape(), Qt::ArrowCursor);

    // Steps back to the map of Spain so region 13 opens Madrid's zone map, zones 1..28.
    f->lugares().RetrocedeLugaresFP();
    clicRegion(13);
    ASSERT_TRUE(f->lugares().controles().mapam->isVisible());
    for (int z = 1; z <= 28; ++z) {
        mueve(f->lugares().controles().mapam, puntoDe(RejillaMadrid, 220, z));
        EXPECT_EQ(f->lugares().estado().RegionMapa, z);
        EXPECT_EQ(f->controles().PanelMapa->text(), plataforma::desde1252(RotuloZona(z)));
        EXPECT_GE(f->controles().PanelMapa->width(), 250);
        // The label, widened for zone captions, must not run past the form's right edge.
        EXPECT_LE(f->controles().PanelMapa->geometry().right(), f->width());
    }
    captura("madrid");
    // (300, 300) lies past the 281 columns, so no zone is under it, yet the widened label keeps
    // its width.
    mueve(f->lugares().controles().mapam, {300, 300});
    EXPECT_EQ(f->lugares().estado().RegionMapa, 0);
    EXPECT_GE(f->controles().PanelMapa->width(), 250); // the width stays

    // Off the maps the label goes.
    mueve(f->controles().Panelinicio, {5, 5});
    EXPECT_FALSE(f->controles().PanelMapa->isVisible());
}

TEST_P(Mapas, TheApplicationHintGoesToTheLabel) {
    // The hint sets the text even before any map is shown.
    f->MuestraHintMapa(QStringLiteral("una pista"));
    EXPECT_EQ(f->controles().PanelMapa->text(), QStringLiteral("una pista"));
    f->lugares().EntraPorLugares();
    clicRegion(1);
    ASSERT_TRUE(f->lugares().controles().BotInternetC->isVisible());
    mueve(f->lugares().controles().BotInternetC, {3, 3});
    // Hovering a button writes UI text 231 into the label but does not make it visible.
    EXPECT_EQ(f->controles().PanelMapa->text(), TextoQ(231));
    EXPECT_FALSE(f->controles().PanelMapa->isVisible()); // shown only by a map
}

TEST_P(Mapas, PickerAddsEachRegionOnceAndRemovesRows) {
    int aceptadas = 0;
    std::vector<int> regiones;
    // With no picker open, every region is printed.
    EXPECT_EQ(f->lugares().RegionesAImprimir().size(), 19u); // no picker: every region
    // The callback runs on accept and reads the picks while they still exist. After accepting, the
    // list is emptied.
    f->lugares().AbreSelectorRegiones([&] {
        ++aceptadas;
        regiones = f->lugares().RegionesAImprimir();
    });
    EXPECT_TRUE(f->lugares().controles().PanelImp->isVisible());
    EXPECT_TRUE(f->controles().mapa->isVisible());
    // The second 5 is refused, so three rows remain: 5, 12 and 3.
    for (int r : {5, 12, 5, 3})
        clicRegion(r);
    ASSERT_EQ(f->lugares().controles().ListImp->count(), 3);
    // Row 1 shows columns 3..60 of region 12's entry in TablaComunida.
    EXPECT_EQ(f->lugares().controles().ListImp->item(1)->text(),
              plataforma::desde1252(TablaComunida[12].columnas(3, 60)));
    captura("selector");
    // Removing row 0 drops 5, so 5 may be picked again and goes to the end, giving 12, 3, 5.
    f->lugares().controles().ListImp->setCurrentRow(0);
    f->lugares().ListImpClick();
    ASSERT_EQ(f->lugares().controles().ListImp->count(), 2);
    clicRegion(5); // removed, so it comes back at the end
    f->lugares().BotAceptarClick();
    EXPECT_EQ(aceptadas, 1);
    EXPECT_EQ(regiones, (std::vector<int>{12, 3, 5}));
    // Accepting closes the picker, hides the map and empties the list.
    EXPECT_FALSE(f->lugares().controles().PanelImp->isVisible());
    EXPECT_FALSE(f->controles().mapa->isVisible());
    EXPECT_EQ(f->lugares().controles().ListImp->count(), 0);
}

TEST_P(Mapas, PlacesLocalitiesCentresAndBack) {
    f->lugares().EntraPorLugares();
    // A region of several places: Andalusia.
    clicRegion(1);
    EXPECT_EQ(f->estado().RegionElegida, 1);
    EXPECT_FALSE(f->controles().mapa->isVisible());
    EXPECT_TRUE(f->lugares().controles().ListSelLugFP->isVisible());
    EXPECT_TRUE(f->estado().ListaSeleccionable);
    const QStringList lugares = filasLista(f->lugares().controles().ListSelLugFP);
    // The list must hold exactly the places that the state counts.
    ASSERT_EQ(lugares.size(), f->lugares().estado().Lugares.num);
    ASSERT_GT(lugares.size(), 1);

    // A click with no row chosen does nothing.
    f->lugares().controles().ListSelLugFP->setCurrentRow(-1);
    f->lugares().ListSelLugFPClick();
    EXPECT_FALSE(f->lugares().estado().ModoLocalidades);
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());

    f->lugares().controles().ListSelLugFP->setCurrentRow(1);
    // Choosing a place turns the same list into its localities and stores the place name in code
    // page 1252.
    f->lugares().ListSelLugFPClick();
    ASSERT_TRUE(f->lugares().estado().ModoLocalidades);
    const QStringList localidades = filasLista(f->lugares().controles().ListSelLugFP);
    ASSERT_GT(localidades.size(), 0);
    EXPECT_FALSE(
        f->lugares().controles().reja->isVisible()); // the first step only lists localities
    EXPECT_EQ(f->lugares().estado().NombreLugar, plataforma::a1252(lugares[1]));

    // A locality in the middle, so the grid can scroll to it.
    const int ultima = static_cast<int>(localidades.size()) / 2;
    f->lugares().controles().ListSelLugFP->setCurrentRow(ultima);
    f->lugares().ListSelLugFPClick();
    ASSERT_TRUE(f->lugares().controles().reja->isVisible());
    EXPECT_EQ(f->controles().PanelSelTit->text(), lugares[1].trimmed());
    const int filas = f->lugares().controles().reja->rowCount();
    ASSERT_GT(filas, 3);
    // Centre rows begin with "-" and carry no title; title rows name theirs.
    int centros = 0;
    for (int r = 0; r < filas; ++r) {
        // TituloDeFila is 1-based, so grid row r reads entry r + 1.
        const int t = f->lugares().estado().TituloDeFila[static_cast<std::size_t>(r + 1)];
        const QString texto = celda(f->lugares().controles().reja, r, 0);
        if (texto.startsWith(QLatin1Char('-'))) {
            ++centros;
            EXPECT_EQ(t, 0) << r;
        } else if (!texto.trimmed().isEmpty()) {
            ASSERT_GT(t, 0) << r;
            // Title rows must show their title exactly as TablaFP spells it once converted to code
            // page 1252.
            EXPECT_EQ(plataforma::a1252(texto), TablaFP[static_cast<std::size_t>(t)].vista()) << r;
        }
    }
    EXPECT_GT(centros, 0);
    // Scrolled to the chosen locality: its first centre is at the top, or
    // on show when the listing ends too soon for that.
    int primera = -1;
    // Finds the first centre row whose text after the leading '-' starts with the chosen locality.
    for (int r = 0; r < filas && primera < 0; ++r)
        if (celda(f->lugares().controles().reja, r, 0)
                .mid(1)
                .startsWith(localidades[ultima].trimmed()))
            primera = r;
    ASSERT_GE(primera, 0);
    const int arriba = f->lugares().controles().reja->rowAt(0);
    // Either that row is at the top, or it is below the top and the last row is already in view,
    // so the grid could not scroll further.
    EXPECT_TRUE(arriba == primera ||
                (arriba < primera && f->lugares().controles().reja->viewport()->rect().contains(
                                         f->lugares().controles().reja->visualItemRect(
                                             f->lugares().controles().reja->item(filas - 1, 0)))))
        << arriba << " " << primera;
    captura("centros");

    // The telephone column comes and goes; rows and top row stay.
    const int alto = f->lugares().controles().reja->rowAt(0);
    // Column 1 of row 0 starts blank, fills after the first click and blanks again after the
    // second, and the row count holds throughout.
    EXPECT_TRUE(celda(f->lugares().controles().reja, 0, 1).trimmed().isEmpty());
    f->lugares().controles().botTelefono->click();
    EXPECT_FALSE(celda(f->lugares().controles().reja, 0, 1).trimmed().isEmpty());
    EXPECT_EQ(f->lugares().controles().reja->rowCount(), filas);
    captura("telefonos");
    f->lugares().controles().botTelefono->click();
    EXPECT_TRUE(celda(f->lugares().controles().reja, 0, 1).trimmed().isEmpty());
    EXPECT_EQ(f->lugares().controles().reja->rowCount(), filas);
    EXPECT_EQ(f->lugares().controles().reja->rowAt(0), alto);

    // Back: the places again; back again: the map; back again: the menu.
    EXPECT_TRUE(f->lugares().RetrocedeLugaresFP());
    EXPECT_FALSE(f->lugares().estado().ModoLocalidades);
    EXPECT_EQ(f->lugares().controles().ListSelLugFP->count(), lugares.size());
    EXPECT_TRUE(f->lugares().RetrocedeLugaresFP());
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->lugares().controles().ListSelLugFP->isVisible());
    EXPECT_FALSE(f->lugares().RetrocedeLugaresFP());
    EXPECT_TRUE(f->controles().PanelFP->isVisible());
    EXPECT_FALSE(f->estado().FPPorLugares);
}

TEST_P(Mapas, CataloniaComarcasBarcelonaAreasAndMadridZones) {
    f->lugares().EntraPorLugares();
    // Region 9 sets MapaCataluna and shows the comarca map instead of a list of places.
    clicRegion(9);
    EXPECT_TRUE(f->lugares().estado().MapaCataluna);
    EXPECT_FALSE(f->lugares().controles().ListSelLugFP->isVisible());
    EXPECT_TRUE(f->lugares().controles().mapac->isVisible());

    // Off a comarca nothing happens.
    pulsa(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, 0));
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());

    // Barcelona opens its areas instead of listing; the fifth row is inert.
    pulsa(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, ComarcaBarcelona));
    EXPECT_TRUE(f->lugares().controles().listBarcelona->isVisible());
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());
    captura("barcelona");
    // Row 4 is clicked to show that it lists nothing. Row 0 selects PrimeraAreaBarcelona, and the
    // title shows NombresComarcas[42].
    f->lugares().controles().listBarcelona->setCurrentRow(4);
    f->lugares().listBarcelonaClick();
    EXPECT_FALSE(f->lugares().controles().reja->isVisible());
    f->lugares().controles().listBarcelona->setCurrentRow(0);
    f->lugares().listBarcelonaClick();
    EXPECT_EQ(f->lugares().estado().ComarcaElegida, PrimeraAreaBarcelona);
    ASSERT_TRUE(f->lugares().controles().reja->isVisible());
    EXPECT_GT(f->lugares().controles().reja->rowCount(), 0);
    EXPECT_EQ(f->controles().PanelSelTit->text(),
              plataforma::desde1252(QuitaBlancosFinal(NombresComarcas[42].vista())));
    // Closing the area list hides it so the comarca map can take clicks again.
    f->lugares().BotCerrarClick();
    EXPECT_FALSE(f->lugares().controles().listBarcelona->isVisible());

    // A comarca lists its centres at once, each under its code.
    const int comarca = 1;
    // A comarca other than Barcelona lists at once. Each '-' row must match an LU4 entry with that
    // comarca's code whose columns 2..45 equal the text after the '-'.
    pulsa(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, comarca));
    EXPECT_EQ(f->lugares().estado().ComarcaElegida, comarca);
    ASSERT_GT(f->lugares().controles().reja->rowCount(), 0);
    captura("comarca");
    for (int r = 0; r < f->lugares().controles().reja->rowCount(); ++r)
        if (celda(f->lugares().controles().reja, r, 0).startsWith(QLatin1Char('-'))) {
            bool hallado = false;
            for (int k = 1; k <= NumLU4 && !hallado; ++k)
                hallado = ComarcaLU4[std::size_t(k)] == CodigoComarca(comarca) &&
                          plataforma::desde1252(TablaLU4[std::size_t(k)].columnas(2, 45)) ==
                              celda(f->lugares().controles().reja, r, 0).mid(1);
            EXPECT_TRUE(hallado) << celda(f->lugares().controles().reja, r, 0).toStdString();
        }

    // Back on the map of Spain Barcelona's areas go too.
    pulsa(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, ComarcaBarcelona));
    ASSERT_TRUE(f->lugares().controles().listBarcelona->isVisible());
    // Going back from the area list to the map of Spain also hides the list and its close button.
    EXPECT_TRUE(f->lugares().RetrocedeLugaresFP());
    EXPECT_FALSE(f->lugares().controles().listBarcelona->isVisible());
    EXPECT_FALSE(f->lugares().controles().BotCerrar->isVisible());
    // Madrid sets MapaMadrid and clears MapaCataluna, so only one regional map flag is set.
    clicRegion(13);
    EXPECT_TRUE(f->lugares().estado().MapaMadrid);
    EXPECT_FALSE(f->lugares().estado().MapaCataluna);
    int listadas = 0;
    // Each of zones 1..28 must select itself and fill the grid with at least one row. Zones leave
    // the title label empty.
    for (int z = 1; z <= 28; ++z) {
        pulsa(f->lugares().controles().mapam, puntoDe(RejillaMadrid, 220, z));
        EXPECT_EQ(f->lugares().estado().ZonaElegida, z);
        listadas += f->lugares().controles().reja->isVisible() &&
                    f->lugares().controles().reja->rowCount() > 0;
    }
    EXPECT_EQ(listadas, 28);
    EXPECT_TRUE(f->controles().PanelSelTit->text().isEmpty());
}

TEST_P(Mapas, ByTitleTheRegionsCentresOrTheEmptyRow) {
    f->lugares().EntraPorLugares();
    // Clearing FPPorLugares switches to browsing by title, so a region click lists the chosen
    // title's centres.
    f->estado().FPPorLugares = false; // browsing by title
    // Andalusia is given a title with more than 4 centre rows, so the listing has several places.
    f->fp().estado().TituloFPElegido = tituloConCentros(1);
    ASSERT_GT(f->fp().estado().TituloFPElegido, 0);
    clicRegion(1);
    EXPECT_EQ(f->controles().PanelSelTit->text(), TextoQ(323));
    ASSERT_TRUE(f->lugares().controles().reja->isVisible());
    ASSERT_GT(f->lugares().controles().reja->rowCount(), 1);
    EXPECT_TRUE(celda(f->lugares().controles().reja, 0, 0)
                    .startsWith(QStringLiteral("- "))); // a place heading
    for (int r = 0; r < f->lugares().controles().reja->rowCount(); ++r)
        EXPECT_LE(celda(f->lugares().controles().reja, r, 0).size(), 44);
    // The blank row closing each place shows nothing in the narrow telephone
    // column (its 60 blanks would show as an elided "…").
    int separadores = 0;
    for (int r = 0; r < f->lugares().controles().reja->rowCount(); ++r)
        if (celda(f->lugares().controles().reja, r, 0).trimmed().isEmpty()) {
            ++separadores;
            EXPECT_EQ(celda(f->lugares().controles().reja, r, 1), QString()) << r;
        }
    EXPECT_GT(separadores, 0);

    // Printing appends the region's block instead.
    f->estado().ModoImpresion = true;
    ListadoImpreso& impreso = f->lugares().estado().Impreso;
    // Resetting the count makes the block's size the whole of Impreso.
    impreso.n = 0;
    const int filas = f->lugares().controles().reja->rowCount();
    clicRegion(1);
    f->estado().ModoImpresion = false;
    EXPECT_EQ(impreso.n, filas + 2);
    EXPECT_TRUE(impreso.lineas[1].vista().starts_with("***  "));

    // A title taught nowhere: the single row of UI text 292.
    int sinCentros = 0;
    // The title taught nowhere is the first whose row is empty in all four centre tables, 1..4.
    for (int t = 1; t <= NumFP && !sinCentros; ++t) {
        bool vacia = true;
        for (std::size_t m = 1; m <= 4; ++m)
            vacia = vacia && FilaDeTitulo(CentrosFP[m], t).empty();
        if (vacia)
            sinCentros = t;
    }
    ASSERT_GT(sinCentros, 0);
    f->fp().estado().TituloFPElegido = sinCentros;
    // Region 5 is clicked with that title, so the grid holds one row with UI text 292.
    clicRegion(5);
    ASSERT_EQ(f->lugares().controles().reja->rowCount(), 1);
    EXPECT_EQ(celda(f->lugares().controles().reja, 0, 0), TextoQ(292));
}

TEST_P(Mapas, UniversitiesKeepTheirListsAndCeutaShowsAndalusia) {
    // This reaches the universities mode, whose region click is served by RegionDeCarreras.
    f->BotInformacionClick();
    f->carreras().MenuCarUni3Click();
    // Ceuta's region, 19, selects region 1 and lists its universities.
    clicRegion(19);
    EXPECT_EQ(f->estado().RegionElegida, 1);
    EXPECT_TRUE(f->controles().ListComunidad->isVisible());
    // The name alone, without the region's code digits.
    const QString titulo = f->controles().PanelSelTit->text();
    EXPECT_EQ(titulo, plataforma::desde1252(NombreRegion(1)));
    ASSERT_FALSE(titulo.isEmpty());
    EXPECT_FALSE(titulo[0].isDigit()) << titulo.toStdString();
    // The list holds exactly the entries UniversidadesDeRegion(1, true) returns.
    EXPECT_EQ(f->controles().ListComunidad->count(),
              static_cast<int>(UniversidadesDeRegion(1, true).size()));
}

// Portugal across the border from Extremadura and Andalusia, and the sea
// just off Galicia, as the map paints them: a click there lists nothing, in
// each mode that lists a region.
TEST_P(Mapas, AClickOnPortugalOrTheSeaSelectsNothing) {
    // The installed bitmap is read to find pixels as painted, since the grid alone cannot locate
    // them.
    const QImage dibujo(QStringLiteral(SENDALIA_INSTALL_DIR "/mapa"), "BMP");
    ASSERT_FALSE(dibujo.isNull());
    // The pixel of `color` in row y nearest to x0, going left.
    auto alOeste = [&](QRgb color, int x0, int y) {
        for (int x = x0; x >= 1; --x)
            if ((dibujo.pixel(x, y) | 0xff000000u) == color)
                return QPoint(x, y);
        return QPoint();
    };
    // Two painted colours are searched from fixed starts. A null result fails the test rather than
    // pressing at (0, 0).
    const QPoint portugal = alOeste(qRgb(221, 216, 204), 62, 122);
    const QPoint mar = alOeste(qRgb(200, 226, 244), 30, 45);
    ASSERT_FALSE(portugal.isNull());
    ASSERT_FALSE(mar.isNull());
    // The three modes whose map click lists a region: universities, double degrees and vocational
    // places.
    const std::function<void()> modos[] = {
        [this] { f->carreras().MenuCarUni3Click(); },
        [this] { f->dobles().MenuCarUniDoble2Click(); },
        [this] { f->lugares().EntraPorLugares(); },
    };
    for (const auto& modo : modos) {
        f->BotInformacionClick();
        modo();
        for (const QPoint p : {portugal, mar}) {
            // RegionElegida is cleared before each press, so any selection would show as nonzero.
            f->estado().RegionElegida = 0;
            pulsa(f->controles().mapa, p);
            EXPECT_EQ(f->estado().RegionElegida, 0) << p.x() << "," << p.y();
            EXPECT_TRUE(f->controles().mapa->isVisible());
            EXPECT_FALSE(f->controles().ListComunidad->isVisible());
            EXPECT_FALSE(f->lugares().controles().ListSelLugFP->isVisible());
        }
    }
}

TEST_P(Mapas, APlacePrintsItsCentresWithTelephones) {
    // A comarca where some title runs past the 53 characters of a centre's
    // name with its telephone.
    int comarca = 0;
    // Scans comarcas 1..41 for one with a centre teaching a title longer than 53 characters after
    // trailing blanks are dropped. The last match wins.
    for (int c = 1; c <= 41 && !comarca; ++c)
        for (int k = 1; k <= NumLU4 && !comarca; ++k)
            if (ComarcaLU4[std::size_t(k)] == CodigoComarca(c))
                for (int t : IndiceFP[4].titulos(k, NumFP))
                    if (QuitaBlancosFinal(TablaFP[std::size_t(t)].vista()).size() > 53)
                        comarca = c;
    ASSERT_GT(comarca, 0);
    f->lugares().EntraPorLugares();
    clicRegion(9);
    pulsa(f->lugares().controles().mapac, puntoDe(RejillaCataluna, 220, comarca));
    ASSERT_TRUE(f->controles().BotImprimir->isVisible());
    // A click prints once, and the fixture's printer records that job alone.
    f->controles().BotImprimir->click();
    ASSERT_EQ(impresiones, 1);
    QStringList textos;
    for (const auto& o : grabadora.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto)
            textos << o.texto;
    const QString todo = textos.join(QLatin1Char('\n'));
    // The printout names the comarca after UI text 289 and ": ".
    EXPECT_TRUE(todo.contains(
        TextoQ(289) + QStringLiteral(": ") +
        plataforma::desde1252(QuitaBlancosFinal(NombresComarcas[std::size_t(comarca)].vista()))));
    // Each centre with its whole name and its telephone, bold; titles whole;
    // no line runs into the next column.
    const QString lectura = prueba::EnOrdenDeLectura(grabadora);
    const QString enNegrita = prueba::EnOrdenDeLectura(grabadora, true);
    int centros = 0;
    // Only centres of the comarca that teach some title are printed. Each line is '-', name
    // columns 2..45, a blank and telephone columns 46..54, with whitespace simplified.
    for (int k = 1; k <= NumLU4; ++k)
        if (ComarcaLU4[std::size_t(k)] == CodigoComarca(comarca) &&
            !IndiceFP[4].titulos(k, NumFP).empty()) {
            ++centros;
            const QString linea =
                plataforma::desde1252("-" + std::string(TablaLU4[std::size_t(k)].columnas(2, 45)) +
                                      " " + std::string(TablaLU4[std::size_t(k)].columnas(46, 54)))
                    .simplified();
            EXPECT_TRUE(lectura.contains(linea)) << linea.toStdString();
            EXPECT_TRUE(enNegrita.contains(linea)) << linea.toStdString();
        }
    EXPECT_GT(centros, 0);
    // Grid rows 1..rowCount map to TituloDeFila entries, and every title row must appear whole in
    // the printout.
    for (int r = 1; r <= f->lugares().controles().reja->rowCount(); ++r) {
        const int t = f->lugares().estado().TituloDeFila[std::size_t(r)];
        if (t > 0) {
            EXPECT_TRUE(lectura.contains(
                plataforma::desde1252(TablaFP[std::size_t(t)].vista()).simplified()))
                << t;
        }
    }
    // TextosQueCruzan must report no text crossing into the next column.
    EXPECT_EQ(prueba::TextosQueCruzan(grabadora), QStringList());
}

// Each Mapas test runs once per language index, 0..3, and GetParam gives the index.
INSTANTIATE_TEST_SUITE_P(Idiomas, Mapas, ::testing::Values(0, 1, 2, 3));

TEST(MapasSinIdioma, OneCentreWithOneTitleBeepsOnScreenButPrints) {
    prueba::ServiciosPrueba servicios;
    // The base folder is saved and restored at the end, since loading a language may change it.
    const QString antes = plataforma::carpetaBase();
    prueba::EnIdioma castellano;
    prueba::CargaIdioma(castellano, 0);
    {
        // The form lives in an inner scope so it is destroyed before the global tables edited
        // below are reloaded.
        TForm1 f{servicios.s};
        plataforma::SuperficieGrabadora g;
        int impresiones = 0;
        servicios.s.impresora = [&](const auto& trabajo) {
            ++impresiones;
            return trabajo(g);
        };
        f.FormCreate();
        // One of Madrid's zones reduced to one centre with one title.
        int zona = 1, centro = 0;
        // Zone 1 is cut to its first centre. Any other centre in the zone has its zone code
        // replaced by "zz", so it no longer matches.
        for (int k = 1; k <= NumLU2 && !centro; ++k)
            if (ZonaLU2[std::size_t(k)] == CodigoZona(zona))
                centro = k;
        ASSERT_GT(centro, 0);
        for (int k = 1; k <= NumLU2; ++k)
            if (k != centro && ZonaLU2[std::size_t(k)] == CodigoZona(zona))
                ZonaLU2[std::size_t(k)] = "zz";
        // The kept centre's first title is the only one it keeps.
        const auto titulos = IndiceFP[2].titulos(centro, NumFP);
        ASSERT_FALSE(titulos.empty());
        const int titulo = titulos.front();
        // For every title except that one, the centre is removed from the title's row in
        // CentrosFP[2]. fila[0] holds the count and entries 1..count are packed in place, for
        // example 3 entries [4, centre, 9] become 2 entries [4, 9].
        for (int t = 1; t <= 170; ++t) {
            auto& fila = CentrosFP[2].fila[std::size_t(t)];
            if (t == titulo)
                continue;
            int n = 0;
            for (int i = 1; i <= fila[0]; ++i)
                if (fila[std::size_t(i)] != centro)
                    fila[std::size_t(++n)] = fila[std::size_t(i)];
            fila[0] = static_cast<std::uint16_t>(n);
        }
        // The index is rebuilt from the edited tables before the form reads them.
        IndexaCentrosFP();

        f.lugares().EntraPorLugares();
        pulsa(f.controles().mapa, puntoDe(RejillaEspana, 196, 13));
        // The grid is emptied so that any listing by the next click would show.
        f.lugares().controles().reja->setRowCount(0);
        pulsa(f.lugares().controles().mapam, puntoDe(RejillaMadrid, 220, zona));
        // One centre with one title leaves the grid untouched and shows payuda instead.
        EXPECT_EQ(f.lugares().controles().reja->rowCount(), 0); // the grid stays as it was
        EXPECT_FALSE(f.controles().payuda->isHidden());
        f.controles().BotImprimir->click();
        EXPECT_EQ(impresiones, 1);
        // The print still runs, and Impreso holds 3 lines, among them the title.
        EXPECT_EQ(f.lugares().estado().Impreso.n, 3);
        QString todo;
        for (const auto& o : g.operaciones)
            todo += o.texto + QLatin1Char('\n');
        EXPECT_TRUE(todo.contains(
            plataforma::desde1252(QuitaBlancosFinal(TablaFP[std::size_t(titulo)].vista()))));
    }
    // Reloads the shared tables edited above, so later tests see the installed data.
    RepiteInicializaEnlace();
    plataforma::establecerCarpetaBase(antes);
}

TEST(MapasPdf, APlaceListingPrintsToAPdf) {
    QStringList centros;
    // ImprimeEnPdf runs the lambda on a form and returns the PDF's extracted text, which is empty
    // when pdftotext did not run.
    const QString pdf = prueba::ImprimeEnPdf(QStringLiteral("lugar.pdf"), [&](TForm1& f) {
        f.lugares().EntraPorLugares();
        pulsa(f.controles().mapa, puntoDe(RejillaEspana, 196, 1));
        // A place long enough for the three columns of a landscape page.
        for (int lugar = 0; lugar < f.lugares().estado().Lugares.num &&
                            f.lugares().controles().reja->rowCount() <= 74;
             ++lugar) {
            f.lugares().VuelveALugares();
            f.lugares().controles().ListSelLugFP->setCurrentRow(lugar);
            f.lugares().ListSelLugFPClick();
            f.lugares().controles().ListSelLugFP->setCurrentRow(0);
            f.lugares().ListSelLugFPClick();
        }
        ASSERT_GT(f.lugares().controles().reja->rowCount(), 74);
        // Centre rows are cut to 44 characters, the width a cell may show, and simplified to match
        // the PDF text.
        for (int r = 0; r < f.lugares().controles().reja->rowCount(); ++r)
            if (celda(f.lugares().controles().reja, r, 0).startsWith(QLatin1Char('-')))
                centros << celda(f.lugares().controles().reja, r, 0).left(44).simplified();
        f.controles().BotImprimir->click();
    });
    if (pdf.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    // Extracted text breaks lines differently, so both sides are compared simplified.
    const QString todo = pdf.simplified();
    ASSERT_GT(centros.size(), 0);
    for (const QString& c : centros)
        EXPECT_TRUE(todo.contains(c)) << c.toStdString();
}
