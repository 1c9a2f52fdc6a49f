// The line loaders: how lines become cells, capacities, and the two ways a
// loader fails.

#include "tests/core/ayuda_enlace.h"

#include "platform/errores.h"

#include <gtest/gtest.h>

#include <memory>

using namespace sendalia;

namespace {

// One row of the parameterised load test: the file's bytes, the width passed to CargaLista, and
// the text each loaded cell must hold. PrintTo makes gtest show only the description when a case
// fails, rather than dumping the raw content with its 8-bit bytes and line ends.
struct CasoLista {
    const char* descripcion;
    std::string contenido;
    int ancho;
    std::vector<std::string> celdas; // cells 1..count
    friend void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.descripcion; }
};

class CargaListaCasos : public ::testing::TestWithParam<CasoLista> {};

// Each case writes the file, loads it into a fresh table and checks four things. Cell 0 holds the
// name that was passed, cells 1..count match the expected text, the cell just past the last is
// still empty, and a good load records no message at all.
TEST_P(CargaListaCasos, padsAndCutsEachLineToTheWidth) {
    const CasoLista& c = GetParam();
    // The file written into this folder is the one CargaLista finds under the bare name "lista".
    prueba::CarpetaTemporal carpeta;
    carpeta.escribir(QStringLiteral("lista"), c.contenido);
    // A new table for every case, so no cell written by an earlier case can pass the check on the
    // cell past the end.
    const auto lista = std::make_unique<TablaLineas>();
    // Starting at -1 rather than 0 means the empty-file case only passes if the loader really
    // stores a count of 0.
    int cuenta = -1;
    CargaLista("lista", *lista, cuenta, c.ancho);
    EXPECT_EQ((*lista)[0], "lista");
    ASSERT_EQ(cuenta, static_cast<int>(c.celdas.size())) << c.descripcion;
    for (std::size_t i = 0; i < c.celdas.size(); ++i)
        EXPECT_EQ((*lista)[i + 1].texto(), c.celdas[i]) << c.descripcion << " line " << i + 1;
    // The loader writes nothing beyond the last line it read, so the cell at count+1 stays as the
    // fresh table left it.
    EXPECT_TRUE((*lista)[c.celdas.size() + 1].empty());
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
}

// The cases show the width rule. A non-empty line is cut or padded to w bytes ("ab" at 5 gives
// "ab" plus three blanks), but an empty line gets only w-1 blanks. Widths above 60 act as 60, so
// "abc" at 90 becomes 3 bytes plus 57 blanks. CR LF or a bare LF ends a line, while a lone CR
// stays inside it as a byte. At width 1 the empty line gets 1-1 = 0 blanks.
INSTANTIATE_TEST_SUITE_P(
    Enlace, CargaListaCasos,
    ::testing::Values(
        CasoLista{"short line padded", prueba::lineas({"ab"}), 5, {"ab   "}},
        CasoLista{"empty line is w-1 blanks", prueba::lineas({""}), 5, {"    "}},
        CasoLista{"long line cut to w", prueba::lineas({"abcdefgh"}), 5, {"abcde"}},
        CasoLista{"width above 60 fills the cell",
                  prueba::lineas({"abc"}),
                  90,
                  {"abc" + std::string(57, ' ')}},
        CasoLista{"trailing blanks kept, 8-bit bytes kept",
                  prueba::lineas({"\xe1\xf1 x  "}),
                  8,
                  {"\xe1\xf1 x    "}},
        CasoLista{"no file lines", "", 5, {}},
        CasoLista{"last line without newline", "uno\r\ndos", 4, {"uno ", "dos "}},
        CasoLista{"bare LF and lone CR inside a line", "a\nb\rc\r\n", 4, {"a   ", "b\rc "}},
        CasoLista{"empty last line kept", "a\r\n\r\n", 2, {"a ", " "}},
        CasoLista{"width 0 stores empty cells", prueba::lineas({"abc"}), 0, {""}},
        CasoLista{
            "width 1 keeps one byte and adds no blank", prueba::lineas({"abc", ""}), 1, {"a", ""}},
        CasoLista{
            "line one short of the width gets one blank", prueba::lineas({"abcd"}), 5, {"abcd "}}),
    [](const ::testing::TestParamInfo<CasoLista>& info) {
        // Descriptions contain blanks, which gtest does not accept in parameter names, so each
        // case is named by its index instead.
        return "caso" + std::to_string(info.index);
    });

