// The generated maps, grids and area files agree with each other and with
// the fixed tables the programs hold (place codes, the small map's boxes).
#include "core/enlace.h"
#include "platform/codigo1252.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

QString instalado(const char* nombre) {
    return QDir(QStringLiteral(SENDALIA_INSTALL_DIR)).filePath(QString::fromLatin1(nombre));
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines of an installed line file; every line must end in CR LF.
std::vector<std::string> lineas(const char* nombre) {
    const QByteArray b = leer(instalado(nombre));
    std::vector<std::string> res;
    qsizetype desde = 0;
    while (desde < b.size()) {
        const qsizetype fin = b.indexOf("\r\n", desde);
        if (fin < 0) {
            ADD_FAILURE() << nombre << ": last line without CR LF";
            break;
        }
        res.emplace_back(b.constData() + desde, static_cast<std::size_t>(fin - desde));
        desde = fin + 2;
    }
    return res;
}

// The three grids as the data layer reads them from "puntos3".
struct Rejillas {
    std::vector<int> espana, cataluna, madrid; // [x][y], x 1..281
    int en(const std::vector<int>& g, int alto, int x, int y) const {
        return g[static_cast<std::size_t>((x - 1) * alto + (y - 1))];
    }
};

class Instalacion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QByteArray b = leer(instalado("puntos3"));
        ASSERT_EQ(b.size(), 714864);
        for (int x = 1; x <= 281; ++x)
            for (int i = 1; i <= 636; ++i) {
                const auto v =
                    qFromLittleEndian<qint32>(b.constData() + ((x - 1) * 636 + i - 1) * 4);
                (i <= 196 ? g.espana : i <= 416 ? g.cataluna : g.madrid).push_back(v);
            }
    }
    static Rejillas g;
};
Rejillas Instalacion::g;

TEST_F(Instalacion, gridsHoldEveryRegionComarcaAndZoneAndNothingElse) {
    const struct {
        const std::vector<int>* rejilla;
        int maximo;
    } casos[] = {{&g.espana, 19}, {&g.cataluna, 41}, {&g.madrid, 28}};
    for (const auto& c : casos) {
        std::set<int> vistos(c.rejilla->begin(), c.rejilla->end());
        vistos.erase(0);
        ASSERT_FALSE(vistos.empty());
        EXPECT_EQ(*vistos.begin(), 1);
        EXPECT_EQ(*vistos.rbegin(), c.maximo);
        EXPECT_EQ(static_cast<int>(vistos.size()), c.maximo);
    }
}

TEST_F(Instalacion, everySmallMapBoxLiesInsideItsRegion) {
    // The browser's hit test: x1 <= x + 5 < x2 and y1 - 1 <= y + 90 < y2.
    for (int r = 1; r <= 19; ++r) {
        const sendalia::Rectangulo& c = sendalia::RectangulosRegion[static_cast<std::size_t>(r)];
        int fuera = 0;
        for (int y = c.arriba - 91; y + 90 < c.abajo; ++y)
            for (int x = c.izquierda - 5; x + 5 < c.derecha; ++x)
                if (g.en(g.espana, 196, x, y) != r)
                    ++fuera;
        EXPECT_EQ(fuera, 0) << "region " << r;
    }
}

// What a student sees as sea or as another country selects nothing: only
// the small map's boxes (and the framed islands and cities drawn over them)
// reach past the coast, where the programmes browser answers with their
// region too.
TEST_F(Instalacion, seaAndForeignLandSelectNothingOutsideTheBoxes) {
    const QImage mapa(instalado("mapa"), "BMP");
    ASSERT_FALSE(mapa.isNull());
    const QRgb mar = qRgb(200, 226, 244), extranjero = qRgb(221, 216, 204);
    auto cercaDeUnaCaja = [](int x, int y) {
        for (int r = 1; r <= 19; ++r) {
            const sendalia::Rectangulo& c =
                sendalia::RectangulosRegion[static_cast<std::size_t>(r)];
            if (QRect(QPoint(c.izquierda - 5, c.arriba - 91), QPoint(c.derecha - 6, c.abajo - 91))
                    .adjusted(-3, -3, 3, 3)
                    .contains(x, y))
                return true;
        }
        return false;
    };
    int mares = 0, extranjeros = 0;
    for (int y = 1; y <= 196; ++y)
        for (int x = 1; x <= 281; ++x) {
            const QRgb c = mapa.pixel(x, y) | 0xff000000u;
            if ((c != mar && c != extranjero) || cercaDeUnaCaja(x, y))
                continue;
            ++(c == mar ? mares : extranjeros);
            ASSERT_EQ(g.en(g.espana, 196, x, y), 0) << "pixel " << x << "," << y;
        }
    EXPECT_GT(mares, 5000);
    EXPECT_GT(extranjeros, 2000) << "Portugal, France and Morocco";
}

