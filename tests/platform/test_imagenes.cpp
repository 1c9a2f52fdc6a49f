// Pictures are told by their content, not by their name, and anything else
// reads as no picture.
#include "platform/imagenes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray codificada(const char* formato) {
    QImage i(7, 5, QImage::Format_RGB32);
    i.fill(QColor(10, 200, 30));
    i.setPixel(3, 2, qRgb(250, 5, 5));
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(i.save(&b, formato));
    return datos;
}

QString escribe(const QTemporaryDir& dir, const char* nombre, const QByteArray& datos) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return ruta;
}

TEST(Imagenes, FormatoPorLosPrimerosBytes) {
    struct Caso {
        QByteArray cabecera;
        const char* formato;
    };
    const Caso casos[] = {
        {QByteArrayLiteral("BM6\x00\x00\x00"), "bmp"},
        {QByteArrayLiteral("\x89PNG\r\n\x1a\n"), "png"},
        {QByteArrayLiteral("\xff\xd8\xff\xe0"), "jpeg"},
        {QByteArrayLiteral("GIF89a"), "gif"},
        {QByteArrayLiteral("GIF87a"), "gif"},
        {QByteArrayLiteral("GIF90a"), ""},
        {QByteArrayLiteral("\x89PNG"), ""},
        {QByteArrayLiteral("B"), ""},
        {QByteArray(), ""},
        {QByteArrayLiteral("<svg xmlns"), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(plataforma::formatoImagen(c.cabecera), QByteArray(c.formato))
            << c.cabecera.toHex().constData();
}

TEST(Imagenes, SeLeePorSuContenidoSeaCualSeaSuNombre) {
    QTemporaryDir dir;
    struct Caso {
        const char* nombre;
        const char* formato;
    };
    // Theme pictures have no extension; a wrong one must not matter either.
    const Caso casos[] = {
        {"imageh", "BMP"}, {"logo.png", "BMP"}, {"mapa", "PNG"}, {"foto.bmp", "JPG"}};
    for (const Caso& c : casos) {
        const QImage i = plataforma::leerImagen(escribe(dir, c.nombre, codificada(c.formato)));
        ASSERT_FALSE(i.isNull()) << c.nombre;
        EXPECT_EQ(i.size(), QSize(7, 5)) << c.nombre;
        if (QByteArray(c.formato) != "JPG") {
            EXPECT_EQ(i.pixel(3, 2), qRgb(250, 5, 5)) << c.nombre;
        }
    }
}

TEST(Imagenes, LoQueNoEsUnaImagenSeLeeComoNinguna) {
    QTemporaryDir dir;
    const QByteArray bmp = codificada("BMP");
    struct Caso {
        const char* nombre;
        QByteArray datos;
    };
    const Caso casos[] = {
        {"vacio", QByteArray()},
        {"texto", QByteArrayLiteral("Faltan ficheros")},
        {"cortado", bmp.left(40)},
        {"svg",
         QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>")},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(plataforma::leerImagen(escribe(dir, c.nombre, c.datos)).isNull()) << c.nombre;
    EXPECT_TRUE(plataforma::leerImagen(dir.filePath(QStringLiteral("no-existe"))).isNull());
}

} // namespace