// The file has 1005 lines "1".."1005". CargaLista stops after 1000 of them and CargaLista90 after
// 250. At width 4 the line "1000" already fills its cell, so it is stored without padding.
TEST(Enlace, CargaListaKeepsAtMost1000Lines) {
    prueba::CarpetaTemporal carpeta;
    std::string contenido;
    for (int i = 1; i <= 1005; ++i)
        contenido += std::to_string(i) + "\r\n";
    carpeta.escribir(QStringLiteral("larga"), contenido);
    int cuenta = 0;
    const auto lista = std::make_unique<TablaLineas>();
    CargaLista("larga", *lista, cuenta, 4);
    EXPECT_EQ(cuenta, 1000);
    EXPECT_EQ((*lista)[1000], "1000");

    // TablaCertificaH is a global table, so it is emptied first and no cell from another test can
    // satisfy the checks.
    TablaCertificaH.vaciar();
    CargaLista90("larga", TablaCertificaH, cuenta);
    EXPECT_EQ(cuenta, 250);
    EXPECT_EQ(TablaCertificaH[250], "250");
}

// The file is written as "catVal/CARRERA" but asked for as "catval\carrera". The lookup must
// ignore case and treat the backslash as a folder separator, and cell 0 keeps the spelling the
// caller used.
TEST(Enlace, NamesAreResolvedWithoutRegardToCaseAndBackslash) {
    prueba::CarpetaTemporal carpeta;
    carpeta.escribir(QStringLiteral("catVal/CARRERA"), prueba::lineas({"x"}));
    int cuenta = 0;
    const auto lista = std::make_unique<TablaLineas>();
    CargaLista("catval\\carrera", *lista, cuenta, 2);
    EXPECT_EQ(cuenta, 1);
    EXPECT_EQ((*lista)[0], "catval\\carrera");
}

TEST(Enlace, TheOtherLineLoadersStoreTheirOwnForms) {
    prueba::CarpetaTemporal carpeta;
    // 88 'a' followed by "bcde" makes 92 bytes, longer than every cap tested here, so each
    // loader's cut shows in the result.
    const std::string l90 = std::string(88, 'a') + "bcde";
    carpeta.escribir(QStringLiteral("varias"), prueba::lineas({"ab", l90, "", "x  y   "}));
    int cuenta = 0;

    // CargaLista75 is asked for width 80 but fills 75-byte cells: "ab" gets 73 blanks and the long
    // line is cut to 75.
    const auto lista75 = std::make_unique<TablaLineas75>();
    CargaLista75("varias", *lista75, cuenta, 80);
    EXPECT_EQ(cuenta, 4);
    EXPECT_EQ((*lista75)[1].texto(), "ab" + std::string(73, ' '));
    EXPECT_EQ((*lista75)[2].texto(), l90.substr(0, 75));

    // CargaLista90 stores lines without padding and keeps trailing blanks, cutting only past 90
    // bytes. The cells checked here are all written by this load, so the table is not emptied
    // first.
    CargaLista90("varias", TablaCertificaH, cuenta);
    EXPECT_EQ(TablaCertificaH[1], "ab");
    EXPECT_EQ(TablaCertificaH[2].texto(), l90.substr(0, 90));
    EXPECT_EQ(TablaCertificaH[4], "x  y   ");

    const auto lista = std::make_unique<TablaLineas>();
    // CargaListaDirecta does not pad, cuts at 60 bytes and leaves an empty line empty.
    CargaListaDirecta("varias", *lista, cuenta);
    EXPECT_EQ((*lista)[1], "ab");
    EXPECT_EQ((*lista)[2].texto(), l90.substr(0, 60));
    EXPECT_EQ((*lista)[3], "");

    TablaTextos.vaciar();
    // CargaTextos records the name in cell 0, cuts at 75 bytes and drops trailing blanks while
    // keeping the blanks between words.
    CargaTextos("varias", TablaTextos);
    EXPECT_EQ(TablaTextos[0], "varias");
    EXPECT_EQ(TablaTextos[1], "ab");
    EXPECT_EQ(TablaTextos[2].texto(), l90.substr(0, 75));
    EXPECT_EQ(TablaTextos[4], "x  y") << "inner blanks stay, trailing ones go";
}

