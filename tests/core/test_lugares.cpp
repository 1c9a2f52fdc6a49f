// Places and centres on small tables built in code: the map hit tests at the
// grid edges, area codes, place codes, the reverse index and the two
// listings of each screen, with their capacities.

#include "core/lugares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sendalia;

namespace {

// Turns an int index into std::size_t for table subscripts.
std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

// A centre line: place letter, name (columns 2-44), column 45, telephone.
std::string centro(char letra, std::string_view nombre, std::string_view telefono = "900000000",
                   char col45 = ' ') {
    // Builds a centre line with the letter in column 1 and the name padded or cut so the line is
    // 44 bytes. col45 follows and the telephone starts at column 46. For example, centro('J',
    // "Baeza") is "JBaeza", 38 blanks, a blank, then "900000000".
    std::string s(1, letra);
    s += nombre;
    s.resize(44, ' ');
    s += col45;
    s += telefono;
    return s;
}

// Listings show a centre name padded or cut to 44 bytes, so the expected rows are built with this.
std::string cuarentaYCuatro(std::string_view nombre) {
    std::string s(nombre);
    s.resize(44, ' ');
    return s;
}

// Fills row `titulo` of the matrix: element 0 is the count of centres and elements 1..n are centre
// line numbers, each narrowed to 16 bits.
void pon(MatrizCentros& m, int titulo, std::vector<int> centros) {
    auto& fila = m.fila[sz(titulo)];
    fila[0] = static_cast<std::uint16_t>(centros.size());
    for (std::size_t i = 0; i < centros.size(); ++i)
        fila[i + 1] = static_cast<std::uint16_t>(centros[i]);
}

// --- Hit tests -------------------------------------------------------------

class MapasTest : public ::testing::Test {
protected:
    // The three grids are globals that tests write into, so each test starts with them zeroed.
    void SetUp() override {
        RejillaEspana = {};
        RejillaCataluna = {};
        RejillaMadrid = {};
    }
};

// Valid cells run from 1 to 281 across, 196 down in the Spain grid and 220 down in the other two;
// anything outside reads 0. A stored 20 on the Spain grid, 42 on the Catalonia grid and 29 on the
// Madrid grid also read 0, because those values are not answered by these lookups.
TEST_F(MapasTest, GridEdgesAndValuesOutOfRange) {
    RejillaEspana[1][1] = 7;
    RejillaEspana[281][196] = 19;
    RejillaEspana[140][100] = 20; // not a region
    RejillaCataluna[281][220] = 41;
    RejillaCataluna[1][1] = 42;
    RejillaMadrid[281][220] = 28;
    RejillaMadrid[1][220] = 29;
    struct Caso {
        int (*prueba)(int, int);
        int x, y, esperado;
    } casos[] = {
        {RegionEnEspana, 1, 1, 7},         {RegionEnEspana, 281, 196, 19},
        {RegionEnEspana, 0, 1, 0},         {RegionEnEspana, 1, 0, 0},
        {RegionEnEspana, 282, 196, 0},     {RegionEnEspana, 281, 197, 0},
        {RegionEnEspana, -5, -5, 0},       {RegionEnEspana, 140, 100, 0},
        {ComarcaEnCataluna, 281, 220, 41}, {ComarcaEnCataluna, 282, 220, 0},
        {ComarcaEnCataluna, 281, 221, 0},  {ComarcaEnCataluna, 1, 1, 0},
        {ZonaEnMadrid, 281, 220, 28},      {ZonaEnMadrid, 1, 220, 0},
        {ZonaEnMadrid, 281, 221, 0},       {ZonaEnMadrid, 0, 220, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.prueba(c.x, c.y), c.esperado) << c.x << "," << c.y;
    EXPECT_TRUE(EnRejillaEspana(281, 196));
    EXPECT_FALSE(EnRejillaEspana(282, 10));
    EXPECT_FALSE(EnRejillaEspana(10, 197));
}

// Worked example for region 1: pointer (64, 127) shifted by (5, 90) is (69, 217), which is inside
// because the top edge is taken as 217. Pointer x = 126 becomes 131, which is outside, so the
// right and bottom edges are excluded.
TEST(MapaPequenoTest, BoxesAreShiftedAndHalfOpen) {
    // Region 1's box is 69..131 x 218..236; the pointer is shifted by (5, 90)
    // and the top edge taken one pixel higher.
    struct Caso {
        int x, y, esperado;
    } casos[] = {{64, 127, 1},
                 {63, 127, 0},
                 {125, 145, 1},
                 {126, 145, 0},
                 {64, 126, 0},
                 {64, 146, 0},
                 {-100, -100, 0},
                 // Region 5 (167..236 x 233..258) and region 19's right edge (144).
                 {162, 143, 5},
                 {161, 143, 0},
                 {162, 167, 5},
                 {162, 168, 0},
                 {138, 165, 19},
                 {139, 165, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(RegionEnMapaPequeno(c.x, c.y), c.esperado) << c.x << "," << c.y;
}

// --- Labels and codes of areas and zones -----------------------------------

TEST(RotulosTest, ZonesJoinTheirNamesAndIgnoreBadLineNumbers) {
    // A zone's label joins the names of its three listed lines with " - ". Entries that are 0,
    // negative or past the table (200) are skipped, so zone 3 is just "Torrejón". CodigoZona takes
    // the code of the first listed line only.
    NombresZonas[3] = "Alcalá";
    NombresZonas[5] = "Torrejón";
    NombresZonas[7] = "Coslada";
    CodigosZonas[3] = "8a";
    TernasZonas[1] = {0, 3, 5, 0};
    TernasZonas[2] = {0, 3, 5, 7};
    TernasZonas[3] = {0, 200, 5, -1};
    TernasZonas[4] = {};
    EXPECT_EQ(RotuloZona(1), "Alcalá - Torrejón");
    EXPECT_EQ(RotuloZona(2), "Alcalá - Torrejón - Coslada");
    EXPECT_EQ(RotuloZona(3), "Torrejón");
    EXPECT_EQ(RotuloZona(0), "");
    EXPECT_EQ(RotuloZona(29), "");
    EXPECT_EQ(CodigoZona(1), "8a");
    EXPECT_EQ(CodigoZona(3), "") << "a first name line past the table names no code";
    EXPECT_EQ(CodigoZona(4), "");

    NombresComarcas[41] = "Vall d'Aran";
    NombresComarcas[42] = "Barcelona Nord";
    EXPECT_EQ(RotuloComarca(41), "Vall d'Aran");
    EXPECT_EQ(RotuloComarca(42), "") << "areas of Barcelona have no place on the map";

    // With NumComarcas at 50, Barcelona rows map to areas: row 0 is 42 and row 8 is 50. Row 4 and
    // rows outside the range give 0.
    NumComarcas = 50;
    EXPECT_EQ(AreaDeFilaBarcelona(0), 42);
    EXPECT_EQ(AreaDeFilaBarcelona(4), 0) << "the fifth row is a heading";
    EXPECT_EQ(AreaDeFilaBarcelona(8), 50);
    EXPECT_EQ(AreaDeFilaBarcelona(9), 0);
    EXPECT_EQ(AreaDeFilaBarcelona(-1), 0);
}

TEST(RotulosTest, RegionNamesFromColumnThree) {
    TablaComunida[9] = "35Catalunya                                   ";
    TablaComunida[19] = "64Melilla";
    EXPECT_EQ(NombreRegion(9), "Catalunya");
    EXPECT_EQ(NombreRegion(9, 6), "Cata");
    EXPECT_EQ(NombreRegion(19), "Melilla");
    EXPECT_EQ(NombreRegion(20), "") << "place lines are not regions";
    EXPECT_EQ(NombreRegion(0), "");
}

// MarcaAreas renames letter `de` to `a` in column 1, then codes each line carrying `a`. The code
// is that letter plus the byte at column 45, after which column 45 is blanked. In the LU2 case the
// stop letter 'D' ends the coding, so the '8' line after it stays uncoded. A line shorter than 45
// bytes gets the letter alone. The return value is the number of lines coded.
TEST(MarcaAreasTest, CatalanAndMadridCentres) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        char de, a, fin;
        std::vector<std::string> codigos; // per line
        std::vector<char> letras;         // column 1 afterwards
        int marcadas;
    } casos[] = {
        {"LU4: A renamed, coded from the first 5 to the end",
         {centro('3', "Lleida"), centro('A', "Girona", "", 'g'), centro('5', "Reus", "", 'r'),
          centro('A', "Vic", "", 'v')},
         'A',
         '5',
         0,
         {"", "5g", "5r", "5v"},
         {'3', '5', '5', '5'},
         3},
        {"LU2: H renamed, coded up to the line before the first D",
         {centro('7', "Toledo", "", 'x'), centro('8', "Alcalá", "", 'a'),
          centro('H', "Getafe", "", 'b'), centro('D', "Bilbao", "", 'c'),
          centro('8', "Móstoles", "", 'd')},
         'H',
         '8',
         'D',
         {"", "8a", "8b", "", ""},
         {'7', '8', '8', 'D', '8'},
         2},
        {"no line of the area's letter codes nothing",
         {centro('1', "Sevilla", "", 's')},
         'A',
         '5',
         0,
         {""},
         {'1'},
         0},
        {"a short line gets the letter only", {"5Short"}, 0, '5', 0, {"5"}, {'5'}, 1},
    };
    for (const Caso& c : casos) {
        TablaLineas t;
        for (std::size_t i = 0; i < c.lineas.size(); ++i)
            t[i + 1] = c.lineas[i];
        std::array<Cadena<2>, 1001> codigos{};
        // Entry 900 is past every case's lines; it must come back empty, which shows the call
        // clears the entries it does not code.
        codigos[900] = "zz";
        const int n = static_cast<int>(c.lineas.size());
        EXPECT_EQ(MarcaAreas(t, n, c.de, c.a, c.fin, &codigos), c.marcadas) << c.nombre;
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(codigos[sz(k)], c.codigos[sz(k - 1)]) << c.nombre << " line " << k;
            EXPECT_EQ(t[sz(k)].columna(1), c.letras[sz(k - 1)]) << c.nombre << " line " << k;
            if (!c.codigos[sz(k - 1)].empty() && t[sz(k)].size() >= 45) {
                EXPECT_EQ(t[sz(k)].columna(45), ' ') << c.nombre << " line " << k;
            } else {
                EXPECT_EQ(t[sz(k)].columna(45),
                          c.lineas[sz(k - 1)].size() >= 45 ? c.lineas[sz(k - 1)][44] : '\0')
                    << c.nombre << " line " << k;
            }
        }
        EXPECT_TRUE(codigos[900].empty()) << "stale codes are cleared";
    }
}

// --- Place codes and places of a region ------------------------------------

TEST(CodigosLugarTest, PlaceCodesPerScreen) {
    // CargaCodigos fills the code tables these lookups read. With first code 34, place 1 gives
    // code 34 ("45") and place 2 gives code 35 ("4A"). On the programmes screen, place 2 gives
    // "45" as well and place 3 gives "46". Place 0, a negative place, first code 0, or a code past
    // the table all give zeros.
    CargaCodigos();
    struct Caso {
        Variante p;
        int primero, lugar;
        char digito, letra;
    } casos[] = {
        {Variante::Explorador, 34, 1, '4', '5'}, {Variante::Explorador, 34, 2, '4', 'A'},
        {Variante::Programas, 34, 2, '4', '5'},  {Variante::Programas, 34, 3, '4', '6'},
        {Variante::GradoMedio, 1, 1, '3', '7'},  {Variante::Explorador, 64, 1, '3', '2'},
        {Variante::Explorador, 64, 2, 0, 0},     {Variante::Explorador, 11, 0, 0, 0},
        {Variante::Explorador, 11, -1, 0, 0},    {Variante::Explorador, 0, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        const CodigoLugar l = CodigoDeLugar(c.p, c.primero, c.lugar);
        EXPECT_EQ(l.digito, c.digito) << c.primero << "+" << c.lugar;
        EXPECT_EQ(l.letra, c.letra) << c.primero << "+" << c.lugar;
    }
    EXPECT_EQ(CodigoDeLugar(Variante::Explorador, 11, 0).fichero(), 0)
        << "a click with no row names no centre file";
}

// A row is a place index starting at 0, so row 1 is place 2. A locality state reports its own
// letter and file, and the locality is the row plus one. Without a row, Catalonia still names file
// 4 as an area, and Madrid always names file 2. Only a code that falls past the table names
// nothing.
TEST(CodigosLugarTest, WhatAPlaceClickLists) {
    CargaCodigos();
    // Region with first code 34: "45", "4A", "46"...
    struct Caso {
        const char* nombre;
        Variante v;
        EstadoLugares e;
        int fila;
        int fichero;
        char letra;
        int localidad;
        bool area;
    } casos[] = {
        {"place row 1", Variante::Explorador, {34}, 1, 4, 'A', 0, false},
        {"programmes read entry 35 as 34", Variante::Programas, {34}, 1, 4, '5', 0, false},
        {"no row, no area: nothing", Variante::Explorador, {34}, -1, 0, 0, 0, false},
        {"locality row", Variante::GradoMedio, {34, true, 'J', '1'}, 2, 1, 'J', 3, false},
        {"Catalonia without a row",
         Variante::Explorador,
         {34, false, 0, 0, true},
         -1,
         4,
         0,
         0,
         true},
        {"Madrid forces LU2",
         Variante::GradoMedio,
         {21, false, 0, 0, false, true},
         0,
         2,
         '4',
         0,
         true},
        {"a code past the table", Variante::Explorador, {64}, 1, 0, 0, 0, false},
    };
    for (const Caso& c : casos) {
        const EleccionLugar r = EligeLugar(c.v, c.e, c.fila);
        EXPECT_EQ(r.fichero, c.fichero) << c.nombre;
        EXPECT_EQ(r.letra, c.letra) << c.nombre;
        EXPECT_EQ(r.localidad, c.localidad) << c.nombre;
        EXPECT_EQ(r.area, c.area) << c.nombre;
    }
}

// A region's places are the lines from 20 onwards whose leading two-column number equals the
// region, whether written " 5" or "05". Unreadable numbers are skipped. Names start at column 3,
// and primerCodigo comes from the region's own line.
TEST(LugaresRegionTest, PlacesFollowTheRegionLines) {
    TablaComunida.vaciar();
    TablaComunida[4] = "20Illes Balears";
    TablaComunida[5] = "21Canarias";
    TablaComunida[20] = " 5Las Palmas";
    TablaComunida[21] = "04Mallorca";
    TablaComunida[22] = "05Santa Cruz de Tenerife";
    TablaComunida[23] = "xxNot a number";
    NumComunida = 23;
    LugaresRegion l;
    LugaresDeRegion(5, l);
    EXPECT_EQ(l.primerCodigo, 21);
    ASSERT_EQ(l.num, 2);
    EXPECT_EQ(l.nombres[1], "Las Palmas");
    EXPECT_EQ(l.textos[2], "Santa Cruz de Tenerife");

    TablaComunida[6] = "22Cantabria";
    LugaresDeRegion(6, l);
    // Region 6 has no place lines, so its single place is the region itself.
    ASSERT_EQ(l.num, 1) << "a region without place lines is its own place";
    EXPECT_EQ(l.nombres[1], "Cantabria");

    // Region 0 and a place line such as 20 both give zero places.
    LugaresDeRegion(0, l);
    EXPECT_EQ(l.num, 0);
    LugaresDeRegion(20, l);
    EXPECT_EQ(l.num, 0);
}

TEST(LugaresRegionTest, AtMostAHundredPlaces) {
    TablaComunida.vaciar();
    TablaComunida[3] = "01Asturias";
    for (int k = 20; k < 20 + 150; ++k)
        TablaComunida[sz(k)] = "03Lugar " + std::to_string(k);
    NumComunida = 169;
    LugaresRegion l;
    LugaresDeRegion(3, l);
    EXPECT_EQ(l.num, MaxLugaresRegion);
    EXPECT_EQ(l.nombres[100], "Lugar 119");
}

// --- Reverse index ---------------------------------------------------------

TEST(IndiceTitulosTest, RowsPerCentreOnceAndInOrder) {
    // Kept in static storage; assigning {} resets the matrix on every run.
    static MatrizCentros m;
    m = {};
    pon(m, 1, {5, 7});
    pon(m, 2, {7, 7, 0, 1001, 65535}); // a repeat and line numbers past the file
    pon(m, 9, {5});
    pon(m, 170, {7});
    m.fila[3][0] = 400; // a count past the row: only its 350 entries
    for (int i = 1; i <= 350; ++i)
        m.fila[3][sz(i)] = 8;
    static IndiceTitulos indice;
    // For each centre line, construye lists the rows (titles) that name it. Each row appears once
    // and in ascending order, even when a row repeats a centre as row 2 does. Centre 0 and lines
    // past 1000 are never indexed. titulos(c, hasta) returns only rows up to hasta.
    indice.construye(m);
    auto lista = [&](int c, int hasta) {
        const auto s = indice.titulos(c, hasta);
        return std::vector<int>(s.begin(), s.end());
    };
    EXPECT_EQ(lista(5, 170), (std::vector<int>{1, 9}));
    EXPECT_EQ(lista(7, 170), (std::vector<int>{1, 2, 170}));
    EXPECT_EQ(lista(7, 2), (std::vector<int>{1, 2})) << "rows past the list's count are left out";
    EXPECT_EQ(lista(8, 170), (std::vector<int>{3}));
    EXPECT_TRUE(lista(6, 170).empty());
    EXPECT_TRUE(lista(0, 170).empty());
    EXPECT_TRUE(lista(1001, 170).empty());
    EXPECT_TRUE(lista(5, 0).empty());
}

// --- Listings --------------------------------------------------------------

class ListadosTest : public ::testing::Test {
protected:
    // The listing tables, their counts and the file-1 matrices are globals, so each test clears
    // them and reloads the codes.
    void SetUp() override {
        TablaLU1.vaciar();
        TablaFP.vaciar();
        TablaFP2.vaciar();
        TablaFpip.vaciar();
        CodigosLU1 = {};
        CentrosFP[1] = {};
        CentrosFP2[1] = {};
        NumFP = NumFP2 = NumFpip = 0;
        CargaCodigos();
    }
    // Writes the lines from 1 into TablaLU1 and sets NumLU1 to match.
    void centros(std::initializer_list<std::string> lineas) {
        int k = 0;
        for (const std::string& l : lineas)
            TablaLU1[sz(++k)] = l;
        NumLU1 = k;
    }
    // Writes title lines from 1 and sets the count n. A leading '-' marks a family heading, and
    // programme lines carry an extra first byte.
    void titulos(TablaLineas& t, int& n, std::initializer_list<const char*> lineas) {
        n = 0;
        for (const char* l : lineas)
            t[sz(++n)] = l;
    }
    // Sets a centre's programme record: b[0] is the count, followed by the programme numbers,
    // which are title lines of TablaFpip.
    void programas(int centroLinea, std::vector<int> nums) {
        auto& r = CodigosLU1[sz(centroLinea)];
        r.b[0] = static_cast<std::uint8_t>(nums.size());
        for (std::size_t i = 0; i < nums.size(); ++i)
            r.b[i + 1] = static_cast<std::uint8_t>(nums[i]);
    }
    // The matrices must be indexed after the test fills them and before a source is taken for file
    // 1.
    FuenteCentros fuente(Variante p) {
        IndexaCentrosFP();
        IndexaCentrosFP2();
        return FuenteDe(p, 1);
    }
    // The listing's lines desde+1..n as "col0|col1|title".
    std::vector<std::string> filas(int desde, int n) const {
        std::vector<std::string> r;
        for (int i = desde + 1; i <= n; ++i)
            r.push_back(col0[sz(i)].texto() + "|" + col1[sz(i)].texto() + "|" +
                        std::to_string(tituloDeFila[sz(i)]));
        return r;
    }
    // A listing's two columns, as a screen keeps them.
    TablaImpresion col0{}, col1{};
    // For each listing line, the title line it shows, or 0 for centre headings and blank
    // separators.
    TitulosPorFila tituloDeFila{};
};

// The 60-blank separator line written after each centre's titles.
const std::string kBlanco(60, ' ');

TEST_F(ListadosTest, LocalitiesGroupAdjacentCentresByTheirFirstCharacters) {
    // Names: locality in 17 characters, then the centre. The letter J of
    // "LU1" is the code "1J", whose localities are 17 characters like every
    // place's; a locality that fills them is followed by a blank.
    centros({
        centro('J', "Alcala la Real   IES Uno"),        // 1
        centro('J', "Alcala la Real   IES Dos"),        // 2
        centro('J', "Andujar          IES Tres"),       // 3  teaches nothing
        centro('K', "Andujar          IES Otro sitio"), // 4  other place
        centro('J', "Baeza            IES Cuatro"),     // 5
        centro('J', "Alcala la Real   IES Cinco"),      // 6  not adjacent: a second entry
        centro('J', "Motilla Palancar IES Seis"),       // 7
        centro('J', "Motilla Palancar IES Siete"),      // 8
    });
    titulos(TablaFP, NumFP, {"-Familia", "Titulo A", "Titulo B"});
    pon(CentrosFP[1], 2, {1, 5, 6, 4, 7, 8});
    pon(CentrosFP[1], 3, {2});
    CentrosDeLugar c;
    c.reuneLugar(Variante::Explorador, fuente(Variante::Explorador), 'J');
    ASSERT_EQ(c.num(), 6);
    EXPECT_EQ(c.centro(1), 1);
    EXPECT_EQ(c.centro(3), 5);
    ASSERT_EQ(c.numLocalidades(), 4);
    EXPECT_EQ(c.localidad(1), "Alcala la Real   ");
    EXPECT_EQ(c.primerCentro(1), 1);
    EXPECT_EQ(c.localidad(2), "Baeza            ");
    EXPECT_EQ(c.primerCentro(2), 5);
    EXPECT_EQ(c.localidad(3), "Alcala la Real   ");
    EXPECT_EQ(c.primerCentro(3), 6);
    EXPECT_EQ(c.localidad(4), "Motilla Palancar ");
    EXPECT_EQ(c.primerCentro(4), 7);

    // Calling reuneLugar again replaces what was gathered before. With no centres there is still
    // one empty locality.
    c.reuneLugar(Variante::Explorador, fuente(Variante::Explorador), 'Z');
    EXPECT_EQ(c.num(), 0);
    ASSERT_EQ(c.numLocalidades(), 1);
    EXPECT_EQ(c.localidad(1), "");
}

TEST_F(ListadosTest, PlaceListingRowsPerScreen) {
    centros({
        centro('J', "Baeza            IES Uno", "953000001"),
        centro('J', "Baeza            IES Dos", "953000002"),
        centro('J', "Ubeda            IES Tres", "953000003"),
    });
    titulos(TablaFP, NumFP, {"-Informatica", "Sistemas", "Desarrollo"});
    pon(CentrosFP[1], 3, {3, 1});
    pon(CentrosFP[1], 2, {1});
    titulos(TablaFP2, NumFP2, {"-Sanidad", "Farmacia"});
    pon(CentrosFP2[1], 2, {2});
    titulos(TablaFpip, NumFpip, {"a-Familia", "aAuxiliar de cocina", "aAyudante"});
    // In a programme record, numbers that name no line of the list (0 and 99) are skipped, and a
    // repeated 3 is listed twice.
    programas(1, {3, 0, 2, 3, 99}); // 0 and 99 name no line of the list

    struct Caso {
        Variante p;
        int localidad, desde;
        std::vector<std::string> esperado;
        int filaSuperior;
        bool unCentroUnTitulo;
    } casos[] = {
        {Variante::Explorador,
         2,
         0,
         {"-" + cuarentaYCuatro("Baeza            IES Uno") + "|953000001|0", "Sistemas||2",
          "Desarrollo||3", kBlanco + "||0",
          "-" + cuarentaYCuatro("Ubeda            IES Tres") + "|953000003|0", "Desarrollo||3",
          kBlanco + "||0"},
         4,
         false},
        {Variante::GradoMedio,
         1,
         10,
         {"-" + cuarentaYCuatro("Baeza            IES Dos") + "|953000002|0", "Farmacia||2",
          kBlanco + "||0"},
         10,
         true},
        {Variante::Programas,
         0,
         0,
         {"-" + cuarentaYCuatro("Baeza            IES Uno") + "|953000001|0", "Ayudante||3",
          "Auxiliar de cocina||2", "Ayudante||3", kBlanco + "||0"},
         0,
         false},
    };
    for (const Caso& caso : casos) {
        const FuenteCentros f = fuente(caso.p);
        CentrosDeLugar c;
        c.reuneLugar(caso.p, f, 'J');
        // A stale value past the listing must be reset to 0 by the call.
        tituloDeFila[1299] = 7; // stale
        const ResultadoListado r =
            ListaTitulosDeLugar(caso.p, f, c, caso.localidad, caso.desde, col0, col1, tituloDeFila);
        EXPECT_EQ(r.n, caso.desde + static_cast<int>(caso.esperado.size()));
        EXPECT_EQ(filas(caso.desde, r.n), caso.esperado);
        EXPECT_EQ(r.filaSuperior, caso.filaSuperior);
        EXPECT_EQ(r.unCentroUnTitulo, caso.unCentroUnTitulo);
        EXPECT_TRUE(r.completo);
        EXPECT_EQ(tituloDeFila[1299], 0);
    }
}

// The listing shows a centre's name as its file writes it, in every place:
// nothing is inserted, so a name stays whole after a locality that fills
// its 17 characters and after one that does not ("1J", this file's J,
// once read 35 and split "IES Juan de la Cie rva" there).
TEST_F(ListadosTest, TheNameIsListedAsWritten) {
    const std::vector<std::string> nombres[] = {
        {"Villaviciosa Od\xF3n CIFP Alexander Fleming", "Baeza            IES Uno"},
        {"Motilla Palancar IES Juan de la Cierva", "Antequera        CIFP Margarita Salas"},
    };
    const char letras[] = {'K', 'J'};
    centros({centro('K', nombres[0][0]), centro('K', nombres[0][1]), centro('J', nombres[1][0]),
             centro('J', nombres[1][1])});
    titulos(TablaFP, NumFP, {"-F", "T"});
    pon(CentrosFP[1], 2, {1, 2, 3, 4});
    const FuenteCentros f = fuente(Variante::Explorador);
    for (std::size_t i = 0; i < 2; ++i) {
        CentrosDeLugar c;
        c.reuneLugar(Variante::Explorador, f, letras[i]);
        const ResultadoListado r =
            ListaTitulosDeLugar(Variante::Explorador, f, c, 0, 0, col0, col1, tituloDeFila);
        std::vector<std::string> listados, esperados;
        // Only heading lines, which start with '-', carry the names being compared.
        for (int n = 1; n <= r.n; ++n)
            if (col0[sz(n)].vista().starts_with('-'))
                listados.push_back(col0[sz(n)].texto());
        for (const std::string& n : nombres[i])
            esperados.push_back("-" + cuarentaYCuatro(n));
        EXPECT_EQ(listados, esperados) << letras[i];
    }
}

TEST_F(ListadosTest, AreaListingKeepsOnlyCentresWithTitles) {
    centros({
        centro('5', "Girona           IES Uno", "972000001", 'g'),
        centro('5', "Figueres         IES Dos", "972000002", 'g'),
        centro('5', "Reus             IES Tres", "977000003", 'r'),
    });
    // No rename; each '5' line is coded from its column 45, giving "5g", "5g" and "5r".
    MarcaAreas(TablaLU1, NumLU1, 0, '5', 0, &ComarcaLU4);
    titulos(TablaFP, NumFP, {"-Fam", "Titol"});
    pon(CentrosFP[1], 2, {2, 3});
    const FuenteCentros f = fuente(Variante::Explorador);
    CentrosDeLugar c;
    c.reuneArea(f, ComarcaLU4, "5g");
    ASSERT_EQ(c.num(), 2) << "an area takes its centres whether they teach or not";
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::Explorador, f, c, 0, 0, col0, col1, tituloDeFila);
    EXPECT_EQ(filas(0, r.n), (std::vector<std::string>{
                                 "-" + cuarentaYCuatro("Figueres         IES Dos") + "|972000002|0",
                                 "Titol||2", kBlanco + "||0"}));
    EXPECT_TRUE(r.unCentroUnTitulo);
    c.reuneArea(f, ComarcaLU4, "");
    EXPECT_EQ(c.num(), 0);
}

TEST_F(ListadosTest, PlaceListingStopsAtTheBufferCapacity) {
    // 300 centres teaching 5 titles each: 300 x 7 lines, far past 1300.
    TablaLU1.vaciar();
    for (int k = 1; k <= 300; ++k)
        TablaLU1[sz(k)] = centro('J', "Jaen             Centro " + std::to_string(k));
    NumLU1 = 300;
    titulos(TablaFP, NumFP, {"-F", "T1", "T2", "T3", "T4", "T5"});
    std::vector<int> todos;
    for (int k = 1; k <= 300; ++k)
        todos.push_back(k);
    for (int t = 2; t <= 6; ++t)
        pon(CentrosFP[1], t, todos);
    const FuenteCentros f = fuente(Variante::Explorador);
    CentrosDeLugar c;
    c.reuneLugar(Variante::Explorador, f, 'J');
    ASSERT_EQ(c.num(), 300);
    // The expected "T4" in row 1300 shows that the listing writes up to and including the last
    // line of the buffer.
    col0[1300] = "untouched";
    // Starting at 1295, only five lines fit: the heading of centre 1 and its first four titles.
    // That puts r.n at MaxFilasListado, which is 1300, and completo false.
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::Explorador, f, c, 1, 1295, col0, col1, tituloDeFila);
    EXPECT_EQ(r.n, MaxFilasListado);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(filas(1295, r.n),
              (std::vector<std::string>{"-" + cuarentaYCuatro("Jaen             Centro 1") +
                                            "|900000000|0",
                                        "T1||2", "T2||3", "T3||4", "T4||5"}));
    EXPECT_FALSE(r.unCentroUnTitulo);

