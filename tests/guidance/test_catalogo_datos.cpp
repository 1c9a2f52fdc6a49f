// The catalogue's logic without a window, over small tables set here (UI
// text N reads "T<N>"): which studies each column lists for a family, the
// detail box of each kind of study, the two printed forms, the buffer's
// limits and the two loaders.
#include "guidance/catalogo_datos.h"

#include "core/enlace.h"
#include "platform/errores.h"
#include "tests/guidance/pantalla_prueba.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"
#include "ui/listados.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sendalia;
using namespace catalogo;

namespace {

template <class T> void pon(T& tabla, int& cuenta, std::initializer_list<const char*> lineas) {
    tabla.vaciar();
    cuenta = 0;
    for (const char* l : lineas)
        tabla[static_cast<std::size_t>(++cuenta)] = std::string_view(l);
}

RegIndices registro(std::initializer_list<int> items) {
    RegIndices r;
    for (int i : items)
        r.b[++r.b[0]] = static_cast<std::uint8_t>(i);
    return r;
}

class Catalogo : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::textosNumerados(carpeta);

        // Line 2 carries A in both degree positions; line 3 is too short
        // for an FP2 letter; line 4 names a Grado Superior title past "FP"
        // and line 5 a degree past "CARRERA".
        pon(d.indices, d.numIndices, {"A B", "AABA A", "B A", "  A5", "A"});
        pon(TablaCarrera, NumCarrera, {"Medicina", "Derecho", "Fisica", "Quimica"});
        pon(TablaFP, NumFP, {"Animacion", "Dietetica", "Estetica"});
        pon(TablaFP2, NumFP2, {"Cocina GM", "Farmacia GM", "Jardineria GM", "Laboratorio GM"});
        pon(TablaFpip, NumFpip, {"A-Familia A", "AAyudante de cocina", "BAuxiliar", "AOperario"});
        pon(TablaCertifica, NumCertifica, {"A-Familia A", "ACamarero", "BSocorrista"});

        DatCarRequisitos = {};
        DatCarSalidas = {};
        DificultadCarrera.fill(0);
        DatFPR = TablasDatFPR{};
        pon(TablaRequisit, NumRequisit, {});
        for (int i = 1; i <= 40; ++i)
            TablaRequisit[static_cast<std::size_t>(i)] = "Req " + std::to_string(i);
        NumRequisit = 40;
        pon(TablaSalidas, NumSalidas, {});
        for (int i = 1; i <= 20; ++i)
            TablaSalidas[static_cast<std::size_t>(i)] = "Sal " + std::to_string(i);
        NumSalidas = 20;
        DatCarRequisitos[2] = registro({3, 34, 1});
        DatCarSalidas[2] = registro({13, 14, 2});
        DificultadCarrera[2] = 3;

        pon(TablaReqFP, NumReqFP, {"R1", "R2", "R3", "R4", "R5"});
        DatFPR.requisitos[2] = {4, 1, 2, 3, 4};
        AsignaturasFP.vaciar();
        AsignaturasGM.vaciar();
        for (int k = 1; k <= 5; ++k) {
            AsignaturasFP[2][static_cast<std::size_t>(k)] = "Empleo FP " + std::to_string(k);
            AsignaturasGM[2][static_cast<std::size_t>(k)] =
                k == 3 ? "" : "Empleo GM " + std::to_string(k);
        }
        AsignaturasFP[2][6] = "Asignatura";

        pon(TablaInforma, NumInforma, {"17Acceso GM", "38Edad", "38   ", "39General", "17Prueba"});
        TablaIPmodulos.vaciar();
        TablaIPmodulos[11] = "Cocina basica";
        TablaIPmodulos[12] = "     oculto";
        TablaIPmodulos[13] = "Servicio";
        TablaIPmodulos[16] = "Segunda mitad";

