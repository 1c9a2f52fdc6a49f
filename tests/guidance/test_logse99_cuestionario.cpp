// The ESO questionnaire on the itinerary screen's window without a display,
// over the generated installation in its four languages: answering on the
// grid, the first verdict and both ways on, the full report and the
// studies of a ranked itinerary, the name question, the print and the
// saved file. With SENDALIA_PDF_DIR set the report and a studies list are
// also printed there as PDF files, to look at.
#include "guidance/logse99.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "platform/ui/piel.h"
#include "tests/testutil.h"
#include "tests/ui/base_pantalla.h"
#include "tests/ui/pulsa.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/listados.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

// A question the dialog was shown with, and what the test answered.
struct Respuesta {
    int resultado = TForm4::Si;
    QString nombre; // typed in the name box when it shows
};

class CuestionarioForm : public ::testing::TestWithParam<int>, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        idiomaPrueba.cambia(GetParam());
        NombreCentro = "IES Castro";
        RepiteInicializaEnlace();
        CargaTextos(NombreIdioma("textos"), TablaTextos);
        AsignaTextos();
        NombreAlumno.clear();
        servicios.s.entorno.modal = [this](QDialog&) {
            preguntasHechas.push_back(pregunta->LabelNombre->text());
            Respuesta r;
            if (!respuestas.empty()) {
                r = respuestas.front();
                respuestas.pop_front();
            }
            if (!pregunta->EditNombre->isHidden())
                pregunta->EditNombre->setText(r.nombre);
            return r.resultado;
        };
        f = std::make_unique<TForm2>(servicios.s);
        f->FormCreate();
        f->Abre(ui::IrItinerarios{.cuestionario = true});
        ASSERT_FALSE(Terminar);
    }
    void TearDown() override { f.reset(); }

    template <typename T> T* control(const char* nombre) const {
        return f->findChild<T*>(QString::fromLatin1(nombre));
    }
    QTableWidget* grid() const { return control<QTableWidget>("Gcuestio"); }
    QListWidget* informe() const { return control<QListWidget>("ListresCues"); }
    QPushButton* boton(const char* n) const { return control<QPushButton>(n); }
    // Presses on question q until it shows answer `a`.
    void responde(int q, int a) {
        grid()->setCurrentCell(q - 1, 0);
        for (int i = 0;
             i < 6 && f->cuestionarioEstado().preguntas[static_cast<std::size_t>(q)].respuesta != a;
             ++i)
            f->GcuestioMouseDown();
        ASSERT_EQ(f->cuestionarioEstado().preguntas[static_cast<std::size_t>(q)].respuesta, a) << q;
    }
    // Every question on show "a menudo" (3), yes for the two-answer ones.
    void respondeBien(int desde, int hasta) {
        for (int q = desde; q <= hasta; ++q)
            responde(q, f->cuestionarioEstado().preguntas[static_cast<std::size_t>(q)].tipo == 2
                            ? 2
                            : 3);
    }
    // Questions desde..hasta answered with their lowest answer: pressed
    // round to the first one again.
    void respondeLoMenos(int desde, int hasta) {
        for (int q = desde; q <= hasta; ++q) {
            grid()->setCurrentCell(q - 1, 0);
            f->GcuestioMouseDown();
            responde(q, 1);
        }
    }
    // With SENDALIA_CAPTURAS set, the window as a picture to look at.
    void captura(const char* nombre) const {
        const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
        if (!dir.isEmpty())
            f->grab().save(QStringLiteral("%1/eso_%2_%3.png")
                               .arg(dir, QString::fromLatin1(nombre))
                               .arg(GetParam()));
    }
    std::string linea(int i) const { return plataforma::a1252(informe()->item(i - 1)->text()); }
    // The help panel once every line has been typed.
    // The help typed to its end, as when the student waits.
    void ayudaAcabada() const {
        for (int i = 0; i <= itinerario::LineasAyuda && f->controles().TimerAyuda->isActive(); ++i)
            f->TimerAyudaTimer();
    }
    std::vector<QString> ayudaEscrita() const {
        for (int i = 0; i <= itinerario::LineasAyuda; ++i)
            f->TimerAyudaTimer();
        std::vector<QString> r;
        for (int i = 1; i <= itinerario::LineasAyuda; ++i)
            r.push_back(control<QLabel>(("LabelAyu" + std::to_string(i)).c_str())->text());
        return r;
    }
    static std::vector<QString> ayudaDe(int tema) {
        std::vector<QString> r;
        for (const std::string& l : itinerario::TextosAyuda(tema))
            r.push_back(ui::texto(l));
        return r;
    }

    prueba::CarpetaBase base{QStringLiteral(SENDALIA_INSTALL_DIR)};
    std::unique_ptr<TForm2> f;
    std::deque<Respuesta> respuestas;
    std::vector<QString> preguntasHechas;
    QString& destino = servicios.ficheroElegido;
    const QStringList& sugeridos = servicios.ficherosOfrecidos;
};

} // namespace

