// The Grados of the explorer on the generated installation, offscreen: the
// complete list and its branch box, a Grado's two views, its printout (on a
// recording surface and as a PDF), the way to the bridge screen and the
// back button, in the four languages.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "routes/grados.h"
#include "tests/testutil.h"
#include "tests/ui/navegacion_prueba.h"
#include "tests/ui/servicios_prueba.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

class GradosExplorador : public prueba::ExploradorInstalado {
protected:
    void antesDelExplorador() override { servicios.s.navegacion = &navegacion; }
    void alAbrir() override { f->BotInformacionClick(); }
    QStringList filas(const QListWidget* l) const {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static QStringList comoTexto(const std::vector<std::string>& lineas) {
        QStringList r;
        for (const auto& l : lineas)
            r << plataforma::desde1252(l);
        return r;
    }
    QString nombreGrado(int g) const {
        return plataforma::desde1252(
            QuitaBlancosFinal(TablaCarreraN[static_cast<std::size_t>(g)].vista()));
    }
    // Opens the Grado at row `fila` of the complete list as a click does.
    void abre(int fila) {
        f->controles().ListComunidad->setCurrentRow(fila);
        f->ListComunidadClick();
    }
    std::vector<QPushButton*> botones() const {
        const GradosControles& c = f->grados().controles();
        return {c.BotUni, c.BotReq, c.BotFPGrados, c.BotPonde, c.BotCorte, c.BotImprimirN};
    }

    prueba::NavegacionGrabadora navegacion;
};

} // namespace

TEST_P(GradosExplorador, ListaCompletaYFiltroPorRama) {
    ASSERT_TRUE(f->controles().menunuevo1->isEnabled());
    f->controles().menunuevo1->click();
    EXPECT_FALSE(f->controles().PanelMenu->isVisible());
    EXPECT_TRUE(f->grados().controles().ComboNuevas->isVisible());
    EXPECT_TRUE(f->estado().ModoGrados && f->estado().GradosEnLista);
    ASSERT_GT(NumCarreraN, 150);
    ASSERT_EQ(f->controles().ListComunidad->count(), NumCarreraN);
    EXPECT_EQ(f->controles().ListComunidad->item(NumCarreraN - 1)->text(),
              nombreGrado(NumCarreraN));
    EXPECT_EQ(f->grados().controles().ComboNuevas->count(), 6);
    EXPECT_EQ(f->grados().controles().ComboNuevas->itemText(3), TextoQ(517).trimmed());

    int total = 0;
    for (int rama = 1; rama <= 5; ++rama) {
        f->grados().controles().ComboNuevas->setCurrentIndex(rama);
        f->grados().ComboNuevasChange(rama);
        const std::vector<int> grados = GradosDeRama(rama);
        ASSERT_EQ(f->controles().ListComunidad->count(), static_cast<int>(grados.size())) << rama;
        EXPECT_GT(grados.size(), 10u) << rama;
        total += f->controles().ListComunidad->count();
        // The last row opens the last Grado of the branch, not the Grado at
        // that line of the file.
        abre(f->controles().ListComunidad->count() - 1);
        EXPECT_EQ(f->grados().estado().CarreraElegida, grados.back()) << rama;
        EXPECT_EQ(RamaCarreraN[static_cast<std::size_t>(f->grados().estado().CarreraElegida)],
                  rama);
        EXPECT_EQ(f->controles().PanelSelTit->text(), nombreGrado(grados.back()));
    }
    EXPECT_EQ(total, NumCarreraN);
    f->grados().controles().ComboNuevas->setCurrentIndex(0);
    f->grados().ComboNuevasChange(0);
    EXPECT_EQ(f->controles().ListComunidad->count(), NumCarreraN);

    // Coming back through the menu keeps the box and lists what it shows.
    f->grados().controles().ComboNuevas->setCurrentIndex(2);
    f->controles().BotRetroceder->click();
    f->controles().menunuevo1->click();
    EXPECT_EQ(f->controles().ListComunidad->count(), static_cast<int>(GradosDeRama(2).size()));
}

