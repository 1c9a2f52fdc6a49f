// The generated installation read as the explorer reads it, in the four
// languages: every file loads without a message, and every line number a
// binary table holds points at a line of the file it names.
#include "routes/sn98_datos.h"

#include "platform/codigo1252.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

// Folder suffix for each language index 0 to 3, used here only to label failures.
const char* const Carpetas[] = {"", "catVal\\", "galego\\", "euskera\\"};

// Resolves the name against the current base folder before checking that the file exists.
bool existe(const std::string& nombre) {
    return QFile::exists(plataforma::resolverRuta(nombre));
}

// Each test starts on the installation folder, with the recorder emptied, Terminar cleared and the
// language set to the test's parameter. The previous base folder is put back afterwards.
class Instalacion : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        prueba::grabador().vaciar();
        Terminar = false;
        idioma_.cambia(GetParam());
    }
    void TearDown() override {
        plataforma::establecerCarpetaBase(anterior_);
        Terminar = false;
    }
    // Turns each recorded message into its own failure, so the report shows the messages
    // themselves, and also checks that Terminar was not set.
    void sinMensajes() {
        for (const auto& m : prueba::grabador().mensajes)
            ADD_FAILURE() << m.texto.toStdString();
        EXPECT_FALSE(Terminar);
    }

private:
    QString anterior_;
    prueba::EnIdioma idioma_;
};

// The explorer's files through its own loaders, in the order of its
// start-up.
void cargaExplorador() {
    // The language data is loaded before the common data, the same order the explorer uses at
    // start-up.
    CargaDatosIdioma();
    CargaDatosComunes();
}

} // namespace

TEST_P(Instalacion, FicherosDeUniversidadSinMensajes) {
    cargaExplorador();
    sinMensajes();
    // The bounds are lower limits on the installation's size. NumCarrera must also fit the fixed
    // table MaxCarreras.
    EXPECT_GE(NumCarrera, 120);
    EXPECT_LE(NumCarrera, MaxCarreras);
    EXPECT_GE(NumCarreraN, 150);
    EXPECT_GE(NumLugar, 70);
    EXPECT_EQ(NumComuInt, 19);
    EXPECT_EQ(NumGrupos, 12);
    EXPECT_GT(NumDobles, 0);
    const auto lista = std::make_unique<TablaLineas>();
    for (const char* arte : {"artesplas", "musica", "danza", "dramatico"}) {
        int n = 0;
        // Each arts list is loaded under the current language's name, with n receiving its number
        // of lines.
        CargaLista(NombreIdioma(arte), *lista, n, AnchoLargo);
        EXPECT_GT(n, 20) << arte;
    }
    sinMensajes();
}

namespace {

// Returns the first line from 1 to n whose first two characters equal the mark, or 0 when none
// does. Lines are numbered from 1.
int lineaMarca(const TablaLineas& lista, int n, std::string_view marca) {
    for (int k = 1; k <= n; ++k)
        if (lista[static_cast<std::size_t>(k)].vista().substr(0, 2) == marca)
            return k;
    return 0;
}

} // namespace