        NumIPmodulos = 20;
        TablaCertificaH.vaciar();
        NumCertificaH = NumCertifica;
        TablaCertificaH[2] = std::string_view("BA 540 Sirve en sala");
        TablaCertificaH[3] = std::string_view("");
        LeyendaCertificados = {};
        LeyendaCertificados[1] = std::string_view("AGraduado en ESO");
        LeyendaCertificados[2] = std::string_view("BNivel 2");
        LeyendaCertificados[3] = std::string_view("AO prueba de acceso");
    }

    std::vector<int> lineasDe(int a, char letra) {
        std::vector<int> r;
        for (const Fila& f : BuscaTitulosFamilia(d, a, letra))
            r.push_back(f.linea);
        return r;
    }

    static std::vector<std::string> textos(const Detalle& detalle) {
        std::vector<std::string> r;
        for (const auto& l : detalle)
            r.push_back(l.encabezado ? "[" + l.texto + "]" : l.texto);
        return r;
    }

    const std::array<std::string, NumColumnas> rotulos{"Carreras", "Superior", "Medio", "PCPI",
                                                       "Certificados"};
    prueba::CarpetaTemporal carpeta;
    DatosCatalogo d;
};

struct CasoColumna {
    const char* nombre;
    int columna;
    char letra;
    std::vector<int> lineas;
};

} // namespace

