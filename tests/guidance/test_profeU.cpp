// The professions questionnaire's window without a display, over the small
// installation of profesiones_fixture.h: the long statements answered, the
// pages and their ticks, the review list, the results and their hover, the
// print, the restart and the ways out.
#include "guidance/profeU.h"

#include "core/enlace.h"
#include "platform/ui/impresion.h"
#include "tests/guidance/profesiones_fixture.h"
#include "tests/ui/base_pantalla.h"
#include "ui/aviso.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

// Fixture whose tests each start from a fresh Tprofe opened on the questionnaire. The centre name
// and a previous student's name are set first. The name question is answered from a queue of
// names.
class Profe : public ::testing::Test, protected prueba::BasePantalla {
protected:
    void SetUp() override {
        // The window title is expected to carry this centre name after the opening.
        NombreCentro = "IES Castro";
        // A leftover name, so the opening test can check that the questionnaire clears it.
        NombreAlumno = "Anterior";
        // Runs each time the name question comes up. It records the second caption line, or an
        // empty string when that line is hidden, and types the next queued name, removing it from
        // the queue. With nombres = {"", "  Ane Etxeberria  "}, the first question gets an empty
        // name and the second the padded one; with the queue empty the edit is left as it is.
        alPreguntar = [this] {
            segundaLinea =
                pregunta->LabelNombre2->isHidden() ? QString() : pregunta->LabelNombre2->text();
            if (!nombres.empty()) {
                pregunta->EditNombre->setText(nombres.front());
                nombres.erase(nombres.begin());
            }
        };
        // The window is built, then opened on the questionnaire. That is the starting state every
        // test below assumes.
        f = std::make_unique<Tprofe>(servicios.s);
        f->FormCreate();
        f->Abre(ui::IrProfesiones{});
    }

    // Shorthand for the window's controls, read fresh on every call.
    const ProfeControles& c() const { return f->controles(); }
    // Yes to the introduction, then one answer per long statement.
    void contesta(const std::vector<bool>& respuestas) {
        // The first answer is taken by the introduction. Each answer after it goes to the next
        // long statement; the small installation has five.
        f->PasaFrase(true);
        for (bool r : respuestas)
            f->PasaFrase(r);
    }
    // Row texts from top to bottom, for comparing a whole list at once.
    std::vector<QString> filas(const QListWidget* l) const {
        std::vector<QString> v;
        for (int i = 0; i < l->count(); ++i)
            v.push_back(l->item(i)->text());
        return v;
    }
    // One flag per row, true only for Qt::Checked, so a partly checked row counts as unticked.
    std::vector<bool> marcas(const QListWidget* l) const {
        std::vector<bool> v;
        for (int i = 0; i < l->count(); ++i)
            v.push_back(l->item(i)->data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return v;
    }
    // Only "Me gustan los ordenadores": one page of statements 3, 7, 2, 4.
    void hastaLaPagina() {
        // Yes only to the second long statement, then Next. The resulting page lists short
        // statements 3, 7, 2 and 4 in that order.
        contesta({false, true, false, false, false});
        f->BotFraSigClick();
        // Every caller relies on being on page 1 here.
        ASSERT_EQ(f->paginaActual(), 1);
    }
    // Ticks rows of the page, the review list, the favourite and the results.
    void hastaResultados(std::initializer_list<int> filasMarcadas, int favorita) {
        // Rows are ticked on the page, then Next leads to the review list. There the favourite row
        // is ticked unless it is -1, and a second Next opens the results.
        hastaLaPagina();
        for (int r : filasMarcadas)
            f->ListSelClick(r);
        f->BotFraSigClick();
        if (favorita >= 0)
            f->ListSelClick(favorita);
        f->BotFraSigClick();
    }

    // The small installation's files, built with the fixture so they exist before SetUp opens the
    // window.
    prueba::InstalacionProfesiones instalacion;
    // Owns the window under test; each test gets a new one.
    std::unique_ptr<Tprofe> f;
    // Names typed at successive name questions, consumed from the front.
    std::vector<QString> nombres;
    // The question's second line as last seen by alPreguntar.
    QString segundaLinea;
};

} // namespace

