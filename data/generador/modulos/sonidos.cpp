// The two sounds of the main program: the key click of the typed help lines
// ("tecla.wav") and the helicopter's engine ("motor.wav"), synthesised.
#include "data/generador/generador.h"
#include "data/generador/sonido.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr int kTasa = 22050;
constexpr double kDosPi = 2.0 * std::numbers::pi;

// A short dry click: a burst of bright noise over a quickly damped tick.
std::vector<double> tecla() {
    const int n = kTasa * 28 / 1000; // 28 ms
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> ruido(-1.0, 1.0);
    std::vector<double> s(static_cast<std::size_t>(n));
    double previo = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kTasa;
        const double r = ruido(azar);
        const double agudo = r - previo; // brighter than white noise
        previo = r;
        s[static_cast<std::size_t>(i)] =
            0.55 * agudo * std::exp(-t / 0.0025) +
            0.45 * std::sin(kDosPi * 1850.0 * t) * std::exp(-t / 0.006);
    }
    return s;
}

// The engine is built from whole cycles over `kCiclo` samples, so the first
// 40000 bytes of the file, which the program loops from memory, repeat
// without a click: (40000 - 44 header bytes) / 2 bytes per sample.
constexpr int kCiclo = (40000 - 44) / 2;

std::vector<double> motor() {
    // Noise for one cycle, low-passed around the cycle so it repeats smoothly.
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> ruido(-1.0, 1.0);
    std::vector<double> base(static_cast<std::size_t>(kCiclo));
    for (double& v : base)
        v = ruido(azar);
    for (int pasada = 0; pasada < 3; ++pasada) {
        std::vector<double> suave(base.size());
        for (std::size_t i = 0; i < base.size(); ++i)
            suave[i] = (base[(i + base.size() - 1) % base.size()] + 2 * base[i] +
                        base[(i + 1) % base.size()]) /
                       4;
        base.swap(suave);
    }
    auto fase = [](int i, int ciclos) {
        return kDosPi * ciclos * static_cast<double>(i % kCiclo) / kCiclo;
    };
    const int total = 2 * kCiclo + kTasa / 2; // about 2.3 s
    std::vector<double> s(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        const double rotor = 0.5 + 0.5 * std::cos(fase(i, 6)); // about 6.6 blade slaps a second
        const double golpe = std::pow(rotor, 6.0);
        const double r = base[static_cast<std::size_t>(i % kCiclo)];
        s[static_cast<std::size_t>(i)] =
            1.6 * r * (0.25 + 0.75 * golpe) + 0.16 * std::sin(fase(i, 54)) * (0.6 + 0.4 * golpe) +
            0.05 * std::sin(fase(i, 380)) + 0.03 * std::sin(fase(i, 761));
    }
    return s;
}

void generarSonidos(gen::Instalacion& inst) {
    inst.binario(QStringLiteral("tecla.wav"), gen::wavPcm16(gen::a16bits(tecla()), kTasa));
    inst.binario(QStringLiteral("motor.wav"), gen::wavPcm16(gen::a16bits(motor()), kTasa));
}

} // namespace

GENERADOR_MODULO("sonidos", 20, generarSonidos);
