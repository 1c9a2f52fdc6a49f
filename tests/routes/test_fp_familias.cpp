// The vocational-training lists without widgets, on small "FP" tables built
// here: families and their titles, the explanation, requirements, jobs and
// modules, the bold region headings, the pop-up's place and the back button.
#include "routes/fp_familias.h"

#include "core/estudios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sendalia;

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// "FP" as lines: "-" begins a family, "|" after it a second-group family.
void ponFP(const std::vector<std::string>& lineas) {
    TablaFP.vaciar();
    FamiliasFP.vaciar();
    LineasFamiliasFP.fill(0);
    NumFP = static_cast<int>(lineas.size());
    NumFamiliasFP = 0;
    for (int i = 1; i <= NumFP; ++i) {
        const std::string& l = lineas[sz(i - 1)];
        TablaFP[sz(i)] = l;
        // The emptiness check keeps l[0] from being read on a blank line. Only a leading "-" opens
        // a family, and the name keeps everything after it, so "-|Fútbol" is stored as "|Fútbol",
        // with its second-group bar.
        if (!l.empty() && l[0] == '-') {
            ++NumFamiliasFP;
            FamiliasFP[sz(NumFamiliasFP)] = l.substr(1);
            LineasFamiliasFP[sz(NumFamiliasFP)] = i;
        }
    }
}

// Blanks the whole block before writing the given lines from index 1. A shorter block set later
// for the same title then keeps none of the earlier lines, which the three cases sharing title 2
// in SalidasYModulos rely on.
void ponBloque(int titulo, const std::vector<std::string>& lineas) {
    auto& b = AsignaturasFP[sz(titulo)];
    b.fill({});
    for (std::size_t i = 0; i < lineas.size(); ++i)
        b[i + 1] = lineas[i];
}

class FamiliasFPTest : public ::testing::Test {
protected:
    // Each test starts with no subjects, an all-default requirements record, an empty requirements
    // table and a count of zero. Each test that needs the FP table sets it itself with ponFP.
    void SetUp() override {
        AsignaturasFP.vaciar();
        DatFPR = {};
        TablaReqFP.vaciar();
        NumReqFP = 0;
    }
};

} // namespace

