#include "platform/imagenes.h"

#include <QFile>
#include <QImageReader>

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

QImage leerImagen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray formato = formatoImagen(f.peek(8));
    if (formato.isEmpty())
        return {};
    QImageReader lector(&f, formato);
    lector.setAutoDetectImageFormat(false);
    return lector.read();
}

} // namespace plataforma
