#pragma once
// The single-instance lock: an exclusive flock on a file named after the
// program, in $XDG_RUNTIME_DIR (a private folder of the user) or, when that
// is not usable, in the user's cache folder. Never in a world-writable
// folder, where another user could hold the name. The lock is kept until the
// process ends.

#include <QString>

namespace plataforma {

class BloqueoInstancia final {
public:
    BloqueoInstancia() = default;
    ~BloqueoInstancia();
    BloqueoInstancia(const BloqueoInstancia&) = delete;
    BloqueoInstancia& operator=(const BloqueoInstancia&) = delete;

    // True when this process now holds the lock `nombre` (in `carpeta`, or in
    // the folder above when empty); false when another holder has it. A lock
    // file that cannot be created at all does not stop the program.
    bool adquirir(const QString& nombre, const QString& carpeta = {});

    // The folder the lock goes in.
    static QString carpetaPorDefecto();

private:
    int fd_ = -1;
};

} // namespace plataforma
