// Image and wave list files: round trip, lookup without regard to case,
// frames, transparency, and refusal of every truncated or oversized record.
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage cuadros(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.setPixel(x, y, qRgb(200, 0, 0));
    return img;
}

QByteArray listaDePrueba() {
    dx::ListaImagenes l;
    l.anadir(QStringLiteral("puertaB"), cuadros(40, 20), 10, 20);
    l.anadir(QStringLiteral("lupa"), cuadros(8, 8), 0, 0, false);
    return l.serializar();
}

QByteArray wav() {
    return QByteArrayLiteral("RIFF\x04\0\0\0WAVE");
}

TEST(ListaImagenes, RoundTripKeepsNamesFramesAndTransparency) {
    dx::ListaImagenes l;
    ASSERT_TRUE(l.cargarDatos(listaDePrueba(), QStringLiteral("x.DXG")).ok);
    ASSERT_EQ(l.cantidad(), 2);
    const dx::ImagenDX* p = l.buscar(QStringLiteral("PUERTAB"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, l.buscar(QStringLiteral("puertab")));
    EXPECT_EQ(p->fotogramas(), 4);
    EXPECT_EQ(p->rectFotograma(3), QRect(30, 0, 10, 20));
    EXPECT_EQ(p->rectFotograma(5), QRect(10, 0, 10, 20)); // taken modulo the count
    EXPECT_TRUE(p->opaco(0, 0, 0));                       // red half
    EXPECT_FALSE(p->opaco(3, 5, 5));                      // white, keyed out
    EXPECT_FALSE(p->opaco(0, 10, 0));                     // outside the frame
    const dx::ImagenDX* lupa = l.buscar(QStringLiteral("Lupa"));
    ASSERT_NE(lupa, nullptr);
    EXPECT_EQ(lupa->fotogramas(), 1);
    EXPECT_TRUE(lupa->opaco(0, 7, 7)); // no transparent colour: white stays
    EXPECT_EQ(l.buscar(QStringLiteral("nada")), nullptr);
    EXPECT_THROW(l.requerir(QStringLiteral("nada")), std::runtime_error);
}

// A loaded picture keeps only its compressed bytes: what it gives back as
// stored is still the unkeyed picture, and the list writes out the very
// bytes it read.
TEST(ListaImagenes, LoadedListGivesBackTheStoredPictureAndItsBytes) {
    const QByteArray datos = listaDePrueba();
    dx::ListaImagenes l;
    ASSERT_TRUE(l.cargarDatos(datos, QStringLiteral("x.DXG")).ok);
    const dx::ImagenDX& p = l.requerir(QStringLiteral("puertaB"));
    EXPECT_FALSE(p.png().isEmpty());
    EXPECT_EQ(p.original().convertToFormat(QImage::Format_RGB32), cuadros(40, 20));
    EXPECT_EQ(qAlpha(p.imagen().pixel(35, 5)), 0); // white keyed out in the drawn copy only
    EXPECT_EQ(l.serializar(), datos);

    // Dropped while nothing draws it, it comes back keyed as it was; a
    // picture made in memory has no bytes to come back from and stays.
    const QImage antes = p.imagen();
    l.libera();
    EXPECT_EQ(p.imagen(), antes);
    EXPECT_FALSE(p.opaco(3, 5, 5));
    dx::ListaImagenes memoria;
    const dx::ImagenDX& hecha = memoria.anadir(QStringLiteral("hecha"), cuadros(8, 8));
    memoria.libera();
    EXPECT_FALSE(hecha.imagen().isNull());
}

TEST(ListaImagenes, EveryTruncationIsRefused) {
    const QByteArray buena = listaDePrueba();
    for (qsizetype n = 0; n < buena.size(); ++n) {
        dx::ListaImagenes l;
        const auto r = l.cargarDatos(buena.left(n), QStringLiteral("corta.DXG"));
        ASSERT_FALSE(r.ok) << "length " << n;
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("corta.DXG: ")));
        EXPECT_EQ(l.cantidad(), 0);
    }
}

TEST(ListaImagenes, CorruptHeadersAreRefused) {
    struct Caso {
        const char* que;
        qsizetype pos;
        QByteArray bytes;
    };
    const QByteArray buena = listaDePrueba();
    // Offsets: magic 0, version 4, count 6, first name length 8.
    const Caso casos[] = {
        {"magic", 0, "XDXG"},
        {"version", 4, QByteArray("\x02\x00", 2)},
        {"count above the limit", 6, QByteArray("\x01\x04", 2)},
        {"count beyond the records", 6, QByteArray("\x03\x00", 2)},
        {"empty name", 8, QByteArray("\x00", 1)},
        {"name too long", 8, QByteArray("\x40", 1)},
        {"transparent flag", 8 + 1 + 7 + 4, QByteArray("\x07", 1)},
        {"data length past the end", 8 + 1 + 7 + 4 + 1 + 4, QByteArray("\xff\xff\xff\x00", 4)},
        {"picture bytes", 8 + 1 + 7 + 4 + 1 + 4 + 4, QByteArray("JUNK", 4)},
    };
    for (const auto& c : casos) {
        QByteArray datos = buena;
        datos.replace(c.pos, c.bytes.size(), c.bytes);
        dx::ListaImagenes l;
        EXPECT_FALSE(l.cargarDatos(datos, QStringLiteral("f")).ok) << c.que;
    }
    dx::ListaImagenes l;
    EXPECT_FALSE(l.cargarDatos(buena + "x", QStringLiteral("f")).ok) << "trailing bytes";
}

TEST(ListaImagenes, OversizedPictureIsRefusedBeforeDecoding) {
    dx::ListaImagenes grande;
    grande.anadir(QStringLiteral("g"), QImage(dx::MaxLadoImagen + 1, 1, QImage::Format_RGB32));
    dx::ListaImagenes l;
    const auto r = l.cargarDatos(grande.serializar(), QStringLiteral("g.DXG"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("tamaño")));
}

TEST(ListaImagenes, MissingFileIsAnError) {
    dx::ListaImagenes l;
    EXPECT_FALSE(l.cargar(QStringLiteral("/nonexistent/segdxg1.DXG")).ok);
}

TEST(ListaOndas, RoundTripAndBounds) {
    dx::ListaOndas o;
    o.anadir({QStringLiteral("inicio"), false, wav()});
    o.anadir({QStringLiteral("Motor"), true, wav()});
    const QByteArray datos = o.serializar();
    dx::ListaOndas l;
    ASSERT_TRUE(l.cargarDatos(datos, QStringLiteral("w")).ok);
    ASSERT_NE(l.buscar(QStringLiteral("INICIO")), nullptr);
    EXPECT_TRUE(l.buscar(QStringLiteral("motor"))->bucle);
    EXPECT_EQ(l.buscar(QStringLiteral("motor"))->datos, wav());
    for (qsizetype n = 0; n < datos.size(); ++n)
        EXPECT_FALSE(l.cargarDatos(datos.left(n), QStringLiteral("w")).ok) << n;
    QByteArray noWav = datos;
    noWav.replace(noWav.indexOf("RIFF"), 4, "JUNK");
    EXPECT_FALSE(l.cargarDatos(noWav, QStringLiteral("w")).ok);
}

TEST(ListaOndas, NameThatCannotBeStoredGivesNoFile) {
    dx::ListaOndas o;
    o.anadir({QString(70, QLatin1Char('a')), false, wav()});
    EXPECT_TRUE(o.serializar().isEmpty());
}

} // namespace