    const ResultadoListado r2 =
        ListaTitulosDeLugar(Variante::Explorador, f, c, 1, 5000, col0, col1, tituloDeFila);
    EXPECT_EQ(r2.n, MaxFilasListado) << "a counter past the buffer writes nothing";
    EXPECT_FALSE(r2.completo);
}

TEST_F(ListadosTest, LocalitiesStopAtTwoHundred) {
    TablaLU1.vaciar();
    titulos(TablaFP, NumFP, {"-F", "T"});
    std::vector<int> todos;
    for (int k = 1; k <= 250; ++k) {
        TablaLU1[sz(k)] = centro('J', "Pueblo " + std::to_string(k));
        todos.push_back(k);
    }
    NumLU1 = 250;
    pon(CentrosFP[1], 2, todos);
    CentrosDeLugar c;
    c.reuneLugar(Variante::Explorador, fuente(Variante::Explorador), 'J');
    EXPECT_EQ(c.num(), 250) << "every centre is still listed";
    EXPECT_EQ(c.numLocalidades(), MaxLocalidades);
    EXPECT_EQ(c.primerCentro(200), 200);
}

TEST_F(ListadosTest, ProgrammesKeepAtMostOneHundredTwentyCentresPerPlace) {
    TablaLU1.vaciar();
    titulos(TablaFpip, NumFpip, {"aP"});
    for (int k = 1; k <= 130; ++k) {
        TablaLU1[sz(k)] = centro('J', "Pueblo");
        programas(k, {1});
    }
    NumLU1 = 130;
    CentrosDeLugar c;
    c.reuneLugar(Variante::Programas, fuente(Variante::Programas), 'J');
    // Every centre offers programme 1, but only MaxCentrosLugarProgramas of them are kept for the
    // place.
    EXPECT_EQ(c.num(), MaxCentrosLugarProgramas);
}

