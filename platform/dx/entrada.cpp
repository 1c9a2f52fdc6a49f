#include "platform/dx/entrada.h"

#include <QByteArray>
#include <algorithm>
#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace dx {

Entrada::~Entrada() {
    if (joystick_ >= 0)
        ::close(joystick_);
}

void Entrada::teclaPulsada(int tecla) {
    if (std::find(teclasPulsadas_.begin(), teclasPulsadas_.end(), tecla) == teclasPulsadas_.end())
        teclasPulsadas_.push_back(tecla);
    recalcular();
}

void Entrada::teclaSoltada(int tecla) {
    std::erase(teclasPulsadas_, tecla);
    recalcular();
}

bool Entrada::abrirJoystick(int numero) {
    if (joystick_ >= 0)
        return true;
    const QByteArray ruta = "/dev/input/js" + QByteArray::number(numero);
    joystick_ = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return joystick_ >= 0;
}

void Entrada::eventoEje(int eje, int valor) {
    // Scale to the range and apply the dead zone.
    const long escalado = static_cast<long>(valor) * rango / 32767;
    const bool menos = escalado < -zonaMuerta;
    const bool mas = escalado > zonaMuerta;
    if (eje == 0) {
        joyEstados_[static_cast<size_t>(Estado::Izquierda)] = menos;
        joyEstados_[static_cast<size_t>(Estado::Derecha)] = mas;
    } else if (eje == 1) {
        joyEstados_[static_cast<size_t>(Estado::Arriba)] = menos;
        joyEstados_[static_cast<size_t>(Estado::Abajo)] = mas;
    }
    recalcular();
}

void Entrada::eventoBoton(int numero, bool pulsado) {
    if (numero < 0 || numero >= NumBotones)
        return;
    const auto i = static_cast<size_t>(Estado::Boton1) + static_cast<size_t>(numero);
    joyEstados_[i] = pulsado;
    recalcular();
}

void Entrada::leer() {
    if (joystick_ >= 0) {
        js_event ev{};
        while (::read(joystick_, &ev, sizeof ev) == static_cast<ssize_t>(sizeof ev)) {
            const int tipo = ev.type & ~JS_EVENT_INIT;
            if (tipo == JS_EVENT_AXIS)
                eventoEje(ev.number, ev.value);
            else if (tipo == JS_EVENT_BUTTON)
                eventoBoton(ev.number, ev.value != 0);
        }
    }
    recalcular();
}

void Entrada::borrarBotones() {
    // Until the next read: a held button is down again then.
    for (size_t i = static_cast<size_t>(Estado::Boton1); i < estados_.size(); ++i)
        estados_[i] = false;
}

void Entrada::recalcular() {
    std::array<bool, NumEstados> teclado{};
    for (int t : teclasPulsadas_) {
        auto it = teclas_.find(t);
        if (it != teclas_.end())
            teclado[static_cast<size_t>(it->second)] = true;
    }
    for (size_t i = 0; i < estados_.size(); ++i)
        estados_[i] = teclado[i] || joyEstados_[i];
}

} // namespace dx