TEST_P(CuestionarioForm, pressesAndEnterCycleTheAnswerWithItsLabelAndStars) {
    f->BotCuestio3Click();
    ASSERT_EQ(grid()->rowCount(), cuestionario::TamanoPrimeraParte);
    EXPECT_FALSE(control<QWidget>("PanelCuestio")->isHidden());
    EXPECT_TRUE(boton("botCuestio")->isEnabled() == false);
    // Question 23 has two answers, question 1 four.
    ASSERT_EQ(f->cuestionarioEstado().preguntas[23].tipo, 2);
    grid()->setCurrentCell(22, 0);
    EXPECT_TRUE(grid()->item(22, 1)->text().isEmpty());
    const std::pair<int, const char*> dos[] = {{141, "***"}, {140, ""}, {141, "***"}};
    for (const auto& [texto, estrellas] : dos) {
        f->GcuestioMouseDown();
        EXPECT_EQ(grid()->item(22, 1)->text(), TextoQ(texto));
        EXPECT_EQ(grid()->item(22, 2)->text(), QString::fromLatin1(estrellas));
    }
    grid()->setCurrentCell(0, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(grid(), &enter);
    EXPECT_EQ(f->cuestionarioEstado().preguntas[1].respuesta, 2);
    EXPECT_EQ(grid()->item(0, 1)->text(), TextoQ(137));
    EXPECT_EQ(grid()->item(0, 2)->text(), QStringLiteral("*"));
}

TEST_P(CuestionarioForm, aLowFirstPartOffersTheFpGradoMedioQuestionnaire) {
    f->BotCuestio3Click();
    respondeLoMenos(1, cuestionario::TamanoPrimeraParte);
    ayudaAcabada();
    f->BotResCuesClick();
    // The result's own help, not the questionnaire's "pulsa Ver resultado".
    EXPECT_EQ(ayudaEscrita(), ayudaDe(itinerario::AyudaPrimeraParte));
    EXPECT_NE(ayudaDe(itinerario::AyudaPrimeraParte)[2], QString());
    captura("primera_parte");
    EXPECT_EQ(informe()->count(), 13);
    EXPECT_EQ(linea(4), QuitaBlancosFinal(Texto(150)));
    EXPECT_EQ(linea(13), QuitaBlancosFinal(Texto(202)));
    EXPECT_TRUE(boton("grabar")->isHidden());
    ASSERT_FALSE(boton("BotContinuar")->isHidden());
    EXPECT_EQ(boton("BotContinuar")->x(),
              boton("AcabarCues")->x() + boton("AcabarCues")->width() + 10);
    f->BotContinuarClick();
    ASSERT_EQ(navegacion.peticiones.size(), 1u);
    const auto* gm = std::get_if<ui::IrFPGradoMedio>(&navegacion.peticiones.back());
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->cuestionario);
    EXPECT_EQ(gm->vuelta, ui::Vuelta::Habitual); // the route diagram was not opened
    EXPECT_FALSE(boton("botCuestio")->isHidden());
    EXPECT_TRUE(boton("BotContinuar")->isHidden());
}