// Region 5 with two places: code 21 is "24" (letter 4 of "LU2"), code 22 "2D";
// region 6 with one place, code 23 "26".
class CentrosDeTituloTest : public ListadosTest {
protected:
    void SetUp() override {
        ListadosTest::SetUp();
        TablaComunida.vaciar();
        TablaComunida[5] = "21Canàries";
        TablaComunida[6] = "23Navarra";
        TablaComunida[20] = "05Las Palmas";
        TablaComunida[21] = "05Tenerife";
        NumComunida = 21;
        TablaLU2.vaciar();
        const std::string lineas[] = {
            centro('4', "Arucas           IES Uno", "928000001"),
            centro('D', "La Laguna        IES Dos", "922000002"),
            centro('4', "Telde            IES Tres", "928000003"),
            centro('6', "Tudela           IES Cuatro", "948000004"),
        };
        for (std::size_t k = 0; k < 4; ++k)
            TablaLU2[k + 1] = lineas[k];
        NumLU2 = 4;
        CodigosLU2 = {};
        CentrosFP[2] = {};
        IndexaCentrosFP();
    }
    // Each filled row as "texto|segunda", from 1 to f.num.
    std::vector<std::string> tabla(const FilasCentros& f) const {
        std::vector<std::string> r;
        for (int i = 1; i <= f.num; ++i)
            r.push_back(f.texto[sz(i)].texto() + "|" + f.segunda[sz(i)].texto());
        return r;
    }
    FilasCentros filas_{};
};

