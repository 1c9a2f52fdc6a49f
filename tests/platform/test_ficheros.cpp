#include "platform/ficheros.h"

#include "tests/testutil.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(ResolverRuta, matchesNamesWithoutRegardToCaseAndBackslashes)
{
    prueba::CarpetaTemporal dir;
    dir.escribir(QStringLiteral("CARRERA"), "x");
    dir.escribir(QStringLiteral("catVal/textos"), "y");
    dir.escribir(QStringLiteral("certificaH"), "z");

    struct Caso {
        const char* pedido;
        const char* real;
    };
    const Caso casos[] = {
        {"carrera", "CARRERA"},
        {"CARRERA", "CARRERA"},
        {"catVal\\textos", "catVal/textos"},
        {"CATVAL\\TEXTOS", "catVal/textos"},
        {"certificah", "certificaH"},
        {"nuevo", "nuevo"},
        {"Catval\\nuevo", "catVal/nuevo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(resolverRuta(std::string_view(c.pedido)), dir.ruta(QString::fromLatin1(c.real)))
            << c.pedido;
}

TEST(ResolverRuta, eightBitNamesAreWindows1252)
{
    prueba::CarpetaTemporal dir;
    dir.escribir(QStringLiteral("Año"), "x");
    EXPECT_EQ(resolverRuta(std::string_view("A\xD1O")), dir.ruta(QStringLiteral("Año")));
}
