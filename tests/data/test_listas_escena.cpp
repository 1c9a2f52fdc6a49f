// The animated scene's shipped picture lists, against what the scene puts
// over or beside them: the parts of a picture that must stay transparent so
// that another sprite or text shows, and the outer walls' tone under the
// introduction's name and year.
#include "core/escena_medidas.h"
#include "platform/dx/listaimagenes.h"
#include "tests/testutil.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace m = escena::medidas;

const char* const kListasTema[] = {"china.DXG", "inca.DXG",   "casti.DXG",
                                   "nieve.DXG", "AZTECA.DXG", "prehis.dxg"};

bool cargar(dx::ListaImagenes& l, const char* nombre) {
    const QString ruta =
        QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QString::fromLatin1(nombre));
    const auto r = l.cargar(ruta);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return r.ok;
}

// Counts the drawn pixels of `zona` in every frame of the picture.
int dibujados(const dx::ImagenDX& img, QRect zona) {
    int n = 0;
    for (int f = 0; f < img.fotogramas(); ++f)
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                n += img.opaco(f, x, y) ? 1 : 0;
    return n;
}

struct Hueco {
    const char* lista; // null: every theme's list
    const char* imagen;
    QRect zona;
    const char* porque;
};

// The outer wall blocks stand at (68, -1462) and (68, -942): below the
// height of an inner wall's top and face they would lie across the upper
// and middle corridors. The torch at (-175, 40) stands over the exit sign,
// whose board begins 30 rows lower. The mini-map's corner is 6 columns
// left of the screen.
const Hueco kHuecos[] = {
    {nullptr, "paredEx",
     QRect(0, m::ParedUp.height() + m::Pared.height(), m::ParedEx.width(),
           m::ParedEx.height() - m::ParedUp.height() - m::Pared.height()),
     "outer wall block over the corridors"},
    {"antorcha.dxg", "antorcha", QRect(0, 30, m::Antorcha.width(), m::Antorcha.height() - 30),
     "torch over the exit sign"},
    {"antorcha.dxg", "bandera", QRect(0, 30, m::Antorcha.width(), m::Antorcha.height() - 30),
     "flag over the exit sign"},
    {nullptr, "zoomC", QRect(0, 0, 6, m::MiniMapa.height()), "mini-map left of the screen"},
};

TEST(ListasEscena, picturesLeaveClearWhatOtherSpritesShowThrough) {
    for (const Hueco& h : kHuecos) {
        std::vector<const char*> listas(std::begin(kListasTema), std::end(kListasTema));
        if (h.lista)
            listas = {h.lista};
        for (const char* nombre : listas) {
            dx::ListaImagenes l;
            if (!cargar(l, nombre))
                continue;
            const dx::ImagenDX& img = l.requerir(QString::fromLatin1(h.imagen));
            EXPECT_EQ(dibujados(img, h.zona), 0) << nombre << " " << h.imagen << ": " << h.porque;
            // The rest of the picture is still a drawing.
            const int resto = img.ancho() * img.alto() - h.zona.width() * h.zona.height();
            EXPECT_GT(dibujados(img, QRect(0, 0, img.ancho(), img.alto())) / img.fotogramas(),
                      resto / 10)
                << nombre << " " << h.imagen;
        }
    }
}

TEST(ListasEscena, outerWallsSetOffTheSceneColour) {
    // The introduction types the centre's name and the year in the theme's
    // scene colour over the front wall's face, then scrolls them over its
    // top. Apart from thin joints and edges (a fifth of the pixels at most),
    // the block must contrast with that colour as large text needs (3:1).
    const struct {
        const char* lista;
        QRgb colorEscena;
    } temas[] = {{"china.DXG", qRgb(0, 0, 128)},    {"inca.DXG", qRgb(128, 0, 0)},
                 {"casti.DXG", qRgb(222, 115, 18)}, {"nieve.DXG", qRgb(0, 0, 255)},
                 {"AZTECA.DXG", qRgb(0, 128, 0)},   {"prehis.dxg", qRgb(0, 128, 0)}};
    const int alto = m::ParedUp.height() + m::Pared.height();
    for (const auto& t : temas) {
        dx::ListaImagenes l;
        if (!cargar(l, t.lista))
            continue;
        const QImage& img = l.requerir(QStringLiteral("paredEx")).original();
        for (const auto& [desde, hasta, parte] : {std::tuple{0, m::ParedUp.height(), "top"},
                                                  std::tuple{m::ParedUp.height(), alto, "face"}}) {
            int legibles = 0, total = 0;
            for (int y = desde; y < hasta; ++y)
                for (int x = 0; x < img.width(); ++x, ++total)
                    legibles += prueba::Contraste(img.pixel(x, y), t.colorEscena) >= 3.0 ? 1 : 0;
            EXPECT_GE(legibles * 100 / total, 80) << t.lista << " " << parte;
        }
    }
}

} // namespace
