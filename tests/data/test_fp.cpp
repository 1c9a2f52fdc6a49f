// The vocational-training files of the generated installation read through
// the data layer, as the explorer and the FP Grado Medio screen read them:
// the title lists in the four languages, the centre files and the matrices
// and records that point into them by line number.
#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "tests/testutil.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

const char* const Carpetas[] = {"", "catVal/", "galego/", "euskera/"};

// Removes trailing spaces only, so leading blanks survive and an all-space line becomes empty: "ab
// " gives "ab" and "   " gives "".
std::string recortado(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The path goes through plataforma::resolverRuta against the current base folder. An unopenable
// file yields an empty array, so the callers' size assertions fail instead of reading past the
// data.
QByteArray leerBinario(const char* nombre) {
    QFile f(plataforma::resolverRuta(std::string_view(nombre)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using prueba::lineasEnBruto;

// Groups one level's list name, its loaded table, its line count and the matrices indexed by those
// lines, so one loop can check both levels alike.
struct ListaFP {
    const char* nombre;
    TablaLineas* tabla;
    int* cuenta;
    MatricesCentros* matrices; // the matrices whose rows are its lines
};

// Valid only for d from 1 to 4: slot 0 is a null pointer and is dereferenced unchecked. numCentros
// and codigosCentros below follow the same rule.
TablaLineas& centros(int d) {
    TablaLineas* t[] = {nullptr, &TablaLU1, &TablaLU2, &TablaLU3, &TablaLU4};
    return *t[d];
}
int& numCentros(int d) {
    int* n[] = {nullptr, &NumLU1, &NumLU2, &NumLU3, &NumLU4};
    return *n[d];
}
CodigosCentros& codigosCentros(int d) {
    CodigosCentros* c[] = {nullptr, &CodigosLU1, &CodigosLU2, &CodigosLU3, &CodigosLU4};
    return *c[d];
}

// A line whose first column is '-' is a family heading, not a title. linea must lie inside the
// loaded table.
bool esFamilia(const TablaLineas& t, int linea) {
    return t[static_cast<std::size_t>(linea)].columna(1) == '-';
}

class FPInstalado : public ::testing::Test {
protected:
    // Points the data layer at the built installation and clears the message recorder and the
    // Terminar flag, so sinMensajes sees only what this test's loads produce.
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        prueba::grabador().vaciar();
        Terminar = false;
    }
    // Restores the base folder saved in anterior_, so later tests resolve paths as before.
    void TearDown() override { plataforma::establecerCarpetaBase(anterior_); }

    // Passes only when no message was recorded and Terminar is still false. A failure prints every
    // recorded text joined by '|'.
    void sinMensajes() const {
        EXPECT_TRUE(prueba::grabador().mensajes.empty())
            << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(Terminar);
    }

    // Everything the explorer and the itinerary screen load for this part,
    // with the renaming the explorer does at creation (A -> 5 in "LU4", H -> 8
    // in "LU2").
    void cargarTodo() {
        CargaCodigos();
        CargaLista("FP", TablaFP, NumFP, AnchoCampo);
        CargaLista("FP2", TablaFP2, NumFP2, AnchoCampo);
        // After this call NumFP no longer counts the blank run and the arts line that close the
        // file. The title-list test checks that those lines are exactly the ones after the
        // returned count. Every later loop bounded by the count therefore skips them.
        NumFP = LineasListadas(TablaFP, NumFP, LineaArtesFP);
        NumFP2 = LineasListadas(TablaFP2, NumFP2, LineaArtesFP2);
        CargaLista("REQFP", TablaReqFP, NumReqFP, AnchoLista);
        CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7);
        CargaComarcas("comarcas", NumComarcas, 20);
        CargaComarcasM("comarcasm", NumComarcasM, 25);
        for (int d = 1; d <= 4; ++d)
            CargaCentros("LU" + std::to_string(d), centros(d), codigosCentros(d), numCentros(d));
        CargaDatFPL2("datFPL2");
        // datFPL holds four matrices back to back, one per LU file. Matrix i starts at
        // (i-1)*bytesEnFichero, so the third starts at 2*bytesEnFichero. Slot 0 of CentrosFP is
        // left unused.
        const QByteArray fpl = leerBinario("datFPL");
        // A failed assertion returns from cargarTodo only; the calling test goes on with whatever
        // was loaded so far.
        ASSERT_EQ(static_cast<std::size_t>(fpl.size()), 4 * MatrizCentros::bytesEnFichero);
        for (std::size_t i = 1; i <= 4; ++i)
            DecodificaMatrizCentros(fpl.constData() + (i - 1) * MatrizCentros::bytesEnFichero,
                                    CentrosFP[i]);
        // Checked before the renaming, so any message from the loads above fails here.
        sinMensajes();
        // Only the letter in the first column changes; line numbers stay, so the matrices still
        // point at the same centres. Lookups for '5' in LU4 or '8' in LU2 depend on this step.
        for (int k = 1; k <= NumLU4; ++k)
            if (TablaLU4[static_cast<std::size_t>(k)].columna(1) == 'A')
                TablaLU4[static_cast<std::size_t>(k)].car[0] = '5';
        for (int k = 1; k <= NumLU2; ++k)
            if (TablaLU2[static_cast<std::size_t>(k)].columna(1) == 'H')
                TablaLU2[static_cast<std::size_t>(k)].car[0] = '8';
    }

    // Centre lines of file d with place letter `letra` that teach some title
    // of the matrices.
    std::vector<int> centrosDeLugar(int d, char letra, const MatricesCentros& m, int filas) const {
        // Collects every line that any title row of file d names. The 350 cap keeps a corrupt
        // count from reading past the row. Example: rows listing {4,9} and {9,12} give {4,9,12},
        // of which only lines with the letter are kept.
        std::set<int> ensenan;
        for (int t = 1; t <= filas; ++t) {
            const auto& fila = m[static_cast<std::size_t>(d)].fila[static_cast<std::size_t>(t)];
            for (int i = 1; i <= std::min<int>(fila[0], 350); ++i)
                ensenan.insert(fila[static_cast<std::size_t>(i)]);
        }
        std::vector<int> lineas;
        // Lines come out ascending, in file order, whatever the order in the rows.
        for (int k = 1; k <= numCentros(d); ++k)
            if (centros(d)[static_cast<std::size_t>(k)].columna(1) == letra && ensenan.count(k))
                lineas.push_back(k);
        return lineas;
    }

    struct Lugar {
        int region, digito;
        char letra;
    };
    // The places a region click reaches: consecutive codes from the region's first.
    std::vector<Lugar> lugares() const {
        // For each of the 19 regions, line r of TablaComunida gives the region's first code in its
        // two leading digits. Lines from 20 on each open with a region number, and n counts those
        // naming r. The region then takes max(n,1) consecutive codes. Example: first code 12 with
        // three lines naming the region gives codes 12, 13 and 14.
        std::vector<Lugar> l;
        for (int r = 1; r <= 19; ++r) {
            const int primero =
                std::stoi(TablaComunida[static_cast<std::size_t>(r)].texto().substr(0, 2));
            int n = 0;
            for (int k = 20; k <= NumComunida; ++k)
                n +=
                    std::stoi(TablaComunida[static_cast<std::size_t>(k)].texto().substr(0, 2)) == r;
            for (int p = 0; p < std::max(n, 1); ++p) {
                const std::string c = TablaCodigos[static_cast<std::size_t>(primero + p)].texto();
                // The code's first character, as a digit, picks the LU file and its second
                // character is the place letter. Both need a code at least two characters long.
                l.push_back({r, c[0] - '0', c[1]});
            }
        }
        return l;
    }

    // The base folder in force before SetUp, put back by TearDown.
    QString anterior_;
};

TEST_F(FPInstalado, titleListsKeepTheirLineNumbersInEveryLanguage) {
    // A title's line is its row in the matrices and its requirement record:
    // a translation that adds, drops or moves a line would point elsewhere.
    struct Caso {
        const char* nombre;
        int ancho;
        bool conFamilias;
        // When non-zero, this line must also be the file's line count, and the lines between the
        // listed count and it must be blank.
        int lineaFija; // the arts line that ends the file, blank lines before it; 0: none
    };
    const Caso casos[] = {{"FP", AnchoCampo, true, LineaArtesFP},
                          {"FP2", AnchoCampo, true, LineaArtesFP2},
                          {"REQFP", AnchoLista, false, 0},
                          {"carreFP", AnchoLista, false, LineaArtesFP}};
    for (const Caso& caso : casos) {
        std::vector<int> familiasEs;
        // The first folder in Carpetas, the empty prefix, sets these references. Every other
        // language must then match its line count, family lines and second-group start exactly.
        int lineasEs = -1, segundoGrupoEs = -1;
        for (const char* carpeta : Carpetas) {
            const std::string nombre = std::string(carpeta) + caso.nombre;
            SCOPED_TRACE(nombre);
            TablaLineas tabla, familias;
            NumerosLinea lineasFamilia{};
            int n = 0, numFamilias = 0;
            CargaLista(nombre, tabla, n, caso.ancho);
            sinMensajes();
            ASSERT_GT(n, 0);
            ASSERT_LE(n, 170);
            const std::vector<std::string> bruto = lineasEnBruto(nombre);
            // The loader must neither drop nor add lines, or every later line number would shift.
            ASSERT_EQ(bruto.size(), static_cast<std::size_t>(n));
            const int listadas = caso.lineaFija ? LineasListadas(tabla, n, caso.lineaFija) : n;
            if (caso.lineaFija) {
                EXPECT_EQ(n, caso.lineaFija);
            }
            for (int k = 1; k <= n; ++k) {
                // If the loaded field, with trailing spaces removed, differs from the raw line,
                // the field width has cut the text.
                EXPECT_EQ(recortado(tabla[static_cast<std::size_t>(k)].texto()),
                          bruto[static_cast<std::size_t>(k - 1)])
                    << "line " << k << " is cut by its field";
                const bool relleno = k > listadas && k < caso.lineaFija;
                EXPECT_EQ(recortado(bruto[static_cast<std::size_t>(k - 1)]).empty(), relleno)
                    << "line " << k;
            }
            if (lineasEs < 0)
                lineasEs = n;
            EXPECT_EQ(n, lineasEs);
            if (!caso.conFamilias)
                continue;

            CargaListaMarcada(nombre, familias, numFamilias, lineasFamilia, AnchoCampo);
            ASSERT_GT(numFamilias, 1);
            EXPECT_EQ(lineasFamilia[1], 1) << "the list opens with a family";
            // Copies the family line numbers, which sit from index 1 in lineasFamilia.
            std::vector<int> suyas(lineasFamilia.begin() + 1,
                                   lineasFamilia.begin() + 1 + numFamilias);
            // Consecutive families must be at least two lines apart, so that a title lies between
            // them.
            for (std::size_t i = 0; i + 1 < suyas.size(); ++i)
                EXPECT_GT(suyas[i + 1], suyas[i] + 1)
                    << "family at line " << suyas[i] << " has titles";
            EXPECT_LT(suyas.back(), listadas) << "the last family has titles";
            if (familiasEs.empty())
                familiasEs = suyas;
            EXPECT_EQ(suyas, familiasEs);
            // The second group ("|") is the tail of the list in every language.
            int primeroSegundo = numFamilias + 1;
            // Walks back from the last family while the first column is '|', leaving the start of
            // that trailing run. Example: twelve families with 10 to 12 marked give 10. With none
            // marked the result stays numFamilias+1, and the check below fails.
            for (int f = numFamilias;
                 f >= 1 && familias[static_cast<std::size_t>(f)].columna(1) == '|'; --f)
                primeroSegundo = f;
            // No family before the run may carry '|', so the second group is a single contiguous
            // tail.
            for (int f = 1; f < primeroSegundo; ++f)
                EXPECT_NE(familias[static_cast<std::size_t>(f)].columna(1), '|') << "family " << f;
            if (segundoGrupoEs < 0)
                segundoGrupoEs = primeroSegundo;
            EXPECT_EQ(primeroSegundo, segundoGrupoEs);
            EXPECT_LE(primeroSegundo, numFamilias) << "there is a second group";
        }
    }
}

TEST_F(FPInstalado, matricesPointAtCentreLinesAndEveryTitleIsTaught) {
    cargarTodo();
    const ListaFP listas[] = {{"datFPL", &TablaFP, &NumFP, &CentrosFP},
                              {"datFPL2", &TablaFP2, &NumFP2, &CentrosFP2}};
    for (const ListaFP& l : listas) {
        SCOPED_TRACE(l.nombre);
        // All 170 rows are checked in each of the four files, not just the listed ones, so stray
        // entries past the list are caught too.
        for (int t = 1; t <= 170; ++t) {
            int total = 0;
            for (int d = 1; d <= 4; ++d) {
                const auto& fila =
                    (*l.matrices)[static_cast<std::size_t>(d)].fila[static_cast<std::size_t>(t)];
                ASSERT_LE(fila[0], 350);
                total += fila[0];
                for (int i = 1; i <= fila[0]; ++i) {
                    const int k = fila[static_cast<std::size_t>(i)];
                    ASSERT_TRUE(k >= 1 && k <= numCentros(d))
                        << "row " << t << " LU" << d << " entry " << i;
                    if (i > 1) {
                        // A strictly rising sequence rules out both duplicates and entries out of
                        // file order.
                        EXPECT_GT(k, fila[static_cast<std::size_t>(i - 1)]) << "file order, once";
                    }
                }
            }
            // Rows past the listed count, and family rows, must be empty in all four files. Every
            // other row needs a centre in at least one file.
            if (t > *l.cuenta || esFamilia(*l.tabla, t))
                EXPECT_EQ(total, 0) << "row " << t << " is not a title";
            else
                EXPECT_GT(total, 0) << "title at line " << t << " is taught nowhere";
        }
    }
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= numCentros(d); ++k) {
            const std::string l = centros(d)[static_cast<std::size_t>(k)].texto();
            // Column 55 separates the programme numbers when a centre has them.
            ASSERT_TRUE(l.size() == 54u || (l.size() == 55u && l[54] == ' '))
                << "LU" << d << " line " << k;
            // Characters 46 to 54 must all be digits. find_first_not_of starting at index 45
            // returns npos only if none of them differs.
            EXPECT_EQ(l.substr(0, 54).find_first_not_of("0123456789", 45), std::string::npos)
                << "telephone of LU" << d << " line " << k;
            // The second character opens the locality, so it must not be blank.
            EXPECT_NE(l[1], ' ') << "locality of LU" << d << " line " << k;
        }
}

TEST_F(FPInstalado, everyPlaceCodeNamesCentresAndEveryReachablePlaceListsSome) {
    CargaCodigos();
    for (int d = 1; d <= 4; ++d)
        CargaCentros("LU" + std::to_string(d), centros(d), codigosCentros(d), numCentros(d));
    sinMensajes();
    // As written, before the explorer renames the old letters.
    for (int i = 1; i <= 64; ++i) {
        const std::string c = TablaCodigos[static_cast<std::size_t>(i)].texto();
        // The digit picks the LU file. Any code whose first character is not 1 to 4 would index
        // outside centros.
        const int d = c[0] - '0';
        bool hay = false;
        for (int k = 1; k <= numCentros(d) && !hay; ++k)
            hay = centros(d)[static_cast<std::size_t>(k)].columna(1) == c[1];
        EXPECT_TRUE(hay) << "place code " << c;
    }

    cargarTodo();
    for (const Lugar& l : lugares()) {
        SCOPED_TRACE("region " + std::to_string(l.region) + " place " + std::to_string(l.digito) +
                     l.letra);
        // Each place a region reaches must list centres at both levels, with letters as renamed by
        // cargarTodo.
        EXPECT_FALSE(centrosDeLugar(l.digito, l.letra, CentrosFP, NumFP).empty())
            << "Grado Superior";
        EXPECT_FALSE(centrosDeLugar(l.digito, l.letra, CentrosFP2, NumFP2).empty())
            << "Grado Medio";
        // The place listing: localities (first 17 characters) and lines stay
        // within the listing's tables.
        int localidades = 0, lineas = 0;
        std::string anterior;
        for (int k : centrosDeLugar(l.digito, l.letra, CentrosFP, NumFP)) {
            const std::string loc =
                centros(l.digito)[static_cast<std::size_t>(k)].texto().substr(1, 17);
            // Centres of one locality sit next to each other in file order, so a locality is
            // counted each time the 17-character slice changes from the previous centre's.
            localidades += localidades == 0 || loc != anterior;
            anterior = loc;
            // Each centre adds two lines, plus one per Grado Superior title whose row lists it.
            // Example: three centres in two localities, teaching 2, 1 and 1 titles, give 2
            // localities and 10 lines.
            lineas += 2;
            for (int t = 1; t <= NumFP; ++t) {
                const auto& fila =
                    CentrosFP[static_cast<std::size_t>(l.digito)].fila[static_cast<std::size_t>(t)];
                // The count is reduced to one per row even if the row names the centre twice.
                lineas += std::count(fila.begin() + 1, fila.begin() + 1 + fila[0], k) > 0;
            }
        }
        EXPECT_LE(localidades, 200);
        EXPECT_LE(lineas, 1300);
    }
}

TEST_F(FPInstalado, catalanAndMadridCentresCarryAnAreaTheMapsList) {
    cargarTodo();
    // Comarcas 1..41 but the Barcelonès (listed through its areas), then the
    // Barcelona areas; zones by the code of their first name line.
    std::set<std::string> comarcas, zonas, vistasC, vistasZ;
    for (int c = 1; c <= NumComarcas; ++c) {
        const std::string codigo = CodigosComarcas[static_cast<std::size_t>(c)].texto();
        // Only codes two characters long after trimming qualify, and the 37th line is left out.
        // The set drops duplicates, so the size check below also catches a repeated code.
        if (c != 37 && recortado(codigo).size() == 2)
            comarcas.insert(codigo);
    }
    // A zone's code is the CodigosZonas line named by the second element of its TernasZonas entry.
    for (int z = 1; z <= 28; ++z)
        zonas.insert(
            CodigosZonas[static_cast<std::size_t>(TernasZonas[static_cast<std::size_t>(z)][1])]
                .texto());
    ASSERT_EQ(comarcas.size(), 40u + 10u);
    ASSERT_EQ(zonas.size(), 28u);

    // The letter '5' exists only after the renaming done in cargarTodo.
    const std::vector<int> catalanes = centrosDeLugar(4, '5', CentrosFP, NumFP);
    int primero = 0;
    for (int k = 1; k <= NumLU4 && !primero; ++k)
        primero = TablaLU4[static_cast<std::size_t>(k)].columna(1) == '5' ? k : 0;
    ASSERT_GT(primero, 0);
    // From the first '5' line to the end of LU4, every line must be '5', so the Catalan centres
    // form the file's tail.
    for (int k = primero; k <= NumLU4; ++k) {
        const Cadena<60>& l = TablaLU4[static_cast<std::size_t>(k)];
        ASSERT_EQ(l.columna(1), '5') << "LU4 line " << k << " lies among the Catalan centres";
        // The area code is built from two characters: the one in column 1 and the one in column
        // 45.
        const std::string codigo{l.columna(1), l.columna(45)};
        EXPECT_TRUE(comarcas.count(codigo)) << "LU4 line " << k << " area " << codigo;
        // Only centres that teach a Grado Superior title count as seen. The equality below
        // therefore demands at least one such centre in every area.
        if (std::count(catalanes.begin(), catalanes.end(), k))
            vistasC.insert(codigo);
    }
    EXPECT_EQ(vistasC, comarcas) << "every comarca and Barcelona area lists centres";

    const std::vector<int> madrid = centrosDeLugar(2, '8', CentrosFP, NumFP);
    int desde = 0, hasta = 0;
    // desde is the first '8' line and hasta the first 'D' line anywhere in the file. A 'D' before
    // the first '8' fails the assertion below.
    for (int k = 1; k <= NumLU2; ++k) {
        const char letra = TablaLU2[static_cast<std::size_t>(k)].columna(1);
        if (letra == '8' && !desde)
            desde = k;
        if (letra == 'D' && !hasta)
            hasta = k;
    }
    ASSERT_TRUE(desde > 0 && hasta > desde) << "Madrid's run ends at Bizkaia's first line";
    for (int k = 1; k <= NumLU2; ++k) {
        const Cadena<60>& l = TablaLU2[static_cast<std::size_t>(k)];
        const bool enTramo = k >= desde && k < hasta;
        // Lines inside the run must all be '8' and lines outside it must not, so Madrid's centres
        // are contiguous.
        EXPECT_EQ(l.columna(1) == '8', enTramo) << "LU2 line " << k;
        if (!enTramo)
            continue;
        const std::string codigo{l.columna(1), l.columna(45)};
        EXPECT_TRUE(zonas.count(codigo)) << "LU2 line " << k << " zone " << codigo;
        if (std::count(madrid.begin(), madrid.end(), k))
            vistasZ.insert(codigo);
    }
    EXPECT_EQ(vistasZ, zonas) << "every zone lists centres";
}

TEST_F(FPInstalado, requirementRecordsPointAtRequirementLines) {
    cargarTodo();
    const QByteArray b = leerBinario("datFPR");
    ASSERT_EQ(static_cast<std::size_t>(b.size()), TablasDatFPR::bytesEnFichero);
    // Reads bytes as unsigned, so counts and indexes above 127 do not turn negative.
    const auto byte = [&](int i) { return static_cast<unsigned char>(b[i]); };
    for (int t = 1; t <= 170; ++t) {
        // Requirement records are 21 bytes each: a count, then that many REQFP line numbers. Group
        // records start after 170*(21+26) bytes and take 4 bytes each: a count up to 3, then group
        // numbers. Example: t=2 gives req=21 and grupos=7990+4=7994.
        const int req = (t - 1) * 21, grupos = 170 * (21 + 26) + (t - 1) * 4;
        // Titles are the listed non-family lines of the Grado Superior list, the same rule the
        // matrices test uses.
        const bool titulo = t <= NumFP && !esFamilia(TablaFP, t);
        if (!titulo) {
            // The arts cycles: their requirements, no questionnaire groups.
            if (t == LineaArtesFP) {
                EXPECT_GE(byte(req), 4);
                for (int i = 1; i <= byte(req); ++i)
                    EXPECT_TRUE(byte(req + i) >= 1 && byte(req + i) <= NumReqFP) << "item " << i;
            } else {
                EXPECT_EQ(byte(req), 0) << "row " << t;
            }
            EXPECT_EQ(byte(grupos), 0) << "row " << t;
            continue;
        }
        ASSERT_TRUE(byte(req) >= 1 && byte(req) <= 20) << "title at line " << t;
        for (int i = 1; i <= byte(req); ++i)
            EXPECT_TRUE(byte(req + i) >= 1 && byte(req + i) <= NumReqFP)
                << "title " << t << " item " << i;
        ASSERT_LE(byte(grupos), 3) << "title " << t;
        for (int i = 1; i <= byte(grupos); ++i)
            EXPECT_TRUE(byte(grupos + i) >= 1 && byte(grupos + i) <= 12) << "title " << t;
    }
}

TEST_F(FPInstalado, oneTitleNeedsTheRegionPickerAndEveryTitleFitsThePrint) {
    // The all-regions print of a title: per region with centres a heading and
    // an empty line; per place a heading when the region has several, its
    // centres in matrix order, an empty line. Both levels' screens open the
    // region picker above 150 lines.
    cargarTodo();
    const std::vector<Lugar> todos = lugares();
    const ListaFP listas[] = {{"FP", &TablaFP, &NumFP, &CentrosFP},
                              {"FP2", &TablaFP2, &NumFP2, &CentrosFP2}};
    for (const ListaFP& lista : listas) {
        SCOPED_TRACE(lista.nombre);
        int mayor = 0;
        for (int t = 1; t <= *lista.cuenta; ++t) {
            if (esFamilia(*lista.tabla, t))
                continue;
            int total = 0;
            for (int r = 1; r <= 19; ++r) {
                // When a region reaches more than one place, each place that has centres adds its
                // own heading line.
                const auto varios = std::count_if(todos.begin(), todos.end(), [&](const Lugar& l) {
                                        return l.region == r;
                                    }) > 1;
                int n = 0;
                for (const Lugar& l : todos) {
                    if (l.region != r)
                        continue;
                    const auto& fila = (*lista.matrices)[static_cast<std::size_t>(l.digito)]
                                           .fila[static_cast<std::size_t>(t)];
                    // Counts the row's entries whose centre line, in this place's file, carries
                    // the place letter.
                    int aqui = 0;
                    for (int i = 1; i <= fila[0]; ++i)
                        aqui += centros(l.digito)[fila[static_cast<std::size_t>(i)]].columna(1) ==
                                l.letra;
                    // A place with centres adds them, an empty line, and a heading when varios is
                    // true.
                    if (aqui)
                        n += aqui + 1 + (varios ? 1 : 0);
                }
                // A region with any centres adds its heading and an empty line. Example: two
                // places with 3 and 1 centres give (3+1+1)+(1+1+1)=8, plus 2 makes 10.
                if (n)
                    total += n + 2;
            }
            EXPECT_GT(total, 0) << "title at line " << t;
            EXPECT_LE(total, 1300 - 60)
                << "title at line " << t << " with its texts fits the print buffer";
            mayor = std::max(mayor, total);
        }
        // At least one title per level must pass 150 lines, so the region-picker path is reached
        // at both levels.
        EXPECT_GT(mayor, 150);
    }
}

// Block t of a block file belongs to line t of its list: the screens show a
// title's jobs from its block's first cell; a family's block stays blank.
template <class Bloques>
void compruebaBloques(const std::string& lista, const std::string& fichero, Bloques& bloques) {
    TablaLineas titulos;
    int n = 0;
    CargaLista(lista, titulos, n, AnchoCampo);
    // Clears the shared block table first, so blocks left over from another language cannot
    // satisfy the checks.
    bloques.vaciar();
    CargaAsignaturas(fichero, bloques);
    // The block file must hold 26 raw lines per list line.
    EXPECT_EQ(lineasEnBruto(fichero).size(), static_cast<std::size_t>(26 * n));
    // The blank and arts lines after the listed titles keep blank blocks.
    const int listadas = LineasListadas(titulos, n, n);
    for (int t = 1; t <= n; ++t) {
        const auto& bloque = bloques[static_cast<std::size_t>(t)];
        if (esFamilia(titulos, t) || t >= listadas + 1) {
            for (int c = 1; c <= 25; ++c)
                EXPECT_TRUE(recortado(bloque[static_cast<std::size_t>(c)].texto()).empty())
                    << "family line " << t;
        } else {
            // A title needs text in cell 1 and in cell 6.
            EXPECT_FALSE(recortado(bloque[1].texto()).empty())
                << "title at line " << t << " has jobs";
            EXPECT_FALSE(recortado(bloque[6].texto()).empty())
                << "title at line " << t << " has modules";
        }
    }
}

TEST_F(FPInstalado, jobBlocksFollowTheTitleLinesInEveryLanguage) {
    for (const char* carpeta : Carpetas) {
        SCOPED_TRACE(carpeta);
        const std::string c = carpeta;
        // Each folder's lists are paired with that folder's own block files.
        compruebaBloques(c + "FP", c + "asignafp", AsignaturasFP);
        compruebaBloques(c + "FP2", c + "asignagm", AsignaturasGM);
        sinMensajes();
    }
}

// Rows of a table of data/fuentes/.
std::vector<QStringList> filasFuente(const char* relativa) {
    // Reads a source table under SENDALIA_FUENTES_DATOS.
    return prueba::filasTabla(QStringLiteral(SENDALIA_FUENTES_DATOS "/") + QLatin1String(relativa));
}

using Nombres = std::array<std::string, 4>; // Windows-1252, per language

// Takes four consecutive columns starting at desde, trimmed and converted with a1252 so they
// compare byte for byte with the installed files. A missing column becomes an empty name, because
// QStringList::value returns an empty string past the end.
Nombres nombres(const QStringList& fila, int desde) {
    Nombres n;
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = plataforma::a1252(fila.value(desde + static_cast<int>(i)).trimmed());
    return n;
}

TEST_F(FPInstalado, everyTitleListsItsOwnModulesBeforeTheSharedOnesInEveryLanguage) {
    // The title decrees' modules come from two sources written apart; once
    // both are there every ordinary title has its own, until then the
    // titles present are checked.
    const char* const fuentes[] = {"fp/modulos-titulos-1.tsv", "fp/modulos-titulos-2.tsv"};
    // Maps each title key to its own modules, in source order, merged from both sources.
    std::map<std::string, std::vector<Nombres>> propios;
    bool completas = true;
    for (const char* fuente : fuentes) {
        const auto filas = filasFuente(fuente);
        // completas ends false if either source has no rows. A title without own modules is then
        // tolerated.
        completas = completas && !filas.empty();
        for (const QStringList& f : filas)
            propios[f.value(0).toStdString()].push_back(nombres(f, 1));
    }
    std::vector<Nombres> comunes;
    Nombres cabecera;
    // COMUN rows are the shared modules, exactly two of them. The TITULO row is the heading that
    // Grado Superior blocks place first.
    for (const QStringList& f : filasFuente("fp/modulos.tsv")) {
        if (f.value(0) == QLatin1String("COMUN"))
            comunes.push_back(nombres(f, 1));
        if (f.value(0) == QLatin1String("TITULO"))
            cabecera = nombres(f, 1);
    }
    ASSERT_EQ(comunes.size(), 2u);

    struct Titulo {
        std::string clave;
        bool superior;
        Nombres nombre;
    };
    std::vector<Titulo> titulos;
    std::set<std::string> deportivas;
    bool deportiva = false;
    for (const QStringList& f : filasFuente("fp/titulos.tsv")) {
        // A family row with "DEP" in its fourth column skips every title until the next family
        // row. A "GS" in the third column marks a Grado Superior title.
        if (f.value(0) == QLatin1String("familia"))
            deportiva = f.value(3) == QLatin1String("DEP");
        else if (!deportiva)
            titulos.push_back(
                {f.value(1).toStdString(), f.value(2) == QLatin1String("GS"), nombres(f, 3)});
    }
    ASSERT_GT(titulos.size(), 100u);

    for (std::size_t i = 0; i < 4; ++i) {
        const std::string c = Carpetas[i];
        SCOPED_TRACE(c);
        TablaLineas fp, fp2;
        int nfp = 0, nfp2 = 0;
        CargaLista(c + "FP", fp, nfp, AnchoCampo);
        CargaLista(c + "FP2", fp2, nfp2, AnchoCampo);
        AsignaturasFP.vaciar();
        AsignaturasGM.vaciar();
        CargaAsignaturas(c + "asignafp", AsignaturasFP);
        CargaAsignaturas(c + "asignagm", AsignaturasGM);
        sinMensajes();
        for (const Titulo& t : titulos) {
            SCOPED_TRACE(t.clave);
            const TablaLineas& lista = t.superior ? fp : fp2;
            const int n = t.superior ? nfp : nfp2;
            int linea = 0;
            // The title's line is the first whose trimmed text equals its name in this language.
            for (int k = 1; k <= n && !linea; ++k)
                linea =
                    recortado(lista[static_cast<std::size_t>(k)].texto()) == t.nombre[i] ? k : 0;
            ASSERT_GT(linea, 0) << "the title is listed";
            // Slot 0 stays unused, so cell k sits at index k.
            std::vector<std::string> celdas(26);
            for (std::size_t k = 1; k <= 25; ++k)
                celdas[k] = recortado(
                    t.superior ? AsignaturasFP[static_cast<std::size_t>(linea)][k].texto()
                               : AsignaturasGM[static_cast<std::size_t>(linea)][k].texto());
            // Modules start at cell 6, and a Grado Superior title puts the heading there first.
            // Example: a Grado Superior title with three own modules gives the heading in cell 6,
            // own modules in 7 to 9, shared ones in 10 and 11, and 12 to 25 empty.
            std::size_t k = 6;
            if (t.superior) {
                EXPECT_EQ(celdas[k++], cabecera[i]);
            }
            const auto p = propios.find(t.clave);
            if (p == propios.end()) {
                EXPECT_FALSE(completas) << "the title lists its own modules";
            } else {
                for (const Nombres& m : p->second)
                    EXPECT_EQ(celdas[k++], m[i]);
            }
            for (const Nombres& m : comunes)
                EXPECT_EQ(celdas[k++], m[i]) << "the shared modules come last";
            for (; k <= 25; ++k)
                EXPECT_EQ(celdas[k], "") << "cell " << k;
        }
    }
}

// The mountain and winter sports titles are the specialities of their
// decrees, each with its own line at both levels, and the access test they
// add shows with their requirements: in the Grado Superior record and in
// the Grado Medio access topic, in every language.
TEST_F(FPInstalado, sportsTitlesAreSpecialitiesWithTheirAccessTestInEveryLanguage) {
    struct Caso {
        bool superior;
        const char* especialidad;
    };
    const Caso casos[] = {
        {true, "Alta Montaña"},   {true, "Escalada"},        {true, "Esquí de Montaña"},
        {true, "Esquí Alpino"},   {true, "Esquí de Fondo"},  {true, "Snowboard"},
        {false, "Media Montaña"}, {false, "Escalada"},       {false, "Barrancos"},
        {false, "Esquí Alpino"},  {false, "Esquí de Fondo"}, {false, "Snowboard"},
    };
    // Keyed by the fourth column, which is also the first of the four names.
    std::map<std::string, Nombres> titulos; // Spanish name -> its four names
    for (const QStringList& f : filasFuente("fp/titulos.tsv"))
        if (f.value(0) == QLatin1String("titulo"))
            titulos[f.value(3).toStdString()] = nombres(f, 3);
    Nombres prueba{}, tema{};
    // If several rows match, the last one wins.
    for (const QStringList& f : filasFuente("fp/requisitos.tsv"))
        if (f.value(0) == QLatin1String("DEPESP"))
            prueba = nombres(f, 1);
    // The topic row is the one whose first column, trimmed, is "17" and whose second column
    // contains "Deportiv".
    for (const QStringList& f : filasFuente("pasarela/informa.tsv"))
        if (f.value(0).trimmed() == QLatin1String("17") &&
            f.value(1).contains(QLatin1String("Deportiv")))
            tema = nombres(f, 1);
    ASSERT_FALSE(prueba[0].empty());
    ASSERT_FALSE(tema[0].empty()) << "the Grado Medio access topic names the sports test";

    const QByteArray fpr = leerBinario("datFPR");
    ASSERT_EQ(static_cast<std::size_t>(fpr.size()), TablasDatFPR::bytesEnFichero);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string c = Carpetas[i];
        SCOPED_TRACE(c);
        TablaLineas fp, fp2, req;
        int nfp = 0, nfp2 = 0, nreq = 0;
        CargaLista(c + "FP", fp, nfp, AnchoCampo);
        CargaLista(c + "FP2", fp2, nfp2, AnchoCampo);
        CargaLista(c + "REQFP", req, nreq, AnchoLista);
        sinMensajes();
        for (const Caso& k : casos) {
            const std::string es = std::string(k.superior ? "Técnico Deportivo Superior en "
                                                          : "Técnico Deportivo en ") +
                                   k.especialidad;
            SCOPED_TRACE(es);
            const auto t = titulos.find(es);
            ASSERT_NE(t, titulos.end()) << "the speciality is a title of its own";
            const TablaLineas& lista = k.superior ? fp : fp2;
            const int n = k.superior ? nfp : nfp2;
            int linea = 0;
            for (int l = 1; l <= n && !linea; ++l)
                linea =
                    recortado(lista[static_cast<std::size_t>(l)].texto()) == t->second[i] ? l : 0;
            ASSERT_GT(linea, 0) << "listed";
            if (!k.superior)
                continue;
            // Uses the 21-byte requirement record of the title's line, the layout the
            // requirement-record test checks. An item out of the REQFP range is skipped, not read.
            const int base = (linea - 1) * 21;
            bool conPrueba = false;
            for (int e = 1; e <= static_cast<unsigned char>(fpr[base]); ++e) {
                const int r = static_cast<unsigned char>(fpr[base + e]);
                conPrueba =
                    conPrueba || (r >= 1 && r <= nreq &&
                                  recortado(req[static_cast<std::size_t>(r)].texto()) == prueba[i]);
            }
            EXPECT_TRUE(conPrueba) << "its requirements name the specific test";
        }
        bool enTema = false;
        // INFORMA raw lines that start with "17" and whose remainder, trimmed, equals the topic
        // name in this language.
        for (const std::string& l : lineasEnBruto(c + "INFORMA"))
            enTema = enTema ||
                     (l.size() > 2 && l.substr(0, 2) == "17" && recortado(l.substr(2)) == tema[i]);
        EXPECT_TRUE(enTema) << "the Grado Medio access topic names the sports test";
    }
}

} // namespace
