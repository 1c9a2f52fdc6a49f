// The FP Grado Medio screen over the generated installation in its four
// languages: the helicopter brings the buttons, every family lists its
// titles, a title's centres and a place's listing print, and the
// questionnaire leads from areas to titles, centres and a print. With
// SENDALIA_PDF_DIR set the prints also go there as PDF files.
#include "guidance/mapa2.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/core/lugares_instalados.h"
#include "tests/testutil.h"
#include "tests/ui/base_pantalla.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/listados.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

class Mapa2 : public ::testing::TestWithParam<int>, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        enInstalacion(GetParam(), false);
        prueba::CargaLugaresInstalados();
        CargaDatosLogse();
        ASSERT_FALSE(Terminar);
        prueba::grabador().vaciar();
        f = std::make_unique<TForm3>(servicios.s);
        f->FormCreate();
    }
    void TearDown() override { f.reset(); }
    const Mapa2Controles& c() const { return f->controles(); }
    // The grid's text of every row.
    QStringList filasReja() const {
        QStringList r;
        for (int i = 0; i < c().reja->rowCount(); ++i)
            r << (c().reja->item(i, 0) ? c().reja->item(i, 0)->text() : QString());
        return r;
    }
    void marca(QListWidget* l, int fila) { l->item(fila)->setCheckState(Qt::Checked); }
    // By title, the title with the most centres chosen.
    void eligeTituloConMasCentros() {
        f->Abre(ui::IrFPGradoMedio{});
        f->botTit2Click();
        // The title with the most centres.
        int mejor = 0, mas = 0;
        for (int t = 1; t <= NumFP2; ++t) {
            const int n =
                FilaDeTitulo(CentrosFP2[1], t).size() + FilaDeTitulo(CentrosFP2[2], t).size() +
                FilaDeTitulo(CentrosFP2[3], t).size() + FilaDeTitulo(CentrosFP2[4], t).size();
            if (n > mas) {
                mas = n;
                mejor = t;
            }
        }
        EXPECT_GT(mejor, 0);
        // Its family's row in the sorted list, and its row in the pop-up.
        const gradomedio::ListaFamilias familias = gradomedio::FamiliasOrdenadas();
        for (std::size_t fila = 0; fila < familias.familia.size(); ++fila) {
            const gradomedio::RangoTitulos r = gradomedio::TitulosDeFamilia(familias.familia[fila]);
            if (mejor >= r.primera && mejor <= r.ultima) {
                f->listSelFPMouseDown(static_cast<int>(fila), true);
                f->ListTitFPClick(mejor - r.primera + 1);
            }
        }
        EXPECT_EQ(f->tituloElegido(), mejor);
    }
    // With SENDALIA_CAPTURAS set, the window as a picture to look at.
    void captura(const char* nombre) const {
        const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
        if (!dir.isEmpty())
            f->grab().save(QStringLiteral("%1/mapa2_%2_%3.png")
                               .arg(dir, QString::fromLatin1(nombre))
                               .arg(GetParam()));
    }
    // Whether w is the control on top at its own centre.
    bool encima(QWidget* w) const {
        QWidget* d = f->childAt(w->geometry().center());
        return w->isVisibleTo(f.get()) && (d == w || w->isAncestorOf(d));
    }

    std::unique_ptr<TForm3> f;
};

} // namespace

TEST_P(Mapa2, theHelicopterBringsBothButtonsAndTheEngineStopsWithIt) {
    f->Abre(ui::IrFPGradoMedio{.introHelicoptero = true});
    EXPECT_TRUE(c().botTit2->isHidden());
    EXPECT_TRUE(c().heli->isActive());
    f->heliTimer();
    EXPECT_TRUE(sonido->sonando);
    f->TerminaIntroduccion();
    EXPECT_FALSE(sonido->sonando);
    EXPECT_FALSE(c().heli->isActive());
    for (QPushButton* b : {c().botTit2, c().botLug2, c().botSalir})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // Dropped where the second flight left it, one move bigger than made.
    EXPECT_EQ(c().botLug2->geometry(), QRect(192, 334, 260, 60));
    EXPECT_EQ(c().botSalir->pos(), QPoint(192, 454));
    EXPECT_FALSE(IntroHelicoptero);
}

