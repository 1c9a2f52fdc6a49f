#pragma once
// The installation's settings file "sendalia.ini": UTF-8 text, one
// "clave=valor" per line, optional [secciones] ignored, ';' or '#' comments.
// Keys are matched without regard to case. A missing file is no error: every
// setting then takes the caller's default.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace plataforma {

// The file holds four short keys: what lies past this many bytes is no
// setting of ours, and reading it could take all the memory (a link to
// /dev/zero, a runaway line).
inline constexpr qsizetype kMaxBytesAjustes = 64 * 1024;

class Ajustes final {
public:
    // Reads `ruta` as `leerBytes` does; every setting takes its default
    // where that gives nothing.
    static Ajustes leer(const QString& ruta);
    static Ajustes desdeTexto(const QString& texto);
    static Ajustes desdeBytes(const QByteArray& utf8);

    // The first `kMaxBytesAjustes` bytes of `ruta` when it is a regular file,
    // without a last line cut at that bound; empty for anything else (missing,
    // a folder, a FIFO or a device), which is opened without waiting for a
    // writer and never read.
    static QByteArray leerBytes(const QString& ruta);

    QString texto(const QString& clave, const QString& porDefecto = {}) const;
    int entero(const QString& clave, int porDefecto) const;
    bool logico(const QString& clave, bool porDefecto) const;
    bool contiene(const QString& clave) const;

private:
    QHash<QString, QString> valores_;
};

// The settings file's name in the installation folder.
inline constexpr const char* kFicheroAjustes = "sendalia.ini";

} // namespace plataforma
