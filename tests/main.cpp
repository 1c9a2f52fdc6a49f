// Shared entry of every test binary: a Qt application object for widget
// tests and a recording message sink, so nothing ever waits for a click.
#include "platform/mensajes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plataforma::SumideroGrabador grabador;
    plataforma::establecerSumidero(&grabador);
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    plataforma::establecerSumidero(nullptr);
    return r;
}
