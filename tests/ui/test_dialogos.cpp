#include "core/enlace.h"
#include "platform/ui/modal.h"
#include "platform/ui/modopantalla.h"
#include "platform/ui/piel.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"
#include "tests/ui/pantalla_falsa.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/aviso.h"
#include "ui/hintU.h"
#include "ui/resolucion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

// Shows the dialog, lets `accion` act on it as the student would, and
// returns the result it ended with.
void actua(std::function<void(TForm4&)> accion) {
    plataforma::entorno().modal = [accion](QDialog& d) {
        d.show();
        accion(static_cast<TForm4&>(d));
        if (d.isVisible())
            d.done(0);
        return d.result();
    };
}

void tecla(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Dialogo : public ::testing::Test {
protected:
    void TearDown() override { plataforma::entorno().modal = {}; }
    TForm4 f;
};

} // namespace

TEST_F(Dialogo, enterAnswersYesEscapeAndCloseAnswerNo) {
    struct Caso {
        const char* como;
        std::function<void(TForm4&)> accion;
        int resultado;
    } casos[] = {
        {"Enter", [](TForm4& d) { tecla(&d, Qt::Key_Return); }, 6},
        {"Esc", [](TForm4& d) { tecla(&d, Qt::Key_Escape); }, 2},
        {"close", [](TForm4& d) { d.close(); }, 2},
        {"ShadowSi", [](TForm4& d) { d.ShadowSi->click(); }, 6},
        {"ShadowNo", [](TForm4& d) { d.ShadowNo->click(); }, 2},
    };
    for (const auto& c : casos) {
        actua(c.accion);
        EXPECT_EQ(f.ShowModal(), c.resultado) << c.como;
    }
}

TEST_F(Dialogo, closingRestoresTheNoButtonAndHidesTheNameBox) {
    actua([](TForm4& d) { d.ShadowSi->click(); });
    f.Aviso(QStringLiteral("uno"), QStringLiteral("dos"));
    EXPECT_FALSE(f.ShadowNo->isHidden());
    EXPECT_TRUE(f.LabelNombre2->isHidden());
    EXPECT_EQ(f.LabelNombre->text(), QStringLiteral("uno"));

    bool noVisible = false;
    actua([&](TForm4& d) {
        noVisible = d.ShadowNo->isVisible();
        d.ShadowSi->click();
    });
    EXPECT_TRUE(f.PreguntaSiNo(QStringLiteral("¿Salir?")));
    EXPECT_TRUE(noVisible);
}

