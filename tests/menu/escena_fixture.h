/*
 * Builds scenes for tests without real data. ListasEscena fills the common, theme and decoration
 * lists with one flat-coloured picture per name at the sizes in escena::medidas, and
 * AccionesGrabadas stores every action the scene asks of the window. EscenaPrueba ties both to a
 * scene and a surface. EscenaInstalada and ConListasInstaladas use the generated lists instead,
 * skipping the test when they are missing.
 */
#pragma once
// Lists with every picture the scene names, each a plain colour at the
// scene's sizes, and a window stand-in that records what the scene asks.

#include "core/escena_medidas.h"
#include "menu/escenario.h"
#include "platform/dx/ondas.h"
#include "platform/dx/superficie.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace prueba {

// Format_RGB32 filled with one colour, so each picture is opaque and every pixel has the same
// value.
inline QImage color(QSize s, QRgb c) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Colours the probes look for.
inline constexpr QRgb ColorFigura = 0xff2040c0;
inline constexpr QRgb ColorPuerta = 0xff805020;
inline constexpr QRgb ColorSuelo = 0xff30a030;
inline constexpr QRgb ColorMapa = 0xffc0c000;

struct ListasEscena {
    dx::ListaImagenes comun, tema, deco;
    ListasEscena() {
        namespace m = escena::medidas;
        // Eight walking poses with ten frames each, named with %02d: "mander" and k = 7 give
        // "mander07".
        for (const char* n : {"manup", "manupder", "manupizq", "mandown", "mandoder", "mandoizq",
                              "mander", "manizq"})
            for (int k = 1; k <= 10; ++k)
                comun.anadir(QString::asprintf("%s%02d", n, k), color(m::Figura, ColorFigura));
        comun.anadir(QStringLiteral("lupa"), color(m::Lupa, 0xff000001));
        comun.anadir(QStringLiteral("lupa2"), color(m::Lupa, 0xff000002));
        comun.anadir(QStringLiteral("puertaS"), color(m::Salida, 0xff000003));
        comun.anadir(QStringLiteral("puertaS2"), color(m::Salida, 0xff000004));
        comun.anadir(QStringLiteral("diana"), color(m::Diana, 0xffff0000));
        comun.anadir(QStringLiteral("diana2"), color(m::Diana, 0xffff0001));
        comun.anadir(QStringLiteral("puerta2"), color(m::Puerta, 0xff000005));
        // Six rings, circ1 to circ6, each with a distinct colour.
        for (int k = 1; k <= 6; ++k)
            comun.anadir(QStringLiteral("circ%1").arg(k),
                         color(m::Anillo, 0xff000010 + static_cast<QRgb>(k)));
        // Each theme picture gets its own colour, so a probe can tell which picture covers a
        // pixel; the door, floor and map pictures use the named colours.
        struct {
            const char* n;
            QSize s;
            QRgb c;
        } const tema[] = {
            {"background", m::Fondo, ColorSuelo},    {"paredEx", m::ParedEx, 0xff606060},
            {"lateral1", m::Lateral, 0xff505050},    {"lateral2", m::Lateral, 0xff505051},
            {"paredUp", m::ParedUp, 0xff404040},     {"pared", m::Pared, 0xff707070},
            {"puertab", m::Puerta, ColorPuerta},     {"puer3", m::Puerta, 0xff000006},
            {"faraon1", m::Estatua, 0xff000007},     {"faraon2", m::Estatua, 0xff000008},
            {"pedestal", m::Pedestal, 0xff000009},   {"rotulos", m::Rotulos, 0xff00000a},
            {"rotulo1", m::Rotulo, 0xff00000b},      {"rotulo2", m::Rotulo, 0xff00000c},
            {"tabla1", m::Tabla, 0xff00000d},        {"zoomC", m::MiniMapa, ColorMapa},
            {"bocadillo", m::Bocadillo, 0xfff0f0f0}, {"zoom", m::Capa, 0xff00000e},
        };
        for (const auto& t : tema)
            this->tema.anadir(QString::fromLatin1(t.n), color(t.s, t.c));
        // Four decoration pictures, each 160 x 80 and all in the same colour.
        for (const char* n : {"antorcha", "bandera", "espada", "payaso"})
            deco.anadir(QString::fromLatin1(n), color(QSize(160, 80), 0xffaa5500), 40, 80);
    }
};