TEST_P(CuestionarioForm, tooFewAnswersInAPartGiveNoVerdictButTheCountAndTheMinimum) {
    const int segunda = NumPreguntas - cuestionario::TamanoPrimeraParte;
    struct Caso {
        bool soloPrimera;
        int primera, segunda; // answered in each part, from its first question
        bool veredicto;
    };
    const Caso casos[] = {
        {false, 1, 0, false},
        {false, cuestionario::TamanoPrimeraParte, (segunda + 1) / 2 - 1, false},
        {false, (cuestionario::TamanoPrimeraParte + 1) / 2, (segunda + 1) / 2, true},
        {true, (cuestionario::TamanoPrimeraParte + 1) / 2 - 1, 0, false},
        {true, (cuestionario::TamanoPrimeraParte + 1) / 2, 0, true},
    };
    for (const Caso& c : casos) {
        const std::string que = std::to_string(c.primera) + "+" + std::to_string(c.segunda);
        c.soloPrimera ? f->BotCuestio3Click() : f->BotCuestio1Click(); // a new student each time
        respondeBien(1, c.primera);
        respondeBien(cuestionario::TamanoPrimeraParte + 1,
                     cuestionario::TamanoPrimeraParte + c.segunda);
        f->BotResCuesClick();
        ASSERT_FALSE(informe()->isHidden()) << que;
        const std::string sin = QuitaBlancosFinal(Texto(TextoPropio::SinVeredicto));
        EXPECT_EQ(linea(3) == sin, !c.veredicto) << que;
        EXPECT_EQ(boton("ImpResul")->isHidden(), c.soloPrimera || !c.veredicto) << que;
        EXPECT_EQ(boton("BotContinuar")->isHidden(), !c.soloPrimera || !c.veredicto) << que;
        if (!c.veredicto) {
            if (c.primera == 1)
                captura("sin_veredicto");
            // How many are answered, of how many, and how many are needed.
            const std::string cuenta = linea(5);
            EXPECT_NE(cuenta.find(std::to_string(c.primera) + " "), std::string::npos) << cuenta;
            EXPECT_NE(cuenta.find(std::to_string(cuestionario::TamanoPrimeraParte)),
                      std::string::npos)
                << cuenta;
            for (int i = 1; i <= informe()->count(); ++i) {
                EXPECT_NE(linea(i), QuitaBlancosFinal(Texto(c.soloPrimera ? 150 : 153))) << que;
                EXPECT_NE(linea(i), QuitaBlancosFinal(Texto(142))) << que;
            }
            EXPECT_FALSE(f->cuestionarioEstado().segundaParte) << que;
        }
        f->acabarCuesClick();
    }
}

TEST_P(CuestionarioForm, aStudentWhoAnswersOnlyWhatAppliesReachesTheResultByClicks) {
    // The whole first part, and of the second only the likings that
    // interest the student (fewer than half); the rest left blank.
    f->show();
    f->BotCuestio1Click();
    respondeBien(1, cuestionario::TamanoPrimeraParte);
    const int primera = cuestionario::TamanoPrimeraParte + 1;
    const int gustos = (NumPreguntas - cuestionario::TamanoPrimeraParte) / 2 - 2;
    ASSERT_GT(gustos, 3);
    for (int q = primera; q < primera + gustos; ++q)
        responde(q, 5);
    // The screen says what to do with the others, under the questions.
    const auto* enBlanco = control<QLabel>("LabelEnBlanco");
    ASSERT_TRUE(enBlanco->isVisibleTo(f.get()));
    EXPECT_EQ(enBlanco->text(), TextoQ(TextoPropio::PreguntasEnBlanco));
    EXPECT_TRUE(enBlanco->text().contains(TextoQ(TextoPropio::NadaALasQueFaltan)));
    captura("en_blanco");

    ASSERT_EQ(prueba::pulsaEnMedio(boton("BotNadaFaltan")), boton("BotNadaFaltan"));
    for (int q = primera + gustos; q <= NumPreguntas; ++q) {
        EXPECT_EQ(f->cuestionarioEstado().preguntas[static_cast<std::size_t>(q)].respuesta, 1);
        EXPECT_EQ(grid()->item(q - 1, 1)->text(),
                  TextoQ(cuestionario::CasillaDe(f->cuestionarioEstado(), q).texto))
            << q;
        EXPECT_FALSE(grid()->item(q - 1, 1)->text().isEmpty()) << q;
    }
    EXPECT_EQ(f->cuestionarioEstado().preguntas[static_cast<std::size_t>(primera)].respuesta, 5);

    ASSERT_EQ(prueba::pulsaEnMedio(boton("BotResCues")), boton("BotResCues"));
    ASSERT_FALSE(informe()->isHidden());
    EXPECT_NE(linea(3), QuitaBlancosFinal(Texto(TextoPropio::SinVeredicto)));
    EXPECT_FALSE(boton("ImpResul")->isHidden());
    EXPECT_TRUE(boton("BotNadaFaltan")->isHidden());
    // Back to the answers: the button there again.
    f->BotResCuesClick();
    EXPECT_FALSE(boton("BotNadaFaltan")->isHidden());
    f->acabarCuesClick();
    EXPECT_TRUE(boton("BotNadaFaltan")->isHidden());
}

