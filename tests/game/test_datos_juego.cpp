// The generated lists hold every picture and sound the game names, at the
// sizes and frame patterns the game's sprites and collisions rely on.
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {

QString instalado(const char* nombre) {
    return QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QString::fromLatin1(nombre));
}

} // namespace

TEST(DatosJuego, picturesHaveTheirSizesPatternsAndKeys) {
    dx::ListaImagenes l;
    ASSERT_TRUE(l.cargar(instalado("bachillerato.DXG")).ok);
    struct Caso {
        const char* nombre;
        int ancho, alto, patronAncho, patronAlto, fotogramas;
        QRgb transparente;
    } const casos[] = {
        {"Star", 128, 64, 16, 16, 32, qRgb(0, 0, 0)},
        {"Enemy-disk", 256, 32, 64, 32, 4, qRgb(0, 0, 0)},
        {"Enemy-Attacker", 256, 32, 64, 32, 4, qRgb(0, 0, 0)},
        {"Enemy-boss", 179, 56, 179, 56, 1, qRgb(0, 0, 0)},
        {"Bounce", 16, 8, 16, 8, 1, qRgb(0, 0, 0)},
        {"Explosion", 192, 32, 48, 32, 4, qRgb(0, 0, 0)},
        {"Machine", 83, 28, 83, 28, 1, qRgb(255, 255, 255)},
        {"Logo", 337, 77, 337, 77, 1, qRgb(255, 255, 239)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const dx::ImagenDX* i = l.buscar(QString::fromLatin1(c.nombre));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->original().size(), QSize(c.ancho, c.alto));
        EXPECT_EQ(i->ancho(), c.patronAncho);
        EXPECT_EQ(i->alto(), c.patronAlto);
        EXPECT_EQ(i->fotogramas(), c.fotogramas);
        EXPECT_TRUE(i->transparente());
        EXPECT_EQ(i->colorTransparente().rgb(), c.transparente);
        // Something is drawn in every frame, and something is see-through.
        for (int f = 0; f < i->fotogramas(); ++f) {
            int opacos = 0;
            for (int y = 0; y < i->alto(); ++y)
                for (int x = 0; x < i->ancho(); ++x)
                    opacos += i->opaco(f, x, y);
            EXPECT_GT(opacos, 0) << "frame " << f;
            EXPECT_LT(opacos, i->ancho() * i->alto()) << "frame " << f;
        }
    }
}

TEST(DatosJuego, dashboardAndSoundsAreThere) {
    dx::ListaImagenes t;
    ASSERT_TRUE(t.cargar(instalado("tablero.DXG")).ok);
    for (const char* n : {"Image1", "Image2", "Image3", "glifo", "nivel"})
        EXPECT_NE(t.buscar(QString::fromLatin1(n)), nullptr) << n;
    // The fuel gauge's pattern: maroon over yellow, both shown.
    if (const dx::ImagenDX* nivel = t.buscar(QStringLiteral("nivel"))) {
        std::set<QRgb> colores;
        const QImage img = nivel->original();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colores.insert(img.pixel(x, y) & 0xffffff);
        EXPECT_EQ(colores, (std::set<QRgb>{0x800000, 0xffff00}));
    }
    const dx::ImagenDX* flecha = t.buscar(QStringLiteral("ImageList2"));
    ASSERT_NE(flecha, nullptr);
    EXPECT_EQ(flecha->ancho(), 24);
    EXPECT_EQ(flecha->alto(), 52);
    EXPECT_GE(flecha->fotogramas(), 9);

    dx::ListaOndas o;
    ASSERT_TRUE(o.cargar(instalado("bachillerato.dxw")).ok);
    for (const char* n : {"SceneMov", "Explosion", "kan!!", "tecla"}) {
        const dx::Onda* w = o.buscar(QString::fromLatin1(n));
        ASSERT_NE(w, nullptr) << n;
        EXPECT_FALSE(w->bucle);
        EXPECT_TRUE(w->datos.startsWith("RIFF")) << n;
        EXPECT_GT(w->datos.size(), 44 + 200) << n;
    }
}
