// Every picture the main screen and the data layer open exists as a BMP of
// the size the screens lay out for, and is a drawing, not a blank.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

struct Caso {
    const char* nombre;
    int ancho, alto;
};

// Theme pictures of every theme row, the shared ones and the logo.
const Caso kImagenes[] = {
    {"imageh", 200, 150},    {"imagei", 200, 150},     {"imagec", 200, 150},
    {"imagen", 200, 150},    {"imagea", 200, 150},     {"imagep", 200, 150},
    {"parteh", 174, 305},    {"partei", 174, 305},     {"partec", 174, 305},
    {"parten", 174, 305},    {"partea", 174, 305},     {"partep", 174, 305},
    {"sueloh", 96, 96},      {"sueloi", 96, 96},       {"sueloc", 96, 96},
    {"suelon", 96, 96},      {"sueloa", 96, 96},       {"sueloP", 96, 96},
    {"marcoh", 40, 96},      {"marcoDERa", 40, 96},    {"marcoIZQa", 40, 96},
    {"marcoDERn", 40, 96},   {"marcoIZQn", 40, 96},    {"marcoDE", 40, 96},
    {"marcoIZ", 40, 96},     {"rotuloa.bmp", 104, 72}, {"rotulon.bmp", 104, 72},
    {"heli.bmp", 95, 55},    {"chica.bmp", 76, 118},   {"mapa", 286, 214},
    {"mapac", 282, 221},     {"mapam", 282, 221},      {"nodos.bmp", 1400, 28},
    {"flechab.bmp", 20, 28}, {"flechad.bmp", 28, 20},  {"infoi.bmp", 22, 22},
};

QImage abrir(const char* nombre) {
    return QImage(QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QString::fromLatin1(nombre)),
                  "BMP");
}

TEST(Imagenes, everyPictureIsABmpOfItsSizeWithRealContent) {
    for (const Caso& c : kImagenes) {
        const QImage img = abrir(c.nombre);
        ASSERT_FALSE(img.isNull()) << c.nombre;
        EXPECT_EQ(img.size(), QSize(c.ancho, c.alto)) << c.nombre;
        std::set<QRgb> colores;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                colores.insert(img.pixel(x, y));
        EXPECT_GT(colores.size(), 8u) << c.nombre;
    }
}

TEST(Imagenes, leftFramesMirrorTheRightOnes) {
    const std::pair<const char*, const char*> pares[] = {
        {"marcoDERa", "marcoIZQa"}, {"marcoDERn", "marcoIZQn"}, {"marcoDE", "marcoIZ"}};
    for (const auto& [der, izq] : pares)
        EXPECT_EQ(abrir(der).mirrored(true, false), abrir(izq)) << der;
}

TEST(Imagenes, transparentPicturesHaveAWhiteCorner) {
    // The screens take the bottom-left pixel as the transparent colour.
    for (const char* nombre : {"chica.bmp", "heli.bmp", "rotuloa.bmp", "rotulon.bmp", "nodos.bmp",
                               "flechab.bmp", "flechad.bmp", "infoi.bmp"}) {
        const QImage img = abrir(nombre);
        ASSERT_FALSE(img.isNull()) << nombre;
        EXPECT_EQ(img.pixel(0, img.height() - 1), qRgb(255, 255, 255)) << nombre;
    }
}

TEST(Imagenes, everyNodeOfTheRouteDiagramHasItsOwnGlyph) {
    // A strip of 28 x 28 cells, cell k - 2 for node k, each a drawing on
    // the white key. Two nodes share a glyph only when they do the same for
    // the same route (the two FP Grado Medio nodes, the two PCPI nodes).
    const QImage tira = abrir("nodos.bmp");
    ASSERT_EQ(tira.size(), QSize(28 * 50, 28));
    std::set<std::vector<QRgb>> vistas;
    for (int k = 0; k < 50; ++k) {
        std::vector<QRgb> celda;
        int tinta = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) {
                celda.push_back(tira.pixel(28 * k + x, y));
                tinta += celda.back() != qRgb(255, 255, 255);
            }
        EXPECT_GT(tinta, 28 * 28 / 5) << "node " << k + 2;
        EXPECT_EQ(tira.pixel(28 * k, 27), qRgb(255, 255, 255)) << "node " << k + 2;
        vistas.insert(celda);
    }
    EXPECT_GT(vistas.size(), 40u);
}

} // namespace

namespace {

TEST(Imagenes, launcherIconIsTheLogoOnATransparentSquare) {
    const QImage icono(
        QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QStringLiteral("sendalia.png")), "PNG");
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.size(), QSize(128, 128));
    for (const QPoint esquina : {QPoint(0, 0), QPoint(127, 0), QPoint(0, 127), QPoint(127, 127)})
        EXPECT_EQ(qAlpha(icono.pixel(esquina)), 0) << esquina.x() << "," << esquina.y();
    // Every colour of the logo's own shapes shows on the badge.
    const QImage logo = abrir("chica.bmp");
    ASSERT_FALSE(logo.isNull());
    std::set<QRgb> deIcono;
    for (int y = 0; y < icono.height(); ++y)
        for (int x = 0; x < icono.width(); ++x)
            if (qAlpha(icono.pixel(x, y)) == 255)
                deIcono.insert(icono.pixel(x, y) & 0xFFFFFF);
    std::map<QRgb, int> deLogo;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            ++deLogo[logo.pixel(x, y) & 0xFFFFFF];
    int compartidos = 0;
    for (const auto& [color, veces] : deLogo)
        if (veces >= 40 && color != 0xFFFFFF)
            compartidos += deIcono.count(color) ? 1 : 0;
    EXPECT_GE(compartidos, 4) << "the logo's main colours are missing from the icon";
}

} // namespace