class AccionesGrabadas final : public escena::AccionesEscena {
public:
    void abrirPuerta(int codigo) override { puertas.push_back(codigo); }
    void dejar() override { ++dejadas; }
    // Counts the question and runs durantePregunta, when it is set, before returning
    // respuestaSalida, so a test can act while the scene waits for the answer.
    bool preguntarSalida() override {
        ++preguntas;
        if (durantePregunta)
            durantePregunta();
        return respuestaSalida;
    }
    void ayuda(bool transicion) override { ayudas.push_back(transicion); }
    void cursorMano(bool m) override { mano = m; }
    void reproducirOnda(const QString& n) override { ondas.push_back(n); }

    std::vector<int> puertas;
    int dejadas = 0;
    int preguntas = 0;
    bool respuestaSalida = false;
    std::function<void()> durantePregunta;
    std::vector<bool> ayudas;
    bool mano = false;
    std::vector<QString> ondas;
};

// A theme's shipped lists as the generator wrote them, and its scene.
struct EscenaInstalada {
    // Declared before e, so the scene is destroyed first, while the lists and actions it was built
    // with still exist.
    dx::ListaImagenes tema, deco;
    AccionesGrabadas acciones;
    std::unique_ptr<escena::Escena> e;

    // False when the theme's picture list cannot be read.
    bool construir(const QString& carpeta, const dx::ListaImagenes& comun, escena::ConfigEscena c) {
        // A letter with no theme, or a theme list that cannot be loaded, returns false. A missing
        // or unreadable decoration list only leaves the scene without decoration.
        const escena::TemaEscena* t = escena::temaPorLetra(c.letraTema);
        const QString sep = QStringLiteral("/");
        if (!t || !tema.cargar(carpeta + sep + t->listaSprites).ok)
            return false;
        const bool hayDeco =
            !t->listaDecoracion.isEmpty() && deco.cargar(carpeta + sep + t->listaDecoracion).ok;
        e = std::make_unique<escena::Escena>(c, comun, tema, hayDeco ? &deco : nullptr, false,
                                             acciones);
        return true;
    }
};

// The generated installation's folder and its common list; the test is
// skipped when the data set was not generated.
class ConListasInstaladas : public ::testing::Test {
protected:
    // Skips the test when segdxg1.DXG is absent, but a file that exists and fails to load counts
    // as a failure.
    void SetUp() override {
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("segdxg1.DXG"))))
            GTEST_SKIP() << "data set not generated";
        ASSERT_TRUE(comun.cargar(dir.filePath(QStringLiteral("segdxg1.DXG"))).ok);
    }
    const QDir dir{QStringLiteral(SENDALIA_INSTALL_DIR)};
    dx::ListaImagenes comun;
};

struct EscenaPrueba {
    ListasEscena listas;
    AccionesGrabadas acciones;
    dx::Superficie superficie;
    std::unique_ptr<escena::Escena> e;

    // Builds the scene over the flat-colour lists, with decoration, theme 'C' by default and a
    // textoUI that turns n into "T<n>" so tests can match the text. The surface is initialised
    // after the scene is built.
    explicit EscenaPrueba(QString nombre = {}, int mhz = 2000, char tema = 'C') {
        escena::ConfigEscena c;
        c.letraTema = tema;
        c.NombreCentro = std::move(nombre);
        c.mhz = mhz;
        c.textoUI = [](int n) { return QStringLiteral("T%1").arg(n); };
        e = std::make_unique<escena::Escena>(c, listas.comun, listas.tema, &listas.deco, true,
                                             acciones);
        superficie.inicializar();
    }
    // The scene after its introduction, the figure at (x, y).
    void interactiva(double x, double y) {
        e->PresentacionTexto = false;
        e->PresentacionPaseo = false;
        colocar(x, y);
    }
    void colocar(double x, double y) {
        e->figura().x = x;
        e->figura().y = y;
    }
    void fotograma(QPoint raton = {100, 100}) { e->fotograma(superficie, raton); }
    // Name of the picture the figure shows now, such as "manup01", to check which pose and frame
    // was chosen.
    QString imagenFigura() { return e->figura().imagen()->nombre(); }
};

} // namespace prueba
