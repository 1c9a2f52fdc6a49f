// The arts lists and the Grado-Master-Doctorate diagram without widgets, on
// small lists built here. Every UI text slot n reads "T<n>"; region r of
// "COMUNIDA" is "Region<r>".
#include "routes/artes.h"

#include "core/enlace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

using Lineas = std::vector<std::string>;

class Artes : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= UltimoTexto; ++n)
            TablaTextos[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
        AsignaTextos();
        TablaComunida.vaciar();
        for (int r = 1; r <= 19; ++r) {
            const std::string n = (r < 10 ? " " : "") + std::to_string(r);
            TablaComunida[static_cast<std::size_t>(r)] = n + "Region" + std::to_string(r);
        }
        NumComunida = 19;
    }

    // The list as the loader leaves it: each line padded to 60.
    ListaArte lista(const Lineas& lineas) {
        tabla_ = std::make_unique<TablaLineas>();
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            std::string s = lineas[i];
            s.resize(60, ' ');
            (*tabla_)[i + 1] = s;
        }
        return {*tabla_, static_cast<int>(lineas.size())};
    }
    static Lineas recortadas(const Lineas& l) {
        Lineas r;
        for (const auto& s : l)
            r.push_back(QuitaBlancosFinal(s));
        return r;
    }

    // A plastic-arts centre line: region, name, telephone, specialty columns.
    static std::string centro(std::string region, std::string nombre, std::string especialidades) {
        nombre.resize(22, ' ');
        std::string s = region + nombre + "950000000";
        s.resize(40, ' ');
        return s + especialidades;
    }
    // The 17 specialty lines after "f1", named E0..E16 from column 3.
    static Lineas especialidades() {
        Lineas r;
        for (int k = 0; k < EspecialidadesPlasticas; ++k)
            r.push_back("  E" + std::to_string(k));
        return r;
    }
    static Lineas plasticas(const Lineas& centros) {
        Lineas l = {"-Titles", "Title one", "f1"};
        for (const auto& e : especialidades())
            l.push_back(e);
        l.insert(l.end(), centros.begin(), centros.end());
        l.push_back("Data of the year.");
        return l;
    }

    std::unique_ptr<TablaLineas> tabla_;
};

} // namespace

TEST_F(Artes, PartesDeUnaListaYSusMarcasQueFaltan) {
    const Lineas musica = {"-Music", "Elementary", "f1", "-Specialties", "Piano", "f2", " 1A x"};
    const Lineas sinF2 = {"Titles", "f1", "Piano"};
    const Lineas sinF1 = {"Titles", "Piano", "f2", "Place"};
    {
        const ListaArte l = lista(musica);
        EXPECT_EQ(recortadas(TitulosArte(l)), (Lineas{"-Music", "Elementary"}));
        EXPECT_EQ(recortadas(EspecialidadesArte(l)), (Lineas{"-Specialties", "Piano"}));
    }
    {
        const ListaArte l = lista(sinF2);
        EXPECT_EQ(recortadas(TitulosArte(l)), (Lineas{"Titles"}));
        EXPECT_TRUE(EspecialidadesArte(l).empty());
        EXPECT_TRUE(LugaresDanza(l).empty());
    }
    {
        const ListaArte l = lista(sinF1);
        EXPECT_TRUE(TitulosArte(l).empty());
        EXPECT_TRUE(EspecialidadesArte(l).empty());
        EXPECT_EQ(recortadas(LugaresDanza(l)), (Lineas{"Place"}));
        EXPECT_TRUE(NombresPlasticas(l).empty());
        EXPECT_TRUE(CentrosPlasticos(l).empty());
    }
}

