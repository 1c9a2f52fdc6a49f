#pragma once
// What the explorer's data modules share: four-language tables keyed by a
// short name, fixed-width fields, the language copies of a file.

#include "data/generador/generador.h"

#include <QHash>
#include <array>
#include <map>
#include <vector>

namespace gen::explorador {

inline constexpr int NumIdiomas = 4;
inline const std::array<const char*, NumIdiomas> CarpetasIdioma = {"", "catVal/", "galego/",
                                                                   "euskera/"};
inline const std::array<const char*, NumIdiomas> Idiomas = {"es", "ca", "gl", "eu"};

using Texto4 = std::array<QString, NumIdiomas>;

inline QString donde(const QString& fuente, int linea) {
    return QStringLiteral("%1, línea %2").arg(fuente).arg(linea);
}

inline int bytes1252(const QString& texto, const QString& lugar) {
    return static_cast<int>(Instalacion::a1252(texto, lugar).size());
}

// `texto` must fit `ancho` bytes; padded with blanks to it.
inline QString campo(const QString& texto, int ancho, const QString& lugar) {
    const int n = bytes1252(texto, lugar);
    if (n > ancho)
        throw ErrorGen(QStringLiteral("%1: \"%2\" tiene %3 caracteres, el campo admite %4")
                           .arg(lugar, texto)
                           .arg(n)
                           .arg(ancho));
    return texto + QString(ancho - n, QLatin1Char(' '));
}

inline int entero(const QString& s, const QString& lugar) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorGen(QStringLiteral("%1: \"%2\" no es un número").arg(lugar, s));
    return v;
}

inline QStringList claves(const QString& s) {
    QStringList r;
    for (const QString& c : s.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << c.trimmed();
    return r;
}

// Rows "key <TAB> es <TAB> ca <TAB> gl <TAB> eu": line k of the file is
// the k-th row. Keys are unique; every text fits `ancho`.
struct Lista4 {
    QString fuente;
    std::vector<QString> clave;
    std::vector<Texto4> texto;
    QHash<QString, int> linea; // key -> 1-based line

    int numero(const QString& c, const QString& lugar) const {
        const auto it = linea.find(c);
        if (it == linea.end())
            throw ErrorGen(QStringLiteral("%1: \"%2\" no está en %3").arg(lugar, c, fuente));
        return it.value();
    }
    int size() const { return static_cast<int>(clave.size()); }
};

inline void compruebaTextos(const Texto4& t, int ancho, const QString& lugar) {
    for (int i = 0; i < NumIdiomas; ++i) {
        const QString l = QStringLiteral("%1 (%2)").arg(lugar, QLatin1String(Idiomas[i]));
        if (t[i].trimmed().isEmpty())
            throw ErrorGen(l + QStringLiteral(": texto vacío"));
        campo(t[i], ancho, l);
    }
}

inline Lista4 leerLista4(const Instalacion& inst, const QString& fuente, int ancho,
                         int columnasExtra = 0) {
    Lista4 l;
    l.fuente = fuente;
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString w = donde(fuente, f.linea);
        if (f.campos.size() != 1 + NumIdiomas + columnasExtra)
            throw ErrorGen(QStringLiteral("%1: %2 columnas, se esperan %3")
                               .arg(w)
                               .arg(f.campos.size())
                               .arg(1 + NumIdiomas + columnasExtra));
        const QString c = f.campos[0].trimmed();
        if (l.linea.contains(c))
            throw ErrorGen(QStringLiteral("%1: la clave \"%2\" está repetida").arg(w, c));
        Texto4 t;
        for (int i = 0; i < NumIdiomas; ++i)
            t[i] = f.campos[1 + i];
        compruebaTextos(t, ancho, w);
        l.clave.push_back(c);
        l.texto.push_back(t);
        l.linea.insert(c, l.size());
    }
    return l;
}

// One file in the four languages; `lineas[k][i]` is line k+1 in language i.
inline void escribir4(Instalacion& inst, const QString& nombre, const std::vector<Texto4>& lineas,
                      int ancho) {
    for (int i = 0; i < NumIdiomas; ++i) {
        QStringList l;
        for (const Texto4& t : lineas)
            l << t[i];
        inst.texto(QLatin1String(CarpetasIdioma[i]) + nombre, l, ancho);
    }
}

inline Texto4 igual4(const QString& t) {
    return {t, t, t, t};
}

// A stable number for a pair of names, for the illustrative figures.
inline quint32 mezcla(const QString& a, const QString& b) {
    quint32 h = 2166136261u;
    for (const QString& s : {a, QStringLiteral("|"), b})
        for (QChar c : s) {
            h ^= c.unicode();
            h *= 16777619u;
        }
    return h;
}

} // namespace gen::explorador
