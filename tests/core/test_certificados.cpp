// The certificates' and the initial programmes' tables on small files built
// here: the group and legend lines taken out, the lists the browsers and the
// catalogue build from them, and every line number kept within its table.
#include "core/certificados.h"
#include "core/programas.h"

#include "tests/core/ayuda_enlace.h"
#include "tests/idioma_prueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace sendalia;

namespace {

// Nine group lines: each field of letters padded to `ancho`, then a name.
std::string grupos(const std::vector<std::string>& letras, std::size_t ancho,
                   const std::string& nombre) {
    std::string s;
    // Always nine lines, one per group: entries of `letras` past the ninth are ignored, and
    // missing ones become an all-blank field, so gruposCertifica({"KQ"}) still writes groups 2 to
    // 9.
    for (std::size_t g = 0; g < 9; ++g) {
        std::string campo = g < letras.size() ? letras[g] : std::string();
        // Pads with spaces, or cuts, to `ancho`, so every group name starts in the same column.
        // For example, "B K" padded to eight comes out as "B K     ", the value group 3 is
        // expected to hold.
        campo.resize(ancho, ' ');
        // Each line ends in blanks before CR LF, so the names read back are compared through
        // QuitaBlancosFinal.
        s += campo + nombre + " " + std::to_string(g + 1) + "   \r\n";
    }
    return s;
}

std::string gruposCertifica(const std::vector<std::string>& letras) {
    // Uses the certificates' own field width, so the letters end exactly where the loader is
    // expected to cut them.
    return grupos(letras, LetrasGrupoCertificados, "Grupo");
}

std::string leyenda() {
    // Legend entries are a code letter followed by its text. "b" appears twice so that the lookups
    // show how a repeated code is handled, and the last five are bare letters.
    return prueba::lineas({"aTener 16 anos", "bGraduado en ESO o equivalente", "cExperiencia",
                           "bDuplicada", "d", "e", "f", "g", "h"});
}

// Letters chosen for the cases: a doubled letter (KK), a blank between letters (B K), and Z, which
// heads no line in kCertifica.
const std::string kGruposCertifica =
    gruposCertifica({"KB", "KK", "B K", "ZK", "B", "B", "B", "B", "K"});
const std::string kCertifica =
    kGruposCertifica + prueba::lineas({"B-Administracion", "BAuxiliar de oficina  ", "K-Hosteleria",
                                       "KCocina", "KServicios de bar"});
// After its nine legend lines, certificaH runs line for line with certifica. Headings get empty
// lines, and occupations get three code columns, the hours and a description, so "abx480 Cocinar"
// gives codes a, b and x, 480 hours and "Cocinar".
const std::string kCertificaH = leyenda() + prueba::lineas({"", "a  120 Tareas de oficina", "",
                                                            "abx480 Cocinar", "c  200 Servir"});

// The consistent pair that the fixture and the missing-file test start from.
void escribeCertificados(const prueba::CarpetaTemporal& c) {
    c.escribir(QStringLiteral("certifica"), kCertifica);
    c.escribir(QStringLiteral("certificaH"), kCertificaH);
}

// Loads the two files given and expects the culprit told as missing, or
// nothing told at all.
void cargaYCulpa(void (*carga)(),
                 std::initializer_list<std::pair<const char*, std::string>> ficheros,
                 const char* culpable, const char* que) {
    prueba::CarpetaTemporal carpeta;
    for (const auto& [nombre, bytes] : ficheros)
        carpeta.escribir(QString::fromLatin1(nombre), bytes);
    // Terminar is a global flag, cleared here so that a failure left by an earlier case cannot
    // make this one look failed.
    Terminar = false;
    carga();
    // A null culprit means the pair must load silently; otherwise exactly one notice, the
    // missing-files text naming that file, is expected.
    EXPECT_EQ(Terminar, culpable != nullptr) << que;
    EXPECT_EQ(prueba::avisos(), culpable ? std::vector<std::string>{prueba::faltan(culpable)}
                                         : std::vector<std::string>{})
        << que;
}

// Rows shown as "line:text", so the expected lists check line numbers as well as texts.
std::vector<std::string> textos(const std::vector<FilaCertificado>& filas) {
    std::vector<std::string> r;
    for (const auto& f : filas)
        r.push_back(std::to_string(f.linea) + ":" + f.texto);
    return r;
}

// Each test starts from tables freshly loaded from the standard pair, with Terminar cleared first.
class Certificados : public ::testing::Test {
protected:
    void SetUp() override {
        escribeCertificados(carpeta);
        Terminar = false;
        CargaCertificados();
    }
    prueba::CarpetaTemporal carpeta;
};

} // namespace