TEST_F(CentrosDeTituloTest, RowsPerPlaceInMatrixOrder) {
    titulos(TablaFP, NumFP, {"-F", "T"});
    pon(CentrosFP[2], 2, {3, 1, 4, 3, 9, 0}); // 4 is of another place; 9 past the file
    LugaresRegion l;
    LugaresDeRegion(5, l);
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 2), l, 2, filas_);
    const std::string cabecera = "- Las Palmas       ";
    EXPECT_EQ(tabla(filas_),
              (std::vector<std::string>{cabecera + "|",
                                        cuarentaYCuatro("Telde            IES Tres") + "|928000003",
                                        cuarentaYCuatro("Arucas           IES Uno") + "|928000001",
                                        cuarentaYCuatro("Telde            IES Tres") + "|928000003",
                                        kBlanco + "|" + kBlanco}))
        << "Tenerife teaches nothing and leaves no heading";

    LugaresDeRegion(6, l);
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 2), l, 2, filas_);
    EXPECT_EQ(tabla(filas_), (std::vector<std::string>{
                                 cuarentaYCuatro("Tudela           IES Cuatro") + "|948000004",
                                 kBlanco + "|" + kBlanco}))
        << "a single place has no heading";

    // Title row 171 and file 7 both give no rows.
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 2), l, 171, filas_);
    EXPECT_EQ(filas_.num, 0);
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 7), l, 2, filas_);
    EXPECT_EQ(filas_.num, 0);
}