TEST_F(Artes, CentrosPlasticosTrasLasDiecisieteEspecialidades) {
    // The first line after the 17 specialties is a centre, and so is every
    // line up to the one before the last.
    const ListaArte l = lista(plasticas({
        centro(" 9", "First", "0307      "),
        centro("20", "Not a region", "01"),
        centro("xx", "No number", "01"),
        centro("13", "Pairs", "  16171a02"),
        centro("01", "Last", "00"),
    }));
    const std::vector<std::string> nombres = NombresPlasticas(l);
    ASSERT_EQ(nombres.size(), 17u);
    EXPECT_EQ(nombres.front(), "E0");
    EXPECT_EQ(nombres.back(), "E16");
    const std::vector<CentroPlastico> c = CentrosPlasticos(l);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].region, 9);
    EXPECT_EQ(c[0].nombre, "First");
    EXPECT_EQ(c[0].telefono, "950000000");
    EXPECT_EQ(c[0].especialidades, (std::vector<int>{3, 7}));
    // Blanks, a number past the specialties and a pair that is no number
    // name nothing.
    EXPECT_EQ(c[1].especialidades, (std::vector<int>{16, 2}));
    EXPECT_EQ(c[2].nombre, "Last");
}

TEST_F(Artes, NiElUltimoRenglonNiMasDeCincuentaCentros) {
    Lineas centros;
    for (int i = 0; i < 60; ++i)
        centros.push_back(centro(" 2", "C" + std::to_string(i), "00"));
    EXPECT_EQ(CentrosPlasticos(lista(plasticas(centros))).size(), 50u);
    // The last line is never a centre, even when it reads like one.
    Lineas l = plasticas({centro(" 2", "A", "00")});
    l.back() = centro(" 2", "B", "00");
    EXPECT_EQ(CentrosPlasticos(lista(l)).size(), 1u);
}

TEST_F(Artes, CentrosDeUnaEspecialidadYDeUnaRegion) {
    const ListaArte l = lista(plasticas({
        centro(" 1", "Almeria", "0505      "),
        centro(" 1", "Granada", "05        "),
        centro(" 3", "Oviedo", "0205      "),
        centro(" 1", "Jaen", "05        "),
    }));
    // Twice listed is listed twice; a heading each time the region changes.
    EXPECT_EQ(recortadas(CentrosDeEspecialidad(l, 5)),
              (Lineas{"- Region1", "   Almeria  -  Tel. 950000000", "   Almeria  -  Tel. 950000000",
                      "   Granada  -  Tel. 950000000", "- Region3", "   Oviedo  -  Tel. 950000000",
                      "- Region1", "   Jaen  -  Tel. 950000000"}));
    EXPECT_TRUE(CentrosDeEspecialidad(l, 9).empty());
    EXPECT_EQ(recortadas(CentrosDeRegion(l, 3)),
              (Lineas{"-   Oviedo  -  Tel. 950000000", "E2", "E5"}));
    EXPECT_TRUE(CentrosDeRegion(l, 4).empty());
}

TEST_F(Artes, LugaresDeMusica) {
    const struct {
        const char* linea;
        Lineas esperadas;
    } casos[] = {
        {" 1CSM one http://www.one.es", {"- Region1", "  CSM one", "http://www.one.es"}},
        {"12CSM two http://two.es", {"- Region12", "  CSM two", "http://two.es"}},
        {"  CSM three http://three.es", {"  CSM three", "http://three.es"}},
        {" 5", {"- Region5"}},
        {"  Nothing here", {}},
        // A number that is no region heads nothing; the centre still shows.
        {"25CSM four http://four.es", {"  CSM four", "http://four.es"}},
        {" 0CSM five http://five.es", {"  CSM five", "http://five.es"}},
        {"1 CSM six http://six.es", {"  CSM six", "http://six.es"}},
        // An address from column 3 follows no centre.
        {"  http://seven.es", {}},
    };
    for (const auto& c : casos) {
        const ListaArte l = lista({"Title", "f1", "Spec", "f2", c.linea});
        EXPECT_EQ(recortadas(LugaresMusica(l)), c.esperadas) << c.linea;
    }
}

