// The professions questionnaire's files, from data/fuentes/profesiones/
// (formats at the top of each table, see LEEME.md there), in Spanish and in
// the catVal/, galego/ and euskera/ copies:
//   "ACTIVIDA"  code (1-4), name (6-65);
//   "FRALARGAS" statement (1-115), four activity codes at 116, 121, 126, 131;
//   "FRACORTAS" codes A (1-4) and B (6-9), statement (11-70);
//   "profesio"  codes A and B, name (11-50), short statements N1 (51-53)
//               and N2 (54-56), seven study references (57-84).
// Statements and studies are named by key in the sources; their numbers are
// worked out here from the sources of "FRACORTAS", "CARRERA", "FP", "FP2"
// and "OTROS", so a reference never drifts when those lists change.
#include "data/generador/modulos/explorador_comun.h"
#include "data/generador/modulos/fp_comun.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

using gen::ErrorGen;
using gen::Instalacion;
using gen::explorador::campo;
using gen::explorador::NumIdiomas;
using gen::explorador::Texto4;

// Capacities of the screen's tables.
constexpr int MaxActividades = 30;
// Capacities of the remaining tables and lists: long statements, short statements, professions,
// and lines per study table.
constexpr int MaxLargas = 20;
constexpr int MaxCortas = 120;
constexpr int MaxProfesiones = 250;
constexpr int MaxEstudiosFichero = 200; // lines of each study table
constexpr int MaxCodigosLarga = 4;
constexpr int MaxEstudiosProfesion = 7;
// Only enforced through the static_assert in compruebaAlcance, whose triple loop assumes three
// choices.
constexpr int MaxLargasElegidas = 3;
constexpr int MaxFrasesPaginas = 4 * 11; // four pages of eleven

constexpr int AnchoCodigo = 4;
constexpr int AnchoActividad = 60;
constexpr int AnchoLarga = 115;
constexpr int AnchoCorta = 60;
constexpr int AnchoProfesion = 40;

// Every source path of this module lies under profesiones/.
QString fuente(const char* nombre) {
    return QStringLiteral("profesiones/") + QLatin1String(nombre);
}

QString lugarDe(const QString& f, int linea) {
    return gen::lugarFuente(f, linea);
}

// Requires exactly desde + NumIdiomas columns, so the language texts are always the row's last
// columns. It copies them into a Texto4 and has compruebaTextos check them against the given
// width.
Texto4 textos(const Instalacion::Fila& fila, int desde, int ancho, const QString& lugar) {
    if (fila.campos.size() != desde + NumIdiomas)
        throw ErrorGen(QStringLiteral("%1: %2 columnas, se esperan %3")
                           .arg(lugar)
                           .arg(fila.campos.size())
                           .arg(desde + NumIdiomas));
    Texto4 t;
    for (int i = 0; i < NumIdiomas; ++i)
        t[static_cast<std::size_t>(i)] = fila.campos[desde + i];
    gen::explorador::compruebaTextos(t, ancho, lugar);
    return t;
}

// Runs after the whole table is read, so the message reports the real total number of rows.
void compruebaCapacidad(const QString& f, std::size_t n, int capacidad) {
    if (static_cast<int>(n) > capacidad)
        throw ErrorGen(
            QStringLiteral("%1: %2 líneas, la tabla admite %3").arg(f).arg(n).arg(capacidad));
}

// Codes and names are parallel vectors indexed by source row, and hay is a linear search over the
// codes.
struct Actividades {
    std::vector<QString> codigo;
    std::vector<Texto4> nombre;
    bool hay(const QString& c) const {
        return std::find(codigo.begin(), codigo.end(), c) != codigo.end();
    }
    // Returns its own argument once it is known to be a code, so callers validate and assign in
    // one expression. It throws otherwise.
    const QString& de(const QString& c, const QString& lugar) const {
        if (!hay(c))
            throw ErrorGen(
                QStringLiteral("%1: ninguna actividad tiene el código \"%2\"").arg(lugar, c));
        return c;
    }
};

