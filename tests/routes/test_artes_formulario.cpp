// The explorer's arts studies and Grado diagram on the generated
// installation, offscreen, in the four languages: the lists and their views,
// the plastic-arts specialties and map, the printouts (on a recording
// surface and once in a real PDF), and the diagram stepped tick by tick.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/idioma_instalado.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "routes/sn98_datos.h"
#include "tests/ui/servicios_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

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

class ArtesEnElExplorador : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        abre(QStringLiteral(SENDALIA_INSTALL_DIR));
    }
    void TearDown() override {
        f.reset();
        prueba::OlvidaIdioma(anterior_);
    }
    void abre(const QString& carpeta) {
        f.reset();
        prueba::grabador().vaciar();
        prueba::CargaIdioma(GetParam(), carpeta);
        f = std::make_unique<TForm1>(servicios.s);
        f->impresora = [this](const auto& trabajo) {
            ++impresiones;
            return trabajo(grabadora);
        };
        f->abreWeb = [this](const QUrl& u) { webs.push_back(u); };
        f->FormCreate();
        ASSERT_FALSE(Terminar);
        f->show();
        f->BotInformacionClick();
    }
    // The installation as links, but for one list of the language in use,
    // copied so that it can be written; the window opened on it. The path of
    // that list, empty on failure.
    QString copiaConSuLista(const char* nombre) {
        const QDir origen(QStringLiteral(SENDALIA_INSTALL_DIR));
        const QString sub = QString::fromLatin1(prueba::CarpetasIdioma[GetParam()])
                                .replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QDir(copia_.path()).mkpath(sub.isEmpty() ? QStringLiteral(".") : sub))
            return {};
        for (const QString& s : {QString(), sub})
            for (const QString& n : QDir(origen.filePath(s)).entryList(QDir::Files))
                QFile::link(origen.filePath(s + n), copia_.filePath(s + n));
        const QString lista = copia_.filePath(sub + QString::fromLatin1(nombre));
        QFile::remove(lista);
        if (!QFile::copy(origen.filePath(sub + QString::fromLatin1(nombre)), lista))
            return {};
        abre(copia_.path());
        return lista;
    }
    static void escribe(const QString& fichero, const QByteArray& contenido) {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }

    prueba::ServiciosPrueba servicios;
    std::unique_ptr<TForm1> f;
    plataforma::SuperficieGrabadora grabadora;
    int impresiones = 0;
    std::vector<QUrl> webs;

private:
    QString anterior_;
    QTemporaryDir copia_;
};

struct CasoArte {
    QPushButton* TForm1::*boton;
    Arte arte;
    int titulo;
};
const CasoArte Casos[] = {
    {&TForm1::BotArtesPlas, Arte::Plasticas, 529},
    {&TForm1::BotMusica, Arte::Musica, 530},
    {&TForm1::BotDanza, Arte::Danza, 531},
    {&TForm1::BotDramatico, Arte::Dramatico, 532},
};

} // namespace