TEST_P(Mapa2, aChoiceButtonDuringTheFlightStopsTheEngineAndTheHelicopter) {
    f->Abre(ui::IrFPGradoMedio{.introHelicoptero = true});
    for (int i = 0; i < 10; ++i)
        f->heliTimer();
    ASSERT_TRUE(sonido->sonando);
    f->botLug2Click();
    EXPECT_FALSE(sonido->sonando);
    EXPECT_FALSE(c().heli->isActive());
    EXPECT_FALSE(c().piloto->isActive());
    EXPECT_FALSE(c().mapa->isHidden());
}

TEST_P(Mapa2, everyFamilyOpensItsTitlesTheLastOneToo) {
    f->Abre(ui::IrFPGradoMedio{});
    f->botTit2Click();
    const int familias = c().listSelFP->count();
    ASSERT_EQ(familias, NumFamiliasFP2);
    for (int fila = 0; fila < familias; ++fila) {
        f->listSelFPMouseDown(fila, fila < familias / 2);
        EXPECT_GT(c().ListTitFP->count(), 0) << fila;
        EXPECT_FALSE(c().ListTitFP->isHidden());
        EXPECT_GE(c().ListTitFP->y(), 0);
        EXPECT_LE(c().ListTitFP->geometry().bottom(), f->height());
    }
    // The hint over the titles speaks the student's language and fits.
    EXPECT_EQ(c().Labeltitulo->text(), TextoQ(TextoPropio::PulsaTitulo));
    EXPECT_FALSE(c().Labeltitulo->text().isEmpty());
    EXPECT_LE(c().Labeltitulo->fontMetrics().horizontalAdvance(c().Labeltitulo->text()),
              c().Labeltitulo->width());
    captura("titulos_de_familia");
    f->ListTitFPClick(1);
    EXPECT_GT(f->tituloElegido(), 0);
    EXPECT_FALSE(c().mapa->isHidden());
    // The blink ends with the title on show.
    ASSERT_TRUE(c().TimerParpadeo->isActive());
    for (int i = 0; i < 9; ++i)
        f->TimerParpadeoTimer();
    EXPECT_FALSE(c().TimerParpadeo->isActive());
    EXPECT_FALSE(c().PanelCarSel->text().isEmpty());
    f->botAsigClick();
    EXPECT_EQ(c().listSelFP->count(), 20);
}

TEST_P(Mapa2, aTitlePrintOverAllRegionsAsksForRegionsAndPrintsThemInPickingOrder) {
    eligeTituloConMasCentros();
    ASSERT_GT(f->tituloElegido(), 0);
    const int documentos = hojas.documentos;
    f->BotImprimirClick();
    ASSERT_FALSE(c().PanelImp->isHidden()) << "more than 150 lines over all regions";
    EXPECT_EQ(hojas.documentos, documentos);
    EXPECT_TRUE(encima(c().PanelImp));
    // Every region clicked leaves the picker on top and usable.
    for (int region : {9, 1, 13}) {
        prueba::ApuntaRegion(*f, region);
        f->mapaClick();
        EXPECT_TRUE(encima(c().PanelImp)) << region;
    }
    captura("selector_regiones");
    prueba::ApuntaRegion(*f, 9);
    f->mapaClick(); // already picked
    ASSERT_EQ(c().ListImp->count(), 3);
    // Imprimir again waits for Aceptar.
    f->BotImprimirClick();
    EXPECT_EQ(hojas.documentos, documentos);
    EXPECT_TRUE(encima(c().PanelImp));
    ASSERT_EQ(c().ListImp->count(), 3);
    f->BotAceptarClick();
    EXPECT_EQ(hojas.documentos, documentos + 1);
    const ListadoImpreso& l = f->impreso();
    std::vector<int> cabeceras;
    for (int i = 1; i <= l.n; ++i)
        if (l.lineas[static_cast<std::size_t>(i)].vista().starts_with("***"))
            cabeceras.push_back(i);
    ASSERT_EQ(cabeceras.size(), 3u);
    EXPECT_EQ(l.negritas[0], 6);
    const auto cabecera = [](int region) {
        return "***  " +
               Mayusculas1252(TablaComunida[static_cast<std::size_t>(region)].columnas(3, 32));
    };
    EXPECT_TRUE(l.lineas[static_cast<std::size_t>(cabeceras[0])].vista().starts_with(cabecera(9)));
    EXPECT_TRUE(l.lineas[static_cast<std::size_t>(cabeceras[2])].vista().starts_with(cabecera(13)));
}