// Each code must be exactly four ASCII capitals and unique. value(0) yields an empty string for a
// missing column, which the regex rejects.
Actividades leerActividades(const Instalacion& inst) {
    const QString f = fuente("actividades.tsv");
    static const QRegularExpression forma(QStringLiteral("^[A-Z]{4}$"));
    Actividades a;
    for (const auto& fila : inst.leerTabla(f)) {
        const QString lugar = lugarDe(f, fila.linea);
        const QString c = fila.campos.value(0);
        if (!forma.match(c).hasMatch())
            throw ErrorGen(
                QStringLiteral("%1: el código \"%2\" no son cuatro mayúsculas").arg(lugar, c));
        if (a.hay(c))
            throw ErrorGen(QStringLiteral("%1: el código %2 está repetido").arg(lugar, c));
        a.codigo.push_back(c);
        a.nombre.push_back(textos(fila, 1, AnchoActividad, lugar));
    }
    compruebaCapacidad(f, a.codigo.size(), MaxActividades);
    return a;
}

struct Larga {
    QStringList codigos;
    Texto4 texto;
};

// The first column gives the activity codes through claves, and the texts follow from column 1.
std::vector<Larga> leerLargas(const Instalacion& inst, const Actividades& act) {
    const QString f = fuente("largas.tsv");
    std::vector<Larga> l;
    for (const auto& fila : inst.leerTabla(f)) {
        const QString lugar = lugarDe(f, fila.linea);
        Larga x{gen::explorador::claves(fila.campos.value(0)), textos(fila, 1, AnchoLarga, lugar)};
        // Thanks to short-circuiting, removeDuplicates only runs once the count is between 1 and
        // 4. A positive result means a code was repeated, and that also throws.
        if (x.codigos.isEmpty() || x.codigos.size() > MaxCodigosLarga ||
            x.codigos.removeDuplicates() > 0)
            throw ErrorGen(
                QStringLiteral("%1: de 1 a %2 códigos distintos").arg(lugar).arg(MaxCodigosLarga));
        // Each code is checked only for the exception act.de throws; the return value is unused.
        for (const QString& c : x.codigos)
            act.de(c, lugar);
        l.push_back(x);
    }
    if (l.empty())
        throw ErrorGen(f + QStringLiteral(": no hay frases"));
    compruebaCapacidad(f, l.size(), MaxLargas);
    return l;
}

struct Corta {
    QString clave, a, b; // b empty: none
    Texto4 texto;
};

struct Cortas {
    std::vector<Corta> lista;
    // The number is the statement's 1-based position in lista, and it is what profesio stores in
    // N1 and N2.
    std::map<QString, int> numero; // key -> line (1-based)
    int de(const QString& clave, const QString& lugar) const {
        const auto it = numero.find(clave);
        if (it == numero.end())
            throw ErrorGen(QStringLiteral("%1: la frase corta \"%2\" no existe").arg(lugar, clave));
        return it->second;
    }
};

// Source columns are key, code A, code B or "-", then the texts from column 3. A must be a known
// activity. B is either "-" or a known activity different from A.
Cortas leerCortas(const Instalacion& inst, const Actividades& act) {
    const QString f = fuente("cortas.tsv");
    Cortas c;
    for (const auto& fila : inst.leerTabla(f)) {
        const QString lugar = lugarDe(f, fila.linea);
        Corta x{fila.campos.value(0), act.de(fila.campos.value(1), lugar), fila.campos.value(2),
                textos(fila, 3, AnchoCorta, lugar)};
        if (x.b == QLatin1String("-"))
            x.b.clear();
        else if (act.de(x.b, lugar) == x.a)
            throw ErrorGen(QStringLiteral("%1: los códigos A y B son iguales").arg(lugar));
        if (c.numero.count(x.clave))
            throw ErrorGen(QStringLiteral("%1: la clave \"%2\" está repetida").arg(lugar, x.clave));
        c.lista.push_back(x);
        // After push_back the size equals the new row's 1-based number, so the third row gets 3.
        c.numero[x.clave] = static_cast<int>(c.lista.size());
    }
    compruebaCapacidad(f, c.lista.size(), MaxCortas);
    return c;
}

// One kind of study: its letter, the file that lists it and the line of
// each key in that file, worked out from the sources that file is written
// from.
struct Estudios {
    QString fichero;
    std::map<QString, int> lineaPorClave;

