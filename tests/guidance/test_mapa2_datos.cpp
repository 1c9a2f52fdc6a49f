// The FP Grado Medio screen's families, helicopter, questionnaire and
// prints, without a display, over a small "FP2" and "CUESGM" filled here
// and texts whose slot N reads "T<N>".
#include "guidance/mapa2_datos.h"

#include "core/itinerario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sendalia;
using namespace gradomedio;

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// Families out of alphabetical order, the last one of the second group.
const char* const kFP2[] = {"-Sanidad",   "Enfermeria", "Farmacia", "Emergencias", "-Agraria",
                            "Jardineria", "Forestal",   "-|Zeta",   "Zeta uno",    "Zeta dos"};

class Datos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int i = 1; i <= UltimoTexto; ++i)
            TablaTextos[sz(i)] = "T" + std::to_string(i);
        AsignaTextos();
    }
    void SetUp() override {
        // As the loader leaves them: the lines, the headings and their lines.
        TablaFP2.vaciar();
        TablaFamiliasFP2.vaciar();
        LineasFamiliasFP2.fill(0);
        NumFP2 = 0;
        NumFamiliasFP2 = 0;
        for (const char* l : kFP2) {
            TablaFP2[sz(++NumFP2)] = std::string_view(l);
            if (l[0] == '-') {
                TablaFamiliasFP2[sz(++NumFamiliasFP2)] = std::string_view(l + 1);
                LineasFamiliasFP2[sz(NumFamiliasFP2)] = NumFP2;
            }
        }
        CierraFamiliasFP2();
        // Statements: code, first area digit, second area digit, text.
        const char* const frases[] = {"1T10Cuidar enfermos", "2Z00Analizar muestras",
                                      "1221Plantar arboles", "3330Cosas del grupo tres"};
        TablaCUESGM.vaciar();
        NumFrasesGM = 0;
        for (const char* f : frases) {
            ++NumFrasesGM;
            TablaCUESGM[sz(NumFrasesGM)] = std::string_view(f);
            AreaFraseGM[sz(NumFrasesGM)] = static_cast<std::uint8_t>(f[2] - '0');
            SegundaAreaFraseGM[sz(NumFrasesGM)] = static_cast<std::uint8_t>(f[3] - '0');
        }
    }
};

} // namespace

TEST_F(Datos, everyFamilyHoldsTheTitlesUpToTheNextHeadingAndTheLastOneToTheEnd) {
    struct Caso {
        int familia, primera, num;
    };
    const Caso casos[] = {{1, 2, 3}, {2, 6, 2}, {3, 9, 2}, {0, 1, 0}, {4, 1, 0}};
    for (const Caso& c : casos) {
        const RangoTitulos r = TitulosDeFamilia(c.familia);
        EXPECT_EQ(r.num(), c.num) << "family " << c.familia;
        if (c.num) {
            EXPECT_EQ(r.primera, c.primera) << "family " << c.familia;
        }
    }
    EXPECT_EQ(LineasFamiliasFP2[3], 8) << "the last family keeps its heading";
}