TEST_P(CuestionarioForm, aGoodFirstPartGoesOnToRankedItinerariesTheirStudiesAndTheFile) {
    f->BotCuestio3Click();
    respondeBien(1, cuestionario::TamanoPrimeraParte);
    f->BotResCuesClick();
    EXPECT_EQ(linea(4), QuitaBlancosFinal(Texto(142)));
    EXPECT_EQ(linea(13), QuitaBlancosFinal(Texto(201)));
    // Back to the answers and to the verdict again: the way on waits for it.
    f->BotResCuesClick();
    EXPECT_TRUE(boton("BotContinuar")->isHidden());
    EXPECT_TRUE(informe()->isHidden());
    f->BotResCuesClick();
    ASSERT_FALSE(boton("BotContinuar")->isHidden());
    f->BotContinuarClick();
    ASSERT_EQ(grid()->rowCount(), NumPreguntas);
    EXPECT_EQ(grid()->currentRow(), cuestionario::TamanoPrimeraParte);
    EXPECT_EQ(grid()->item(0, 1)->text(), TextoQ(138)); // the first part stays answered
    // A future nurse.
    respondeLoMenos(cuestionario::TamanoPrimeraParte + 1, NumPreguntas);
    for (int q : {42, 43, 57})
        responde(q, 5);
    f->BotResCuesClick();
    EXPECT_EQ(boton("BotResCues")->text(), TextoQ(328));
    ASSERT_GT(informe()->count(), 35);
    EXPECT_EQ(f->cuestionarioEstado().orden[1], 4);
    const std::string primera = linea(17);
    EXPECT_EQ(primera.substr(0, 10), QuitaBlancosFinal(TablaItinerarios[4].vista()).substr(0, 10));
    EXPECT_EQ(primera[primera.size() - 2], ','); // its score, with the decimal comma
    EXPECT_NE(linea(6).find(','), std::string::npos);

    // The studies of the best itinerary, and their print.
    f->ListresCuesClick(16);
    auto* car = control<QListWidget>("ListCar");
    ASSERT_FALSE(control<QWidget>("PanelCar")->isHidden());
    ASSERT_GT(car->count(), 10);
    EXPECT_EQ(car->item(1)->text(),
              QStringLiteral("   ") + ui::texto(QuitaBlancosFinal(TablaItinerarios[4].vista())));
    const int documentos = hojas.documentos;
    f->BotImpTitMouseUp();
    EXPECT_EQ(hojas.documentos, documentos + 1);
    f->BotCerrarMouseUp();
    EXPECT_TRUE(control<QWidget>("PanelCar")->isHidden());
    f->ListresCuesClick(3); // not a ranked line
    EXPECT_TRUE(control<QWidget>("PanelCar")->isHidden());

    // Saving asks the name once, again while it is empty.
    QTemporaryDir dir;
    destino = dir.filePath(QStringLiteral("informe.TXT"));
    respuestas = {{TForm4::Si, QString()}, {TForm4::Si, QStringLiteral("Ane/Etxeberria")}};
    f->grabarClick();
    ASSERT_EQ(preguntasHechas.size(), 2u);
    EXPECT_EQ(preguntasHechas[1], TextoQ(339));
    ASSERT_EQ(sugeridos.size(), 1);
    EXPECT_FALSE(sugeridos[0].contains(QLatin1Char('/')));
    EXPECT_TRUE(sugeridos[0].endsWith(QStringLiteral(".TXT")));
    QFile fichero(destino);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    EXPECT_TRUE(bytes.startsWith("Ane/Etxeberria  -  4\xba de ESO\r\n\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), informe()->count() + 2);
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains(QByteArray(" 10,0\r\n")));

    // Printing the same report: no new question, the name not completed again.
    f->ImpResulClick();
    EXPECT_EQ(preguntasHechas.size(), 2u);
    EXPECT_EQ(NombreAlumno, "Ane/Etxeberria  -  4\xba de ESO");
    EXPECT_EQ(hojas.documentos, documentos + 2);
    EXPECT_EQ(f->impreso().lineas[0].vista(), NombreAlumno);
}

TEST_P(CuestionarioForm, anUnsavedFileIsReportedAndANameRefusedCancelsTheAction) {
    f->BotCuestio1Click();
    f->BotResCuesClick();
    respuestas = {{TForm4::No, QString()}};
    const int documentos = hojas.documentos;
    f->ImpResulClick();
    EXPECT_EQ(hojas.documentos, documentos);
    EXPECT_TRUE(NombreAlumno.empty());
    destino = QStringLiteral("/nonexistent-folder/x/informe.TXT");
    respuestas = {{TForm4::Si, QStringLiteral("Pau")}, {TForm4::Si, QString()}};
    f->grabarClick();
    ASSERT_EQ(preguntasHechas.size(), 3u);
    EXPECT_FALSE(preguntasHechas.back().isEmpty());
    EXPECT_NE(preguntasHechas.back(), TextoQ(339));
}

TEST_P(CuestionarioForm, aStudentComingBackKeepsEveryAnswerOrStartsAfresh) {
    f->BotCuestio3Click();
    responde(1, 4);
    ayudaAcabada();
    f->acabarCuesClick();
    EXPECT_TRUE(control<QWidget>("PanelCuestio")->isHidden());
    EXPECT_FALSE(boton("botCuestio")->isHidden());
    f->TimerAyudaTimer(); // back on the menu, its help is typed again
    EXPECT_EQ(control<QLabel>("LabelAyu1")->text(), ui::texto(itinerario::TextosAyuda(1)[0]));
    // Not a new student: every question on show, the first part answered,
    // the others loaded with their first answer.
    respuestas = {{TForm4::No, QString()}};
    f->BotCuestio3Click();
    ASSERT_EQ(preguntasHechas.size(), 1u);
    EXPECT_EQ(preguntasHechas[0], TextoQ(329));
    ASSERT_EQ(grid()->rowCount(), NumPreguntas);
    EXPECT_EQ(grid()->item(0, 1)->text(), TextoQ(139));
    for (int q = cuestionario::TamanoPrimeraParte + 1; q <= NumPreguntas; ++q) {
        ASSERT_TRUE(grid()->item(q - 1, 0)) << q;
        EXPECT_FALSE(grid()->item(q - 1, 0)->text().isEmpty()) << q;
        EXPECT_GT(f->cuestionarioEstado().preguntas[static_cast<std::size_t>(q)].peso, 0) << q;
    }
    // Enough answers in both parts for a result.
    respondeLoMenos(2, NumPreguntas);
    f->BotResCuesClick();
    EXPECT_GT(informe()->count(), 13); // the full report
    // A new student: the answers and the name go.
    NombreAlumno = "Ana";
    f->acabarCuesClick();
    respuestas = {{TForm4::Si, QString()}};
    f->BotCuestio3Click();
    EXPECT_EQ(grid()->rowCount(), cuestionario::TamanoPrimeraParte);
    EXPECT_TRUE(grid()->item(0, 1)->text().isEmpty());
    EXPECT_EQ(f->cuestionarioEstado().preguntas[1].respuesta, 1);
    EXPECT_TRUE(NombreAlumno.empty());
}

TEST_P(CuestionarioForm, aNewStudentsReportOpensAtItsFirstLine) {
    f->show();
    f->BotCuestio1Click();
    respondeBien(1, NumPreguntas);
    f->BotResCuesClick();
    QApplication::processEvents();
    informe()->scrollToBottom();
    QApplication::processEvents();
    ASSERT_GT(informe()->verticalScrollBar()->value(), 0) << "a report taller than its list";
    f->acabarCuesClick();
    respuestas = {{TForm4::Si, QString()}};
    f->BotCuestio1Click();
    respondeBien(1, NumPreguntas);
    f->BotResCuesClick();
    QApplication::processEvents();
    EXPECT_EQ(informe()->verticalScrollBar()->value(), 0);
}

TEST_P(CuestionarioForm, thePrintIsTitledWithTheNameAndBoldensTheReportHeadings) {
    f->BotCuestio1Click();
    respondeBien(1, NumPreguntas);
    f->BotResCuesClick();
    NombreAlumno = "Iker";
    f->ImpResulClick();
    std::vector<QString> negritas;
    for (const auto& o : hojas.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && o.negrita &&
            o.familia == QStringLiteral("Courier New"))
            negritas.push_back(o.texto.trimmed());
    // The page header's, the student's name as its title, then the report's.
    ASSERT_GE(negritas.size(), 5u);
    const std::vector<QString> informeNegritas(negritas.end() - 5, negritas.end());
    EXPECT_EQ(informeNegritas,
              (std::vector<QString>{QStringLiteral("Iker"), informe()->item(0)->text().trimmed(),
                                    informe()->item(9)->text().trimmed(),
                                    informe()->item(13)->text().trimmed(),
                                    informe()->item(28)->text().trimmed()}));

    // Looked at: the report and a studies list as PDF files.
    const QByteArray carpeta = qgetenv("SENDALIA_PDF_DIR");
    if (carpeta.isEmpty())
        return;
    servicios.s.impresora = [&](const auto& trabajo) {
        static int n = 0;
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(
            QDir(QString::fromLocal8Bit(carpeta))
                .filePath(QStringLiteral("eso-%1-%2.pdf").arg(GetParam()).arg(++n)));
        plataforma::SuperficieQPrinter s(p);
        return trabajo(s);
    };
    f->ImpResulClick();
    f->ListresCuesClick(16);
    f->BotImpTitMouseUp();
}

TEST_P(CuestionarioForm, leavingThroughTheAssistantGoesBackToItAndKeepsTheHelpAfterADialog) {
    f->show();
    f->BotCuestio3Click();
    f->FormActivate();    // a dialog closed over the grid
    f->TimerAyudaTimer(); // the first line typed
    EXPECT_EQ(control<QLabel>("LabelAyu1")->text(), ui::texto(itinerario::TextosAyuda(31)[0]));
    ModoAsistente = true;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f.get(), &esc);
    ModoAsistente = false;
    EXPECT_TRUE(control<QWidget>("PanelCuestio")->isHidden());
    EXPECT_TRUE(f->isHidden());
    ASSERT_EQ(navegacion.peticiones.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ui::IrMenu>(navegacion.peticiones.back()));
}

