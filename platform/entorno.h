#pragma once
// What a program hands the layers below its screens: where its messages
// go, how its modal dialogs run, how long its transitions last and by
// which clock, how long a hint waits, and which data files it holds in
// memory. One environment is in force at a time, and it is read at every
// use: changing a field of the one in force takes effect at once, with
// nothing to install again.

#include <QtGlobal>

#include <functional>

class QDialog;

namespace plataforma {

class FicherosEnMemoria;
class SumideroMensajes;

struct Entorno {
    // Null: standard error.
    SumideroMensajes* mensajes = nullptr;
    // Shows a dialog modally and returns its result; empty: QDialog::exec.
    // Tests give one that sets the dialog's state and returns the answer.
    std::function<int(QDialog&)> modal;
    // Length of every transition; 0 or less switches panels at once.
    int duracionTransiciones = 1000;
    // The clock the transitions read, in milliseconds; empty: a monotonic
    // clock.
    std::function<qint64()> relojTransiciones;
    // The pause before a hint shows, in milliseconds.
    int pausaPista = 400;
    // Data files read from memory instead of the installation folder (not
    // owned); null: the folder alone.
    const FicherosEnMemoria* ficherosEnMemoria = nullptr;
};

// The environment in force: the innermost `EntornoEnVigor`'s, or defaults.
Entorno& entorno();

// Puts `e` (not owned) in force while it lives, then the one before. Made
// and ended on the main thread.
class EntornoEnVigor final {
public:
    explicit EntornoEnVigor(Entorno& e);
    ~EntornoEnVigor();
    EntornoEnVigor(const EntornoEnVigor&) = delete;
    EntornoEnVigor& operator=(const EntornoEnVigor&) = delete;

private:
    Entorno* anterior_;
};

} // namespace plataforma