TEST_F(Datos, theFamiliesListIsSortedAndTheSecondGroupLosesItsMark) {
    const ListaFamilias l = FamiliasOrdenadas();
    EXPECT_EQ(l.filas, (std::vector<std::string>{"< Agraria", "< Sanidad", "< Zeta"}));
    EXPECT_EQ(l.familia, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(NombreFamilia(3), "Zeta");
}

TEST_F(Datos, aTitleShowsItsJobsAndSubjectsFromItsOwnBlockAndTheCommonRequirements) {
    AsignaturasGM.vaciar();
    AsignaturasGM[10][1] = std::string_view("Puesto uno");
    AsignaturasGM[10][6] = std::string_view("Modulo uno");
    AsignaturasGM[10][25] = std::string_view("Modulo ultimo");
    TablaInforma.vaciar();
    TablaInforma[1] = std::string_view("17Graduado en ESO");
    TablaInforma[2] = std::string_view("18Otra cosa");
    TablaInforma[3] = std::string_view("17Prueba de acceso");
    NumInforma = 3;
    EXPECT_EQ(Requisitos(), (std::vector<std::string>{"Graduado en ESO", "Prueba de acceso"}));
    ASSERT_EQ(Puestos(10).size(), 5u);
    EXPECT_EQ(Puestos(10)[0], "Puesto uno");
    ASSERT_EQ(Asignaturas(10).size(), 20u);
    EXPECT_EQ(Asignaturas(10).front(), "Modulo uno");
    EXPECT_EQ(Asignaturas(10).back(), "Modulo ultimo");
    EXPECT_EQ(ExplicacionTitulo(10).front(), "    T271");
    EXPECT_TRUE(Puestos(11).empty()) << "past the last line of FP2";
}

TEST_F(Datos, theHelicopterMakesTwoFlightsOf36MovesEachCarryingOneGrowingButton) {
    Helicoptero h;
    const QSize guardado(140, 40); // width of botLug2, height of botTit2
    std::vector<MovimientoHeli> aterrizajes;
    int movimientos = 0, arranques = 0;
    QRect anterior;
    for (int tick = 0; tick < 200; ++tick) {
        const MovimientoHeli m = AvanzaHelicoptero(h, guardado);
        if (m.fin)
            break;
        ++movimientos;
        arranques += m.arrancaMotor;
        EXPECT_GE(m.rectBoton.width(), 0);
        EXPECT_GE(m.rectBoton.height(), 0);
        if (h.paso > 1) {
            EXPECT_EQ(m.rectBoton.width() - anterior.width(), 3);
            EXPECT_EQ(m.rectBoton.height() - anterior.height(), 1);
        }
        anterior = m.rectBoton;
        if (m.aterriza)
            aterrizajes.push_back(m);
    }
    EXPECT_EQ(movimientos, 2 * PasosVuelo);
    EXPECT_EQ(arranques, 2) << "the engine starts with each flight";
    ASSERT_EQ(aterrizajes.size(), 2u);
    EXPECT_EQ(aterrizajes[0].boton, 1);
    EXPECT_EQ(aterrizajes[1].boton, 2);
    EXPECT_EQ(aterrizajes[0].fase, 1);
    // First landing: step 36 of a swing of 40; the button drops 20 higher.
    EXPECT_EQ(aterrizajes[0].posicion, QPoint(492, 258));
    EXPECT_EQ(aterrizajes[0].rectBoton, QRect(192, 238, 143, 41));
    EXPECT_EQ(h.fase, 3);
    EXPECT_EQ(h.tramo, 2 * CrecimientoTramo);
    EXPECT_TRUE(AvanzaHelicoptero(h, guardado).fin) << "phase 3 moves nothing";
}

TEST_F(Datos, aSmallStoredButtonNeverGetsANegativeSize) {
    Helicoptero h;
    const MovimientoHeli m = AvanzaHelicoptero(h, QSize(10, 5));
    EXPECT_EQ(m.rectBoton.size(), QSize(0, 0));
}

TEST_F(Datos, theBubblesTakeThreeTextsPerPhase) {
    EXPECT_EQ(TextosBocadillo(1), (std::array<std::string, 3>{"T154", "T155", "T156"}));
    EXPECT_EQ(TextosBocadillo(3), (std::array<std::string, 3>{"T160", "T161", "T162"}));
    EXPECT_EQ(TextosBocadillo(4), (std::array<std::string, 3>{}));
    EXPECT_EQ(RectBocadillo(QPoint(100, 100)), QRect(QPoint(65, 40), QPoint(160, 95)));
}

TEST_F(Datos, statementsAreListedOnceByTheirFirstAreaOrANonZeroSecondOne) {
    struct Caso {
        std::vector<int> areas;
        std::vector<int> frases;
    };
    const Caso casos[] = {
        {{1}, {1, 3}},    // statement 3 through its second area
        {{0}, {2}},       // area 10 as a first area; second areas of 0 do not count
        {{2, 1}, {1, 3}}, // statement 3 matches both, listed once, in file order
        {{3, 0}, {2, 4}}, {{}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FrasesDeAreas(c.areas), c.frases) << "areas " << c.areas.size();
    EXPECT_EQ(TextoFrase(3), "Plantar arboles");
    EXPECT_EQ(CodigoFrase(2), "2Z");
    EXPECT_EQ(DigitoDeArea(10), 0);
    EXPECT_EQ(FilaDeDigito(0), 10);
}

TEST_F(Datos, codesFlagTheirTitlesAndCodesOutsideTheTablesFlagNothing) {
    struct Caso {
        const char* codigo;
        std::vector<int> titulos; // FP2 lines of the flagged titles
    };
    const Caso casos[] = {
        {"1T", {2, 3, 4}}, {"2Z", {6, 7}}, {"12", {3}},
        {"3Z", {9, 10}},   {"24", {}}, // the family has two titles
        {"4T", {}},                    // no fourth family
        {"A1", {}},                    // family 10
        {"V1", {}},                    // past "U"
        {"01", {}},                    // "0" names no family
        {"1X", {}},                    // no such title mark
        {"1", {}},                     // too short
    };
    for (const Caso& c : casos) {
        MarcasGM m;
        DecodificaCodigoGM(c.codigo, m);
        std::vector<int> titulos;
        int familias = 0;
        for (const FilaResultado& f : ResultadoGM(m))
            f.titulo ? titulos.push_back(f.titulo) : void(++familias);
        EXPECT_EQ(titulos, c.titulos) << c.codigo;
        EXPECT_EQ(familias, c.titulos.empty() ? 0 : 1) << c.codigo;
    }
}

TEST_F(Datos, theResultListsFamiliesInTheirOrderEachFollowedByItsTitles) {
    MarcasGM m;
    DecodificaCodigoGM("2Z", m);
    DecodificaCodigoGM("13", m);
    DecodificaCodigoGM("11", m);
    const std::vector<FilaResultado> r = ResultadoGM(m);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].texto, " - T583Sanidad");
    EXPECT_EQ(r[0].titulo, 0);
    EXPECT_EQ(r[1].texto, "Enfermeria");
    EXPECT_EQ(r[2].titulo, 4);
    EXPECT_EQ(r[3].texto, " - T583Agraria");
    EXPECT_EQ(r[4].titulo, 6);
    EXPECT_EQ(r[5].titulo, 7);
}

