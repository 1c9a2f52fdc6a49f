// The ESO questionnaire's logic without a display: answer cycles, scores,
// the first-part verdict, the ranked report, the studies of an itinerary,
// the name and the print buffer, over small tables set here (texts whose
// slot N reads "T<N>"); then students of every route over the generated
// installation in its four languages.
#include "guidance/cuestionario_eso.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "tests/guidance/pantalla_prueba.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace sendalia;
using namespace cuestionario;

namespace {

// The text "T<n>" of slot n, cut to its width as the slots are.
std::string T(int n) {
    // The code's lines come out without trailing blanks ("Rama 21   " is expected as "Rama 21"),
    // so expected texts are trimmed the same way.
    return QuitaBlancosFinal(Texto(n));
}

void ponItems(RegIndices& r, std::initializer_list<int> items) {
    // b[0] counts the items and b[1] onward holds them, so {3, 1} gives b = {2, 3, 1, ...}.
    // Resetting first keeps earlier items from staying behind.
    r = {};
    for (int v : items)
        r.b[++r.b[0]] = static_cast<std::uint8_t>(v);
}

// Builds small question, itinerary and title tables in the globals the questionnaire reads; each
// test then starts its own Estado.
class Cuestionario : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::textosNumerados(carpeta);
        NombreCentro = "IES Castro";
        NombreAlumno.clear();
        // 35 habit questions of kind 3, type 3; then one liking question
        // per ranked itinerary, kind 8, type 5; a last one of kind 2, type 2.
        TablaCuestion.vaciar();
        // Questions 1 to 35 form the first part and 36 to 49 the second, so question 49 is the
        // last.
        NumPreguntas = 0;
        for (int q = 1; q <= TamanoPrimeraParte; ++q)
            TablaCuestion[static_cast<std::size_t>(++NumPreguntas)] =
                "33Habito " + std::to_string(q);
        for (int k = 1; k <= Ordenados; ++k)
            TablaCuestion[static_cast<std::size_t>(++NumPreguntas)] =
                "85Gusto " + std::to_string(k);
        TablaCuestion[static_cast<std::size_t>(++NumPreguntas)] = "22Si o no";
        // Ranked itinerary k is scored only by its liking question, 35 + k.
        PreguntasItinerario = {};
        for (int k = 1; k <= Ordenados; ++k)
            ponItems(PreguntasItinerario[static_cast<std::size_t>(k)], {TamanoPrimeraParte + k});
        // Habits 14..18 ask five questions each; 19 none of the first part.
        for (int h = PrimerHabito; h < UltimoHabito; ++h) {
            // Habit 14 gets questions 1 to 5, habit 15 gets 6 to 10, and so on up to habit 18 with
            // 21 to 25.
            auto& r = PreguntasItinerario[static_cast<std::size_t>(h)];
            for (int i = 0; i < 5; ++i)
                r.b[++r.b[0]] = static_cast<std::uint8_t>(5 * (h - PrimerHabito) + i + 1);
        }
        ponItems(PreguntasItinerario[UltimoHabito], {49, 200}); // 200: past the count
        TablaItinerarios.vaciar();
        // 60 itineraries: the named ones first, then the route and report texts at their fixed
        // slots.
        NumItinerarios = 60;
        for (int k = 1; k <= ItinerariosNombrados; ++k)
            TablaItinerarios[static_cast<std::size_t>(k)] = "Itinerario " + std::to_string(k);
        // Route and report texts are padded with blanks, so the report's trimming is exercised.
        for (int n = PrimerTextoRama; n <= UltimoTextoRama; ++n)
            TablaItinerarios[static_cast<std::size_t>(n)] = "Rama " + std::to_string(n) + "   ";
        for (int n = PrimerTextoInforme; n <= 52; ++n)
            TablaItinerarios[static_cast<std::size_t>(n)] = "I" + std::to_string(n) + "  ";
        SeparaItinerar();
        TablaTitulos.vaciar();
        // 50 titles past UmbralTitulos so university items exist, while item u + 100 in the titles
        // test stays past the count.
        NumTitulos = UmbralTitulos + 50;
        for (int t = 1; t <= NumTitulos; ++t)
            TablaTitulos[static_cast<std::size_t>(t)] = "Titulo " + std::to_string(t);
        // A title starting with "- " is printed by TitulosDe as a heading between blank lines.
        TablaTitulos[5] = "- Medio";
        TitulosItinerario = {};
    }

    // Every question on show answered `a` (kept within its type).
    void respondeTodas(Estado& e, int a) {
        // Stops at answer a, capped at the type's count, or as soon as a press changes nothing.
        for (int q = 1; q <= e.activas; ++q)
            while (
                e.preguntas[static_cast<std::size_t>(q)].respuesta !=
                    std::min(
                        a, EtiquetasRespuesta(e.preguntas[static_cast<std::size_t>(q)].tipo)->n) &&
                Responde(e, q)) {
            }
    }
    void responde(Estado& e, int q, int a) {
        // A failing ASSERT here ends only this helper, not the test, so the wanted answer must be
        // reachable by pressing.
        while (e.preguntas[static_cast<std::size_t>(q)].respuesta != a)
            ASSERT_TRUE(Responde(e, q));
    }

    prueba::CarpetaTemporal carpeta;
};

} // namespace