TEST_P(GradosExplorador, VistasDelGradoElegidoYNadaSinFila) {
    f->controles().menunuevo1->click();
    for (QPushButton* b : botones())
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    // Without a row nothing is shown or chosen.
    f->grados().estado().CarreraElegida = 0;
    f->grados().BotUniClick();
    f->grados().BotReqClick();
    EXPECT_EQ(f->controles().ListSel->count(), 0);
    EXPECT_EQ(f->grados().estado().CarreraElegida, 0);

    const int g = 1;
    abre(g - 1);
    for (QPushButton* b : botones())
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_EQ(f->grados().estado().CarreraElegida, g);
    EXPECT_EQ(filas(f->controles().ListSel), comoTexto(VistaUniversidades(g).lineas));
    EXPECT_EQ(f->controles().ListSel->font().family(), QStringLiteral("Courier New"));
    ASSERT_GT(Items(DatCarnUniversidades[g]).size(), 0u);
    EXPECT_GT(f->controles().ListSel->count(),
              4 + static_cast<int>(Items(DatCarnUniversidades[g]).size()));

    // Heading rows, which begin with '-', are drawn in maroon; the others
    // keep the list's colours.
    f->controles().ListSel->doItemsLayout();
    const QImage dibujo = f->controles().ListSel->viewport()->grab().toImage();
    auto granate = [&](int fila) {
        const QRect r = f->controles().ListSel->visualItemRect(f->controles().ListSel->item(fila)) &
                        dibujo.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = dibujo.pixelColor(x, y);
                if (c.red() > 90 && c.green() < 50 && c.blue() < 50)
                    return true;
            }
        return false;
    };
    EXPECT_FALSE(granate(0));
    EXPECT_TRUE(granate(1));
    EXPECT_FALSE(granate(2));

    f->grados().controles().BotReq->click();
    EXPECT_EQ(filas(f->controles().ListSel), comoTexto(VistaAcceso(g).lineas));
    EXPECT_EQ(f->controles().ListSel->font().family(), QStringLiteral("Times New Roman"));
    // Every subject of the access note has a name.
    for (const QString& l : filas(f->controles().ListSel)) {
        if (l.startsWith(QChar(0x2022))) {
            EXPECT_GT(l.trimmed().size(), 4) << l.toStdString();
        }
    }
    f->grados().controles().BotUni->click();
    EXPECT_EQ(filas(f->controles().ListSel), comoTexto(VistaUniversidades(g).lineas));
}

TEST_P(GradosExplorador, ImpresionDeAmbasVistasConSusEncabezados) {
    f->controles().menunuevo1->click();
    abre(2);
    f->grados().controles().BotReq->click();
    f->controles().BotImprimirN->click();
    EXPECT_EQ(impresiones, 1);
    const ImpresionGrado im = GradoParaImprimir(3);
    // The screen shows the title and both views, as printed.
    EXPECT_EQ(filas(f->controles().ListSel), comoTexto(im.lineas));
    EXPECT_EQ(f->grados().estado().Impreso.n, static_cast<int>(im.lineas.size()) - 1);
    EXPECT_EQ(f->grados().estado().Impreso.negritas[0], 3);
    EXPECT_FALSE(f->estado().ModoImpresion);
    QStringList negritas;
    for (const auto& o : grabadora.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && o.negrita)
            negritas << o.texto.trimmed();
    for (const QString& h : {TextoQ(593), QStringLiteral("-     ") + TextoQ(312),
                             QStringLiteral("-     ") + TextoQ(277)})
        EXPECT_TRUE(negritas.contains(h.trimmed())) << h.toStdString();
    bool titulo = false;
    for (const auto& o : grabadora.operaciones)
        titulo = titulo || o.texto.contains(TextoQ(522) + QStringLiteral(":  ") + nombreGrado(3));
    EXPECT_TRUE(titulo);
}

TEST_P(GradosExplorador, LosTresBotonesAbrenLaPasarelaEnSuVista) {
    f->controles().menunuevo1->click();
    abre(0);
    f->grados().controles().BotCorte->click();
    f->grados().controles().BotPonde->click();
    f->grados().controles().BotFPGrados->click();
    using V = ui::IrPasarela::Vista;
    const V esperadas[] = {V::Corte, V::Ponderacion, V::FP};
    ASSERT_EQ(navegacion.peticiones.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* p = std::get_if<ui::IrPasarela>(&navegacion.peticiones[i]);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->vista, esperadas[i]) << i;
    }
    // The explorer stays where it was under the modal bridge.
    EXPECT_TRUE(f->controles().ListComunidad->isVisible());
    EXPECT_EQ(f->grados().estado().CarreraElegida, 1);
}