// What a student sees painted in a region's colour is that region when clicked.
TEST_F(Instalacion, mapOfSpainColoursMatchTheGrid) {
    const QImage mapa(instalado("mapa"), "BMP");
    ASSERT_FALSE(mapa.isNull());
    EXPECT_EQ(mapa.size(), QSize(286, 214));
    QFile f(QStringLiteral(SENDALIA_FUENTES_DATOS "/mapas/comunidades.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<QRgb, int> regionDeColor;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> c = l.trimmed().split('\t');
        if (c.size() == 4 && c[0] == "region")
            regionDeColor[QColor::fromString(QString::fromUtf8(c[3])).rgb()] = c[1].toInt();
    }
    ASSERT_EQ(regionDeColor.size(), 19u) << "each region has a colour of its own";
    std::array<int, 20> pintados{};
    for (int y = 1; y <= 196; ++y)
        for (int x = 1; x <= 281; ++x) {
            const auto it = regionDeColor.find(mapa.pixel(x, y) | 0xff000000u);
            if (it == regionDeColor.end())
                continue;
            ++pintados[static_cast<std::size_t>(it->second)];
            ASSERT_EQ(g.en(g.espana, 196, x, y), it->second) << "pixel " << x << "," << y;
        }
    for (int r = 1; r <= 19; ++r)
        EXPECT_GT(pintados[static_cast<std::size_t>(r)], 0) << "region " << r << " is drawn";
}

// On the detail maps every painted area is clickable and every clickable
// pixel inside an area is painted as one.
TEST_F(Instalacion, detailMapsPaintExactlyTheirAreas) {
    const struct {
        const char* nombre;
        const std::vector<int>* rejilla;
    } casos[] = {{"mapac", &g.cataluna}, {"mapam", &g.madrid}};
    for (const auto& c : casos) {
        const QImage img(instalado(c.nombre), "BMP");
        ASSERT_FALSE(img.isNull()) << c.nombre;
        EXPECT_GE(img.width(), 282);
        EXPECT_GE(img.height(), 221);
        // The colour of each area's inner pixels is one colour per area.
        std::map<int, std::set<QRgb>> colores;
        for (int y = 2; y < 220; ++y)
            for (int x = 2; x < 281; ++x) {
                const int a = g.en(*c.rejilla, 220, x, y);
                if (a == 0 || g.en(*c.rejilla, 220, x + 1, y) != a ||
                    g.en(*c.rejilla, 220, x - 1, y) != a || g.en(*c.rejilla, 220, x, y + 1) != a ||
                    g.en(*c.rejilla, 220, x, y - 1) != a)
                    continue;
                colores[a].insert(img.pixel(x, y));
            }
        std::set<QRgb> deAreas;
        for (const auto& [a, cs] : colores) {
            EXPECT_EQ(cs.size(), 1u) << c.nombre << " area " << a;
            deAreas.insert(cs.begin(), cs.end());
        }
        for (int y = 1; y <= 220; ++y)
            for (int x = 1; x <= 281; ++x) {
                if (deAreas.count(img.pixel(x, y))) {
                    ASSERT_NE(g.en(*c.rejilla, 220, x, y), 0)
                        << c.nombre << " pixel " << x << "," << y;
                }
            }
    }
}

TEST(ArchivosDeZonas, comunidaRegionsPointToConsecutiveUnsharedPlaceCodes) {
    const auto ls = lineas("COMUNIDA");
    ASSERT_GE(ls.size(), 19u);
    std::array<int, 20> lugares{};
    for (std::size_t i = 19; i < ls.size(); ++i) {
        const int r = std::stoi(ls[i].substr(0, 2));
        ASSERT_TRUE(r >= 1 && r <= 19) << "line " << i + 1;
        ASSERT_TRUE(i == 19 || std::stoi(ls[i - 1].substr(0, 2)) <= r)
            << "places grouped by region";
        ASSERT_LE(ls[i].size(), 2u + 35u);
        ++lugares[static_cast<std::size_t>(r)];
    }
    sendalia::CargaCodigos();
    auto codigo = [](int k) { return sendalia::TablaCodigos[static_cast<std::size_t>(k)].texto(); };
    std::array<int, 65> dueno{};
    for (int r = 1; r <= 19; ++r) {
        const std::string& l = ls[static_cast<std::size_t>(r - 1)];
        ASSERT_LE(l.size(), 53u);
        ASSERT_GT(l.size(), 2u) << "region " << r << " has a name";
        const int primero = std::stoi(l.substr(0, 2));
        const int n = std::max(1, lugares[static_cast<std::size_t>(r)]);
        ASSERT_TRUE(primero >= 1 && primero + n - 1 <= 64) << "region " << r;
        for (int k = primero; k < primero + n; ++k) {
            EXPECT_EQ(dueno[static_cast<std::size_t>(k)], 0) << "code " << codigo(k);
            dueno[static_cast<std::size_t>(k)] = r;
        }
    }
    // Catalonia and Madrid list their centres from "LU4" letter 5 and "LU2" letter 8.
    EXPECT_EQ(codigo(std::stoi(ls[8].substr(0, 2))), "45");
    EXPECT_EQ(codigo(std::stoi(ls[12].substr(0, 2))), "28");
}

TEST(ArchivosDeZonas, comarcasNumberEachComarcaOnceWithItsOwnCode) {
    const auto ls = lineas("comarcas");
    ASSERT_GE(ls.size(), 46u);
    ASSERT_LE(ls.size(), 60u);
    std::set<int> numeros;
    std::set<std::string> codigos;
    for (std::size_t i = 0; i < 41; ++i) {
        const int v = std::stoi(ls[i].substr(2, 2));
        EXPECT_TRUE(numeros.insert(v).second) << v;
        EXPECT_EQ(ls[i][0], '5');
        EXPECT_TRUE(codigos.insert(ls[i].substr(0, 2)).second);
        EXPECT_LE(ls[i].size(), 24u);
        if (v == 37) {
            EXPECT_EQ(plataforma::desde1252(ls[i].substr(4)), QStringLiteral("Barcelonès"));
        }
    }
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 41);
    for (std::size_t i = 41; i < ls.size(); ++i) {
        EXPECT_LE(ls[i].size(), 32u);
        if (i == 45) {
            EXPECT_EQ(ls[i].substr(0, 2), "  ") << "the fifth Barcelona row is inert";
        } else {
            EXPECT_TRUE(codigos.insert(ls[i].substr(0, 2)).second) << "line " << i + 1;
        }
    }
}

TEST(ArchivosDeZonas, comarcasmGivesEachZoneOneCodeAndUpToThreeNames) {
    const auto ls = lineas("comarcasm");
    std::map<int, std::vector<std::string>> zonas;
    std::set<std::string> codigos;
    for (const std::string& l : ls) {
        ASSERT_LE(l.size(), 29u);
        const int z = std::stoi(l.substr(2, 2));
        ASSERT_TRUE(z >= 1 && z <= 28);
        zonas[z].push_back(l.substr(0, 2));
    }
    ASSERT_EQ(zonas.size(), 28u);
    for (const auto& [z, cs] : zonas) {
        EXPECT_LE(cs.size(), 3u) << z;
        EXPECT_EQ(std::set<std::string>(cs.begin(), cs.end()).size(), 1u) << z;
        EXPECT_EQ(cs.front()[0], '8');
        EXPECT_TRUE(codigos.insert(cs.front()).second) << z;
    }
}

} // namespace
