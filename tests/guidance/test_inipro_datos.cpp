// What the initial-programmes browser shows and prints, without a window,
// over the small installation its window tests read: the three sections of
// a programme, the title-mode print and a programme's centres in a region.
#include "guidance/inipro_datos.h"

#include "core/enlace.h"
#include "core/programas.h"
#include "tests/guidance/programas_instalacion.h"

#include <gtest/gtest.h>

#include <memory>

using namespace sendalia;

namespace {

using V = std::vector<std::string>;

class ProgramasDatos : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::escribeProgramas(carpeta);
        CargaProgramas();
        CargaCentrosProgramas();
        CargaCodigos();
        ASSERT_TRUE(prueba::grabador().mensajes.empty())
            << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    }
    // The rows of `CentrosDePrograma` as "centre|telephone".
    static V filas(const inipro::RejillaCentros& r) {
        V v;
        for (const auto& f : r.filas)
            v.push_back(QuitaBlancosFinal(f.texto) + "|" + QuitaBlancosFinal(f.telefono));
        return v;
    }
    V impresas(int n) const {
        V v;
        for (int i = 1; i <= n; ++i)
            v.push_back(impreso->lineas[static_cast<std::size_t>(i)].texto());
        return v;
    }
    std::vector<int> negritas() const {
        return {impreso->negritas.begin() + 1,
                impreso->negritas.begin() + 1 + impreso->negritas[0]};
    }

    prueba::CarpetaTemporal carpeta;
    // Big enough for the place tables; off the stack.
    std::unique_ptr<LugaresRegion> lugares = std::make_unique<LugaresRegion>();
    std::unique_ptr<ListadoImpreso> impreso = std::make_unique<ListadoImpreso>();
};

} // namespace

