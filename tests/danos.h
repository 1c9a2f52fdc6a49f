#pragma once
// The seven damages the damaged-data tests give one installed file at a time.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <random>

namespace prueba {

enum class Dano { Falta, Vacio, Mitad, Azar, LineaLarga, Enormes, Carpeta };

inline const char* nombreDano(Dano d) {
    static const char* const nombres[] = {"Missing",     "Empty",       "CutInHalf", "RandomBytes",
                                          "OneLongLine", "HugeNumbers", "Folder"};
    return nombres[static_cast<int>(d)];
}

// The damaged bytes of a file; the same for the same file on every run.
// A binary table's "huge numbers" are all bits set; a text file's, nines.
inline QByteArray dana(const QByteArray& bytes, Dano d, const QString& nombre, bool binario) {
    constexpr qsizetype kLineaLarga = 100 * 1024;
    switch (d) {
    case Dano::Vacio:
        return {};
    case Dano::Mitad:
        return bytes.left(bytes.size() / 2);
    case Dano::Azar: {
        std::mt19937 azar(static_cast<std::uint32_t>(qHash(nombre, 1)));
        QByteArray r(bytes.size(), Qt::Uninitialized);
        for (char& c : r)
            c = static_cast<char>(azar() & 0xff);
        return r;
    }
    case Dano::LineaLarga: {
        // The file's text with its line ends lost, to 100 KB.
        QByteArray texto = bytes;
        texto.replace('\r', QByteArray()).replace('\n', QByteArray());
        QByteArray r;
        while (!texto.isEmpty() && r.size() < kLineaLarga)
            r += texto;
        return r.left(kLineaLarga);
    }
    case Dano::Enormes: {
        // Every count and number at the most its field holds.
        QByteArray r = bytes;
        for (char& c : r)
            if (binario)
                c = '\xff';
            else if (c >= '0' && c <= '8')
                c = '9';
        return r;
    }
    default:
        return bytes;
    }
}

// Fills `carpeta` with the installation in `instalacion`, every file but
// `nombre` linked as it is and `nombre` given damage `d`. Says what went
// wrong, or nothing.
inline QString instalaConDano(const QDir& instalacion, const QString& carpeta,
                              const QString& nombre, Dano d, bool binario) {
    QString original;
    for (const QFileInfo& i : instalacion.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (i.fileName().compare(nombre, Qt::CaseInsensitive) != 0) {
            if (!QFile::link(i.absoluteFilePath(), QDir(carpeta).filePath(i.fileName())))
                return QStringLiteral("cannot link ") + i.fileName();
        } else {
            original = i.absoluteFilePath();
        }
    if (original.isEmpty())
        return QStringLiteral("no ") + nombre;
    if (d == Dano::Carpeta)
        return QDir(carpeta).mkdir(nombre) ? QString() : QStringLiteral("cannot make ") + nombre;
    if (d == Dano::Falta)
        return {};
    QFile f(original);
    QFile copia(QDir(carpeta).filePath(nombre));
    if (!f.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot copy ") + original;
    const QByteArray danados = dana(f.readAll(), d, nombre, binario);
    return copia.write(danados) == danados.size() ? QString()
                                                  : QStringLiteral("cannot write ") + nombre;
}

} // namespace prueba