    // Rejects unknown keys, and also keys whose line lies beyond the 200 lines the study table
    // holds, because a reference could not reach them.
    int linea(const QString& clave, const QString& lugar) const {
        const auto it = lineaPorClave.find(clave);
        if (it == lineaPorClave.end())
            throw ErrorGen(
                QStringLiteral("%1: \"%2\" no es un estudio de \"%3\"").arg(lugar, clave, fichero));
        if (it->second > MaxEstudiosFichero)
            throw ErrorGen(QStringLiteral("%1: \"%2\" está en la línea %3 de \"%4\"; la tabla "
                                          "admite %5")
                               .arg(lugar, clave)
                               .arg(it->second)
                               .arg(fichero)
                               .arg(MaxEstudiosFichero));
        return it->second;
    }
};

// Maps each reference letter (C, O, S, M) to its output file and the line at which each key will
// be written there.
std::map<char, Estudios> leerEstudios(const Instalacion& inst) {
    std::map<char, Estudios> e;
    // "CARRERA" and "OTROS" hold their source's rows in order ("CARRERA"
    // then four texts that are no degree, from another table).
    const auto lista = [&](char letra, const char* fichero, const char* origen) {
        Estudios& x = e[letra];
        x.fichero = QLatin1String(fichero);
        // Lines count from 1 in the source order of the list.
        const auto l = gen::explorador::leerLista4(
            inst, QStringLiteral("explorador/") + QLatin1String(origen), 60);
        for (int k = 0; k < l.size(); ++k)
            x.lineaPorClave[l.clave[static_cast<std::size_t>(k)]] = k + 1;
    };
    lista('C', "CARRERA", "carreras.tsv");
    lista('O', "OTROS", "otros.tsv");
    // "FP" and "FP2" list every family, each heading followed by its titles
    // of that level.
    const gen::fp::Catalogo cat = gen::fp::leerCatalogo(inst);
    for (const char letra : {'S', 'M'}) {
        Estudios& x = e[letra];
        x.fichero = letra == 'S' ? QStringLiteral("FP") : QStringLiteral("FP2");
        int linea = 0;
        for (std::size_t f = 0; f < cat.familias.size(); ++f) {
            ++linea;
            for (const auto& t : cat.titulos)
                if (t.familia == static_cast<int>(f) && t.superior == (letra == 'S'))
                    x.lineaPorClave[t.clave] = ++linea;
        }
    }
    return e;
}

struct Profesion {
    QString a, b;
    int n1 = 0, n2 = 0;
    // One reference is a letter plus a three-digit line number, so seven references make 28
    // characters.
    QString referencias; // 28 characters
    Texto4 nombre;
};

