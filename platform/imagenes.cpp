#include "platform/imagenes.h"

#include "platform/paginas.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace plataforma {

QByteArray formatoImagen(const QByteArray& cabecera) {
    if (cabecera.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (cabecera.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (cabecera.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (cabecera.startsWith("GIF87a") || cabecera.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    return {};
}

QImage leerBmp24(const QByteArray& datos) {
    constexpr qsizetype kCabeceras = 14 + 40;
    if (datos.size() < kCabeceras || !datos.startsWith("BM"))
        return {};
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    const quint32 inicio = qFromLittleEndian<quint32>(p + 10);
    const quint32 tamCabecera = qFromLittleEndian<quint32>(p + 14);
    const qint32 ancho = qFromLittleEndian<qint32>(p + 18);
    const qint32 alto = qFromLittleEndian<qint32>(p + 22);
    const quint16 planos = qFromLittleEndian<quint16>(p + 26);
    const quint16 bits = qFromLittleEndian<quint16>(p + 28);
    const quint32 compresion = qFromLittleEndian<quint32>(p + 30);
    constexpr qint32 kLado = 16384;
    if (tamCabecera < 40 || planos != 1 || bits != 24 || compresion != 0 || ancho < 1 ||
        ancho > kLado || alto == 0 || alto > kLado || alto < -kLado)
        return {};
    const bool abajoArriba = alto > 0;
    const qint64 filas = abajoArriba ? alto : -static_cast<qint64>(alto);
    const qint64 paso = (static_cast<qint64>(ancho) * 3 + 3) / 4 * 4;
    if (inicio < 14 + tamCabecera || static_cast<qint64>(inicio) + paso * filas > datos.size())
        return {};
    QImage imagen(ancho, static_cast<int>(filas), QImage::Format_RGB32);
    if (imagen.isNull())
        return {};
    plataforma::mapeaPaginas(imagen.bits(), static_cast<std::size_t>(imagen.sizeInBytes()));
    for (qint64 y = 0; y < filas; ++y) {
        const uchar* origen = p + inicio + (abajoArriba ? filas - 1 - y : y) * paso;
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(static_cast<int>(y)));
        for (qint32 x = 0; x < ancho; ++x, origen += 3)
            destino[x] = qRgb(origen[2], origen[1], origen[0]);
    }
    return imagen;
}

QImage leerBmp24(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? leerBmp24(leeResto(f)) : QImage();
}

QImage leerImagen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The installation's own kind first, without Qt's readers.
    if (f.peek(2) == "BM") {
        const QImage bmp = leerBmp24(leeResto(f));
        if (!bmp.isNull())
            return bmp;
        f.seek(0);
    }
    const QByteArray formato = formatoImagen(f.peek(8));
    if (formato.isEmpty())
        return {};
    QImageReader lector(&f, formato);
    lector.setAutoDetectImageFormat(false);
    return lector.read();
}

} // namespace plataforma