TEST_P(Mapa2, aTitlePrintWithNoRegionPickedSaysSoUnderTheCentresHeading) {
    eligeTituloConMasCentros();
    const int documentos = hojas.documentos;
    f->BotImprimirClick();
    ASSERT_FALSE(c().PanelImp->isHidden());
    f->BotAceptarClick();
    ASSERT_EQ(hojas.documentos, documentos + 1);
    const std::string cabecera = "-" + Mayusculas1252(Texto(317));
    const ListadoImpreso& l = f->impreso();
    int linea = 0;
    for (int i = 1; i <= l.n; ++i)
        if (l.lineas[static_cast<std::size_t>(i)].vista().starts_with(cabecera))
            linea = i;
    ASSERT_GT(linea, 0);
    std::vector<std::string> debajo;
    for (int i = linea + 1; i <= l.n; ++i)
        if (!EsBlanco(l.lineas[static_cast<std::size_t>(i)].vista()))
            debajo.push_back(QuitaBlancosFinal(l.lineas[static_cast<std::size_t>(i)].vista()));
    ASSERT_FALSE(Texto(TextoPropio::SinCentros).empty());
    EXPECT_EQ(debajo, std::vector<std::string>{QuitaBlancosFinal(Texto(TextoPropio::SinCentros))});
}

TEST_P(Mapa2, aPlacePrintWithThePlacesListedPrintsTheChosenPlace) {
    f->Abre(ui::IrFPGradoMedio{});
    f->botLug2Click();
    prueba::ApuntaRegion(*f, 1);
    f->mapaClick();
    ASSERT_FALSE(c().ListSelLugFP->isHidden());
    ASSERT_GT(c().ListSelLugFP->count(), 1);
    const int documentos = hojas.documentos;
    const int ultimo = c().ListSelLugFP->count() - 1;
    c().ListSelLugFP->setCurrentRow(ultimo);
    const QString lugar = c().ListSelLugFP->item(ultimo)->text().trimmed();
    f->BotImprimirClick();
    EXPECT_EQ(hojas.documentos, documentos + 1);
    EXPECT_GT(f->impreso().n, 3);
    EXPECT_TRUE(ui::texto(f->impreso().lineas[0].vista()).contains(lugar))
        << f->impreso().lineas[0].texto();
    // Then its localities, one of them, and its listing with a title to open.
    f->ListSelLugFPClick();
    ASSERT_FALSE(c().ListSelLugFP->isHidden());
    c().ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    const QStringList filas = filasReja();
    ASSERT_GT(filas.size(), 2);
    EXPECT_TRUE(filas[0].startsWith(QLatin1Char('-')));
    f->rejaDblClick(1);
    EXPECT_GT(f->tituloElegido(), 0);
    EXPECT_FALSE(c().mapa->isHidden());
    EXPECT_FALSE(f->porLugares());
}

TEST_P(Mapa2, aSingleMadridZoneListsItsCentresAndTheBackStepsReturnToTheButtons) {
    f->Abre(ui::IrFPGradoMedio{});
    f->botLug2Click();
    prueba::ApuntaRegion(*f, 13);
    f->mapaClick();
    EXPECT_FALSE(c().mapam->isHidden());
    f->mapamMouseMove(140, 110);
    f->mapamClick();
    EXPECT_GE(c().reja->rowCount(), 1);
    f->BotRetrocederFPClick();
    EXPECT_FALSE(c().mapa->isHidden());
    f->BotRetrocederFPClick();
    EXPECT_FALSE(c().botTit2->isHidden());
    EXPECT_TRUE(c().PanelSelec->isHidden());
}