TEST_F(CentrosDeTituloTest, AFullLocalityKeepsTheBlankTheFileGivesIt) {
    titulos(TablaFP, NumFP, {"-F", "T"});
    TablaLU2[6] = centro('6', "Villaviciosa Od\xF3n CIFP Alexander Fleming");
    NumLU2 = 6;
    IndexaCentrosFP();
    pon(CentrosFP[2], 2, {6});
    LugaresRegion l;
    LugaresDeRegion(6, l);
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 2), l, 2, filas_);
    ASSERT_GE(filas_.num, 1);
    EXPECT_EQ(filas_.texto[1], cuarentaYCuatro("Villaviciosa Od\xF3n CIFP Alexander Fleming"));
}

TEST_F(CentrosDeTituloTest, ProgrammesListACentreOncePerMatchingNumber) {
    titulos(TablaFpip, NumFpip, {"a-F", "aP1", "aP2"});
    CodigosLU2[1].b = {3, 2, 3, 2};
    CodigosLU2[2].b = {1, 2};
    LugaresRegion l;
    LugaresDeRegion(5, l);
    CentrosDeTitulo(Variante::Programas, FuenteDe(Variante::Programas, 2), l, 2, filas_);
    const std::string uno = cuarentaYCuatro("Arucas           IES Uno") + "|928000001";
    EXPECT_EQ(tabla(filas_),
              (std::vector<std::string>{"- Las Palmas       |", uno, uno, kBlanco + "|" + kBlanco,
                                        "- Tenerife       |",
                                        cuarentaYCuatro("La Laguna        IES Dos") + "|922000002",
                                        kBlanco + "|" + kBlanco}));

    TablaLineas propia;
    propia[1] = centro('4', "Propia");
    NumLU2 = 1;
    // The third argument supplies the table the names are read from, here a single line, in place
    // of TablaLU2.
    CentrosDeTitulo(Variante::Programas, FuenteDe(Variante::Programas, 2, &propia), l, 2, filas_);
    ASSERT_GE(filas_.num, 2);
    EXPECT_EQ(filas_.texto[2], cuarentaYCuatro("Propia")) << "the browser's own copy of LU2";
}

