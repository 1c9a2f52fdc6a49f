#include "platform/dx/listaimagenes.h"

#include "platform/dx/lectura.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <stdexcept>

namespace dx {

using detalle::Escritor;
using detalle::Lector;

ImagenDX::ImagenDX(QString nombre, const QImage& imagen, int anchoPatron, int altoPatron,
                   bool transparente, QColor colorTransparente, QByteArray png)
    : nombre_(std::move(nombre)), original_(png.isEmpty() ? imagen : QImage()),
      png_(std::move(png)), transparente_(transparente), colorTransparente_(colorTransparente) {
    imagen_ = preparada(imagen);
    const int w = imagen_.width();
    const int h = imagen_.height();
    anchoPatron_ = (anchoPatron <= 0 || anchoPatron > w) ? w : anchoPatron;
    altoPatron_ = (altoPatron <= 0 || altoPatron > h) ? h : altoPatron;
    if (anchoPatron_ > 0 && altoPatron_ > 0) {
        columnas_ = w / anchoPatron_;
        fotogramas_ = columnas_ * (h / altoPatron_);
    }
    if (fotogramas_ < 1) {
        columnas_ = 1;
        fotogramas_ = 1;
    }
}

QImage ImagenDX::preparada(const QImage& imagen) const {
    QImage r = imagen.convertToFormat(QImage::Format_ARGB32);
    if (transparente_) {
        const QRgb clave = colorTransparente_.rgb() & 0xFFFFFF;
        for (int y = 0; y < r.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
            for (int x = 0; x < r.width(); ++x)
                if ((fila[x] & 0xFFFFFF) == clave)
                    fila[x] = 0;
        }
    }
    return r.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ImagenDX::original() const {
    return png_.isEmpty() ? original_ : QImage::fromData(png_, "PNG");
}

QRect ImagenDX::rectFotograma(int i) const {
    i %= fotogramas_;
    if (i < 0)
        i += fotogramas_;
    return QRect((i % columnas_) * anchoPatron_, (i / columnas_) * altoPatron_, anchoPatron_,
                 altoPatron_);
}

bool ImagenDX::opaco(int i, int x, int y) const {
    if (x < 0 || y < 0 || x >= anchoPatron_ || y >= altoPatron_)
        return false;
    const QRect r = rectFotograma(i);
    return qAlpha(imagen().pixel(r.x() + x, r.y() + y)) != 0;
}

ResultadoCarga ListaImagenes::cargar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        imagenes_.clear();
        return {false, QStringLiteral("no se puede abrir %1").arg(ruta)};
    }
    return cargarDatos(f.readAll(), ruta);
}

ResultadoCarga ListaImagenes::cargarDatos(const QByteArray& datos, const QString& nombreFichero) {
    imagenes_.clear();
    auto fallo = [&](const QString& que) {
        imagenes_.clear();
        return ResultadoCarga{false, QStringLiteral("%1: %2").arg(nombreFichero, que)};
    };
    Lector l(datos);
    QByteArray magia;
    std::uint16_t version = 0, cuenta = 0;
    if (!l.bytes(4, magia) || magia != "SDXG")
        return fallo(QStringLiteral("no es una lista de imágenes"));
    if (!l.u16(version) || version != 1)
        return fallo(QStringLiteral("versión desconocida"));
    if (!l.u16(cuenta) || cuenta > MaxImagenesLista)
        return fallo(QStringLiteral("número de imágenes fuera de límites"));
    for (int i = 0; i < cuenta; ++i) {
        const QString reg = QStringLiteral("imagen %1").arg(i + 1);
        QString nombre;
        std::uint16_t pw = 0, ph = 0;
        std::uint8_t transp = 0;
        std::uint32_t color = 0, longitud = 0;
        QByteArray png;
        if (!detalle::leerNombre(l, nombre))
            return fallo(reg + QStringLiteral(": nombre incorrecto"));
        if (!l.u16(pw) || !l.u16(ph) || !l.u8(transp) || !l.u32(color) || !l.u32(longitud))
            return fallo(reg + QStringLiteral(": cabecera cortada"));
        if (transp > 1 || longitud > MaxBytesImagen || !l.bytes(longitud, png))
            return fallo(reg + QStringLiteral(": datos fuera de límites"));
        QBuffer buf(&png);
        buf.open(QIODevice::ReadOnly);
        QImageReader lector(&buf, "png");
        const QSize tam = lector.size();
        if (!tam.isValid() || tam.width() > MaxLadoImagen || tam.height() > MaxLadoImagen)
            return fallo(reg + QStringLiteral(": tamaño de imagen fuera de límites"));
        QImage img;
        if (!lector.read(&img) || img.isNull())
            return fallo(reg + QStringLiteral(": imagen ilegible"));
        imagenes_.push_back(std::make_unique<ImagenDX>(nombre, img, pw, ph, transp != 0,
                                                       QColor::fromRgb(color & 0xFFFFFF), png));
    }
    if (l.restantes() != 0)
        return fallo(QStringLiteral("datos sobrantes al final"));
    return {};
}

const ImagenDX& ListaImagenes::anadir(const QString& nombre, const QImage& imagen, int anchoPatron,
                                      int altoPatron, bool transparente, QColor colorTransparente) {
    imagenes_.push_back(std::make_unique<ImagenDX>(nombre, imagen, anchoPatron, altoPatron,
                                                   transparente, colorTransparente));
    return *imagenes_.back();
}

const ImagenDX* ListaImagenes::buscar(const QString& nombre) const {
    for (const auto& i : imagenes_)
        if (i->nombre().compare(nombre, Qt::CaseInsensitive) == 0)
            return i.get();
    return nullptr;
}

const ImagenDX& ListaImagenes::requerir(const QString& nombre) const {
    if (const ImagenDX* i = buscar(nombre))
        return *i;
    throw std::runtime_error("falta la imagen " + nombre.toStdString());
}

QByteArray ListaImagenes::serializar() const {
    Escritor e;
    e.bytes(QByteArrayLiteral("SDXG"));
    e.u16(1);
    e.u16(static_cast<std::uint16_t>(imagenes_.size()));
    for (const auto& i : imagenes_) {
        if (!detalle::escribirNombre(e, i->nombre()))
            return {};
        // What was read is written back as it was.
        QByteArray png = i->png();
        if (png.isEmpty()) {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            i->original().save(&buf, "PNG");
        }
        const bool patron =
            i->anchoPatron() != i->imagen().width() || i->altoPatron() != i->imagen().height();
        e.u16(static_cast<std::uint16_t>(patron ? i->anchoPatron() : 0));
        e.u16(static_cast<std::uint16_t>(patron ? i->altoPatron() : 0));
        e.u8(i->transparente() ? 1 : 0);
        e.u32(i->colorTransparente().rgb() & 0xFFFFFF);
        e.u32(static_cast<std::uint32_t>(png.size()));
        e.bytes(png);
    }
    return e.datos();
}

} // namespace dx