// Each press moves one answer on and wraps to 1. Type 2 has two answers, types 3 and 4 have four,
// type 5 has five; type 7 stays at 1 and has no labels.
TEST(Respuestas, eachTypeCyclesThroughItsAnswersWithTheirLabelsAndStars) {
    struct Caso {
        int tipo;
        std::vector<int> respuestas; // after each press, from 1
        std::vector<int> textos;
        std::vector<std::string_view> estrellas;
    };
    const Caso casos[] = {
        {2, {2, 1, 2}, {141, 140, 141}, {"***", "", "***"}},
        {3, {2, 3, 4, 1, 2}, {137, 138, 139, 136, 137}, {"*", "**", "***", "", "*"}},
        {4, {2, 3, 4, 1}, {133, 134, 135, 132}, {"*", "**", "***", ""}},
        {5, {2, 3, 4, 5, 1}, {128, 129, 130, 131, 127}, {"*", "*", "**", "***", ""}},
        {7, {1, 1}, {0, 0}, {"", ""}},
    };
    for (const Caso& c : casos) {
        // Starts from answer 1, the one a fresh question holds.
        int r = 1;
        for (std::size_t i = 0; i < c.respuestas.size(); ++i) {
            r = CambiaRespuesta(r, c.tipo);
            EXPECT_EQ(r, c.respuestas[i]) << c.tipo << " press " << i;
            // Label slot and stars for answer r; for type 3 the slots run 136 to 139, with no
            // stars on answer 1.
            const auto et = EtiquetasRespuesta(c.tipo);
            if (!et) {
                EXPECT_EQ(c.textos[i], 0);
                continue;
            }
            EXPECT_EQ(et->textos[static_cast<std::size_t>(r)], c.textos[i]) << c.tipo;
            EXPECT_EQ(et->estrellas[static_cast<std::size_t>(r)], c.estrellas[i]) << c.tipo;
        }
    }
}

TEST(Respuestas, scoresFollowKindAndTypeAndUnknownKindsScoreNothing) {
    struct Caso {
        int respuesta, peso, tipo;
        double puntos;
        int maximo;
    };
    // Answer 1 scores 0, and so does an answer past its type's count, such as 6 for type 5. With
    // type 5 and weight 9, answer 4 scores 23 of 30 and answer 2 scores 8. Weights 6 and 7 score 0
    // but still report a maximum of 7.
    const Caso casos[] = {
        {2, 2, 2, 3, 3},   {1, 9, 2, 0, 30}, {2, 9, 2, 30, 30}, {2, 7, 2, 0, 7},  {4, 2, 3, 3, 3},
        {4, 3, 4, 5, 5},   {3, 4, 4, 5, 7},  {4, 5, 4, 10, 10}, {5, 5, 5, 0, 10}, {5, 8, 5, 20, 20},
        {4, 9, 5, 23, 30}, {2, 9, 5, 8, 30}, {1, 8, 5, 0, 20},  {4, 6, 4, 0, 7},  {6, 8, 5, 0, 20},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(PuntosRespuesta(c.respuesta, c.peso, c.tipo), c.puntos)
            << c.respuesta << " " << c.peso << " " << c.tipo;
        EXPECT_EQ(MaximoPregunta(c.peso), c.maximo) << c.peso;
    }
}

TEST(Respuestas, scoresAreWrittenInFourColumnsWithTheDecimalComma) {
    // One decimal with a comma, in four columns: negatives are raised to 0,0 and 9.96 rounds up to
    // 10,0.
    const std::pair<double, const char*> casos[] = {
        {0, " 0,0"}, {7.25, " 7,3"}, {4.44, " 4,4"}, {9.96, "10,0"}, {10, "10,0"}, {-0.1, " 0,0"},
    };
    for (const auto& [x, texto] : casos)
        EXPECT_EQ(Nota(x), texto) << x;
}