TEST_F(Certificados, groupAndLegendLinesLeaveBothTablesParallel) {
    EXPECT_FALSE(Terminar);
    // Removing the nine group or legend lines leaves five table lines in each file, so the two
    // counts match.
    EXPECT_EQ(NumCertifica, 5);
    EXPECT_EQ(NumCertificaH, 5);
    EXPECT_EQ(CodigosGrupoCertificados[3], "B K     ");
    EXPECT_EQ(QuitaBlancosFinal(NombresGrupoCertificados[9].vista()), "Grupo 9");
    // Legend entries keep their code letter in front.
    EXPECT_EQ(LeyendaCertificados[2], "bGraduado en ESO o equivalente");
    EXPECT_EQ(TablaCertifica[4].columnas(1, 7), "KCocina");
    EXPECT_EQ(TablaCertificaH[4], "abx480 Cocinar");
    // The freed cells at the end are empty, not copies.
    EXPECT_TRUE(TablaCertifica[6].empty());
    EXPECT_TRUE(TablaCertificaH[6].empty());
}

TEST_F(Certificados, familiesFollowTheGroupsLettersLineByLine) {
    struct Caso {
        int grupo;
        std::vector<std::string> filas;
    } const casos[] = {
        {1, {"1:-Administracion", "3:-Hosteleria"}}, // file order, not letter order
        {2, {"3:-Hosteleria", "3:-Hosteleria"}},     // a letter twice lists it twice
        {3, {"1:-Administracion", "3:-Hosteleria"}}, // a blank names nothing
        {4, {"3:-Hosteleria"}},                      // Z: a family with no heading
        {0, {}},
        {10, {}},
    };
    // Groups 0 and 10 lie outside the nine and are expected to give empty lists.
    for (const auto& c : casos)
        EXPECT_EQ(textos(FamiliasDeGrupoCertificados(c.grupo)), c.filas) << c.grupo;
}

TEST_F(Certificados, occupationsAndTheirRequirementsHoursAndDescription) {
    // Occupations are found by the family letter and listed without it, keeping their table line
    // numbers.
    EXPECT_EQ(textos(OcupacionesDeFamilia('K')),
              (std::vector<std::string>{"4:Cocina", "5:Servicios de bar"}));
    EXPECT_EQ(textos(OcupacionesDeFamilia('B')),
              (std::vector<std::string>{"2:Auxiliar de oficina"}));
    // A letter with no lines gives an empty list.
    EXPECT_TRUE(OcupacionesDeFamilia('Q').empty());

    // Three codes: every legend entry of each in turn; x has none.
    EXPECT_EQ(
        RequisitosCertificado(4),
        (std::vector<std::string>{"Tener 16 anos", "Graduado en ESO o equivalent", "Duplicada"}));
    // The print keeps the last entry of a code, cut to 25.
    EXPECT_EQ(RequisitosImpresosCertificado(4),
              (std::array<std::string, 3>{"Tener 16 anos", "Duplicada", ""}));
    // Hours and description come from the same certificaH line, "abx480 Cocinar".
    EXPECT_EQ(HorasCertificado(4), "480");
    EXPECT_EQ(DescripcionCertificado(4), "Cocinar");
    EXPECT_EQ(HorasCertificado(2), "120");
    // 0 and 6 fall just outside the five lines, and 251 lies far past them; all of them are
    // expected to give empty results.
    for (int fuera : {0, 6, 251}) {
        EXPECT_TRUE(RequisitosCertificado(fuera).empty()) << fuera;
        EXPECT_EQ(HorasCertificado(fuera), "") << fuera;
    }
}

