/*
 * Tests the startup settings and sequence. Installation settings are read from INI text into a
 * Configuracion, and command-line parameters are then applied over it. Themes are looked up by
 * letter, with checks on their colours, file lists and fallback. EjecutaArranque is driven with
 * three callbacks: one records each screen created, one records each progress-bar value, and one
 * says whether to stop. The tests share no state but the message recorder, which the error test
 * empties first.
 */
#include "menu/arranque.h"
#include "menu/escenario.h"
#include "menu/tema.h"
#include "platform/ajustes.h"
#include "platform/errores.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds a Configuracion from settings given as text, so each case states only the keys it needs;
// an empty string yields the defaults checked below.
Configuracion instalacion(const char* ini) {
    return LeeAjustesInstalacion(plataforma::Ajustes::desdeTexto(QString::fromUtf8(ini)));
}

} // namespace

TEST(Configuracion, installationSettingsChooseTheLanguageFolder) {
    const auto c =
        instalacion("NombreCentro=IES Rosalía\nCodigoIdioma=2\nLetraTema=N\nAnimacionActiva=N\n");
    // The literal is split so that the escape \xed does not take the following "a" as a further
    // hex digit.
    EXPECT_EQ(c.NombreCentro, "IES Rosal\xed"
                              "a");
    EXPECT_TRUE(c.IdiomaElegido.usa);
    EXPECT_EQ(c.IdiomaElegido.carpeta, "galego\\");
    EXPECT_EQ(c.IdiomaElegido.codigo(), 2);
    EXPECT_EQ(c.LetraTema, 'N');
    EXPECT_FALSE(c.AnimacionActiva);
    // With no keys at all, the theme falls back to 'H', animation is on and no language folder is
    // used.
    const auto vacia = instalacion("");
    EXPECT_EQ(vacia.LetraTema, 'H');
    EXPECT_TRUE(vacia.AnimacionActiva);
    EXPECT_FALSE(vacia.IdiomaElegido.usa);
}

TEST(Configuracion, commandLineTable) {
    // With three parameters, the first picks the theme and an "N" second turns animation off. The
    // third picks the language: "0" and "dos" drop the folder, and "7" keeps the INI's. A lone
    // parameter sets the theme and leaves no folder. No parameters, or an empty first one, leave
    // the INI's settings as they are.
    struct Caso {
        const char* ini;
        QStringList parametros;
        char tema;
        bool animacion;
        bool usaCarpeta;
        const char* carpeta;
    } casos[] = {
        {"LetraTema=H\nCodigoIdioma=1\n",
         {QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("2")},
         'C',
         false,
         true,
         "galego\\"},
        {"LetraTema=H\nCodigoIdioma=1\n", {QStringLiteral("A")}, 'A', true, false, ""},
        {"LetraTema=H\nCodigoIdioma=3\n",
         {QStringLiteral("I"), QStringLiteral("S"), QStringLiteral("0")},
         'I',
         true,
         false,
         ""},
        {"LetraTema=H\nCodigoIdioma=3\n",
         {QStringLiteral("I"), QStringLiteral("x"), QStringLiteral("7")},
         'I',
         true,
         true,
         "euskera\\"},
        {"LetraTema=P\nCodigoIdioma=1\n",
         {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("dos")},
         'N',
         true,
         false,
         ""},
        {"LetraTema=P\nCodigoIdioma=1\n", {}, 'P', true, true, "catVal\\"},
        {"LetraTema=P\nCodigoIdioma=1\n",
         {QString(), QStringLiteral("N"), QStringLiteral("2")},
         'P',
         true,
         true,
         "catVal\\"},
    };
    for (const auto& c : casos) {
        Configuracion conf = instalacion(c.ini);
        AplicaLineaOrdenes(conf, c.parametros);
        // The joined parameters label each failure so the failing case can be told apart.
        const std::string donde = c.parametros.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(conf.LetraTema, c.tema) << donde;
        EXPECT_EQ(conf.AnimacionActiva, c.animacion) << donde;
        EXPECT_EQ(conf.IdiomaElegido.usa, c.usaCarpeta) << donde;
        EXPECT_EQ(conf.IdiomaElegido.carpeta, c.carpeta) << donde;
    }
}