// The arts lists read by the columns the explorer's views use.
TEST_P(Instalacion, ListasDeArtesPorColumnas) {
    int n = 0;
    const auto tabla = std::make_unique<TablaLineas>();
    const TablaLineas& lista = *tabla;
    CargaLista(NombreIdioma("artesplas"), *tabla, n, AnchoLargo);
    const int f1 = lineaMarca(lista, n, "f1");
    ASSERT_GT(f1, 0);
    const int primerCentro = f1 + 17 + 1;
    ASSERT_LT(primerCentro, n);
    EXPECT_LE(n - primerCentro, 50);
    for (int k = f1 + 1; k < primerCentro; ++k)
        EXPECT_FALSE(EsBlanco(lista[static_cast<std::size_t>(k)].columnas(3, 60))) << k;
    for (int k = primerCentro; k < n; ++k) {
        const auto& l = lista[static_cast<std::size_t>(k)];
        int region = 0, esp = 0, cuantas = 0;
        EXPECT_TRUE(LeeNumero(l.columnas(1, 2), region) && region >= 1 && region <= 19) << k;
        EXPECT_FALSE(EsBlanco(l.columnas(3, 24))) << k;
        // The pairs of columns 41-42, 43-44, 45-47... five pairs in all, up to 49-50, are read as
        // numbers. Each one read must lie between 0 and 16, and a centre must have at least one.
        for (std::size_t c = 41; c < 51; c += 2)
            if (LeeNumero(l.columnas(c, c + 1), esp)) {
                EXPECT_TRUE(esp >= 0 && esp <= 16) << k;
                ++cuantas;
            }
        EXPECT_GT(cuantas, 0) << k;
    }

    // In the music list, every line after the f2 mark must hold "http" from position 3 or later. A
    // region in the first two columns is optional, but when present it must lie between 1 and 19.
    CargaLista(NombreIdioma("musica"), *tabla, n, AnchoLargo);
    const int f2 = lineaMarca(lista, n, "f2");
    ASSERT_GT(f2, lineaMarca(lista, n, "f1"));
    for (int k = f2 + 1; k <= n; ++k) {
        const std::string_view l = lista[static_cast<std::size_t>(k)].vista();
        const auto p = l.find("http");
        EXPECT_TRUE(p != std::string_view::npos && p >= 3) << k;
        int region = 0;
        if (!EsBlanco(l.substr(0, 2))) {
            EXPECT_TRUE(LeeNumero(l.substr(0, 2), region) && region >= 1 && region <= 19) << k;
        }
    }

    CargaLista(NombreIdioma("dramatico"), *tabla, n, AnchoLargo);
    const int d2 = lineaMarca(lista, n, "f2");
    ASSERT_GT(d2, 0);
    int escuelas = 0;
    // The eight lines starting two after the f2 mark must carry text in columns 2 to 60.
    for (int k = d2 + 2; k <= d2 + 9; ++k)
        EXPECT_FALSE(EsBlanco(lista[static_cast<std::size_t>(k)].columnas(2, 60))) << k;
    for (int k = d2 + 8; k <= n; ++k) {
        const auto& l = lista[static_cast<std::size_t>(k)];
        // Only lines starting with '-' are schools. Each one needs a digit from 1 to 7 in column
        // 41, and the next line must start with "http".
        if (l.columna(1) != '-')
            continue;
        ++escuelas;
        const char d = l.columna(41);
        EXPECT_TRUE(d >= '1' && d <= '7') << k;
        EXPECT_EQ(lista[static_cast<std::size_t>(k + 1)].vista().substr(0, 4), "http");
    }
    EXPECT_GT(escuelas, 5);
}

TEST_P(Instalacion, TodoLoQueCargaElExploradorCuandoEstaCompleto) {
    // The test is skipped when any vocational-training file is missing, both under the language's
    // name and under its plain name.
    for (const char* fp : {"FP", "carreFP", "REQFP", "asignafp", "LU1", "datFPL", "datFPR"})
        if (!existe(NombreIdioma(fp)) && !existe(fp))
            GTEST_SKIP() << "the vocational-training files are not in this installation";
    cargaExplorador();
    sinMensajes();
    // The sports families come after the "|" line; the titles' groups are
    // lines of the university side's "GRUPOS".
    EXPECT_GT(NumFamiliasGrupo1, 0);
    // At least one family, but not all of them, belongs to the first group.
    EXPECT_LT(NumFamiliasGrupo1, NumFamiliasFP);
    // Only the first 170 titles (or fewer, if NumFP is smaller) are checked. Their groups must be
    // lines of GRUPOS.
    for (int t = 1; t <= std::min(NumFP, 170); ++t)
        for (auto g : GruposFP(t))
            EXPECT_TRUE(g >= 1 && g <= NumGrupos) << "line " << t << " of FP";
}

