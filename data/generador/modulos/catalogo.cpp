// The catalogue of titles by professional family: "familias" (with its
// copies in catVal/, galego/, euskera/) and "indices", from
// data/fuentes/catalogo/. A line of "indices" belongs to the same line of
// "CARRERA", "FP" and "FP2": characters 1-2 the degree's family letters,
// 3-4 the Grado Superior title's, 5-6 the Grado Medio title's. The lines
// are found from the studies' keys, never typed, so the generator refuses
// a key that names no study, a study or family without letters, a letter
// that names no family, and more than two letters for one study.
#include "data/generador/modulos/explorador_comun.h"
#include "data/generador/modulos/fp_comun.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using gen::ErrorGen;
using gen::Instalacion;
using gen::fp::kCarpetas;
using gen::fp::kIdiomas;

constexpr int AnchoFamilias = 60; // column 1 the letter, 2-60 the name
constexpr int AnchoNombreFamilia = AnchoFamilias - 1;
constexpr int LetrasPorEstudio = 2;   // two characters per table in "indices"
constexpr int MaxLineasIndices = 600; // the screen's table
constexpr int MaxFamilias = 1000;     // the screen's list table

const QString kFamiliasProfesionales = QStringLiteral("certificados/familias.tsv");
const QString kFamilias = QStringLiteral("catalogo/familias.tsv");
const QString kEstudios = QStringLiteral("catalogo/estudios.tsv");

// The family letters, in list order; writes "familias" in every language:
// the professional families of the certificates' source, then ours.
std::set<QChar> generarFamilias(Instalacion& inst) {
    std::set<QChar> letras;
    std::array<QStringList, kIdiomas> lineas;
    auto anade = [&](const QString& fuente, int columnasAntes) {
        for (const auto& f : inst.leerTabla(fuente)) {
            const QString lugar = gen::lugarFuente(fuente, f.linea);
            if (f.campos.size() != columnasAntes + kIdiomas)
                throw ErrorGen(QStringLiteral("%1: se esperan %2 columnas")
                                   .arg(lugar)
                                   .arg(columnasAntes + kIdiomas));
            const QString letra = f.campos[0];
            if (letra.size() != 1 || letra[0].isSpace() || letra[0] == QLatin1Char('-'))
                throw ErrorGen(
                    QStringLiteral("%1: la letra de una familia es un carácter").arg(lugar));
            if (!letras.insert(letra[0]).second)
                throw ErrorGen(QStringLiteral("%1: la letra %2 está repetida").arg(lugar, letra));
            for (int i = 0; i < kIdiomas; ++i) {
                const QString nombre = f.campos[columnasAntes + i].trimmed();
                if (nombre.isEmpty())
                    throw ErrorGen(
                        QStringLiteral("%1: falta el nombre del idioma %2").arg(lugar).arg(i + 1));
                gen::compruebaAncho(nombre, AnchoNombreFamilia, lugar);
                lineas[static_cast<std::size_t>(i)] << letra + nombre;
            }
        }
    };
    anade(kFamiliasProfesionales, 2); // letter, code prefix
    anade(kFamilias, 1);
    if (static_cast<int>(letras.size()) > MaxFamilias)
        throw ErrorGen(kFamilias + QStringLiteral(": demasiadas familias"));
    for (int i = 0; i < kIdiomas; ++i)
        inst.texto(QLatin1String(kCarpetas[static_cast<std::size_t>(i)]) +
                       QStringLiteral("familias"),
                   lineas[static_cast<std::size_t>(i)], AnchoFamilias);
    return letras;
}

// The letters of one row: one or two families of "familias", not repeated.
QString letrasDe(const QString& texto, const std::set<QChar>& familias, const QString& lugar) {
    if (texto.isEmpty() || texto.size() > LetrasPorEstudio)
        throw ErrorGen(QStringLiteral("%1: \"%2\": una o dos letras de familia").arg(lugar, texto));
    for (QChar c : texto)
        if (!familias.count(c))
            throw ErrorGen(
                QStringLiteral("%1: la letra %2 no es de ninguna familia").arg(lugar, QString(c)));
    if (texto.size() == 2 && texto[0] == texto[1])
        throw ErrorGen(QStringLiteral("%1: la letra %2 está repetida").arg(lugar, texto));
    return texto;
}

// Letters per key of the three kinds of row.
struct Filas {
    std::map<QString, QString> carrera, familia, titulo;
};

