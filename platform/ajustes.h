#pragma once
// The installation's settings file "sendalia.ini": UTF-8 text, one
// "clave=valor" per line, optional [secciones] ignored, ';' or '#' comments.
// Keys are matched without regard to case. A missing file is no error: every
// setting then takes the caller's default.

#include <QHash>
#include <QString>

namespace plataforma {

class Ajustes final {
public:
    // Reads `ruta`; returns an empty set when the file is missing.
    static Ajustes leer(const QString& ruta);
    static Ajustes desdeTexto(const QString& texto);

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
