// The game window driven headless on the generated installation: the fire
// key never presses a button, and the fuel button's questionnaire runs
// from opening to the all-"SI" warning and the accepted set; its grids
// never scroll sideways.
#include "game/Main2.h"
#include "game/controles.h"

#include "core/enlace.h"
#include "game/viaje.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "tests/testutil.h"
#include "tests/ui/rotulos_caben.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class VentanaTest : public ::testing::Test {
protected:
    VentanaTest() {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        ventana.FormCreate();
        ventana.show();
        ventana.activateWindow();
        QApplication::processEvents();
    }
    ~VentanaTest() override { plataforma::establecerCarpetaBase(anterior_); }

    template <typename T> T* hijo(const char* nombre) {
        return ventana.findChild<T*>(QString::fromLatin1(nombre));
    }
    void espacio() {
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : &ventana;
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(destino, &pulsa);
        QApplication::sendEvent(destino, &suelta);
        QApplication::processEvents();
    }
    void responderTodoSi(QTableWidget* t) {
        for (int r = 0; r < 8; ++r)
            emit t->cellClicked(r, 1);
    }

    // A press and release on the grid's viewport as a mouse gives them;
    // `arrastre` moves the mouse a pixel while the button is down and lets
    // the view's auto-scroll timer run.
    static void clicEn(QTableWidget* t, QPoint lugar, bool arrastre) {
        QWidget* v = t->viewport();
        auto enviar = [v](QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
            QMouseEvent e(tipo, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton, botones,
                          Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        };
        enviar(QEvent::MouseButtonPress, lugar, Qt::LeftButton);
        if (arrastre) {
            lugar += QPoint(1, 0);
            enviar(QEvent::MouseMove, lugar, Qt::LeftButton);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 120)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        enviar(QEvent::MouseButtonRelease, lugar, Qt::NoButton);
        QApplication::processEvents();
    }

    QString anterior_;
    TMainForm ventana;
};

} // namespace

TEST_F(VentanaTest, fireKeyNeverPressesAButton) {
    int pulsaciones = 0;
    const auto botones = ventana.findChildren<QAbstractButton*>();
    ASSERT_GE(botones.size(), 3);
    for (QAbstractButton* b : botones) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        QObject::connect(b, &QAbstractButton::clicked, [&] { ++pulsaciones; });
    }
    EXPECT_EQ(hijo<QScrollBar>("ScrollFacil")->focusPolicy(), Qt::NoFocus);
    espacio();
    EXPECT_EQ(pulsaciones, 0);
    // With the questionnaire open and Continuar offered, Space still
    // presses nothing.
    hijo<QAbstractButton>("botReponer")->click();
    responderTodoSi(hijo<QTableWidget>("list1"));
    ASSERT_TRUE(hijo<QWidget>("Continuar")->isVisible());
    pulsaciones = 0;
    espacio();
    EXPECT_EQ(pulsaciones, 0);
    EXPECT_TRUE(hijo<QWidget>("panelCarbu")->isVisible());
}

TEST_F(VentanaTest, fuelButtonQuestionnaireWarnsOnceAboutAllYesThenAccepts) {
    auto* panel = hijo<QWidget>("panelCarbu");
    auto* lista = hijo<QTableWidget>("list1");
    auto* continuar = hijo<QAbstractButton>("Continuar");
    auto* nivel = hijo<TNeatoMeter>("nivel");
    EXPECT_FALSE(panel->isVisible());
    hijo<QAbstractButton>("botReponer")->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->rowCount(), 1);
    EXPECT_FALSE(lista->item(0, 0)->text().isEmpty());
    // A click on the statement adds nothing.
    emit lista->cellClicked(0, 0);
    EXPECT_EQ(lista->rowCount(), 1);
    responderTodoSi(lista);
    EXPECT_EQ(lista->rowCount(), 8);
    EXPECT_EQ(nivel->percent(), 100);
    EXPECT_TRUE(continuar->isVisible());
    continuar->click();
    // All "SI" the first time: the set starts again from one row.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("SI"));
    EXPECT_EQ(lista->item(0, 2)->text(), QStringLiteral("NO"));
    responderTodoSi(lista);
    continuar->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(nivel->percent(), 100);
}