// Source columns are A, B, the N1 key, the N2 key or "-", the space-separated study references,
// then the names. Calling textos first checks the column count, so columns 0 to 4 are known to
// exist before they are indexed.
std::vector<Profesion> leerProfesiones(const Instalacion& inst, const Actividades& act,
                                       const Cortas& cortas) {
    const QString f = fuente("profesiones.tsv");
    const std::map<char, Estudios> estudios = leerEstudios(inst);
    std::vector<Profesion> l;
    std::set<QString> nombres;
    for (const auto& fila : inst.leerTabla(f)) {
        const QString lugar = lugarDe(f, fila.linea);
        Profesion p;
        p.nombre = textos(fila, 5, AnchoProfesion, lugar);
        p.a = act.de(fila.campos[0], lugar);
        p.b = act.de(fila.campos[1], lugar);
        if (p.a == p.b)
            throw ErrorGen(QStringLiteral("%1: los códigos A y B son iguales").arg(lugar));
        // N1 is required. N2 stays 0 when the source says "-". Since N1 is at least 1, the
        // equality test only catches the same key used twice.
        p.n1 = cortas.de(fila.campos[2], lugar);
        if (fila.campos[3] != QLatin1String("-"))
            p.n2 = cortas.de(fila.campos[3], lugar);
        if (p.n1 == p.n2)
            throw ErrorGen(QStringLiteral("%1: N1 y N2 son la misma frase").arg(lugar));
        // A statement scores its own activity, so it must be one of the profession's.
        for (const int n : {p.n1, p.n2}) {
            if (n == 0)
                continue;
            // Statement numbers are 1-based, so the index is n-1.
            const Corta& c = cortas.lista[static_cast<std::size_t>(n - 1)];
            if (c.a != p.a && c.a != p.b)
                throw ErrorGen(QStringLiteral("%1: la frase \"%2\" es de %3, no de %4 ni de %5")
                                   .arg(lugar, c.clave, c.a, p.a, p.b));
        }
        const QStringList refs = fila.campos[4].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (refs.isEmpty() || refs.size() > MaxEstudiosProfesion)
            throw ErrorGen(
                QStringLiteral("%1: de 1 a %2 estudios").arg(lugar).arg(MaxEstudiosProfesion));
        for (const QString& r : refs) {
            // A reference needs a letter, a colon and a non-empty key. Anything else looks up
            // '\0', which is never a key, so it ends in the error below.
            const auto it = estudios.find(r.size() > 2 && r[1] == QLatin1Char(':')
                                              ? static_cast<char>(r[0].toLatin1())
                                              : '\0');
            if (it == estudios.end())
                throw ErrorGen(
                    QStringLiteral("%1: \"%2\" no empieza por C:, S:, M: u O:").arg(lugar, r));
            const int n = it->second.linea(r.mid(2), lugar);
            p.referencias +=
                QLatin1Char(it->first) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        }
        // Repeated professions are detected by the first language's name only.
        if (!nombres.insert(p.nombre[0]).second)
            throw ErrorGen(
                QStringLiteral("%1: la profesión \"%2\" está repetida").arg(lugar, p.nombre[0]));
        l.push_back(p);
    }
    compruebaCapacidad(f, l.size(), MaxProfesiones);
    return l;
}

// The short statements the screen deals into pages for a choice of codes:
// N1 and N2 of the professions whose code A, then code B, is one of them.
std::set<int> propuestas(const std::vector<Profesion>& prof, const std::set<QString>& codigos) {
    // The set merges the statements shared by several professions, and N2 values of 0 are left
    // out.
    std::set<int> r;
    for (const Profesion& p : prof)
        if (codigos.count(p.a) || codigos.count(p.b))
            for (const int n : {p.n1, p.n2})
                if (n)
                    r.insert(n);
    return r;
}

// Every choice of one to three long statements must fit the pages, and
// every activity, statement and profession must be reachable.
void compruebaAlcance(const Actividades& act, const std::vector<Larga>& largas,
                      const Cortas& cortas, const std::vector<Profesion>& prof) {
    const int n = static_cast<int>(largas.size());
    const auto codigosDe = [&](std::initializer_list<int> elegidas) {
        std::set<QString> c;
        for (const int k : elegidas)
            for (const QString& x : largas[static_cast<std::size_t>(k)].codigos)
                c.insert(x);
        return c;
    };
    static_assert(MaxLargasElegidas == 3);
    // Letting j start at i and k at j covers each unordered choice once, including repeats such as
    // (i,i,i) that stand for choosing one or two statements. With 20 long statements that is 1540
    // checks.
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            for (int k = j; k < n; ++k) {
                const std::size_t cuantas = propuestas(prof, codigosDe({i, j, k})).size();
                // The message numbers the long statements from 1, as they appear in the source.
                if (static_cast<int>(cuantas) > MaxFrasesPaginas)
                    throw ErrorGen(QStringLiteral("las frases largas %1, %2 y %3 reúnen %4 frases "
                                                  "cortas; las páginas admiten %5")
                                       .arg(i + 1)
                                       .arg(j + 1)
                                       .arg(k + 1)
                                       .arg(cuantas)
                                       .arg(MaxFrasesPaginas));
            }
    std::set<QString> enLargas;
    for (const Larga& l : largas)
        for (const QString& c : l.codigos)
            enLargas.insert(c);
    std::set<int> nombradas;
    for (const Profesion& p : prof)
        nombradas.insert({p.n1, p.n2});
    // Each activity must be reached by some long statement, be code A of some profession and be
    // code A of some short statement.
    for (const QString& c : act.codigo) {
        if (!enLargas.count(c))
            throw ErrorGen(QStringLiteral("ninguna frase larga lleva a la actividad %1").arg(c));
        if (std::none_of(prof.begin(), prof.end(), [&](const Profesion& p) { return p.a == c; }))
            throw ErrorGen(QStringLiteral("ninguna profesión es de la actividad %1").arg(c));
        if (std::none_of(cortas.lista.begin(), cortas.lista.end(),
                         [&](const Corta& x) { return x.a == c; }))
            throw ErrorGen(QStringLiteral("ninguna frase corta puntúa la actividad %1").arg(c));
    }
    // Each short statement must be named as N1 or N2 by at least one profession.
    for (std::size_t k = 0; k < cortas.lista.size(); ++k)
        if (!nombradas.count(static_cast<int>(k) + 1))
            throw ErrorGen(QStringLiteral("ninguna profesión nombra la frase corta \"%1\"")
                               .arg(cortas.lista[k].clave));
}