TEST_F(Profe, theStartShowsTheIntroductionAndForgetsTheStudentsName) {
    // Only the introduction is on screen: there is no No button and no list to tick, and Next
    // stays disabled until answers come in.
    EXPECT_EQ(c().LabelFrase0->text(), QStringLiteral("T631"));
    EXPECT_EQ(c().LabelFrase->text(), QStringLiteral("T632 T633"));
    EXPECT_TRUE(c().BotNo->isHidden());
    EXPECT_FALSE(c().ListCues->isEnabled());
    EXPECT_FALSE(c().BotFraSig->isEnabled());
    // All five long statements are listed from the start, even while the list is disabled.
    EXPECT_EQ(c().ListCues->count(), 5);
    // Opening the questionnaire cleared the "Anterior" set in SetUp.
    EXPECT_TRUE(NombreAlumno.empty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Castro"));
    EXPECT_EQ(c().LabelActi->text(), QStringLiteral("T642 T643"));
}

TEST_F(Profe, yesTicksTheStatementItAnswersAndTheEndPromptCounts) {
    struct Caso {
        std::vector<bool> respuestas;
        std::vector<bool> marcadas;
        const char* aviso;
        int pagina; // after next
    };
    const Caso casos[] = {
        {{true, false, false, false, true}, {true, false, false, false, true}, "T637 T636", 1},
        {{true, true, true, true, false}, {true, true, true, true, false}, "T634 T635 T636", 0},
        // Yes to all: every statement ticked, too many to go on.
        {{true, true, true, true, true}, {true, true, true, true, true}, "T634 T635 T636", 0},
        // None ticked: the prompt again, nothing else moves.
        {{false, false, false, false, false}, {false, false, false, false, false}, "T637 T636", 0},
    };
    for (const Caso& k : casos) {
        // The same window serves every case; this button restarts the questionnaire so each case
        // begins from the introduction.
        f->BotCuestioClick();
        contesta(k.respuestas);
        // A tick appears exactly where the answer was yes.
        EXPECT_EQ(marcas(c().ListCues), k.marcadas);
        EXPECT_EQ(c().LabelFrase0->text(), QStringLiteral("T639"));
        // The end prompt depends on the tick count. Two ticks or none give the two-part prompt;
        // four or five give the three-part one.
        EXPECT_EQ(c().LabelFrase->text(), QLatin1String(k.aviso));
        EXPECT_TRUE(c().ListCues->isEnabled());
        EXPECT_TRUE(c().BotNo->isHidden());
        // Only the two-tick case moves on to page 1. With none, four or five ticks the window
        // stays on the statements.
        f->BotFraSigClick();
        EXPECT_EQ(f->paginaActual(), k.pagina);
        // Page 1 replaces the statement panel with the page's list; staying on page 0 keeps the
        // panel.
        EXPECT_EQ(c().PanelFrase->isHidden(), k.pagina == 1);
        EXPECT_EQ(c().ListSel->isHidden(), k.pagina == 0);
    }
}

// A student's click on a row's box itself, as the view gets it.
void pulsaCasilla(QListWidget* l, int fila) {
    // Builds the style option the view would use for this row, so the style places the check
    // indicator where it draws it.
    QStyleOptionViewItem op;
    op.initFrom(l->viewport());
    op.rect = l->visualItemRect(l->item(fila));
    op.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    op.text = l->item(fila)->text();
    op.font = l->font();
    op.widget = l;
    // The click goes to the centre of the indicator, not to the text. That makes the view's own
    // checkbox handling run instead of ListSelClick.
    const QPoint p =
        l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &op, l).center();
    // Guards against a point that falls outside the row, where the click would hit nothing.
    ASSERT_TRUE(op.rect.contains(p));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries the left button as held and the release carries no buttons, as a real
        // click does. Both are sent to the viewport, which receives mouse input for the list.
        QMouseEvent e(t, QPointF(p), l->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(l->viewport(), &e);
    }
}