TEST_F(Cuestionario, theFirstVerdictFollowsItsBandsAndShowsTheNearPassMessageOnce) {
    struct Caso {
        double r;
        bool baja;
        bool aviso;
        std::array<std::string, 5> l4a7;
        std::string l12, l13;
        bool avisoDespues;
    };
    const std::string l12 = "   " + T(125);
    const Caso casos[] = {
        {8.0, true, true, {T(142), T(143), "", ""}, l12, T(201), true},
        {6.0, true, true, {T(144), T(145), "", ""}, l12, T(201), true},
        {6.0, false, true, {T(144), "", "", ""}, l12, T(201), true},
        {5.0, true, true, {T(144), T(145), "", ""}, l12, T(201), true},
        {4.4, false, true, {T(146), T(147), T(148), T(149)}, "", "", false},
        {4.4, false, false, {T(150), T(151), "", ""}, l12, T(202), false},
        {0.0, true, true, {T(150), T(151), "", ""}, l12, T(202), true},
    };
    for (const Caso& c : casos) {
        bool aviso = c.aviso;
        const Lineas l = LineasPrimeraParte(c.r, c.baja, aviso);
        ASSERT_EQ(l.size(), 13u);
        EXPECT_EQ(l[0], "       Rama 21") << c.r;
        EXPECT_EQ(l[2], T(124));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l[static_cast<std::size_t>(3 + i)], c.l4a7[static_cast<std::size_t>(i)])
                << c.r << " line " << 4 + i;
        EXPECT_EQ(l[11], c.l12) << c.r;
        EXPECT_EQ(l[12], c.l13) << c.r;
        EXPECT_EQ(aviso, c.avisoDespues) << c.r;
    }
}

TEST_F(Cuestionario, allAnswersAtOneScoreNothingAndKeepTheSecondPartLocked) {
    Estado e;
    // Empieza(e, true) runs the first part only; CargaPreguntas returns the loaded range, here
    // questions 1 to 35.
    Empieza(e, true);
    EXPECT_EQ(e.activas, TamanoPrimeraParte);
    EXPECT_EQ(CargaPreguntas(e), std::make_pair(1, TamanoPrimeraParte));
    const Lineas l = ResultadoPrimeraParte(e);
    EXPECT_DOUBLE_EQ(PuntuacionGeneral(e), 0);
    EXPECT_FALSE(e.segundaParte);
    EXPECT_EQ(l[3], T(150));
    EXPECT_EQ(l[12], T(202));
    // Answered "a menudo" everywhere: 3 of 5 in each, 6 of 10.
    respondeTodas(e, 3);
    // Each of the 35 questions answered 3 gives 3 of 5, so 105 of 175; the score is 10 × 105 /
    // (175 + 0.01), just under 6.
    EXPECT_NEAR(PuntuacionGeneral(e), 10.0 * 105 / (0.01 + 175), 1e-9);
    // With that score ResultadoPrimeraParte unlocks the second part.
    ResultadoPrimeraParte(e);
    EXPECT_TRUE(e.segundaParte);
}

TEST_F(Cuestionario, aResultWaitsForHalfOfEachPartsQuestions) {
    // Our texts with their number marks after the numbered ones.
    std::string textos;
    // Texts 1 to UltimoTexto keep their numbers; the seven lines after them fill the slots the
    // refusal uses, with %1 and %2 taking the counts.
    for (int i = 1; i <= UltimoTexto; ++i)
        textos += "T" + std::to_string(i) + "\r\n";
    textos += "web\r\ncorto\r\nlargo\r\nSin veredicto\r\nUno: %1 de %2\r\nDos: %1 de %2\r\n"
              "Al menos %1\r\n";
    carpeta.escribir(QStringLiteral("textos"), textos);
    CargaTextos("textos", TablaTextos);
    AsignaTextos();
    // Here the first part has 35 questions (18 needed), the second 14 (7).
    const int segunda = NumPreguntas - TamanoPrimeraParte;
    // Half of each part, rounded up: 35 questions need 18 answers, 14 need 7.
    ASSERT_EQ(MinimoRespuestas(TamanoPrimeraParte), 18);
    ASSERT_EQ(MinimoRespuestas(segunda), 7);
    struct Caso {
        bool soloPrimera;
        int primera, segunda;
        Lineas esperado; // empty: a result
    };
    const std::string titulo = "       Rama 21";
    const Caso casos[] = {
        {true, 0, 0, {titulo, "", "Sin veredicto", "", "Uno: 0 de 35", "   Al menos 18", ""}},
        {true, 17, 0, {titulo, "", "Sin veredicto", "", "Uno: 17 de 35", "   Al menos 18", ""}},
        {true, 18, 0, {}},
        {false,
         1,
         0,
         {titulo, "", "Sin veredicto", "", "Uno: 1 de 35", "   Al menos 18", "", "Dos: 0 de 14",
          "   Al menos 7", ""}},
        {false,
         35,
         6,
         {titulo, "", "Sin veredicto", "", "Uno: 35 de 35", "", "Dos: 6 de 14", "   Al menos 7",
          ""}},
        {false, 18, 7, {}},
    };
    for (const Caso& c : casos) {
        Estado e;
        Empieza(e, c.soloPrimera);
        CargaPreguntas(e);
        // One press per question takes it to answer 2 and counts it as answered.
        for (int q = 1; q <= c.primera; ++q)
            Responde(e, q);
        for (int q = TamanoPrimeraParte + 1; q <= TamanoPrimeraParte + c.segunda; ++q)
            Responde(e, q);
        // An answer pressed round to the first one again still counts.
        if (c.primera > 0)
            responde(e, 1, 1);
        // A part with enough answers keeps its count line but drops its "Al menos" line, as the
        // 35-of-35 case shows. A first-part-only run shows no second-part lines.
        EXPECT_EQ(FaltanRespuestas(e), c.esperado) << c.primera << "+" << c.segunda;
    }
}

