// The data layer's initialization, the map grid file and the file probe.

#include "tests/core/ayuda_enlace.h"
#include "tests/idioma_prueba.h"

#include "platform/errores.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <memory>

using namespace sendalia;

namespace {

// The integer of row x, position i: above 255 on purpose, so only its low
// byte may reach the grids.
qint32 valorPuntos(std::size_t x, std::size_t i) {
    return static_cast<qint32>(0x12340000 + (x * 7 + i * 13) % 0x10000);
}

std::string ficheroPuntos(std::size_t recorte = 0) {
    std::string s;
    s.reserve(RegPuntos::bytesEnFichero);
    for (std::size_t x = 1; x <= RegPuntos::filas; ++x)
        for (std::size_t i = 1; i <= RegPuntos::enteros; ++i) {
            char le[4];
            qToLittleEndian(valorPuntos(x, i), le);
            s.append(le, 4);
        }
    s.resize(s.size() - recorte);
    return s;
}

class Inicializacion : public ::testing::Test {
protected:
    void SetUp() override {
        Terminar = false;
        EstableceModoFicheros(ModoApertura::LecturaEscritura);
        RejillaEspana = {};
        RejillaCataluna = {};
        RejillaMadrid = {};
    }
    void TearDown() override {
        Terminar = false;
        FaltanFicherosInicio = false;
        EstableceModoFicheros(ModoApertura::LecturaEscritura);
    }
    void escribeLogo() {
        QImage logo(3, 2, QImage::Format_RGB32);
        logo.fill(qRgb(1, 2, 3));
        ASSERT_TRUE(logo.save(carpeta.ruta(QStringLiteral("chica.bmp")), "BMP"));
    }
    prueba::CarpetaTemporal carpeta;
};

// Read at the initialization itself, or ahead on a thread of its own: the
// end is the same.
void Inicializa(bool adelanta) {
    if (adelanta)
        AdelantaRejillas();
    RepiteInicializaEnlace();
}

TEST_F(Inicializacion, WithBothFilesTheGridsHoldTheLowBytes) {
    escribeLogo();
    carpeta.escribir(QStringLiteral("puntos3"), ficheroPuntos());
    for (const bool adelanta : {false, true}) {
        SCOPED_TRACE(adelanta ? "read ahead" : "read in place");
        RejillaEspana = {};
        RejillaCataluna = {};
        RejillaMadrid = {};
        ModoEstatico = false;
        Inicializa(adelanta);
        EXPECT_TRUE(prueba::grabador().mensajes.empty());
        EXPECT_FALSE(FaltanFicherosInicio);
        EXPECT_FALSE(Terminar);
        EXPECT_EQ(LogoCabecera.size(), QSize(3, 2));
        EXPECT_EQ(Puntos3.v[281][636], valorPuntos(281, 636));
        for (std::size_t x : {1u, 140u, 281u}) {
            for (std::size_t y : {1u, 100u, 196u})
                EXPECT_EQ(RejillaEspana[x][y], valorPuntos(x, y) & 0xFF) << x << "," << y;
            for (std::size_t y : {1u, 100u, 220u}) {
                EXPECT_EQ(RejillaCataluna[x][y], valorPuntos(x, 196 + y) & 0xFF) << x << "," << y;
                EXPECT_EQ(RejillaMadrid[x][y], valorPuntos(x, 416 + y) & 0xFF) << x << "," << y;
            }
        }
        EXPECT_TRUE(ModoEstatico);
        EXPECT_EQ(ModoFicheros(), ModoApertura::LecturaEscritura)
            << "probing a present file changes nothing";
    }
}

TEST_F(Inicializacion, AMissingOrShortFileShowsTheStartMessage) {
    const struct {
        const char* descripcion;
        bool logo;
        bool puntos;
        std::size_t recorte;
    } casos[] = {
        {"puntos3 missing", true, false, 0},
        {"puntos3 one byte short", true, true, 1},
        {"chica.bmp missing", false, true, 0},
        {"puntos3 empty", true, true, RegPuntos::bytesEnFichero},
    };
    for (const bool adelanta : {false, true})
        for (const auto& c : casos) {
            SCOPED_TRACE(adelanta ? "read ahead" : "read in place");
            prueba::CarpetaTemporal otra;
            if (c.logo) {
                QImage logo(3, 2, QImage::Format_RGB32);
                logo.fill(Qt::red);
                ASSERT_TRUE(logo.save(otra.ruta(QStringLiteral("chica.bmp")), "BMP"));
            }
            if (c.puntos)
                otra.escribir(QStringLiteral("puntos3"), ficheroPuntos(c.recorte));
            Terminar = false;
            EstableceModoFicheros(ModoApertura::LecturaEscritura);
            prueba::grabador().vaciar();
            Inicializa(adelanta);
            // The grids' file by name, as the loaders name theirs.
            EXPECT_EQ(prueba::avisos(),
                      std::vector<std::string>{
                          c.logo ? "Faltan ficheros (puntos3). Vuelva a instalar el programa"
                                 : "Faltan ficheros. Vuelva a instalar Sendalia"})
                << c.descripcion;
            EXPECT_TRUE(FaltanFicherosInicio) << c.descripcion;
            EXPECT_TRUE(Terminar) << c.descripcion;
            EXPECT_EQ(LogoCabecera.isNull(), !c.logo)
                << c.descripcion << ": the picture is read first";
            EXPECT_EQ(RejillaEspana[1][1], 0) << c.descripcion;
            EXPECT_EQ(ModoFicheros(),
                      c.logo ? ModoApertura::LecturaEscritura : ModoApertura::SoloLectura)
                << c.descripcion << ": the probe of the picture still decides";
        }
}

TEST_F(Inicializacion, RunsOnceThroughTheProgramsEntry) {
    InicializaEnlace(); // whatever it found, a second call must not run again
    prueba::grabador().vaciar();
    Terminar = false;
    InicializaEnlace();
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
    EXPECT_FALSE(Terminar);
}

// A list is read at the width of its data files' names: a longer line
// keeps its first 60 characters and a shorter one is padded to 60, so the
// columns after a name are read at fixed places.
TEST_F(Inicializacion, AListLineIsCutOrPaddedToTheListWidth) {
    const std::string nombre60 = std::string(55, 'a') + "bcdef";
    carpeta.escribir(QStringLiteral("lista"), prueba::lineas({nombre60 + "ghi", "corta"}));
    int n = 0;
    const auto lista = std::make_unique<TablaLineas>();
    CargaLista("lista", *lista, n, AnchoLista);
    ASSERT_EQ(n, 2);
    EXPECT_EQ((*lista)[1], nombre60);
    EXPECT_EQ((*lista)[2], "corta" + std::string(55, ' '));
}

TEST_F(Inicializacion, ARegionRectangleHoldsItsLeftAndTopEdgesOnly) {
    EXPECT_TRUE(RectangulosRegion[1].contiene(69, 218));
    EXPECT_FALSE(RectangulosRegion[1].contiene(131, 220));
}

TEST_F(Inicializacion, PuntosOpenedReadOnlyWhenTheProbeFailed) {
    carpeta.escribir(QStringLiteral("puntos3"), ficheroPuntos());
    EXPECT_TRUE(ExisteFichero("")) << "an empty name counts as present";
    EXPECT_EQ(ModoFicheros(), ModoApertura::LecturaEscritura);
    EXPECT_TRUE(ExisteFichero("PUNTOS3"));
    EXPECT_EQ(ModoFicheros(), ModoApertura::LecturaEscritura);
    EXPECT_FALSE(ExisteFichero("falta"));
    EXPECT_EQ(ModoFicheros(), ModoApertura::SoloLectura);
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("falta"))))
        << "a probe never creates";
    EXPECT_NO_THROW(CargaPuntos("puntos3"));
}

