// The loaders that parse numbers or blocks: "dobles", centre files,
// "comarcas", "comarcasm", "LUGAR", "COMUINT", the block files, "datFPL2",
// and the place codes.

#include "tests/core/ayuda_enlace.h"

#include "platform/errores.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace sendalia;

namespace {

// `texto` padded with blanks (or cut) to `n` characters.
std::string campo(std::string_view texto, std::size_t n) {
    std::string s(texto.substr(0, std::min(n, texto.size())));
    s.resize(n, ' ');
    return s;
}

std::string dosCifras(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

class EnlaceEspeciales : public ::testing::Test {
protected:
    void SetUp() override { Terminar = false; }
    void TearDown() override { Terminar = false; }
    prueba::CarpetaTemporal carpeta;
};

// --- "dobles" ------------------------------------------------------------

class CargaDoblesTest : public EnlaceEspeciales {
protected:
    void SetUp() override {
        EnlaceEspeciales::SetUp();
        NombresDobles.fill({});
        CodigosDobles.fill(0);
        CifraDobles = {};
        PrimeraCarreraDobles = {};
        SegundaCarreraDobles = {};
    }
};

TEST_F(CargaDoblesTest, GroupsDetailsAndBadFields) {
    carpeta.escribir(QStringLiteral("dobles"), prueba::lineas({
                                                   "05Doble uno",
                                                   "   1012034",
                                                   "00ignored line",
                                                   "-3also ignored",
                                                   "   2056078",
                                                   "   x0010 2",
                                                   "07Doble dos",
                                               }));
    int cuenta = 0;
    CargaDobles("dobles", cuenta);
    ASSERT_EQ(cuenta, 2);
    EXPECT_EQ(NombresDobles[0], "dobles");
    EXPECT_EQ(CodigosDobles[1], 5);
    EXPECT_EQ(NombresDobles[1], "Doble uno");
    EXPECT_EQ(CifraDobles[1][0], 3) << "a 00 line does not end the group";
    EXPECT_EQ(CifraDobles[1][1], 1);
    EXPECT_EQ(PrimeraCarreraDobles[1][1], 12);
    EXPECT_EQ(SegundaCarreraDobles[1][1], 34);
    EXPECT_EQ(CifraDobles[1][2], 2);
    EXPECT_EQ(PrimeraCarreraDobles[1][2], 56);
    EXPECT_EQ(SegundaCarreraDobles[1][2], 78);
    EXPECT_EQ(CifraDobles[1][3], 0) << "a bad field leaves its entry";
    EXPECT_EQ(PrimeraCarreraDobles[1][3], 1);
    EXPECT_EQ(SegundaCarreraDobles[1][3], 0) << "\"0 2\" is not a number";
    EXPECT_EQ(CodigosDobles[2], 7);
    EXPECT_EQ(CifraDobles[2][0], 0);
    EXPECT_EQ(prueba::avisos(), (std::vector<std::string>{"ERROR en fichero de dobles",
                                                          "ERROR en fichero de dobles"}));
}

TEST_F(CargaDoblesTest, DataPastTheTablesIsIgnored) {
    std::string contenido = prueba::lineas({"   1001002"}); // a detail before any group
    for (int g = 1; g <= 201; ++g) {
        contenido += prueba::lineas({dosCifras(g % 99 + 1) + "Grupo " + std::to_string(g)});
        const int detalles = g == 1 ? 26 : 1;
        for (int j = 1; j <= detalles; ++j)
            contenido += prueba::lineas({"   " + std::to_string(g % 9 + 1) + "001002"});
    }
    carpeta.escribir(QStringLiteral("dobles"), contenido);
    int cuenta = 0;
    CargaDobles("dobles", cuenta);
    EXPECT_EQ(cuenta, 200);
    EXPECT_EQ(CifraDobles[0][0], 0);
    EXPECT_EQ(CifraDobles[0][1], 0);
    EXPECT_EQ(CifraDobles[1][0], 25);
    EXPECT_EQ(NombresDobles[200], "Grupo 200");
    EXPECT_EQ(CifraDobles[200][0], 1) << "group 201's details stay out of group 200";
    EXPECT_EQ(CifraDobles[200][1], 200 % 9 + 1);
    EXPECT_EQ(CifraDobles[200][2], 0);
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
}

// --- Centre files -------------------------------------------------------

TEST_F(EnlaceEspeciales, CentreLinesAndTheirTitleNumbers) {
    const std::string base = "5" + campo("IES Uno de Lugar", 44) + "912345678" + " "; // 55 columns
    ASSERT_EQ(base.size(), 55u);
    carpeta.escribir(QStringLiteral("LU3"), prueba::lineas({
                                                base + "0102  0304",
                                                base,
                                                base + "070x 9",
                                                base + "1",
                                                base + "01020304050607080910111213",
                                            }));
    CodigosCentros codigos{};
    codigos[3].b[2] = 99;
    int cuenta = 0;
    CargaCentros("lu3", TablaLU3, codigos, cuenta);
    ASSERT_EQ(cuenta, 5);
    EXPECT_EQ(TablaLU3[0], "lu3");
    EXPECT_EQ(TablaLU3[1].texto(), base);
    EXPECT_EQ(TablaLU3[1].columnas(46, 54), "912345678");
    EXPECT_EQ(codigos[1].b[0], 2) << "two blanks end the numbers";
    EXPECT_EQ(codigos[1].b[1], 1);
    EXPECT_EQ(codigos[1].b[2], 2);
    EXPECT_EQ(codigos[1].b[3], 0);
    EXPECT_EQ(codigos[2].b[0], 0) << "a line of 55 characters has no numbers";
    EXPECT_EQ(codigos[3].b[0], 3) << "a piece that is not a number still counts";
    EXPECT_EQ(codigos[3].b[1], 7);
    EXPECT_EQ(codigos[3].b[2], 99) << "... and leaves its byte";
    EXPECT_EQ(codigos[3].b[3], 9) << "\" 9\" is a number";
    EXPECT_EQ(codigos[4].b[0], 1) << "a piece cut by the end of the line still counts";
    EXPECT_EQ(codigos[4].b[1], 1);
    EXPECT_EQ(codigos[5].b[0], 10) << "at most ten numbers";
    EXPECT_EQ(codigos[5].b[10], 10);
}

// --- "comarcas" and "comarcasm" -------------------------------------------

std::string lineaComarca(int v) {
    return "4" + std::string(1, static_cast<char>('A' + v % 26)) + dosCifras(v) +
           campo("Comarca " + std::to_string(v), 22);
}

TEST_F(EnlaceEspeciales, ComarcasMapLinesAndBarcelonaAreas) {
    std::string contenido;
    for (int n = 1; n <= 41; ++n)
        contenido += prueba::lineas({lineaComarca(n == 3 ? 75 : 42 - n)}); // numbers in any order
    for (int n = 42; n <= 65; ++n)
        contenido +=
            prueba::lineas({"B" + std::to_string(n % 10) + campo("Area " + std::to_string(n), 40)});
    carpeta.escribir(QStringLiteral("comarcas"), contenido);
    NombresComarcas.fill({});
    int cuenta = 0;
    CargaComarcas("comarcas", cuenta, 20);
    EXPECT_EQ(cuenta, 60) << "at most 60 entries";
    EXPECT_EQ(NombresComarcas[41].texto(), campo("Comarca 41", 20));
    EXPECT_EQ(CodigosComarcas[41], "4P");
    EXPECT_EQ(NombresComarcas[1].texto(), campo("Comarca 1", 20));
    EXPECT_TRUE(NombresComarcas[39].empty()) << "the line numbered 75 has no place";
    EXPECT_EQ(NombresComarcas[42].texto(), campo("Area 42", 30)) << "columns 3 .. 12+w";
    EXPECT_EQ(CodigosComarcas[60], "B0");
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
}

TEST_F(EnlaceEspeciales, ComarcasStopsAtTheFirstBadNumber) {
    const struct {
        int lineas;
        int mala; // 0: none
        const char* mensaje;
    } casos[] = {
        {30, 0, "mal 31"}, // lines past the end read empty
        {41, 7, "mal 7"},
    };
    for (const auto& c : casos) {
        std::string contenido;
        for (int n = 1; n <= c.lineas; ++n)
            contenido += prueba::lineas({n == c.mala ? std::string("4Axx Mala") : lineaComarca(n)});
        carpeta.escribir(QStringLiteral("comarcas"), contenido);
        prueba::grabador().vaciar();
        int cuenta = 99;
        CargaComarcas("comarcas", cuenta, 20);
        EXPECT_EQ(cuenta, 99) << "the count is not set";
        EXPECT_EQ(prueba::avisos(), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(NombresComarcas[1].texto(), campo("Comarca 1", 20)) << "lines before stay loaded";
    }
}

TEST_F(EnlaceEspeciales, ComarcasMZonesTakeAtMostThreeLines) {
    const int zonas[] = {5, 5, 1, 5, 5, 99, 28};
    std::string contenido;
    int n = 0;
    for (int z : zonas) {
        ++n;
        contenido += prueba::lineas(
            {"M" + std::to_string(n) + dosCifras(z) + "Zona linea " + std::to_string(n)});
    }
    carpeta.escribir(QStringLiteral("comarcasm"), contenido);
    TernasZonas = {};
    TernasZonas[2] = {0, 8, 8, 8};
    NombresZonas[0] = std::string_view("x");
    int cuenta = 0;
    CargaComarcasM("comarcasm", cuenta, 25);
    EXPECT_EQ(cuenta, 7);
    EXPECT_TRUE(NombresZonas[0].empty());
    EXPECT_EQ(NombresZonas[3], "Zona linea 3");
    EXPECT_EQ(CodigosZonas[7], "M7");
    EXPECT_EQ(TernasZonas[5], (std::array<int, 4>{0, 1, 2, 4}));
    EXPECT_EQ(TernasZonas[1], (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_EQ(TernasZonas[28], (std::array<int, 4>{0, 7, 0, 0}));
    EXPECT_EQ(TernasZonas[2], (std::array<int, 4>{0, 8, 8, 8}))
        << "a zone without lines keeps its values";
}

TEST_F(EnlaceEspeciales, ComarcasMBadZoneShowsTheLinesAlreadyRead) {
    std::string contenido;
    for (int n = 1; n <= 12; ++n)
        contenido += prueba::lineas({"M1" + (n == 10 ? std::string("  ") : dosCifras(n)) + "Zona"});
    carpeta.escribir(QStringLiteral("comarcasm"), contenido);
    int cuenta = 99;
    CargaComarcasM("comarcasm", cuenta, 25);
    EXPECT_EQ(cuenta, 99);
    EXPECT_EQ(prueba::avisos(), std::vector<std::string>{"mal 9"});
}

// --- "LUGAR" and "COMUINT" -------------------------------------------------

TEST_F(EnlaceEspeciales, LugarAndComuIntSplitTheirColumns) {
    const std::string web = "http://www.ejemplo.es/" + std::string(50, 'x');
    carpeta.escribir(QStringLiteral("LUGAR"),
                     prueba::lineas({"07" + campo("Universidad de Uno", 35) +
                                         campo("http://uno.es", 100) + "resto",
                                     "xx" + campo("Dos", 35) + web, "3 Corto"}));
    carpeta.escribir(QStringLiteral("COMUINT"),
                     prueba::lineas({campo("Andalucia", 14) + "http://a.es   ", "corto"}));
    RegionLugar.fill(-1);
    int cuenta = 0;
    CargaLugar("LUGAR", cuenta);
    ASSERT_EQ(cuenta, 3);
    EXPECT_EQ(TablaLugar[0], "LUGAR");
    EXPECT_EQ(RegionLugar[1], 7);
    EXPECT_EQ(TablaLugar[1].texto(), campo("Universidad de Uno", 35));
    EXPECT_EQ(WebLugar[1], "http://uno.es");
    EXPECT_EQ(RegionLugar[2], 0);
    EXPECT_EQ(WebLugar[2].texto(), web.substr(0, 60));
    EXPECT_EQ(RegionLugar[3], 0) << "\"3 \" is not a number";
    EXPECT_EQ(TablaLugar[3], "Corto");
    EXPECT_TRUE(WebLugar[3].empty());

    WebComunidad[0] = std::string_view("cero");
    CargaComuInt("COMUINT", cuenta);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(WebComunidad[0], "cero");
    EXPECT_EQ(WebComunidad[1], "http://a.es");
    EXPECT_TRUE(WebComunidad[2].empty());
}

// --- Block files --------------------------------------------------------

// `bloques` blocks of `porBloque` lines: "T<b>" heading, then "<b>.<c>" cells,
// the first cell beginning with the block's difficulty digit.
std::string ficheroBloques(int bloques, int porBloque, int extra = 0) {
    std::string s;
    for (int b = 1; b <= bloques; ++b) {
        s += prueba::lineas({"T" + std::to_string(b)});
        for (int c = 1; c < porBloque; ++c)
            s += prueba::lineas({(c == 1 ? std::to_string(b % 7 + 1) + " " : std::string()) +
                                 std::to_string(b) + "." + std::to_string(c)});
    }
    for (int i = 0; i < extra; ++i)
        s += prueba::lineas({"sobra"});
    return s;
}

TEST_F(EnlaceEspeciales, BlockFilesFillEveryBlockOfTheirTables) {
    carpeta.escribir(QStringLiteral("asignacar"), ficheroBloques(200, 31, 40));
    CargaAsignaCar("asignacar");
    EXPECT_EQ(AsignaturasCarrera[1][1].texto(), campo("2 1.1", 50));
    EXPECT_EQ(AsignaturasCarrera[162][30].texto(), campo("162.30", 50))
        << "past line 5000 of the file";
    EXPECT_EQ(AsignaturasCarrera[200][30].texto(), campo("200.30", 50));
    EXPECT_EQ(DificultadCarrera[1], 2);
    EXPECT_EQ(DificultadCarrera[200], 200 % 7 + 1);

    carpeta.escribir(QStringLiteral("asignaot"), ficheroBloques(50, 51));
    CargaAsignaOtras("asignaot");
    EXPECT_EQ(AsignaturasOtras[50][50].texto(), campo("50.50", 50)) << "past line 2500 of the file";

    carpeta.escribir(QStringLiteral("asignacarn"), ficheroBloques(300, 15));
    CargaAsignaCarN("asignacarn");
    EXPECT_EQ(AsignaturasCarreraN[300][14].texto(), campo("300.14", 60)) << "cells of 60";
    EXPECT_TRUE(AsignaturasCarreraN[300][15].empty());

    AsignaturasGM.vaciar();
    carpeta.escribir(QStringLiteral("asignagm"),
                     ficheroBloques(2, 26) + prueba::lineas({"T3", "3.1", "3.2"}));
    CargaAsignaturas("asignagm", AsignaturasGM);
    EXPECT_EQ(AsignaturasGM[2][25].texto(), campo("2.25", 50));
    EXPECT_EQ(AsignaturasGM[3][2].texto(), campo("3.2", 50));
    EXPECT_TRUE(AsignaturasGM[3][3].empty()) << "a short last block fills only its first cells";
    EXPECT_TRUE(AsignaturasGM[4][1].empty());

    carpeta.escribir(QStringLiteral("asignafp"), ficheroBloques(171, 26));
    CargaAsignaturas("asignafp", AsignaturasFP);
    EXPECT_EQ(AsignaturasFP[170][25].texto(), campo("170.25", 50));
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
}

TEST_F(EnlaceEspeciales, DifficultyThatIsNotADigitIsZero) {
    std::string contenido = prueba::lineas({"T1", "x"});
    for (int i = 2; i <= 30; ++i)
        contenido += prueba::lineas({"1"});
    contenido += prueba::lineas({"T2"}); // a block with only its heading
    carpeta.escribir(QStringLiteral("asignacar"), contenido);
    DificultadCarrera[1] = 5;
    DificultadCarrera[2] = 5;
    CargaAsignaCar("asignacar");
    EXPECT_EQ(DificultadCarrera[1], 0);
    EXPECT_EQ(DificultadCarrera[2], 0);
}

// --- "datFPL2" -------------------------------------------------------------

std::string ficheroMatrices(int registros, std::size_t recorte = 0) {
    std::string s;
    for (int r = 1; r <= registros; ++r)
        for (std::size_t t = 1; t <= MatrizCentros::filas; ++t)
            for (std::size_t c = 0; c < MatrizCentros::columnas; ++c) {
                const auto v = static_cast<quint16>(r * 10000 + t * 351 + c);
                char le[2];
                qToLittleEndian(v, le);
                s.append(le, 2);
            }
    s.resize(s.size() - recorte);
    return s;
}

quint16 valorMatriz(int r, std::size_t t, std::size_t c) {
    return static_cast<quint16>(r * 10000 + t * 351 + c);
}

TEST_F(EnlaceEspeciales, DatFPL2ReadsFourMatricesLittleEndian) {
    carpeta.escribir(QStringLiteral("datFPL2"), ficheroMatrices(4));
    CargaDatFPL2("datfpl2");
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(CentrosFP2[r].fila[1][0], valorMatriz(r, 1, 0));
        EXPECT_EQ(CentrosFP2[r].fila[170][350], valorMatriz(r, 170, 350));
    }
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
}

TEST_F(EnlaceEspeciales, DatFPL2ShorterThanFourRecordsRaisesAfterReadingWhatIsThere) {
    CentrosFP2 = {};
    carpeta.escribir(QStringLiteral("datFPL2"), ficheroMatrices(4, 1));
    try {
        CargaDatFPL2("datFPL2");
        ADD_FAILURE() << "no error";
    } catch (const plataforma::ErrorES& e) {
        EXPECT_EQ(e.codigo(), plataforma::ErrorES::FinDeFichero);
    }
    EXPECT_EQ(CentrosFP2[3].fila[170][350], valorMatriz(3, 170, 350));
    EXPECT_EQ(CentrosFP2[4].fila[1][0], 0) << "a partial record is not stored";
    EXPECT_FALSE(Terminar);
}

// --- Place codes ------------------------------------------------------------

TEST(Enlace, PlaceCodesAreTheSixtyFourFixedOnes) {
    CargaCodigos();
    EXPECT_EQ(TablaCodigos[1], "37");
    EXPECT_EQ(TablaCodigos[12], "1I");
    EXPECT_EQ(TablaCodigos[34], "45");
    EXPECT_EQ(TablaCodigos[64], "32");
    for (std::size_t i = 1; i <= 64; ++i) {
        ASSERT_EQ(TablaCodigos[i].size(), 2u);
        EXPECT_TRUE(TablaCodigos[i].columna(1) >= '1' && TablaCodigos[i].columna(1) <= '4');
    }
}

} // namespace