// Line numbers held by the binary tables point at lines of their files.
TEST_P(Instalacion, ReferenciasDentroDeSusFicheros) {
    cargaExplorador();
    // A related degree may point past NumCarrera, by up to LineasExtraCarrera lines, but never at
    // the degree itself.
    const int extra = NumCarrera + LineasExtraCarrera;
    for (std::size_t d = 1; d <= static_cast<std::size_t>(NumCarrera); ++d) {
        // Each degree needs at least one university and exactly one mark per university. Every
        // index must be a real line of its table: places, requisites, exits and groups.
        const auto unis = Items(DatCarUniversidades[d]);
        EXPECT_FALSE(unis.empty()) << "degree " << d << " taught nowhere";
        EXPECT_EQ(Items(DatCarNotas[d]).size(), unis.size()) << d;
        for (auto u : unis)
            EXPECT_TRUE(u >= 1 && u <= NumLugar) << d;
        for (auto m : Items(DatCarNotas[d]))
            EXPECT_TRUE(m >= 10 && m <= 140) << d << ": mark " << int(m);
        for (auto r : Items(DatCarRequisitos[d]))
            EXPECT_TRUE(r >= 1 && r <= NumRequisit) << d;
        EXPECT_FALSE(Items(DatCarSalidas[d]).empty()) << d;
        for (auto s : Items(DatCarSalidas[d]))
            EXPECT_TRUE(s >= 1 && s <= NumSalidas) << d;
        EXPECT_FALSE(GruposDeCarrera(DatCarGrupos[d]).empty()) << d;
        for (auto g : GruposDeCarrera(DatCarGrupos[d]))
            EXPECT_TRUE(g >= 1 && g <= NumGrupos) << d;
        for (auto a : AfinesDeCarrera(DatCarGrupos[d]))
            EXPECT_TRUE(a >= 1 && a <= extra && a != d) << d;
        // Difficulty must lie between 1 and 7, and the type must be non-zero, since the filters
        // group degrees by type.
        EXPECT_TRUE(DificultadCarrera[d] >= 1 && DificultadCarrera[d] <= 7) << d;
        EXPECT_NE(TipoCarrera[d], 0) << TablaCarrera[d].texto();
    }
    // Each Grado needs a branch from 1 to 5, at least one university, one mark per university and
    // a non-blank first subject line.
    for (std::size_t g = 1; g <= static_cast<std::size_t>(NumCarreraN); ++g) {
        EXPECT_TRUE(RamaCarreraN[g] >= 1 && RamaCarreraN[g] <= 5) << g;
        const auto unis = Items(DatCarnUniversidades[g]);
        EXPECT_FALSE(unis.empty()) << "Grado " << g;
        EXPECT_EQ(Items(DatCarnNotas[g]).size(), unis.size()) << g;
        for (auto u : unis)
            EXPECT_TRUE(u >= 1 && u <= NumLugar) << g;
        EXPECT_FALSE(EsBlanco(AsignaturasCarreraN[g][1].vista())) << "Grado " << g;
    }
    // Each group must list qualities and interests, and each of these must point at a line of its
    // own file.
    for (std::size_t g = 1; g <= static_cast<std::size_t>(NumGrupos); ++g) {
        EXPECT_FALSE(Items(DatGruCualidades[g]).empty()) << g;
        EXPECT_FALSE(Items(DatGruIntereses[g]).empty()) << g;
        for (auto c : Items(DatGruCualidades[g]))
            EXPECT_TRUE(c >= 1 && c <= NumCualidades) << g;
        for (auto i : Items(DatGruIntereses[g]))
            EXPECT_TRUE(i >= 1 && i <= NumIntereses) << g;
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(NumLugar); ++k)
        EXPECT_TRUE(RegionLugar[k] >= 1 && RegionLugar[k] <= 19) << k;
    // Each double-degree group needs a region from 1 to 19 and at least one pair. Both degrees of
    // every pair must be real degree lines.
    for (std::size_t g = 1; g <= static_cast<std::size_t>(NumDobles); ++g) {
        EXPECT_TRUE(CodigosDobles[g] >= 1 && CodigosDobles[g] <= 19) << g;
        EXPECT_GT(CifraDobles[g][0], 0) << g;
        for (int j = 1; j <= CifraDobles[g][0]; ++j) {
            EXPECT_TRUE(PrimeraCarreraDobles[g][j] >= 1 &&
                        PrimeraCarreraDobles[g][j] <= NumCarrera);
            EXPECT_TRUE(SegundaCarreraDobles[g][j] >= 1 &&
                        SegundaCarreraDobles[g][j] <= NumCarrera);
        }
    }
    // The weighting counts must fit the fixed dimensions of TablaPonderacionesT, and each weighted
    // Grado needs a branch from 1 to 5.
    EXPECT_LE(NumUniversidadesP, TablaPonderacionesT::universidades);
    EXPECT_LE(NumGradosP, TablaPonderacionesT::grados);
    EXPECT_LE(NumMateriasP, TablaPonderacionesT::materias);
    for (int i = 0; i < NumGradosP; ++i)
        EXPECT_TRUE(RamaGradoP[static_cast<std::size_t>(i)] >= 1 &&
                    RamaGradoP[static_cast<std::size_t>(i)] <= 5);
}

