// Every screen that shows the map of Spain, over the generated picture: for
// each of the 19 regions a pixel well inside the shape drawn in the region's
// colour is found on the screen's map as it is drawn, and a click there
// selects that region. A picture shown shifted against the screen's hit
// test (cut at the top, centred in a smaller box) fails here.
#include "guidance/inipro.h"
#include "guidance/mapa2.h"
#include "routes/Sn98.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "core/itinerario.h"
#include "core/lugares.h"
#include "platform/ficheros.h"
#include "tests/core/lugares_instalados.h"
#include "tests/routes/idioma_instalado.h"
#include "tests/testutil.h"
#include "tests/ui/navegacion_prueba.h"
#include "tests/ui/servicios_prueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>

using namespace sendalia;

namespace {

struct PuntoRegion {
    QPoint punto; // in the picture
    QRgb color = 0;
};

// Each region's colour, read from the map's source, and its pixel farthest
// inside the shape (as deep as a city's speck allows), nearest to the
// middle of its drawn area on ties.
std::array<PuntoRegion, 20> puntosDeRegiones(const QImage& mapa) {
    QFile f(QStringLiteral(SENDALIA_FUENTES_DATOS "/mapas/comunidades.tsv"));
    std::array<PuntoRegion, 20> r{};
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> c = l.trimmed().split('\t');
        if (c.size() == 4 && c[0] == "region") {
            const int n = c[1].toInt();
            if (n >= 1 && n <= 19)
                r[static_cast<std::size_t>(n)].color =
                    QColor::fromString(QString::fromUtf8(c[3])).rgb();
        }
    }
    const auto color = [&](int x, int y) { return mapa.pixel(x, y) | 0xff000000u; };
    for (int n = 1; n <= 19; ++n) {
        PuntoRegion& p = r[static_cast<std::size_t>(n)];
        // The region's drawn pixels, and how deep inside each one lies.
        std::vector<QPoint> pintados;
        for (int y = 0; y < mapa.height(); ++y)
            for (int x = 0; x < mapa.width(); ++x)
                if (color(x, y) == p.color)
                    pintados.push_back({x, y});
        if (pintados.empty())
            continue;
        QRect zona;
        for (const QPoint& q : pintados)
            zona |= QRect(q, QSize(1, 1));
        int mejor = -1;
        double distancia = 0;
        for (const QPoint& q : pintados) {
            int hondo = 0;
            for (int m = 1; m <= 8; ++m) {
                bool entero = true;
                for (int dy = -m; dy <= m && entero; ++dy)
                    for (int dx = -m; dx <= m && entero; ++dx) {
                        const QPoint v = q + QPoint(dx, dy);
                        entero = mapa.rect().contains(v) && color(v.x(), v.y()) == p.color;
                    }
                if (!entero)
                    break;
                hondo = m;
            }
            const QPointF d = QPointF(q) - QRectF(zona).center();
            const double dd = d.x() * d.x() + d.y() * d.y();
            if (hondo > mejor || (hondo == mejor && dd < distancia)) {
                mejor = hondo;
                distancia = dd;
                p.punto = q;
            }
        }
    }
    return r;
}

// Where the picture lies in `w` as drawn: the offset at which the drawing
// shows the picture's pixels; none when it is nowhere near.
std::optional<QPoint> desplazamiento(QWidget* w, const QImage& mapa) {
    const QImage dibujo = w->grab().toImage();
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -20; dx <= 20; ++dx) {
            int iguales = 0, vistos = 0;
            for (int y = 20; y < mapa.height() - 20; y += 7)
                for (int x = 20; x < mapa.width() - 20; x += 7) {
                    const QPoint v(x + dx, y + dy);
                    if (!dibujo.rect().contains(v))
                        continue;
                    ++vistos;
                    iguales += (dibujo.pixel(v) | 0xff000000u) == (mapa.pixel(x, y) | 0xff000000u);
                }
            if (vistos > 400 && iguales * 10 >= vistos * 9)
                return QPoint(dx, dy);
        }
    return std::nullopt;
}