TEST_F(Cuestionario, theRowsThatDoNotApplyAreAnsweredAtOnceAndTheResultFollows) {
    // Our texts after the numbered ones; the last says what to do with
    // the questions that do not apply, longer than a report line.
    std::string textos;
    // Slots from UltimoTexto up to PreguntasEnBlanco are filled, so the message lands exactly in
    // that slot.
    for (int i = 1; i <= UltimoTexto; ++i)
        textos += "T" + std::to_string(i) + "\r\n";
    for (int n = UltimoTexto + 1; n < static_cast<int>(TextoPropio::PreguntasEnBlanco); ++n)
        textos += "P" + std::to_string(n) + "\r\n";
    const std::string boton = "\xabNada a las que faltan\xbb";
    const std::string enBlanco = "Lo que no va contigo, dejalo en blanco y pulsa " + boton + ".";
    textos += enBlanco + "\r\n";
    carpeta.escribir(QStringLiteral("textos"), textos);
    CargaTextos("textos", TablaTextos);
    AsignaTextos();
    // The whole first part answered; of the second, the three liking
    // questions that interest the student, "Mucho"; the other eleven
    // left blank, as a student who found them beside the point would.
    Estado e;
    // Both parts are loaded: all 35 first-part answers pass, but 3 of 14 in the second fall short
    // of 7.
    Empieza(e, false);
    CargaPreguntas(e);
    for (int q = 1; q <= TamanoPrimeraParte; ++q)
        responde(e, q, 3);
    const int gustos[] = {TamanoPrimeraParte + 2, TamanoPrimeraParte + 5, TamanoPrimeraParte + 9};
    for (int q : gustos)
        responde(e, q, 5);

    // Refused, and told how to answer the rest, in lines of the report's
    // width; the button named whole on one of them.
    const Lineas faltan = FaltanRespuestas(e);
    ASSERT_FALSE(faltan.empty());
    std::string dicho;
    bool botonEntero = false;
    // Each line is copied so its 0xA0 bytes can become blanks before the checks. The words are
    // then rejoined with single blanks, so the whole message is found wherever the lines broke.
    for (std::string l : faltan) {
        EXPECT_LE(l.size(), LargoLinea) << l;
        std::replace(l.begin(), l.end(), '\xa0', ' ');
        botonEntero = botonEntero || l.find(boton) != std::string::npos;
        std::istringstream palabras(l);
        for (std::string p; palabras >> p;)
            dicho += p + " ";
    }
    EXPECT_NE(dicho.find(enBlanco + " "), std::string::npos) << dicho;
    EXPECT_TRUE(botonEntero);

    // Scores taken before the blank rows are filled, for comparison afterwards.
    const double general = PuntuacionGeneral(e);
    std::vector<Suma> sumas;
    for (int k = 1; k <= Itinerarios; ++k)
        sumas.push_back(SumaItinerario(e, k, 1));
    std::vector<int> blancas;
    // The blank rows are questions 36 to 49 without 37, 40 and 44.
    for (int q = TamanoPrimeraParte + 1; q <= NumPreguntas; ++q)
        if (std::find(std::begin(gustos), std::end(gustos), q) == std::end(gustos))
            blancas.push_back(q);

    // Fills and returns exactly the unanswered rows in question order, after which the result is
    // no longer refused.
    EXPECT_EQ(NadaALasQueFaltan(e), blancas);
    EXPECT_TRUE(FaltanRespuestas(e).empty());
    // Each shows its first answer; the scores are those the blank rows had.
    for (int q : blancas) {
        // A filled row holds answer 1, shown as slot 140 for type 2 and 127 otherwise, with no
        // stars. Answer 1 scores nothing, so every score stays as it was.
        const Casilla c = CasillaDe(e, q);
        EXPECT_EQ(c.texto, e.preguntas[static_cast<std::size_t>(q)].tipo == 2 ? 140 : 127) << q;
        EXPECT_EQ(c.estrellas, "") << q;
    }
    for (int q : gustos)
        EXPECT_EQ(e.preguntas[static_cast<std::size_t>(q)].respuesta, 5) << q;
    EXPECT_EQ(PuntuacionGeneral(e), general);
    for (int k = 1; k <= Itinerarios; ++k) {
        EXPECT_EQ(SumaItinerario(e, k, 1).puntos, sumas[static_cast<std::size_t>(k - 1)].puntos);
        EXPECT_EQ(SumaItinerario(e, k, 1).maximo, sumas[static_cast<std::size_t>(k - 1)].maximo);
    }
    // Nothing left to answer; each row still changes with a press.
    EXPECT_TRUE(NadaALasQueFaltan(e).empty());
    // A filled row still cycles: one press takes it to answer 2.
    EXPECT_TRUE(Responde(e, blancas.front()));
    EXPECT_EQ(e.preguntas[static_cast<std::size_t>(blancas.front())].respuesta, 2);
    const Lineas informe = InformeCompleto(e);
    // The complete report now runs past the ranked lines.
    EXPECT_GT(informe.size(), static_cast<std::size_t>(UltimaLineaOrdenada));
}