Filas leerEstudios(const Instalacion& inst, const std::set<QChar>& familias) {
    Filas r;
    for (const auto& f : inst.leerTabla(kEstudios)) {
        const QString lugar = gen::lugarFuente(kEstudios, f.linea);
        if (f.campos.size() != 3)
            throw ErrorGen(QStringLiteral("%1: se esperan 3 columnas").arg(lugar));
        const QString tipo = f.campos[0];
        std::map<QString, QString>* destino = tipo == QLatin1String("carrera")   ? &r.carrera
                                              : tipo == QLatin1String("familia") ? &r.familia
                                              : tipo == QLatin1String("titulo")  ? &r.titulo
                                                                                 : nullptr;
        if (!destino)
            throw ErrorGen(QStringLiteral("%1: fila \"%2\" desconocida").arg(lugar, tipo));
        const QString clave = f.campos[1].trimmed();
        if (!destino->emplace(clave, letrasDe(f.campos[2].trimmed(), familias, lugar)).second)
            throw ErrorGen(QStringLiteral("%1: la clave %2 está repetida").arg(lugar, clave));
    }
    return r;
}

// The two characters of one table: the letters padded with blanks.
QString par(const QString& letras) {
    return letras.leftJustified(LetrasPorEstudio, QLatin1Char(' '));
}

// Letters of each line of "FP" or "FP2": none on a family heading.
std::vector<QString> letrasFP(const gen::fp::Catalogo& cat, const gen::fp::ListaFP& lista,
                              const Filas& filas) {
    std::vector<QString> r;
    for (int l = 0; l < lista.numLineas(); ++l) {
        const int t = lista.tituloDeLinea[static_cast<std::size_t>(l)];
        if (t < 0) {
            r.push_back({});
            continue;
        }
        const auto& titulo = cat.titulos[static_cast<std::size_t>(t)];
        const auto propio = filas.titulo.find(titulo.clave);
        if (propio != filas.titulo.end()) {
            r.push_back(propio->second);
            continue;
        }
        const auto& fam = cat.familias[static_cast<std::size_t>(titulo.familia)];
        const auto deFamilia = filas.familia.find(fam.clave);
        if (deFamilia == filas.familia.end())
            throw ErrorGen(
                QStringLiteral("%1: la familia %2 no tiene letras").arg(kEstudios, fam.clave));
        r.push_back(deFamilia->second);
    }
    return r;
}

void generarCatalogo(Instalacion& inst) {
    const std::set<QChar> familias = generarFamilias(inst);
    const Filas filas = leerEstudios(inst, familias);

    namespace ex = gen::explorador;
    const ex::Lista4 carreras =
        ex::leerLista4(inst, QStringLiteral("explorador/carreras.tsv"), gen::fp::kAnchoLinea);
    for (const auto& [clave, letras] : filas.carrera)
        carreras.numero(clave, kEstudios);
    std::vector<QString> deCarrera;
    for (const QString& clave : carreras.clave) {
        const auto it = filas.carrera.find(clave);
        if (it == filas.carrera.end())
            throw ErrorGen(
                QStringLiteral("%1: la carrera %2 no tiene letras").arg(kEstudios, clave));
        deCarrera.push_back(it->second);
    }

    gen::fp::Catalogo cat = gen::fp::leerCatalogo(inst);
    gen::fp::montarListas(cat);
    for (const auto& [clave, letras] : filas.titulo)
        if (!cat.indice.count(clave))
            throw ErrorGen(QStringLiteral("%1: %2 no es un título").arg(kEstudios, clave));
    for (const auto& fila : filas.familia) {
        const QString& clave = fila.first;
        if (std::none_of(cat.familias.begin(), cat.familias.end(),
                         [&](const auto& f) { return f.clave == clave; }))
            throw ErrorGen(QStringLiteral("%1: %2 no es una familia de FP").arg(kEstudios, clave));
    }
    const std::vector<QString> deFP = letrasFP(cat, cat.superior, filas);
    const std::vector<QString> deFP2 = letrasFP(cat, cat.medio, filas);

    const std::size_t n = std::max({deCarrera.size(), deFP.size(), deFP2.size()});
    if (n > static_cast<std::size_t>(MaxLineasIndices))
        throw ErrorGen(
            QStringLiteral("indices: %1 líneas, la tabla admite %2").arg(n).arg(MaxLineasIndices));
    auto de = [](const std::vector<QString>& v, std::size_t i) {
        return par(i < v.size() ? v[i] : QString());
    };
    QStringList lineas;
    for (std::size_t i = 0; i < n; ++i) {
        QString l = de(deCarrera, i) + de(deFP, i) + de(deFP2, i);
        // Only trailing blanks go: a leading one is a degree without letters.
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        lineas << l;
    }
    inst.texto(QStringLiteral("indices"), lineas, LetrasPorEstudio * 3);
}

} // namespace

// After "fp" and "explorador_universidad", whose sources it numbers again.
GENERADOR_MODULO("catalogo", 47, generarCatalogo);