TEST_F(VentanaTest, gridsNeverScrollSideways) {
    hijo<QAbstractButton>("botReponer")->click();
    auto* lista = hijo<QTableWidget>("list1");
    ASSERT_TRUE(lista->isVisible());
    const int ancho = lista->viewport()->width();
    for (const bool arrastre : {false, true}) {
        for (int r = 0; r < 8; ++r) {
            SCOPED_TRACE(testing::Message() << "dragging " << arrastre << ", row " << r);
            // "SI", "NO" at its centre, then "NO" at the grid's right edge.
            const QRect si = lista->visualRect(lista->model()->index(r, 1));
            const QRect no = lista->visualRect(lista->model()->index(r, 2));
            for (const QPoint p : {si.center(), no.center(), QPoint(ancho - 2, no.center().y()),
                                   QPoint(ancho - 1, no.bottom())}) {
                clicEn(lista, p, arrastre);
                EXPECT_EQ(lista->horizontalScrollBar()->value(), 0);
                EXPECT_EQ(lista->visualRect(lista->model()->index(r, 0)).x(), 0);
            }
            // The row's choices are whole on screen: "NO" not cut at the
            // grid's right edge, and wide enough for its text and margin.
            EXPECT_LE(no.right(), ancho - 1);
            const QFontMetrics fm(lista->font());
            EXPECT_GE(si.width(), fm.horizontalAdvance(QStringLiteral("SI")) + 3);
            EXPECT_GE(no.width(), fm.horizontalAdvance(QStringLiteral("NO")) + 3);
        }
    }
}

TEST_F(VentanaTest, pausedCaptionIsTheGameNameAndPauseOnly) {
    PrepararAplicacion();
    // Qt writes an explicitly set display name after every caption; unset,
    // it reads as the program's name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Bachillerato"));
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Bachillerato [Pause]"));
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Bachillerato"));
}

// The board's captions are the language's own, from its "viaje", and fit
// their controls: none stays in Spanish beside translated ones.
TEST_F(VentanaTest, theBoardsCaptionsSpeakEachLanguageAndFit) {
    for (int idioma = 0; idioma < 4; ++idioma) {
        // The game reads its language from the installation's settings.
        const prueba::CarpetaTemporal instalacion;
        ASSERT_TRUE(instalacion.enlazaTodoMenos(QStringLiteral(SENDALIA_INSTALL_DIR),
                                                QStringLiteral("sendalia.ini")));
        instalacion.escribir(QStringLiteral("sendalia.ini"),
                             "CodigoIdioma=" + std::to_string(idioma) + "\n");
        ventana.FormCreate();
        ventana.IniciarJuego();
        juego::TextosViaje viaje;
        viaje.cargar(sendalia::Idioma::DeCodigo(idioma));
        // With SENDALIA_CAPTURAS set, the board to look at.
        if (const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS"); !dir.isEmpty())
            ventana.grab().save(QStringLiteral("%1/juego_tablero_%2.png").arg(dir).arg(idioma));
        struct Caso {
            const char* control;
            int linea;
        };
        for (const Caso c : {Caso{"botReponer", 56}, Caso{"LabelVidas", 57}, Caso{"acabar", 58},
                             Caso{"LabelScore", 46}, Caso{"LabelDificultad", 51}}) {
            QWidget* w = hijo<QWidget>(c.control);
            ASSERT_NE(w, nullptr) << c.control;
            const QString esperado = plataforma::desde1252(viaje.linea(c.linea)).trimmed();
            EXPECT_FALSE(esperado.isEmpty()) << idioma << " " << c.control;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(l->text(), esperado) << idioma;
                EXPECT_EQ(prueba::noCabe(l), "") << idioma;
                continue;
            }
            auto* b = qobject_cast<QAbstractButton*>(w);
            ASSERT_NE(b, nullptr) << c.control;
            EXPECT_EQ(b->text(), esperado) << idioma;
            // The buttons break their captions at blanks: every word fits.
            const QFontMetrics m(b->font());
            for (const QString& p : b->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                EXPECT_LE(m.horizontalAdvance(p) + 8, b->width()) << idioma << " " << c.control;
        }
    }
}