TEST_F(Cuestionario, aHabitWithoutQuestionsOnShowIsNotLow) {
    Estado e;
    Empieza(e, true);
    CargaPreguntas(e);
    // Answer 4 is the top answer of the type-3 habit questions. In a first-part run habit 19 has
    // no loaded question, so its maximum is 0 and it is not marked low.
    respondeTodas(e, 4); // every habit at 10; 19 asks only question 49
    bool aviso = true;
    EXPECT_EQ(ResultadoPrimeraParte(e), LineasPrimeraParte(PuntuacionGeneral(e), false, aviso));
    EXPECT_EQ(SumaItinerario(e, UltimoHabito, 1).maximo, 0);
    // The item 200 of the record is past the questions and counts for nothing.
    SigueAlumno(e);
    // Loading the second part brings in question 49, giving habit 19 a maximum of 3; item 200 is
    // past NumPreguntas and adds nothing.
    CargaPreguntas(e);
    EXPECT_EQ(SumaItinerario(e, UltimoHabito, 1).maximo, 3);
}

TEST_F(Cuestionario, aKeptFirstPartRunGoesOnWithTheRemainingQuestionsLoaded) {
    Estado e;
    Empieza(e, true);
    CargaPreguntas(e);
    responde(e, 1, 4);
    e.dejado = true; // left; the student comes back for every question
    Empieza(e, false);
    // Empieza(e, false) and then SigueAlumno keep the same student: CargaPreguntas loads only the
    // questions after the first part, and question 1 keeps its answer.
    SigueAlumno(e);
    EXPECT_EQ(CargaPreguntas(e), std::make_pair(TamanoPrimeraParte + 1, NumPreguntas));
    EXPECT_EQ(e.preguntas[1].respuesta, 4);
    for (int q = TamanoPrimeraParte + 1; q <= NumPreguntas; ++q) {
        const Pregunta& p = e.preguntas[static_cast<std::size_t>(q)];
        // Each newly loaded question starts at answer 1, with its weight and text set, and can be
        // changed.
        EXPECT_EQ(p.respuesta, 1) << q;
        EXPECT_GT(p.peso, 0) << q;
        EXPECT_FALSE(p.texto.empty()) << q;
        EXPECT_TRUE(Responde(e, q)) << q;
    }
    // The stored text has dropped the kind and type characters of "22Si o no".
    EXPECT_EQ(e.preguntas[static_cast<std::size_t>(NumPreguntas)].texto, "Si o no");
    // A new student starts again from the first question, name forgotten.
    NombreAlumno = "Ana";
    // NuevoAlumno clears the name and restarts loading from question 1 with its answers reset.
    NuevoAlumno(e);
    EXPECT_EQ(CargaPreguntas(e).first, 1);
    EXPECT_EQ(e.preguntas[1].respuesta, 1);
    EXPECT_TRUE(NombreAlumno.empty());
}