TEST_P(Mapa2, theQuestionnaireLeadsFromAreasToATitleItsCentresAndAPrint) {
    f->Abre(ui::IrFPGradoMedio{.cuestionario = true});
    ASSERT_TRUE(f->enCuestionario());
    ASSERT_EQ(c().ListGM->count(), LineasAreasGM);
    // Nothing ticked: a beep and the short flight, same step.
    f->BitFleGMdeClick();
    EXPECT_TRUE(c().TimerVuela->isActive());
    EXPECT_FALSE(c().ListGM->isHidden());
    f->TerminaIntroduccion();
    for (int fila = 0; fila < 10; ++fila)
        marca(c().ListGM, fila);
    f->BitFleGMdeClick();
    ASSERT_FALSE(c().ListGM2->isHidden());
    EXPECT_EQ(c().ListGM2->count(), NumFrasesGM) << "every statement has an area";
    marca(c().ListGM2, 0);
    marca(c().ListGM2, c().ListGM2->count() - 1);
    f->BitFleGMdeClick();
    ASSERT_FALSE(c().ListGM->isHidden());
    int fila = -1;
    for (int i = 0; i < c().ListGM->count() && fila < 0; ++i)
        if (!c().ListGM->item(i)->text().startsWith(QStringLiteral(" - ")))
            fila = i;
    ASSERT_GE(fila, 1) << "a family row comes first";
    c().ListGM->setCurrentRow(fila);
    f->ListGMClick();
    f->TerminaIntroduccion();
    EXPECT_FALSE(c().ListPeque->isHidden());
    EXPECT_FALSE(c().mapa->isHidden());
    EXPECT_EQ(c().ListPeque->count(), c().ListGM->count());
    // A region with centres of the title lists them and the print is offered.
    const int titulo = f->tituloElegido();
    ASSERT_GT(titulo, 0);
    bool listado = false;
    for (int region = 1; region <= NumRegiones && !listado; ++region) {
        prueba::ApuntaRegion(*f, region);
        f->mapaClick();
        listado = c().reja->rowCount() > 1;
    }
    ASSERT_TRUE(listado);
    EXPECT_FALSE(c().BotImprimirCuesGM->isHidden());
    const TablaImpresion& b = f->impresoCuestionario().lineas;
    const std::array<int, 91>& negritas = f->impresoCuestionario().negritas;
    EXPECT_EQ(b[1].vista(), Texto(594));
    EXPECT_EQ(b[static_cast<std::size_t>(negritas[2])].vista(), Texto(595));
    EXPECT_TRUE(b[static_cast<std::size_t>(negritas[3])].vista().starts_with(Texto(592)));
    // The name is asked again while empty; then it prints.
    int preguntas = 0;
    servicios.s.entorno.modal = [&](QDialog& d) {
        ++preguntas;
        d.findChild<QLineEdit*>(QStringLiteral("EditNombre"))
            ->setText(preguntas == 1 ? QString() : QStringLiteral("Ane Etxeberria"));
        return TForm4::Si;
    };
    const int documentos = hojas.documentos;
    f->BotImprimirCuesGMClick();
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(hojas.documentos, documentos + 1);
    EXPECT_EQ(NombreAlumno, "Ane Etxeberria");
    // Cancelling prints nothing.
    servicios.s.entorno.modal = [](QDialog&) { return TForm4::No; };
    f->BotImprimirCuesGMClick();
    EXPECT_EQ(hojas.documentos, documentos + 1);
    // Back three steps to the areas, the ticks kept; the first, with the
    // title on show, clicked where the arrow is drawn.
    captura("titulo_con_flecha");
    ASSERT_TRUE(encima(c().BitFleGMiz));
    EXPECT_FALSE(c().ListPeque->geometry().intersects(c().BitFleGMiz->geometry()));
    {
        const QPoint centro = c().BitFleGMiz->geometry().center();
        QWidget* debajo = f->childAt(centro);
        const QPointF p = debajo->mapFrom(f.get(), centro);
        QMouseEvent pulsa(QEvent::MouseButtonPress, p, debajo->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent suelta(QEvent::MouseButtonRelease, p, debajo->mapToGlobal(p), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(debajo, &pulsa);
        QCoreApplication::sendEvent(debajo, &suelta);
    }
    EXPECT_TRUE(c().ListPeque->isHidden());
    EXPECT_TRUE(c().mapa->isHidden());
    EXPECT_FALSE(c().ListGM->isHidden());
    f->BitFleGMizClick();
    f->BitFleGMizClick();
    EXPECT_FALSE(c().ListGM->isHidden());
    EXPECT_EQ(c().ListGM->item(9)->checkState(), Qt::Checked);
    f->BotSalirCuesClick();
    EXPECT_TRUE(NombreAlumno.empty());
    EXPECT_FALSE(f->enCuestionario());
    ASSERT_FALSE(navegacion.peticiones.empty());
    const auto* vuelta = std::get_if<ui::IrItinerarios>(&navegacion.peticiones.back());
    ASSERT_NE(vuelta, nullptr);
    EXPECT_TRUE(vuelta->cuestionario); // the questionnaires' menu it came from
}

TEST_P(Mapa2, eachHintLeavesWithTheViewItSpeaksOf) {
    // The families hint, caught while it slides in: back to the choice
    // buttons, then by place.
    f->Abre(ui::IrFPGradoMedio{.introHelicoptero = true});
    f->TerminaIntroduccion();
    f->botTit2Click();
    ASSERT_TRUE(c().TimerAyu->isActive());
    f->TimerAyuTimer();
    ASSERT_FALSE(c().LabAyuGM->isHidden());
    f->BotRetrocederFPClick();
    f->TerminaIntroduccion();
    EXPECT_TRUE(c().LabAyuGM->isHidden()) << "choice buttons";
    EXPECT_FALSE(sonido->sonando);
    f->botLug2Click();
    f->TerminaIntroduccion();
    EXPECT_TRUE(c().LabAyuGM->isHidden()) << "by place";

    // The questionnaire's hint follows its steps back as well as forward.
    f->Abre(ui::IrFPGradoMedio{.cuestionario = true});
    f->TerminaIntroduccion();
    const QString areas = TextoQ(163), frases = TextoQ(164) + QStringLiteral(" ") + TextoQ(165),
                  resultado = TextoQ(189);
    EXPECT_EQ(c().LabAyuGM->text(), areas);
    marca(c().ListGM, 0);
    f->BitFleGMdeClick();
    marca(c().ListGM2, 0);
    f->BitFleGMdeClick();
    f->TerminaIntroduccion();
    EXPECT_EQ(c().LabAyuGM->text(), resultado);
    const std::pair<const char*, QString> vueltas[] = {{"statements", frases}, {"areas", areas}};
    for (const auto& [paso, ayuda] : vueltas) {
        f->BitFleGMizClick();
        f->TerminaIntroduccion();
        EXPECT_EQ(c().LabAyuGM->text(), ayuda) << paso;
        EXPECT_FALSE(c().LabAyuGM->isHidden()) << paso;
    }
}

TEST_P(Mapa2, theWayOutOptionSwitchesToPlacesWhateverElseIsTicked) {
    f->Abre(ui::IrFPGradoMedio{.cuestionario = true});
    marca(c().ListGM, 0);
    marca(c().ListGM, LineasAreasGM - 1);
    f->BitFleGMdeClick();
    EXPECT_FALSE(f->enCuestionario());
    EXPECT_TRUE(f->porLugares());
    EXPECT_FALSE(c().mapa->isHidden());
    EXPECT_TRUE(c().ListGM->isHidden());
}

TEST_P(Mapa2, everyFixedCaptionFitsItsControl) {
    // The padding and border the skin gives every button, on each side.
    constexpr int kMargenBoton = 12;
    for (QPushButton* b :
         {c().botTit2, c().botLug2, c().botSalir, c().BotRequisitos, c().BotPuesto, c().botAsig,
          c().BotRetrocederFP, c().BotImprimir, c().BotTelefono, c().BotSalirCues,
          c().BotImprimirCuesGM, c().BotCerrar, c().BotAceptar}) {
        EXPECT_FALSE(b->text().trimmed().isEmpty()) << b->objectName().toStdString();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 2 * kMargenBoton, b->width())
            << b->objectName().toStdString() << ": " << b->text().toStdString();
    }
    // The print button speaks the student's language too.
    EXPECT_EQ(c().BotImprimirCuesGM->text(), TextoQ(TextoPropio::ImprimeCuestionarioGM));
    for (QLabel* l : {c().LabelFPGM, c().LabelAno})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << l->objectName().toStdString() << ": " << l->text().toStdString();
    // The bubbles' lines and the areas of the questionnaire are there too.
    for (int fase = 1; fase <= 3; ++fase)
        for (const std::string& t : gradomedio::TextosBocadillo(fase))
            EXPECT_FALSE(t.empty()) << fase;
    for (int a = 1; a <= LineasAreasGM; ++a)
        EXPECT_FALSE(TablaAreasGM[static_cast<std::size_t>(a)].empty()) << a;
}

TEST_P(Mapa2, noControlCoversTheFrames) {
    const int izquierda = c().TilIzq->geometry().right();
    const int derecha = c().TilDer->x();
    const auto comprueba = [&](const char* vista) {
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The floor and the frames themselves, and what waits off the window to slide in.
            if (w == c().degradeMapa2 || w == c().TilIzq || w == c().TilDer || w->isHidden() ||
                w->x() >= f->width())
                continue;
            EXPECT_GT(w->x(), izquierda) << vista << ": " << w->objectName().toStdString();
            EXPECT_LE(w->geometry().right(), derecha)
                << vista << ": " << w->objectName().toStdString();
        }
    };
    f->Abre(ui::IrFPGradoMedio{});
    f->botTit2Click();
    comprueba("families");
    f->listSelFPMouseDown(0, true);
    comprueba("titles");
    f->ListTitFPClick(1);
    comprueba("title");
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Mapa2, ::testing::Values(0, 1, 2, 3));
