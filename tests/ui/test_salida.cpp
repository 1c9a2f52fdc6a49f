#include "core/enlace.h"
#include "platform/entorno.h"
#include "platform/ui/modal.h"
#include "platform/ui/modopantalla.h"
#include "tests/testutil.h"
#include "tests/ui/pantalla_falsa.h"
#include "ui/resolucion.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Switches at start, as the main screen does after a Yes, on a display at
// 1280 x 1024 that also lists 1024 x 768 x 16.
void cambiaAlEmpezar() {
    static prueba::PantallaFalsa pantalla;
    pantalla.actual_ = {1280, 1024, 32};
    pantalla.modos_ = {{1280, 1024, 32}, {1024, 768, 16}};
    pantalla.dice = true;
    plataforma::entorno().modal = [](QDialog&) { return 0x4000; };
    CompruebaResolucion(pantalla);
    AseguraRestauracionAlSalir();
}

} // namespace

TEST(RestauracionAlSalir, switchedModeIsRestoredWhenTheProgramExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cambiaAlEmpezar();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "aplicado 1024x768\naplicado 1280x1024");
}

TEST(RestauracionAlSalir, switchedModeIsRestoredOnTermination) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cambiaAlEmpezar();
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            QCoreApplication::exec();
            std::fprintf(stderr, "fin del bucle\n");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "aplicado 1280x1024\nfin del bucle");
}