TEST_F(Catalogo, eachColumnListsTheStudiesOfTheFamilyOnce) {
    const CasoColumna casos[] = {
        {"degreeWithTheLetterTwiceOnce", Carreras, 'A', {1, 2}},
        {"secondPositionOfAPair", Carreras, 'B', {3}},
        {"superiorPairIsCharacters3And4", GradoSuperior, 'B', {1, 2}},
        {"shortLineGivesNoMedioLetter", GradoMedio, 'A', {2}},
        {"studyPastItsTableIsNotListed", GradoSuperior, 'A', {2, 3}},
        {"programmeHeadingsNeverListed", Programas, 'A', {2, 4}},
        {"certificateHeadingsNeverListed", Certificados, 'A', {2}},
        {"noStudiesOfAnUnknownFamily", Carreras, 'Z', {}},
        {"columnOutsideTheFive", 5, 'A', {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(lineasDe(c.columna, c.letra), c.lineas) << c.nombre;
}

// The sports titles (a family heading marked "|") are no FP: in an FP
// column they come after the family's FP titles, under a heading row of
// line 0 that opens no detail and prints as a heading.
TEST_F(Catalogo, sportsTitlesFollowTheFPOnesUnderTheirOwnHeading) {
    TablaTextos[static_cast<std::size_t>(TextoPropio::EnsenanzasDeportivas)] = "T765";
    AsignaTextos();
    pon(TablaFP2, NumFP2, {"-|Deportivas", "Futbol GM", "-Actividades", "Conduccion GM"});
    pon(d.indices, d.numIndices, {"", "    A", "", "    A"});
    std::vector<std::pair<std::string, int>> filas;
    for (const Fila& f : BuscaTitulosFamilia(d, GradoMedio, 'A'))
        filas.emplace_back(f.texto, f.linea);
    EXPECT_EQ(filas, (std::vector<std::pair<std::string, int>>{
                         {"Conduccion GM", 4}, {"T765:", 0}, {"Futbol GM", 2}}));
    const Impreso corta = ImpresionCorta(d, 'A', "Familia", rotulos);
    EXPECT_NE(std::find(corta.lineas.begin(), corta.lineas.end(), " T765:"), corta.lineas.end());
    const Impreso detallada = ImpresionDetallada(d, 'A', "Familia", rotulos);
    const auto cabecera = std::find(detallada.lineas.begin(), detallada.lineas.end(), " T765:");
    ASSERT_NE(cabecera, detallada.lineas.end());
    EXPECT_EQ(*(cabecera + 2), " -Futbol GM") << "no detail under the heading row";
}

TEST_F(Catalogo, artsFamilyHasOneRowPerFPLevelWhateverTheIndicesSay) {
    const Filas superior = BuscaTitulosFamilia(d, GradoSuperior, LetraArtes);
    ASSERT_EQ(superior.size(), 1u);
    EXPECT_EQ(superior[0].texto, "T176");
    EXPECT_EQ(superior[0].linea, 134);
    const Filas medio = BuscaTitulosFamilia(d, GradoMedio, LetraArtes);
    ASSERT_EQ(medio.size(), 1u);
    EXPECT_EQ(medio[0].texto, "T177");
    EXPECT_EQ(medio[0].linea, 99);
    // Line 4 names family 5 for "FP" too: the fixed row stays the only one.
    TablaFP[4] = std::string_view("Ceramica");
    NumFP = 4;
    EXPECT_EQ(BuscaTitulosFamilia(d, GradoSuperior, LetraArtes).size(), 1u);
}

TEST_F(Catalogo, rowTextsAreTheStudyLines) {
    const Filas p = BuscaTitulosFamilia(d, Programas, 'A');
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].texto, "Ayudante de cocina");
    EXPECT_EQ(BuscaTitulosFamilia(d, Carreras, 'B')[0].texto, "Fisica");
}

TEST_F(Catalogo, detailBoxOfEachKindOfStudy) {
    using V = std::vector<std::string>;
    // Requirement 34 and outlet 14 are past what a degree shows.
    EXPECT_EQ(textos(DetalleEstudio(Carreras, 2, 'A')),
              (V{"[T277]", "Req 3", "Req 1", "[T311]", "Sal 13", "Sal 2", "[T651]", "    T655"}));
    EXPECT_EQ(textos(DetalleEstudio(GradoSuperior, 2, 'B')),
              (V{"[T277]", "R1", "R2", "R3", "R4", "", "[T271]", "Empleo FP 1", "Empleo FP 2",
                 "Empleo FP 3", "Empleo FP 4", "Empleo FP 5"}));
    EXPECT_EQ(textos(DetalleEstudio(GradoMedio, 2, 'A')),
              (V{"[T271]", "Empleo GM 1", "Empleo GM 2", "", "Empleo GM 4", "Empleo GM 5", "[T277]",
                 "Acceso GM", "Prueba"}));
    // Blank module lines and the second half of the block are left out.
    EXPECT_EQ(textos(DetalleEstudio(Programas, 2, 'A')),
              (V{"[T67]", "Cocina basica", "Servicio", "", "General", "", "[T29]", "Edad", "   "}));
    // Codes in their order, each code's legend entries in legend order.
    EXPECT_EQ(textos(DetalleEstudio(Certificados, 2, 'A')),
              (V{"[T29]", "Nivel 2", "Graduado en ESO", "O prueba de acceso", "[T582]", "540", "",
                 "Sirve en sala"}));
}

TEST_F(Catalogo, artsRowsShowTheirRequirementsAndNoJobLines) {
    using V = std::vector<std::string>;
    DatFPR.requisitos[LineaArtesSuperior] = {6, 1, 2, 3, 4, 5, 1};
    EXPECT_EQ(textos(DetalleEstudio(GradoSuperior, LineaArtesSuperior, LetraArtes)),
              (V{"[T277]", "R1", "R2", "R3", "R4", "R5", "R1"}));
    EXPECT_EQ(textos(DetalleEstudio(GradoMedio, LineaArtesMedio, LetraArtes)),
              (V{"[T277]", "Acceso GM", "Prueba"}));

    // The detailed print: the requirements without the second entry and the
    // last three, and no job lines.
    const Impreso im = ImpresionDetallada(d, LetraArtes, "Artes", rotulos);
    const std::string fila = " -" + BuscaTitulosFamilia(d, GradoSuperior, LetraArtes)[0].texto;
    auto l = std::find(im.lineas.begin(), im.lineas.end(), fila);
    ASSERT_NE(l, im.lineas.end());
    V detalle;
    for (++l; l != im.lineas.end() && !l->empty(); ++l)
        detalle.push_back(*l);
    EXPECT_EQ(detalle, (V{"    T277", "    R1", "    R3"}));
}

TEST_F(Catalogo, numbersOutsideTheirTablesShowNothing) {
    DatCarRequisitos[3] = registro({0, 41, 250});
    DatFPR.requisitos[3] = {25, 200, 0, 6, 5};
    using V = std::vector<std::string>;
    EXPECT_EQ(textos(DetalleEstudio(Carreras, 3, 'B')), (V{"[T277]", "[T311]", "[T651]", "    "}));
    for (int c : {0, -1, 171, 1001})
        EXPECT_EQ(textos(DetalleEstudio(GradoSuperior, c, 'B')), (V{"[T277]", "", "[T271]"})) << c;
    // The count is held to the record's 20 entries and only "REQFP" lines show.
    EXPECT_EQ(textos(DetalleEstudio(GradoSuperior, 3, 'B'))[1], "R5");
    // No certificate line 4, and a line without codes or hours reads as a
    // certificate from before the levels: its description alone.
    for (int c : {3, 4})
        EXPECT_EQ(textos(DetalleEstudio(Certificados, c, 'A')), (V{""})) << c;
    EXPECT_EQ(textos(DetalleEstudio(Programas, 101, 'A')).size(), 7u);
}

TEST_F(Catalogo, shortPrintListsEachColumnWithRowsUnderItsCaption) {
    const Impreso im = ImpresionCorta(d, 'B', "Administracion   ", rotulos);
    EXPECT_EQ(im.lineas,
              (std::vector<std::string>{"T103: Administracion", "", "Carreras", " -Fisica", "",
                                        "Superior", " -Animacion", " -Dietetica", "", "PCPI",
                                        " -Auxiliar", "", "Certificados", " -Socorrista"}));
    EXPECT_EQ(im.negritas, (std::vector<int>{2, 5, 9, 12}));
}

TEST_F(Catalogo, printBeforeAnyFamilyHoldsOnlyTheTitle) {
    for (const Impreso& im :
         {ImpresionCorta(d, '\0', "", rotulos), ImpresionDetallada(d, '\0', "", rotulos)}) {
        EXPECT_EQ(im.lineas, std::vector<std::string>{"T103"});
        EXPECT_TRUE(im.negritas.empty());
    }
}

TEST_F(Catalogo, detailedPrintOfATitleWithFourRequirementsPrintsTheFirst) {
    const Impreso im = ImpresionDetallada(d, 'B', "Adm", rotulos);
    const std::vector<std::string> esperado{"T103: Adm",
                                            "",
                                            "CARRERAS",
                                            "",
                                            " -Fisica",
                                            "",
                                            "    T651:  ",
                                            "",
                                            "SUPERIOR",
                                            "",
                                            " -Animacion",
                                            "    T277",
                                            "    T271",
                                            "",
                                            " -Dietetica",
                                            "    T277",
                                            "    R1",
                                            "    T271",
                                            "    Empleo FP 1",
                                            "    Empleo FP 2",
                                            "    Empleo FP 3",
                                            "    Empleo FP 4",
                                            "    Empleo FP 5",
                                            "",
                                            "PCPI",
                                            "",
                                            " -Auxiliar",
                                            "    T67",
                                            "",
                                            "    General",
                                            "",
                                            "  T277 PCPI",
                                            "    Edad",
                                            "",
                                            "CERTIFICADOS",
                                            "",
                                            " -Socorrista",
                                            "    "};
    EXPECT_EQ(im.lineas, esperado);
    EXPECT_EQ(im.negritas, (std::vector<int>{2, 4, 8, 10, 14, 24, 26, 34, 36}));
}

TEST_F(Catalogo, detailedPrintOfGradoMedioEndsWithItsAccessOnce) {
    const Impreso im = ImpresionDetallada(d, 'A', "Fam", rotulos);
    int accesos = 0;
    for (std::size_t i = 0; i < im.lineas.size(); ++i)
        if (im.lineas[i] == "  T277 Medio") {
            ++accesos;
            ASSERT_LT(i + 2, im.lineas.size());
            EXPECT_EQ(im.lineas[i + 1], "      Acceso GM");
            EXPECT_EQ(im.lineas[i + 2], "      Prueba");
        }
    EXPECT_EQ(accesos, 1);
    // The blank job line is not printed.
    EXPECT_EQ(std::count(im.lineas.begin(), im.lineas.end(), "    "), 0);
}

TEST_F(Catalogo, bufferKeepsItsWidthLinesAndBoldCapacity) {
    Impreso im;
    for (int i = 0; i <= 1400; ++i) {
        im.lineas.push_back(std::string(70, 'x') + std::to_string(i));
        im.negritas.push_back(i);
    }
    TablaImpresion buffer;
    std::array<int, 91> negritas{};
    // Each line goes on in a second cell: line 650 ends the buffer.
    EXPECT_EQ(LlenaBuffer(im, buffer, negritas), 1300);
    EXPECT_EQ(buffer[1299].vista(), std::string(60, 'x'));
    EXPECT_EQ(buffer[1300].vista(), "  " + std::string(10, 'x') + "650");
    EXPECT_EQ(negritas[0], 90);
    EXPECT_EQ(negritas[1], 1); // line 0 is the title, never bold
    EXPECT_EQ(negritas[2], 2); // both pieces of a bold line are bold
    EXPECT_EQ(negritas[90], 90);

    const Impreso corto{{"titulo", "a", "b"}, {2, 7}};
    EXPECT_EQ(LlenaBuffer(corto, buffer, negritas), 2);
    EXPECT_EQ(negritas[0], 1);
    EXPECT_TRUE(buffer[3].empty());

    // A sentence wider than a cell is broken at a blank, the line after a
    // broken one moving down.
    const std::string frase = "    Cocinero: hacer platos sencillos y cuidar el orden de la cocina";
    const Impreso largo{{"titulo", frase, "fin"}, {2}};
    EXPECT_EQ(LlenaBuffer(largo, buffer, negritas), 3);
    EXPECT_EQ(buffer[1].vista(), "    Cocinero: hacer platos sencillos y cuidar el orden de la");
    EXPECT_EQ(buffer[2].vista(), "      cocina");
    EXPECT_EQ(buffer[3].vista(), "fin");
    EXPECT_EQ(negritas[0], 1);
    EXPECT_EQ(negritas[1], 3);
}

TEST_F(Catalogo, theTitleKeepsTheFamilysWholeName) {
    // T103 plus a name that fits, and a name too long to share the cell.
    EXPECT_EQ(TituloImpresion("Sanidad  "), "T103: Sanidad");
    const std::string largo(56, 'n');
    EXPECT_EQ(TituloImpresion(largo), largo);
    EXPECT_EQ(TituloImpresion(std::string(54, 'n')), "T103: " + std::string(54, 'n'));
}

TEST_F(Catalogo, aTextWrittenOverSeveralLinesPrintsAsOne) {
    struct Caso {
        std::vector<std::string> lineas, unidas;
    };
    const Caso casos[] = {
        // A line that begins with a small letter goes on the one before,
        // accented letters too; its own indent goes.
        {{"Tecnicos: la prueba especifica", " de la modalidad (esqui...)."},
         {"Tecnicos: la prueba especifica de la modalidad (esqui...)."}},
        {{" Te lo propone el equipo, con tu  ", " \xE9l y tu familia.", "Otra frase."},
         {" Te lo propone el equipo, con tu \xE9l y tu familia.", "Otra frase."}},
        {{"Servir la comida y", "el vino.", "mas"}, {"Servir la comida y el vino. mas"}},
        // Headings, list items, capitals, numbers and empty lines stay.
        {{"Acceso directo:", "  de Bachiller"}, {"Acceso directo:", "  de Bachiller"}},
        {{"- Uno", "- dos", "Tres", "17 anos"}, {"- Uno", "- dos", "Tres", "17 anos"}},
        {{"", "  sigue"}, {"", "  sigue"}},
        {{"primera"}, {"primera"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(UneSeguidas(c.lineas), c.unidas) << c.lineas.front();
}

TEST_F(Catalogo, theDetailedPrintBreaksItsLinesForAColumnOfTheWideThreeColumnPage) {
    Impreso im = ImpresionDetallada(d, 'A', "Fam", rotulos);
    EXPECT_EQ(im.ancho, listados::CaracteresColumna3ColAncha);
    im.lineas.push_back(std::string(4, ' ') + std::string(30, 'a') + " " + std::string(30, 'b'));
    TablaImpresion buffer;
    std::array<int, 91> negritas{};
    const int n = LlenaBuffer(im, buffer, negritas);
    EXPECT_EQ(buffer[static_cast<std::size_t>(n - 1)].vista(), "    " + std::string(30, 'a'));
    EXPECT_EQ(buffer[static_cast<std::size_t>(n)].vista(), "      " + std::string(30, 'b'));
    for (int i = 1; i <= n; ++i)
        EXPECT_LE(buffer[static_cast<std::size_t>(i)].vista().size(),
                  listados::CaracteresColumna3ColAncha);
}

TEST_F(Catalogo, indicesReadSixCharactersOfUpTo600Lines) {
    std::string f = "AB CD EF GH\r\n\r\nZ\r\n";
    for (int i = 4; i <= 650; ++i)
        f += "Q\r\n";
    carpeta.escribir(QStringLiteral("indices"), f);
    TablaDeIndices t;
    int n = 0;
    CargaIndices("INDICES", t, n);
    EXPECT_EQ(n, 600);
    EXPECT_EQ(t[1].vista(), "AB CD ");
    EXPECT_TRUE(t[2].empty());
    EXPECT_EQ(t[3].vista(), "Z");
    EXPECT_EQ(t[600].vista(), "Q");
}

// Line c of "indices" is line c of each study table: a line more or less
// than the longest table has shifts every study after it.
TEST_F(Catalogo, indicesWithoutALineForEachStudyOfTheLongestTableIsNamed) {
    pon(d.familias, d.numFamilias, {"AFamilia A", "BFamilia B", "5Artes"});
    d.indices[6] = std::string_view("B");
    const struct {
        int lineas;
        const char* culpable;
    } casos[] = {{4, "indices"}, {5, nullptr}, {6, "indices"}};
    for (const auto& c : casos) {
        d.numIndices = c.lineas;
        EXPECT_STREQ(CatalogoQueNoSirve(d, 5, 3, 4), c.culpable) << c.lineas << " lines";
    }
}

TEST_F(Catalogo, missingFilesAreTheInputOutputError) {
    TablaDeIndices t;
    int n = 0;
    EXPECT_THROW(CargaIndices("indices", t, n), plataforma::ErrorES);
    EXPECT_THROW(CargaFamilias(d), plataforma::ErrorES);
    EXPECT_FALSE(Terminar);
}

TEST_F(Catalogo, familiesComeFromTheLanguageFolder) {
    carpeta.escribir(QStringLiteral("familias"), "AActividades\r\nBAdministracion\r\n");
    carpeta.escribir(QStringLiteral("euskera/familias"), "AJarduerak\r\nBAdministrazioa\r\n");
    {
        const prueba::EnIdioma euskera(3);
        CargaFamilias(d);
        EXPECT_EQ(d.numFamilias, 2);
        EXPECT_EQ(d.familias[2].vista(), "BAdministrazioa");
    }
    CargaFamilias(d);
    EXPECT_EQ(d.numFamilias, 2);
    EXPECT_EQ(d.familias[2].vista(), "BAdministracion");
}