TEST_F(CentrosDeTituloTest, RowsStopAtTheTableCapacity) {
    // 150 centres that list the programme ten times each: 1500 rows.
    titulos(TablaFpip, NumFpip, {"a-F", "aP"});
    TablaLU2.vaciar();
    for (int k = 1; k <= 150; ++k) {
        TablaLU2[sz(k)] = centro('4', "Centro " + std::to_string(k));
        CodigosLU2[sz(k)].b = {10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    }
    NumLU2 = 150;
    LugaresRegion l;
    LugaresDeRegion(5, l);
    CentrosDeTitulo(Variante::Programas, FuenteDe(Variante::Programas, 2), l, 2, filas_);
    // Row 1 is the heading and centre k fills rows 10k-8 to 10k+1, so row 1000 lies in centre
    // 100's block (992 to 1001). Rows stop at MaxFilasCentros and completo is false.
    EXPECT_EQ(filas_.num, MaxFilasCentros);
    EXPECT_FALSE(filas_.completo);
    EXPECT_EQ(filas_.texto[1000], cuarentaYCuatro("Centro 100"));
}

// A name that fills its 44 columns keeps a blank before its telephone.
TEST_F(CentrosDeTituloTest, PrintedRegionBlocks) {
    titulos(TablaFP, NumFP, {"-F", "T"});
    const std::string lleno = "Villaviciosa Od\xF3n CIFP Alexander Fleming Sur";
    ASSERT_EQ(lleno.size(), 44u);
    // Cut to 43 bytes, with the 44th byte given as column 45, so the name fills all 44 columns.
    TablaLU2[5] = centro('6', lleno.substr(0, 43), "916000005", lleno.back());
    NumLU2 = 5;
    IndexaCentrosFP();
    pon(CentrosFP[2], 2, {4, 5});
    TablaComunida[6] = "23Castilla-La Mancha y m\xE1s all\xE1 de todo";
    LugaresRegion l;
    LugaresDeRegion(6, l);
    CentrosDeTitulo(Variante::Explorador, FuenteDe(Variante::Explorador, 2), l, 2, filas_);
    struct Caso {
        Variante p;
        const char* cabecera;
    } casos[] = {{Variante::Explorador, "***  CASTILLA-LA MANCHA Y M\xC1S ALL\xC1 ***"},
                 {Variante::GradoMedio, "***  CASTILLA-LA MANCHA Y M\xC1S ALL\xC1   ***"}};
    for (const Caso& c : casos) {
        col0.vaciar();
        int n = 3;
        EXPECT_EQ(ImprimeCentrosDeTitulo(c.p, filas_, 6, col0, n), 4);
        EXPECT_EQ(n, 8);
        EXPECT_EQ(col0[4], c.cabecera);
        EXPECT_EQ(col0[5], "");
        EXPECT_EQ(col0[6], cuarentaYCuatro("Tudela           IES Cuatro") + "948000004");
        EXPECT_EQ(col0[7], lleno + " 916000005");
        EXPECT_EQ(col0[8], kBlanco);
    }

    // From 1298 only the heading (1299) and one more line fit, so n stops at MaxFilasListado.
    int n = 1298;
    col0.vaciar();
    ImprimeCentrosDeTitulo(Variante::GradoMedio, filas_, 6, col0, n);
    EXPECT_EQ(n, MaxFilasListado) << "a print stops at the buffer's end";
    EXPECT_EQ(col0[1299], casos[1].cabecera);

    FilasCentros vacias;
    n = 0;
    EXPECT_EQ(ImprimeCentrosDeTitulo(Variante::Explorador, vacias, 6, col0, n), 0);
    EXPECT_EQ(n, 0) << "a region without centres adds no lines";
}

// The telephone goes at column 45 after the name, which is never cut: one
// that fills the columns keeps a blank before it. Titles stay whole.
TEST(JuntaTelefonosTest, TheTelephoneAtColumn45AndNothingCut) {
    TablaImpresion a, b;
    a[0] = "heading stays";
    a[1] = "-IES Sur    ";
    b[1] = "953000001";
    a[2] = std::string(44, 'x') + "ab";
    b[2] = "953000002";
    a[3] = std::string(60, 'y');
    a[4] = "untouched";
    b[4] = "953000004";
    JuntaTelefonos(a, b, 3);
    EXPECT_EQ(a[0], "heading stays");
    EXPECT_EQ(a[1], "-IES Sur" + std::string(36, ' ') + "953000001");
    EXPECT_EQ(a[2], std::string(44, 'x') + "ab 953000002");
    EXPECT_EQ(a[3], std::string(60, 'y'));
    EXPECT_EQ(a[4], "untouched");
    JuntaTelefonos(a, b, 99999); // a count past the buffer stops at its end
}

TEST(FamiliasTest, SecondGroupByItsOwnMark) {
    struct Caso {
        const char* familia;
        bool segundo;
        const char* fila;
    } casos[] = {
        {"Sanidad", false, "< Sanidad"},
        {"|Actividades f\xEDsicas", true, "< Actividades f\xEDsicas"},
        {"\xC9lectricit\xE9", false, "< \xC9lectricit\xE9"}, // sorts after "|"
        {"", false, "< "},
    };
    // A family belongs to the second group only when its first byte is '|'. The row shown is "< "
    // followed by the name with that mark removed.
    for (const Caso& c : casos) {
        EXPECT_EQ(EsFamiliaSegundoGrupo(c.familia), c.segundo) << c.familia;
        EXPECT_EQ(FilaFamilia(c.familia), c.fila) << c.familia;
    }
}

TEST(MayusculasTest, WindowsCodePageCapitals) {
    // Only the letters change: the blanks and the digit keep their bytes, and "z" becomes "Z".
    EXPECT_EQ(Mayusculas1252("le\xF3n \xE1 \xF1 \xE7 \xF6 \xFF \xF7 \x9A \xD7 1z"),
              "LE\xD3N \xC1 \xD1 \xC7 \xD6 \x9F \xF7 \x8A \xD7 1Z");
}

} // namespace