TEST_P(ArtesEnElExplorador, CadaListaConSusTresVistasYLaVuelta) {
    for (const CasoArte& c : Casos) {
        SCOPED_TRACE(c.titulo);
        QPushButton* b = (*f).*c.boton;
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_TRUE(f->ModoArtes);
        EXPECT_EQ(f->ArteElegido, c.arte);
        EXPECT_FALSE(f->PanelMenu->isVisible());
        EXPECT_EQ(f->PanelCarSel->text(), TextoQ(c.titulo));
        for (QWidget* w : std::initializer_list<QWidget*>{f->BotArtesTit, f->BotArtesEsp,
                                                          f->BotArtesLug, f->ListSel})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // Titles: a heading first, drawn apart.
        const QStringList titulos = filas(f->ListSel);
        ASSERT_GT(titulos.size(), 2);
        EXPECT_TRUE(titulos[0].startsWith(QLatin1Char('-')));
        EXPECT_EQ(f->ListSel->item(0)->foreground().color(), QColor(128, 0, 0));
        EXPECT_FALSE(titulos.contains(QStringLiteral("f1")));

        f->BotArtesEsp->click();
        if (c.arte == Arte::Plasticas) {
            EXPECT_TRUE(f->ListComunidad->isVisible());
            EXPECT_EQ(f->ListComunidad->count(), EspecialidadesPlasticas);
            EXPECT_EQ(filas(f->ListSel), titulos); // the list keeps what it showed
        } else {
            EXPECT_GT(f->ListSel->count(), 1);
            EXPECT_NE(filas(f->ListSel), titulos);
        }
        EXPECT_TRUE(f->ListSel->toolTip().isEmpty());

        f->BotArtesLug->click();
        if (c.arte == Arte::Plasticas) {
            EXPECT_TRUE(f->mapa->isVisible());
            EXPECT_FALSE(f->ListComunidad->isVisible());
            EXPECT_TRUE(f->ListSel->toolTip().isEmpty());
        } else {
            EXPECT_GT(f->ListSel->count(), 2);
            EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(f->ListSel->toolTip().isEmpty());
            EXPECT_TRUE(f->ListaSeleccionable);
        }
        f->BotArtesTit->click();
        EXPECT_EQ(filas(f->ListSel), titulos);

        f->BotRetroceder->click();
        EXPECT_FALSE(f->ModoArtes);
        EXPECT_EQ(f->ArteElegido, Arte::Ninguna);
        EXPECT_TRUE(f->PanelMenu->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{f->BotArtesTit, f->BotArtesEsp,
                                                          f->BotArtesLug, f->PanelCarSel,
                                                          f->ListComunidad, f->mapa, f->PanelSel})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

TEST_P(ArtesEnElExplorador, SoloLasDireccionesSeAbrenConDobleClic) {
    for (QPushButton* b : {f->BotMusica, f->BotDramatico}) {
        webs.clear();
        b->click();
        f->BotArtesLug->click();
        int direcciones = 0;
        for (int r = 0; r < f->ListSel->count(); ++r) {
            f->ListSel->setCurrentRow(r);
            const bool web = f->ListSel->item(r)->text().startsWith(QLatin1String("http"));
            direcciones += web;
            f->ListSelDblClick();
            ASSERT_EQ(static_cast<int>(webs.size()), direcciones) << r;
            if (web) {
                EXPECT_EQ(webs.back().toString(), f->ListSel->item(r)->text().trimmed());
            }
        }
        EXPECT_GT(direcciones, 5);
        // No degree card opens from an arts list.
        EXPECT_FALSE(f->PanelCar->isVisible());
        f->BotRetroceder->click();
    }
}

TEST_P(ArtesEnElExplorador, CentrosPlasticosPorEspecialidadYPorRegion) {
    f->BotArtesPlas->click();
    f->BotArtesEsp->click();
    int conCentros = 0;
    for (int k = 0; k < f->ListComunidad->count(); ++k) {
        f->ListComunidad->setCurrentRow(k);
        f->ListComunidadClick();
        if (f->CarreraElegida == k && f->PanelSelTit->text() == f->ListComunidad->item(k)->text())
            ++conCentros;
        EXPECT_FALSE(f->ListaSeleccionable);
    }
    EXPECT_EQ(conCentros, EspecialidadesPlasticas);
    const QStringList ultima = filas(f->ListSel);
    ASSERT_FALSE(ultima.isEmpty());
    EXPECT_TRUE(ultima[0].startsWith(QLatin1String("- ")));

    // Every region on the map lists its own centres, Ceuta and Melilla too.
    f->BotArtesLug->click();
    int centros = 0;
    for (int region = 1; region <= 19; ++region) {
        const QPoint p = prueba::PuntoDeRegion(region);
        ASSERT_FALSE(p.isNull()) << region;
        f->mapaClick(p.x(), p.y());
        EXPECT_TRUE(f->mapa->isVisible());
        EXPECT_EQ(f->PanelSelTit->text(),
                  plataforma::desde1252(QuitaBlancosFinal(NombreRegion(region))));
        const QStringList l = filas(f->ListSel);
        EXPECT_FALSE(l.isEmpty()) << region;
        for (const QString& s : l)
            centros += s.startsWith(QLatin1String("-   "));
    }
    // Each centre of the list once, none lost to a region.
    const std::size_t todos = CentrosPlasticos(ListaArte(ListaTrabajo2, f->NumArtesPlas)).size();
    EXPECT_GT(todos, 40u);
    EXPECT_EQ(static_cast<std::size_t>(centros), todos);
}

TEST_P(ArtesEnElExplorador, CadaListaImpresaConSusEncabezadosEnNegrita) {
    for (const CasoArte& c : Casos) {
        SCOPED_TRACE(c.titulo);
        grabadora = {};
        impresiones = 0;
        ((*f).*c.boton)->click();
        f->findChild<QPushButton*>(QStringLiteral("BotImprimirN"))->click();
        EXPECT_EQ(impresiones, 1);
        EXPECT_FALSE(ModoImpresion);
        // The list shows what was printed: the title, an empty line, the rest.
        const QStringList l = filas(f->ListSel);
        ASSERT_GT(l.size(), 10);
        EXPECT_EQ(l[0], TextoQ(c.titulo));
        EXPECT_EQ(l[1], QString());
        EXPECT_EQ(NumLineasImpresion, l.size() - 1);
        int encabezados = 0;
        for (const QString& s : l)
            encabezados += s.startsWith(QLatin1Char('-'));
        EXPECT_EQ(LineasNegrita[0], std::min(encabezados, 90));
        const QStringList b = prueba::Negritas(grabadora);
        EXPECT_TRUE(b.contains(l[2].trimmed())) << l[2].toStdString();
        for (const QString& s : l)
            EXPECT_NE(s.left(2), QStringLiteral("f2"));
        f->BotRetroceder->click();
    }
}

TEST_P(ArtesEnElExplorador, ElDiagramaPasoAPasoConClicsYEscape) {
    f->menunuevo0->click();
    EXPECT_TRUE(f->PanelGrado->isVisible());
    for (QPushButton* b :
         {f->MenuCarUni1, f->menuCarUni3, f->Menui3, f->menui2, f->Menui4, f->menui6, f->menui5})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(f->LabelG[7]->text(), TextoQ(666) + QStringLiteral(" ") + TextoQ(665));
    EXPECT_EQ(f->LabelGT->text().remove(QLatin1Char('\n')), TextoQ(671));
    EXPECT_TRUE(f->Timergrado->isActive());
    f->TimergradoTimer();
    EXPECT_FALSE(f->Timergrado->isActive());
    EXPECT_EQ(f->LabelGTexto->text(), TextoQ(539));
    EXPECT_EQ(f->LabelGTexto->width(), 0);
    f->TimerfraseTimer();
    EXPECT_EQ(f->LabelGTexto->width(), 2);

    // Esc and a burst of clicks while a panel is being uncovered.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f.get(), &esc);
    EXPECT_TRUE(f->PanelGrado->isVisible());
    for (int i = 0; i < 4; ++i)
        f->BotAvanza->click();
    for (int t = 0; t < 5; ++t)
        f->TimergradoTimer();
    QWidget* mueve3 = f->PanelMueve[2];
    EXPECT_EQ(mueve3->objectName(), QStringLiteral("Panelmueve3"));
    const int ancho = mueve3->width();
    for (int i = 0; i < 30; ++i)
        f->BotAvanza->click();
    EXPECT_EQ(f->PasoGrado, 9);
    f->TimergradoTimer();
    EXPECT_FALSE(f->BotAvanza->isEnabled());
    EXPECT_FALSE(f->Timergrado->isActive());
    EXPECT_GT(ancho, 0);
    for (QWidget* c : f->PanelMueve)
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();

    f->BotAcabarG->click();
    EXPECT_FALSE(f->PanelGrado->isVisible());
    EXPECT_FALSE(f->Timerfrase->isActive());
    EXPECT_TRUE(f->BotAvanza->isEnabled());
    for (QPushButton* b :
         {f->MenuCarUni1, f->menuCarUni3, f->Menui3, f->menui2, f->Menui4, f->menui6, f->menui5})
        EXPECT_TRUE(b->isEnabled());
    // Opened again, the diagram is covered again from the start.
    f->menunuevo0->click();
    EXPECT_EQ(f->PasoGrado, 0);
    EXPECT_TRUE(f->PanelMueve[0]->isVisible());
    EXPECT_EQ(f->PanelMueve[5]->width(), 345);
    f->BotAcabarG->click();
}

TEST_P(ArtesEnElExplorador, UnaListaCambiadaSeLeeDeNuevoAlAbrirla) {
    const QString danza = copiaConSuLista("danza");
    ASSERT_FALSE(danza.isEmpty());
    f->BotDanza->click();
    const QStringList antes = filas(f->ListSel);
    escribe(danza, "-New titles\r\nOne\r\nf1\r\nSpec\r\nf2\r\nPlace\r\n");
    f->BotDanza->click();
    EXPECT_NE(filas(f->ListSel), antes);
    EXPECT_EQ(recortadas(f->ListSel),
              (QStringList{QStringLiteral("-New titles"), QStringLiteral("One")}));
    f->BotArtesLug->click();
    EXPECT_EQ(recortadas(f->ListSel), QStringList{QStringLiteral("Place")});
}

TEST_P(ArtesEnElExplorador, UnaImpresionMasLargaQueSuBufferSeCorta) {
    // Nine hundred drama schools of seven specialties each: nine printed
    // lines apiece, far more than the print buffer holds.
    const QString drama = copiaConSuLista("dramatico");
    ASSERT_FALSE(drama.isEmpty());
    QByteArray contenido = "-Drama\r\nf1\r\nf2\r\nSchools\r\n : s\r\n";
    for (int d = 1; d <= 7; ++d)
        contenido += " D" + QByteArray::number(d) + "\r\n";
    for (int i = 0; i < 900; ++i)
        contenido += "-School                  900000000      1234567\r\n";
    escribe(drama, contenido);
    f->BotDramatico->click();
    f->findChild<QPushButton*>(QStringLiteral("BotImprimirN"))->click();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(NumLineasImpresion, static_cast<int>(TablaImpresion::capacidad));
    EXPECT_EQ(f->ListSel->count(), NumLineasImpresion + 1);
    EXPECT_EQ(LineasNegrita[0], 90);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ArtesEnElExplorador, ::testing::Values(0, 1, 2, 3));

TEST(ArtesPdf, LaListaDeArtesPlasticasSeImprimeEnUnPdf) {
    prueba::ServiciosPrueba servicios;
    const QString antes = plataforma::carpetaBase();
    prueba::CargaIdioma(0);
    QTemporaryDir temporal;
    const QString pdf = prueba::RutaPdf(temporal, QStringLiteral("artesplas.pdf"));
    QStringList impresas;
    {
        TForm1 f{servicios.s};
        f.impresora = prueba::ImpresoraPdf(pdf);
        f.FormCreate();
        f.BotInformacionClick();
        f.BotArtesPlasClick();
        f.imprimeArtes();
        impresas = filas(f.ListSel);
    }
    plataforma::establecerCarpetaBase(antes);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(20000) || texto.exitCode() != 0)
        GTEST_SKIP() << "pdftotext did not run";
    const QString t = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    ASSERT_GT(impresas.size(), 100);
    // Every printed line is on the pages, the last centre's too.
    for (int i = 2; i < impresas.size(); ++i)
        EXPECT_TRUE(t.contains(impresas[i].simplified())) << impresas[i].toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("EA de Ceuta")));
}
