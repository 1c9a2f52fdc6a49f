// Places and centres over the generated installation: every map area has a
// name, every region its places and every place or area its centres, and
// every listing fits its print buffers.

#include "tests/core/lugares_instalados.h"

#include "platform/ficheros.h"
#include "tests/testutil.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sendalia;

namespace {

// Casts an int index to the unsigned size type that the vectors and tables below take as
// subscript.
std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// The suite loads the installed places once for all its tests; each test then starts only if that
// load left Terminar unset and filled both title tables.
class LugaresInstalados : public ::testing::Test {
protected:
    // The current base folder is saved on the heap so that teardown can restore it. The recorder
    // is emptied before loading, so any texts that SetUp prints come from this load alone.
    static void SetUpTestSuite() {
        anterior_ = new QString(plataforma::carpetaBase());
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        prueba::grabador().vaciar();
        prueba::CargaLugaresInstalados();
    }
    // Puts back the folder saved in SetUpTestSuite and frees the copy, so later suites see the
    // base folder they had before.
    static void TearDownTestSuite() {
        plataforma::establecerCarpetaBase(*anterior_);
        delete anterior_;
    }
    void SetUp() override {
        // When the load set Terminar, the recorded texts are joined with '|' into the failure
        // message, and the test stops before it reads any table.
        ASSERT_FALSE(Terminar) << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
        ASSERT_GT(NumFP, 0);
        ASSERT_GT(NumFP2, 0);
    }