// Only lines whose first byte is '-' are taken, so "x-no" is skipped. Each stored cell is the text
// after the dash, following the width rule for w = 8: "Familia uno" is cut to "Familia ", "|Otra"
// is padded to 8 bytes, and the bare "-" becomes 7 blanks. lineas receives each taken line's
// position in the file, which here is 1, 4 and 5.
TEST(Enlace, CargaListaMarcadaTakesTheDashLinesWithTheirLineNumbers) {
    prueba::CarpetaTemporal carpeta;
    carpeta.escribir(QStringLiteral("FP"), prueba::lineas({"-Familia uno", "titulo a", "titulo b",
                                                           "-|Otra", "-", "x-no"}));
    TablaFamiliasFP2.vaciar();
    // Cell 0 is preset so the test can show that this loader, unlike CargaLista, never writes the
    // file name there.
    TablaFamiliasFP2[0] = std::string_view("cabecera");
    NumerosLinea lineas{};
    int cuenta = 0;
    CargaListaMarcada("fp", TablaFamiliasFP2, cuenta, lineas, 8);
    ASSERT_EQ(cuenta, 3);
    EXPECT_EQ(TablaFamiliasFP2[0], "cabecera") << "cell 0 is not written";
    EXPECT_EQ(TablaFamiliasFP2[1], "Familia ");
    EXPECT_EQ(TablaFamiliasFP2[2], "|Otra   ");
    EXPECT_EQ(TablaFamiliasFP2[3], "       ");
    EXPECT_EQ(lineas[1], 1);
    EXPECT_EQ(lineas[2], 4);
    EXPECT_EQ(lineas[3], 5);
}

// Every loader of the first kind, run on a missing file.
struct CasoPrimera {
    const char* nombre;
    void (*cargar)(std::string_view, int&);
};

// Every loader that fails in the first way, each wrapped to a common signature; those that need a
// table get a global one or one made on the spot. Some names use mixed case or a backslash, since
// lookup accepts either.
const CasoPrimera kPrimeraClase[] = {
    {"CARRERA", [](std::string_view n, int& c) { CargaLista(n, TablaCarrera, c, 60); }},
    {"CUESGM",
     [](std::string_view n, int& c) {
         const auto t = std::make_unique<TablaLineas75>();
         CargaLista75(n, *t, c, 75);
     }},
    {"certificaH", [](std::string_view n, int& c) { CargaLista90(n, TablaCertificaH, c); }},
    {"familias",
     [](std::string_view n, int& c) {
         const auto t = std::make_unique<TablaLineas>();
         CargaListaDirecta(n, *t, c);
     }},
    {"FP2",
     [](std::string_view n, int& c) {
         NumerosLinea l{};
         CargaListaMarcada(n, TablaFamiliasFP2, c, l, 60);
     }},
    {"catVal\\textos", [](std::string_view n, int&) { CargaTextos(n, TablaTextos); }},
    {"asignafp", [](std::string_view n, int&) { CargaAsignaturas(n, AsignaturasFP); }},
    {"asignagm", [](std::string_view n, int&) { CargaAsignaturas(n, AsignaturasGM); }},
    {"asignacar", [](std::string_view n, int&) { CargaAsignaCar(n); }},
    {"asignacarn", [](std::string_view n, int&) { CargaAsignaCarN(n); }},
    {"asignaot", [](std::string_view n, int&) { CargaAsignaOtras(n); }},
    {"dobles", [](std::string_view n, int& c) { CargaDobles(n, c); }},
    {"LU2", [](std::string_view n, int& c) { CargaCentros(n, TablaLU2, CodigosLU2, c); }},
    {"datFPL2", [](std::string_view n, int&) { CargaDatFPL2(n); }},
};

