// The professions questionnaire without a display: its loaders, the short
// statements collected and dealt into pages, the ticks a page keeps, the
// scoring, the professions and studies listed and the printed results,
// over the small installation of profesiones_fixture.h.
#include "guidance/profesiones_datos.h"

#include "core/enlace.h"
#include "platform/errores.h"
#include "tests/guidance/profesiones_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace sendalia;
using namespace profesiones;

namespace {

// Fixture that loads the small installation's professions tables into d before each test. Tests
// that rewrite a file load again themselves.
class Profesiones : public ::testing::Test {
protected:
    // Loading into the same d again overwrites what SetUp left.
    void SetUp() override { CargaDatosProfesiones(d); }

    // The names of the scored activities, best first.
    std::vector<std::string> nombres(const std::vector<Puntuada>& r) const {
        std::vector<std::string> v;
        for (const Puntuada& p : r)
            v.push_back(
                Limpio(d.actividades[static_cast<std::size_t>(p.actividad)].nombre.vista()));
        return v;
    }
    // The texts of study lines, dropping their heading and colour flags.
    static std::vector<std::string> textos(const std::vector<LineaEstudio>& l) {
        std::vector<std::string> v;
        for (const LineaEstudio& e : l)
            v.push_back(e.texto);
        return v;
    }
    // Slot 0 holds the student's name, as the print test shows, so the printed lines run from 1 to
    // n. Trailing blanks are removed.
    static std::vector<std::string> lineas(const ListadoImpreso& l) {
        std::vector<std::string> v;
        for (int i = 1; i <= l.n; ++i)
            v.push_back(QuitaBlancosFinal(l.lineas[static_cast<std::size_t>(i)].vista()));
        return v;
    }
    static std::vector<int> negritas(const ListadoImpreso& l) {
        // Element 0 holds the count of bold lines and the line numbers follow it. For example {5,
        // 1, 4, 6, 9, 13} gives {1, 4, 6, 9, 13}.
        return std::vector<int>(l.negritas.begin() + 1, l.negritas.begin() + 1 + l.negritas[0]);
    }

