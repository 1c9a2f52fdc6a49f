// The bridge screen's and the assistant's lists, built from tables filled in
// code: FP titles by branch, cut-off thresholds, weightings, the FP print
// buffer and the assistant's option table.
#include "core/informa.h"
#include "routes/asistente_datos.h"
#include "routes/pasarela_datos.h"

#include "platform/ficheros.h"
#include "tests/idioma_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace sendalia;
using Lineas = std::vector<std::string>;

namespace {

void llenaFPS(const Lineas& lineas) {
    TablaFPS.vaciar();
    NumFPS = static_cast<int>(lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i)
        TablaFPS[i + 1] = lineas[i];
}

void llenaInforma(const Lineas& lineas) {
    TablaInforma.vaciar();
    NumInforma = static_cast<int>(lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i)
        TablaInforma[i + 1] = lineas[i];
}

void registro(RegIndices& r, const std::vector<int>& v) {
    r = RegIndices{};
    r.b[0] = static_cast<std::uint8_t>(v.size());
    for (std::size_t i = 0; i < v.size() && i < 100; ++i)
        r.b[i + 1] = static_cast<std::uint8_t>(v[i]);
}

} // namespace

TEST(FPS, titlesOfAColumnAreThoseMarkedWithItsDigitAndColumnsOutsideOneToSevenNameNone) {
    llenaFPS({"1      Imagen", "  3    Integración Social", " 2     Dietética", "      7Otro",
              "3      Mal marcado en la columna 1"});
    struct Caso {
        int columna;
        Lineas esperado;
    };
    const Caso casos[] = {
        {1, {"Imagen"}}, {2, {"Dietética"}}, {3, {"Integración Social"}}, {7, {"Otro"}}, {0, {}},
        {8, {}},         {-3, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TitulosFPS(c.columna), c.esperado) << c.columna;
}

TEST(FPS, aGradoListsTheTitlesOfItsBranchAndABranchOutOfRangeListsNothing) {
    // Column 1 is the arts route; branch b is column b + 1.
    llenaFPS({"1      Imagen", "   4   Dietética", "      7Séptima"});
    NumCarreraN = 4;
    RamaCarreraN[1] = 3;
    RamaCarreraN[2] = 7; // its column would be past the seven
    RamaCarreraN[3] = 0; // no branch: not the arts route's titles
    RamaCarreraN[4] = 6;
    EXPECT_EQ(pasarela::TitulosDeGrado(1), Lineas{"Dietética"});
    EXPECT_TRUE(pasarela::TitulosDeGrado(2).empty());
    EXPECT_TRUE(pasarela::TitulosDeGrado(3).empty());
    EXPECT_EQ(pasarela::TitulosDeGrado(4), Lineas{"Séptima"});
    EXPECT_TRUE(pasarela::TitulosDeGrado(5).empty()); // past NumCarreraN
    EXPECT_TRUE(pasarela::TitulosDeGrado(0).empty());
}

TEST(Informa, aTopicTakesOnlyTheLinesOfItsTwoCharacterCode) {
    llenaInforma(
        {" 5uno", "15quince", "5 mal alineado", "30Selectividad", " 5dos", "20compartido"});
    EXPECT_EQ(LineasTema(5), (Lineas{"uno", "dos"}));
    EXPECT_EQ(LineasTema(30), Lineas{"Selectividad"});
    EXPECT_TRUE(LineasTema(21).empty()); // no shared block here
    EXPECT_TRUE(LineasTema(100).empty());
}

class Cortes : public ::testing::Test {
protected:
    void SetUp() override {
        TablaCarreraN.vaciar();
        TablaLugar.vaciar();
        for (int g = 1; g <= MaxGrados; ++g) {
            registro(DatCarnNotas[static_cast<std::size_t>(g)], {});
            registro(DatCarnUniversidades[static_cast<std::size_t>(g)], {});
        }
        TablaLugar[1] = "Universidad de Sevilla   ";
        TablaLugar[2] = "Universidad de Oviedo    ";
        TablaLugar[3] = "Universidad de Vigo      ";
    }
};

TEST_F(Cortes, aGradoIsListedWithTheMarksThatReachTheThresholdAndItsTotalWithoutTens) {
    NumCarreraN = 3;
    TablaCarreraN[1] = "Medicina";
    registro(DatCarnNotas[1], {85, 60, 59, 10});
    registro(DatCarnUniversidades[1], {1, 2, 3, 1});
    TablaCarreraN[2] = "Sin corte";
    registro(DatCarnNotas[2], {10, 10});
    registro(DatCarnUniversidades[2], {1, 2});
    TablaCarreraN[3] = "Historia";
    registro(DatCarnNotas[3], {50, 55});
    registro(DatCarnUniversidades[3], {1, 2});

    pasarela::CortesMayores c;
    pasarela::ListaCortesMayores(60, c);
    ASSERT_EQ(c.numFilas, 1);
    EXPECT_EQ(c.lineas, Lineas{"Medicina   2(3)"});
    EXPECT_EQ(pasarela::UniversidadesDeFila(c, 0),
              (Lineas{"Universidad de Sevilla   85", "Universidad de Oviedo    60"}));
    EXPECT_TRUE(pasarela::UniversidadesDeFila(c, 1).empty());
    EXPECT_TRUE(pasarela::UniversidadesDeFila(c, -1).empty());

    pasarela::ListaCortesMayores(80, c);
    EXPECT_EQ(c.lineas, Lineas{"Medicina   1(3)"});
}

TEST_F(Cortes, everyGradoAndEveryEntryOfAFullRecordFitsAndNameIsCutTo40) {
    NumCarreraN = MaxGrados + 50; // more than the table holds: held to it
    const std::string largo(60, 'x');
    std::vector<int> notas(100, 90), unis(100, 2);
    for (int g = 1; g <= MaxGrados; ++g) {
        TablaCarreraN[static_cast<std::size_t>(g)] = largo;
        registro(DatCarnNotas[static_cast<std::size_t>(g)], notas);
        registro(DatCarnUniversidades[static_cast<std::size_t>(g)], unis);
    }
    DatCarnNotas[7].b[0] = 250; // a count past the record reads as 100
    pasarela::CortesMayores c;
    pasarela::ListaCortesMayores(60, c);
    EXPECT_EQ(c.numFilas, MaxGrados);
    EXPECT_EQ(c.lineas.front(), std::string(40, 'x') + "   100(100)");
    EXPECT_EQ(pasarela::UniversidadesDeFila(c, MaxGrados - 1).size(), 100u);
    EXPECT_EQ(c.filas[7].cuenta, 100);
}

class Ponderaciones : public ::testing::Test {
protected:
    void SetUp() override {
        TablaPonderaciones.b.fill(0);
        NumUniversidadesP = 2;
        NumGradosP = 3;
        NumMateriasP = 3;
        for (int i = 0; i < 3; ++i) {
            GradosP[static_cast<std::size_t>(i)] = "Grado " + std::to_string(i + 1);
            MateriasP[static_cast<std::size_t>(i)] = "Materia " + std::to_string(i + 1);
        }
        RamaGradoP = {};
        RamaGradoP[0] = 2;
        RamaGradoP[1] = 5;
        RamaGradoP[2] = 2;
        pon(1, 2, 1, 20);
        pon(1, 2, 2, 10);
        pon(1, 2, 3, 15);
        pon(1, 3, 1, 20);
        pon(2, 2, 1, 10);
    }
    static void pon(int u, int g, int s, int peso) {
        TablaPonderaciones.b[static_cast<std::size_t>((u - 1) * 2400 + (g - 1) * 24 + s - 1)] =
            static_cast<std::uint8_t>(peso);
    }
};

TEST_F(Ponderaciones, weightsSortIntoTheirThreeListsForTheChosenUniversityOnly) {
    const auto p = pasarela::PesosDeGrado(1, 2);
    EXPECT_EQ(p.de20, Lineas{"Materia 1"});
    EXPECT_EQ(p.de10, Lineas{"Materia 2"});
    EXPECT_EQ(p.de15, Lineas{"Materia 3"});
    const auto m = pasarela::PesosDeMateria(1, 1);
    EXPECT_EQ(m.de20, (Lineas{"Grado 2", "Grado 3"}));
    EXPECT_EQ(pasarela::PesosDeMateria(2, 1).de10, Lineas{"Grado 2"});
}

TEST_F(Ponderaciones, noUniversityChosenOrNumbersOutsideTheWeightTableShowNothing) {
    struct Caso {
        int universidad, grado;
    };
    for (const Caso c : {Caso{0, 2}, Caso{3, 2}, Caso{21, 2}, Caso{1, 0}, Caso{1, 101}}) {
        const auto p = pasarela::PesosDeGrado(c.universidad, c.grado);
        EXPECT_TRUE(p.de20.empty() && p.de10.empty() && p.de15.empty())
            << c.universidad << " " << c.grado;
    }
    EXPECT_TRUE(pasarela::PesosDeMateria(0, 1).de20.empty());
    EXPECT_TRUE(pasarela::PesosDeMateria(1, 25).de20.empty());
    // More subjects than the table's 24: the ones past it weigh nothing.
    NumMateriasP = 30;
    MateriasP[24] = "Materia 25";
    EXPECT_EQ(pasarela::PesosDeGrado(1, 2).de20, Lineas{"Materia 1"});
}

TEST_F(Ponderaciones, gradosOfABranchOrAllOfThem) {
    EXPECT_EQ(pasarela::GradosDeRama(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(pasarela::GradosDeRama(0), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(pasarela::GradosDeRama(4).empty());
}

TEST_F(Ponderaciones, branchChoicesAndThePromptLoseTheirTrailingBlanks) {
    TablaTextos.vaciar();
    TablaTextos[40] = "Elige   ";
    TablaTextos[523] = "Todas  ";
    for (int n = 515; n <= 519; ++n)
        TablaTextos[static_cast<std::size_t>(n)] = "Rama " + std::to_string(n - 514) + " ";
    AsignaTextos();
    EXPECT_EQ(pasarela::RamasPonderacion(),
              (Lineas{"Todas", "Rama 1", "Rama 2", "Rama 3", "Rama 4", "Rama 5"}));
    EXPECT_EQ(pasarela::AvisoRamas(), "Elige - Todas");
}

TEST_F(Ponderaciones, rowColoursFollowEachListsOwnRule) {
    RamaGradoP[3] = 4;
    struct Caso {
        int grado;
        bool naranja;
    };
    for (const Caso c : {Caso{1, true}, Caso{2, false}, Caso{4, true}, Caso{5, false},
                         Caso{0, false}, Caso{101, false}})
        EXPECT_EQ(pasarela::NaranjaEnPonderacion(c.grado), c.naranja) << c.grado;

    struct Fila {
        const char* texto;
        bool ejemploFP, selectividad;
    };
    for (const Fila f : {Fila{"-Familia", true, false}, Fila{" Nota", false, true},
                         Fila{"Nota - 7", false, false}, Fila{"", false, false}}) {
        EXPECT_EQ(pasarela::GranateEnEjemploFP(f.texto), f.ejemploFP) << f.texto;
        EXPECT_EQ(pasarela::GranateEnSelectividad(f.texto), f.selectividad) << f.texto;
    }
}

TEST(ImpresionFP, bufferHoldsHeadingGradoTitlesAndExampleWithTheBoldLines) {
    TablaTextos.vaciar();
    for (int n = 697; n <= 749; ++n)
        TablaTextos[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
    TablaTextos[717] = "Titulo";
    TablaTextos[718] = "Subtitulo";
    AsignaTextos();
    const auto ejemplo = pasarela::EjemploFP();
    EXPECT_EQ(ejemplo.back(), "       7+(9*0,2)+(8*0,2) = 10,4");
    EXPECT_EQ(ejemplo[ejemplo.size() - 6], "       7+(9*0,1)+(8*0,1) = 8,7");
    const ListadoImpreso l = pasarela::ImpresionPasarelaFP(
        "Medicina", "Titulos:", {"Imagen", "-Familia"}, {"-Ejemplo", "linea"});
    EXPECT_EQ(l.n, 9);
    EXPECT_EQ(l.lineas[0], "Titulo");
    EXPECT_EQ(l.lineas[1], "Subtitulo");
    EXPECT_EQ(l.lineas[2], "Medicina");
    EXPECT_EQ(l.lineas[4], "Titulos:");
    EXPECT_EQ(l.lineas[9], "linea");
    EXPECT_EQ(l.negritas[0], 3);
    EXPECT_EQ(l.negritas[1], 2);
    EXPECT_EQ(l.negritas[2], 6);
    EXPECT_EQ(l.negritas[3], 8);
}

TEST(Asistente, everyOptionOfEveryLevelOpensItsScreenOrStaysInTheAssistant) {
    const std::vector<std::string> quedan = {"BotDiversi", "BotFP2"};
    for (int nivel : {2, 3, 4, 6, 7, 8}) {
        const auto botones = asistente::BotonesDeNivel(nivel);
        EXPECT_FALSE(botones.empty()) << nivel;
        for (const char* b : botones) {
            const bool queda = std::find(quedan.begin(), quedan.end(), b) != quedan.end();
            EXPECT_EQ(asistente::PeticionDeOpcion(b).has_value(), !queda) << b;
        }
    }
    EXPECT_TRUE(asistente::BotonesDeNivel(5).empty());
    EXPECT_FALSE(asistente::PeticionDeOpcion("Nadie").has_value());

    const auto gm = asistente::PeticionDeOpcion("BtGM");
    ASSERT_TRUE(gm && std::holds_alternative<ui::IrFPGradoMedio>(*gm));
    EXPECT_TRUE(std::get<ui::IrFPGradoMedio>(*gm).introHelicoptero);
    const auto cues = asistente::PeticionDeOpcion("BcBachi");
    ASSERT_TRUE(cues && std::holds_alternative<ui::IrItinerarios>(*cues));
    EXPECT_TRUE(std::get<ui::IrItinerarios>(*cues).cuestionario);
    const auto consejo = asistente::PeticionDeOpcion("BConsejoAsis");
    ASSERT_TRUE(consejo && std::holds_alternative<ui::IrExplorador>(*consejo));
    EXPECT_EQ(std::get<ui::IrExplorador>(*consejo).vista, ui::IrExplorador::Vista::Cuestionario);
    EXPECT_TRUE(std::holds_alternative<ui::IrPasarela>(*asistente::PeticionDeOpcion("BotFP")));
}

TEST(Asistente, markerFlightsStartWhereTheirLevelIs) {
    struct Caso {
        int flecha, nivel, arriba, dy;
    };
    const Caso casos[] = {{2, 2, 100, 0}, {3, 3, 200, 0}, {4, 4, 275, 2},
                          {6, 6, 60, 0},  {7, 7, 50, 2},  {8, 8, 50, 2}};
    for (const auto& c : casos) {
        const auto v = asistente::VueloDeFlecha(c.flecha, 100, 200, 50);
        ASSERT_TRUE(v) << c.flecha;
        EXPECT_EQ(v->nivel, c.nivel);
        EXPECT_EQ(v->arriba, c.arriba) << c.flecha;
        EXPECT_EQ(v->dy, c.dy) << c.flecha;
    }
    EXPECT_FALSE(asistente::VueloDeFlecha(5, 0, 0, 0));
}

TEST(Asistente, theGradoMedioListStartsWithItsFixedLinesThenTopic19) {
    TablaTextos.vaciar();
    for (int n = 480; n <= 483; ++n)
        TablaTextos[static_cast<std::size_t>(n)] = "L" + std::to_string(n);
    AsignaTextos();
    llenaInforma({"19prueba", "34diversificacion", "19edad"});
    EXPECT_EQ(asistente::ListaGradoMedioASuperior(),
              (Lineas{"L480", "L481", "L482", "", "L483", "prueba", "edad"}));
    EXPECT_EQ(asistente::ListaDiversificacion(), Lineas{"diversificacion"});
}

TEST(Asistente, textsJoinTheirLinesAndTheStartTextIsCutBeforeItsLastLine) {
    TablaTextos.vaciar();
    for (int n = 457; n <= 510; ++n)
        TablaTextos[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
    AsignaTextos();
    auto t = asistente::TextosAsistente();
    EXPECT_EQ(t[1], "T498\nT499");
    EXPECT_EQ(t[10], t[1]);
    EXPECT_EQ(t[2], "T492");
    EXPECT_EQ(t[11], t[2]);
    EXPECT_EQ(t[6], "T494\nT495\nT496\nT497");
    EXPECT_EQ(t[12], "T484");
    EXPECT_EQ(t[19], "T457\n\nT458\nT459\nT460\n\nT461\nT462\nT463\nT464\nT465");

    // Every line at its slot's full width: as much as the start text keeps.
    std::size_t largo = 10; // the line ends and the two blank lines
    for (int n = 457; n <= 464; ++n) {
        TablaTextos[static_cast<std::size_t>(n)] = std::string(AnchoTexto(n), 'x');
        largo += static_cast<std::size_t>(AnchoTexto(n));
    }
    ASSERT_GE(largo, 250u);
    AsignaTextos();
    t = asistente::TextosAsistente();
    EXPECT_EQ(t[19].size(), 250u + 4u);
    EXPECT_EQ(t[19].substr(250), "T465");
}

TEST(Asistente, aLevelTickerWaitsClimbsBlinksAndStartsAgainUnderTheBox) {
    constexpr int alto = 100, caja = 140;
    struct Caso {
        int cuenta, arriba;
        asistente::TickTicker esperado;
    };
    const Caso casos[] = {
        {0, caja, {1, caja, false, false, false}},   // waits
        {2, caja, {3, caja, false, true, false}},    // blinks every third tick
        {5, caja, {6, caja - 2, true, true, false}}, // climbs from the sixth
        {10, -48, {11, -50, true, false, false}},    // half of it still in the box
        {10, -49, {0, caja, true, false, true}},     // gone: the next level
        {2, -60, {0, caja, false, true, true}},      // already gone while waiting
    };
    for (const auto& c : casos) {
        const auto t = asistente::AvanzaTicker(c.cuenta, c.arriba, alto, caja);
        EXPECT_EQ(t.cuenta, c.esperado.cuenta) << c.cuenta << " " << c.arriba;
        EXPECT_EQ(t.arriba, c.esperado.arriba) << c.cuenta << " " << c.arriba;
        EXPECT_EQ(t.mueve, c.esperado.mueve) << c.cuenta << " " << c.arriba;
        EXPECT_EQ(t.alternaFlecha, c.esperado.alternaFlecha) << c.cuenta << " " << c.arriba;
        EXPECT_EQ(t.fin, c.esperado.fin) << c.cuenta << " " << c.arriba;
    }
    EXPECT_EQ(asistente::EntradaDeTicker(asistente::Panel::Eso, 2), 2);
    EXPECT_EQ(asistente::EntradaDeTicker(asistente::Panel::Bachillerato, 2), 11);
}

TEST(Asistente, theStartTextClimbsAndComesBackUnderItsBoxOnceWhollyAbove) {
    struct Caso {
        int arriba, alto, esperado;
    };
    const Caso casos[] = {
        {250, 330, 248}, {-327, 330, -329}, {-328, 330, 250}, {2, 0, 250}, {3, 0, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(asistente::SubeTextoInicio(c.arriba, c.alto, 250), c.esperado)
            << c.arriba << " " << c.alto;
}

// The installed "INFORMA" and "FPS" in the four languages: the same marks
// and topics in every copy, every reader's column holds titles, nobody's
// column stays blank.
TEST(InstalacionPasarela, everyLanguageCopyHasTheSameMarksAndTheTopicsTheScreensRead) {
    const QString anterior = plataforma::carpetaBase();
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    std::vector<std::string> marcas0;
    for (const char* carpeta : {"", "catVal\\", "galego\\", "euskera\\"}) {
        const prueba::EnIdioma idioma(Idioma{*carpeta != '\0', carpeta});
        Terminar = false;
        CargaInformaFPS();
        EXPECT_FALSE(Terminar) << carpeta;
        std::vector<std::string> marcas;
        for (int n = 1; n <= NumFPS; ++n)
            marcas.emplace_back(TablaFPS[static_cast<std::size_t>(n)].columnas(1, 7));
        if (marcas0.empty())
            marcas0 = marcas;
        EXPECT_EQ(marcas, marcas0) << carpeta;
        for (int c = 1; c <= 6; ++c)
            EXPECT_FALSE(TitulosFPS(c).empty()) << carpeta << c;
        EXPECT_TRUE(TitulosFPS(7).empty()) << carpeta;
        for (int tema : {19, 30, 34})
            EXPECT_GE(LineasTema(tema).size(), 5u) << carpeta << tema;
    }
    plataforma::establecerCarpetaBase(anterior);
}