TEST_P(GradosExplorador, VolverDeLaListaAlMenuOcultaLoDeLosGrados) {
    f->controles().menunuevo1->click();
    abre(0);
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
    EXPECT_FALSE(f->estado().ModoGrados);
    const auto& c = f->controles();
    const GradosControles& g = f->grados().controles();
    for (QWidget* w : std::initializer_list<QWidget*>{
             g.ComboNuevas, c.ListComunidad, c.PanelSel, c.BotRetroceder, g.BotUni, g.BotReq,
             g.BotFPGrados, g.BotPonde, g.BotCorte, c.BotImprimirN})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f->controles().ListSel->count(), 0);
}

TEST_P(GradosExplorador, RegionSinGradosLoDiceYVuelveAlMapa) {
    f->carreras().MenuCarUni3Click();
    QPoint p;
    for (int x = 1; x <= 281 && p.isNull(); ++x)
        for (int y = 1; y <= 196 && p.isNull(); ++y)
            if (RejillaEspana[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 13)
                p = {x, y};
    ASSERT_FALSE(p.isNull());
    // With Grados every university of the region that teaches one is
    // listed; with none, one line says so and opens nothing.
    f->mapaClick(p.x(), p.y());
    EXPECT_EQ(f->controles().ListComunidad->count(),
              static_cast<int>(UniversidadesDeRegion(13, true).size()));
    f->controles().BotRetroceder->click();
    ASSERT_TRUE(f->controles().mapa->isVisible());
    NumCarreraN = 0;
    f->mapaClick(p.x(), p.y());
    ASSERT_EQ(filas(f->controles().ListComunidad), QStringList{TextoQ(292)});
    EXPECT_FALSE(f->estado().ListaSeleccionable);
    f->controles().ListComunidad->setCurrentRow(0);
    f->ListComunidadClick();
    EXPECT_EQ(f->controles().ListSel->count(), 0);
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().mapa->isVisible());
    EXPECT_FALSE(f->controles().ListComunidad->isVisible());
    f->controles().BotRetroceder->click();
    EXPECT_TRUE(f->controles().PanelMenu->isVisible());
}

TEST_P(GradosExplorador, CadaGradoTieneRamaAsignaturasYMateriasQuePonderan) {
    // The access note names subjects up to 23 of "materiasp".
    ASSERT_GE(NumMateriasP, 23);
    for (int g = 1; g <= NumCarreraN; ++g) {
        const auto gg = static_cast<std::size_t>(g);
        EXPECT_GE(RamaCarreraN[gg], 1) << g;
        EXPECT_LE(RamaCarreraN[gg], 5) << g;
        const VistaGrado v = VistaUniversidades(g);
        // Past the subjects heading, at least three subjects, then the
        // years and credits as written, without a bullet.
        EXPECT_GE(v.lineas.size() - v.negritas.back(), 5u) << g;
        EXPECT_TRUE(v.lineas.back().starts_with(" ") && !EsBlanco(v.lineas.back())) << g;
        EXPECT_EQ(Items(DatCarnUniversidades[gg]).size(), Items(DatCarnNotas[gg]).size()) << g;
    }
}

TEST_P(GradosExplorador, ElGradoSeImprimeEnUnPdf) {
    QTemporaryDir temporal;
    const QString pdf = prueba::RutaPdf(temporal, QStringLiteral("grado%1.pdf").arg(GetParam()));
    servicios.s.impresora = prueba::ImpresoraPdf(pdf);
    f->controles().menunuevo1->click();
    // The Grado taught in most places, so the printout fills columns.
    int fila = 0;
    for (int g = 1; g <= NumCarreraN; ++g)
        if (Items(DatCarnUniversidades[static_cast<std::size_t>(g)]).size() >
            Items(DatCarnUniversidades[static_cast<std::size_t>(fila + 1)]).size())
            fila = g - 1;
    abre(fila);
    f->controles().BotImprimirN->click();
    const QStringList pantalla = filas(f->controles().ListSel);
    ASSERT_GT(pantalla.size(), 74); // past a portrait page
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = prueba::PdfEnOrdenDeLectura(pdf, true);
    if (t.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    // Every line printed whole, read down the columns: a line wider than
    // its column goes on in the next line.
    for (const QString& l : pantalla.mid(1))
        EXPECT_TRUE(t.contains(l.simplified())) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, GradosExplorador, ::testing::Values(0, 1, 2, 3));