TEST_F(Cuestionario, theSortIsDescendingAndKeepsTheFileOrderOfEqualScores) {
    Lineas l{"a", "b", "c", "d", "e"};
    std::vector<double> p{2, 5, 2, 7, 5};
    // Sorts lines and scores together, highest first, with equal scores in their earlier order,
    // and returns each new row's old position from 1. The 7 was 4th, the 5s were 2nd and 5th, the
    // 2s were 1st and 3rd.
    EXPECT_EQ(OrdenaPuntuaciones(l, p), (std::vector<int>{4, 2, 5, 1, 3}));
    EXPECT_EQ(l, (Lineas{"d", "b", "e", "a", "c"}));
    EXPECT_EQ(p, (std::vector<double>{7, 5, 5, 2, 2}));
}

TEST_F(Cuestionario, routeTextsNameTheBestAndASecondDifferentRoute) {
    struct Caso {
        int cual, k, mejor;
        std::string texto;
    };
    const std::string tambien = T(123) + " ";
    // With cual 1 the text is itinerary k's own route, empty for 14. With cual 2 it is a second
    // route after T123 and a blank, empty when k's route is mejor's (12 shares 4's), when mejor
    // already names it (5 names both Rama 24 and Rama 23), or for 14.
    const Caso casos[] = {
        {1, 1, 1, "Rama 26"},
        {1, 3, 3, "Rama 26"},
        {1, 2, 2, "Rama 22"},
        {1, 11, 11, "Rama 25"},
        {1, 5, 5, "Rama 24 o Rama 23"},
        {1, 10, 10, "Rama 24"},
        {1, 9, 9, "Rama 23"},
        {1, 13, 13, "Rama 27"},
        {1, 14, 14, ""},
        {2, 8, 4, tambien + "Rama 23"},
        {2, 12, 4, ""}, // the same route
        {2, 8, 5, ""},  // best 5 names both
        {2, 14, 4, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoRama(c.cual, c.k, c.mejor), c.texto) << c.cual << " " << c.k;
}

TEST_F(Cuestionario, theReportRanksItinerariesAndAdvisesOnEveryWeakHabit) {
    Estado e;
    // f scores the ranked list and g the liking list; bajo marks weak habits by habit number.
    std::array<double, Itinerarios + 1> f{}, g{};
    std::array<bool, Itinerarios + 1> bajo{};
    for (int k = 1; k <= Ordenados; ++k)
        f[static_cast<std::size_t>(k)] = g[static_cast<std::size_t>(k)] = 3;
    f[5] = 9.04;
    f[2] = 7;
    f[9] = 7; // ties with 2: after it
    g[8] = 8;
    bajo[15] = bajo[19] = true;
    const Lineas l = LineasInforme(e, 5.0, f, g, bajo);
    // Ranked order: 9.04 first, then the 7s with itinerary 2 before 9, then the 3s from itinerary
    // 1.
    EXPECT_EQ(e.orden[1], 5);
    EXPECT_EQ(e.orden[2], 2);
    EXPECT_EQ(e.orden[3], 9);
    EXPECT_EQ(e.orden[4], 1);
    // The first ranked row pads the name to 45 columns and ends with the score from Nota, " 9,0".
    std::string primera(45, ' ');
    primera.replace(0, 12, "Itinerario 5");
    EXPECT_EQ(l[16], primera + " 9,0");
    EXPECT_EQ(l[17].substr(0, 12), "Itinerario 2");
    EXPECT_EQ(l[24].substr(0, 12), "Itinerario 8");
    EXPECT_EQ(l[23], "  Y los que m\xe1s te gustan son:");
    EXPECT_EQ(l[3], T(142));
    EXPECT_EQ(l[5], T(152) + " " + " 5,0");
    EXPECT_EQ(l[9], "      Rama 24 o Rama 23");
    EXPECT_EQ(l[10], ""); // best 5 already names both routes
    EXPECT_EQ(l[14], "I33" + std::string(9, ' ') + "I32");
    EXPECT_EQ(l[28], "I34");
    const Lineas consejos(l.begin() + 30, l.end());
    EXPECT_EQ(consejos, (Lineas{"I37", "I38", "I39", "I46", "I47", "", "I50", "", "I51", "I52"}));
    for (const std::string& s : l)
        EXPECT_LE(s.size(), LargoLinea);

    bajo = {};
    const Lineas sin = LineasInforme(e, 4.9, f, g, bajo);
    EXPECT_EQ(sin[3], T(146));
    EXPECT_EQ(Lineas(sin.begin() + 30, sin.begin() + 32), (Lineas{"I48", "I49"}));
}

TEST_F(Cuestionario, aStudentWhoLikesOneRouteSeesItFirstWithItsSecondChoice) {
    Estado e;
    Empieza(e, false);
    CargaPreguntas(e);
    // Every question starts at 3; then liking 4 goes to 5 and liking 9 to 4.
    respondeTodas(e, 3);
    for (int k : {4, 9})
        responde(e, TamanoPrimeraParte + k, k == 4 ? 5 : 4);
    const Lineas l = InformeCompleto(e);
    EXPECT_EQ(e.orden[1], 4);
    EXPECT_EQ(e.orden[2], 9);
    EXPECT_EQ(e.mejor2, 4);
    EXPECT_EQ(l[9], "      Rama 25");
    EXPECT_EQ(l[10], ""); // the second list's best is the same itinerary
    // The general score is 6,0, from every habit answered 3, as in the earlier test.
    EXPECT_EQ(l[5].substr(l[5].size() - 4), " 6,0");
}

TEST_F(Cuestionario, theStudiesListHeadsFpAndUniversityTitles) {
    // Item u itself is listed under the university heading, after u + 1, since item order is kept
    // within each section.
    const int u = UmbralTitulos;
    // FP titles, a heading line of the data and its titles, then Grados; an
    // item past the titles is left out.
    ponItems(TitulosItinerario[4], {3, 1, 5, 7, u + 1, u, u + 100});
    // An itinerary with only university items gets no FP heading.
    ponItems(TitulosItinerario[11], {u + 5, u + 6});
    const std::string t1 = "Titulo " + std::to_string(u + 1), t0 = "Titulo " + std::to_string(u);
    EXPECT_EQ(TitulosDe(4), (Lineas{std::string(13, ' ') + T(48), "   Itinerario 4", "",
                                    "- " + T(80), "", "Titulo 3", "Titulo 1", "", "- Medio", "",
                                    "Titulo 7", "", "- " + T(84) + " " + T(46), "", t1, t0}));
    EXPECT_EQ(
        TitulosDe(11),
        (Lineas{std::string(13, ' ') + T(48), "   Itinerario 11", "", "- " + T(84) + " " + T(46),
                "", "Titulo " + std::to_string(u + 5), "Titulo " + std::to_string(u + 6)}));
    // The centre name follows ten blanks, then come a blank line, 60 dashes and a blank before the
    // given lines.
    const Lineas hoja = HojaTitulos({"x"});
    EXPECT_EQ(hoja, (Lineas{"          IES Castro", "", std::string(60, '-'), "", "x"}));
}

TEST(Nombre, theCourseIsAddedOnlyWhereItFits) {
    // The separator and course are added, then the whole is cut to 45 bytes. A 35-byte name keeps
    // 5 bytes of the course, a 40-byte one keeps only the separator, and a 50-byte one is cut to
    // 45.
    const std::pair<std::string, std::string> casos[] = {
        {"Ana", "Ana  -  4\xba de ESO"},
        {std::string(40, 'x'), std::string(40, 'x') + "  -  "},
        {std::string(35, 'x'), std::string(35, 'x') + "  -  4\xba de"},
        {std::string(50, 'x'), std::string(45, 'x')},
    };
    for (const auto& [nombre, completo] : casos)
        EXPECT_EQ(CompletaNombre(nombre), completo) << nombre;
}

TEST_F(Cuestionario, theResultsBufferHoldsTheNameAndBoldensTheReportHeadings) {
    Estado e;
    Empieza(e, false);
    CargaPreguntas(e);
    const Lineas informe = InformeCompleto(e);
    const ListadoImpreso l = PreparaImpresionResultados("Ana  -  4\xba de ESO", informe);
    EXPECT_EQ(l.n, static_cast<int>(informe.size()) + 1);
    EXPECT_EQ(l.lineas[0].vista(), "Ana  -  4\xba de ESO");
    EXPECT_TRUE(l.lineas[1].empty());
    EXPECT_EQ(l.negritas[0], 4);
    // The title, the best route, the ranking's heading and the advice's.
    for (int i = 1; i <= 4; ++i) {
        const int celda = l.negritas[static_cast<std::size_t>(i)];
        const int linea = std::array{1, 10, 14, 29}[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(l.lineas[static_cast<std::size_t>(celda)].vista(),
                  informe[static_cast<std::size_t>(linea - 1)])
            << i;
    }
    // The last buffer line is the report's last.
    EXPECT_EQ(l.lineas[static_cast<std::size_t>(l.n)].vista(), informe.back());
}

// ---------------------------------------------------------------------------
// Students of every route over the generated installation.

namespace {

// A student of each ranked itinerary: the statements such a student answers
// at the top (by question number), every study habit "a menudo" or yes.
struct Perfil {
    // Used only in failure messages.
    const char* quien;
    int itinerario;
    std::vector<int> preguntas;
};
// One profile per ranked itinerary, 1 to 13, in order.
const Perfil kPerfiles[] = {
    {"a singer", 1, {36, 37, 41}},
    {"a painter", 2, {38, 39}},
    {"an actress", 3, {40, 41, 37}},
    {"a future nurse", 4, {17, 42, 43, 57}},
    {"a teacher", 5, {43, 44, 45, 10}},
    {"a civil engineer", 6, {13, 14, 46, 47}},
    {"a programmer", 7, {13, 15, 48, 49}},
    {"a journalist", 8, {7, 12, 19, 50, 51}},
    {"a lawyer", 9, {10, 12, 52, 53}},
    {"a biologist", 10, {16, 17, 54, 55, 59}},
    {"a doctor", 11, {16, 17, 31, 56, 57, 42}},
    {"a pharmacist", 12, {16, 17, 58, 59, 55}},
    {"a mechanic", 13, {47, 49, 60, 61}},
};

// The parameter is the language index; each run reloads the installed texts and data in that
// language.
class Instalado : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        idioma_.cambia(GetParam());
        // Cleared first so the ASSERT at the end reflects only this run's loading.
        Terminar = false;
        RepiteInicializaEnlace();
        CargaTextos(NombreIdioma("textos"), TablaTextos);
        AsignaTextos();
        CargaDatosLogse();
        CargaDatitine("datitine");
        ASSERT_FALSE(Terminar);
    }
    prueba::CarpetaBase base{QStringLiteral(SENDALIA_INSTALL_DIR)};
    prueba::EnIdioma idioma_;
};

} // namespace

