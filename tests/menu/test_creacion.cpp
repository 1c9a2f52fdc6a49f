// The main screen's decisions without a window: the plan of its creation,
// the mode, and the static menu's moving pictures tick by tick.
#include "core/bitmapstema.h"
#include "menu/creacion.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/imagenes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Keeps the plan's picture files in their load order, so comparing with one expected list also
// checks the order in which the theme's pictures are read.
std::vector<std::string> ficheros(const menu::PlanCreacion& p) {
    std::vector<std::string> v;
    for (const auto& i : p.imagenes)
        v.emplace_back(i.fichero);
    return v;
}

} // namespace

TEST(PlanCreacion, commandLineOverSettingsPicksThemeAndPictures) {
    const plataforma::Ajustes a = plataforma::Ajustes::desdeTexto(
        QStringLiteral("NombreCentro=IES Castro\nLetraTema=I\nCodigoIdioma=1\n"));
    struct Caso {
        QStringList parametros;
        char letra;
        std::vector<std::string> imagenes;
        std::string carpeta;
    };
    const Caso casos[] = {
        // Theme H uses one frame file for both sides: it is loaded once.
        {{QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("0")},
         'H',
         {"mapa", "mapac", "mapam", "sueloh", "rotuloa.bmp", "marcoh", "parteh", "imageh"},
         ""},
        {{},
         'I',
         {"mapa", "mapac", "mapam", "sueloi", "rotuloa.bmp", "marcoDERa", "marcoIZQa", "partei",
          "imagei"},
         "catVal\\"},
        // An unknown letter keeps the installation's theme.
        {{QStringLiteral("Z"), QStringLiteral("S"), QStringLiteral("3")},
         'I',
         {"mapa", "mapac", "mapam", "sueloi", "rotuloa.bmp", "marcoDERa", "marcoIZQa", "partei",
          "imagei"},
         "euskera\\"},
    };
    // Every case plans from the same settings, so the centre's name must come through whatever the
    // parameters say; the parameters are printed to tell a failing case.
    for (const Caso& c : casos) {
        const menu::PlanCreacion p = menu::PlanificaCreacion(a, c.parametros);
        ASSERT_NE(p.tema, nullptr);
        EXPECT_EQ(p.tema->letra, c.letra) << c.parametros.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p.config.LetraTema, c.letra);
        EXPECT_EQ(ficheros(p), c.imagenes);
        EXPECT_EQ(p.config.IdiomaElegido.carpeta, c.carpeta);
        EXPECT_EQ(p.config.NombreCentro, "IES Castro");
    }
}

TEST(DecideModo, animatedOnlyWithAnimationAndAScene) {
    // The two low bits of i give every pairing of animation and scene; only i = 3, with both set,
    // must choose the animated mode.
    for (int i = 0; i < 4; ++i) {
        const bool anim = i & 1, escena = i & 2;
        EXPECT_EQ(menu::DecideModo(anim, escena) == menu::Modo::Animado, anim && escena) << i;
    }
}

// The 1024 x 768 window is centred in the area and kept inside its top-left corner. A 1280 width
// gives (1280 - 1024) / 2 = 128, and a 30-pixel panel gives 30 + (994 - 768) / 2 = 143. A height
// of 700 is less than 768, so y stays at the area's top, 0. The second screen adds its 1280 to
// (1920 - 1024) / 2 = 448.
TEST(PosicionVentana, centredOnALargerScreenNeverOffItsTopLeft) {
    const struct {
        QRect area;
        QPoint esperada;
    } casos[] = {
        {{0, 0, 1280, 1024}, {128, 128}},
        {{0, 0, 1024, 768}, {0, 0}},
        {{0, 30, 1280, 994}, {128, 143}}, // a panel at the top
        {{0, 0, 800, 600}, {0, 0}},
        {{0, 0, 1600, 700}, {288, 0}},
        {{1280, 0, 1920, 1080}, {1280 + 448, 156}}, // a second screen on the right
    };
    for (const auto& c : casos)
        EXPECT_EQ(menu::PosicionVentana(c.area, QSize(1024, 768)), c.esperada) << c.area.width();
}

