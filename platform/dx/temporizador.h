#pragma once
// The frame timer: fires from the event loop every `intervalo` ms while
// enabled, with the number of intervals missed since the last frame (the
// lag count; the programs here pace themselves by frames and ignore it).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace dx {

class TemporizadorFrames final : public QObject {
    Q_OBJECT
public:
    explicit TemporizadorFrames(QObject* padre = nullptr);

    void ponerIntervalo(int ms);
    int intervalo() const { return intervalo_; }
    void activar(bool si);
    bool activo() const { return temporizador_.isActive(); }

    std::function<void(int retraso)> alTick;
    // The program became the active one again (its OnActivate).
    std::function<void()> alActivarse;

private:
    void tick();
    QTimer temporizador_;
    QElapsedTimer reloj_;
    int intervalo_ = 33;
};

} // namespace dx
