// Vocational-training titles: "FP" (Grado Superior) and "FP2" (Grado Medio)
// with their families, the requirement lines "REQFP" and the records that
// point into them ("datFPR"), and "carreFP" (the university branch each line
// of "FP" leads to), every language-dependent file in its four copies.
// The blocks "asignafp" and "asignagm" hold each title's jobs and modules.
// Sources: data/fuentes/fp/titulos.tsv, requisitos.tsv, ramas.tsv,
// salidas.tsv, modulos.tsv, modulos-titulos-1.tsv, modulos-titulos-2.tsv.
#include "data/generador/modulos/fp_comun.h"

#include <QDir>
#include <QFileInfo>
#include <set>

namespace gen::fp {

namespace {

// Only path of the catalogue source; inside datFPR a local constant of the same name stands for
// the 170 rows instead.
const QString kTitulos = QStringLiteral("fp/titulos.tsv");

// Sports titles keep their own requirement lines and module blocks.
bool esDeportiva(const Familia& fam) {
    // A family counts as sports only when its bachillerato list is exactly the single key "DEP"; a
    // list holding "DEP" together with other keys does not.
    return fam.bachillerato == QStringList{QStringLiteral("DEP")};
}

// Reads the four fields starting at `desde`, trimmed. QStringList::value gives an empty string
// past the end, so a missing column is reported as a missing text of that language (1-based in the
// message).
Textos textos(const Instalacion::Fila& f, int desde, const QString& donde) {
    Textos t;
    for (int i = 0; i < kIdiomas; ++i) {
        t[static_cast<std::size_t>(i)] = f.campos.value(desde + i).trimmed();
        if (t[static_cast<std::size_t>(i)].isEmpty())
            throw ErrorGen(
                QStringLiteral("%1: falta el texto del idioma %2").arg(donde).arg(i + 1));
    }
    return t;
}

// Family lines get a leading "-"; blank lines pass empty texts with esFamilia false and stay
// empty. The family and title indices are pushed once per line, not per language, so numLineas
// stays equal to each language's line count.
void anadirLinea(ListaFP& lista, const Textos& texto, bool esFamilia, int familia, int titulo,
                 const QString& donde) {
    for (int i = 0; i < kIdiomas; ++i) {
        const QString l =
            (esFamilia ? QStringLiteral("-") : QString()) + texto[static_cast<std::size_t>(i)];
        const std::string b = bytes1252(l, donde);
        // The width is measured in Windows-1252 bytes and includes the "-" prefix, so a family
        // name may use at most 59 of the 60 bytes.
        if (static_cast<int>(b.size()) > kAnchoLinea)
            throw ErrorGen(QStringLiteral("%1: \"%2\" tiene %3 caracteres, la línea admite %4")
                               .arg(donde, l)
                               .arg(b.size())
                               .arg(kAnchoLinea));
        lista.lineas[static_cast<std::size_t>(i)] << l;
    }
    lista.familiaDeLinea.push_back(familia);
    lista.tituloDeLinea.push_back(titulo);
}

// Every family in catalogue order, each followed by its titles of one level.
void montarLista(Catalogo& cat, bool superior, ListaFP& lista, const QString& nombre) {
    // Every family appears in both lists, since this runs once per level over all families.
    for (int f = 0; f < static_cast<int>(cat.familias.size()); ++f) {
        const Familia& fam = cat.familias[static_cast<std::size_t>(f)];
        // A family line records its own index as family and -1 as title.
        anadirLinea(lista, fam.nombre, true, f, -1,
                    nombre + QStringLiteral(", familia ") + fam.clave);
        int enFamilia = 0;
        for (int t = 0; t < static_cast<int>(cat.titulos.size()); ++t) {
            const Titulo& tit = cat.titulos[static_cast<std::size_t>(t)];
            if (tit.familia != f || tit.superior != superior)
                continue;
            anadirLinea(lista, tit.nombre, false, f, t, nombre + QStringLiteral(", ") + tit.clave);
            lista.lineaDeTitulo[tit.clave] = lista.numLineas();
            ++enFamilia;
        }
        // Because every family is listed at both levels, each family needs at least one Grado
        // Superior and one Grado Medio title, or one of the two calls fails.
        if (enFamilia == 0)
            throw ErrorGen(
                QStringLiteral("%1: la familia %2 no tiene títulos").arg(nombre, fam.clave));
    }
    // Fixed lines in order (leerCatalogo keeps them so), blank lines between.
    for (int k = 0; k < static_cast<int>(cat.fijas.size()); ++k) {
        const Fija& fija = cat.fijas[static_cast<std::size_t>(k)];
        if (fija.superior != superior)
            continue;
        const QString donde = nombre + QStringLiteral(", ") + fija.clave;
        if (fija.linea <= lista.numLineas())
            throw ErrorGen(QStringLiteral("%1: la línea fija %2 ya está ocupada (%3 líneas)")
                               .arg(donde)
                               .arg(fija.linea)
                               .arg(lista.numLineas()));
        // Pads until the list holds linea-1 lines, so the next append lands exactly on `linea`.
        while (lista.numLineas() < fija.linea - 1)
            anadirLinea(lista, Textos{}, false, -1, -1, donde);
        anadirLinea(lista, fija.nombre, false, -1, -1, donde);
        // Keyed by the 1-based line, as datFPR and carreFP look it up.
        lista.fijaDeLinea[fija.linea] = k;
    }
    // Checked after the fixed lines too, though leerCatalogo already keeps each fixed line within
    // 1..170.
    if (lista.numLineas() > kMaxLineasFP)
        throw ErrorGen(QStringLiteral("%1: %2 líneas, las tablas de centros admiten %3")
                           .arg(nombre)
                           .arg(lista.numLineas())
                           .arg(kMaxLineasFP));
}

// The first folder is "", so the Spanish copy goes to the destination root and the others into
// their subfolders; every file written here gets the 60-byte width.
void escribirCopias(Instalacion& inst, const QString& nombre,
                    const std::array<QStringList, kIdiomas>& lineas) {
    for (int i = 0; i < kIdiomas; ++i)
        inst.texto(QLatin1String(kCarpetas[static_cast<std::size_t>(i)]) + nombre,
                   lineas[static_cast<std::size_t>(i)], kAnchoLinea);
}

// A keyed four-language table (requisitos.tsv, ramas.tsv): lines in order.
struct TablaClaves {
    // One list per language, same length, row i of each holding the text of the same key.
    std::array<QStringList, kIdiomas> lineas;
    std::map<QString, int> linea; // key -> 1-based line
    // Looks up the 1-based line of a key; an unknown key is an error naming `donde` and the key.
    int de(const QString& clave, const QString& donde) const {
        const auto it = linea.find(clave);
        if (it == linea.end())
            throw ErrorGen(QStringLiteral("%1: la clave \"%2\" no existe").arg(donde, clave));
        return it->second;
    }
};

// Each row must be exactly a key and four texts, keys unique, texts within 60 bytes. The line of a
// key is its row position, counting from 1.
TablaClaves leerClaves(const Instalacion& inst, const QString& fuente) {
    TablaClaves t;
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString donde = QStringLiteral("%1:%2").arg(fuente).arg(f.linea);
        if (f.campos.size() != 1 + kIdiomas)
            throw ErrorGen(QStringLiteral("%1: se esperan clave y cuatro textos").arg(donde));
        const QString clave = f.campos[0].trimmed();
        if (t.linea.count(clave))
            throw ErrorGen(QStringLiteral("%1: la clave %2 está repetida").arg(donde, clave));
        const Textos tx = textos(f, 1, donde);
        for (int i = 0; i < kIdiomas; ++i) {
            const std::string b = bytes1252(tx[static_cast<std::size_t>(i)], donde);
            if (static_cast<int>(b.size()) > kAnchoLinea)
                throw ErrorGen(QStringLiteral("%1: \"%2\" pasa de %3 caracteres")
                                   .arg(donde, tx[static_cast<std::size_t>(i)])
                                   .arg(kAnchoLinea));
            t.lineas[static_cast<std::size_t>(i)] << tx[static_cast<std::size_t>(i)];
        }
        // Taken after the append, so the first row gets 1, matching a line number in the written
        // file.
        t.linea[clave] = static_cast<int>(t.lineas[0].size());
    }
    return t;
}

// The "REQFP" line of each key.
std::vector<int> lineasDe(const QStringList& claves, const TablaClaves& req, const QString& donde) {
    std::vector<int> lineas;
    for (const QString& c : claves)
        lineas.push_back(req.de(c, donde));
    return lineas;
}

// The "REQFP" lines of a Grado Superior title, in the order shown. The
// catalogue's detailed print leaves out the second entry and the last three,
// so those are what a summary may do without: the old COU, the notes on the
// test and on the places; the sports titles' way of study and their
// alternatives to the direct access. Bachiller is never among them.
std::vector<int> requisitosDe(const Familia& fam, const TablaClaves& req, const QString& donde) {
    // Counts: sports titles 8 keys; other titles 12 plus the family's bachillerato keys, which
    // datFPR's limit of 20 holds to at most 8.
    QStringList claves;
    if (esDeportiva(fam)) {
        claves = {QStringLiteral("DEPBLO"), QStringLiteral("DIRECTO"), QStringLiteral("BACH"),
                  QStringLiteral("DEPTEC"), QStringLiteral("DEPESP"),  QStringLiteral("DEPMER"),
                  QStringLiteral("PRUEBA"), QStringLiteral("EDAD19")};
    } else {
        claves = {QStringLiteral("DIRECTO"), QStringLiteral("COU"),  QStringLiteral("BACH"),
                  QStringLiteral("TE"),      QStringLiteral("UNIV"), QStringLiteral("PREF")};
        // The family's own bachillerato keys sit between the fixed head and the fixed tail, so
        // their position shifts the tail.
        claves += fam.bachillerato;
        claves += {QStringLiteral("PRUEBA"), QStringLiteral("EDAD19"), QStringLiteral("EDAD18"),
                   QStringLiteral("PARTES"), QStringLiteral("EXENTO"), QStringLiteral("PLAZAS")};
    }
    return lineasDe(claves, req, donde);
}

// The arts cycles of Grado Superior, in the same way: the old COU second,
// then the schools, the calls and the practice last.
std::vector<int> requisitosArtes(const TablaClaves& req, const QString& donde) {
    // Ten keys, within the limit of 20 per record.
    return lineasDe({QStringLiteral("ARTBACH"), QStringLiteral("COU"), QStringLiteral("BACH"),
                     QStringLiteral("ARTESP"), QStringLiteral("PRUEBA"), QStringLiteral("EDAD19"),
                     QStringLiteral("ARTMAD"), QStringLiteral("ARTESC"), QStringLiteral("ARTCOM"),
                     QStringLiteral("ARTPRA")},
                    req, donde);
}

// "datFPR": per line t of "FP" (1..170) a requirement record of 21 bytes,
// a record of 26 bytes no screen reads (left empty) and one of 4 bytes with
// the questionnaire groups.
QByteArray datFPR(const Catalogo& cat, const TablaClaves& req, int numGrupos) {
    // Layout: 170 requirement records (3570 bytes), then 170 empty records (4420), then 170 group
    // records (680), 8670 bytes in all, zero-filled so untouched lines read as count 0.
    constexpr int kReq = 21, kTabla2 = 26, kGrupos = 4, kTitulos = kMaxLineasFP;
    QByteArray b(kTitulos * (kReq + kTabla2 + kGrupos), '\0');
    const ListaFP& fp = cat.superior;
    auto ponRequisitos = [&](int t, const std::vector<int>& r, const QString& donde) {
        // One byte holds the count, so a record carries at most 20 line numbers.
        if (r.size() > kReq - 1)
            throw ErrorGen(QStringLiteral("%1: más de %2 requisitos").arg(donde).arg(kReq - 1));
        const int base = (t - 1) * kReq;
        b[base] = static_cast<char>(r.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            // Each REQFP line is stored as one byte, so only its first 255 lines can be
            // referenced.
            if (r[i] > 255)
                throw ErrorGen(QStringLiteral("%1: la línea %2 de REQFP no cabe en un byte")
                                   .arg(donde)
                                   .arg(r[i]));
            b[base + 1 + static_cast<int>(i)] = static_cast<char>(r[i]);
        }
    };
    // Only Grado Superior fixed lines are in this map, and each gets the arts requirements; their
    // title is -1, so the loop below leaves them alone.
    for (const auto& [t, k] : fp.fijaDeLinea) {
        const QString donde =
            QStringLiteral("datFPR, %1").arg(cat.fijas[static_cast<std::size_t>(k)].clave);
        ponRequisitos(t, requisitosArtes(req, donde), donde);
    }
    // Title lines only; family and blank lines keep a zero requirement count and zero groups.
    for (int t = 1; t <= fp.numLineas(); ++t) {
        const int titulo = fp.tituloDeLinea[static_cast<std::size_t>(t - 1)];
        if (titulo < 0)
            continue; // family, blank or fixed line: no groups
        const Titulo& tit = cat.titulos[static_cast<std::size_t>(titulo)];
        const Familia& fam = cat.familias[static_cast<std::size_t>(tit.familia)];
        const QString donde = QStringLiteral("datFPR, %1").arg(tit.clave);
        ponRequisitos(t, requisitosDe(fam, req, donde), donde);
        const int baseG = kTitulos * (kReq + kTabla2) + (t - 1) * kGrupos;
        // Groups come from the family, so every title of a family gets the same record: a count
        // byte and at most 3 group lines.
        if (fam.grupos.size() > kGrupos - 1)
            throw ErrorGen(QStringLiteral("%1: más de %2 grupos").arg(donde).arg(kGrupos - 1));
        b[baseG] = static_cast<char>(fam.grupos.size());
        for (std::size_t i = 0; i < fam.grupos.size(); ++i) {
            const int g = fam.grupos[i];
            // A group must be a line of GRUPOS as counted by lineasGrupos; when that file holds no
            // CRLF at all, every group fails here.
            if (g < 1 || g > numGrupos)
                throw ErrorGen(QStringLiteral("%1: el grupo %2 no es una línea de GRUPOS (1..%3)")
                                   .arg(donde)
                                   .arg(g)
                                   .arg(numGrupos));
            b[baseG + 1 + static_cast<int>(i)] = static_cast<char>(g);
        }
    }
    return b;
}

// Lines of "GRUPOS" when its writer ran first, else the table's capacity.
int lineasGrupos(const Instalacion& inst) {
    // The group table has room for 12 lines.
    constexpr int kCapacidad = 12;
    QFile f(QDir(inst.destino()).filePath(QStringLiteral("GRUPOS")));
    if (!f.open(QIODevice::ReadOnly))
        return kCapacidad;
    // Counts CRLF pairs, so a last line without one is not counted; the result never exceeds 12.
    const int n = static_cast<int>(f.readAll().count("\r\n"));
    return std::min(n, kCapacidad);
}

// The four texts of a keyed row, each within `ancho` bytes.
Textos textosDeFila(const Instalacion::Fila& f, const QString& donde, int ancho) {
    // Checked before textos so a short row reports the column count, not a missing language.
    if (f.campos.size() != 1 + kIdiomas)
        throw ErrorGen(QStringLiteral("%1: se esperan clave y cuatro textos").arg(donde));
    const Textos t = textos(f, 1, donde);
    for (const QString& x : t)
        if (static_cast<int>(bytes1252(x, donde).size()) > ancho)
            throw ErrorGen(
                QStringLiteral("%1: \"%2\" pasa de %3 caracteres").arg(donde, x).arg(ancho));
    return t;
}

// A four-language table whose rows share keys: key -> its rows in order.
std::map<QString, std::vector<Textos>> leerGrupos(const Instalacion& inst, const QString& fuente,
                                                  int ancho) {
    // Rows of one key are gathered in file order and need not be contiguous in this reader.
    std::map<QString, std::vector<Textos>> grupos;
    for (const auto& f : inst.leerTabla(fuente)) {
        const QString donde = QStringLiteral("%1:%2").arg(fuente).arg(f.linea);
        grupos[f.campos[0].trimmed()].push_back(textosDeFila(f, donde, ancho));
    }
    return grupos;
}

// A key with no rows is an error naming the source file; a found vector is never empty since it
// was built by push_back.
const std::vector<Textos>& grupo(const std::map<QString, std::vector<Textos>>& g,
                                 const QString& clave, const QString& donde) {
    const auto it = g.find(clave);
    if (it == g.end())
        throw ErrorGen(QStringLiteral("%1: falta %2").arg(donde, clave));
    return it->second;
}

// A title's own modules, as its title decree names them: two files (the
// catalogue split between two sources), either of which may be missing
// while it is written. Each row is key and four names; a title's rows are
// one run, in the decree's order, in one file only. A title without rows
// keeps the shared modules alone.
std::map<QString, std::vector<Textos>> leerModulosPropios(const Instalacion& inst,
                                                          const Catalogo& cat, int ancho) {
    // Both sources are optional: a missing file is skipped, and with neither present every title
    // keeps the shared modules alone.
    const QString fuentes[] = {QStringLiteral("fp/modulos-titulos-1.tsv"),
                               QStringLiteral("fp/modulos-titulos-2.tsv")};
    std::map<QString, std::vector<Textos>> propios;
    for (const QString& fuente : fuentes) {
        if (!QFileInfo::exists(inst.fuente(fuente)))
            continue;
        // Reset per file, so a title whose run ends one file and starts the next already has rows
        // and fails the check below.
        QString anterior;
        for (const auto& f : inst.leerTabla(fuente)) {
            const QString donde = QStringLiteral("%1:%2").arg(fuente).arg(f.linea);
            const Textos t = textosDeFila(f, donde, ancho);
            const QString clave = f.campos[0].trimmed();
            const auto it = cat.indice.find(clave);
            if (it == cat.indice.end())
                throw ErrorGen(QStringLiteral("%1: %2 no es un título").arg(donde, clave));
            const Titulo& tit = cat.titulos[static_cast<std::size_t>(it->second)];
            // Sports titles take their modules from the "DEP" rows of modulos.tsv, not from these
            // files.
            if (esDeportiva(cat.familias[static_cast<std::size_t>(tit.familia)]))
                throw ErrorGen(QStringLiteral("%1: %2 es un título deportivo, con sus bloques")
                                   .arg(donde, clave));
            // A key met again after another key means its rows were split; within one run the key
            // equals `anterior` and passes.
            if (clave != anterior && propios.count(clave))
                throw ErrorGen(
                    QStringLiteral("%1: los módulos de %2 van seguidos, en un solo fichero")
                        .arg(donde, clave));
            anterior = clave;
            propios[clave].push_back(t);
        }
    }
    return propios;
}

// "asignafp" and "asignagm": one block of 26 lines per line of the list (a
// heading the loader drops, then 25 cells of 50 characters). A title's first
// cells hold its jobs (Grado Superior: cells 1-4, the explanation the
// explorer shows when the pointer rests on the title; Grado Medio: cells
// 1-5), then its modules from cell 6 (Grado Superior: a heading in cell 6,
// the modules from cell 7): its own, then the shared ones. Family blocks
// stay blank.
void escribirBloques(Instalacion& inst, const Catalogo& cat, bool superior) {
    // Each block is a heading and 25 cells of at most 50 bytes each.
    constexpr int kCeldas = 25, kAncho = 50;
    const ListaFP& lista = superior ? cat.superior : cat.medio;
    const QString nombre = superior ? QStringLiteral("asignafp") : QStringLiteral("asignagm");
    // Grado Superior leaves cell 5 empty, so its jobs stop at cell 4.
    const std::size_t maxSalidas = superior ? 4 : 5;
    const QString fSalidas = QStringLiteral("fp/salidas.tsv");
    const QString fModulos = QStringLiteral("fp/modulos.tsv");
    const auto salidas = leerGrupos(inst, fSalidas, kAncho);
    const auto modulos = leerGrupos(inst, fModulos, kAncho);
    const auto propios = leerModulosPropios(inst, cat, kAncho);
    // Every key of salidas.tsv must be a title; the count is checked only for this level's titles,
    // so the two calls check each level once.
    for (const auto& [clave, filas] : salidas) {
        const auto it = cat.indice.find(clave);
        if (it == cat.indice.end())
            throw ErrorGen(QStringLiteral("%1: %2 no es un título").arg(fSalidas, clave));
        const bool suyo = cat.titulos[static_cast<std::size_t>(it->second)].superior == superior;
        if (suyo && filas.size() > maxSalidas)
            throw ErrorGen(QStringLiteral("%1: %2 tiene más de %3 líneas")
                               .arg(fSalidas, clave)
                               .arg(maxSalidas));
    }

    std::array<QStringList, kIdiomas> lineas;
    for (int t = 0; t < lista.numLineas(); ++t) {
        const int titulo = lista.tituloDeLinea[static_cast<std::size_t>(t)];
        // Index 0 is unused so that indices match cell numbers 1..25.
        std::vector<const Textos*> celdas(kCeldas + 1, nullptr); // [1..25]
        if (titulo >= 0) {
            const Titulo& tit = cat.titulos[static_cast<std::size_t>(titulo)];
            // Every title of the list must have rows in salidas.tsv, or generation stops naming
            // that file.
            const auto& suyas = grupo(salidas, tit.clave, fSalidas);
            for (std::size_t k = 0; k < suyas.size(); ++k)
                celdas[k + 1] = &suyas[k];
            const bool deportivo = esDeportiva(cat.familias[static_cast<std::size_t>(tit.familia)]);
            std::vector<const Textos*> suyos;
            if (const auto p = propios.find(tit.clave); p != propios.end())
                for (const Textos& m : p->second)
                    suyos.push_back(&m);
            // Shared modules follow the title's own: "DEP" rows for sports titles, "COMUN" for the
            // rest.
            for (const Textos& m :
                 grupo(modulos, deportivo ? QStringLiteral("DEP") : QStringLiteral("COMUN"),
                       fModulos))
                suyos.push_back(&m);
            // Modules start at cell 6; Grado Superior puts the first "TITULO" row there as a
            // heading and starts modules at 7.
            std::size_t c = 6;
            if (superior)
                celdas[c++] = &grupo(modulos, QStringLiteral("TITULO"), fModulos).front();
            // All modules must fit through cell 25: at most 19 for Grado Superior, 20 for Grado
            // Medio.
            if (c + suyos.size() > kCeldas + 1)
                throw ErrorGen(QStringLiteral("%1, %2: %3 módulos, el bloque admite %4")
                                   .arg(nombre, tit.clave)
                                   .arg(suyos.size())
                                   .arg(kCeldas + 1 - c));
            // Duplicates are compared by the first language's name, across own and shared modules
            // alike.
            std::set<QString> vistos;
            for (const Textos* m : suyos)
                if (!vistos.insert((*m)[0]).second)
                    throw ErrorGen(QStringLiteral("%1, %2: el módulo \"%3\" está repetido (los "
                                                  "comunes ya van en todos)")
                                       .arg(nombre, tit.clave, (*m)[0]));
            for (const Textos* m : suyos)
                celdas[c++] = m;
        }
        // Every block, title or not, starts with the list's own line as heading; family, blank and
        // fixed blocks then get 25 empty cells, so each output holds 26 lines per list line.
        for (std::size_t i = 0; i < kIdiomas; ++i) {
            lineas[i] << lista.lineas[i][t];
            for (int c = 1; c <= kCeldas; ++c) {
                const Textos* x = celdas[static_cast<std::size_t>(c)];
                lineas[i] << (x ? (*x)[i] : QString());
            }
        }
    }
    escribirCopias(inst, nombre, lineas);
}

void generarFP(Instalacion& inst) {
    // Order matters: datFPR, carreFP and the blocks read the numbered lists, and datFPR reads
    // GRUPOS from the destination, taking 12 as the count when it is absent.
    Catalogo cat = leerCatalogo(inst);
    montarListas(cat);
    escribirCopias(inst, QStringLiteral("FP"), cat.superior.lineas);
    escribirCopias(inst, QStringLiteral("FP2"), cat.medio.lineas);

    const TablaClaves req = leerClaves(inst, QStringLiteral("fp/requisitos.tsv"));
    escribirCopias(inst, QStringLiteral("REQFP"), req.lineas);
    inst.binario(QStringLiteral("datFPR"), datFPR(cat, req, lineasGrupos(inst)));

    const TablaClaves ramas = leerClaves(inst, QStringLiteral("fp/ramas.tsv"));
    std::array<QStringList, kIdiomas> carre;
    // One carreFP line per FP line, so line t of each file refers to the same study.
    for (int t = 0; t < cat.superior.numLineas(); ++t) {
        const int f = cat.superior.familiaDeLinea[static_cast<std::size_t>(t)];
        // t is 0-based here and the map is 1-based.
        const auto fija = cat.superior.fijaDeLinea.find(t + 1);
        QString rama, donde;
        // Title lines carry their family's index too, so a family and all its titles get the
        // family's branch; fixed lines take their own; blank lines stay empty.
        if (f >= 0) {
            const Familia& fam = cat.familias[static_cast<std::size_t>(f)];
            rama = fam.rama;
            donde = QStringLiteral("carreFP, familia ") + fam.clave;
        } else if (fija != cat.superior.fijaDeLinea.end()) {
            const Fija& suya = cat.fijas[static_cast<std::size_t>(fija->second)];
            rama = suya.rama;
            donde = QStringLiteral("carreFP, ") + suya.clave;
        }
        // An empty or "-" branch writes an empty line; any other key must exist in ramas.tsv, and
        // de's 1-based line is turned into an index.
        for (int i = 0; i < kIdiomas; ++i)
            carre[static_cast<std::size_t>(i)]
                << (rama.isEmpty() || rama == QLatin1String("-")
                        ? QString()
                        : ramas.lineas[static_cast<std::size_t>(i)][ramas.de(rama, donde) - 1]);
    }
    escribirCopias(inst, QStringLiteral("carreFP"), carre);
    escribirBloques(inst, cat, true);
    escribirBloques(inst, cat, false);

    // Centres come last and use the line numbers set by montarListas.
    escribirCentros(inst, cat);
}

} // namespace

