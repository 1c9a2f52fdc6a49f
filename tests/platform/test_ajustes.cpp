#include "platform/ajustes.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Ajustes, readsKeysWithoutCaseAndKeepsDefaults) {
    const auto a = Ajustes::desdeTexto(
        QStringLiteral("; muestra\r\n[Sendalia]\r\nNombreCentro = IES Miguel de Unamuno \r\n"
                       "codigoidioma=2\r\nAnimacionActiva=N\r\nroto\r\nLetraTema=x=y\r\n"));
    EXPECT_EQ(a.texto(QStringLiteral("nombrecentro")), QStringLiteral("IES Miguel de Unamuno"));
    EXPECT_EQ(a.entero(QStringLiteral("CodigoIdioma"), 0), 2);
    EXPECT_FALSE(a.logico(QStringLiteral("AnimacionActiva"), true));
    EXPECT_EQ(a.texto(QStringLiteral("LetraTema")), QStringLiteral("x=y"));
    EXPECT_EQ(a.entero(QStringLiteral("Falta"), 7), 7);
    EXPECT_TRUE(a.logico(QStringLiteral("Falta"), true));
    EXPECT_FALSE(a.contiene(QStringLiteral("roto")));
}

TEST(Ajustes, missingFileIsEmpty) {
    const auto a = Ajustes::leer(QStringLiteral("/nonexistent/sendalia.ini"));
    EXPECT_FALSE(a.contiene(QStringLiteral("NombreCentro")));
}
