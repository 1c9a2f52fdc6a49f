// Keyboard and joystick states: key table, dead zone, clearing buttons.
#include "platform/dx/entrada.h"

#include <Qt>
#include <gtest/gtest.h>

namespace {

TEST(Entrada, KeysAndJoystickFeedTheSameStates) {
    dx::Entrada e;
    e.asignarTecla(Qt::Key_Up, dx::Estado::Arriba);
    e.asignarTecla(Qt::Key_K, dx::Estado::Arriba);
    e.asignarTecla(Qt::Key_Space, dx::boton(1));
    // Two keys are bound to Arriba, so releasing Up alone leaves the state held; it clears only
    // after K is released too.
    e.teclaPulsada(Qt::Key_Up);
    e.teclaPulsada(Qt::Key_K);
    e.teclaSoltada(Qt::Key_Up);
    EXPECT_TRUE(e.pulsado(dx::Estado::Arriba)); // K still down
    e.teclaSoltada(Qt::Key_K);
    EXPECT_FALSE(e.pulsado(dx::Estado::Arriba));

    struct {
        int eje, valor;
        dx::Estado estado;
        bool pulsado;
    } const ejes[] = {
        {0, -32767, dx::Estado::Izquierda, true},
        {0, -1600, dx::Estado::Izquierda, false}, // about 49 of 1000: dead zone
        {0, 1700, dx::Estado::Derecha, true},
        {1, 32767, dx::Estado::Abajo, true},
        {1, 0, dx::Estado::Abajo, false},
    };
    // The cases run in order on one object, so each check sees the axis left by the event before
    // it; the 0 on axis 1 is what releases the Abajo set by 32767.
    for (auto c : ejes) {
        e.eventoEje(c.eje, c.valor);
        EXPECT_EQ(e.pulsado(c.estado), c.pulsado) << c.eje << " " << c.valor;
    }
}

TEST(Entrada, ClearingButtonsKeepsDirectionsUntilTheNextRead) {
    dx::Entrada e;
    e.asignarTecla(Qt::Key_Z, dx::boton(1));
    e.asignarTecla(Qt::Key_Left, dx::Estado::Izquierda);
    e.teclaPulsada(Qt::Key_Z);
    e.teclaPulsada(Qt::Key_Left);
    e.eventoBoton(2, true);
    // Clearing drops buttons pressed by key or joystick but keeps the held direction; leer brings
    // button 1 back because Z is still down.
    e.borrarBotones();
    EXPECT_FALSE(e.pulsado(dx::boton(1)));
    EXPECT_FALSE(e.pulsado(dx::boton(3)));
    EXPECT_TRUE(e.pulsado(dx::Estado::Izquierda));
    e.leer();
    EXPECT_TRUE(e.pulsado(dx::boton(1))); // still held
    e.eventoBoton(40, true);              // out of range: ignored
}

} // namespace
