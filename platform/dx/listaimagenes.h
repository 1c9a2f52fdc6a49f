#pragma once
// Image lists: named pictures cut into frames of a pattern size, with an
// optional transparent colour. Loaded from our `.DXG` files (format in
// README.md beside this file). Names are looked up without regard to case:
// "puertab" and "puertaB" are one picture.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dx {

class ImagenDX final {
public:
    // `png`, when given, is what `imagen` was decoded from: it is kept in
    // place of a second decoded copy.
    ImagenDX(QString nombre, const QImage& imagen, int anchoPatron, int altoPatron,
             bool transparente, QColor colorTransparente, QByteArray png = {});

    const QString& nombre() const { return nombre_; }
    // ARGB32 premultiplied; the transparent colour already has alpha 0.
    // Made again from `png` on first use after `libera`.
    const QImage& imagen() const {
        if (imagen_.isNull() && !png_.isEmpty())
            imagen_ = preparada(original());
        return imagen_;
    }
    // Drops the drawn copy of a picture read from a list file, while nothing
    // draws it (it is made again when next drawn).
    void libera() const {
        if (!png_.isEmpty())
            imagen_ = QImage();
    }
    // The picture as stored, before keying (what the list file holds);
    // decoded again at each call when it came from a list file.
    QImage original() const;
    // The compressed picture it was read from; empty when made in memory.
    const QByteArray& png() const { return png_; }
    int anchoPatron() const { return anchoPatron_; }
    int altoPatron() const { return altoPatron_; }
    int ancho() const { return anchoPatron_; } // frame size
    int alto() const { return altoPatron_; }
    int fotogramas() const { return fotogramas_; }
    bool transparente() const { return transparente_; }
    QColor colorTransparente() const { return colorTransparente_; }
    // Frame `i` (taken modulo the frame count) in picture coordinates.
    QRect rectFotograma(int i) const;
    // Whether pixel (x, y) of frame `i` is drawn (inside and not transparent).
    bool opaco(int i, int x, int y) const;

private:
    // `imagen` keyed and premultiplied.
    QImage preparada(const QImage& imagen) const;

    QString nombre_;
    QImage original_; // null when `png_` holds it
    QByteArray png_;
    mutable QImage imagen_;
    int anchoPatron_;
    int altoPatron_;
    int columnas_ = 1;
    int fotogramas_ = 1;
    bool transparente_;
    QColor colorTransparente_;
};

struct ResultadoCarga {
    bool ok = true;
    QString error; // empty when ok
};

class ListaImagenes final {
public:
    ListaImagenes() = default;
    ListaImagenes(const ListaImagenes&) = delete;
    ListaImagenes& operator=(const ListaImagenes&) = delete;

    // Replaces the contents with the list in `ruta`. On failure the list is
    // left empty and the error names the file and the record.
    ResultadoCarga cargar(const QString& ruta);
    ResultadoCarga cargarDatos(const QByteArray& datos, const QString& nombreFichero);

    // Adds a picture (the generator and tests build lists this way).
    const ImagenDX& anadir(const QString& nombre, const QImage& imagen, int anchoPatron = 0,
                           int altoPatron = 0, bool transparente = true,
                           QColor colorTransparente = Qt::white);

    // Drops every picture's drawn copy until it is drawn again.
    void libera() const {
        for (const auto& i : imagenes_)
            i->libera();
    }

    const ImagenDX* buscar(const QString& nombre) const;
    // Like buscar, but a missing picture is an error (std::runtime_error):
    // the scene's set-up turns it into its fallback to the static menu.
    const ImagenDX& requerir(const QString& nombre) const;
    int cantidad() const { return static_cast<int>(imagenes_.size()); }
    const ImagenDX& at(int i) const { return *imagenes_.at(static_cast<size_t>(i)); }
    void vaciar() { imagenes_.clear(); }

    // The file form of the list; empty when a name cannot be stored.
    QByteArray serializar() const;

private:
    std::vector<std::unique_ptr<ImagenDX>> imagenes_;
};

// Bounds of the list files, with the reasons.
inline constexpr int MaxImagenesLista = 1024; // far above any list we ship
inline constexpr int MaxLadoImagen = 4096;    // four times the surface
inline constexpr std::uint32_t MaxBytesImagen = 16u << 20;

} // namespace dx