    // Held on the heap because only static code can reach it, from suite setup to suite teardown.
    static QString* anterior_;
};
QString* LugaresInstalados::anterior_ = nullptr;

TEST_F(LugaresInstalados, EveryMapAreaHasPixelsAndAName) {
    // Describes one map: a function that gives the area number of a grid cell, the grid height,
    // the number of areas and a function that gives each area's label.
    struct Mapa {
        const char* nombre;
        int (*prueba)(int, int);
        int alto, areas;
        std::string (*rotulo)(int);
    } mapas[] = {
        {"Spain", RegionEnEspana, AltoRejillaEspana, NumRegiones,
         [](int r) { return NombreRegion(r); }},
        {"Catalonia", ComarcaEnCataluna, AltoRejillaDetalle, NumComarcasMapa, RotuloComarca},
        {"Madrid", ZonaEnMadrid, AltoRejillaDetalle, NumZonasMapa, RotuloZona},
    };
    for (const Mapa& m : mapas) {
        // Holds one counter for each area number from 0 to areas. Counter 0 counts the cells that
        // fall in no area.
        std::vector<int> pixeles(sz(m.areas + 1));
        // Scans one cell past the grid on every side, so the border ring is counted as well. For a
        // grid 3 cells wide, x runs over 0..4.
        for (int x = 0; x <= AnchoRejilla + 1; ++x)
            for (int y = 0; y <= m.alto + 1; ++y)
                ++pixeles[sz(m.prueba(x, y))];
        for (int a = 1; a <= m.areas; ++a) {
            EXPECT_GT(pixeles[sz(a)], 0) << m.nombre << " area " << a;
            EXPECT_FALSE(m.rotulo(a).empty()) << m.nombre << " area " << a;
        }
        EXPECT_GT(pixeles[0], 0) << m.nombre << ": the sea and the edges are no area";
    }
}

// Every region must list at least one place and have a name in entry 1. Regions 9 and 13 are
// checked through the comarca and zone loops further down.
TEST_F(LugaresInstalados, EveryPlaceAndAreaListsCentres) {
    LugaresRegion l;
    CentrosDeLugar c;
    for (int r = 1; r <= NumRegiones; ++r) {
        LugaresDeRegion(r, l);
        ASSERT_GE(l.num, 1) << "region " << r;
        EXPECT_FALSE(l.nombres[1].empty()) << "region " << r;
        if (r == 9 || r == 13)
            continue; // their maps list areas
        for (int p = 1; p <= l.num; ++p) {
            // The same CentrosDeLugar is filled twice, and each call overwrites the last. A place
            // passes when either variant finds a centre there.
            const int fp = prueba::CentrosDeLugarEn(Variante::Explorador, l, p, c);
            const int gm = prueba::CentrosDeLugarEn(Variante::GradoMedio, l, p, c);
            EXPECT_GT(fp + gm, 0) << "region " << r << " place " << l.nombres[sz(p)].texto();
        }
    }
    // The Barcelona comarca is skipped here because the Barcelona rows in the next loop cover its
    // areas.
    for (int comarca = 1; comarca <= NumComarcasMapa; ++comarca) {
        if (comarca == ComarcaBarcelona)
            continue;
        // Comarcas are looked up by comarca code in explorer file 4, and zones by zone code in
        // Grado Medio file 2.
        c.reuneArea(FuenteDe(Variante::Explorador, 4), ComarcaLU4, CodigoComarca(comarca));
        EXPECT_GT(c.num(), 0) << "comarca " << RotuloComarca(comarca);
    }
    // Rows run from 0 to NumComarcas - PrimeraAreaBarcelona inclusive. A row that maps to area 0
    // has no area of its own and is skipped.
    for (int fila = 0; fila < NumComarcas - PrimeraAreaBarcelona + 1; ++fila) {
        const int area = AreaDeFilaBarcelona(fila);
        if (area == 0)
            continue;
        c.reuneArea(FuenteDe(Variante::Explorador, 4), ComarcaLU4, CodigoComarca(area));
        EXPECT_GT(c.num(), 0) << "area " << NombresComarcas[sz(area)].texto();
    }
    for (int zona = 1; zona <= NumZonasMapa; ++zona) {
        c.reuneArea(FuenteDe(Variante::GradoMedio, 2), ZonaLU2, CodigoZona(zona));
        EXPECT_GT(c.num(), 0) << "zone " << RotuloZona(zona);
    }
}

// The explorer shows no listing of a single centre with a single title (it
// beeps instead), so every place and area of the sample data teaches more.
TEST_F(LugaresInstalados, EveryExplorerListingShowsOnScreen) {
    // Declared static, so these buffers are built once and every call of the lambda below reuses
    // them.
    static CentrosDeLugar c;
    static TablaImpresion col0, col1;
    static TitulosPorFila titulos;
    // Lists the titles of the centres that c currently holds, taken from the given explorer file,
    // and returns the number of lines. c must be filled before each call.
    auto lineas = [&](int fichero) {
        return ListaTitulosDeLugar(Variante::Explorador, FuenteDe(Variante::Explorador, fichero), c,
                                   0, 0, col0, col1, titulos)
            .n;
    };
    LugaresRegion l;
    for (int r = 1; r <= NumRegiones; ++r) {
        LugaresDeRegion(r, l);
        // The loop condition leaves out regions 9 and 13 completely, as in the previous test.
        for (int p = 1; r != 9 && r != 13 && p <= l.num; ++p) {
            prueba::CentrosDeLugarEn(Variante::Explorador, l, p, c);
            // The file to list from comes from the place's own code, which is built from the
            // region's first code and the place index p.
            const int fichero = CodigoDeLugar(Variante::Explorador, l.primerCodigo, p).fichero();
            EXPECT_GT(lineas(fichero), 3) << "region " << r << " place " << p;
        }
    }
    // Collects the same areas as the previous test: every map comarca except Barcelona, then each
    // Barcelona row that has a nonzero area.
    std::vector<int> comarcas;
    for (int k = 1; k <= NumComarcasMapa; ++k)
        if (k != ComarcaBarcelona)
            comarcas.push_back(k);
    for (int fila = 0; fila < NumComarcas - PrimeraAreaBarcelona + 1; ++fila)
        if (const int area = AreaDeFilaBarcelona(fila); area > 0)
            comarcas.push_back(area);
    for (int k : comarcas) {
        c.reuneArea(FuenteDe(Variante::Explorador, 4), ComarcaLU4, CodigoComarca(k));
        EXPECT_GT(lineas(4), 3) << "comarca " << k;
    }
    for (int zona = 1; zona <= NumZonasMapa; ++zona) {
        // Here zones are read from explorer file 2, while the previous test read them from Grado
        // Medio file 2.
        c.reuneArea(FuenteDe(Variante::Explorador, 2), ZonaLU2, CodigoZona(zona));
        EXPECT_GT(lineas(2), 3) << "zone " << zona;
    }
}

TEST_F(LugaresInstalados, SomeTitleNeedsTheRegionPickerAndAllFit) {
    // Covers every region from 1 to NumRegiones, so each title is printed across the whole country
    // at once.
    static const std::vector<int> regiones = [] {
        std::vector<int> r;
        for (int i = 1; i <= NumRegiones; ++i)
            r.push_back(i);
        return r;
    }();
    int mayor = 0;
    static TablaImpresion impreso;
    for (Variante p : {Variante::Explorador, Variante::GradoMedio}) {
        const TablaLineas& titulos = p == Variante::Explorador ? TablaFP : TablaFP2;
        const int num = p == Variante::Explorador ? NumFP : NumFP2;
        for (int t = 1; t <= num; ++t) {
            // Entries whose first column holds '-' are skipped.
            if (titulos[sz(t)].columna(1) == '-')
                continue;
            int n = 0;
            // Returns the number of printed lines, which must be positive and below
            // MaxFilasListado. The first line of the buffer must start with "***".
            const int lineas = ImprimeTituloEnRegiones(p, t, regiones, impreso, n);
            EXPECT_GT(lineas, 0) << "title " << titulos[sz(t)].texto() << " is taught somewhere";
            EXPECT_LT(lineas, MaxFilasListado) << titulos[sz(t)].texto();
            EXPECT_EQ(impreso[1].columnas(1, 3), "***");
            mayor = std::max(mayor, lineas);
        }
    }
    // Across both variants, the longest title listing runs past 150 lines.
    EXPECT_GT(mayor, 150);
}

// Every place's listing fits its print buffers; how long the biggest take
// is measured by bench_lugares.
TEST_F(LugaresInstalados, EveryPlaceListingIsWholeAndSomeAreLong) {
    // Walks every place listing and calls the lambda with the variant, region, place and result.
    // It returns the place with the longest listing.
    const prueba::LugarMayor mayor =
        prueba::RecorreListadosDeLugar([](Variante p, int r, int i, const ResultadoListado& res) {
            EXPECT_TRUE(res.completo)
                << "screen " << static_cast<int>(p) << " region " << r << " place " << i;
        });
    EXPECT_GT(mayor.lineas, 50);
}

} // namespace