TEST_F(Inicializacion, ABinaryOpenNeverCreatesTheFile) {
    CargaDatFPL2("datFPL2");
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("datFPL2"))));
    EXPECT_THROW(CargaPuntos("puntos3"), plataforma::ErrorES);
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("puntos3"))));
    Terminar = false;
}

} // namespace

namespace {

// A small but complete installation: every file the data layer reads, in
// the order the start-up reads them, with no message and no abort.
TEST_F(Inicializacion, LoadsACompleteFixtureInstallation) {
    escribeLogo();
    carpeta.escribir(QStringLiteral("puntos3"), ficheroPuntos());
    carpeta.escribir(QStringLiteral("catVal/textos"), prueba::lineas({"Sortir", "S\xed"}));
    const std::string lista = prueba::lineas({"-Familia", "uno", "dos"});
    for (const char* n :
         {"COMUNIDA", "CARRERA", "FP", "FP2", "CUESGM", "certifica", "certificaH", "familias"})
        carpeta.escribir(QString::fromLatin1(n), lista);
    carpeta.escribir(QStringLiteral("LUGAR"), prueba::lineas({"01Universidad uno"}));
    carpeta.escribir(QStringLiteral("COMUINT"), prueba::lineas({"Andalucia     http://a.es"}));
    for (const char* n : {"LU1", "LU2", "LU3", "LU4"})
        carpeta.escribir(QString::fromLatin1(n), prueba::lineas({"1Centro"}));
    carpeta.escribir(QStringLiteral("dobles"), prueba::lineas({"01Doble", "   1001002"}));
    std::string comarcas;
    for (int n = 1; n <= 42; ++n)
        comarcas +=
            prueba::lineas({"4A" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "Comarca"});
    carpeta.escribir(QStringLiteral("comarcas"), comarcas);
    carpeta.escribir(QStringLiteral("comarcasm"), prueba::lineas({"M101Zona"}));
    for (const char* n : {"asignafp", "asignagm", "asignacar", "asignacarn", "asignaot"})
        carpeta.escribir(QString::fromLatin1(n), prueba::lineas({"Cabecera", "3 Materia"}));
    carpeta.escribir(QStringLiteral("datFPL2"),
                     std::string(4 * MatrizCentros::bytesEnFichero, '\0'));

    RepiteInicializaEnlace();
    const prueba::EnIdioma catalan(1);
    CargaTextos(NombreIdioma("textos"), TablaTextos);
    AsignaTextos();
    int n = 0;
    CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7);
    CargaLugar("LUGAR", NumLugar);
    CargaComuInt("COMUINT", NumComuInt);
    CargaCentros("LU1", TablaLU1, CodigosLU1, NumLU1);
    CargaCentros("LU2", TablaLU2, CodigosLU2, NumLU2);
    CargaCentros("LU3", TablaLU3, CodigosLU3, NumLU3);
    CargaCentros("LU4", TablaLU4, CodigosLU4, NumLU4);
    CargaDobles("dobles", NumDobles);
    CargaComarcas("comarcas", NumComarcas, 20);
    CargaComarcasM("comarcasm", NumComarcasM, 25);
    CargaLista("carrera", TablaCarrera, NumCarrera, AnchoLista);
    CargaLista("FP", TablaFP, NumFP, AnchoCampo);
    NumerosLinea familias{};
    CargaListaMarcada("FP2", TablaFamiliasFP2, NumFamiliasFP2, familias, 60);
    CargaAsignaturas("asignafp", AsignaturasFP);
    CargaAsignaturas("asignagm", AsignaturasGM);
    CargaAsignaCar("asignacar");
    CargaAsignaCarN("asignacarn");
    CargaAsignaOtras("asignaot");
    const auto cuestiones = std::make_unique<TablaLineas75>();
    CargaLista75("CUESGM", *cuestiones, n, 75);
    CargaDatFPL2("datFPL2");
    CargaLista("certifica", TablaCertifica, NumCertifica, AnchoLista);
    CargaLista90("certificaH", TablaCertificaH, NumCertificaH);
    const auto familiasFP = std::make_unique<TablaLineas>();
    CargaListaDirecta("familias", *familiasFP, n);
    CargaCodigos();

    EXPECT_TRUE(prueba::grabador().mensajes.empty()) << prueba::avisos().front();
    EXPECT_FALSE(Terminar);
    EXPECT_EQ(TextoQ(2), QStringLiteral("Sí"));
    EXPECT_EQ(NumComunida, 3);
    EXPECT_EQ(TablaComunida[1].size(), 53u);
    EXPECT_EQ(NumComarcas, 42);
    EXPECT_EQ(NumFamiliasFP2, 1);
    EXPECT_EQ(NumDobles, 1);
    EXPECT_EQ(DificultadCarrera[1], 3);
    EXPECT_EQ(WebComunidad[1], "http://a.es");
}

} // namespace
