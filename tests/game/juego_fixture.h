#pragma once
// The game's pictures as plain colours at their sizes and frame patterns,
// and a window stand-in that records what the game asks of it.

#include "game/partida.h"
#include "platform/dx/entrada.h"
#include "platform/dx/listaimagenes.h"

#include <QImage>
#include <QStringList>

namespace prueba {

inline void imagenesJuego(dx::ListaImagenes& l) {
    struct {
        const char* nombre;
        int w, h, pw, ph;
        QRgb color;
    } const tabla[] = {
        {"Star", 128, 64, 16, 16, 0xffffffff},
        {"Enemy-disk", 256, 32, 64, 32, 0xff00ff00},
        {"Enemy-Attacker", 256, 32, 64, 32, 0xffff00ff},
        {"Enemy-boss", 179, 56, 0, 0, 0xff0000ff},
        {"Bounce", 16, 8, 0, 0, 0xffffff00},
        {"Explosion", 192, 32, 48, 32, 0xffff8000},
        {"Machine", 83, 28, 0, 0, 0xff00ffff},
        {"Logo", 337, 77, 0, 0, 0xffff0000},
    };
    for (const auto& t : tabla) {
        QImage img(t.w, t.h, QImage::Format_RGB32);
        img.fill(t.color);
        l.anadir(QString::fromLatin1(t.nombre), img, t.pw, t.ph, true, Qt::black);
    }
}

struct AccionesGrabadas final : juego::AccionesJuego {
    QStringList sonidos;
    std::vector<int> cuestionarios;
    int nivel = -1;
    int explicaciones = 0;
    int inicios = 0;
    int finales = 0;
    bool ultimoJefe = false;
    QString vidas, muertos;
    int avisosFalta = 0;
    void tocarSonido(const QString& n) override { sonidos << n; }
    void fundirPaleta(QRgb, int) override {}
    void pausa(int) override {}
    void abrirCuestionario(int s) override { cuestionarios.push_back(s); }
    void nivelCarburante(int p) override { nivel = p; }
    void empezarExplicacion() override { ++explicaciones; }
    void avisoCarburante(bool suficiente) override { avisosFalta += !suficiente; }
    void ledVidas(const QString& t) override { vidas = t; }
    void ledMuertos(const QString& t) override { muertos = t; }
    void iniciarJuego() override { ++inicios; }
    void acabarEscenaFin(bool jefe) override {
        ++finales;
        ultimoJefe = jefe;
    }
};

} // namespace prueba
