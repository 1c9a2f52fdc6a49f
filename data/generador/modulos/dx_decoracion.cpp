// "antorcha.dxg": the animated decorations (torch, castle flag, crossed
// swords, juggling clown), four frames each, and the wave lists
// "nieve.dxw" and "inicio.dxw" with the scene's opening sound "inicio".
#include "data/generador/dibujo.h"
#include "data/generador/sonido.h"

#include "core/escena_medidas.h"
#include "data/generador/sonido.h"
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"

#include <cmath>
#include <numbers>

namespace {

using namespace gen::dibujo;
namespace m = escena::medidas;
// The number of frames in each decoration strip.
constexpr int N = m::FotogramasDecoracion;

// Four frames side by side.
template <typename F> QImage tira(QSize celda, F dibujar) {
    // The strip is N cells wide and one cell high.
    QImage img = lienzo(celda.width() * N, celda.height());
    QPainter p(&img);
    suave(p);
    for (int k = 0; k < N; ++k) {
        // Each frame is drawn in its own cell's coordinates, starting at 0. The clip keeps strokes
        // from bleeding into the neighbouring frame. restore() undoes both the translation and the
        // clip before the next frame.
        p.save();
        p.translate(k * celda.width(), 0);
        p.setClipRect(0, 0, celda.width(), celda.height());
        dibujar(p, k);
        p.restore();
    }
    p.end();
    return aplanar(img);
}

// The torch before the exit sign stands at (-175, 40), over the sign that
// begins at y 71: torches and flags keep to their frame's top 30 rows.
constexpr double kAltoAntorcha = 30;

void antorcha(QPainter& p, int k) {
    // Stick and cup.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 36));
    // The stick runs down to kAltoAntorcha, so the torch stays within the top 30 rows.
    p.drawPolygon(QPolygonF{{17, 18}, {23, 18}, {22, kAltoAntorcha}, {18, kAltoAntorcha}});
    p.setPen(QPen(QColor(50, 40, 36), 1));
    p.setBrush(QColor(70, 60, 56));
    p.drawRect(QRectF(13, 15, 14, 4));
    // Flame: sways and flickers frame by frame.
    const double v = std::sin(k * std::numbers::pi / 2) * 2;
    const double alto = 13 + (k % 2) * 2;
    QPainterPath llama;
    llama.moveTo(12, 16);
    // The flame's tip sits at x 20 + 1.5v and y 16 - alto, which puts it at row 1 or 3.
    llama.cubicTo(10, 9, 19 + v, 8, 20 + v * 1.5, 16 - alto);
    llama.cubicTo(21 + v, 8, 30, 9, 28, 16);
    llama.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 110, 30));
    p.drawPath(llama);
    QPainterPath dentro;
    dentro.moveTo(15, 16);
    // The inner yellow flame reaches 60 % of the outer flame's height.
    dentro.cubicTo(14, 12, 20 + v, 11, 20 + v, 16 - alto * 0.6);
    dentro.cubicTo(22, 12, 26, 12, 25, 16);
    dentro.closeSubpath();
    p.setBrush(QColor(255, 220, 80));
    p.drawPath(dentro);
}

void bandera(QPainter& p, int k) {
    p.setPen(QPen(QColor(90, 70, 50), 3, Qt::SolidLine, Qt::FlatCap));
    // The pole is cut at kAltoAntorcha, the same limit as the torch.
    p.drawLine(QPointF(6, 2), QPointF(6, kAltoAntorcha));
    p.setPen(QPen(QColor(120, 20, 20), 1.5));
    QPainterPath tela;
    // The phase advances a quarter period per frame, so the wave travels along the cloth. The wave
    // repeats every four frames.
    const double f = k * std::numbers::pi / 2;
    tela.moveTo(7, 3);
    // The top edge is traced left to right and the bottom edge right to left. Together they close
    // a band 17 px tall that ripples by ±2 px.
    for (int x = 7; x <= 36; x += 3)
        tela.lineTo(x, 3 + 2 * std::sin(f + x / 6.0));
    for (int x = 36; x >= 7; x -= 3)
        tela.lineTo(x, 20 + 2 * std::sin(f + x / 6.0));
    tela.closeSubpath();
    p.setBrush(QColor(180, 30, 30));
    p.drawPath(tela);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 50));
    // The emblem follows the same wave at x 21, so it moves with the cloth.
    p.drawEllipse(QPointF(21, 11.5 + 2 * std::sin(f + 21 / 6.0)), 4, 4);
}

