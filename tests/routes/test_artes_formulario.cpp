// The explorer's arts studies and Grado diagram on the generated
// installation, offscreen, in the four languages: the lists and their views,
// the plastic-arts specialties and map, the printouts (on a recording
// surface and once in a real PDF), and the diagram stepped tick by tick.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/ui/servicios_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

using namespace sendalia;

namespace {

// Drives the explorer window offscreen through the arts studies and the Grado diagram, once per
// language index 0 to 3 given by GetParam. The two helpers read a list widget's rows as shown or
// trimmed at both ends. The fixture clicks the information button each time the window opens, so
// the four arts buttons are reachable, and it can rebuild the installation in a temporary folder
// with one list writable, so that a test can rewrite that list and reopen it. Printouts go to the
// fixture's recording surface and counter, and double-clicked addresses go to its web list. The
// diagram is stepped by calling its timer slots directly, one call per tick, instead of waiting
// for the timers.
QStringList filas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList recortadas(const QListWidget* l) {
    QStringList r;
    for (const QString& s : filas(l))
        r << s.trimmed();
    return r;
}

class ArtesEnElExplorador : public prueba::ExploradorInstalado {
protected:
    void alAbrir() override { f->BotInformacionClick(); }
    // The installation as links, but for one list of the language in use,
    // copied so that it can be written; the window opened on it. The path of
    // that list, empty on failure.
    QString copiaConSuLista(const char* nombre) {
        const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
        const QString sub = QString::fromStdString(sendalia::CarpetaDeIdioma(GetParam()))
                                .replace(QLatin1Char('\\'), QLatin1Char('/'));
        // An empty language subfolder means the lists sit at the root, so "." is created instead,
        // which always exists inside the temporary folder.
        if (!QDir(copia_.path()).mkpath(sub.isEmpty() ? QStringLiteral(".") : sub))
            return {};
        // Files are linked, not copied, so the installation is never written; the empty entry
        // covers the root files shared by all languages.
        for (const QString& s : {QString(), sub})
            for (const QString& n : QDir(origen.filePath(s)).entryList(QDir::Files))
                QFile::link(origen.filePath(s + n), copia_.filePath(s + n));
        const QString lista = copia_.filePath(sub + QString::fromLatin1(nombre));
        // The link made just above is removed first, since QFile::copy fails when the target
        // already exists, and writing through a link would change the installation.
        QFile::remove(lista);
        if (!QFile::copy(origen.filePath(sub + QString::fromLatin1(nombre)), lista))
            return {};
        // The window opens only once the writable list is in place, so it reads the copy.
        abre(copia_.path());
        return lista;
    }
    // A language copy is written with the castellano file beside it, given
    // the same lines: a copy is read against the castellano file's line
    // count (its link to the installation gives way to a file of its own).
    void escribe(const QString& fichero, const QByteArray& contenido) {
        escribeSolo(fichero, contenido);
        const QString original = copia_.filePath(QFileInfo(fichero).fileName());
        // For the castellano language both paths name the same file and it is written only once.
        if (QFileInfo(original) != QFileInfo(fichero)) {
            // Removing first matters: writing to the link would follow it into the installation.
            QFile::remove(original);
            escribeSolo(original, contenido);
        }
    }
    static void escribeSolo(const QString& fichero, const QByteArray& contenido) {
        QFile f(fichero);
        // An ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }

private:
    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir copia_;
};

// One arts button as a member pointer into ArtesControles, its expected art, and the UI text slot
// of its title.
struct CasoArte {
    QPushButton* ArtesControles::*boton;
    Arte arte;
    int titulo;
};
const CasoArte Casos[] = {
    {&ArtesControles::BotArtesPlas, Arte::Plasticas, 529},
    {&ArtesControles::BotMusica, Arte::Musica, 530},
    {&ArtesControles::BotDanza, Arte::Danza, 531},
    {&ArtesControles::BotDramatico, Arte::Dramatico, 532},
};

} // namespace

TEST_P(ArtesEnElExplorador, CadaListaConSusTresVistasYLaVuelta) {
    for (const CasoArte& c : Casos) {
        SCOPED_TRACE(c.titulo);
        // Each button must be enabled after the information menu opens.
        QPushButton* b = f->artes().controles().*c.boton;
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_TRUE(f->estado().ModoArtes);
        EXPECT_EQ(f->artes().estado().ArteElegido, c.arte);
        EXPECT_FALSE(f->controles().PanelMenu->isVisible());
        EXPECT_EQ(f->controles().PanelCarSel->text(), TextoQ(c.titulo));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f->artes().controles().BotArtesTit, f->artes().controles().BotArtesEsp,
                 f->artes().controles().BotArtesLug, f->controles().ListSel})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // Titles: a heading first, drawn apart.
        const QStringList titulos = filas(f->controles().ListSel);
        // A heading and at least two more lines, so an almost empty list fails.
        ASSERT_GT(titulos.size(), 2);
        EXPECT_TRUE(titulos[0].startsWith(QLatin1Char('-')));
        // The heading row is drawn in dark red, unlike the rows under it.
        EXPECT_EQ(f->controles().ListSel->item(0)->foreground().color(), QColor(128, 0, 0));
        // The "f1" marker that ends the titles is never shown.
        EXPECT_FALSE(titulos.contains(QStringLiteral("f1")));