// Last: the skin it applies stays for the rest of the program.
TEST_P(CuestionarioForm, everyCaptionFitsItsButtonAndEveryAnswerItsColumn) {
    plataforma::instalarSustitucionesFuentes();
    plataforma::aplicarPiel(*qApp);
    // The padding and border the skin gives every button, on each side.
    constexpr int kMargenBoton = 12;
    std::vector<std::string> noCaben;
    auto mide = [&](const char* nombre) {
        const QPushButton* b = boton(nombre);
        const QFontMetrics m(b->font());
        if (m.horizontalAdvance(b->text()) + 2 * kMargenBoton > b->width())
            noCaben.push_back(std::string(nombre) + ": " + b->text().toStdString());
    };
    for (const char* n : {"BotCuestio1", "BotCuestio2", "BotCuestio3"})
        mide(n);
    f->BotCuestio3Click();
    respondeBien(1, cuestionario::TamanoPrimeraParte);
    for (const char* n : {"BotResCues", "AcabarCues"})
        mide(n);
    f->BotResCuesClick();
    for (const char* n : {"BotResCues", "BotContinuar"})
        mide(n);
    f->BotContinuarClick();
    ASSERT_EQ(grid()->rowCount(), NumPreguntas);
    f->BotResCuesClick();
    f->ListresCuesClick(16);
    for (const char* n : {"ImpResul", "grabar", "BotCerrar", "BotImpTit"})
        mide(n);
    const QFontMetrics m(grid()->font());
    for (int t = 127; t <= 141; ++t)
        if (m.horizontalAdvance(TextoQ(t)) + 8 > grid()->columnWidth(1))
            noCaben.push_back("answer " + TextoQ(t).toStdString());
    for (int q = 1; q <= NumPreguntas; ++q)
        if (m.horizontalAdvance(grid()->item(q - 1, 0)->text()) + 8 > grid()->columnWidth(0))
            noCaben.push_back("question " + std::to_string(q));
    EXPECT_TRUE(noCaben.empty()) << noCaben.front();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CuestionarioForm, ::testing::Range(0, 4));