TEST(Tema, tableOfFilesAndColoursAndItsFallback) {
    const Tema* c = BuscaTema('C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->colores.ColorEscena, qRgb(222, 115, 18));
    const escena::TemaEscena* listas = escena::temaPorLetra('C');
    ASSERT_NE(listas, nullptr);
    EXPECT_EQ(listas->listaSprites, QStringLiteral("casti.DXG"));
    EXPECT_EQ(listas->listaOndas, QStringLiteral("nieve.dxw"));
    // 'H' has an empty decoration list, yet it still has a lists entry, as the loop below checks.
    EXPECT_TRUE(escena::temaPorLetra('H')->listaDecoracion.isEmpty());
    for (char letra : {'H', 'I', 'C', 'N', 'A', 'P'}) // every theme has its lists
        EXPECT_NE(escena::temaPorLetra(letra), nullptr) << letra;
    EXPECT_STREQ(BuscaTema('P')->suelo, "sueloP");
    EXPECT_EQ(BuscaTema('N')->colores.ColorResalte, qRgb(255, 255, 0));
    EXPECT_EQ(BuscaTema('h'), nullptr); // letters are matched exactly
    // TemaElegido takes the first letter if it names a theme, else the second, else 'H'. For
    // example, 'h' is no theme, so 'A' wins; 'Z' and 'Q' are none, giving 'H'; and 'I' beats 'A'.
    EXPECT_EQ(TemaElegido('h', 'A').letra, 'A');
    EXPECT_EQ(TemaElegido('Z', 'Q').letra, 'H');
    EXPECT_EQ(TemaElegido('I', 'A').letra, 'I');
}

namespace {

// Taken before any test lets the main screen set a theme.
const sendalia::TemaColores kColoresAlArrancar = sendalia::ColoresTema;

} // namespace

TEST(Tema, titleBarsAreReadableInEveryThemeAndBeforeOneIsChosen) {
    // Title bars carry bold captions of 15 pixels and more: large text,
    // which needs a contrast of 3. Screens made before the main screen sets
    // the theme (and in tests) take the colours the program starts with.
    struct Caso {
        std::string nombre;
        sendalia::TemaColores colores;
    };
    std::vector<Caso> casos{{"at start", kColoresAlArrancar}};
    for (char letra : {'H', 'I', 'C', 'N', 'A', 'P'})
        casos.push_back({std::string(1, letra), BuscaTema(letra)->colores});
    for (const Caso& c : casos)
        EXPECT_GE(prueba::Contraste(c.colores.ColorTextoTitulo, c.colores.ColorPanelTitulo), 3.0)
            << c.nombre;
}

namespace {

// Collects, in call order, the screens the creation callback was given and the values the bar
// callback got.
struct Registro {
    std::vector<Pantalla> creadas;
    std::vector<int> barras;
};

} // namespace

// Read from the table, the stop check comes after the first two screens (bar still at 10) and
// after TForm1 and TForm2. It comes once more after the four screens TForm5 to TFIniPro (bar 70),
// and after each later screen.
TEST(Arranque, flagSetWhileAScreenIsCreatedEndsAtTheNextTest) {
    struct Caso {
        Pantalla marca;
        int creadas;
        int barra;
    } casos[] = {
        {Pantalla::Tform0, 2, 10},  {Pantalla::TForm6, 2, 10},     {Pantalla::TForm1, 3, 20},
        {Pantalla::TForm2, 4, 30},  {Pantalla::TForm5, 8, 70},     {Pantalla::TForm3, 8, 70},
        {Pantalla::TForm4, 8, 70},  {Pantalla::TFIniPro, 8, 70},   {Pantalla::TCertifica, 9, 80},
        {Pantalla::Tprofe, 10, 90}, {Pantalla::TFormCat, 11, 100},
    };
    for (const auto& c : casos) {
        Registro reg;
        bool terminar = false;
        const auto r = EjecutaArranque(
            [&](Pantalla p) {
                reg.creadas.push_back(p);
                if (p == c.marca)
                    terminar = true;
            },
            [&](int b) { reg.barras.push_back(b); }, [&] { return terminar; });
        // Stopping, even after the last screen, makes continuar false.
        EXPECT_FALSE(r.continuar);
        EXPECT_EQ(r.creadas, c.creadas) << static_cast<int>(c.marca);
        EXPECT_EQ(r.barra, c.barra) << static_cast<int>(c.marca);
        EXPECT_EQ(static_cast<int>(reg.creadas.size()), c.creadas);
    }
}

TEST(Arranque, fullSequenceOrderAndBar) {
    Registro reg;
    const auto r = EjecutaArranque([&](Pantalla p) { reg.creadas.push_back(p); },
                                   [&](int b) { reg.barras.push_back(b); }, [] { return false; });
    EXPECT_TRUE(r.continuar);
    const std::vector<Pantalla> orden = {Pantalla::Tform0, Pantalla::TForm6,   Pantalla::TForm1,
                                         Pantalla::TForm2, Pantalla::TForm5,   Pantalla::TForm3,
                                         Pantalla::TForm4, Pantalla::TFIniPro, Pantalla::TCertifica,
                                         Pantalla::Tprofe, Pantalla::TFormCat};
    EXPECT_EQ(reg.creadas, orden);
    // Eleven screens but nine bar steps: the first two screens share the starting value, then it
    // rises by 10 up to 100.
    EXPECT_EQ(reg.barras, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// A failure thrown while TForm1 is created is reported in one error box. All eleven screens are
// still created, and the run continues.
TEST(Arranque, errorInsideACreationShowsTheErrorBoxAndGoesOn) {
    // Emptied so that only the message from this run is counted.
    prueba::grabador().vaciar();
    Registro reg;
    const auto r = EjecutaArranque(
        [&](Pantalla p) {
            reg.creadas.push_back(p);
            if (p == Pantalla::TForm1)
                throw plataforma::ErrorES(plataforma::ErrorES::FicheroNoEncontrado,
                                          QStringLiteral("LUGAR"));
        },
        [](int) {}, [] { return false; });
    EXPECT_TRUE(r.continuar);
    EXPECT_EQ(reg.creadas.size(), 11u);
    ASSERT_EQ(prueba::grabador().mensajes.size(), 1u);
    EXPECT_TRUE(prueba::grabador().mensajes[0].esError);
}