// Run in an empty folder, each loader must return normally, set Terminar, and leave exactly one
// recorded notice, the one prueba::faltan gives for its name. That notice is not flagged as an
// error.
TEST(Enlace, FirstKindFailureShowsItsMessageSetsTerminarAndWritesNothing) {
    for (const CasoPrimera& caso : kPrimeraClase) {
        prueba::CarpetaTemporal carpeta;
        // Terminar is global, so it is cleared before each loader; otherwise one case setting it
        // could hide another that does not.
        Terminar = false;
        int cuenta = 17;
        ASSERT_NO_THROW(caso.cargar(caso.nombre, cuenta)) << caso.nombre;
        EXPECT_TRUE(Terminar) << caso.nombre;
        EXPECT_EQ(prueba::avisos(), std::vector<std::string>{prueba::faltan(caso.nombre)});
        EXPECT_FALSE(prueba::grabador().mensajes.front().esError);
    }
    // Cleared at the end so the flag does not reach tests that run later.
    Terminar = false;
}

// A good load of three lines is followed by a failed load into the same table. The count drops to
// 0, but the earlier cells, including the name in cell 0, are left exactly as they were.
TEST(Enlace, FirstKindFailureLeavesTheCountAtZeroAndTheTableAsItWas) {
    prueba::CarpetaTemporal carpeta;
    carpeta.escribir(QStringLiteral("uno"), prueba::lineas({"a", "b", "c"}));
    int cuenta = 0;
    const auto lista = std::make_unique<TablaLineas>();
    CargaLista("uno", *lista, cuenta, 2);
    ASSERT_EQ(cuenta, 3);
    CargaLista("otro", *lista, cuenta, 2);
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ((*lista)[0], "uno");
    EXPECT_EQ((*lista)[1], "a ");
    // The failed load set Terminar; clearing it keeps the global flag out of later tests.
    Terminar = false;
}

// These loaders fail the other way. They throw plataforma::ErrorES carrying the not-found code,
// the name as given and the French text, and they neither set Terminar nor record a message.
TEST(Enlace, SecondKindFailureRaisesTheFileNotFoundError) {
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"comarcas",
         [] {
             int c = 0;
             CargaComarcas("comarcas", c, 20);
         }},
        {"comarcasm",
         [] {
             int c = 0;
             CargaComarcasM("comarcasm", c, 25);
         }},
        {"LUGAR",
         [] {
             int c = 0;
             CargaLugar("LUGAR", c);
         }},
        {"COMUINT",
         [] {
             int c = 0;
             CargaComuInt("COMUINT", c);
         }},
        {"puntos3", [] { CargaPuntos("puntos3"); }},
    };
    for (const auto& [nombre, cargar] : casos) {
        prueba::CarpetaTemporal carpeta;
        Terminar = false;
        try {
            cargar();
            // Reached only if cargar returned without throwing.
            ADD_FAILURE() << nombre << " did not raise";
        } catch (const plataforma::ErrorES& e) {
            EXPECT_EQ(e.codigo(), plataforma::ErrorES::FicheroNoEncontrado) << nombre;
            EXPECT_EQ(e.fichero(), QString::fromLatin1(nombre));
            // The failure's words, and the file a teacher must put back.
            EXPECT_EQ(e.texto(),
                      QStringLiteral("Fichier non trouvé (%1)").arg(QLatin1String(nombre)));
        }
        // Checked after the catch, so that both ways out of the try must leave Terminar false and
        // nothing recorded.
        EXPECT_FALSE(Terminar) << nombre;
        EXPECT_TRUE(prueba::grabador().mensajes.empty()) << nombre;
    }
}

} // namespace