TEST(CertificadosLimites, linesPastEightBitsAndRowsPastTwoHundredAreNotListed) {
    prueba::CarpetaTemporal carpeta;
    std::string resto = prueba::lineas({"K-Hosteleria"});
    for (int i = 2; i <= 300; ++i)
        resto += "KOficio " + std::to_string(i) + "\r\n";
    resto += "Q-Tarde\r\n"; // line 301: past what a row remembers
    carpeta.escribir(QStringLiteral("certifica"), gruposCertifica({"KQ"}) + resto);
    carpeta.escribir(QStringLiteral("certificaH"), leyenda());
    CargaCertificados();
    const auto oficios = OcupacionesDeFamilia('K');
    ASSERT_EQ(oficios.size(), static_cast<std::size_t>(MaxFilasCertificados));
    EXPECT_EQ(oficios.back().linea, 201);
    EXPECT_EQ(textos(FamiliasDeGrupoCertificados(1)), (std::vector<std::string>{"1:-Hosteleria"}));
    // The short "certificaH" gives nothing for lines it lacks.
    EXPECT_EQ(NumCertificaH, 0);
    EXPECT_TRUE(RequisitosCertificado(2).empty());
}

TEST(CertificadosLimites, aMissingFileIsTheFirstKindOfFailure) {
    for (const char* falta : {"certifica", "certificaH"}) {
        prueba::CarpetaTemporal carpeta;
        escribeCertificados(carpeta);
        // One file is removed from an otherwise correct pair, so the notice must name that file
        // and no other.
        QFile::remove(carpeta.ruta(QString::fromLatin1(falta)));
        Terminar = false;
        CargaCertificados();
        EXPECT_TRUE(Terminar) << falta;
        EXPECT_EQ(prueba::avisos(), std::vector<std::string>{prueba::faltan(falta)});
    }
}

TEST(CertificadosLimites, aFileThatCannotServeTheBrowserIsToldAsMissing) {
    // Each case gives the contents of both files and the file to blame, or null when the pair must
    // load. Faults of layout are expected to produce the same notice as a missing file.
    struct Caso {
        const char* que;
        std::string certifica, certificaH;
        const char* culpable;
    } const casos[] = {
        {"a group without families",
         gruposCertifica({"KB", "KK", "B K", "Z", "B", "B", "B", "B", "K"}) +
             kCertifica.substr(kGruposCertifica.size()),
         kCertificaH, "certifica"},
        {"a family without occupations",
         kGruposCertifica + prueba::lineas({"B-Administracion", "K-Hosteleria", "KCocina"}),
         leyenda() + prueba::lineas({"", "", "a  120 Cocinar"}), "certifica"},
        {"only the group lines", kGruposCertifica, kCertificaH, "certifica"},
        {"certificaH without the occupations' lines", kCertifica, leyenda(), "certificaH"},
        {"hours that are no number", kCertifica,
         leyenda() + prueba::lineas({"", "a  1x0 Tareas", "", "ab 480 Cocinar", "c  200 Servir"}),
         "certificaH"},
        {"a requirement code that is no letter", kCertifica,
         leyenda() + prueba::lineas({"", "a  120 Tareas", "", "a7 480 Cocinar", "c  200 Servir"}),
         "certificaH"},
        {"codes without hours", kCertifica,
         leyenda() + prueba::lineas({"", "a      Tareas", "", "ab 480 Cocinar", "c  200 Servir"}),
         "certificaH"},
        // A certificate from before the levels has neither.
        {"an earlier certificate without codes or hours", kCertifica,
         leyenda() + prueba::lineas({"", "       Tareas", "", "ab 480 Cocinar", "c  200 Servir"}),
         nullptr},
        // Line for line: a heading's line of "certificaH" blank, an
        // occupation's described.
        {"an occupation's line lost from certifica",
         kGruposCertifica + prueba::lineas({"B-Administracion", "BAuxiliar de oficina",
                                            "K-Hosteleria", "KServicios de bar"}),
         kCertificaH, "certifica"},
        {"a blank line added to certifica",
         kGruposCertifica + prueba::lineas({"B-Administracion", "BAuxiliar de oficina", "",
                                            "K-Hosteleria", "KCocina", "KServicios de bar"}),
         kCertificaH, "certifica"},
        {"an occupation under another family's heading",
         kGruposCertifica + prueba::lineas({"B-Administracion", "BAuxiliar de oficina", "KCamarero",
                                            "K-Hosteleria", "KCocina"}),
         leyenda() + prueba::lineas(
                         {"", "a  120 Tareas de oficina", "c  100 Servir", "", "abx480 Cocinar"}),
         "certifica"},
        {"a line lost from certificaH", kCertifica,
         leyenda() + prueba::lineas({"", "a  120 Tareas de oficina", "", "c  200 Servir"}),
         "certificaH"},
        {"a blank line added to certificaH", kCertifica,
         leyenda() + prueba::lineas({"", "a  120 Tareas de oficina", "", "", "abx480 Cocinar",
                                     "c  200 Servir"}),
         "certificaH"},
        {"a line more at the end of certificaH", kCertifica, kCertificaH + "\r\n", "certificaH"},
        {"both as the browser needs them", kCertifica, kCertificaH, nullptr},
    };
    // Each case gets its own folder through cargaYCulpa. In the first case group 4 holds only Z,
    // which heads no family, so certifica is blamed; kGruposCertifica's "ZK" passes thanks to K.
    for (const auto& c : casos)
        cargaYCulpa(CargaCertificados, {{"certifica", c.certifica}, {"certificaH", c.certificaH}},
                    c.culpable, c.que);
}

