// The meter's values and the colour arithmetic of the controls.
#include "game/medidas.h"

#include <gtest/gtest.h>

TEST(Medidor, percentAndCompletedFollowEachOther) {
    juego::Medidor m;
    EXPECT_TRUE(m.ponerPercent(128)); // eight answers: a full gauge
    EXPECT_EQ(m.Percent, 100);
    EXPECT_EQ(m.relleno(133), 133);
    EXPECT_TRUE(m.ponerPercent(0));
    EXPECT_EQ(m.relleno(133), 0);
    EXPECT_FALSE(m.ponerPercent(0));
    m.ponerTotal(0); // kept at 1, never a division by zero
    EXPECT_EQ(m.Total, 1);
    m.ponerTotal(200);
    EXPECT_TRUE(m.ponerCompleted(150));
    EXPECT_EQ(m.Percent, 75);
    m.ponerCompleted(999);
    EXPECT_EQ(m.Completed, 200);
    EXPECT_EQ(m.Percent, 100);
}

TEST(Colores, blendAndLighten) {
    struct Caso {
        QRgb a, b;
        int f;
        QRgb esperado;
    } const casos[] = {
        {qRgb(0, 0, 0), qRgb(200, 100, 50), 0, qRgb(200, 100, 50)},
        {qRgb(0, 0, 0), qRgb(200, 100, 50), 128, qRgb(100, 50, 25)},
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 255, qRgb(1, 1, 1)},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 255, qRgb(254, 254, 254)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(juego::MezclarColor(c.a, c.b, c.f), c.esperado);
    EXPECT_EQ(juego::Aclarar(qRgb(0, 100, 200), 50), qRgb(127, 177, 227));
    EXPECT_EQ(juego::Aclarar(qRgb(0, 100, 200), -50), qRgb(0, 50, 100));
}
