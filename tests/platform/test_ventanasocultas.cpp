// A hidden window gives back its painting buffer, and paints whole again
// when it comes back; a child hidden inside a window, or a window hidden
// and shown again at once, keeps its buffer. A buffer made before the first
// show is the one the window paints in.
#include "platform/ui/ventanasocultas.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using namespace plataforma;

namespace {

// Processes events until `hecho` or a generous limit (never asserted).
bool esperaA(const std::function<bool()>& hecho) {
    QElapsedTimer t;
    t.start();
    while (!hecho() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

class VentanasOcultas : public ::testing::Test {
protected:
    void SetUp() override {
        liberarBufferAlOcultar(*qApp);
        liberarBufferAlOcultar(*qApp); // twice installs one watch
        QPalette p = ventana.palette();
        p.setColor(QPalette::Window, Qt::red);
        ventana.setPalette(p);
        ventana.setAutoFillBackground(true);
        ventana.resize(400, 300);
        hijo = new QWidget(&ventana);
        hijo->setGeometry(10, 10, 50, 50);
    }

    void muestraYPinta() {
        ventana.show();
        ASSERT_TRUE(
            esperaA([&] { return ventana.windowHandle() && ventana.windowHandle()->isExposed(); }));
        ventana.repaint();
        QCoreApplication::processEvents();
    }

    QSize buffer() { return ventana.backingStore() ? ventana.backingStore()->size() : QSize(); }

    QWidget ventana;
    QWidget* hijo = nullptr;
};

} // namespace

TEST_F(VentanasOcultas, AlOcultarseDevuelveElBufferYAlVolverPintaEntera) {
    muestraYPinta();
    ASSERT_EQ(buffer(), QSize(400, 300));

    ventana.hide();
    EXPECT_TRUE(esperaA([&] { return buffer().width() <= 1; }))
        << "the hidden window keeps its buffer";

    muestraYPinta();
    ASSERT_EQ(buffer(), QSize(400, 300));
    const auto* pintado = dynamic_cast<QImage*>(ventana.backingStore()->paintDevice());
    ASSERT_TRUE(pintado && !pintado->isNull());
    for (const QPoint punto : {QPoint(1, 1), QPoint(200, 150), QPoint(398, 298)})
        EXPECT_EQ(QColor(pintado->pixel(punto)), QColor(Qt::red))
            << "not repainted at " << punto.x() << "," << punto.y();
}

TEST_F(VentanasOcultas, UnHijoOcultoOUnaVentanaQueVuelveEnseguidaConservanElBuffer) {
    muestraYPinta();
    hijo->hide();
    ventana.hide();
    ventana.show(); // before the event loop runs again
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(buffer(), QSize(400, 300));
}

// A hint comes and goes with the pointer: hiding it costs nothing.
TEST_F(VentanasOcultas, UnaPistaOcultaConservaSuBuffer) {
    QWidget pista(nullptr, Qt::ToolTip);
    pista.resize(120, 40);
    pista.show();
    ASSERT_TRUE(esperaA([&] { return pista.windowHandle() && pista.windowHandle()->isExposed(); }));
    pista.repaint();
    QCoreApplication::processEvents();
    ASSERT_EQ(pista.backingStore()->size(), QSize(120, 40));
    pista.hide();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(pista.backingStore()->size(), QSize(120, 40));
}

TEST_F(VentanasOcultas, ElBufferPreparadoEsElQuePintaLaVentana) {
    prepararBuffer(*hijo); // a child has no buffer of its own
    QWidget vacia;
    vacia.resize(0, 0);
    prepararBuffer(vacia);
    EXPECT_EQ(vacia.backingStore(), nullptr);

    prepararBuffer(ventana);
    ASSERT_EQ(buffer(), QSize(400, 300));
    const auto* preparado = dynamic_cast<QImage*>(ventana.backingStore()->paintDevice());
    ASSERT_TRUE(preparado && !preparado->isNull());
    const uchar* memoria = preparado->constBits();

    muestraYPinta();
    const auto* pintado = dynamic_cast<QImage*>(ventana.backingStore()->paintDevice());
    ASSERT_TRUE(pintado);
    EXPECT_EQ(pintado->constBits(), memoria) << "the first paint made another buffer";
    EXPECT_EQ(QColor(pintado->pixel(200, 150)), QColor(Qt::red));
}
