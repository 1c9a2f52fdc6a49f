#pragma once
// Pictures of the installation. Their names often have no extension
// ("imageh"), so the format is told by the file's first bytes, and only the
// decoder of that format is used: asking every image plugin in turn would
// load all of them, and their libraries, at start-up.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace plataforma {

// "bmp", "png", "jpeg" or "gif" from the first bytes of a file; empty when
// they are none of those.
QByteArray formatoImagen(const QByteArray& cabecera);

// The picture in `ruta`, or a null image when the file is missing, is not
// one of those formats or does not decode.
QImage leerImagen(const QString& ruta);

// An uncompressed 24-bit BMP (the kind every picture of the installation
// is) decoded without Qt's image readers, so any thread may call it, even
// before the application object exists; null for anything else or for a
// file that is short or inconsistent.
QImage leerBmp24(const QByteArray& datos);
// The same from the file `ruta`; null when it cannot be read.
QImage leerBmp24(const QString& ruta);

} // namespace plataforma
