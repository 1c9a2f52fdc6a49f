// The scene's surface control: clicks, double clicks and the wheel reach
// the scene once each; stopping hides it and stops the frames; the settings
// come from the data layer; the lists load from the installation folder.
#include "core/enlace.h"
#include "escena_fixture.h"
#include "menu/escena_recursos.h"
#include "menu/escena_vista.h"
#include "platform/codigo1252.h"
#include "tests/testutil.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Builds a left-button event at the widget-local point p, with the matching global point, and
// delivers it synchronously. A release reports no held buttons, because the button has just been
// let go.
void raton(QWidget& w, QEvent::Type tipo, QPoint p) {
    QMouseEvent ev(tipo, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::LeftButton,
                   tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &ev);
}

TEST(VistaEscena, ClickDoubleClickAndWheelReachTheScene) {
    prueba::ListasEscena listas;
    prueba::AccionesGrabadas acciones;
    escena::ConfigEscena c;
    // Text presentation is switched off, so the test sees the figure and rings directly.
    // ponerEscena has to come before inicializar, which is what starts the timer.
    escena::Escena e(c, listas.comun, listas.tema, &listas.deco, false, acciones);
    e.PresentacionTexto = false;
    escena::VistaEscena v;
    v.resize(1024, 768);
    v.ponerEscena(&e);
    v.inicializar();
    EXPECT_TRUE(v.temporizador().activo());
    EXPECT_EQ(v.objectName(), QStringLiteral("DXDraw"));

    // A double click: press, release (the click), double click, release.
    const QPoint p(512, 600);
    raton(v, QEvent::MouseButtonPress, p);
    raton(v, QEvent::MouseButtonRelease, p);
    // The ring count is read after the first release, which is the click, so the check can show
    // that the double click's own release adds no ring.
    const int anillos = e.motor().cantidad();
    raton(v, QEvent::MouseButtonDblClick, p);
    raton(v, QEvent::MouseButtonRelease, p);
    EXPECT_EQ(e.figura().z(), 4);             // the double click ran
    EXPECT_EQ(e.motor().cantidad(), anillos); // its second release is no click

    // Each fotograma call advances the scene by one frame while nothing modal is open.
    v.fotograma();
    EXPECT_EQ(e.fotogramasDesdeInicio(), 1);
    {
        // A modal question open: no frame.
        QDialog pregunta;
        pregunta.setModal(true);
        pregunta.show();
        v.fotograma();
        EXPECT_EQ(e.fotogramasDesdeInicio(), 1);
    }
    v.fotograma();
    EXPECT_EQ(e.fotogramasDesdeInicio(), 2);
    // detener does two things: it stops the timer and hides the view.
    v.detener();
    EXPECT_FALSE(v.temporizador().activo());
    EXPECT_FALSE(v.isVisible());
}

TEST(VistaEscena, SlideTransitionGrowsFromTheBottomLeftInSixteenSteps) {
    // The first step is a 1x1 rectangle on the bottom row, y 767, at x 0. The last step covers x 0
    // to 976 and y 17 to 768, growing up and to the right.
    const auto pasos = escena::pasosTransicion();
    ASSERT_EQ(pasos.size(), 16u);
    EXPECT_EQ(pasos.front(), QRect(QPoint(0, 767), QPoint(1, 768)));
    EXPECT_EQ(pasos.back(), QRect(QPoint(0, 768 - 751), QPoint(976, 768)));

    escena::VistaEscena v;
    QImage rojo(64, 48, QImage::Format_RGB32);
    rojo.fill(Qt::red);
    int volteos = 0;
    v.superficie().alVoltear = [&] { ++volteos; };
    // Before inicializar, no step flips the surface. After it, each of the 16 steps flips once.
    // The red picture ends up covering a bottom-left pixel but not the top-right pixel at 1000,10.
    v.transicionDeslizante(rojo, 0); // surface not initialised: every step skipped
    EXPECT_EQ(volteos, 0);
    v.inicializar();
    v.transicionDeslizante(rojo, 0);
    EXPECT_EQ(volteos, 16);
    EXPECT_EQ(v.superficie().frontal().pixel(10, 760), QColor(Qt::red).rgb());
    EXPECT_NE(v.superficie().frontal().pixel(1000, 10), QColor(Qt::red).rgb());
}

TEST(VistaEscena, ActivationPutsTheProgramTitleInTheCaption) {
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("IES Castro"));
    escena::VistaEscena vista(&ventana);
    // Activation replaces the parent window's caption with the application display name, whatever
    // title the window had before.
    vista.DXTimerActivate();
    EXPECT_EQ(ventana.windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_NE(ventana.windowTitle(), QStringLiteral("IES Castro"));
}

TEST(VistaEscena, SettingsComeFromTheDataLayer) {
    // The centre's name is set as a code page 1252 literal, so configDesdeEnlace must turn it into
    // the QString with ñ.
    sendalia::NombreCentro = plataforma::literal1252("IES Peñalara");
    sendalia::AjusteFuente = -2;
    sendalia::ColoresTema.ColorEscena = qRgb(0, 0, 255);
    sendalia::ColoresTema.ColorRotulo = qRgb(0, 0, 128);
    // The theme letter and MHz come from the arguments; the name, font adjustment and label colour
    // come from the data-layer globals.
    const escena::ConfigEscena c = escena::configDesdeEnlace('N', 700);
    EXPECT_EQ(c.letraTema, 'N');
    EXPECT_EQ(c.NombreCentro, QStringLiteral("IES Peñalara"));
    EXPECT_EQ(c.AjusteFuente, -2);
    EXPECT_EQ(c.ColorRotulo, QColor(0, 0, 128));
    EXPECT_EQ(c.mhz, 700);
}

TEST(RecursosEscena, MissingOrDamagedListIsAnError) {
    prueba::CarpetaTemporal dir;
    const escena::TemaEscena& tema = *escena::temaPorLetra('A');
    // The folder starts empty, so loading theme A throws on its first list.
    EXPECT_THROW(escena::RecursosEscena().cargar(tema), std::runtime_error);
    prueba::ListasEscena listas;
    dir.escribir(QStringLiteral("SEGDXG1.dxg"), listas.comun.serializar().toStdString());
    dir.escribir(QStringLiteral("azteca.dxg"), listas.tema.serializar().toStdString());
    dir.escribir(QStringLiteral("antorcha.dxg"), listas.deco.serializar().toStdString());
    // No wave list yet.
    EXPECT_THROW(escena::RecursosEscena().cargar(tema), std::runtime_error);
    dx::ListaOndas ondas;
    ondas.anadir({QStringLiteral("inicio"), false, QByteArrayLiteral("RIFF....WAVE")});
    dir.escribir(QStringLiteral("inicio.dxw"), ondas.serializar().toStdString());
    escena::RecursosEscena r;
    EXPECT_NO_THROW(r.cargar(tema));
    EXPECT_TRUE(r.hayOndas && r.hayDecoracion);
    // A decoration file cut short after its first bytes makes cargar throw, even though every file
    // is present.
    dir.escribir(QStringLiteral("antorcha.dxg"), "SDXG\x01");
    escena::RecursosEscena roto;
    EXPECT_THROW(roto.cargar(tema), std::runtime_error);
    // A theme without decorations or waves needs neither.
    dir.escribir(QStringLiteral("china.DXG"), listas.tema.serializar().toStdString());
    escena::RecursosEscena china;
    EXPECT_NO_THROW(china.cargar(*escena::temaPorLetra('H')));
    EXPECT_FALSE(china.hayOndas || china.hayDecoracion);
}

} // namespace
