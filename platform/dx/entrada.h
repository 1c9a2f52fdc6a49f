#pragma once
// Keyboard and joystick state as the game reads it: four directions and 32
// buttons. Keys are bound to states by a table; the joystick (Linux joystick
// device) feeds the same states, its axes with a dead zone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace dx {

enum class Estado : int {
    Arriba = 0,
    Abajo,
    Izquierda,
    Derecha,
    Boton1, // Boton1 + k for button k + 1, up to Boton32
};
inline constexpr int NumBotones = 32;
inline constexpr int NumEstados = 4 + NumBotones;
inline Estado boton(int k) {
    return static_cast<Estado>(static_cast<int>(Estado::Boton1) + k - 1);
}

class Entrada final {
public:
    Entrada() = default;
    ~Entrada();
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    // Binds a Qt key code to a state (several keys may share one state).
    void asignarTecla(int tecla, Estado estado) { teclas_[tecla] = estado; }
    void teclaPulsada(int tecla);
    void teclaSoltada(int tecla);

    // Joystick: opens /dev/input/js<numero>; false when there is none.
    bool abrirJoystick(int numero = 0);
    // Axis dead zone in parts of `rango` (the game: 50 of 1000).
    int zonaMuerta = 50;
    int rango = 1000;
    // Raw joystick events, as the device gives them (also for tests).
    void eventoEje(int eje, int valor);         // valor in -32767..32767
    void eventoBoton(int numero, bool pulsado); // numero from 0

    // Reads pending joystick events and makes the states current.
    void leer();
    bool pulsado(Estado e) const { return estados_[static_cast<std::size_t>(e)]; }
    // Clears the button states until the next read, keeping the directions.
    void borrarBotones();

private:
    void recalcular();
    std::map<int, Estado> teclas_;
    std::array<bool, NumEstados> joyEstados_{};
    std::array<bool, NumEstados> estados_{};
    std::vector<int> teclasPulsadas_;
    int joystick_ = -1;
};

} // namespace dx