TEST_F(Artes, LugaresDeDramaConSusEspecialidades) {
    const ListaArte l = lista({
        "-Drama",
        "f1",
        "Directing",
        "f2",
        "Schools",
        " : specialties",
        " Directing",
        " Stage design",
        " Acting 3",
        " Acting 4",
        " Acting 5",
        " Puppets",
        " Acting",
        "-School one              914000301      1089x3",
        "http://www.one.es",
        "-School two              914000302      x1",
        "Ignored line",
    });
    std::array<std::string, MaxNombresEspecialidad> nombres{};
    nombres[8] = "left from another list";
    const Lineas r = recortadas(LugaresDrama(l, nombres));
    EXPECT_EQ(nombres[0], ": specialties");
    EXPECT_EQ(nombres[7], "Acting");
    // 0 is the suffix; 8 and 9 name nothing of the drama list; the first
    // character that is not a digit ends them.
    EXPECT_EQ(r, (Lineas{"-School one              : specialties", "   Directing",
                         "   : specialties", "Tel. 914000301", "http://www.one.es", "",
                         "-School two              : specialties", "Tel. 914000302"}));
}

TEST_F(Artes, ImpresionesDeLasCuatroListas) {
    const Lineas musica = {"-Music", "Grades", "f1", "-Spec", "Piano", "f2", " 1CSM http://a.es",
                           "f1"};
    const Lineas danza = {"-Dance", "f1", "Ballet", "f2", "-Schools", "School  Tel. 1", "f2"};
    const Lineas drama = {
        "-Drama",  "f1",   "-Spec", "Directing", "f2",
        "Schools", " : s", " D1",   " D2",       " D3",
        " D4",     " D5",  " D6",   " D7",       "-One                     900000001      12"};
    const struct {
        Arte arte;
        Lineas lista;
        Lineas impresas;
        std::vector<int> negritas;
    } casos[] = {
        {Arte::Musica,
         musica,
         {"T530", "", "-Music", "Grades", "-Spec", "Piano", "CSM http://a.es"},
         {2, 4}},
        // Only the first "f2" starts the places.
        {Arte::Danza,
         danza,
         {"T531", "", "-Dance", "Ballet", "-Schools", "School  Tel. 1", "f2"},
         {2, 4}},
        // The places follow the last specialty line at once.
        {Arte::Dramatico,
         drama,
         {"T532", "", "-Drama", "-Spec", "Directing", "-One                     : s", "   D1",
          "   D2", "Tel. 900000001"},
         {2, 3, 5}},
        {Arte::Plasticas,
         plasticas({centro(" 2", "Zaragoza", "06"), centro(" 2", "Huesca", "  "),
                    centro(" 1", "Almeria", "0001")}),
         {"T529", "", "-Titles", "Title one", "- Region2", "  Zaragoza  -  Tel. 950000000", "E6",
          "  Huesca  -  Tel. 950000000", "- Region1", "  Almeria  -  Tel. 950000000", "E0", "E1"},
         {2, 4, 8}},
    };
    for (const auto& c : casos) {
        const ImpresionArte p = ImpresionDeArte(c.arte, lista(c.lista));
        EXPECT_EQ(p.lineas, c.impresas) << c.impresas[0];
        EXPECT_EQ(p.negritas, c.negritas) << c.impresas[0];
    }
}

// ---------------------------------------------------------------------------

namespace {

using Panel = AnimacionGrado::Panel;

AnimacionGrado animacion() {
    return AnimacionGrado({Panel{10, 100}, Panel{120, 20}, Panel{150, 50}, Panel{150, 30},
                           Panel{150, 30}, Panel{210, 345}, Panel{560, 40}});
}

// Ticks until the step timer stops, at most `tope`.
int hastaQueParePaso(AnimacionGrado& a, int tope = 2000) {
    int n = 0;
    while (a.timerPaso() && n < tope) {
        a.tickPaso();
        ++n;
    }
    return n;
}

} // namespace