TEST_F(Profe, aClickOnTheBoxTicksAndUnticksLikeOneOnTheSentence) {
    hastaLaPagina();
    // Shown so the list is laid out and its rows have rectangles to click.
    f->show();
    pulsaCasilla(c().ListSel, 2);
    EXPECT_EQ(marcas(c().ListSel), (std::vector<bool>{false, false, true, false}));
    // Row 0 gets a tick, then a second click on row 2 clears its tick, leaving only row 0.
    pulsaCasilla(c().ListSel, 0);
    pulsaCasilla(c().ListSel, 2);
    EXPECT_EQ(marcas(c().ListSel), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Profe, theActivitiesHeadingStaysOverItsListWhileTheProfessionsOneSlidesIn) {
    // Ticks rows 0 and 2 on the page and takes the first review row as favourite.
    hastaResultados({0, 2}, 0);
    ASSERT_FALSE(c().PanelResul->isHidden());
    // The activities heading starts in its place, while the professions heading starts to the
    // right of its list.
    EXPECT_EQ(c().LabelActi->x(), c().ListResulAct->x());
    EXPECT_GT(c().LabelTit1->x(), c().ListResulProf->x());
    // Each timer tick slides the professions heading; the loop ends when the timer stops or after
    // 300 ticks. The activities heading must not move on any tick.
    for (int tic = 0; tic < 300 && c().TimerAyu->isActive(); ++tic) {
        f->TimerAyuTimer();
        ASSERT_EQ(c().LabelActi->x(), c().ListResulAct->x()) << tic;
    }
    EXPECT_FALSE(c().TimerAyu->isActive());
    EXPECT_EQ(c().LabelTit1->x(), c().ListResulProf->x());
}

TEST_F(Profe, theEndPromptLetsTheStudentUntickDownToThree) {
    // Four ticks, which the previous test showed to be too many to go on.
    contesta({true, true, true, true, false});
    f->BotFraSigClick();
    EXPECT_EQ(f->paginaActual(), 0);
    // Unticking row 0 leaves three ticks, which is enough to pass to the first page.
    f->ListCuesClick(0);
    f->BotFraSigClick();
    EXPECT_EQ(f->paginaActual(), 1);
    EXPECT_TRUE(c().ListCues->isHidden());
}

TEST_F(Profe, aPageHoldsTwoTicksAndKeepsThemOnlyWhenLeftForwards) {
    hastaLaPagina();
    // The page lists statements 3, 7, 2 and 4 in that order.
    EXPECT_EQ(
        filas(c().ListSel),
        (std::vector<QString>{QStringLiteral("Programar juegos"), QStringLiteral("Montar redes"),
                              QStringLiteral("Llevar historias por ordenador"),
                              QString::fromUtf8("Diseñar paginas web")}));
    EXPECT_EQ(c().LabelTit0->text(), QStringLiteral("T629"));
    // Rows 3, 0 and 1 are ticked in that order. The third tick pushes out the lowest row, 3, even
    // though it was ticked first.
    f->ListSelClick(3);
    f->ListSelClick(0);
    f->ListSelClick(1); // the lowest of three goes
    EXPECT_EQ(marcas(c().ListSel), (std::vector<bool>{true, true, false, false}));
    // Only the two kept ticks go on to the review list.
    f->BotFraSigClick();
    EXPECT_EQ(filas(c().ListSel), (std::vector<QString>{QStringLiteral("Programar juegos"),
                                                        QStringLiteral("Montar redes")}));
    EXPECT_EQ(c().LabelTit0->text(), QStringLiteral("T630"));
    // Back to the page: its ticks were stored when it was left forwards.
    f->BotFraRetClick();
    EXPECT_EQ(marcas(c().ListSel), (std::vector<bool>{true, true, false, false}));
    // New ticks are lost when the page is left backwards.
    f->ListSelClick(1);
    f->ListSelClick(2);
    // Backwards from the page leads out to the long statements.
    f->BotFraRetClick();
    EXPECT_FALSE(c().ListCues->isHidden());
    // Coming forward again gives a page with no ticks at all: both the new ticks and those stored
    // earlier are gone.
    f->BotFraSigClick();
    EXPECT_EQ(marcas(c().ListSel), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Profe, theResultsListTheBestFieldsAndTheFavouritesProfessions) {
    hastaResultados({0, 2}, 0); // favourite "Programar juegos"
    EXPECT_FALSE(c().PanelResul->isHidden());
    EXPECT_FALSE(c().BotImp->isHidden());
    // A heading row, then the scored fields ranked best first.
    EXPECT_EQ(filas(c().ListResulAct), (std::vector<QString>{QStringLiteral("         T625"),
                                                             QString::fromUtf8("1º Informatica"),
                                                             QString::fromUtf8("2º Sanidad")}));
    // The favourite's professions under an empty first row.
    EXPECT_EQ(filas(c().ListResulProf),
              (std::vector<QString>{QString(), QStringLiteral(" Programador"),
                                    QStringLiteral(" Disenador web")}));
    // Shown empty until the pointer goes over a row.
    EXPECT_FALSE(c().ListTit->isHidden());
    EXPECT_TRUE(c().ListTit->toPlainText().isEmpty());
    // The hover handlers take row numbers counted from one. Row 3 is the third row, " Disenador
    // web", and its studies fill the text box.
    f->ListResulProfMouseMove(3);
    EXPECT_EQ(c().LabelTit3->text(), QStringLiteral(" Disenador web"));
    EXPECT_EQ(c().ListTit->toPlainText(),
              QStringLiteral("      T627:\nBellas Artes\n      T47:\nAdministracion de sistemas"));
    // The third activities row, "2º Sanidad", lists that field's professions under a heading that
    // carries its rank.
    f->ListResulActMouseMove(3);
    EXPECT_EQ(filas(c().ListResProf),
              (std::vector<QString>{QString::fromUtf8("     T624 2º"), QStringLiteral(" Enfermero"),
                                    QStringLiteral(" Documentalista sanitario"),
                                    QStringLiteral(" Celador")}));
    // A click freezes the lists: hovering changes nothing until the panel.
    f->ListResulProfMouseUp(2);
    f->ListResulProfMouseMove(2);
    EXPECT_EQ(c().LabelTit3->text(), QStringLiteral(" Disenador web"));
    f->PanelResulMouseMove();
    f->ListResulProfMouseMove(2);
    EXPECT_EQ(c().LabelTit3->text(), QStringLiteral(" Programador"));
    // Back from the results: the review list again.
    f->BotFraRetClick();
    EXPECT_TRUE(c().PanelResul->isHidden());
    EXPECT_FALSE(c().ListSel->isHidden());
}

TEST_F(Profe, aNewRunClearsThePreviousStudentsResults) {
    hastaResultados({0}, 0);
    ASSERT_GT(c().ListResulProf->count(), 0);
    // Reopening the questionnaire on the same window empties the results, hides both later lists
    // and sets the long statement index to -1.
    f->Abre(ui::IrProfesiones{});
    EXPECT_EQ(c().ListResulProf->count(), 0);
    EXPECT_TRUE(c().PanelResul->isHidden());
    EXPECT_TRUE(c().ListSel->isHidden());
    EXPECT_EQ(f->indiceFraseLarga(), -1);
    // A run without favourite leaves no professions to print.
    hastaResultados({}, -1);
    EXPECT_EQ(c().ListResulProf->count(), 0);
    // The print asks for a name, so one is queued.
    nombres = {QStringLiteral("Ane")};
    f->BotImpClick();
    QStringList impreso;
    // The first page's texts are joined with '|' so they can be searched in one string.
    for (const auto& o : hojas.textosDePagina(1))
        impreso << o.texto;
    const QString todo = impreso.join(QLatin1Char('|'));
    EXPECT_FALSE(todo.contains(QStringLiteral("Programador"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("T642"))) << todo.toStdString();
}

TEST_F(Profe, thePrintAsksTheNameUntilGivenAndOnlyOnce) {
    hastaResultados({0, 2}, 0);
    // The first answer is empty and is asked again. The second is stored without its outer blanks.
    nombres = {QString(), QStringLiteral("  Ane Etxeberria  ")};
    f->BotImpClick();
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(NombreAlumno, "Ane Etxeberria");
    EXPECT_EQ(hojas.documentos, 1);
    // A name is already known, so the second print asks nothing and only adds a document.
    f->BotImpClick();
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(hojas.documentos, 2);
    // No to the name: nothing printed.
    f->Abre(ui::IrProfesiones{});
    hastaResultados({0}, 0);
    respuesta = TForm4::No;
    f->BotImpClick();
    EXPECT_EQ(hojas.documentos, 2);
}

TEST_F(Profe, leavingAsksUnlessTheAssistantLedHere) {
    struct Caso {
        bool asistente;
        bool desdeEstudios;
        int respuesta;
        int preguntas;
        bool sale;
        QString segunda;
    };
    const Caso casos[] = {
        {false, false, TForm4::No, 1, false, QString()},
        {false, false, TForm4::Si, 1, true, QString()},
        {true, false, TForm4::No, 0, true, QString()},
        {true, true, TForm4::Si, 1, true, QStringLiteral("T650")},
        {false, true, TForm4::No, 1, false, QStringLiteral("T650")},
    };
    for (const Caso& k : casos) {
        // Shown again each time, since a case that leaves hides the window.
        f->show();
        preguntas = 0;
        navegacion.peticiones.clear();
        ModoAsistente = k.asistente;
        respuesta = k.respuesta;
        if (k.desdeEstudios)
            f->ListTitMouseDown();
        else
            f->BotAcabarClick();
        EXPECT_EQ(preguntas, k.preguntas);
        EXPECT_EQ(f->isHidden(), k.sale);
        EXPECT_EQ(navegacion.peticiones.size(), k.sale ? 1u : 0u);
        if (k.preguntas > 0) {
            EXPECT_EQ(pregunta->LabelNombre->text(), QStringLiteral("T649"));
            EXPECT_EQ(segundaLinea, k.segunda);
            // The second line was visible while the question was up and is hidden again
            // afterwards.
            EXPECT_TRUE(pregunta->LabelNombre2->isHidden());
        }
    }
}
