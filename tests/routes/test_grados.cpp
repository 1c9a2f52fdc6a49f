// The new Grados without widgets: the branch filter, the cut-off
// assessment at its thresholds, both views and the combined printout, on
// small tables built here. Every UI text slot n reads "T<n>".
#include "routes/grados.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "routes/sn98_listas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sendalia;

namespace {

const std::string Vineta = "\x95";

class Grados : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= UltimoTexto; ++n)
            TablaTextos[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
        AsignaTextos();
        TablaCarreraN.vaciar();
        TablaLugar.vaciar();
        RamaCarreraN.fill(0);
        DatCarnUniversidades.fill({});
        DatCarnNotas.fill({});
        AsignaturasCarreraN.vaciar();
        MateriasP.fill({});
        // Grado 4 has a branch no list names.
        const struct {
            const char* nombre;
            int rama;
        } grados[] = {
            {"Historia", 1}, {"Medicina", 3}, {"Filosofia", 1}, {"Sin rama", 0}, {"Fisica", 2}};
        NumCarreraN = 0;
        for (const auto& g : grados) {
            ++NumCarreraN;
            TablaCarreraN[static_cast<std::size_t>(NumCarreraN)] = g.nombre;
            RamaCarreraN[static_cast<std::size_t>(NumCarreraN)] = g.rama;
        }
        TablaLugar[1] = "U. de Almeria";
        TablaLugar[2] = "U. de Cadiz";
        NumLugar = 2;
        NumMateriasP = 24;
        for (int s = 1; s <= NumMateriasP; ++s)
            MateriasP[static_cast<std::size_t>(s - 1)] = "M" + std::to_string(s);
    }
    static void registro(RegIndices& r, const std::vector<int>& v) {
        r.b[0] = static_cast<std::uint8_t>(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            r.b[i + 1] = static_cast<std::uint8_t>(v[i]);
    }
    static std::string fila(const std::string& nombre, const std::string& nota) {
        return nombre + std::string(45 - nombre.size(), ' ') + nota;
    }
};

} // namespace

TEST_F(Grados, FiltroPorRamaEnOrdenYTodosConCeroOSinEleccion) {
    const struct {
        int rama;
        std::vector<int> grados;
    } casos[] = {{1, {1, 3}},          {3, {2}}, {2, {5}}, {4, {}}, {0, {1, 2, 3, 4, 5}},
                 {-1, {1, 2, 3, 4, 5}}};
    for (const auto& c : casos)
        EXPECT_EQ(GradosDeRama(c.rama), c.grados) << c.rama;
    // A count read from a file past the table lists only what the table holds.
    NumCarreraN = 5000;
    EXPECT_EQ(GradosDeRama(0).size(), static_cast<std::size_t>(MaxGrados));
}

TEST(AnalizaNotasCorte, UmbralesDeMediaYDeNotasMixtas) {
    const struct {
        std::vector<std::uint8_t> notas;
        bool alta, baja, mixta;
        double media;
    } casos[] = {
        {{}, false, false, false, 0},
        {{10, 10, 10}, false, false, false, 0}, // no cut-off anywhere
        {{55}, true, false, false, 55},         // exactly 5,5 is high
        {{54, 56, 10}, true, false, false, 55}, // marks of 10 are not counted
        {{54}, false, true, false, 54},
        // One of five above 50, and it is above 60: a fifth exactly, not mixed.
        {{40, 40, 40, 40, 61}, false, true, false, 44.2},
        // Two of five above 50: mixed.
        {{40, 40, 40, 51, 61}, false, true, true, 46.4},
        // All above 50 but none above 60: never mixed.
        {{51, 52, 53, 54, 60}, false, true, false, 54},
        {{11, 11, 11, 90}, false, true, true, 30.75},
    };
    for (const auto& c : casos) {
        const NotasCorte a = AnalizaNotasCorte(c.notas);
        EXPECT_EQ(a.alta, c.alta) << c.media;
        EXPECT_EQ(a.baja, c.baja) << c.media;
        EXPECT_EQ(a.mixta, c.mixta) << c.media;
        EXPECT_DOUBLE_EQ(a.media, c.media);
    }
}

TEST_F(Grados, UniversidadesConNotaYAsignaturasConVineta) {
    registro(DatCarnUniversidades[2], {1, 2, 7}); // 7: no such university
    registro(DatCarnNotas[2], {65, 10, 100});
    auto& a = AsignaturasCarreraN[2];
    a[1] = "Anatomia";
    a[2] = "   Practicas en hospitales"; // begins with a blank: unchanged
    a[3] = "";
    a[4] = std::string(8, ' ') + "nota"; // eight blanks: skipped
    a[5] = std::string(7, ' ') + "nota";
    a[15] = "Bioquimica"; // the last line counts too

    const VistaGrado v = VistaUniversidades(2);
    const std::vector<std::string> esperado{
        std::string(17, ' ') + "T593",
        "- T276" + std::string(23, ' ') + "T296",
        fila("U. de Almeria", " 6,5"),
        fila("U. de Cadiz", "  - "),
        fila("", "10,0"),
        "",
        "-     T312",
        Vineta + " Anatomia",
        "   Practicas en hospitales",
        std::string(7, ' ') + "nota",
        Vineta + " Bioquimica",
    };
    EXPECT_EQ(v.lineas, esperado);
    EXPECT_EQ(v.negritas, (std::vector<std::size_t>{0, 6}));

    // A count past the record's hundred items lists the hundred.
    DatCarnUniversidades[1].b[0] = 250;
    EXPECT_EQ(VistaUniversidades(1).lineas.size(), 4u + 100u);

    // No Grado: the headings alone.
    EXPECT_EQ(VistaUniversidades(0).lineas.size(), 4u);
    EXPECT_EQ(VistaUniversidades(MaxGrados + 1).lineas.size(), 4u);
}