void escribir(Instalacion& inst, const QString& nombre,
              const std::array<QStringList, NumIdiomas>& l, int ancho) {
    for (int i = 0; i < NumIdiomas; ++i)
        inst.texto(QLatin1String(gen::explorador::CarpetasIdioma[static_cast<std::size_t>(i)]) +
                       nombre,
                   l[static_cast<std::size_t>(i)], ancho);
}

// Four blanks stand in for a missing code so later columns keep their positions.
QString codigoOBlancos(const QString& c) {
    return c.isEmpty() ? QString(AnchoCodigo, QLatin1Char(' ')) : c;
}

// Activities are read first because every later table validates against them, and short statements
// are read before professions, which refer to them by key. All reads and checks finish before the
// first file is written.
void generarProfesiones(Instalacion& inst) {
    const Actividades act = leerActividades(inst);
    const std::vector<Larga> largas = leerLargas(inst, act);
    const Cortas cortas = leerCortas(inst, act);
    const std::vector<Profesion> prof = leerProfesiones(inst, act, cortas);
    compruebaAlcance(act, largas, cortas, prof);

    std::array<QStringList, NumIdiomas> actividades, fraLargas, fraCortas, profesio;
    for (std::size_t i = 0; i < NumIdiomas; ++i) {
        // The language name serves as the error location for campo.
        const QString lugar = QLatin1String(gen::explorador::Idiomas[i]);
        for (std::size_t k = 0; k < act.codigo.size(); ++k)
            actividades[i] << act.codigo[k] + QLatin1Char(' ') + act.nombre[k][i];
        for (const Larga& l : largas) {
            QString codigos;
            // Four slots of four characters joined by single spaces make 19 columns after the
            // 115-column text, matching codes at columns 116, 121, 126 and 131.
            for (int c = 0; c < MaxCodigosLarga; ++c)
                codigos +=
                    (c ? QStringLiteral(" ") : QString()) + codigoOBlancos(l.codigos.value(c));
            fraLargas[i] << campo(l.texto[i], AnchoLarga, lugar) + codigos;
        }
        for (const Corta& c : cortas.lista)
            fraCortas[i] << c.a + QLatin1Char(' ') + codigoOBlancos(c.b) + QLatin1Char(' ') +
                                c.texto[i];
        for (const Profesion& p : prof)
            profesio[i] << p.a + QLatin1Char(' ') + p.b + QLatin1Char(' ') +
                               campo(p.nombre[i], AnchoProfesion, lugar) +
                               QStringLiteral("%1%2")
                                   .arg(p.n1, 3, 10, QLatin1Char('0'))
                                   .arg(p.n2, 3, 10, QLatin1Char('0')) +
                               campo(p.referencias, 4 * MaxEstudiosProfesion, lugar);
    }
    escribir(inst, QStringLiteral("ACTIVIDA"), actividades, 5 + AnchoActividad);
    escribir(inst, QStringLiteral("FRALARGAS"), fraLargas, AnchoLarga + 19);
    escribir(inst, QStringLiteral("FRACORTAS"), fraCortas, 10 + AnchoCorta);
    // 56 columns before the references plus 28 for the seven references gives the full profesio
    // line width.
    escribir(inst, QStringLiteral("profesio"), profesio, 56 + 4 * MaxEstudiosProfesion);
}

} // namespace

GENERADOR_MODULO("profesiones", 47, generarProfesiones);