TEST_P(Instalado, everyStudentSeesTheirOwnRouteRankedFirst) {
    // Every ranked liking question must be among the loaded ones.
    ASSERT_GE(NumPreguntas, TamanoPrimeraParte + Ordenados);
    for (const Perfil& p : kPerfiles) {
        Estado e;
        Empieza(e, false);
        CargaPreguntas(e);
        // Habit questions of type 2 go to answer 2, the rest to answer 3.
        for (int q = 1; q <= TamanoPrimeraParte; ++q)
            while (e.preguntas[static_cast<std::size_t>(q)].respuesta !=
                   (e.preguntas[static_cast<std::size_t>(q)].tipo == 2 ? 2 : 3))
                ASSERT_TRUE(Responde(e, q));
        // The profile's own statements get their type's top answer.
        for (int q : p.preguntas) {
            const auto et = EtiquetasRespuesta(e.preguntas[static_cast<std::size_t>(q)].tipo);
            ASSERT_TRUE(et) << q;
            while (e.preguntas[static_cast<std::size_t>(q)].respuesta != et->n)
                ASSERT_TRUE(Responde(e, q));
        }
        const Lineas l = InformeCompleto(e);
        EXPECT_EQ(e.orden[1], p.itinerario) << p.quien;
        EXPECT_EQ(e.mejor2, p.itinerario) << p.quien;
        // Good habits everywhere: the Bachillerato band, and no advice.
        EXPECT_EQ(l[3], T(142)) << p.quien;
        EXPECT_EQ(l[30], QuitaBlancosFinal(TextosInforme[48].vista())) << p.quien;
        // The best route's line must not be blank, and the profile's studies list must have at
        // least five lines.
        EXPECT_FALSE(l[9].find_first_not_of(' ') == std::string::npos) << p.quien;
        EXPECT_FALSE(TitulosDe(p.itinerario).size() < 5) << p.quien;
    }
}

// In every language, each loaded question's top answer scores exactly its maximum, and its text is
// not blank.
TEST_P(Instalado, everyQuestionFitsItsRowAndCanScoreItsMaximum) {
    Estado e;
    Empieza(e, false);
    CargaPreguntas(e);
    for (int q = 1; q <= e.cargadas; ++q) {
        const Pregunta& p = e.preguntas[static_cast<std::size_t>(q)];
        const auto et = EtiquetasRespuesta(p.tipo);
        ASSERT_TRUE(et) << q;
        EXPECT_DOUBLE_EQ(PuntosRespuesta(et->n, p.peso, p.tipo), MaximoPregunta(p.peso)) << q;
        EXPECT_FALSE(EsBlanco(p.texto)) << q;
    }
}

// Runs the installed-data tests once for each language, 0 to 3.
INSTANTIATE_TEST_SUITE_P(Idiomas, Instalado, ::testing::Range(0, 4));
