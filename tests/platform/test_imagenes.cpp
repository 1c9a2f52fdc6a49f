// Pictures are told by their content, not by their name, and anything else
// reads as no picture.
#include "platform/imagenes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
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

namespace {

QImage patron(int ancho, int alto) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            i.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) * 25 % 256));
    return i;
}

QByteArray comoBmp(const QImage& i) {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(i.save(&b, "BMP"));
    return datos;
}

// The same picture written top row first, as a negative height says.
QByteArray deArribaAbajo(const QByteArray& bmp, int ancho, int alto) {
    QByteArray d = bmp;
    const int inicio = qFromLittleEndian<qint32>(d.constData() + 10);
    const int paso = (ancho * 3 + 3) / 4 * 4;
    for (int y = 0; y < alto; ++y)
        d.replace(inicio + y * paso, paso, bmp.mid(inicio + (alto - 1 - y) * paso, paso));
    qToLittleEndian<qint32>(-alto, d.data() + 22);
    return d;
}

} // namespace

TEST(Imagenes, LosBmpDe24BitsSeLeenComoLosLeeQt) {
    for (const QSize tam :
         {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(4, 1), QSize(5, 4), QSize(77, 13)}) {
        const QImage original = patron(tam.width(), tam.height());
        const QByteArray bmp = comoBmp(original);
        ASSERT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24) << "Qt writes 24 bits";
        EXPECT_EQ(plataforma::leerBmp24(bmp), original) << tam.width() << "x" << tam.height();
        EXPECT_EQ(plataforma::leerBmp24(deArribaAbajo(bmp, tam.width(), tam.height())), original)
            << tam.width() << "x" << tam.height() << " top-down";
    }
}

TEST(Imagenes, UnBmpCortoOIncoherenteNoSeLee) {
    const QByteArray bien = comoBmp(patron(5, 4));
    auto con = [&](int pos, auto valor) {
        QByteArray d = bien;
        qToLittleEndian(valor, d.data() + pos);
        return d;
    };
    struct Caso {
        const char* que;
        QByteArray datos;
    };
    const Caso casos[] = {
        {"one byte short", bien.left(bien.size() - 1)},
        {"headers only", bien.left(54)},
        {"no signature", QByteArray("XM") + bien.mid(2)},
        {"8 bits", con(28, quint16(8))},
        {"compressed", con(30, quint32(1))},
        {"two planes", con(26, quint16(2))},
        {"zero width", con(18, qint32(0))},
        {"huge height", con(22, qint32(1 << 30))},
        {"huge negative height", con(22, qint32(-(1 << 30)))},
        {"pixels past the end", con(10, quint32(bien.size()))},
        {"pixels inside the headers", con(10, quint32(20))},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(plataforma::leerBmp24(c.datos).isNull()) << c.que;
}

TEST(Imagenes, UnBmpDeOtraClaseLoLeeQt) {
    QTemporaryDir dir;
    QImage indexada = patron(6, 3).convertToFormat(QImage::Format_Indexed8);
    const QByteArray bmp = comoBmp(indexada);
    ASSERT_NE(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    const QImage leida = plataforma::leerImagen(escribe(dir, "indexada", bmp));
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32),
              indexada.convertToFormat(QImage::Format_RGB32));
}
