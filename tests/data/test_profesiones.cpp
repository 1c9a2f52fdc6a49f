// The professions questionnaire's files of the generated installation, read
// as the screen reads them (fixed columns, Windows-1252) in the four
// languages: fields and capacities, activity codes, statement numbers,
// study references against the sources, and every activity and statement
// reachable from the long statements within the four pages.
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "tests/testutil.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const Carpetas[] = {"", "catVal/", "galego/", "euskera/"};
constexpr int NumIdiomas = 4;

constexpr int MaxFrasesPaginas = 44; // four pages of eleven
constexpr int MaxElegidas = 3;       // long statements a student may keep

using prueba::lineasEnBruto;

// Columns desde..hasta (1-based) of a line padded with blanks, as the
// screen cuts its fields.
std::string col(const std::string& linea, std::size_t desde, std::size_t hasta) {
    std::string l = linea;
    if (l.size() < hasta)
        l.resize(hasta, ' ');
    return l.substr(desde - 1, hasta - desde + 1);
}

std::string sinBlancosFinal(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Rows of a UTF-8 source table, comments and blank lines skipped.
std::vector<QStringList> filasFuente(const char* relativa) {
    QFile f(QStringLiteral(SENDALIA_FUENTES_DATOS "/") + QLatin1String(relativa));
    std::vector<QStringList> filas;
    if (!f.open(QIODevice::ReadOnly))
        return filas;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString s = l.endsWith(QLatin1Char('\r')) ? l.chopped(1) : l;
        if (!s.trimmed().isEmpty() && !s.startsWith(QLatin1Char('#')))
            filas.push_back(s.split(QLatin1Char('\t')));
    }
    return filas;
}

class ProfesionesInstaladas : public ::testing::Test {
protected:
    prueba::CarpetaBase base_{QStringLiteral(SENDALIA_INSTALL_DIR)};
};

struct Profesion {
    std::string a, b;
    int n1 = 0, n2 = 0;
};

std::vector<Profesion> profesiones(const std::vector<std::string>& lineas) {
    std::vector<Profesion> r;
    for (const std::string& l : lineas)
        r.push_back({col(l, 1, 4), col(l, 6, 9), std::atoi(col(l, 51, 53).c_str()),
                     std::atoi(col(l, 54, 56).c_str())});
    return r;
}

// The short statements the screen deals for a set of codes: N1 and N2 of
// every profession whose code A or B is one of them, 0 left out.
std::set<int> propuestas(const std::vector<Profesion>& prof, const std::set<std::string>& codigos) {
    std::set<int> r;
    for (const Profesion& p : prof)
        if (codigos.count(p.a) || codigos.count(p.b))
            for (const int n : {p.n1, p.n2})
                if (n != 0)
                    r.insert(n);
    return r;
}

std::set<std::string> codigosLarga(const std::string& linea) {
    std::set<std::string> r;
    for (const std::size_t c : {116u, 121u, 126u, 131u})
        if (const std::string x = col(linea, c, c + 3); x != "    ")
            r.insert(x);
    return r;
}

} // namespace

TEST_F(ProfesionesInstaladas, filesFitTheirColumnsAndCapacitiesInEveryLanguage) {
    struct Caso {
        const char* nombre;
        std::size_t capacidad;
        std::size_t ancho;
        std::size_t columnasCodigo; // leading columns that every language shares
        std::vector<std::size_t> blancos;
    };
    const Caso casos[] = {
        {"ACTIVIDA", 30, 65, 5, {5}},
        {"FRACORTAS", 120, 70, 10, {5, 10}},
        {"FRALARGAS", 20, 134, 0, {120, 125, 130}},
        {"profesio", 250, 84, 10, {5, 10}},
    };
    for (const Caso& c : casos) {
        const auto base = lineasEnBruto(c.nombre);
        ASSERT_FALSE(base.empty()) << c.nombre;
        EXPECT_LE(base.size(), c.capacidad) << c.nombre;
        for (int i = 0; i < NumIdiomas; ++i) {
            const std::string nombre = std::string(Carpetas[i]) + c.nombre;
            const auto lineas = lineasEnBruto(nombre);
            ASSERT_EQ(lineas.size(), base.size()) << nombre;
            for (std::size_t k = 0; k < lineas.size(); ++k) {
                const std::string& l = lineas[k];
                EXPECT_LE(l.size(), c.ancho) << nombre << ":" << k + 1;
                for (const std::size_t b : c.blancos)
                    EXPECT_EQ(col(l, b, b), " ") << nombre << ":" << k + 1 << " col " << b;
                EXPECT_EQ(l.substr(0, c.columnasCodigo), base[k].substr(0, c.columnasCodigo))
                    << nombre << ":" << k + 1;
            }
        }
    }
    // The long statements' codes and the professions' numbers and studies
    // are the same in every language.
    for (int i = 1; i < NumIdiomas; ++i) {
        const auto larga = lineasEnBruto(std::string(Carpetas[i]) + "FRALARGAS");
        const auto prof = lineasEnBruto(std::string(Carpetas[i]) + "profesio");
        for (std::size_t k = 0; k < larga.size(); ++k)
            EXPECT_EQ(col(larga[k], 116, 134), col(lineasEnBruto("FRALARGAS")[k], 116, 134));
        for (std::size_t k = 0; k < prof.size(); ++k)
            EXPECT_EQ(col(prof[k], 51, 84), col(lineasEnBruto("profesio")[k], 51, 84));
    }
}