void montarListas(Catalogo& cat) {
    montarLista(cat, true, cat.superior, QStringLiteral("FP"));
    montarLista(cat, false, cat.medio, QStringLiteral("FP2"));
}

// Delegates the conversion and its failure to Instalacion::a1252.
std::string bytes1252(const QString& texto, const QString& donde) {
    return Instalacion::a1252(texto, donde);
}

// Rows are typed by their first column: "familia", "titulo" or "fija". A title belongs to the last
// family read above it, and any other type stops generation.
Catalogo leerCatalogo(const Instalacion& inst) {
    Catalogo cat;
    for (const auto& f : inst.leerTabla(kTitulos)) {
        const QString donde = QStringLiteral("%1:%2").arg(kTitulos).arg(f.linea);
        const QString tipo = f.campos.value(0);
        if (tipo == QLatin1String("familia")) {
            if (f.campos.size() != 5 + kIdiomas)
                throw ErrorGen(QStringLiteral("%1: una familia tiene 9 columnas").arg(donde));
            Familia fam;
            fam.clave = f.campos[1];
            fam.rama = f.campos[2];
            // SkipEmptyParts makes an empty field an empty list and "DEP" the one-key list that
            // marks a sports family.
            fam.bachillerato = f.campos[3].split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& g : f.campos[4].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                // A non-number gives 0 with ok false and is rejected; range against GRUPOS is
                // checked later in datFPR.
                fam.grupos.push_back(g.toInt(&ok));
                if (!ok)
                    throw ErrorGen(
                        QStringLiteral("%1: grupo \"%2\" no es un número").arg(donde, g));
            }
            fam.nombre = textos(f, 5, donde);
            // The second group of families is marked in every language or none.
            const bool segundo = fam.nombre[0].startsWith(QLatin1Char('|'));
            for (const QString& n : fam.nombre)
                if (n.startsWith(QLatin1Char('|')) != segundo)
                    throw ErrorGen(
                        QStringLiteral("%1: la marca \"|\" falta en algún idioma").arg(donde));
            // Marked families come after all unmarked ones: families A, |B, C fail at C.
            if (!cat.familias.empty() && !segundo &&
                cat.familias.back().nombre[0].startsWith(QLatin1Char('|')))
                throw ErrorGen(
                    QStringLiteral("%1: las familias con \"|\" van al final").arg(donde));
            cat.familias.push_back(fam);
        } else if (tipo == QLatin1String("titulo")) {
            if (f.campos.size() != 3 + kIdiomas)
                throw ErrorGen(QStringLiteral("%1: un título tiene 7 columnas").arg(donde));
            if (cat.familias.empty())
                throw ErrorGen(QStringLiteral("%1: título antes de la primera familia").arg(donde));
            Titulo t;
            t.clave = f.campos[1];
            if (f.campos[2] != QLatin1String("GS") && f.campos[2] != QLatin1String("GM"))
                throw ErrorGen(QStringLiteral("%1: el nivel es GS o GM").arg(donde));
            t.superior = f.campos[2] == QLatin1String("GS");
            // The title joins the latest family, hence the check above that one exists.
            t.familia = static_cast<int>(cat.familias.size()) - 1;
            t.nombre = textos(f, 3, donde);
            // Title keys must be unique across both levels, since indice and the salidas and
            // module files share them.
            if (cat.indice.count(t.clave))
                throw ErrorGen(QStringLiteral("%1: la clave %2 está repetida").arg(donde, t.clave));
            cat.indice[t.clave] = static_cast<int>(cat.titulos.size());
            cat.titulos.push_back(t);
        } else if (tipo == QLatin1String("fija")) {
            if (f.campos.size() != 5 + kIdiomas)
                throw ErrorGen(QStringLiteral("%1: una línea fija tiene 9 columnas").arg(donde));
            Fija fija;
            fija.clave = f.campos[1];
            if (f.campos[2] != QLatin1String("GS") && f.campos[2] != QLatin1String("GM"))
                throw ErrorGen(QStringLiteral("%1: el nivel es GS o GM").arg(donde));
            fija.superior = f.campos[2] == QLatin1String("GS");
            bool ok = false;
            fija.linea = f.campos[3].toInt(&ok);
            // A fixed line lies in 1..170, the rows of the centre matrices.
            if (!ok || fija.linea < 1 || fija.linea > kMaxLineasFP)
                throw ErrorGen(
                    QStringLiteral("%1: la línea fija va de 1 a %2").arg(donde).arg(kMaxLineasFP));
            // Within a level, fixed lines must strictly increase in file order, which montarLista
            // relies on when it pads with blanks between them.
            for (const Fija& otra : cat.fijas)
                if (otra.superior == fija.superior && otra.linea >= fija.linea)
                    throw ErrorGen(
                        QStringLiteral("%1: las líneas fijas de un nivel van en orden").arg(donde));
            fija.rama = f.campos[4];
            // Fixed lines go only into cat.fijas, not into indice, so no module or salidas row can
            // name them.
            fija.nombre = textos(f, 5, donde);
            cat.fijas.push_back(fija);
        } else {
            throw ErrorGen(QStringLiteral("%1: fila \"%2\" desconocida").arg(donde, tipo));
        }
    }
    return cat;
}

} // namespace gen::fp

// After "mapas": the centre files are checked against "COMUNIDA", "comarcas"
// and "comarcasm".
GENERADOR_MODULO("fp", 40, gen::fp::generarFP);