void espada(QPainter& p, int k) {
    // A shield with two crossed swords; a glint runs along the blades.
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(40, 70, 150));
    p.drawPolygon(QPolygonF{{14, 30}, {50, 30}, {50, 60}, {32, 80}, {14, 60}});
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QPointF(32, 52), 6, 6);
    for (int lado : {-1, 1}) {
        const QPointF empuñadura(32 - lado * 22, 84), punta(32 + lado * 22, 10);
        p.setPen(QPen(QColor(196, 200, 210), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(empuñadura, punta);
        // The glint sits at 20 % + 20 % × k along each blade: 0.2 at k = 0 and 0.8 at k = 3. Its
        // length is 8 % of the blade.
        const QPointF t = empuñadura + (punta - empuñadura) * (0.2 + 0.2 * k);
        p.setPen(QPen(QColor(254, 254, 240), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(t, t + (punta - empuñadura) * 0.08);
        p.setPen(QPen(QColor(120, 80, 30), 5, Qt::SolidLine, Qt::RoundCap));
        // The cross-guard sits 14 % of the way from the hilt. lado mirrors its slant for each
        // sword.
        const QPointF guarda = empuñadura + (punta - empuñadura) * 0.14;
        p.drawLine(guarda + QPointF(-6, -6 * lado), guarda + QPointF(6, 6 * lado));
    }
}

void payaso(QPainter& p, int k) {
    // Body, face, hat; three balls go round.
    p.setPen(QPen(QColor(60, 30, 60), 1.5));
    p.setBrush(QColor(230, 60, 150));
    p.drawRoundedRect(QRectF(20, 60, 32, 40), 8, 8);
    p.setBrush(QColor(60, 90, 220));
    p.drawRect(QRectF(22, 98, 12, 18));
    p.drawRect(QRectF(38, 98, 12, 18));
    p.setBrush(QColor(250, 226, 200));
    p.drawEllipse(QRectF(22, 32, 28, 28));
    p.setBrush(QColor(230, 30, 30));
    p.drawEllipse(QPointF(36, 48), 4, 4);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(31, 42), 2, 2);
    p.drawEllipse(QPointF(41, 42), 2, 2);
    p.setBrush(QColor(250, 210, 40));
    p.drawPolygon(QPolygonF{{22, 36}, {50, 36}, {36, 10}});
    p.setPen(QPen(QColor(250, 226, 200), 4, Qt::SolidLine, Qt::RoundCap));
    // The two arms rise 6 px in alternate frames, in opposite phase.
    p.drawLine(QPointF(22, 68), QPointF(10, 50 + (k % 2) * 6));
    p.drawLine(QPointF(50, 68), QPointF(62, 50 + ((k + 1) % 2) * 6));
    const QColor bolas[3] = {QColor(230, 40, 40), QColor(40, 180, 60), QColor(250, 200, 30)};
    p.setPen(Qt::NoPen);
    for (int b = 0; b < 3; ++b) {
        // Each frame moves the balls round by pi/2, and the three balls stay 2pi/3 apart. They
        // travel on an ellipse of 26 × 18 around (36, 26).
        const double a = std::numbers::pi * (k / 2.0 + b * 2.0 / 3.0);
        p.setBrush(bolas[b]);
        p.drawEllipse(QPointF(36 + 26 * std::cos(a), 26 - 18 * std::sin(a)), 5, 5);
    }
}

// A short 16-bit mono WAVE of notes with a soft attack and decay.
QByteArray melodia(const std::vector<std::pair<double, double>>& notas, double brillo) {
    // The sample rate in Hz, passed on to the WAVE header.
    constexpr int kMuestras = 22050;
    std::vector<std::int16_t> pcm;
    for (const auto& [frecuencia, segundos] : notas) {
        // t restarts at 0 for each note, so every note gets its own attack and decay.
        const int n = static_cast<int>(segundos * kMuestras);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kMuestras;
            // The attack rises linearly to full volume in 1/80 s (12.5 ms), multiplied by an
            // exp(-4t) decay. After 0.22 s the envelope is about 0.41.
            const double env = std::min(1.0, t * 80) * std::exp(-t * 4.0);
            const double w = 2 * std::numbers::pi * frecuencia * t;
            // brillo adds the second and third harmonics. Dividing by 1 + 1.5 × brillo, the
            // largest possible sum of the three sines, keeps |v| ≤ 1. As a result, samples stay
            // within ±9000, well inside the int16 range.
            const double v =
                env * (std::sin(w) + brillo * std::sin(2 * w) + brillo * 0.5 * std::sin(3 * w)) /
                (1 + 1.5 * brillo);
            pcm.push_back(static_cast<std::int16_t>(std::lround(v * 9000)));
        }
    }
    // wavPcm16 packages the samples as a WAVE at kMuestras Hz.
    return gen::wavPcm16(pcm, kMuestras);
}

// Each wave list holds a single sound named "inicio".
void guardarOndas(gen::Instalacion& inst, const QString& nombre, const QByteArray& wav) {
    ::dx::ListaOndas l;
    l.anadir({QStringLiteral("inicio"), false, wav});
    // The serialised list is reloaded into a fresh list before it is written. Empty data or a
    // failed reload throws ErrorGen with the file name, and in that case nothing is written.
    const QByteArray datos = l.serializar();
    ::dx::ListaOndas comprobar;
    if (datos.isEmpty() || !comprobar.cargarDatos(datos, nombre).ok)
        throw gen::ErrorGen(nombre + QStringLiteral(": lista de sonidos incorrecta"));
    inst.binario(nombre, datos);
}

void generarDecoracion(gen::Instalacion& inst) {
    ::dx::ListaImagenes l;
    // Each strip is added together with its cell size. The flag uses the torch's cell as well, so
    // both fit in the same frame.
    l.anadir(QStringLiteral("antorcha"), tira(m::Antorcha, antorcha), m::Antorcha.width(),
             m::Antorcha.height());
    l.anadir(QStringLiteral("bandera"), tira(m::Antorcha, bandera), m::Antorcha.width(),
             m::Antorcha.height());
    l.anadir(QStringLiteral("espada"), tira(m::Espada, espada), m::Espada.width(),
             m::Espada.height());
    l.anadir(QStringLiteral("payaso"), tira(m::Payaso, payaso), m::Payaso.width(),
             m::Payaso.height());
    guardarLista(inst, QStringLiteral("antorcha.dxg"), l);

    // Snow themes: soft bell chimes; the others: a short fanfare.
    guardarOndas(
        inst, QStringLiteral("nieve.dxw"),
        melodia({{1318.5, 0.22}, {1568.0, 0.22}, {2093.0, 0.22}, {1568.0, 0.22}, {2637.0, 0.6}},
                0.15));
    // The fanfare has three 0.16 s notes and a 0.5 s final note. Its brillo of 0.6 gives a
    // brighter timbre than the chimes, which use 0.15.
    guardarOndas(inst, QStringLiteral("inicio.dxw"),
                 melodia({{392.0, 0.16}, {523.3, 0.16}, {659.3, 0.16}, {784.0, 0.5}}, 0.6));
}

} // namespace

GENERADOR_MODULO("dx_decoracion", 52, generarDecoracion);
