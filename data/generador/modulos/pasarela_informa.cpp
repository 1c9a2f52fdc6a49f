// The information topics and the FP Grado Superior titles by branch:
// "INFORMA" and "FPS" with their copies in catVal/, galego/, euskera/, from
// data/fuentes/pasarela/ (formats at the top of each table). The title names
// of "FPS" come from the FP catalogue, so a key that names no Grado Superior
// title stops the build, as does a text wider than its field.
#include "data/generador/modulos/fp_comun.h"

#include <set>

namespace {

using gen::compruebaAncho;
using gen::ErrorGen;
using gen::Instalacion;
using gen::fp::kCarpetas;
using gen::fp::kIdiomas;

// Each INFORMA line is a two-column topic code followed by up to 58 columns of text, which is why
// the text width is AnchoInforma minus 2.
constexpr int AnchoInforma = 60; // columns 1-2 the topic, 3-60 the text
constexpr int AnchoTextoInforma = AnchoInforma - 2;
// Each FPS line is seven mark columns followed by a title of up to 43 columns.
constexpr int AnchoFPS = 50; // columns 1-7 the marks, 8-50 the title
constexpr int ColumnasFPS = 7;
constexpr int AnchoTituloFPS = AnchoFPS - ColumnasFPS;
// Topics must fit the two-column code, so 99 is the largest one.
constexpr int MaxTema = 99;
constexpr int MaxLineasInforma = 1000; // TablaInforma

// Reads pasarela/informa.tsv, where each row holds a topic and one text per language. It builds
// one list of lines per language, in row order, then writes each list under that language's
// folder.
void generarInforma(Instalacion& inst) {
    const QString relativa = QStringLiteral("pasarela/informa.tsv");
    std::array<QStringList, kIdiomas> lineas;
    for (const auto& fila : inst.leerTabla(relativa)) {
        const QString lugar = gen::lugarFuente(relativa, fila.linea);
        if (fila.campos.size() != 1 + kIdiomas)
            throw ErrorGen(QStringLiteral("%1: %2 columnas, se esperan 5 (tema, es, ca, gl, eu)")
                               .arg(lugar)
                               .arg(fila.campos.size()));
        bool ok = false;
        const int tema = fila.campos[0].toInt(&ok);
        if (!ok || tema < 1 || tema > MaxTema)
            throw ErrorGen(
                QStringLiteral("%1: tema '%2' fuera de 1..99").arg(lugar, fila.campos[0]));
        // The topic is right-aligned in two columns with a leading space, so 7 becomes " 7" and 42
        // stays "42".
        const QString codigo = QStringLiteral("%1").arg(tema, 2, 10, QLatin1Char(' '));
        for (int i = 0; i < kIdiomas; ++i) {
            const QString& t = fila.campos[1 + i];
            compruebaAncho(t, AnchoTextoInforma, lugar);
            lineas[i] << codigo + t;
        }
    }
    // Every row adds exactly one line to each language, so checking the first list checks them
    // all.
    if (lineas[0].size() > MaxLineasInforma)
        throw ErrorGen(QStringLiteral("%1: %2 líneas, la tabla admite %3")
                           .arg(relativa)
                           .arg(lineas[0].size())
                           .arg(MaxLineasInforma));
    for (int i = 0; i < kIdiomas; ++i)
        inst.texto(QLatin1String(kCarpetas[i]) + QStringLiteral("INFORMA"), lineas[i],
                   AnchoInforma);
}

// "2,6" -> the seven mark columns, "  3    " style.
QString marcas(const QString& texto, const QString& lugar) {
    // Starts with seven blanks and puts digit c at position c-1 for each listed column. For
    // example "2,6" gives " 2   6 ". A repeated column rewrites the same digit. An empty text
    // splits into one empty part, fails toInt and throws.
    QString m(ColumnasFPS, QLatin1Char(' '));
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const int c = parte.trimmed().toInt(&ok);
        if (!ok || c < 1 || c > ColumnasFPS)
            throw ErrorGen(QStringLiteral("%1: columna '%2' fuera de 1..7").arg(lugar, parte));
        m[c - 1] = QLatin1Char(static_cast<char>('0' + c));
    }
    return m;
}

// Each row is either two columns, a key and its marks, with the names taken from the FP catalogue,
// or two columns plus one explicit name per language, which overrides the catalogue.
void generarFPS(Instalacion& inst) {
    const gen::fp::Catalogo catalogo = gen::fp::leerCatalogo(inst);
    const QString relativa = QStringLiteral("pasarela/fps.tsv");
    std::array<QStringList, kIdiomas> lineas;
    std::set<QString> vistos;
    for (const auto& fila : inst.leerTabla(relativa)) {
        const QString lugar = gen::lugarFuente(relativa, fila.linea);
        if (fila.campos.size() != 2 && fila.campos.size() != 2 + kIdiomas)
            throw ErrorGen(QStringLiteral("%1: %2 columnas, se esperan 2 (clave, columnas) o 6")
                               .arg(lugar)
                               .arg(fila.campos.size()));
        const QString& clave = fila.campos[0];
        const auto it = catalogo.indice.find(clave);
        // The key must be in the catalogue and must name a Grado Superior title, not a lower-level
        // one.
        if (it == catalogo.indice.end() || !catalogo.titulos[it->second].superior)
            throw ErrorGen(
                QStringLiteral("%1: '%2' no es un título de Grado Superior").arg(lugar, clave));
        // set::insert reports false when the key was already seen, so a key may appear only once.
        if (!vistos.insert(clave).second)
            throw ErrorGen(QStringLiteral("%1: '%2' está repetido").arg(lugar, clave));
        const QString m = marcas(fila.campos[1], lugar);
        const auto& titulo = catalogo.titulos[it->second];
        for (int i = 0; i < kIdiomas; ++i) {
            // More than two columns can only mean the full row with its own names, so the names
            // start at column 2.
            const QString nombre = fila.campos.size() > 2 ? fila.campos[2 + i] : titulo.nombre[i];
            // The error location adds the key and the language index, because one row yields four
            // checked names.
            compruebaAncho(nombre, AnchoTituloFPS,
                           QStringLiteral("%1 (%2, %3)").arg(lugar, clave).arg(i));
            lineas[i] << m + nombre;
        }
    }
    for (int i = 0; i < kIdiomas; ++i)
        inst.texto(QLatin1String(kCarpetas[i]) + QStringLiteral("FPS"), lineas[i], AnchoFPS);
}

// Both tables are read and written independently; INFORMA is finished before FPS starts.
void generarPasarela(Instalacion& inst) {
    generarInforma(inst);
    generarFPS(inst);
}

} // namespace

GENERADOR_MODULO("pasarela", 40, generarPasarela);
