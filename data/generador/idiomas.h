#pragma once
// The language copies of the installation: a line file written in one
// language folder is language-dependent, so its castellano original and
// its copies in all three folders must be written, each with the original's
// number of lines (the programs read line k of a copy for line k of the
// original).

#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace gen {

inline constexpr std::array<const char*, 3> kCarpetasCopia = {"catVal/", "galego/", "euskera/"};

// `lineas`: every line file written, by its name in the installation, with
// its number of lines. Returns one message for each fault; none: complete.
inline QStringList FaltasDeIdioma(const std::map<QString, int>& lineas) {
    std::map<QString, bool> dependientes; // original name -> seen
    for (const auto& [nombre, n] : lineas)
        for (const char* c : kCarpetasCopia)
            if (nombre.startsWith(QLatin1String(c)))
                dependientes[nombre.mid(static_cast<qsizetype>(qstrlen(c)))] = true;
    QStringList faltas;
    for (const auto& [original, visto] : dependientes) {
        const auto base = lineas.find(original);
        if (base == lineas.end()) {
            faltas << QStringLiteral("%1: hay copias de idioma y falta el original").arg(original);
            continue;
        }
        for (const char* c : kCarpetasCopia) {
            const QString copia = QLatin1String(c) + original;
            const auto it = lineas.find(copia);
            if (it == lineas.end())
                faltas << QStringLiteral("%1: falta la copia de idioma").arg(copia);
            else if (it->second != base->second)
                faltas << QStringLiteral("%1: %2 líneas, el original tiene %3")
                              .arg(copia)
                              .arg(it->second)
                              .arg(base->second);
        }
    }
    return faltas;
}

} // namespace gen
