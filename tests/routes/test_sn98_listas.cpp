// The explorer's degree pages without widgets: lists, blocks, printouts,
// the plain-text printing, web addresses and the back button's plan, on
// small tables built here. Every UI text slot n reads "T<n>".
#include "routes/sn98_listas.h"

#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "routes/cuestionario.h"
#include "tests/idioma_prueba.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>

#include <string>
#include <vector>

using namespace sendalia;

namespace {

// Fixture for the list tests: each SetUp rebuilds the shared global tables from scratch, so no
// test sees data that an earlier test left behind.
class Listas : public ::testing::Test {
protected:
    // The text slots must be filled before AsignaTextos runs, because the expected strings
    // throughout depend on it; the help test later refills the slots and calls AsignaTextos again
    // for the same reason.
    void SetUp() override {
        // Slots 1 through UltimoTexto are filled; slot 0 is left as it was.
        for (int n = 1; n <= UltimoTexto; ++n)
            TablaTextos[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
        AsignaTextos();
        // These tables are globals that outlive each test, so they are emptied here rather than
        // relied on to start blank.
        TablaCarrera.vaciar();
        TablaLugar.vaciar();
        TipoCarrera.fill(0);
        for (auto* t :
             {&DatCarUniversidades, &DatCarNotas, &DatCarGrupos, &DatCarRequisitos, &DatCarSalidas})
            t->fill({});
        DatCarnUniversidades.fill({});
        DatCarnNotas.fill({});
        // File order is not alphabetical, as in a language copy.
        carreras({"Zoologia (L)", "Derecho (L)", "I T Minas", "Medicina (L)", "Optica (D)"});
        // Row 0 holds the heading "T48", which the university printout later shows above its
        // degree rows.
        TablaCarrera[0] = "T48";
        // Place row 0 is the column heading that appears in the university blocks, for example "
        // LUGAR" followed by "T296".
        TablaLugar[0] = "LUGAR";
        TablaLugar[1] = "Universidad de Almeria";
        TablaLugar[2] = "Universidad de Cadiz";
        // Two universities are in use; a test that raises NumLugar sets it back to 2 before it
        // ends.
        NumLugar = 2;
    }
    // The language whose copy of the degrees' file is listed.
    prueba::EnIdioma idioma_;

    // NumCarrera becomes the name count, the names fill rows 1..n, and "Extra 1" to "Extra 4" take
    // rows n+1..n+4. With five names, "Extra 3" is row 8, that is NumCarrera+3.
    void carreras(const std::vector<std::string>& nombres) {
        NumCarrera = static_cast<int>(nombres.size());
        for (std::size_t i = 0; i < nombres.size(); ++i)
            TablaCarrera[i + 1] = nombres[i];
        // The four extra lines after the degrees.
        for (int k = 1; k <= 4; ++k)
            TablaCarrera[nombres.size() + static_cast<std::size_t>(k)] =
                "Extra " + std::to_string(k);
    }
    // Writes the count byte at b[desde] and the values just after it. For example, items(r, {2,
    // 1}) gives b[0]=2, b[1]=2, b[2]=1, and desde 10 starts the record at b[10]. Values are cast
    // to uint8_t, so anything above 255 wraps.
    static void items(RegIndices& r, std::vector<int> v, std::size_t desde = 0) {
        r.b[desde] = static_cast<std::uint8_t>(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            r.b[desde + 1 + i] = static_cast<std::uint8_t>(v[i]);
    }
};

} // namespace

// Scores are stored in tenths and shown four characters wide with a comma; 10 shows as a dash.
// FilaConNota pads the name to 45 columns and then adds the 4-character score: "Medicina" is 8
// characters, plus 37 spaces, plus "12,5", which makes 49.
TEST(TextoNota, TresCifrasConComaYGuionSinCorte) {
    const struct {
        int nota;
        const char* texto;
    } casos[] = {{10, "  - "}, {65, " 6,5"},  {120, "12,0"},
                 {50, " 5,0"}, {140, "14,0"}, {11, " 1,1"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoNota(c.nota), c.texto) << c.nota;
    EXPECT_EQ(FilaConNota("Medicina", 125),
              std::string("Medicina") + std::string(37, ' ') + "12,5");
    // A 60-character name is cut so that the row still comes out at 49 characters.
    EXPECT_EQ(FilaConNota(std::string(60, 'x'), 10).size(), 49u);
}

// Scores and averages read the same under any desktop locale: the C and
// English ones write a point, the Spanish one a comma.
TEST(UnDecimal, ComaDecimalEnCualquierLocale) {
    // setlocale and the default QLocale are process-wide state, so both are saved here and
    // restored afterwards so that later tests are not affected.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    const QLocale qtAntes;
    const struct {
        const char* c;
        QLocale::Language qt;
    } locales[] = {{"C", QLocale::C},
                   {"en_US.UTF-8", QLocale::English},
                   {"es_ES.UTF-8", QLocale::Spanish},
                   {"de_DE.UTF-8", QLocale::German}};
    int probados = 0;
    for (const auto& l : locales) {
        // A locale the system lacks is skipped. The "C" locale is always accepted, so the final
        // check that probados is at least 1 holds.
        if (!std::setlocale(LC_ALL, l.c))
            continue;
        ++probados;
        QLocale::setDefault(QLocale(l.qt));
        SCOPED_TRACE(l.c);
        // The second argument is the field width: 4.3 with width 4 is right-aligned to " 4,3", and
        // 6.84 with width 3 gives "6,8".
        EXPECT_EQ(UnDecimal(4.3, 4), " 4,3");
        EXPECT_EQ(UnDecimal(6.84, 3), "6,8");
        EXPECT_EQ(UnDecimal(10, 4), "10,0");
        EXPECT_EQ(TextoPuntuacion(3.3), " 3,3");
        // The score starts at column 40 of the row, and 7.25 is expected to print as " 7,2".
        EXPECT_EQ(FilaPuntuacion("Salud", 7.25).substr(40), " 7,2");
    }
    std::setlocale(LC_ALL, antes.c_str());
    QLocale::setDefault(qtAntes);
    EXPECT_GE(probados, 1);
}

// With language 0 the list keeps file order. In a language copy the rows are sorted, yet carreras
// still maps each row to its original line number.
TEST_F(Listas, OrdenSoloEnCopiasDeIdiomaYFiltroPorTipo) {
    ListaCarreras es = ListaCarrerasOrdenada(0);
    EXPECT_EQ(es.carreras, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(es.filas[0], "Zoologia (L)");

    idioma_.cambia(1);
    ListaCarreras cop = ListaCarrerasOrdenada(0);
    ASSERT_EQ(cop.filas.size(), 5u);
    // Each row still names the degree it shows.
    for (std::size_t f = 0; f < cop.filas.size(); ++f)
        EXPECT_EQ(cop.filas[f], TablaCarrera[static_cast<std::size_t>(cop.carreras[f])].vista());
    EXPECT_EQ(cop.filas.front(), "Derecho (L)");
    EXPECT_EQ(cop.filas.back(), "Zoologia (L)");
    // The shown table is a copy: the degrees keep their line numbers.
    EXPECT_EQ(TablaCarrera[1].vista(), "Zoologia (L)");

    // Type 2 here picks out the three "(L)" degrees, listed in the sorted order of the current
    // copy.
    ClasificaTiposCarrera();
    ListaCarreras dos = ListaCarrerasOrdenada(2);
    EXPECT_EQ(dos.carreras, (std::vector<int>{2, 4, 1}));
    // Three degrees are shown out of NumCarrera 5. With the second argument true, the count is
    // replaced by "T590".
    EXPECT_EQ(TituloListaCarreras(3, false), "T589: 3 T591 5");
    EXPECT_EQ(TituloListaCarreras(5, true), "T589: T590");
}

// Degree 4 lists places 2 and 1, and the scores pair with them by position: 65 goes with Cadiz and
// 10 with Almeria.
TEST_F(Listas, BloqueDeUniversidadesConNotasYEncabezadoImpreso) {
    items(DatCarUniversidades[4], {2, 1});
    items(DatCarNotas[4], {65, 10});
    const LineasBloque pantalla =
        DetalleCarrera(TablaLugar, DatCarUniversidades, false, Bloque::Universidades, 4);
    ASSERT_EQ(pantalla.lineas.size(), 2u);
    EXPECT_EQ(pantalla.lineas[0], FilaConNota("Universidad de Cadiz", 65));
    EXPECT_EQ(pantalla.lineas[1], FilaConNota("Universidad de Almeria", 10));
    EXPECT_EQ(pantalla.titulo, "   LUGAR" + std::string(23, ' ') + "T296");

    // The printed form is a blank line, the unindented heading, a blank line and then the rows, so
    // two universities give 5 lines.
    const LineasBloque impreso =
        DetalleCarrera(TablaLugar, DatCarUniversidades, true, Bloque::Universidades, 4);
    ASSERT_EQ(impreso.lineas.size(), 5u);
    EXPECT_EQ(impreso.lineas[0], "");
    EXPECT_EQ(impreso.lineas[1], "LUGAR" + std::string(21, ' ') + "T296");
    EXPECT_EQ(impreso.lineas[2], "");
    // A degree number outside the table gives the heading alone.
    EXPECT_EQ(DetalleCarrera(TablaLugar, DatCarUniversidades, true, Bloque::Universidades, 201)
                  .lineas.size(),
              3u);
}

// The group data starts at byte 10. "T295" heads the degrees this one names, and "T178" heads the
// degrees that name it.
TEST_F(Listas, CarrerasRelacionadasEnAmbosSentidos) {
    const struct {
        const char* caso;
        int carrera;
        std::vector<std::string> esperado;
    } casos[] = {
        // Medicina names Derecho; Zoologia and Optica name Medicina.
        {"both ways", 4, {"T295", "Derecho (L)", "", "T178", "Zoologia (L)", "Optica (D)"}},
        // Nobody names it: the second heading goes, its empty line stays.
        {"nobody names it", 5, {"T295", "Medicina (L)", ""}},
        // An item past the degrees shows the extra line it points at.
        {"extra line", 2, {"T295", "Extra 3", "", "T178", "Medicina (L)"}},
        // A technical engineering also counts the ones that name the third
        // extra line, "any technical engineering".
        {"technical", 3, {"T295", "", "T178", "Derecho (L)"}},
    };
    // Medicina names Derecho, while Zoologia and Optica each name Medicina.
    items(DatCarGrupos[4], {2}, 10);
    items(DatCarGrupos[1], {4}, 10);
    items(DatCarGrupos[5], {4}, 10);
    // Bytes 0 and 1 of degree 2 are set to show that the record's start is not read as related
    // degrees.
    DatCarGrupos[2].b[0] = 3; // groups, not related degrees
    DatCarGrupos[2].b[1] = 3;
    // NumCarrera+3 is 8, the third extra line.
    items(DatCarGrupos[2], {NumCarrera + 3}, 10);
    for (const auto& c : casos)
        EXPECT_EQ(DetalleAfines(c.carrera, "T313", false).lineas, c.esperado) << c.caso;
}

// The expected block opens with the "T651" heading, a difficulty line and the "T500" heading.
// Subjects start at slot 2, and lines beginning with spaces are kept as they are, without the
// bullet prefix.
TEST_F(Listas, AsignaturasConVinetaYFinEnDosLineasVacias) {
    DificultadCarrera[4] = 3;
    auto& b = AsignaturasCarrera[4];
    for (auto& c : b)
        c.vaciar();
    b[1] = "3";
    b[2] = "Anatomia";
    b[3] = "  optativas:";
    b[4] = "Fisiologia";
    // A spaces-only line followed by an empty one ends the list, so "Nunca" is never shown.
    b[5] = "    ";
    b[6] = "";
    b[7] = "Nunca";
    const std::vector<std::string> esperado{
        " T651", "    T655", " T500", " ", "\x95  Anatomia", "  optativas:", "\x95  Fisiologia",
    };
    EXPECT_EQ(BloqueAsignaturas(4, false), esperado);
    // A difficulty of 8 yields a blank difficulty line instead of a text.
    DificultadCarrera[4] = 8;
    EXPECT_EQ(BloqueAsignaturas(4, false)[1], "    ");
    // All thirty lines full: subjects 2..30.
    for (std::size_t k = 1; k <= 30; ++k)
        b[k] = "X" + std::to_string(k);
    // With no blank pair, all of subjects 2 to 30 appear: 4 lines before them plus 29 subjects.
    EXPECT_EQ(BloqueAsignaturas(4, false).size(), 4u + 29u);
}

// negritas holds the line indexes of the bold headings, in order: universities, requirements,
// outlets, "T312" and related degrees. Each heading is preceded by an empty line.
TEST_F(Listas, FichaImpresaConCincoEncabezadosEnNegrita) {
    items(DatCarUniversidades[4], {1, 2});
    items(DatCarNotas[4], {80, 95});
    items(DatCarGrupos[4], {2}, 10);
    TablaRequisit[0] = "T277";
    TablaSalidas[0] = "T278";
    const ImpresionFicha f = FichaParaImprimir(4);
    EXPECT_EQ(f.lineas[0], "T290: Medicina (L)");
    ASSERT_EQ(f.negritas.size(), 5u);
    const std::vector<std::string> cabeceras{"LUGAR" + std::string(21, ' ') + "T296", "T277",
                                             "T278", "T312", "T295"};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto linea = static_cast<std::size_t>(f.negritas[i]);
        ASSERT_LT(linea, f.lineas.size());
        EXPECT_EQ(f.lineas[linea], cabeceras[i]) << i;
        EXPECT_EQ(f.lineas[linea - 1], "") << i;
    }
}

TEST_F(Listas, ListaDeUniversidadConGradosYCarrerasQueAbren) {
    NumCarreraN = 2;
    TablaCarreraN[1] = "Grado en Medicina";
    TablaCarreraN[2] = "Grado en Derecho";
    items(DatCarnUniversidades[2], {1});
    items(DatCarnNotas[2], {72});
    items(DatCarUniversidades[1], {2, 1});
    items(DatCarNotas[1], {50, 61});
    items(DatCarUniversidades[4], {1});
    items(DatCarNotas[4], {10});
    // A true second argument gives a grado section and a degree section. carreras runs parallel to
    // filas and holds 0 for headings, blank lines and grado rows.
    const ListaUniversidad l = CarrerasDeUniversidad(1, true);
    const std::vector<std::string> filas{
        "-       T522", FilaConNota("Grado en Derecho", 72), "",
        "-      T733",  FilaConNota("Zoologia (L)", 61),     FilaConNota("Medicina (L)", 10)};
    EXPECT_EQ(l.filas, filas);
    EXPECT_EQ(l.carreras, (std::vector<int>{0, 0, 0, 0, 1, 4}));
    EXPECT_EQ(CarrerasDeUniversidad(1, false).carreras, (std::vector<int>{1, 4}));

    RegionLugar[1] = 1;
    RegionLugar[2] = 1;
    // With true, only university 1 is returned; it is the only one in the grado table here.
    EXPECT_EQ(UniversidadesDeRegion(1, true), (std::vector<int>{1}));
    EXPECT_EQ(UniversidadesDeRegion(1, false), (std::vector<int>{1, 2}));
    EXPECT_TRUE(UniversidadesDeRegion(2, false).empty());

    NombreCentro = "IES Castro";
    // The printout is five heading lines followed by the given lines, indented by four spaces,
    // with a 45-character underline.
    const auto imp = ImpresionUniversidad(1, {"a"});
    ASSERT_EQ(imp.size(), 7u);
    EXPECT_EQ(imp[0], "    IES Castro");
    EXPECT_EQ(imp[2], "    T289: Universidad de Almeria");
    EXPECT_EQ(imp[3], "    " + std::string(45, '_'));
    EXPECT_EQ(imp[5], "    T48" + std::string(16, ' ') + "T296");
    EXPECT_EQ(imp[6], "    a");
}

namespace {

// Keeps only the text operations from the recorder, so checks can index printed lines without
// drawing operations in between.
std::vector<plataforma::SuperficieGrabadora::Operacion>
textos(const plataforma::SuperficieGrabadora& s) {
    std::vector<plataforma::SuperficieGrabadora::Operacion> r;
    for (const auto& o : s.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto)
            r.push_back(o);
    return r;
}

} // namespace

// The last argument makes the first line bold. A dash within the first ten characters also makes a
// line bold. In "ab cd efgh - tarde" the dash sits at index 11, so that line stays plain.
TEST(ImprimeListaTexto, NegritasPorCuentaYPorGuionEnLasDiezPrimeras) {
    plataforma::SuperficieGrabadora s;
    const std::vector<std::string> lineas{"Cabecera", "normal", "-       Grados",
                                          "ab cd efgh - tarde", std::string(80, 'x')};
    ASSERT_TRUE(ImprimeListaTexto(s, lineas, 1));
    EXPECT_EQ(s.paginas, 1);
    const auto t = textos(s);
    ASSERT_EQ(t.size(), 5u); // a short list has no page number
    const bool negrita[] = {true, false, true, false, false};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t[i].negrita, negrita[i]) << i;
        EXPECT_TRUE(t[i].texto.startsWith(QStringLiteral("        "))) << i;
        EXPECT_EQ(t[i].familia, QStringLiteral("Courier New"));
        EXPECT_EQ(t[i].puntos, 11);
    }
    // The 80-character line is cut to 68 characters after the 8-space margin.
    EXPECT_EQ(t[4].texto.size(), 8 + 68);
    // Lines follow one another down the page.
    EXPECT_LT(t[0].p.y(), t[1].p.y());
}

// 200 lines span at least three pages. Each page must carry its number exactly once, as "-p-"
// after 29 spaces, and every line must be printed once.
TEST(ImprimeListaTexto, ListasLargasNumeranCadaPagina) {
    plataforma::SuperficieGrabadora s;
    std::vector<std::string> lineas;
    for (int i = 1; i <= 200; ++i)
        lineas.push_back("linea " + std::to_string(i));
    ASSERT_TRUE(ImprimeListaTexto(s, lineas, 0));
    ASSERT_GE(s.paginas, 3);
    for (int p = 1; p <= s.paginas; ++p) {
        int numeros = 0;
        for (const auto& o : s.textosDePagina(p))
            if (o.texto == QString(29, QLatin1Char(' ')) + QStringLiteral("-%1-").arg(p))
                ++numeros;
        EXPECT_EQ(numeros, 1) << "page " << p;
    }
    int impresas = 0;
    for (const auto& o : textos(s))
        impresas += o.texto.trimmed().startsWith(QStringLiteral("linea ")) ? 1 : 0;
    EXPECT_EQ(impresas, 200);
}

// Only http and https with a host are accepted. Trailing spaces are allowed, but a space inside
// the host or a missing scheme rejects the address.
TEST(DireccionWeb, SoloHttpYHttpsConServidor) {
    const struct {
        const char* texto;
        bool abre;
    } casos[] = {
        {"http://www.ual.es", true},   {"https://www.uca.es/grados   ", true},
        {"http://www.", false},        {"http://", false},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"ftp://ftp.uv.es", false},    {"http://www.u v.es", false},
        {"www.ual.es", false},         {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(!DireccionWeb(c.texto).isEmpty(), c.abre) << c.texto;
}

TEST_F(Listas, PaginasDeUniversidadRegionYFilaSoloConDireccion) {
    NumLugar = 3;
    WebLugar[1] = "ual.es";
    WebLugar[2] = "   ";
    WebLugar[3] = "u v.es";
    WebLugar[4] = "fuera.es"; // past NumLugar
    WebComunidad[1] = "www.juntadeandalucia.es";
    WebComunidad[2] = "https://www.aragon.es";
    WebComunidad[3] = "";
    const struct {
        const char* caso;
        QUrl url;
        const char* esperada;
    } casos[] = {
        {"university", WebDeUniversidad(1), "http://www.ual.es"},
        {"blank university", WebDeUniversidad(2), ""},
        {"broken university", WebDeUniversidad(3), ""},
        {"past the universities", WebDeUniversidad(4), ""},
        {"university 0", WebDeUniversidad(0), ""},
        {"region without scheme", WebDeRegion(1), "http://www.juntadeandalucia.es"},
        {"region with scheme", WebDeRegion(2), "https://www.aragon.es"},
        {"region without page", WebDeRegion(3), ""},
        {"region 20", WebDeRegion(20), ""},
        {"row with address", WebDeFila("http://www.esad.es   "), "http://www.esad.es"},
        {"row with text", WebDeFila("Escuela de Arte http://x.es"), ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.url.toString(), QString::fromLatin1(c.esperada)) << c.caso;
    // NumLugar is set back to 2 so that the universities after the second stay out of later tests.
    NumLugar = 2;
}

// The help step runs from 0 to 8 and wraps back to 0; out-of-range inputs return 0. The loop is
// capped at 20 steps so that a cycle which never returns to 0 fails instead of hanging.
TEST(PasosDeTemporizador, AyudaOchoLineasYParpadeoNueveTics) {
    std::vector<int> pasos{0};
    do
        pasos.push_back(SiguientePasoAyuda(pasos.back()));
    while (pasos.back() != 0 && pasos.size() < 20);
    EXPECT_EQ(pasos, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(SiguientePasoAyuda(12), 0);
    EXPECT_EQ(SiguientePasoAyuda(-3), 0);

    // Blinking: the counter advances, visible is true for even input, and an input of 8 or more
    // finishes the blink and resets the counter to 0.
    const struct {
        int contador;
        PasoParpadeo paso;
    } casos[] = {
        {0, {1, true, false}}, {1, {2, false, false}}, {7, {8, false, false}},
        {8, {0, true, true}},  {19, {0, false, true}},
    };
    for (const auto& c : casos) {
        const PasoParpadeo p = SiguienteParpadeo(c.contador);
        EXPECT_EQ(p.contador, c.paso.contador) << c.contador;
        EXPECT_EQ(p.visible, c.paso.visible) << c.contador;
        EXPECT_EQ(p.acabado, c.paso.acabado) << c.contador;
    }
}

TEST(Retroceso, PlanSegunLoQueSeMuestra) {
    using E = EstadoRetroceso;
    using P = PlanRetroceso;
    // Builds the expected plan from a default PlanRetroceso with only the named flags set, so
    // every flag not listed must come out false.
    auto plan = [](auto f) {
        P p;
        f(p);
        return p;
    };
    const struct {
        const char* caso;
        E estado;
        P esperado;
    } casos[] = {
        {"grados, university list on screen", E{.modoGrados = true, .listaRegionVisible = true},
         plan([](P& p) { p.vuelveAlMapa = true; })},
        {"grados, map", E{.modoGrados = true, .mapaVisible = true},
         plan([](P& p) { p.saleDeGrados = true; })},
        {"grados, whole list",
         E{.modoGrados = true, .gradosEnLista = true, .listaRegionVisible = true},
         plan([](P& p) { p.saleDeGrados = true; })},
        {"doubles, region list", E{.modoDobles = true, .listaRegionVisible = true},
         plan([](P& p) { p.vuelveAlMapa = true; })},
        {"doubles, map", E{.modoDobles = true, .mapaVisible = true},
         plan([](P& p) { p.cierraSeleccion = p.saleDeDobles = true; })},
        {"other careers", E{.modoOtras = true, .listaRegionVisible = true},
         plan([](P& p) { p.cierraSeleccion = p.saleDeOtras = true; })},
        {"map only", E{.mapaVisible = true},
         plan([](P& p) { p.cierraSeleccion = p.cierraMapa = true; })},
        {"region list", E{.listaRegionVisible = true},
         plan([](P& p) { p.cierraSeleccion = p.vuelveAlMapa = true; })},
        {"nothing", E{}, plan([](P& p) { p.cierraSeleccion = true; })},
        // Arts close first and take the region list with them.
        {"arts over grados", E{.modoArtes = true, .modoGrados = true, .listaRegionVisible = true},
         plan([](P& p) { p.cierraArtes = p.saleDeGrados = true; })},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PlanDeRetroceso(c.estado), c.esperado) << c.caso;
}

// Each topic gives eight text numbers, where 0 means an empty line. Topic 9 has no text and leaves
// the array untouched.
TEST(Ayuda, TemasConLineasVaciasYTemasSinTexto) {
    std::array<int, 8> l{};
    ASSERT_TRUE(TextosAyuda(1, l));
    EXPECT_EQ(l, (std::array<int, 8>{0, 0, 346, 347, 348, 0, 0, 0}));
    ASSERT_TRUE(TextosAyuda(19, l));
    EXPECT_EQ(l[0], 22);
    l.fill(7);
    EXPECT_FALSE(TextosAyuda(9, l));
    EXPECT_EQ(l[0], 7); // left as it was

    // Every text as wide as its slot: the panel's lines are cut to its width.
    for (int n = 1; n <= UltimoTexto; ++n)
        TablaTextos[static_cast<std::size_t>(n)] = std::string(75, 'a');
    AsignaTextos();
    const auto lineas = LineasDeAyuda(1);
    ASSERT_TRUE(lineas.has_value());
    EXPECT_EQ((*lineas)[1], "");
    EXPECT_EQ((*lineas)[3], std::string(Texto(346)));
    EXPECT_EQ((*lineas)[8], "");
    EXPECT_FALSE(LineasDeAyuda(9).has_value());
    std::size_t masAncha = 0;
    // With every text 75 characters long, the widest line over topics 0 to 40 must equal
    // AnchoLineaAyuda, so lines are cut to that width.
    for (int tema = 0; tema <= 40; ++tema)
        if (const auto l = LineasDeAyuda(tema))
            for (const std::string& s : *l)
                masAncha = std::max(masAncha, s.size());
    EXPECT_EQ(masAncha, AnchoLineaAyuda);
}

// The block stops at two blank lines in a row, where spaces-only counts as blank. A single blank
// line is kept. A line that is blank only in its first 16 characters still has text, so it counts.
TEST_F(Listas, OtrasCarrerasHastaDosLineasEnBlancoEImpresion) {
    auto& b = AsignaturasOtras[2];
    for (auto& c : b)
        c.vaciar();
    b[1] = "Primer curso";
    b[2] = "   Dibujo";
    b[3] = std::string(16, ' ') + "nota al margen"; // blank only in its first 16
    b[4] = "Segundo curso";
    b[5] = ""; // one blank line alone stays
    b[6] = "Tercero";
    b[7] = "";
    b[8] = "               ";
    b[9] = "Nunca";
    const std::vector<std::string> esperado{
        "Primer curso",  "   Dibujo", std::string(16, ' ') + "nota al margen",
        "Segundo curso", "",          "Tercero"};
    EXPECT_EQ(BloqueOtrasCarreras(2), esperado);
    // Indexes 0 and 51 give an empty block.
    EXPECT_TRUE(BloqueOtrasCarreras(0).empty());
    EXPECT_TRUE(BloqueOtrasCarreras(51).empty());

    TablaOtros[2] = "Piloto";
    NombreCentro = "IES Castro";
    // The printout is five heading lines followed by the block itself.
    const auto imp = ImpresionOtraCarrera(2);
    ASSERT_EQ(imp.size(), 5u + esperado.size());
    EXPECT_EQ(imp[0], "  IES Castro");
    EXPECT_EQ(imp[2], "     T290: Piloto");
    EXPECT_EQ(imp[3], "     " + std::string(52, '-'));
    EXPECT_EQ(imp[5], "Primer curso");
}

TEST(NombreCentro, TamanoSegunLongitud) {
    // Name length picks the point size: 46 and up gives 16, 36 to 45 gives 18, 26 to 35 gives 20,
    // 1 to 25 gives 22, and 0 gives 0.
    const int casos[][2] = {{46, 16}, {80, 16}, {45, 18}, {36, 18}, {35, 20},
                            {26, 20}, {25, 22}, {1, 22},  {0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(TamanoNombreCentro(c[0]), c[1]) << c[0];
}

// SetUp does not reset the double-degree tables, so this test sets its own counts and sets
// NumDobles back to 0 at the end.
TEST_F(Listas, DoblesPorCarreraYPorGrupo) {
    NumDobles = 3;
    NombresDobles[1] = "Universidad de Almeria";
    NombresDobles[2] = "Universidad de Cadiz";
    NombresDobles[3] = "Sin la carrera";
    CodigosDobles[1] = 1;
    CodigosDobles[2] = 1;
    CodigosDobles[3] = 5;
    // For group g and entry j, keeps slot 0 at the highest entry number, then stores the value and
    // the two degrees.
    auto detalle = [](int g, int j, int a, int b, int v) {
        CifraDobles[static_cast<std::size_t>(g)][0] =
            std::max(CifraDobles[static_cast<std::size_t>(g)][0], j);
        CifraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)] = v;
        PrimeraCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)] = a;
        SegundaCarreraDobles[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)] = b;
    };
    for (auto* t : {&CifraDobles, &PrimeraCarreraDobles, &SegundaCarreraDobles})
        for (auto& g : *t)
            g.fill(0);
    detalle(1, 1, 2, 4, 0); // Derecho + Medicina, no value
    detalle(2, 1, 4, 4, 5); // the degree with itself
    detalle(2, 2, 1, 2, 3);
    detalle(3, 1, 1, 5, 2);
    // Every degree found in any pair is listed once, sorted: 2, 4, 4, 1, 2, 1, 5 becomes {1, 2, 4,
    // 5}.
    EXPECT_EQ(CarrerasConDobles(), (std::vector<int>{1, 2, 4, 5}));
    // Groups 1 and 2 are the ones with code 1.
    EXPECT_EQ(GruposDeRegion(1), (std::vector<int>{1, 2}));

    const std::vector<LineaDoble> l = DoblesDeCarrera(4);
    std::vector<std::string> textos;
    std::vector<bool> grupos;
    for (const auto& x : l) {
        textos.push_back(x.texto);
        grupos.push_back(x.grupo);
    }
    // Each group with degree 4 gives a blank line, the group name and one row per pair, with
    // degree 4 named first and "-" for a value of 0. The self pair appears twice, once for each
    // side.
    EXPECT_EQ(textos, (std::vector<std::string>{
                          "", "        Universidad de Almeria", " - | Medicina (L)...+ Derecho (L)",
                          "", "        Universidad de Cadiz", " 5 | Medicina (L)...+ Medicina (L)",
                          " 5 | Medicina (L)...+ Medicina (L)"}));
    EXPECT_EQ(grupos, (std::vector<bool>{false, true, false, false, true, false, false}));

    // Each pair gives both names, "T241" with its value, and a separator.
    EXPECT_EQ(DoblesDeGrupo(2), (std::vector<std::string>{
                                    "Medicina (L)", "Medicina (L)", "T241  5", "     -----     ",
                                    "Zoologia (L)", "Derecho (L)", "T241  3", "     -----     "}));
    // A click names the degree or the group on the printout's fifth line.
    const SeleccionDobles porCarrera = DoblesElegidos(4, true);
    EXPECT_EQ(porCarrera.lineas.size(), l.size());
    EXPECT_EQ(porCarrera.linea5, "    T325: Medicina (L)");
    const SeleccionDobles porGrupo = DoblesElegidos(2, false);
    ASSERT_EQ(porGrupo.lineas.size(), 8u);
    EXPECT_EQ(porGrupo.lineas[0].texto, "Medicina (L)");
    EXPECT_FALSE(porGrupo.lineas[0].grupo);
    EXPECT_EQ(porGrupo.linea5, "    T289: Universidad de Cadiz");
    // Degree 0 and 6, beyond NumCarrera, and group 0 and 201 all give nothing.
    for (const SeleccionDobles& fuera : {DoblesElegidos(0, true), DoblesElegidos(6, true),
                                         DoblesElegidos(0, false), DoblesElegidos(201, false)})
        EXPECT_TRUE(fuera.lineas.empty() && fuera.linea5.empty());
    // A long list stops at its capacity.
    NumDobles = 200;
    // 197 more groups each containing degree 4 push the list past its capacity, so it stops at
    // MaxLineasDobles.
    for (int g = 4; g <= 200; ++g)
        detalle(g, 1, 4, 1, 1);
    EXPECT_EQ(DoblesDeCarrera(4).size(), MaxLineasDobles);
    NumDobles = 0;
}
