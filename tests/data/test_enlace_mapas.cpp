// The generated installation read through the data layer, as the programs
// read it: start-up files, regions, comarcas and zones, with no message.
#include "core/enlace.h"
#include "platform/ficheros.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace sendalia;

namespace {

std::string recortado(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

class EnlaceInstalado : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        prueba::grabador().vaciar();
    }
    void TearDown() override { plataforma::establecerCarpetaBase(anterior_); }
    QString anterior_;
};

TEST_F(EnlaceInstalado, startUpReadsLogoAndGridsWithoutAMessage) {
    RepiteInicializaEnlace();
    EXPECT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(FaltanFicherosInicio);
    EXPECT_FALSE(LogoCabecera.isNull());
    // The initial-programmes browser's hit boxes (x1 <= x + 5 < x2 and
    // y1 - 1 <= y + 90 < y2 over "mapa") find the region the grid gives there.
    for (int r = 1; r <= 19; ++r) {
        const Rectangulo& c = RectangulosRegion[static_cast<std::size_t>(r)];
        ASSERT_LT(c.izquierda, c.derecha);
        for (int y = c.arriba - 91; y + 90 < c.abajo; ++y)
            for (int x = c.izquierda - 5; x + 5 < c.derecha; ++x) {
                ASSERT_EQ(RejillaEspana[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                          r)
                    << "box " << r << " at " << x << "," << y;
            }
    }
}

TEST_F(EnlaceInstalado, areaFilesLoadAndNameWhatTheGridsHold) {
    RepiteInicializaEnlace();
    CargaCodigos();
    int numComunida = 0, numComarcas = 0, numZonas = 0;
    CargaLista("COMUNIDA", TablaComunida, numComunida, AnchoLista - 7);
    CargaComarcas("comarcas", numComarcas, 20);
    CargaComarcasM("comarcasm", numZonas, 25);
    EXPECT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Terminar);

    std::set<int> regiones, comarcas, zonas;
    for (std::size_t x = 1; x <= 281; ++x) {
        for (std::size_t y = 1; y <= 196; ++y)
            regiones.insert(RejillaEspana[x][y]);
        for (std::size_t y = 1; y <= 220; ++y) {
            comarcas.insert(RejillaCataluna[x][y]);
            zonas.insert(RejillaMadrid[x][y]);
        }
    }
    ASSERT_GE(numComunida, 19);
    for (int r = 1; r <= 19; ++r) {
        EXPECT_TRUE(regiones.count(r)) << "region " << r;
        const std::string linea = TablaComunida[static_cast<std::size_t>(r)].texto();
        EXPECT_FALSE(recortado(linea.substr(2)).empty()) << "region " << r << " is named";
        const int primero = std::stoi(linea.substr(0, 2));
        ASSERT_TRUE(primero >= 1 && primero <= 64);
        EXPECT_NE(TablaCodigos[static_cast<std::size_t>(primero)].texto().find_first_of("1234"),
                  std::string::npos);
    }

    ASSERT_GE(numComarcas, 46);
    for (int c = 1; c <= 41; ++c) {
        EXPECT_TRUE(comarcas.count(c)) << "comarca " << c;
        EXPECT_FALSE(recortado(NombresComarcas[static_cast<std::size_t>(c)].texto()).empty()) << c;
        EXPECT_EQ(CodigosComarcas[static_cast<std::size_t>(c)].texto()[0], '5');
    }
    EXPECT_EQ(recortado(NombresComarcas[37].texto()), "Barcelon\xe8s");

    for (int z = 1; z <= 28; ++z) {
        EXPECT_TRUE(zonas.count(z)) << "zone " << z;
        const int primera = TernasZonas[static_cast<std::size_t>(z)][1];
        ASSERT_TRUE(primera >= 1 && primera <= numZonas) << "zone " << z;
        EXPECT_EQ(CodigosZonas[static_cast<std::size_t>(primera)].texto()[0], '8');
        EXPECT_FALSE(recortado(NombresZonas[static_cast<std::size_t>(primera)].texto()).empty());
    }
}

} // namespace