    // The installation's files, which the tests may rewrite before loading again.
    prueba::InstalacionProfesiones instalacion;
    const std::unique_ptr<DatosProfesiones> datos = std::make_unique<DatosProfesiones>();
    // A reference, so tests read d while the tables stay owned by datos.
    DatosProfesiones& d = *datos;
};

// The numbers 1 to n in order, empty for n = 0, standing in for a list of statement numbers.
std::vector<int> hasta(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

} // namespace

// The counts the loaders reached on the small installation's files.
TEST_F(Profesiones, loadersCutTheirFieldsAndCheckTheirNumbers) {
    EXPECT_EQ(d.numActividades, 4);
    EXPECT_EQ(d.numFrasesLargas, 5);
    EXPECT_EQ(d.numFrasesCortas, 7);
    EXPECT_EQ(d.numProfesiones, 8);
    // "CARRERA" without its four closing lines.
    EXPECT_EQ(d.numEstudiosCarrera, 3);
    EXPECT_EQ(d.estudiosCarrera[0], "CARRERA");
    EXPECT_EQ(d.numEstudiosFP, 2);
    EXPECT_EQ(d.actividades[3].codigo, "ARTE");
    EXPECT_EQ(Limpio(d.actividades[3].nombre.vista()), "Artes y diseno");
    const FraseLarga& largas = d.frasesLargas[3];
    EXPECT_EQ(Limpio(largas.texto.vista()), "Me gusta dibujar");
    EXPECT_EQ(largas.codigos[0], "ARTE");
    EXPECT_EQ(largas.codigos[1], "INFO");
    EXPECT_FALSE(HayCodigo(largas.codigos[2]));
    EXPECT_EQ(d.frasesCortas[4].codigoB, "INFO");
    EXPECT_EQ(Limpio(d.frasesCortas[4].texto.vista()), "Dise\xF1"
                                                       "ar paginas web");
    EXPECT_FALSE(HayCodigo(d.frasesCortas[1].codigoB));
    const Profesion& p = d.profesiones[3];
    EXPECT_EQ(Limpio(p.nombre.vista()), "Programador");
    // The profession's two statement numbers, read from their fields.
    EXPECT_EQ(p.n1, 3);
    EXPECT_EQ(p.n2, 7);
    EXPECT_EQ(p.estudios[1], "S001");
    // A statement number that is no number reads as none.
    EXPECT_EQ(d.profesiones[8].n2, 0);
}

TEST_F(Profesiones, filesLongerThanTheirTablesAreNamed) {
    struct Caso {
        const char* fichero;
        int capacidad;
        // Member pointer to the count that must end at zero for this file.
        int DatosProfesiones::*cuenta;
        bool vacioSirve; // the questionnaire still has what it needs when empty
    };
    const Caso casos[] = {{"FRACORTAS", MaxFrasesCortas, &DatosProfesiones::numFrasesCortas, false},
                          {"FRALARGAS", MaxFrasesLargas, &DatosProfesiones::numFrasesLargas, false},
                          {"ACTIVIDA", MaxActividades, &DatosProfesiones::numActividades, false},
                          {"profesio", MaxProfesiones, &DatosProfesiones::numProfesiones, false},
                          {"OTROS", MaxEstudios, &DatosProfesiones::numEstudiosOtros, true}};
    // Returns the file named by the input/output error, or an empty string when loading succeeds.
    const auto carga = [this] {
        try {
            CargaDatosProfesiones(d);
        } catch (const plataforma::ErrorES& e) {
            return e.fichero().toStdString();
        }
        return std::string();
    };
    for (const Caso& c : casos) {
        // Each case writes into its own installation object.
        prueba::InstalacionProfesiones una;
        std::string largo;
        // Each line has two four-letter fields and a text, so it parses as data. Twenty-five lines
        // past the table's capacity make the file too long.
        for (int i = 0; i < c.capacidad + 25; ++i)
            largo += "ABCD EFGH Linea " + std::to_string(i) + "\r\n";
        una.escribir(QString::fromLatin1(c.fichero), largo);
        EXPECT_EQ(carga(), c.fichero) << c.fichero << ": lines past its table";
        una.escribir(QString::fromLatin1(c.fichero), "");
        // An empty file also names itself, except OTROS, which the questionnaire can do without.
        EXPECT_EQ(carga(), c.vacioSirve ? "" : c.fichero) << c.fichero;
        // The count is zero after both the failed long load and the empty file.
        EXPECT_EQ(d.*c.cuenta, 0) << c.fichero;
    }
}

TEST_F(Profesiones, aMissingFileIsTheInputOutputError) {
    for (const char* f :
         {"FRACORTAS", "FRALARGAS", "ACTIVIDA", "profesio", "FP2", "FP", "CARRERA", "OTROS"}) {
        prueba::InstalacionProfesiones otra;
        QFile::remove(otra.ruta(QString::fromLatin1(f)));
        EXPECT_THROW(CargaDatosProfesiones(d), plataforma::ErrorES) << f;
    }
}

// A statement line lost shifts the statements after it: the long ones
// then leave an activity unreached, the short ones score activities their
// professions don't have.
TEST_F(Profesiones, aStatementLineLostIsNamed) {
    // Each case gives a label, the file to rewrite, its bytes, and the file expected in the error,
    // empty when loading must succeed.
    const prueba::CasoFichero casos[] = {
        {"a long statement lost, its activity still reached", "FRALARGAS",
         prueba::fraseLarga("Me gusta cuidar a las personas", "SANI") +
             prueba::fraseLarga("Me gustan los ordenadores", "INFO") +
             prueba::fraseLarga("Me gusta todo", "SANI INFO ARTE MECA"),
         ""},
        {"the long statements without mechanics", "FRALARGAS",
         prueba::fraseLarga("Me gusta cuidar a las personas", "SANI") +
             prueba::fraseLarga("Me gusta dibujar", "ARTE INFO"),
         "FRALARGAS"},
        {"the second short statement lost", "FRACORTAS",
         "SANI      Curar heridas\r\nINFO      Programar juegos\r\nARTE INFO Disenar\r\n"
         "MECA      Reparar coches\r\nARTE ARTE Pintar cuadros\r\nINFO      Montar redes\r\n",
         "FRACORTAS"},
        {"the last short statement lost", "FRACORTAS",
         "SANI      Curar heridas\r\nSANI INFO Llevar historias\r\nINFO      Programar\r\n"
         "ARTE INFO Disenar\r\nMECA      Reparar coches\r\nARTE ARTE Pintar cuadros\r\n",
         ""},
    };
    for (const auto& c : casos) {
        prueba::InstalacionProfesiones una;
        una.escribir(QString::fromLatin1(c.fichero), c.bytes);
        std::string culpable;
        try {
            CargaDatosProfesiones(d);
        } catch (const plataforma::ErrorES& e) {
            culpable = e.fichero().toStdString();
        }
        EXPECT_EQ(culpable, c.culpable) << c.que;
    }
}

TEST_F(Profesiones, shortStatementsAreCollectedInFourPassesEachOnce) {
    struct Caso {
        std::vector<bool> largas;
        std::vector<std::string> codigos;
        std::vector<int> frases;
    };
    const Caso casos[] = {
        // Code A's first numbers, code A's second, then code B's.
        {{false, true}, {"INFO"}, {3, 7, 2, 4}},
        {{true}, {"SANI"}, {1, 2}},
        // Codes in row order, then field order; a code once.
        {{false, true, true}, {"INFO", "ARTE"}, {3, 4, 6, 7, 2}},
        // Each pass walks the professions in file order, whatever the codes' order.
        {{false, false, false, true, true},
         {"MECA", "SANI", "INFO", "ARTE"},
         {1, 2, 3, 4, 5, 6, 7}},
        {{}, {}, {}},
    };
    for (const Caso& c : casos) {
        // One answer per long statement in; the codes of the statements answered yes out, each
        // once.
        const std::vector<Codigo> codigos = CodigosElegidos(d, c.largas);
        std::vector<std::string> leidos;
        for (const Codigo& k : codigos)
            leidos.push_back(k.texto());
        EXPECT_EQ(leidos, c.codigos);
        // For example, {false, true} answers yes to statement 2. Its code INFO gives the short
        // statements 3, 7, 2 and 4, following the four passes of the case comment.
        EXPECT_EQ(FrasesPropuestas(d, codigos), c.frases);
    }
}

TEST_F(Profesiones, statementsAreDealtLikeCardsIntoAtMostFourPages) {
    struct Caso {
        int n;
        int paginas;
        int porPagina;
        std::vector<int> primera, ultima;
    };
    const Caso casos[] = {
        {0, 1, 4, {}, {}},
        {3, 1, 4, {1, 2, 3}, {1, 2, 3}},
        {5, 2, 4, {1, 3, 5}, {2, 4}},
        {16, 4, 4, {1, 5, 9, 13}, {4, 8, 12, 16}},
        {17, 4, 5, {1, 5, 9, 13, 17}, {4, 8, 12, 16}},
        // Past what four pages of eleven hold, the rest is not dealt.
        {44,
         4,
         11,
         {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41},
         {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}},
        {60,
         4,
         11,
         {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41},
         {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}},
    };
    for (const Caso& c : casos) {
        // Statement k goes to page ((k - 1) mod pages) + 1, as with cards. With five statements on
        // two pages, page 1 holds 1, 3, 5 and page 2 holds 2, 4.
        const Paginas p = Reparte(hasta(c.n));
        EXPECT_EQ(p.numPaginas, c.paginas) << c.n;
        EXPECT_EQ(p.frasesPorPagina, c.porPagina) << c.n;
        EXPECT_EQ(p.pagina(1), c.primera) << c.n;
        EXPECT_EQ(p.pagina(p.numPaginas), c.ultima) << c.n;
        // Pages are numbered from one; 0 and one past the last page are empty.
        EXPECT_TRUE(p.pagina(0).empty());
        EXPECT_TRUE(p.pagina(p.numPaginas + 1).empty());
    }
}

TEST_F(Profesiones, aPageKeepsTwoTicksDroppingTheThirdFromTheTop) {
    struct Caso {
        std::vector<bool> antes, despues;
    };
    const Caso casos[] = {
        {{true, false, true, false}, {true, false, true, false}},
        // The lowest of three goes, whichever was clicked last.
        {{true, true, false, true}, {true, true, false, false}},
        {{false, true, true, true, false}, {false, true, true, false, false}},
        {{}, {}},
    };
    for (const Caso& c : casos) {
        std::vector<bool> filas = c.antes;
        // Works in place on one flag per row, keeping at most two ticks.
        LimitaMarcas(filas);
        EXPECT_EQ(filas, c.despues);
    }
}

TEST_F(Profesiones, theReviewListTakesEveryPagesTicksInPageOrder) {
    // marcas is indexed by page, and each entry lists positions on that page counted from one.
    Paginas p = Reparte(hasta(9)); // three pages: 1 4 7 / 2 5 8 / 3 6 9
    // Positions 3 and 1 of page 1 are statements 7 and 1, kept in this stored order.
    p.marcas[1] = {3, 1};
    p.marcas[3] = {2};
    p.marcas[2] = {7}; // a position past the page is no statement
    // Page 1 gives 7 and 1, page 2's position 7 gives nothing, and page 3's position 2 gives 6.
    EXPECT_EQ(FrasesMarcadas(p), (std::vector<int>{7, 1, 6}));
}

TEST_F(Profesiones, aStudentSeesTheFieldsOfTheStatementsTheyLikeFirst) {
    struct Caso {
        const char* alumno;
        std::vector<int> marcadas;
        // Index of the favourite within marcadas; -1 means none.
        int favorita;
        std::vector<std::string> orden;
        std::vector<double> puntos;
    };
    const Caso casos[] = {
        {"likes caring for people", {1, 2}, 0, {"Sanidad", "Informatica"}, {3.5, 0.5}},
        {"likes computers", {3, 7, 2}, 1, {"Informatica", "Sanidad"}, {4.0, 1.0}},
        {"likes drawing, favourite both codes",
         {6, 4},
         0,
         {"Artes y diseno", "Informatica"},
         {4.75, 0.5}},
        // Equal scores keep the order of the activities' file.
        {"likes everything alike", {5, 1}, -1, {"Sanidad", "Mecanica"}, {1.0, 1.0}},
        {"a favourite decides a tie", {5, 1}, 0, {"Mecanica", "Sanidad"}, {2.5, 1.0}},
        {"ticked nothing", {}, -1, {}, {}},
        // A statement number outside the table scores nothing.
        {"broken number", {99, 0}, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        const std::vector<Puntuada> r = CalculaPuntos(d, c.marcadas, c.favorita);
        EXPECT_EQ(nombres(r), c.orden) << c.alumno;
        std::vector<double> puntos;
        for (const Puntuada& p : r)
            puntos.push_back(p.puntos);
        EXPECT_EQ(puntos, c.puntos) << c.alumno;
    }
}

TEST_F(Profesiones, theFavouriteListsItsProfessionsOnceByName) {
    struct Caso {
        int frase;
        std::vector<int> profesiones;
    };
    // The profession numbers a short statement lists, each once. Statement 0 and anything past the
    // seven statements give none.
    const Caso casos[] = {{3, {3, 4}}, {2, {1, 2}}, {6, {6}}, {0, {}}, {8, {}}, {999, {}}};
    for (const Caso& c : casos)
        EXPECT_EQ(ProfesionesDeFrase(d, c.frase), c.profesiones) << c.frase;
    // Activity 2's professions, in profession order; 5 is past the four activities.
    EXPECT_EQ(ProfesionesDeActividad(d, 2), (std::vector<int>{2, 3, 4, 7}));
    EXPECT_TRUE(ProfesionesDeActividad(d, 5).empty());
}

TEST_F(Profesiones, studiesStopAtABlankKindAndSkipLinesOutsideTheirTable) {
    using V = std::vector<std::string>;
    struct Caso {
        int profesion;
        V pantalla, impresion;
    };
    const Caso casos[] = {
        {1,
         {"      T627:", "Enfermeria", "      T113:", "Cuidados auxiliares de enfermeria"},
         {"    Enfermeria (T768)", "    Cuidados auxiliares de enfermeria (T\xEDt. T113)"}},
        {3,
         {"      T627:", "Ingenieria Informatica", "      T47:", "Desarrollo de aplicaciones"},
         {"    Ingenieria Informatica (T768)", "    Desarrollo de aplicaciones (T769)"}},
        {4,
         {"      T627:", "Bellas Artes", "      T47:", "Administracion de sistemas"},
         {"    Bellas Artes (T768)", "    Administracion de sistemas (T769)"}},
        {6, {"      T628:", "Taller de pintura"}, {"    Taller de pintura (T628.)"}},
        {0, {}, {}},
        {9, {}, {}},
    };
    for (const Caso& c : casos) {
        const auto pantalla = EstudiosDeProfesion(d, c.profesion, Listado::Pantalla);
        EXPECT_EQ(textos(pantalla), c.pantalla) << c.profesion;
        EXPECT_EQ(textos(EstudiosDeProfesion(d, c.profesion, Listado::Impresion)), c.impresion);
        for (const LineaEstudio& e : pantalla)
            EXPECT_EQ(e.verde, e.encabezado && e.texto != "      T628:") << e.texto;
    }
}

// A sports title of "FP2" (its family heading marked "|") is no FP title:
// on screen it has a heading of its own, in print its own kind.
TEST_F(Profesiones, aSportsTitleGoesUnderItsOwnKindNotUnderFP) {
    // The second FP2 line is a family heading marked "|"; the title after it belongs to that
    // family.
    instalacion.escribir(QStringLiteral("FP2"), "Cuidados auxiliares de enfermeria\r\n"
                                                "-|Deportivas\r\nTecnico Deportivo en Futbol\r\n");
    instalacion.escribir(QStringLiteral("profesio"),
                         prueba::profesion("SANI", "    ", "Entrenador", "  1", "  2", "M003M001"));
    // Gives that kind a caption and assigns the texts again before loading, so the caption reaches
    // the lines.
    TablaTextos[static_cast<std::size_t>(TextoPropio::EnsenanzasDeportivas)] = "T765";
    AsignaTextos();
    // Loads again so the rewritten files replace what SetUp read.
    CargaDatosProfesiones(d);
    EXPECT_EQ(textos(EstudiosDeProfesion(d, 1, Listado::Pantalla)),
              (std::vector<std::string>{"      T765:", "Tecnico Deportivo en Futbol",
                                        "      T113:", "Cuidados auxiliares de enfermeria"}));
    EXPECT_EQ(textos(EstudiosDeProfesion(d, 1, Listado::Impresion)),
              (std::vector<std::string>{"    Tecnico Deportivo en Futbol (T765)",
                                        "    Cuidados auxiliares de enfermeria (T\xEDt. T113)"}));
}

TEST_F(Profesiones, thePrintHoldsTheFavouritesProfessionsAndTheBestField) {
    NombreAlumno = "Ane Etxeberria";
    // Statements 3, 7 and 2 with the second as favourite; Informatica scores best.
    const std::vector<Puntuada> r = CalculaPuntos(d, {3, 7, 2}, 1);
    // Professions 3 and 4 are printed with their studies, followed by the scored fields and the
    // best field's professions.
    const ListadoImpreso l = ComponeImpresion(d, {3, 4}, r);
    const std::vector<std::string> esperado = {"T648",
                                               "",
                                               "T124",
                                               "T644",
                                               "",
                                               " Programador",
                                               "    Ingenieria Informatica (T768)",
                                               "    Desarrollo de aplicaciones (T769)",
                                               " Disenador web",
                                               "    Bellas Artes (T768)",
                                               "    Administracion de sistemas (T769)",
                                               "",
                                               "T642",
                                               "         T625",
                                               "1\xBA Informatica",
                                               "2\xBA Sanidad",
                                               "",
                                               "     T624 1\xBA:",
                                               "   Documentalista sanitario",
                                               "   Programador",
                                               "   Disenador web",
                                               "   Programador"};
    EXPECT_EQ(lineas(l), esperado);
    // Bold lines are the header texts, each printed profession's name and the fields' title.
    EXPECT_EQ(negritas(l), (std::vector<int>{1, 4, 6, 9, 13}));
    // Slot 0 carries the student's name set above.
    EXPECT_EQ(l.lineas[0], "Ane Etxeberria");
}

TEST_F(Profesiones, withNoScoredFieldThePrintHoldsTheHeaderOnly) {
    // Nothing ticked scores nothing, so only the fixed header and titles are printed.
    const ListadoImpreso l = ComponeImpresion(d, {}, CalculaPuntos(d, {}, -1));
    EXPECT_EQ(lineas(l), (std::vector<std::string>{"T648", "", "T124", "T644", "", "", "T642",
                                                   "         T625"}));
}

TEST_F(Profesiones, aLongPrintStopsAtTheBufferAndTheBoldLines) {
    // Profession 1 repeated 600 times; each copy takes a name line and two study lines.
    const std::vector<int> muchas(600, 1); // three lines each
    const ListadoImpreso l = ComponeImpresion(d, muchas, CalculaPuntos(d, {1}, 0));
    // The print stops exactly at the buffer's capacity instead of going past it.
    EXPECT_EQ(l.n, static_cast<int>(TablaImpresion::capacidad));
    // The bold list is full too: its count equals every slot after element 0.
    EXPECT_EQ(l.negritas[0], static_cast<int>(l.negritas.size()) - 1);
    const std::vector<int> b = negritas(l);
    // The first two bold lines are headers. From the third on, every bold line is a copy of
    // profession 1's name.
    EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + 3), (std::vector<int>{1, 4, 6}));
    for (std::size_t i = 2; i < b.size(); ++i)
        EXPECT_EQ(l.lineas[static_cast<std::size_t>(b[i])], " Enfermero") << b[i];
}