TEST_F(ProgramasDatos, eachSectionHasItsTitleAndLines) {
    using inipro::Seccion;
    struct Caso {
        Seccion seccion;
        int programa;
        int titulo;
        V lineas;
    } const casos[] = {
        {Seccion::Requisitos, prueba::kAyudante, 29, {"Tener 16 anos"}},
        {Seccion::Estudios, prueba::kAyudante, 312, {"T67", "Modulos de base", "Practicas"}},
        {Seccion::Trabajo,
         prueba::kAyudante,
         312,
         {"T67", "2.1", "2.2", "2.3", "2.4", "2.5", "T199", "2.6", "2.7", "2.8", "2.9", "2.10"}},
        {Seccion::Trabajo,
         prueba::kCamarero,
         312,
         {"T67", "3.1", "3.2", "3.3", "3.4", "3.5", "T199", "3.6", "3.7", "3.8", "3.9", "3.10"}},
        // A programme past the modules file: its lines are empty, not
        // another programme's.
        {Seccion::Trabajo, 9, 312, {"T67", "", "", "", "", "", "T199", "", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        const inipro::Detalle d = inipro::DetalleDe(c.seccion, c.programa);
        EXPECT_EQ(d.titulo, c.titulo) << c.programa;
        V lineas; // topic lines keep their file's padding; the list trims it
        for (const std::string& l : d.lineas)
            lineas.push_back(QuitaBlancosFinal(l));
        EXPECT_EQ(lineas, c.lineas) << c.programa;
    }
}

TEST_F(ProgramasDatos, aProgrammesCentresRegionByRegion) {
    struct Caso {
        int region;
        int programa;
        V filas;
        bool vacia;
    } const casos[] = {
        // Alcala names programme 2 twice: listed twice, then the place's
        // closing row.
        {prueba::kMadrid,
         prueba::kAyudante,
         {"Alcala           IES Sol|910000001", "Alcala           IES Sol|910000001", "|"},
         false},
        {prueba::kAsturias, prueba::kAyudante, {}, false},
        // A region whose places are in no file: the one row saying so.
        {1, prueba::kAyudante, {"T292|"}, true},
    };
    for (const Caso& c : casos) {
        LugaresDeRegion(c.region, *lugares);
        const inipro::RejillaCentros r = inipro::CentrosDePrograma(c.programa, *lugares);
        EXPECT_EQ(r.vacia, c.vacia) << c.region;
        if (c.filas.empty()) {
            const V v = filas(r);
            EXPECT_NE(std::find(v.begin(), v.end(), "Oviedo           IES Naranco|985000001"),
                      v.end());
        } else {
            EXPECT_EQ(filas(r), c.filas) << c.region;
        }
    }
}

TEST_F(ProgramasDatos, theTitlePrintHoldsSectionsRegionAndGridWithBoldHeadings) {
    const std::vector<inipro::FilaRejilla> rejilla{
        {"*** Alcala", ""}, {"Alcala           IES Sol", "910000001"}, {"", ""}};
    const int n = inipro::ImprimePrograma("Ayudante de cocina", prueba::kAyudante, prueba::kMadrid,
                                          rejilla, impreso->lineas, impreso->negritas);
    EXPECT_EQ(impreso->lineas[0], "Ayudante de cocina (T229)");
    V esperado = prueba::ImpresionDelAyudanteEnMadrid();
    esperado.insert(esperado.end(), {"*** Alcala", "Alcala           IES Sol  910000001", ""});
    EXPECT_EQ(impresas(n), esperado);
    // Every section heading, the two region lines and every grid row that
    // starts with "***".
    EXPECT_EQ(negritas(), (std::vector<int>{1, 4, 8, 14, 21, 22, 23}));
}

TEST_F(ProgramasDatos, theTitlePrintBreaksLongTextsAtBlanksAndNeverCutsTheName) {
    // 56 characters: the kind would be cut to "(T2".
    const std::string largo("Operario de mantenimiento de instalaciones de los barcos");
    const std::string centro("Alcala de Henares IES Complutense Norte Sur "); // 44
    struct Caso {
        std::string nombre, cabecera;
        inipro::FilaRejilla fila;
        V ultimas; // the print's last lines
    } const casos[] = {
        {"Ayudante de cocina", "Ayudante de cocina (T229)", {"*** Alcala", ""}, {"*** Alcala"}},
        // No room for the kind: the name alone, whole.
        {largo, largo, {"*** Alcala", ""}, {"*** Alcala"}},
        // A row wider than a line goes on in the next one, every word kept.
        {"Camarero",
         "Camarero (T229)",
         {centro, "910000001 / 910000002"},
         {"Alcala de Henares IES Complutense Norte Sur   910000001 /", "  910000002"}},
    };
    for (const Caso& c : casos) {
        const int n = inipro::ImprimePrograma(c.nombre, prueba::kAyudante, prueba::kMadrid,
                                              {c.fila}, impreso->lineas, impreso->negritas);
        EXPECT_EQ(impreso->lineas[0].texto(), c.cabecera);
        const V todas = impresas(n);
        ASSERT_GE(todas.size(), c.ultimas.size());
        EXPECT_EQ(V(todas.end() - static_cast<std::ptrdiff_t>(c.ultimas.size()), todas.end()),
                  c.ultimas)
            << c.nombre;
    }
}

TEST_F(ProgramasDatos, aPrintLongerThanTheBufferStopsAtItsCapacity) {
    const std::vector<inipro::FilaRejilla> rejilla(TablaImpresion::capacidad + 50,
                                                   inipro::FilaRejilla{"*** Centro", "1"});
    const int n = inipro::ImprimePrograma("Camarero", prueba::kCamarero, prueba::kMadrid, rejilla,
                                          impreso->lineas, impreso->negritas);
    EXPECT_EQ(n, static_cast<int>(TablaImpresion::capacidad));
    EXPECT_EQ(impreso->lineas[TablaImpresion::capacidad].texto(), "*** Centro  1");
    EXPECT_EQ(impreso->negritas[0], inipro::MaxNegritas);
}