TEST_F(ProfesionesInstaladas, everyCodeAndStatementNumberPointsIntoItsTable) {
    std::set<std::string> actividades;
    for (const std::string& l : lineasEnBruto("ACTIVIDA")) {
        EXPECT_TRUE(actividades.insert(col(l, 1, 4)).second) << l;
        EXPECT_FALSE(sinBlancosFinal(col(l, 6, 65)).empty()) << l;
    }
    const auto cortas = lineasEnBruto("FRACORTAS");
    for (const std::string& l : cortas) {
        EXPECT_TRUE(actividades.count(col(l, 1, 4))) << l;
        const std::string b = col(l, 6, 9);
        EXPECT_TRUE(b == "    " || (actividades.count(b) && b != col(l, 1, 4))) << l;
        EXPECT_FALSE(sinBlancosFinal(col(l, 11, 70)).empty()) << l;
    }
    for (const std::string& l : lineasEnBruto("FRALARGAS")) {
        const auto codigos = codigosLarga(l);
        EXPECT_FALSE(codigos.empty()) << l;
        EXPECT_NE(col(l, 116, 119), "    ") << "the first code field is the one filled: " << l;
        for (const std::string& c : codigos)
            EXPECT_TRUE(actividades.count(c)) << c << " in " << l;
    }
    const int n = static_cast<int>(cortas.size());
    for (const std::string& l : lineasEnBruto("profesio")) {
        for (const std::size_t c : {1u, 6u})
            EXPECT_TRUE(actividades.count(col(l, c, c + 3))) << l;
        for (const std::size_t c : {51u, 54u}) {
            const std::string campo = col(l, c, c + 2);
            EXPECT_TRUE(std::all_of(campo.begin(), campo.end(), ::isdigit)) << l;
        }
        const Profesion p = profesiones({l}).front();
        EXPECT_GE(p.n1, 1) << l;
        EXPECT_LE(p.n1, n) << l;
        EXPECT_GE(p.n2, 0) << l;
        EXPECT_LE(p.n2, n) << l;
        // A statement that points to a profession scores one of its activities.
        for (const int f : {p.n1, p.n2})
            if (f > 0) {
                const std::string a = col(cortas[static_cast<std::size_t>(f - 1)], 1, 4);
                EXPECT_TRUE(a == p.a || a == p.b) << l;
            }
    }
}