TEST_F(Grados, NotaDeAccesoSegunNotasYRama) {
    const std::vector<std::string> formula{"", "T723", "T724", "", "      T725"};
    const std::vector<std::string> cierre{"", "T730", "T731", "T732"};
    auto une = [](std::vector<std::vector<std::string>> partes) {
        std::vector<std::string> r;
        for (auto& p : partes)
            r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    auto m = [](const std::string& s) { return "\x95  " + s; };

    // Sciences with a high average of 68.33: one decimal, point.
    registro(DatCarnNotas[5], {68, 69, 68, 10});
    EXPECT_EQ(VistaAcceso(5).lineas, une({{"-     T277", "", "T674", "T721 6,8"},
                                          formula,
                                          {"T726", m("M19"), m("M11"), "", "T727", m("M3"),
                                           m("M21"), m("M4"), m("M10"), m("M23")},
                                          cierre}));
    EXPECT_EQ(VistaAcceso(5).negritas, (std::vector<std::size_t>{0}));

    // Health, low and mixed; its second group ends with two UI texts.
    registro(DatCarnNotas[2], {40, 40, 40, 51, 61});
    EXPECT_EQ(VistaAcceso(2).lineas,
              une({{"-     T277", "", "T674", "T720", "T722"},
                   formula,
                   {"T726", m("M12"), m("M20"), "", "T727", m("M9"), m("M16"), m("M13"), m("M15"),
                    m("M18"), m("T729"), m("T728")},
                   cierre}));

    // No cut-off and no branch: the formula follows the first line, the
    // closing lines follow the subjects heading.
    registro(DatCarnNotas[4], {10, 10});
    EXPECT_EQ(VistaAcceso(4).lineas, une({{"-     T277", "", "T674"}, formula, cierre}));

    // A subject number past the loaded subjects shows no stale name.
    NumMateriasP = 15;
    registro(DatCarnNotas[1], {});
    const auto humanidades = VistaAcceso(1).lineas;
    EXPECT_EQ(std::vector<std::string>(humanidades.begin() + 8, humanidades.begin() + 14),
              (std::vector<std::string>{"T726", m("M15"), m(""), "", "T727", m("T728")}));
}

TEST_F(Grados, ImpresionConTituloAmbasVistasYTresEncabezados) {
    registro(DatCarnUniversidades[3], {1});
    registro(DatCarnNotas[3], {50});
    AsignaturasCarreraN[3][1] = "Logica";
    const ImpresionGrado im = GradoParaImprimir(3);
    const VistaGrado uni = VistaUniversidades(3), acc = VistaAcceso(3);
    ASSERT_EQ(im.lineas.size(), 1 + 1 + uni.lineas.size() + 1 + acc.lineas.size());
    EXPECT_EQ(im.lineas[0], "T522:  Filosofia");
    EXPECT_EQ(im.lineas[1], "");
    EXPECT_EQ(
        std::vector<std::string>(im.lineas.begin() + 2,
                                 im.lineas.begin() + 2 + static_cast<long>(uni.lineas.size())),
        uni.lineas);
    const std::size_t segunda = 2 + uni.lineas.size();
    EXPECT_EQ(im.lineas[segunda], "");
    EXPECT_EQ(im.lineas[segunda + 1], "-     T277");
    // The three headings: where it is taught, the subjects, the access note.
    ASSERT_EQ(im.negritas.size(), 3u);
    EXPECT_EQ(im.lineas[static_cast<std::size_t>(im.negritas[0])], std::string(17, ' ') + "T593");
    EXPECT_EQ(im.lineas[static_cast<std::size_t>(im.negritas[1])], "-     T312");
    EXPECT_EQ(im.negritas[2], static_cast<int>(segunda + 1));
    for (const auto& l : im.lineas)
        EXPECT_LE(l.size(), 60u) << l;
}

TEST(ListadoDeLineas, NadaPasaDeLaCapacidad) {
    const std::vector<std::string> largas(1400, "x");
    const std::vector<int> negritas(100, 7);
    const ListadoImpreso lleno = ListadoDeLineas(largas, negritas);
    EXPECT_EQ(lleno.n, 1300);
    EXPECT_EQ(lleno.negritas[0], 90);
    EXPECT_EQ(lleno.lineas[1300].vista(), "x");

    const ListadoImpreso corto = ListadoDeLineas({"Titulo", "una"}, {1});
    EXPECT_EQ(corto.n, 1);
    EXPECT_EQ(corto.negritas[0], 1);
    EXPECT_EQ(corto.negritas[2], 0);
    EXPECT_TRUE(corto.lineas[2].vista().empty());

    // Bold lines past the lines kept are not kept either.
    const ListadoImpreso l = ListadoDeLineas({"Titulo", "una", "dos"}, {2, 3, 1});
    EXPECT_EQ(l.n, 2);
    EXPECT_EQ(l.negritas[0], 2);
    EXPECT_EQ(l.negritas[1], 2);
    EXPECT_EQ(l.negritas[2], 1);
}
