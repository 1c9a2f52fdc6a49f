// The roll and the wipe: the rows each look covers over time, and the
// overlay offscreen with a frozen clock: what it shows half way, and that
// whatever the student does during it leaves the panels as they end.
#include "platform/entorno.h"
#include "platform/ui/transicion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace plataforma;

namespace {

const TipoTransicion Tipos[] = {TipoTransicion::Rollo, TipoTransicion::Cortina};

} // namespace

TEST(ModeloTransicion, ProgresoSeguroEnLosExtremos) {
    EXPECT_DOUBLE_EQ(ProgresoTransicion(0, 1000), 0.0);
    EXPECT_DOUBLE_EQ(ProgresoTransicion(250, 1000), 0.25);
    EXPECT_DOUBLE_EQ(ProgresoTransicion(5000, 1000), 1.0);
    EXPECT_DOUBLE_EQ(ProgresoTransicion(-40, 1000), 0.0); // a clock set back
    EXPECT_DOUBLE_EQ(ProgresoTransicion(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(ProgresoTransicion(0, -5), 1.0);
}

// From all old to all new, the band never wider than itself and never
// going back up, for short and tall panels.
TEST(ModeloTransicion, DeTodoViejoATodoNuevoSinRetroceder) {
    for (TipoTransicion tipo : Tipos)
        for (int alto : {0, 5, 30, 79, 200, 520, 768}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(tipo) << " alto " << alto);
            const int banda = tipo == TipoTransicion::Cortina ? kBandaCortina : DiametroRollo(alto);
            const FranjasTransicion inicio = Franjas(tipo, 0.0, alto);
            EXPECT_EQ(inicio.nueva, 0);
            EXPECT_EQ(inicio.vieja, 0);
            const FranjasTransicion fin = Franjas(tipo, 1.0, alto);
            EXPECT_EQ(fin.nueva, alto);
            EXPECT_EQ(fin.vieja, alto);
            FranjasTransicion antes = inicio;
            for (int paso = 0; paso <= 100; ++paso) {
                const FranjasTransicion f = Franjas(tipo, paso / 100.0, alto);
                EXPECT_LE(0, f.nueva);
                EXPECT_LE(f.nueva, f.vieja);
                EXPECT_LE(f.vieja, alto);
                EXPECT_LE(f.vieja - f.nueva, banda);
                EXPECT_GE(f.nueva, antes.nueva);
                EXPECT_GE(f.vieja, antes.vieja);
                antes = f;
            }
            // Out-of-range progress is held at the ends.
            EXPECT_EQ(Franjas(tipo, -1.0, alto).vieja, 0);
            EXPECT_EQ(Franjas(tipo, 2.0, alto).nueva, alto);
        }
}

TEST(ModeloTransicion, CortinaConBordeSuaveDeOchentaFilas) {
    const int alto = 520;
    const FranjasTransicion f = Franjas(TipoTransicion::Cortina, 0.5, alto);
    EXPECT_EQ(f.vieja - f.nueva, kBandaCortina);
    EXPECT_EQ(f.vieja, (alto + kBandaCortina) / 2);
    // The old look fades in along the band, row after row.
    double antes = -1.0;
    for (int y = f.nueva; y < f.vieja; ++y) {
        const double peso = PesoViejoCortina(0.5, alto, y);
        EXPECT_GT(peso, antes) << y;
        antes = peso;
    }
    EXPECT_LT(PesoViejoCortina(0.5, alto, f.nueva), 0.01);
    EXPECT_GT(PesoViejoCortina(0.5, alto, f.vieja - 1), 0.99);
    EXPECT_DOUBLE_EQ(PesoViejoCortina(0.5, alto, 0), 0.0);
    EXPECT_DOUBLE_EQ(PesoViejoCortina(0.5, alto, alto - 1), 1.0);
}

TEST(ModeloTransicion, ElRolloEnvuelveLaPaginaConLuzEnElCentro) {
    EXPECT_EQ(DiametroRollo(20), 8);
    EXPECT_EQ(DiametroRollo(120), 20);
    EXPECT_EQ(DiametroRollo(768), 48);
    for (int d : {8, 20, 48}) {
        SCOPED_TRACE(d);
        EXPECT_LE(OrigenRollo(0, d), 1 + d / 8);
        int antes = -1;
        for (int i = 0; i < d; ++i) {
            EXPECT_GE(OrigenRollo(i, d), antes) << i;
            antes = OrigenRollo(i, d);
        }
        // Half the cylinder's round: more rows than it is thick.
        EXPECT_GT(OrigenRollo(d - 1, d), d);
        EXPECT_LE(OrigenRollo(d - 1, d), static_cast<int>(3.1416 * d / 2) + 1);
        EXPECT_GT(LuzRollo(d / 2, d), 0.95);
        EXPECT_LT(LuzRollo(0, d), LuzRollo(d / 2, d) - 0.25);
        EXPECT_LT(LuzRollo(d - 1, d), LuzRollo(d / 2, d) - 0.25);
    }
}

namespace {

// A blue floor with a red panel on it, a button on the panel and one beside
// it.
class Superposicion : public ::testing::TestWithParam<TipoTransicion> {
protected:
    void SetUp() override {
        entorno.relojTransiciones = [this] { return reloj; };
        entorno.duracionTransiciones = 1000;
        ventana.resize(400, 300);
        fondo = new QWidget(&ventana);
        fondo->setGeometry(0, 0, 400, 300);
        pinta(fondo, Qt::blue);
        panel = new QWidget(fondo);
        panel->setGeometry(40, 20, 200, 240);
        pinta(panel, Qt::red);
        botonPanel = new QPushButton(panel);
        botonPanel->setGeometry(20, 20, 80, 30);
        QObject::connect(botonPanel, &QPushButton::pressed, [this] { ++pulsaciones; });
        panel->hide();
        boton = new QPushButton(fondo);
        boton->setGeometry(300, 20, 80, 30);
        QObject::connect(boton, &QPushButton::pressed, [this] { ++pulsaciones; });
        ventana.show();
    }
    void TearDown() override { Transicion::TerminaEnCurso(); }
    static void pinta(QWidget* w, Qt::GlobalColor c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // The panel shown the way the explorer's callers show it.
    void muestra(Transicion& t) {
        t.Prepara(panel);
        panel->show();
        t.Ejecuta();
        t.Libera();
    }
    // The overlay playing (ended ones wait hidden for their deletion).
    QWidget* capa() const {
        for (QWidget* c : fondo->findChildren<QWidget*>(QStringLiteral("TransicionEnCurso")))
            if (!c->isHidden())
                return c;
        return nullptr;
    }
    static void pulsa(QWidget* w) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QMouseEvent s(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &s);
    }

    qint64 reloj = 0;
    Entorno entorno;
    EntornoEnVigor enVigor{entorno};
    QWidget ventana;
    QWidget* fondo = nullptr;
    QWidget* panel = nullptr;
    QPushButton* boton = nullptr;
    QPushButton* botonPanel = nullptr;
    int pulsaciones = 0;
};

} // namespace

TEST_P(Superposicion, SinDuracionElPanelCambiaDeGolpe) {
    entorno.duracionTransiciones = 0;
    Transicion t(GetParam());
    muestra(t);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(capa(), nullptr);
    EXPECT_FALSE(Transicion::EnCurso());
}

// Half way the new look (red) is on top and the old one (blue) below; at
// the end the overlay goes and the panel itself is there.
TEST_P(Superposicion, AMitadArribaLoNuevoAbajoLoViejo) {
    Transicion t(GetParam());
    muestra(t);
    ASSERT_NE(capa(), nullptr);
    EXPECT_EQ(capa()->geometry(), panel->geometry());
    EXPECT_TRUE(panel->isVisible()); // already in its final state underneath
    reloj = 500;
    const QImage mitad = capa()->grab().toImage();
    EXPECT_EQ(mitad.pixelColor(100, 2), QColor(Qt::red));
    EXPECT_EQ(mitad.pixelColor(100, 237), QColor(Qt::blue));
    reloj = 1000;
    QElapsedTimer espera;
    espera.start();
    while (Transicion::EnCurso() && espera.elapsed() < 2000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_FALSE(Transicion::EnCurso());
    EXPECT_EQ(capa(), nullptr);
}

// Whatever ends it early, the overlay goes at once and the panels stay as
// the handlers left them. A click on the picture reaches the button under
// it, as a click elsewhere reaches its own.
TEST_P(Superposicion, LoQueLaAcabaAntesDejaElEstadoFinal) {
    enum class Accion { Escape, ClicEncima, ClicEnOtroBoton, PanelOculto, OtraTransicion };
    const struct {
        Accion accion;
        bool panelVisible;
        int pulsaciones;
    } casos[] = {
        {Accion::Escape, true, 0},          {Accion::ClicEncima, true, 1},
        {Accion::ClicEnOtroBoton, true, 1}, {Accion::PanelOculto, false, 0},
        {Accion::OtraTransicion, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.accion));
        panel->hide();
        pulsaciones = 0;
        Transicion t(GetParam());
        muestra(t);
        reloj = 300;
        QWidget* encima = capa();
        ASSERT_NE(encima, nullptr);
        Transicion otra(TipoTransicion::Cortina);
        switch (c.accion) {
        case Accion::Escape: {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            EXPECT_TRUE(QApplication::sendEvent(boton, &e));
            break;
        }
        case Accion::ClicEncima:
            // To what the window finds under the pointer, as it does for a
            // real click.
            pulsa(ventana.childAt(panel->mapTo(&ventana, botonPanel->geometry().center())));
            break;
        case Accion::ClicEnOtroBoton:
            pulsa(boton);
            break;
        case Accion::PanelOculto:
            panel->hide();
            break;
        case Accion::OtraTransicion:
            muestra(otra);
            break;
        }
        EXPECT_TRUE(encima->isHidden());
        EXPECT_EQ(panel->isVisible(), c.panelVisible);
        EXPECT_EQ(pulsaciones, c.pulsaciones);
        if (c.accion == Accion::OtraTransicion) {
            // The second starts from the first one's end: the red panel.
            ASSERT_NE(capa(), nullptr);
            EXPECT_NE(capa(), encima);
            EXPECT_EQ(capa()->grab().toImage().pixelColor(100, 237), QColor(Qt::red));
        } else {
            EXPECT_FALSE(Transicion::EnCurso());
        }
        Transicion::TerminaEnCurso();
        reloj = 0;
        QApplication::processEvents();
    }
}

// A roll prepared but never run, or run for a panel moved meanwhile,
// leaves no overlay behind.
TEST_P(Superposicion, SinPrepararONiPanelMovidoNoQuedaCapa) {
    Transicion t(GetParam());
    t.Ejecuta();
    EXPECT_EQ(capa(), nullptr);
    t.Prepara(panel);
    panel->show();
    panel->move(60, 20);
    t.Ejecuta();
    t.Libera();
    EXPECT_EQ(capa(), nullptr);
    EXPECT_TRUE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tipos, Superposicion,
                         ::testing::Values(TipoTransicion::Rollo, TipoTransicion::Cortina));