// Reference k of profession line m names, in every language, the study
// that row m of the source names by key.
TEST_F(ProfesionesInstaladas, studyReferencesNameTheirStudyInEveryLanguage) {
    // key -> name per language, for each kind letter.
    std::map<char, std::map<QString, std::array<QString, NumIdiomas>>> nombres;
    const auto lista = [&](char letra, const char* fuente) {
        for (const QStringList& f : filasFuente(fuente))
            for (int i = 0; i < NumIdiomas; ++i)
                nombres[letra][f.value(0)][static_cast<std::size_t>(i)] = f.value(1 + i);
    };
    lista('C', "explorador/carreras.tsv");
    lista('O', "explorador/otros.tsv");
    for (const QStringList& f : filasFuente("fp/titulos.tsv"))
        if (f.value(0) == QLatin1String("titulo"))
            for (int i = 0; i < NumIdiomas; ++i)
                nombres[f.value(2) == QLatin1String("GS") ? 'S' : 'M'][f.value(1)]
                       [static_cast<std::size_t>(i)] = f.value(3 + i);
    ASSERT_EQ(nombres.size(), 4u);
    const std::map<char, const char*> fichero = {
        {'C', "CARRERA"}, {'S', "FP"}, {'M', "FP2"}, {'O', "OTROS"}};
    constexpr int LineasFinalCarrera = 4; // texts after the degrees
    constexpr int MaxLineasEstudios = 200;

    const auto fuente = filasFuente("profesiones/profesiones.tsv");
    for (int i = 0; i < NumIdiomas; ++i) {
        const auto prof = lineasEnBruto(std::string(Carpetas[i]) + "profesio");
        ASSERT_EQ(prof.size(), fuente.size());
        std::map<char, std::vector<std::string>> estudios;
        for (const auto& [letra, f] : fichero)
            estudios[letra] = lineasEnBruto(std::string(Carpetas[i]) + f);
        for (std::size_t m = 0; m < prof.size(); ++m) {
            const QStringList claves =
                fuente[m].value(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_LE(claves.size(), 7) << m + 1;
            for (int k = 0; k < 7; ++k) {
                const std::string ref = col(prof[m], 57 + 4 * static_cast<std::size_t>(k),
                                            60 + 4 * static_cast<std::size_t>(k));
                if (k >= claves.size()) {
                    EXPECT_EQ(ref, "    ") << "profesio:" << m + 1;
                    continue;
                }
                const char letra = ref[0];
                ASSERT_TRUE(fichero.count(letra)) << ref;
                ASSERT_EQ(letra, claves[k][0].toLatin1()) << ref;
                const int n = std::atoi(ref.substr(1).c_str());
                const auto& lineas = estudios[letra];
                const int ultima = std::min(static_cast<int>(lineas.size()) -
                                                (letra == 'C' ? LineasFinalCarrera : 0),
                                            MaxLineasEstudios);
                ASSERT_GE(n, 1) << ref;
                ASSERT_LE(n, ultima) << ref;
                const QString& esperado =
                    nombres[letra][claves[k].mid(2)][static_cast<std::size_t>(i)];
                EXPECT_EQ(lineas[static_cast<std::size_t>(n - 1)], plataforma::a1252(esperado))
                    << Carpetas[i] << "profesio:" << m + 1 << " " << claves[k].toStdString();
            }
        }
    }
}

TEST_F(ProfesionesInstaladas, everyActivityAndStatementIsReachableWithinThePages) {
    const auto largas = lineasEnBruto("FRALARGAS");
    const auto cortas = lineasEnBruto("FRACORTAS");
    const auto prof = profesiones(lineasEnBruto("profesio"));
    std::vector<std::set<std::string>> codigos;
    for (const std::string& l : largas)
        codigos.push_back(codigosLarga(l));

    std::set<int> alcanzadas;
    for (const auto& c : codigos) {
        const auto p = propuestas(prof, c);
        EXPECT_FALSE(p.empty()) << "a long statement that deals no page";
        alcanzadas.insert(p.begin(), p.end());
    }
    for (int f = 1; f <= static_cast<int>(cortas.size()); ++f)
        EXPECT_TRUE(alcanzadas.count(f)) << "short statement " << f << " is never offered";

    for (const std::string& l : lineasEnBruto("ACTIVIDA")) {
        const std::string a = col(l, 1, 4);
        EXPECT_TRUE(std::any_of(codigos.begin(), codigos.end(),
                                [&](const auto& c) { return c.count(a) > 0; }))
            << a << " is chosen by no long statement";
        EXPECT_TRUE(std::any_of(prof.begin(), prof.end(),
                                [&](const Profesion& p) { return p.a == a || p.b == a; }))
            << a << " lists no profession";
        EXPECT_TRUE(std::any_of(cortas.begin(), cortas.end(),
                                [&](const std::string& c) {
                                    return col(c, 1, 4) == a &&
                                           alcanzadas.count(static_cast<int>(&c - &cortas[0]) + 1);
                                }))
            << a << " is scored by no statement that is offered";
    }

    // Any one, two or three long statements deal at most four pages of eleven.
    static_assert(MaxElegidas == 3);
    const std::size_t n = codigos.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            for (std::size_t k = j; k < n; ++k) {
                std::set<std::string> c = codigos[i];
                c.insert(codigos[j].begin(), codigos[j].end());
                c.insert(codigos[k].begin(), codigos[k].end());
                EXPECT_LE(propuestas(prof, c).size(), static_cast<std::size_t>(MaxFrasesPaginas))
                    << "long statements " << i + 1 << ", " << j + 1 << ", " << k + 1;
            }
}
