// Shared entry of every test binary: a Qt application object for widget
// tests and a recording message sink, so nothing ever waits for a click.
#include "platform/entorno.h"
#include "platform/mensajes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plataforma::SumideroGrabador grabador;
    plataforma::Entorno entorno;
    entorno.mensajes = &grabador;
    const plataforma::EntornoEnVigor enVigor(entorno);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