TEST_F(FamiliasFPTest, FilasOrdenadasConElSegundoGrupoPorSuPropiaBarra) {
    // "Édición" sorts after "|" (0xC9 > 0x7C) and is a first-group family:
    // it keeps its first letter. Equal names keep their file order.
    ponFP({"-Sanidad", "Dietética", "-|Fútbol", "Técnico Deportivo en Fútbol",
           "-\xC9"
           "dici\xF3n",
           "Diseño", "-Agraria", "Gestión forestal", "-Sanidad", "Higiene bucodental"});
    // Families are numbered in file order: Sanidad 1, |Fútbol 2, Édición 3, Agraria 4, Sanidad 5.
    // The bar (0x7C) sorts after every capital letter, so the second-group family falls after
    // Sanidad and before Édición.
    const ListaFamiliasFP l = FamiliasOrdenadas();
    // Each row is expected to start with "< " and show no bar. Only that prefix of each row is
    // compared, so whatever follows the name goes unchecked.
    const std::vector<std::string> filas{"< Agraria", "< Sanidad", "< Sanidad", "< Fútbol",
                                         "< \xC9"
                                         "dici\xF3n"};
    ASSERT_EQ(l.filas.size(), filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        EXPECT_EQ(l.filas[i].substr(0, filas[i].size()), filas[i]) << i;
    // familia maps each row back to its family number, so the two Sanidad rows give 1 before 5.
    EXPECT_EQ(l.familia, (std::vector<int>{4, 1, 5, 2, 3}));
}

TEST_F(FamiliasFPTest, TitulosDeCadaFamiliaHastaLaUltimaLinea) {
    ponFP({"-A", "a1", "a2", "-B", "-C", "c1", "c2", "c3"});
    // Family 0, and family 4 past the three defined, give no titles. primera is checked only where
    // titles exist.
    const struct {
        int familia, primera, num;
    } casos[] = {{1, 2, 2}, {2, 5, 0}, {3, 6, 3}, {0, 1, 0}, {4, 1, 0}};
    for (const auto& c : casos) {
        const RangoTitulos r = TitulosDeFamilia(c.familia);
        EXPECT_EQ(r.num(), c.num) << c.familia;
        if (c.num > 0) {
            EXPECT_EQ(r.primera, c.primera) << c.familia;
        }
    }
}

TEST_F(FamiliasFPTest, NingunTituloPasaDeLaLinea170) {
    std::vector<std::string> lineas{"-A"};
    for (int i = 0; i < 200; ++i)
        lineas.push_back("t" + std::to_string(i));
    ponFP(lineas);
    EXPECT_EQ(TitulosDeFamilia(1).ultima, MaxLineasFP);
    EXPECT_TRUE(ExplicacionTitulo(171).empty());
    EXPECT_TRUE(RequisitosTitulo(171).empty());
    EXPECT_TRUE(SalidasYModulos(171).empty());
}

TEST_F(FamiliasFPTest, FilasDeLaListaYDeLaRejillaSoloDentro) {
    // FamiliaDeFila counts rows from 1: row 1 reads familias[0] = 4 and row 3 reads familias[2] =
    // 5. Rows 0, 4 and -2 fall outside the three rows and give 0.
    const std::vector<int> familias{4, 1, 5};
    const struct { int fila, familia; } filas[] = {{1, 4}, {3, 5}, {0, 0}, {4, 0}, {-2, 0}};
    for (const auto& c : filas)
        EXPECT_EQ(FamiliaDeFila(familias, c.fila), c.familia) << c.fila;

    // Grid rows count from 0 while TitulosPorFila counts from 1, so row 0 reads t[1] = 2. A zero
    // entry is a centre's row and 999 lies past the three FP lines, so both give 0. Rows at
    // MaxFilasListado or below 0 also give 0.
    ponFP({"-A", "a1", "a2"});
    static TitulosPorFila t{};
    t.fill(0);
    t[1] = 2;   // a title
    t[2] = 0;   // a centre
    t[3] = 999; // past "FP"
    t[MaxFilasListado] = 3;
    const struct {
        int fila, titulo;
    } rejilla[] = {{0, 2}, {1, 0}, {2, 0}, {MaxFilasListado - 1, 3}, {MaxFilasListado, 0}, {-1, 0}};
    for (const auto& c : rejilla)
        EXPECT_EQ(TituloDeFilaRejilla(t, c.fila), c.titulo) << c.fila;
}

TEST_F(FamiliasFPTest, LaImpresionSeAnadeHastaSuCapacidad) {
    ListadoImpreso l;
    // Starting two below capacity, "penultima" fills slot MaxFilasListado - 1, "ultima" fills the
    // last slot and "fuera" is dropped, leaving n at capacity.
    l.n = MaxFilasListado - 2;
    AnadeAImpresion(l, {"penultima", "ultima", "fuera"});
    EXPECT_EQ(l.n, MaxFilasListado);
    EXPECT_EQ(l.lineas[static_cast<std::size_t>(MaxFilasListado)].vista(), "ultima");
    l.n = -5; // read as nothing printed yet
    AnadeAImpresion(l, {"primera"});
    EXPECT_EQ(l.n, 1);
    EXPECT_EQ(l.lineas[1].vista(), "primera");
}

// The listing's title names the kind of title when the cell holds both; a
// long name is never cut for it.
TEST_F(FamiliasFPTest, ElTituloDelListadoNoSeCortaPorSuTipo) {
    const std::string largo = "Mantenimiento de Instalaciones y Equipos del Buque Mercante";
    ponFP({"-Mar", "Pesca", largo});
    // The suffix is " (", Texto(47) and ")". The assertion makes sure the long name plus that
    // suffix really passes 60 characters, so the second case covers a name that cannot take the
    // suffix.
    const std::string tipo = " (" + std::string(Texto(47)) + ")";
    ASSERT_GT(largo.size() + tipo.size(), 60u);
    const struct {
        int titulo;
        std::string celda;
    } casos[] = {{2, "Pesca" + tipo}, {3, largo}};
    for (const auto& c : casos) {
        EXPECT_EQ(ListadoCompletoFP(c.titulo, {}, false, true).impreso.lineas[0].vista(), c.celda);
    }
}

// A sports title (its family marked "|") is no FP title: the listing names
// its own kind, and the families' heading names both while that group is
// there.
TEST_F(FamiliasFPTest, UnTituloDeportivoNoSeLlamaFP) {
    // Both own texts are written before AsignaTextos, so the listing and the heading below have
    // these values to show.
    TablaTextos[static_cast<std::size_t>(TextoPropio::EnsenanzasDeportivas)] = "Deportivas";
    TablaTextos[static_cast<std::size_t>(TextoPropio::FPYDeportivas)] = "FP y Deportivas";
    AsignaTextos();
    ponFP({"-Mar", "Pesca", "-|Deportivas", "Futbol"});
    // ponFP does not touch NumFamiliasGrupo1, so it is recounted after each table. The heading is
    // expected to follow it, falling back to Texto(294) once only first-group families remain.
    NumFamiliasGrupo1 = CuentaFamiliasGrupo1(FamiliasFP, NumFamiliasFP);
    EXPECT_EQ(ListadoCompletoFP(4, {}, false, true).impreso.lineas[0].vista(),
              "Futbol (Deportivas)");
    EXPECT_EQ(ListadoCompletoFP(2, {}, false, true).impreso.lineas[0].vista(),
              "Pesca (" + std::string(Texto(47)) + ")");
    EXPECT_EQ(CabeceraFamilias(), "FP y Deportivas");
    ponFP({"-Mar", "Pesca"});
    NumFamiliasGrupo1 = CuentaFamiliasGrupo1(FamiliasFP, NumFamiliasFP);
    EXPECT_EQ(CabeceraFamilias(), Texto(294));
}

TEST_F(FamiliasFPTest, ExplicacionSoloConPrimeraLinea) {
    ponFP({"-A", "a1", "a2"});
    // Title 2's block has a first line, so the result is six lines: a heading of six spaces plus
    // Texto(271), then five block lines. The sixth block line, "no se ve", is left out.
    ponBloque(2, {"Técnico de laboratorio", "Analista", "", "", "", "no se ve"});
    // Title 3's block opens with an empty line, so it gives no explanation even though its second
    // line has text.
    ponBloque(3, {"", "Analista"});
    const std::vector<std::string> e = ExplicacionTitulo(2);
    ASSERT_EQ(e.size(), 6U);
    EXPECT_EQ(e[0], "      " + std::string(Texto(271)));
    EXPECT_EQ(e[1], "Técnico de laboratorio");
    EXPECT_TRUE(ExplicacionTitulo(3).empty());
}

TEST_F(FamiliasFPTest, RequisitosEnElOrdenDelRegistro) {
    ponFP({"-A", "a1", "a2", "a3"});
    NumReqFP = 4;
    for (int i = 1; i <= 4; ++i)
        TablaReqFP[sz(i)] = "req" + std::to_string(i);
    DatFPR.requisitos[2] = {3, 4, 1, 9}; // 9 is past "REQFP"
    DatFPR.requisitos[3] = {200, 2};     // a count past the record's 20
    // Each record is read as a count followed by indices. Title 2 asks for 3 entries (4, 1 and 9),
    // skips 9, and gives req4 then req1 in the record's order. Title 3's count of 200 reads
    // nothing past the record and gives only req2. Title 4 has no entries.
    EXPECT_EQ(RequisitosTitulo(2), (std::vector<std::string>{"req4", "req1"}));
    EXPECT_EQ(RequisitosTitulo(3), (std::vector<std::string>{"req2"}));
    EXPECT_TRUE(RequisitosTitulo(4).empty());
}

TEST_F(FamiliasFPTest, SalidasYModulosConSusLineasVacias) {
    ponFP({"-A", "a1"});
    // The expected heading is three spaces and Texto(271) with trailing blanks removed, matching
    // how each returned line is trimmed below.
    const std::string r271 = QuitaBlancosFinal("   " + std::string(Texto(271)));
    const struct {
        const char* caso;
        std::vector<std::string> bloque;
        std::vector<std::string> esperado;
    } casos[] = {
        {"five jobs, modules",
         {"j1", "j2", "j3", "j4", "j5", "Módulos:", "m1", "m2"},
         {r271, "j1", "j2", "j3", "j4", "j5", "", "Módulos:", "", "m1", "m2", "", "", ""}},
        {"four jobs: no line before 6",
         {"j1", "j2", "j3", "j4", "", "Módulos:", "m1"},
         {r271, "j1", "j2", "j3", "j4", "", "Módulos:", "", "m1", "", "", "", "", ""}},
        {"full block", {}, {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> bloque = c.bloque;
        std::vector<std::string> esperado = c.esperado;
        // An empty block marks the full case, built here as 25 lines. All 25 appear, with a blank
        // before l6 and another before l7: 28 lines in all, with no padding.
        if (bloque.empty()) {
            for (int i = 1; i <= 25; ++i)
                bloque.push_back("l" + std::to_string(i));
            esperado = {r271};
            for (int i = 1; i <= 25; ++i) {
                if (i == 6 || i == 7)
                    esperado.emplace_back();
                esperado.push_back("l" + std::to_string(i));
            }
        }
        ponBloque(2, bloque);
        std::vector<std::string> l = SalidasYModulos(2);
        // Trailing blanks are stripped so padding lines compare as empty strings.
        for (std::string& s : l)
            s = QuitaBlancosFinal(s);
        EXPECT_EQ(l, esperado) << c.caso;
    }
}

TEST_F(FamiliasFPTest, CabecerasDeRegionEnNegritaSinPasarDeLaTabla) {
    ListadoImpreso l;
    for (int i = 1; i <= 200; ++i)
        l.lineas[sz(i)] = i % 2 ? "***  REGION***" : "centro";
    l.n = 200;
    EXPECT_EQ(MarcaCabecerasRegion(l), 86);
    EXPECT_EQ(l.negritas[5], 1);
    EXPECT_EQ(l.negritas[90], 171);
    l.n = 5000; // a count past the list
    // A count far past the list still gives 86, so marking stops at the table's limit rather than
    // at n.
    EXPECT_EQ(MarcaCabecerasRegion(l), 86);
}

TEST_F(FamiliasFPTest, EmergenteJuntoALaFilaPulsada) {
    // The expected top is y + (fila - filaSuperior) * altoFila, and the height is 20 per title
    // plus 4. Row 4 with 3 titles therefore starts at 142 + 2 * 20 = 182 and is 64 high.
    ListaEnPantalla l;
    l.x = 420;
    l.y = 142;
    l.altoFila = 20;
    l.filaSuperior = 2;
    const struct {
        int fila, titulos;
        bool mitadSuperior;
        QRect esperado;
    } casos[] = {
        {4, 3, true, {95, 182, 320, 64}},                   // top at the row's top
        {20, 5, false, {95, 142 + 18 * 20 - 85, 320, 104}}, // raised by 4 rows and 5
        {2, 40, true, {95, 768 - 804, 320, 804}},           // taller than the surface: top 0
    };
    for (const auto& c : casos) {
        // 768 is the surface height. The 40-title case is 804 high, so its expected top is moved
        // from -36 to 0 before comparing.
        QRect r = GeometriaEmergente(l, c.fila, c.titulos, c.mitadSuperior, 768);
        QRect e = c.esperado;
        if (e.y() < 0)
            e.moveTop(0);
        EXPECT_EQ(r, e) << c.fila;
    }
}

// The fields are modoLocalidades, porLugares, mapaEspanaVisible and listaLugaresVisible, in the
// order printed on failure. The cases read as ordered rules: localities mode gives Lugares
// whatever else holds; por-lugares with the map gives MenuFP, and without it MapaDesdeLugar; map
// with list gives MapaDesdeLista; anything else gives MenuTitulo.
TEST(AtrasFP, PrimerCasoQueCoincide) {
    const struct {
        EstadoAtrasFP e;
        AtrasFP plan;
    } casos[] = {
        {{true, true, false, true}, AtrasFP::Lugares},
        {{true, false, false, false}, AtrasFP::Lugares},
        {{false, true, true, false}, AtrasFP::MenuFP},
        {{false, true, false, true}, AtrasFP::MapaDesdeLugar},
        {{false, true, false, false}, AtrasFP::MapaDesdeLugar},
        {{false, false, true, true}, AtrasFP::MapaDesdeLista},
        {{false, false, true, false}, AtrasFP::MenuTitulo},
        {{false, false, false, false}, AtrasFP::MenuTitulo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PlanAtrasFP(c.e), c.plan) << c.e.modoLocalidades << c.e.porLugares
                                            << c.e.mapaEspanaVisible << c.e.listaLugaresVisible;
}