TEST(AnimacionGrado, LosPasosConSuTextoYSuPanel) {
    AnimacionGrado a = animacion();
    a.abre();
    EXPECT_TRUE(a.timerPaso());
    EXPECT_TRUE(a.texto().empty());
    // Steps 0 to 2: the text on the first tick, the Grado's panel one pixel.
    const std::vector<int> textos[] = {{539}, {540}, {541, 542}};
    for (int paso = 0; paso <= 2; ++paso) {
        if (paso > 0)
            a.avanza();
        EXPECT_EQ(hastaQueParePaso(a), 1) << paso;
        EXPECT_EQ(a.texto(), textos[paso]);
        EXPECT_EQ(a.anchoTexto(), 0);
        EXPECT_TRUE(a.timerTexto());
        EXPECT_EQ(a.paneles()[0], (Panel{11 + paso, 99 - paso}));
    }
    // Step 3 narrows the Grado's panel a pixel a tick, then types.
    a.avanza();
    EXPECT_EQ(hastaQueParePaso(a), 97 + 1);
    EXPECT_EQ(a.paneles()[0].ancho, 0);
    EXPECT_EQ(a.texto(), std::vector<int>{543});
    // Steps 4 to 8; step 7 goes three pixels a tick, so 345 ends at 0.
    const struct {
        int panel;
        int ticks;
        std::vector<int> texto;
    } siguientes[] = {{2, 50 + 1, {544}},
                      {3, 30 + 1, {545}},
                      {4, 30 + 1, {546}},
                      {5, 115 + 1, {547}},
                      {6, 40 + 1, {548, 549}}};
    for (const auto& s : siguientes) {
        a.avanza();
        EXPECT_EQ(hastaQueParePaso(a), s.ticks) << s.panel;
        EXPECT_EQ(a.paneles()[static_cast<std::size_t>(s.panel)].ancho, 0);
        EXPECT_EQ(a.texto(), s.texto);
    }
    EXPECT_EQ(a.paneles()[1].ancho, 0); // gone with the Grado's at step 4
    a.avanza();
    a.tickPaso();
    EXPECT_EQ(a.paso(), 9);
    EXPECT_FALSE(a.flechaActiva());
    EXPECT_FALSE(a.timerPaso());
}

TEST(AnimacionGrado, ElTextoSeDescubreHastaSeiscientos) {
    AnimacionGrado a = animacion();
    a.abre();
    a.tickPaso();
    int ticks = 0;
    while (a.timerTexto() && ticks < 1000) {
        a.tickTexto();
        ++ticks;
    }
    EXPECT_EQ(ticks, 301);
    EXPECT_EQ(a.anchoTexto(), 602);
}

TEST(AnimacionGrado, ClicsDuranteElDescubrimientoYAlFinal) {
    AnimacionGrado a = animacion();
    a.abre();
    for (int i = 0; i < 4; ++i)
        a.avanza();
    EXPECT_EQ(a.paso(), 4);
    // Step 4 half done; the next click starts step 5 at once and its first
    // tick closes the unfinished panel.
    for (int i = 0; i < 10; ++i)
        a.tickPaso();
    EXPECT_EQ(a.paneles()[2].ancho, 40);
    a.avanza();
    a.tickPaso();
    EXPECT_EQ(a.paneles()[2].ancho, 0);
    EXPECT_EQ(a.paneles()[3].ancho, 29);
    // More clicks than steps stay at the last one, and the arrow goes off.
    for (int i = 0; i < 20; ++i)
        a.avanza();
    EXPECT_EQ(a.paso(), 9);
    a.tickPaso();
    EXPECT_FALSE(a.flechaActiva());
    a.avanza();
    EXPECT_EQ(a.paso(), 9);
    EXPECT_FALSE(a.timerPaso());
    for (const Panel& p : a.paneles())
        EXPECT_EQ(p.ancho, 0);
    // Closing stops both timers; opening again covers the diagram again.
    a.acaba();
    EXPECT_FALSE(a.timerPaso());
    EXPECT_FALSE(a.timerTexto());
    a.abre();
    EXPECT_EQ(a.paso(), 0);
    EXPECT_TRUE(a.flechaActiva());
    EXPECT_EQ(a.paneles(), animacion().paneles());
}