TEST(CertificadosLimites, languageCopiesAreReadFromTheLanguageFolder) {
    prueba::CarpetaTemporal carpeta;
    escribeCertificados(carpeta);
    // The copies have their originals' lines.
    carpeta.escribir(QStringLiteral("certifica"),
                     gruposCertifica({"K"}) + prueba::lineas({"K-Hosteleria", "KCocina"}));
    carpeta.escribir(QStringLiteral("certificaH"), leyenda() + "\r\na  300 Cocinar\r\n");
    carpeta.escribir(QStringLiteral("euskera/certifica"),
                     gruposCertifica({"K"}) + prueba::lineas({"K-Ostalaritza", "KSukaldaritza"}));
    carpeta.escribir(QStringLiteral("euskera/certificaH"), leyenda() + "\r\na  300 Sukaldatu\r\n");
    // The language is switched for this scope, and the loader is expected to read the euskera/
    // copies instead of the files of the base folder.
    const prueba::EnIdioma euskera(3);
    CargaCertificados();
    EXPECT_EQ(textos(OcupacionesDeFamilia('K')), (std::vector<std::string>{"2:Sukaldaritza"}));
    EXPECT_EQ(HorasCertificado(2), "300");
}

// ---------------------------------------------------------------------------
// Initial programmes.

namespace {

std::string gruposFpip(const std::vector<std::string>& letras) {
    // The same nine-line layout, with the programmes' field width and group name.
    return grupos(letras, LetrasGrupoProgramas, "Programas");
}

// Programme p's block: "p.1" .. "p.10".
std::string modulos(int programas) {
    std::string s;
    // LineasPorPrograma lines "p.i" per programme, each with two trailing blanks. modulos(6) gives
    // six blocks, one for each line of kFpip after its groups.
    for (int p = 1; p <= programas; ++p)
        for (int i = 1; i <= LineasPorPrograma; ++i)
            s += std::to_string(p) + "." + std::to_string(i) + "  \r\n";
    return s;
}

// Headings show as "line=text" and other rows as "line:text", so a single list checks both kinds.
std::vector<std::string> filas(const std::vector<FilaPrograma>& fs) {
    std::vector<std::string> r;
    for (const auto& f : fs)
        r.push_back(std::to_string(f.linea) + (f.encabezado ? "=" : ":") + f.texto);
    return r;
}

// Group 2's field is "0", groups 5 to 9 are all blank, and "K B" and "BK K" mix letters with
// blanks.
const std::string kGruposFpip = gruposFpip({"KB", "0", "K B", "BK K"});
// Heading K and its programme, heading B and its programme, a line with a blank family letter, and
// a K programme placed after the B heading.
const std::string kFpip =
    kGruposFpip + prueba::lineas({"K-Hosteleria", "KAyudante de cocina", "B-Administracion",
                                  "BAuxiliar administrativo", " Sin familia", "KCamarero"});

void escribeProgramas(const prueba::CarpetaTemporal& c) {
    c.escribir(QStringLiteral("fpip"), kFpip);
    c.escribir(QStringLiteral("IPmodulos"), modulos(6));
}

class Programas : public ::testing::Test {
protected:
    void SetUp() override {
        escribeProgramas(carpeta);
        Terminar = false;
        CargaProgramas();
    }
    prueba::CarpetaTemporal carpeta;
};

} // namespace