TEST_F(Datos, goingBackToTheStatementsAndForwardAppendsANewSectionWhoseBoldLinesWin) {
    ListadoImpreso l = IniciaImpresionCuestionario({"Area uno", "Area dos"});
    const auto& b = l.lineas;
    const auto& negritas = l.negritas;
    EXPECT_EQ(l.n, 4);
    EXPECT_EQ(b[1], "T594");
    EXPECT_EQ(negritas[1], 1);
    AnadeFrasesCuestionario(l, {"Frase a"});
    AnadeFrasesCuestionario(l, {"Frase b", "Frase c"});
    EXPECT_EQ(negritas[0], 3);
    EXPECT_EQ(b[sz(negritas[2])], "T595");
    EXPECT_EQ(b[sz(negritas[2] + 2)], "Frase b");
    EXPECT_EQ(negritas[3], l.n);
    EXPECT_GT(negritas[2], 9) << "the newer section";
    // The chosen title replaces whatever followed the statements.
    AnadeCentrosCuestionario(l, "Farmacia", {"IES Uno", "IES Dos"});
    EXPECT_EQ(b[sz(negritas[3])], "T592: Farmacia");
    EXPECT_EQ(b[sz(negritas[3] + 2)], "T593:");
    EXPECT_EQ(b[sz(l.n)], "IES Dos");
    const int tras = l.n;
    AnadeCentrosCuestionario(l, "Enfermeria", {"IES Tres"});
    EXPECT_EQ(l.n, tras - 1) << "a second title starts at the same line";
}

TEST_F(Datos, theBufferStopsAtItsCapacity) {
    ListadoImpreso l = IniciaImpresionCuestionario({});
    AnadeFrasesCuestionario(l, std::vector<std::string>(1400, "Frase"));
    EXPECT_EQ(l.n, static_cast<int>(TablaImpresion::capacidad));
    int fuera = -3;
    Anade(l.lineas, fuera, "x");
    EXPECT_EQ(fuera, -3);
}

// A title of the second group is a sports title, not FP: its print says so,
// and the families' heading names both kinds while that group is there.
TEST_F(Datos, aSportsTitlePrintsItsOwnKindAndTheHeadingNamesBoth) {
    TablaTextos[static_cast<std::size_t>(TextoPropio::EnsenanzasDeportivas)] = "T765";
    TablaTextos[static_cast<std::size_t>(TextoPropio::FPYDeportivas)] = "T766";
    AsignaTextos();
    EXPECT_EQ(ImprimeTituloGM(9, "Zeta uno", {}, false).impreso.lineas[0], "Zeta uno (T765)");
    EXPECT_EQ(ImprimeTituloGM(3, "Farmacia", {}, false).impreso.lineas[0], "Farmacia (T113)");
    EXPECT_EQ(CabeceraFamilias(), "T766");
    EXPECT_EQ(ClaseTitulosDeLugar(), "T766");
    NumFamiliasFP2Grupo1 = NumFamiliasFP2; // no second group
    EXPECT_EQ(CabeceraFamilias(), "T294");
    EXPECT_EQ(ClaseTitulosDeLugar(), "T113");
}

TEST_F(Datos, aTitlePrintHasItsThreeBoldSectionsAndDropsTheSubjectsPadding) {
    AsignaturasGM.vaciar();
    AsignaturasGM[2][1] = std::string_view("Puesto");
    AsignaturasGM[2][6] = std::string_view("Modulo A");
    AsignaturasGM[2][7] = std::string_view("Modulo B");
    TablaInforma.vaciar();
    TablaInforma[1] = std::string_view("17Requisito");
    NumInforma = 1;
    const ImpresionTitulo r = ImprimeTituloGM(2, "Enfermeria", {}, false);
    EXPECT_FALSE(r.pideRegiones);
    const auto& b = r.impreso.lineas;
    const auto& negritas = r.impreso.negritas;
    EXPECT_EQ(b[0], "Enfermeria (T113)");
    EXPECT_EQ(b[sz(negritas[1])], "** T29 **");
    EXPECT_EQ(b[sz(negritas[1] + 1)], "Requisito");
    EXPECT_EQ(b[sz(negritas[2])], "** T199 **");
    EXPECT_EQ(b[sz(negritas[3])], "** T312 **");
    EXPECT_EQ(negritas[0], 3);
    // 20 subject lines, 11 blanks dropped: 9 remain.
    const int s = negritas[3];
    EXPECT_EQ(b[sz(s + 2)], "Modulo B");
    EXPECT_EQ(b[sz(s + 10)], std::string(34, '_'));
    EXPECT_EQ(b[sz(s + 12)], "-T317");
    // No region was chosen: one more line says so instead of ending the section empty.
    EXPECT_EQ(r.impreso.n, s + 14);
}