void envia(QWidget* w, QEvent::Type tipo, QPoint p) {
    const Qt::MouseButton b = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), b,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A student pointing at `p` of `w` and clicking.
void clic(QWidget* w, QPoint p) {
    envia(w, QEvent::MouseMove, p);
    envia(w, QEvent::MouseButtonPress, p);
    envia(w, QEvent::MouseButtonRelease, p);
}

struct Pantalla {
    const char* nombre;
    std::function<QLabel*()> muestraMapa; // the map on show, ready for a click
    std::function<int()> elegida;         // the region the last click chose
};

class MapasDeEspana : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        prueba::CargaIdioma(idioma_, 0);
        prueba::CargaLugaresInstalados();
        CargaDatosLogse();
        prueba::CargaIdioma(idioma_, 0);
        BitmapMapa = QImage(QStringLiteral(SENDALIA_INSTALL_DIR "/mapa"), "BMP");
        ASSERT_FALSE(BitmapMapa.isNull());
        puntos_ = puntosDeRegiones(BitmapMapa);
        servicios.s.navegacion = &navegacion;
    }
    void TearDown() override {
        BitmapMapa = QImage();
        prueba::OlvidaIdioma(anterior_);
    }
    // Every region by its inner pixel on the screen `p`.
    void compruebaPantalla(const Pantalla& p) {
        for (int r = 1; r <= 19; ++r) {
            const PuntoRegion& pr = puntos_[static_cast<std::size_t>(r)];
            ASSERT_NE(pr.color, 0u) << "region " << r << " has no colour";
            QLabel* mapa = p.muestraMapa();
            ASSERT_TRUE(mapa && mapa->isVisible()) << p.nombre;
            const std::optional<QPoint> d = desplazamiento(mapa, BitmapMapa);
            ASSERT_TRUE(d.has_value()) << p.nombre << ": the picture is not on the map";
            const QPoint en = pr.punto + *d;
            if (const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
                !dir.isEmpty() && r == 1)
                mapa->window()->grab().save(
                    QStringLiteral("%1/mapa_%2.png").arg(dir, QString::fromLatin1(p.nombre)));
            const QImage dibujo = mapa->grab().toImage();
            ASSERT_TRUE(dibujo.rect().contains(en)) << p.nombre << ": region " << r << " cut off";
            EXPECT_EQ(dibujo.pixel(en) | 0xff000000u, pr.color) << p.nombre << ": region " << r;
            clic(mapa, en);
            EXPECT_EQ(p.elegida(), r)
                << p.nombre << ": a click inside region " << r << " at " << en.x() << "," << en.y();
        }
    }
    prueba::ServiciosPrueba servicios;
    prueba::NavegacionGrabadora navegacion;
    std::array<PuntoRegion, 20> puntos_{};

private:
    prueba::EnIdioma idioma_;
    QString anterior_;
};

} // namespace

TEST_F(MapasDeEspana, aClickInsideEachDrawnRegionSelectsItOnEveryScreen) {
    TForm1 explorador(servicios.s);
    explorador.FormCreate();
    ASSERT_FALSE(Terminar);
    explorador.show();
    compruebaPantalla({"explorer",
                       [&] {
                           explorador.lugares().EntraPorLugares();
                           return explorador.controles().mapa;
                       },
                       [&] { return explorador.estado().RegionElegida; }});

    TForm3 gradoMedio(servicios.s);
    gradoMedio.FormCreate();
    gradoMedio.show();
    compruebaPantalla({"FP Grado Medio",
                       [&] {
                           gradoMedio.Abre(ui::IrFPGradoMedio{});
                           gradoMedio.botLug2Click();
                           return gradoMedio.controles().mapa;
                       },
                       [&] { return gradoMedio.regionElegida(); }});

    TFIniPro programas(servicios.s);
    programas.FormCreate();
    programas.show();
    compruebaPantalla({"initial programmes",
                       [&] {
                           programas.Abre(ui::IrIniPro{true});
                           return programas.controles().mapa;
                       },
                       [&] { return programas.estado().RegionElegida; }});
}