TEST_F(Programas, groupLinesOutAndHeadingsRecorded) {
    EXPECT_FALSE(Terminar);
    // Six table lines remain once the nine group lines are removed.
    EXPECT_EQ(NumFpip, 6);
    EXPECT_EQ(CodigosGrupoProgramas[1], "KB  ");
    EXPECT_EQ(QuitaBlancosFinal(NombresGrupoProgramas[4].vista()), "Programas 4");
    EXPECT_EQ(NumEncabezadosProgramas, 2);
    EXPECT_EQ(EncabezadosProgramas[1], 1);
    EXPECT_EQ(EncabezadosProgramas[2], 3);
    EXPECT_TRUE(TablaFpip[7].empty());
    // Group 2's field is "0", which the test expects to send that group to the places instead of
    // to programmes.
    EXPECT_TRUE(GrupoPorLugares(2));
    EXPECT_FALSE(GrupoPorLugares(1));
    EXPECT_TRUE(EsPrograma(2));
    EXPECT_FALSE(EsPrograma(3));
    EXPECT_FALSE(EsPrograma(7));
}

TEST_F(Programas, aGroupListsOnePassPerLetter) {
    struct Caso {
        int grupo;
        std::vector<std::string> filas;
    } const casos[] = {
        {1,
         {"1=Hosteleria", "2:Ayudante de cocina", "6:Camarero", "3=Administracion",
          "4:Auxiliar administrativo", "5:Sin familia", "5:Sin familia"}},
        // The two blank places of "KB  " collect the blank-lettered line twice.
        {2, {}}, // straight to the places
        {3,
         {"1=Hosteleria", "2:Ayudante de cocina", "6:Camarero", "5:Sin familia", "3=Administracion",
          "4:Auxiliar administrativo", "5:Sin familia"}},
        {9, {"5:Sin familia", "5:Sin familia", "5:Sin familia", "5:Sin familia"}}, // all blank
        {0, {}},
        {10, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(filas(ProgramasDeGrupo(c.grupo)), c.filas) << c.grupo;
}

TEST_F(Programas, aProgrammesBlockIsItsTenLines) {
    EXPECT_EQ(ModulosPrograma(2, 1),
              (std::array<std::string, 5>{"2.1", "2.2", "2.3", "2.4", "2.5"}));
    EXPECT_EQ(ModulosPrograma(6, 2),
              (std::array<std::string, 5>{"6.6", "6.7", "6.8", "6.9", "6.10"}));
    // Past the file, or no programme at all: empty lines.
    const std::array<std::string, 5> vacias{};
    EXPECT_EQ(ModulosPrograma(7, 1), vacias);
    EXPECT_EQ(ModulosPrograma(0, 1), vacias);
    EXPECT_EQ(ModulosPrograma(101, 2), vacias);
    EXPECT_EQ(ModulosPrograma(1, 3), vacias);
}

TEST(ProgramasCentros, columnFortyFiveIsBlankedFromPlaceEightToPlaceD) {
    // Name to column 44, a zone digit in 45, telephone 46-54, then programmes.
    auto centro = [](char lugar, const char* programas) {
        // Place letter in column 1 and name padded to column 44. Then '7' lands in column 45,
        // "912345678" in 46 to 54, a blank in 55, and the programmes start at column 56.
        std::string l(1, lugar);
        l += "Madrid     Centro";
        l.resize(44, ' ');
        l += "7912345678 ";
        l.resize(55, ' ');
        return l + programas + "\r\n";
    };
    struct Caso {
        const char* que;
        std::string lu2;
        std::vector<char> col45; // column 45 of each line afterwards
    } const casos[] = {
        {"8 up to D",
         centro('A', "01") + centro('8', "02") + centro('8', "") + centro('D', "03"),
         {'7', ' ', ' ', '7'}},
        {"no D: to the end", centro('8', "01") + centro('9', "02"), {' ', ' '}},
        {"no 8: nothing", centro('H', "01") + centro('D', "01"), {'7', '7'}},
    };
    // In the cases, blanking starts at the first place-8 line and stops before a D line, runs to
    // the end when no D follows, and never starts without an 8.
    for (const auto& c : casos) {
        prueba::CarpetaTemporal carpeta;
        carpeta.escribir(QStringLiteral("LU2"), c.lu2);
        CargaCentrosProgramas();
        ASSERT_EQ(NumLU2, static_cast<int>(c.col45.size())) << c.que;
        for (std::size_t k = 1; k <= c.col45.size(); ++k)
            EXPECT_EQ(TablaLU2Programas[k].columna(45), c.col45[k - 1]) << c.que << " " << k;
    }
    // These read the codes left by the last case, the file with no place 8.
    EXPECT_EQ(CodigosLU2[1].b[0], 1);
    EXPECT_EQ(CodigosLU2[1].b[1], 1);
}

TEST(ProgramasLimites, aMissingFileIsTheFirstKindOfFailure) {
    for (const char* falta : {"fpip", "IPmodulos"}) {
        prueba::CarpetaTemporal carpeta;
        escribeProgramas(carpeta);
        QFile::remove(carpeta.ruta(QString::fromLatin1(falta)));
        Terminar = false;
        CargaProgramas();
        EXPECT_TRUE(Terminar) << falta;
        // The notice names the removed file, built the same way as prueba::faltan builds it.
        EXPECT_EQ(prueba::avisos(), std::vector<std::string>{prueba::faltan(falta)});
    }
}

TEST(ProgramasLimites, aFileThatCannotServeTheBrowserIsToldAsMissing) {
    // The same check as for certificates: each case names the file to blame, or null when the pair
    // must load.
    struct Caso {
        const char* que;
        // modulos(6).substr(7) drops "1.1", its two blanks and CR LF, seven bytes, so exactly one
        // line is lost. The 60 blanks of "blank blocks" make one line with no module text.
        std::string fpip, modulos;
        const char* culpable;
    } const casos[] = {
        // The blank places of groups 5 to 9 collect no line then.
        {"groups without programmes",
         kGruposFpip + prueba::lineas({"K-Hosteleria", "KAyudante de cocina", "B-Administracion",
                                       "BAuxiliar administrativo", "KCamarero"}),
         modulos(6), "fpip"},
        {"only the group lines", kGruposFpip, modulos(6), "fpip"},
        {"the last programme without its block", kFpip, modulos(5), "IPmodulos"},
        // A block for each line after the groups, headings too.
        {"a line added to IPmodulos", kFpip, modulos(6) + "\r\n", "IPmodulos"},
        {"a line lost from IPmodulos", kFpip, modulos(6).substr(7), "IPmodulos"},
        {"a programme's line lost from fpip",
         kGruposFpip + prueba::lineas({"K-Hosteleria", "B-Administracion",
                                       "BAuxiliar administrativo", " Sin familia", "KCamarero"}),
         modulos(6), "fpip"},
        {"blank blocks", kFpip, std::string(60, ' ') + "\r\n", "IPmodulos"},
        {"both as the browser needs them", kFpip, modulos(6), nullptr},
    };
    // Each case runs in its own folder through cargaYCulpa, which clears Terminar before loading.
    for (const auto& c : casos)
        cargaYCulpa(CargaProgramas, {{"fpip", c.fpip}, {"IPmodulos", c.modulos}}, c.culpable,
                    c.que);
}
