// The game's texts and the closing list built from them.
#include "game/cuestionario.h"
#include "game/viaje.h"

#include "../testutil.h"
#include "core/enlace.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string fichero(int lineas, const std::string& prefijo) {
    std::string s;
    for (int n = 1; n <= lineas; ++n)
        s += prefijo + std::to_string(n) + "\r\n";
    return s;
}

} // namespace

TEST(TextosViaje, shortFileAfterALongOneLeavesNoOldLines) {
    prueba::CarpetaTemporal dir;
    dir.escribir(QStringLiteral("largo"), fichero(55, "L"));
    dir.escribir(QStringLiteral("corto"), fichero(3, "C"));
    juego::TextosViaje t;
    t.cargar("largo");
    EXPECT_EQ(t.linea(41), "L41");
    t.cargar("corto");
    EXPECT_EQ(t.linea(3), "C3");
    EXPECT_EQ(t.linea(4), "");
    EXPECT_EQ(t.linea(41), "");
    // A missing file: the loader's notice, and nothing left of before.
    t.cargar("nada");
    EXPECT_EQ(t.linea(1), "");
    EXPECT_FALSE(prueba::grabador().mensajes.empty());
    EXPECT_EQ(t.linea(0), "");
    EXPECT_EQ(t.linea(5000), "");
}

TEST(TextosViaje, statementsAndMessagesComeFromTheirLines) {
    prueba::CarpetaTemporal dir;
    std::string s = "1 Primera frase\r\n";
    for (int n = 2; n <= 55; ++n)
        s += (n == 37   ? std::string(60, 'a')
              : n == 38 ? std::string(60, 'b')
                        : "T" + std::to_string(n)) +
             "\r\n";
    dir.escribir(QStringLiteral("viaje"), s);
    juego::TextosViaje t;
    t.cargar("viaje");
    EXPECT_EQ(t.afirmacion(0), "Primera frase");
    EXPECT_EQ(t.afirmacion(1), "T2");
    EXPECT_EQ(t.afirmacion(23), "T24");
    EXPECT_EQ(t.afirmacion(24), "");
    EXPECT_EQ(t.mensaje(1), "T25\rT26");
    EXPECT_EQ(t.mensaje(8), "T39\rT40");
    EXPECT_EQ(t.mensaje(7), std::string(60, 'a') + '\r' + std::string(60, 'b'));
    EXPECT_EQ(t.mensaje(0), "");
    EXPECT_EQ(t.mensaje(9), "");
}

TEST(TextosViaje, languageFolderNamesTheFile) {
    // The game's settings hold a code; one outside 1..3 reads the Spanish file.
    const std::pair<int, const char*> casos[] = {{0, "viaje"},         {1, "catVal\\viaje"},
                                                 {2, "galego\\viaje"}, {3, "euskera\\viaje"},
                                                 {4, "viaje"},         {-1, "viaje"}};
    for (const auto& [codigo, nombre] : casos)
        EXPECT_EQ(juego::NombreViaje(sendalia::Idioma::DeCodigo(codigo)), nombre) << codigo;
}

TEST(LineasCierre, listsOnlyThisGamesYesAnswersOnceTheBossIsDown) {
    prueba::CarpetaTemporal dir;
    std::string s;
    for (int n = 1; n <= 55; ++n)
        s += (n == 1    ? "1 F1"
              : n <= 24 ? "F" + std::to_string(n)
              : n == 44 ? std::string("BIEN")
              : n == 45 ? std::string("Recuerda")
                        : "x") +
             "\r\n";
    dir.escribir(QStringLiteral("viaje"), s);
    juego::TextosViaje t;
    t.cargar("viaje");
    juego::Cuestionario c;
    c.Respuestas[2] = true; // an answer left from an earlier game
    c.nuevaPartida();
    c.abrir(1);
    c.clic(1, 1, 0); // F1 yes
    c.clic(1, 2, 1); // F2 no
    c.abrir(3);
    c.clic(3, 1, 0); // F17 yes
    const std::string abre(6, '\xA1');
    const std::vector<std::string> cabecera = {abre + "    BIEN     !!!!!!", "---- Recuerda -----",
                                               std::string(45, '-')};
    EXPECT_EQ(juego::LineasCierre(t, c, false), cabecera);
    auto esperado = cabecera;
    esperado.push_back("F1");
    esperado.push_back("F17");
    EXPECT_EQ(juego::LineasCierre(t, c, true), esperado);
}

TEST(LineasCierre, longestHeadingsKeepTheirEnds) {
    prueba::CarpetaTemporal dir;
    std::string s;
    for (int n = 1; n <= 55; ++n)
        s += (n == 44 || n == 45 ? std::string(60, 'M') : std::string("x")) + "\r\n";
    dir.escribir(QStringLiteral("viaje"), s);
    juego::TextosViaje t;
    t.cargar("viaje");
    const auto l = juego::LineasCierre(t, juego::Cuestionario{}, false);
    EXPECT_EQ(l[0], std::string(6, '\xA1') + "    " + std::string(60, 'M') + "     !!!!!!");
    EXPECT_EQ(l[0].size(), 81u);
    EXPECT_EQ(l[1], "---- " + std::string(60, 'M') + " -----");
    EXPECT_EQ(l[1].size(), 71u);
}