        f->artes().controles().BotArtesEsp->click();
        // Plastic-arts specialties go to the region list, all 17 of them, and leave the main list
        // as it was.
        if (c.arte == Arte::Plasticas) {
            EXPECT_TRUE(f->controles().ListComunidad->isVisible());
            EXPECT_EQ(f->controles().ListComunidad->count(), EspecialidadesPlasticas);
            EXPECT_EQ(filas(f->controles().ListSel), titulos); // the list keeps what it showed
        } else {
            EXPECT_GT(f->controles().ListSel->count(), 1);
            EXPECT_NE(filas(f->controles().ListSel), titulos);
        }
        EXPECT_TRUE(f->controles().ListSel->toolTip().isEmpty());

        f->artes().controles().BotArtesLug->click();
        if (c.arte == Arte::Plasticas) {
            // Plastic places are picked on the map, so the specialty list hides again.
            EXPECT_TRUE(f->controles().mapa->isVisible());
            EXPECT_FALSE(f->controles().ListComunidad->isVisible());
            EXPECT_TRUE(f->controles().ListSel->toolTip().isEmpty());
        } else {
            // Other arts show places as a selectable list with a hand cursor and a tooltip, since
            // addresses open on double-click.
            EXPECT_GT(f->controles().ListSel->count(), 2);
            EXPECT_EQ(f->controles().ListSel->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(f->controles().ListSel->toolTip().isEmpty());
            EXPECT_TRUE(f->estado().ListaSeleccionable);
        }
        f->artes().controles().BotArtesTit->click();
        // Back to titles gives exactly the first rows again.
        EXPECT_EQ(filas(f->controles().ListSel), titulos);

        // Going back ends arts mode, forgets the art and hides every arts view.
        f->controles().BotRetroceder->click();
        EXPECT_FALSE(f->estado().ModoArtes);
        EXPECT_EQ(f->artes().estado().ArteElegido, Arte::Ninguna);
        EXPECT_TRUE(f->controles().PanelMenu->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f->artes().controles().BotArtesTit, f->artes().controles().BotArtesEsp,
                 f->artes().controles().BotArtesLug, f->controles().PanelCarSel,
                 f->controles().ListComunidad, f->controles().mapa, f->controles().PanelSel})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

TEST_P(ArtesEnElExplorador, SoloLasDireccionesSeAbrenConDobleClic) {
    for (QPushButton* b : {f->artes().controles().BotMusica, f->artes().controles().BotDramatico}) {
        webs.clear();
        b->click();
        f->artes().controles().BotArtesLug->click();
        // Counts rows starting with "http"; each double-click must add one web only for those
        // rows.
        int direcciones = 0;
        for (int r = 0; r < f->controles().ListSel->count(); ++r) {
            f->controles().ListSel->setCurrentRow(r);
            const bool web =
                f->controles().ListSel->item(r)->text().startsWith(QLatin1String("http"));
            direcciones += web;
            f->ListSelDblClick();
            ASSERT_EQ(static_cast<int>(webs.size()), direcciones) << r;
            if (web) {
                // The address opened is the row text without its padding.
                EXPECT_EQ(webs.back().toString(),
                          f->controles().ListSel->item(r)->text().trimmed());
            }
        }
        // Each of both lists holds more than five addresses in every language.
        EXPECT_GT(direcciones, 5);
        // No degree card opens from an arts list.
        EXPECT_FALSE(f->carreras().controles().PanelCar->isVisible());
        // Back to the menu before the next art's button is clicked.
        f->controles().BotRetroceder->click();
    }
}

TEST_P(ArtesEnElExplorador, CentrosPlasticosPorEspecialidadYPorRegion) {
    f->artes().controles().BotArtesPlas->click();
    f->artes().controles().BotArtesEsp->click();
    int conCentros = 0;
    for (int k = 0; k < f->controles().ListComunidad->count(); ++k) {
        f->controles().ListComunidad->setCurrentRow(k);
        // A specialty counts only when both the chosen index and the panel title follow the
        // clicked row.
        f->ListComunidadClick();
        if (f->artes().estado().EspecialidadElegida == k &&
            f->controles().PanelSelTit->text() == f->controles().ListComunidad->item(k)->text())
            ++conCentros;
        // Plastic-arts centre lists are never selectable.
        EXPECT_FALSE(f->estado().ListaSeleccionable);
    }
    EXPECT_EQ(conCentros, EspecialidadesPlasticas);
    const QStringList ultima = filas(f->controles().ListSel);
    ASSERT_FALSE(ultima.isEmpty());
    // The last specialty's centres start with a region heading.
    EXPECT_TRUE(ultima[0].startsWith(QLatin1String("- ")));

    // Every region on the map lists its own centres, Ceuta and Melilla too.
    f->artes().controles().BotArtesLug->click();
    int centros = 0;
    for (int region = 1; region <= 19; ++region) {
        // A null point means no map point was found for that region.
        const QPoint p = prueba::PuntoDeRegion(region);
        ASSERT_FALSE(p.isNull()) << region;
        f->mapaClick(p.x(), p.y());
        EXPECT_TRUE(f->controles().mapa->isVisible());
        // The title is the region's name with trailing blanks removed and converted from code page
        // 1252.
        EXPECT_EQ(f->controles().PanelSelTit->text(),
                  plataforma::desde1252(QuitaBlancosFinal(NombreRegion(region))));
        const QStringList l = filas(f->controles().ListSel);
        EXPECT_FALSE(l.isEmpty()) << region;
        for (const QString& s : l)
            centros += s.startsWith(QLatin1String("-   "));
    }
    // Each centre of the list once, none lost to a region.
    const ArtesEstado& artes = f->artes().estado();
    const std::size_t todos =
        CentrosPlasticos(ListaArte(artes.LineasArte, artes.NumArtesPlas)).size();
    EXPECT_GT(todos, 40u);
    // Summed over the 19 regions, the centres equal those parsed from the loaded lines, so each
    // centre falls under exactly one region.
    EXPECT_EQ(static_cast<std::size_t>(centros), todos);
}

TEST_P(ArtesEnElExplorador, CadaListaImpresaConSusEncabezadosEnNegrita) {
    for (const CasoArte& c : Casos) {
        SCOPED_TRACE(c.titulo);
        // Reset per art so the bold lines and the count belong to this printout only.
        grabadora = {};
        impresiones = 0;
        (f->artes().controles().*c.boton)->click();
        f->findChild<QPushButton*>(QStringLiteral("BotImprimirN"))->click();
        EXPECT_EQ(impresiones, 1);
        // Print mode is left again once the printout is done.
        EXPECT_FALSE(f->estado().ModoImpresion);
        // The list shows what was printed: the title, an empty line, the rest.
        const QStringList l = filas(f->controles().ListSel);
        ASSERT_GT(l.size(), 10);
        EXPECT_EQ(l[0], TextoQ(c.titulo));
        EXPECT_EQ(l[1], QString());
        const ListadoImpreso& impreso = f->artes().estado().Impreso;
        // The printed buffer counts one line fewer than the rows shown.
        EXPECT_EQ(impreso.n, l.size() - 1);
        int encabezados = 0;
        for (const QString& s : l)
            encabezados += s.startsWith(QLatin1Char('-'));
        // negritas[0] holds how many bold headings were printed, capped at 90; headings are the
        // lines starting with a dash.
        EXPECT_EQ(impreso.negritas[0], std::min(encabezados, 90));
        const QStringList b = prueba::Negritas(grabadora);
        // The first line after the blank one reaches the surface in bold.
        EXPECT_TRUE(b.contains(l[2].trimmed())) << l[2].toStdString();
        for (const QString& s : l)
            EXPECT_NE(s.left(2), QStringLiteral("f2"));
        f->controles().BotRetroceder->click();
    }
}

TEST_P(ArtesEnElExplorador, ElDiagramaPasoAPasoConClicsYEscape) {
    VistaDiagramaGrado& d = f->diagramaGrado();
    f->controles().menunuevo0->click();
    EXPECT_TRUE(d.controles().PanelGrado->isVisible());
    // Menu buttons stay disabled while the diagram is open.
    for (QPushButton* b : {f->controles().MenuCarUni1, f->controles().menuCarUni3,
                           f->controles().Menui3, f->controles().menui2, f->controles().Menui4,
                           f->controles().menui6, f->controles().menui5})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(d.controles().LabelG[7]->text(), TextoQ(666) + QStringLiteral(" ") + TextoQ(665));
    EXPECT_EQ(d.controles().LabelGT->text().remove(QLatin1Char('\n')), TextoQ(671));
    EXPECT_TRUE(d.controles().Timergrado->isActive());
    // One slot call is one tick: the first shows text 539 at width 0 and stops the step timer.
    d.TimergradoTimer();
    EXPECT_FALSE(d.controles().Timergrado->isActive());
    EXPECT_EQ(d.controles().LabelGTexto->text(), TextoQ(539));
    EXPECT_EQ(d.controles().LabelGTexto->width(), 0);
    // Each text tick uncovers two more pixels.
    d.TimerfraseTimer();
    EXPECT_EQ(d.controles().LabelGTexto->width(), 2);

    // Esc and a burst of clicks while a panel is being uncovered.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape does not close the diagram.
    QCoreApplication::sendEvent(f.get(), &esc);
    EXPECT_TRUE(d.controles().PanelGrado->isVisible());
    // Four clicks reach step 4; five ticks leave panel 3 partly narrowed.
    for (int i = 0; i < 4; ++i)
        d.controles().BotAvanza->click();
    for (int t = 0; t < 5; ++t)
        d.TimergradoTimer();
    QWidget* mueve3 = d.controles().PanelMueve[2];
    EXPECT_EQ(mueve3->objectName(), QStringLiteral("Panelmueve3"));
    // Taken mid-step; it must still be above 0 to prove the step was unfinished.
    const int ancho = mueve3->width();
    // Thirty clicks stop at step 9, the last one.
    for (int i = 0; i < 30; ++i)
        d.controles().BotAvanza->click();
    EXPECT_EQ(d.estado().PasoGrado, 9);
    // One tick at step 9 disables the arrow and stops the step timer, and every covering panel is
    // hidden.
    d.TimergradoTimer();
    EXPECT_FALSE(d.controles().BotAvanza->isEnabled());
    EXPECT_FALSE(d.controles().Timergrado->isActive());
    EXPECT_GT(ancho, 0);
    for (QWidget* c : d.controles().PanelMueve)
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();

    // Finishing hides the diagram, stops the text timer and enables the arrow and the menu buttons
    // again.
    d.controles().BotAcabarG->click();
    EXPECT_FALSE(d.controles().PanelGrado->isVisible());
    EXPECT_FALSE(d.controles().Timerfrase->isActive());
    EXPECT_TRUE(d.controles().BotAvanza->isEnabled());
    for (QPushButton* b : {f->controles().MenuCarUni1, f->controles().menuCarUni3,
                           f->controles().Menui3, f->controles().menui2, f->controles().Menui4,
                           f->controles().menui6, f->controles().menui5})
        EXPECT_TRUE(b->isEnabled());
    // Opened again, the diagram is covered again from the start.
    f->controles().menunuevo0->click();
    // Reopening starts at step 0 with the first panel showing and panel 6 back at its full 345
    // pixels.
    EXPECT_EQ(d.estado().PasoGrado, 0);
    EXPECT_TRUE(d.controles().PanelMueve[0]->isVisible());
    EXPECT_EQ(d.controles().PanelMueve[5]->width(), 345);
    d.controles().BotAcabarG->click();
}

// Once its own panel has gone, a box of the diagram shows all four sides:
// no panel still covering a later part reaches over its border.
TEST_P(ArtesEnElExplorador, CadaCajaDescubiertaMuestraSusCuatroBordes) {
    VistaDiagramaGrado& d = f->diagramaGrado();
    f->controles().menunuevo0->click();
    std::set<int> vistas;
    for (int paso = 0; paso <= AnimacionGrado::UltimoPaso; ++paso) {
        if (paso > 0)
            d.controles().BotAvanza->click();
        // Runs each step to its end, at most 1000 ticks, so every panel of that step is gone.
        for (int t = 0; t < 1000 && d.controles().Timergrado->isActive(); ++t)
            d.TimergradoTimer();
        for (const CajaGrado& c : CajasGrado) {
            if (d.controles().PanelMueve[static_cast<std::size_t>(c.panel)]->isVisible())
                continue;
            vistas.insert(c.panel);
            // The box grown by one pixel on each side, so a panel touching its border also fails.
            const QRect borde = QRect(c.r.x, c.r.y, c.r.ancho, c.r.alto).adjusted(-1, -1, 1, 1);
            for (QWidget* p : d.controles().PanelMueve)
                EXPECT_FALSE(p->isVisible() && p->geometry().intersects(borde))
                    << "step " << paso << ": " << p->objectName().toStdString()
                    << " over the box of panel " << c.panel;
        }
    }
    // Distinct panels seen equal the number of boxes, so each box has its own panel and every box
    // is uncovered by the last step.
    EXPECT_EQ(vistas.size(), CajasGrado.size());
    d.controles().BotAcabarG->click();
}

TEST_P(ArtesEnElExplorador, UnaListaCambiadaSeLeeDeNuevoAlAbrirla) {
    const QString danza = copiaConSuLista("danza");
    ASSERT_FALSE(danza.isEmpty());
    f->artes().controles().BotDanza->click();
    const QStringList antes = filas(f->controles().ListSel);
    // CRLF lines: two titles before "f1", one specialty, one place after "f2".
    escribe(danza, "-New titles\r\nOne\r\nf1\r\nSpec\r\nf2\r\nPlace\r\n");
    // Clicking the button again rereads the file rather than showing the old lines.
    f->artes().controles().BotDanza->click();
    EXPECT_NE(filas(f->controles().ListSel), antes);
    EXPECT_EQ(recortadas(f->controles().ListSel),
              (QStringList{QStringLiteral("-New titles"), QStringLiteral("One")}));
    f->artes().controles().BotArtesLug->click();
    EXPECT_EQ(recortadas(f->controles().ListSel), QStringList{QStringLiteral("Place")});
}

TEST_P(ArtesEnElExplorador, UnaImpresionMasLargaQueSuBufferSeCorta) {
    // Nine hundred drama schools of seven specialties each: nine printed
    // lines apiece, far more than the print buffer holds.
    const QString drama = copiaConSuLista("dramatico");
    ASSERT_FALSE(drama.isEmpty());
    // Seven specialty names after the suffix line, so "1234567" names all seven.
    QByteArray contenido = "-Drama\r\nf1\r\nf2\r\nSchools\r\n : s\r\n";
    for (int d = 1; d <= 7; ++d)
        contenido += " D" + QByteArray::number(d) + "\r\n";
    for (int i = 0; i < 900; ++i)
        contenido += "-School                  900000000      1234567\r\n";
    escribe(drama, contenido);
    f->artes().controles().BotDramatico->click();
    f->findChild<QPushButton*>(QStringLiteral("BotImprimirN"))->click();
    EXPECT_EQ(impresiones, 1);
    const ListadoImpreso& impreso = f->artes().estado().Impreso;
    // The printout stops at the buffer's capacity instead of growing past it.
    EXPECT_EQ(impreso.n, static_cast<int>(TablaImpresion::capacidad));
    // The list shows the cut printout plus one row, as for any printout.
    EXPECT_EQ(f->controles().ListSel->count(), impreso.n + 1);
    // The bold count also stops at its cap of 90.
    EXPECT_EQ(impreso.negritas[0], 90);
}

// One run per language index, read by GetParam in the fixture.
INSTANTIATE_TEST_SUITE_P(Idiomas, ArtesEnElExplorador, ::testing::Values(0, 1, 2, 3));

TEST(ArtesPdf, LaListaDeArtesPlasticasSeImprimeEnUnPdf) {
    QStringList impresas;
    const QString pdf = prueba::ImprimeEnPdf(QStringLiteral("artesplas.pdf"), [&](TForm1& f) {
        f.BotInformacionClick();
        f.artes().BotArtesPlasClick();
        f.artes().imprimeArtes();
        impresas = filas(f.controles().ListSel);
    });
    // An empty result means the PDF's text could not be read, so nothing can be checked.
    if (pdf.isEmpty())
        GTEST_SKIP() << "pdftotext did not run";
    // Whitespace is collapsed in both texts, so line breaks and spacing on the pages do not
    // matter.
    const QString t = pdf.simplified();
    ASSERT_GT(impresas.size(), 100);
    // Every printed line is on the pages, the last centre's too.
    for (int i = 2; i < impresas.size(); ++i)
        EXPECT_TRUE(t.contains(impresas[i].simplified())) << impresas[i].toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("EA de Ceuta")));
}