TEST_F(Dialogo, typedNameStaysForTheNextRequest) {
    actua([](TForm4& d) {
        d.EditNombre->setText(QStringLiteral("Lucía Pérez"));
        tecla(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(f.PideNombre(QStringLiteral("Nombre"), QString()));
    EXPECT_TRUE(f.EditNombre->isHidden());
    QString visto;
    actua([&](TForm4& d) {
        visto = d.EditNombre->text();
        tecla(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.PideNombre(QStringLiteral("Nombre"), f.EditNombre->text()));
    EXPECT_EQ(visto, QStringLiteral("Lucía Pérez"));
}

TEST_F(Dialogo, printChoiceKeepsTheLastRadio) {
    actua([](TForm4& d) {
        d.Radio2->setChecked(true);
        d.botImprimir->click();
    });
    EXPECT_EQ(f.EligeFormato(), 2);
    EXPECT_TRUE(f.PanelImprimir->isHidden());
    bool marcado = false;
    actua([&](TForm4& d) {
        marcado = d.Radio2->isChecked() && d.PanelImprimir->isVisible();
        d.botcerImp->click();
    });
    EXPECT_EQ(f.EligeFormato(), 0);
    EXPECT_TRUE(marcado);
}

TEST(Globo, longTextWrapsAt200PixelsInsideALargerBalloon) {
    QFont letra;
    const QFontMetrics m(letra);
    const QRect corto = CalcHintRect(m, QStringLiteral("Hola"));
    const QRect texto = m.boundingRect(QRect(0, 0, 200, 0), Qt::AlignHCenter | Qt::TextWordWrap,
                                       QStringLiteral("Hola"));
    EXPECT_EQ(corto.width(), texto.width() + 6 + 10);
    EXPECT_EQ(corto.height(), texto.height() + 2 + 30);
    const QString largo =
        QStringLiteral("Grados universitarios de todas las universidades públicas de España");
    const QRect r = CalcHintRect(m, largo);
    EXPECT_LE(r.width(), 216);
    EXPECT_GE(r.height(), 2 * m.height() + 32);
    // The text starts below the pointer.
    EXPECT_EQ(AreaTextoGlobo(r.size()).top(), 27);
    const QPainterPath forma = FormaGlobo(QSize(100, 80));
    EXPECT_TRUE(forma.contains(QPointF(24, 4))); // the pointer
    EXPECT_FALSE(forma.contains(QPointF(5, 5))); // outside, above the body
    EXPECT_TRUE(forma.contains(QPointF(50, 50)));
}

TEST(Globo, everyHintIsABalloonReshapedAfterEachActivation) {
    QLabel a(QStringLiteral("a"));
    QLabel b(QStringLiteral("b"));
    a.setToolTip(QStringLiteral("Primera pista"));
    b.setToolTip(QStringLiteral("Segunda pista"));
    plataforma::entorno().pausaPista = 30000;
    ASSERT_TRUE(MuestraGloboDe(&a, QPoint(10, 10)));
    TMonHint* g = GloboActual();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->RegionPendiente());
    g->grab();
    EXPECT_FALSE(g->RegionPendiente());
    EXPECT_FALSE(g->mask().isEmpty());
    EXPECT_EQ(plataforma::entorno().pausaPista, 400);
    ASSERT_TRUE(MuestraGloboDe(&b, QPoint(10, 10)));
    EXPECT_TRUE(g->RegionPendiente());
    EXPECT_EQ(g->texto(), QStringLiteral("Segunda pista"));
    // A hint turned off shows nothing.
    MuestraPista(&a, false);
    EXPECT_FALSE(MuestraGloboDe(&a, QPoint(10, 10)));
    OcultaGlobo();
}

using prueba::PantallaFalsa;

TEST(Resolucion, checkAtStartAndRestoreTable) {
    using M = plataforma::ModoPantalla;
    struct Caso {
        M actual;
        std::vector<M> modos;
        bool respuesta;
        bool pregunta;
        bool cambiada;
        std::vector<M> aplicados;
    } casos[] = {
        {{1024, 768, 32}, {{1024, 768, 16}}, true, false, false, {}},
        {{1024, 768, 8}, {{1024, 768, 8}, {1024, 768, 16}}, true, true, true, {{1024, 768, 16}}},
        {{1280, 1024, 32},
         {{1280, 1024, 32}, {1024, 768, 16}},
         true,
         true,
         true,
         {{1024, 768, 32}}},
        {{1280, 1024, 32}, {{1280, 1024, 32}, {1024, 768, 32}}, true, true, false, {}},
        {{1280, 1024, 32}, {{1280, 1024, 32}, {1024, 768, 16}}, false, true, false, {}},
    };
    for (const auto& c : casos) {
        PantallaFalsa p;
        p.actual_ = c.actual;
        p.modos_ = c.modos;
        p.modos_.push_back(c.actual);
        prueba::ServiciosPrueba servicios;
        servicios.s.modos = &p;
        int preguntas = 0;
        plataforma::entorno().modal = [&](QDialog&) {
            ++preguntas;
            return c.respuesta ? 0x4000 : 0x10000; // Yes / No
        };
        ResolucionCambiada = false;
        CompruebaResolucion(servicios.s.modosActuales());
        EXPECT_EQ(preguntas, c.pregunta ? 1 : 0) << c.actual.ancho << "x" << c.actual.bits;
        EXPECT_EQ(ResolucionCambiada, c.cambiada);
        EXPECT_EQ(p.aplicados, c.aplicados);
        // Leaving puts the previous mode back, once, only after a switch.
        RestauraResolucion();
        RestauraPantalla();
        if (c.cambiada) {
            ASSERT_EQ(p.aplicados.size(), 2u);
            EXPECT_EQ(p.aplicados[1], c.actual);
            EXPECT_EQ(AnchoPantallaAnterior, c.actual.ancho);
            EXPECT_EQ(BitsPantallaAnterior, c.actual.bits);
        } else {
            EXPECT_EQ(p.aplicados, c.aplicados);
        }
    }
    plataforma::entorno().modal = {};
    ResolucionCambiada = false;
}

TEST(Resolucion, aSwitchThatCannotBeMadeIsToldInTheProgramsLanguage) {
    using M = plataforma::ModoPantalla;
    const M grande{1280, 1024, 32};
    struct Pantalla {
        const char* como;
        std::vector<M> modos;
        bool acepta;
        bool avisa;
    } pantallas[] = {
        {"no 1024 x 768", {grande}, true, true},
        {"refused", {grande, {1024, 768, 16}}, false, true},
        {"switched", {grande, {1024, 768, 16}}, true, false},
    };
    struct Idioma {
        bool usa;
        const char* carpeta;
        const char16_t* texto;
    } idiomas[] = {
        {false, "", u"No se ha podido poner la pantalla a 1024 x 768."},
        {true, "catVal\\", u"No s'ha pogut posar la pantalla a 1024 x 768."},
        {true, "galego\\", u"Non se puido poñer a pantalla a 1024 x 768."},
        {true, "euskera\\", u"Ezin izan da pantaila 1024 x 768 moduan jarri."},
        // A language number above 3 on the command line keeps castellano.
        {true, "", u"No se ha podido poner la pantalla a 1024 x 768."},
    };
    for (const auto& p : pantallas) {
        for (const auto& i : idiomas) {
            SCOPED_TRACE(std::string(p.como) + " " + i.carpeta);
            PantallaFalsa pantalla;
            pantalla.actual_ = grande;
            pantalla.modos_ = p.modos;
            pantalla.acepta = p.acepta;
            prueba::ServiciosPrueba servicios;
            servicios.s.modos = &pantalla;
            plataforma::entorno().modal = [](QDialog&) { return 0x4000; }; // Yes
            const prueba::EnIdioma idioma(sendalia::Idioma{i.usa, i.carpeta});
            prueba::grabador().vaciar();
            CompruebaResolucion(servicios.s.modosActuales());
            const QStringList esperado =
                p.avisa ? QStringList{QString::fromUtf16(i.texto)} : QStringList{};
            EXPECT_EQ(prueba::grabador().textos(), esperado);
            // Only a switch that was made is undone at the end.
            EXPECT_EQ(ResolucionCambiada, !p.avisa);
        }
    }
    plataforma::entorno().modal = {};
    ResolucionCambiada = false;
}