// The probe records each list name asked for and reports it present unless it is listed as
// missing. The result is true only when nothing was missing, and an unknown letter probes nothing
// and fails. Cases A and N show that the lists after a missing one are still asked for.
TEST(ListasEscena, everyListOfTheThemeIsProbedEvenPastAMissingOne) {
    struct Caso {
        char letra;
        std::set<std::string> faltan;
        bool presentes;
        std::vector<std::string> sondeados;
    };
    const Caso casos[] = {
        {'H', {}, true, {"segdxg1.DXG", "china.DXG"}},
        {'C', {}, true, {"segdxg1.DXG", "casti.DXG", "antorcha.dxg", "nieve.dxw"}},
        {'A', {"antorcha.dxg"}, false, {"segdxg1.DXG", "AZTECA.DXG", "antorcha.dxg", "inicio.dxw"}},
        {'N', {"segdxg1.DXG"}, false, {"segdxg1.DXG", "nieve.DXG", "antorcha.dxg", "nieve.dxw"}},
        {'?', {}, false, {}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> sondeados;
        const bool r = menu::SondeaListasEscena(c.letra, [&](const std::string& f) {
            sondeados.push_back(f);
            return !c.faltan.contains(f);
        });
        EXPECT_EQ(r, c.presentes) << c.letra;
        EXPECT_EQ(sondeados, c.sondeados) << c.letra;
    }
}

// The figure moves 10 a tick at height 235, so its twentieth and stopping tick is at 100 + 19 * 10
// = 290. Its frames cycle 0 to 5 three times, and the last two ticks show 6 and 7. The cap of 100
// ends the loop should no stop come.
TEST(PasosMenu, figureWalksFrom100To290InTwentyTicksThenStops) {
    int paso = 0, fotograma = 0;
    std::vector<int> cuadros;
    menu::CuadroFigura c;
    int ticks = 0;
    do {
        c = menu::PasoFigura(paso, fotograma, 8);
        cuadros.push_back(c.fotograma);
        EXPECT_EQ(c.en, QPoint(100 + 10 * ticks, 235));
        ++ticks;
    } while (!c.parada && ticks < 100);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(c.en.x(), 290);
    const std::vector<int> esperados = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(cuadros, esperados);
}

TEST(PasosMenu, doorRisesThroughFiveFramesThenTheZoomOpensOnItsEleventhTick) {
    int paso = 0, fotograma = 0;
    std::vector<int> ys;
    menu::CuadroPuerta c;
    do {
        c = menu::PasoPuerta(QPoint(56, 170), paso, fotograma);
        ys.push_back(c.en.y());
    } while (!c.ultimo);
    EXPECT_EQ(ys, (std::vector<int>{170, 160, 150, 140, 130}));
    EXPECT_EQ(c.fotograma, 4);

    // Door 7 (lower row, column 2) over a scene part of 174 x 305.
    std::vector<QRect> zoom;
    // paso carries on from where the door's steps left it; each call yields the next rectangle
    // until the zoom ends with none.
    while (auto r = menu::PasoZoom(7, QSize(174, 305), paso))
        zoom.push_back(*r);
    ASSERT_EQ(zoom.size(), 10u);
    // Door 7's part starts one part width across (x 174) and one height down (y 305). The first
    // rectangle reaches 7 past each side and 15 below, with the -1 from QRect's inclusive right
    // and bottom edges.
    EXPECT_EQ(zoom.front(), QRect(QPoint(174 - 7, 305), QPoint(348 + 7 - 1, 305 + 305 + 15 - 1)));
    EXPECT_EQ(zoom.back().left(), 174 - 52);

    // The animated mode enters at 110: the target opens at once.
    int animado = 110;
    EXPECT_FALSE(menu::PasoZoom(1, QSize(174, 305), animado));
}

// The theme's pictures read ahead on another thread are the pictures the
// main screen would read, each handed over once.
TEST(PlanCreacion, picturesReadAheadAreTheFilesPicturesHandedOverOnce) {
    // The pictures are resolved against the base folder, so it points at the generated
    // installation and is set back at the end.
    const QString anterior = plataforma::carpetaBase();
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    const menu::PlanCreacion plan = menu::PlanificaCreacion(
        plataforma::Ajustes::desdeTexto(QString()), {QStringLiteral("P"), QStringLiteral("N")});
    ASSERT_FALSE(plan.imagenes.empty());
    // Joining before any take means every picture read ahead is already waiting.
    std::thread([&plan] { menu::AdelantaImagenes(plan); }).join();
    std::vector<const char*> ficheros;
    for (const menu::ImagenTema& i : plan.imagenes)
        ficheros.push_back(i.fichero);
    // heli.bmp is not among the plan's pictures, yet it is expected to be read ahead with them.
    ficheros.push_back("heli.bmp");
    for (const char* f : ficheros) {
        const QImage adelantada = menu::TomaImagenAdelantada(f);
        ASSERT_FALSE(adelantada.isNull()) << f;
        EXPECT_EQ(adelantada, plataforma::leerImagen(plataforma::resolverRuta(std::string_view(f))))
            << f;
        // A second take comes back empty, so each picture reaches one reader only.
        EXPECT_TRUE(menu::TomaImagenAdelantada(f).isNull()) << f << " handed over twice";
    }
    plataforma::establecerCarpetaBase(anterior);
}