// A degree lists the universities that taught it in 2009-2010, and a Grado
// that follows a degree the same ones: the cases a student would notice
// first, and those a list once left out or wrongly gave.
TEST(InstalacionUniversidades, LasCarrerasNombranLasUniversidadesQueLasImpartian) {
    // The folder is set and emptied by hand, because this test has no fixture. It runs only in the
    // language active when it starts.
    const QString anterior = plataforma::carpetaBase();
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    prueba::grabador().vaciar();
    cargaExplorador();
    struct Caso {
        bool grado;
        const char* nombre;
        std::vector<const char*> imparten, noLaImparten;
    };
    const std::vector<const char*> teleco = {
        "Universidad de Málaga",     "Universidad del País Vasco",
        "Universidad de Zaragoza",   "Universidad de Cantabria",
        "Universidad de Valladolid", "Universidad Pública de Navarra",
        "Universidad de Alcalá",     "Las Palmas de Gran Canaria",
        "Politécnica de Cartagena",  "Ramon Llull",
        "Politécnica de Madrid",     "Carlos III"};
    const Caso casos[] = {
        {false,
         "Biología (L)",
         {"Complutense de Madrid", "Universidad de Sevilla", "Universitat de València"},
         {"Universidad de Cantabria"}},
        {false,
         "Química (L)",
         {"Universidad de Oviedo", "Universidad de La Rioja"},
         {"Pompeu Fabra"}},
        {false,
         "Física (L)",
         {"Universidad de Cantabria", "Universidad de Valladolid"},
         {"Universidad de Almería"}},
        {false,
         "Arquitectura",
         {"Politécnica de Madrid", "Universidade da Coruña"},
         {"Universidad de Oviedo"}},
        {false, "Fisioterapia (D)", {"Universidade da Coruña"}, {"Pompeu Fabra"}},
        {false, "Ingeniería de Telecomunicación", teleco, {"Universidad de La Rioja"}},
        {true,
         "Ingeniería de Tecnologías de Telecomunicación",
         teleco,
         {"Universidad de La Rioja"}},
        {false,
         "Ingeniería Química",
         {"Universidad de Oviedo", "Santiago de Compostela", "Politècnica de València",
          "Universidad de Zaragoza", "Universidad de Murcia", "Universidad de Granada",
          "Universidad de Alicante", "Universidad del País Vasco"},
         {"Pompeu Fabra"}},
        {false,
         "Psicología (L)",
         {"Universidad de La Laguna", "Illes Balears", "Miguel Hernández", "Jaume I",
          "Rovira i Virgili", "Universitat de Girona", "Ramon Llull", "Universidad de Almería"},
         {"Universidad de Cantabria"}},
        {false, "Periodismo (L)", {"Pompeu Fabra"}, {"Universidad de Granada"}},
        {false, "Comunicación Audiovisual (L)", {"Universidad de Navarra"}, {}},
        {false, "Traducción e Interpretación (L)", {"Las Palmas de Gran Canaria"}, {"Complutense"}},
        {false,
         "Óptica y Optometría (D)",
         {"Universidad de Valladolid", "Universidad de Zaragoza"},
         {"Universidad de Sevilla"}},
        {false,
         "Ingeniería Industrial",
         {"Universidad de Extremadura", "Universidade da Coruña", "Universitat de Girona"},
         {}},
        {false, "Sociología (L)", {"Universidade da Coruña", "Universidad de Alicante"}, {}},
        {false,
         "Farmacia (L)",
         {"Alfonso X el Sabio", "Europea de Madrid", "San Jorge"},
         {"Universidad de Zaragoza"}},
        {false,
         "Ciencias de la Actividad Física y Deporte (L)",
         {"Miguel Hernández", "Universidad de Zaragoza"},
         {"Universidad de Córdoba", "Universidad de Málaga"}},
        // The campuses of Ceuta and Melilla: Enfermería and Empresariales, no
        // Derecho; Enfermería began at Jaume I in 2011.
        {false,
         "Enfermería (D)",
         {"campus de Ceuta", "campus de Melilla", "Universidad de La Rioja"},
         {"Jaume I", "Pablo de Olavide", "Miguel Hernández"}},
        {true, "Enfermería", {"campus de Ceuta", "campus de Melilla"}, {"Jaume I"}},
        {false, "Ciencias Empresariales (D)", {"campus de Ceuta", "campus de Melilla"}, {}},
        {false,
         "Derecho (L)",
         {"Universidad de Deusto", "Abat Oliba"},
         {"campus de Ceuta", "campus de Melilla", "Mondragon", "Universitat de Vic"}},
        // A Grado once named a kind of university, health or humanities,
        // and so took universities that did not teach it.
        {true, "Fisioterapia", {"Universidade da Coruña"}, {"Pompeu Fabra", "Pablo de Olavide"}},
        {true, "Historia del Arte", {"Universidad de Salamanca"}, {"Carlos III"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The names are written in UTF-8 in the source and converted to code page 1252, so they
        // can be compared with the table's bytes.
        const std::string buscada = plataforma::a1252(QString::fromUtf8(c.nombre));
        const int cuantas = c.grado ? NumCarreraN : NumCarrera;
        std::size_t d = 0;
        // The first line whose text, with trailing blanks removed, equals the name wins. d stays 0
        // when none does, which the assert below rejects, since lines are numbered from 1.
        for (std::size_t k = 1; k <= static_cast<std::size_t>(cuantas) && !d; ++k)
            if (QuitaBlancosFinal(c.grado ? TablaCarreraN[k].texto() : TablaCarrera[k].texto()) ==
                buscada)
                d = k;
        ASSERT_NE(d, 0u);
        std::vector<std::string> nombres;
        for (auto u : Items(c.grado ? DatCarnUniversidades[d] : DatCarUniversidades[d]))
            nombres.push_back(TablaLugar[u].texto());
        // Reports whether any listed university's name contains the given part, also converted to
        // 1252. A short part such as "Jaume I" therefore matches any name that contains it.
        const auto lista = [&](const char* parte) {
            const std::string p = plataforma::a1252(QString::fromUtf8(parte));
            return std::any_of(nombres.begin(), nombres.end(), [&](const std::string& n) {
                return n.find(p) != std::string::npos;
            });
        };
        for (const char* u : c.imparten)
            EXPECT_TRUE(lista(u)) << u;
        for (const char* u : c.noLaImparten)
            EXPECT_FALSE(lista(u)) << u;
    }
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
    plataforma::establecerCarpetaBase(anterior);
}

// The degree type comes from keywords of each language: a translation that
// loses its keyword would move the degree to another filter.
TEST(InstalacionIdiomas, MismoTipoYMismasLineasEnLosCuatroIdiomas) {
    plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
    // Each language's degree types and counts are kept, so they can be compared with language 0
    // once all four have loaded.
    std::array<std::array<int, MaxCarreras + 1>, 4> tipos{};
    std::array<int, 4> carreras{}, grados{};
    const auto lista = std::make_unique<TablaLineas>();
    for (int i = 0; i < 4; ++i) {
        // The language is switched only for this iteration. The scope of the EnIdioma object ends
        // with the iteration.
        const prueba::EnIdioma idioma(i);
        CargaDatosIdioma();
        tipos[static_cast<std::size_t>(i)] = TipoCarrera;
        carreras[static_cast<std::size_t>(i)] = NumCarrera;
        grados[static_cast<std::size_t>(i)] = NumCarreraN;
        for (const char* f : {"REQUISIT", "SALIDAS", "CUALIDAD", "INTERES", "GRUPOS", "OTROS"}) {
            int n = 0, n0 = 0;
            // A language's copy of each list must have exactly as many lines as the Spanish list
            // loaded under the plain name.
            CargaLista(NombreIdioma(f), *lista, n, AnchoLista);
            CargaLista(f, *lista, n0, AnchoLista);
            EXPECT_EQ(n, n0) << Carpetas[i] << f;
        }
    }
    // Every other language must match language 0 in its number of degrees, its number of Grados
    // and the type of each degree.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(carreras[i], carreras[0]);
        EXPECT_EQ(grados[i], grados[0]);
        for (std::size_t d = 1; d <= static_cast<std::size_t>(carreras[0]); ++d)
            EXPECT_EQ(tipos[i][d], tipos[0][d]) << Carpetas[i] << " degree " << d;
    }
}

// The weighting table held in memory is the one checked, not the file of
// the same name in the folder: the folder's bytes pass, one byte more in
// memory is refused though the folder's file is whole.
TEST(InstalacionEnMemoria, LasPonderacionesSeCompruebanDondeSeLeen) {
    const prueba::CarpetaBase base(QStringLiteral(SENDALIA_INSTALL_DIR));
    QFile disco(plataforma::resolverRuta(std::string_view("ponde")));
    ASSERT_TRUE(disco.open(QIODevice::ReadOnly));
    // The installed file's bytes are read once. Each case then places its own bytes in memory
    // under the same name.
    const QByteArray ponde = disco.readAll();
    const struct {
        const char* caso;
        QByteArray enMemoria;
        bool rechazado;
    } casos[] = {
        {"the folder's bytes", ponde, false},
        {"one byte past the last record", ponde + QByteArray(1, '\0'), true},
    };
    for (const auto& c : casos) {
        // The file held in memory is the one the loader reads. The refused file's name is taken
        // from the ErrorES, and an empty name means the load passed.
        prueba::EnMemoria memoria;
        memoria.ficheros.poner("ponde", c.enMemoria);
        QString rechazado;
        try {
            CargaFicherosIdioma();
        } catch (const plataforma::ErrorES& e) {
            rechazado = e.fichero();
        }
        EXPECT_EQ(rechazado == QStringLiteral("ponde"), c.rechazado)
            << c.caso << ": " << rechazado.toStdString();
    }
    // Terminar is cleared in case the loader set it while refusing the file.
    Terminar = false;
}

// Runs each Instalacion test once for each language index 0 to 3.
INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Instalacion, ::testing::Values(0, 1, 2, 3));
