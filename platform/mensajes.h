#pragma once
// Where the programs' message boxes go. The programs show plain notices
// (an OK box) and the default error box of an
// uncaught error; both go through the current sink so that headless tests
// record them instead of blocking.

#include <QString>
#include <memory>
#include <vector>

namespace plataforma {

class SumideroMensajes {
public:
    virtual ~SumideroMensajes() = default;
    // A notice with an OK button (ShowMessage).
    virtual void aviso(const QString& texto) = 0;
    // The default error box of an error no handler caught.
    virtual void error(const QString& texto) = 0;
};

// Writes to standard error; used before a GUI exists.
class SumideroConsola final : public SumideroMensajes {
public:
    void aviso(const QString& texto) override;
    void error(const QString& texto) override;
};

// Keeps every message in order; for tests.
class SumideroGrabador final : public SumideroMensajes {
public:
    struct Mensaje {
        bool esError;
        QString texto;
    };
    void aviso(const QString& texto) override { mensajes.push_back({false, texto}); }
    void error(const QString& texto) override { mensajes.push_back({true, texto}); }
    std::vector<Mensaje> mensajes;
    QStringList textos() const;
    void vaciar() { mensajes.clear(); }
};

// The current sink: the calling thread's own, else the environment's, else
// the console.
SumideroMensajes& sumidero();

// While it lives, the messages of the calling thread go to `s` (not owned)
// instead of the current sink: work done ahead on another thread keeps its
// messages to show them at their place later.
class SumideroDelHilo {
public:
    explicit SumideroDelHilo(SumideroMensajes* s);
    ~SumideroDelHilo();
    SumideroDelHilo(const SumideroDelHilo&) = delete;
    SumideroDelHilo& operator=(const SumideroDelHilo&) = delete;

private:
    SumideroMensajes* anterior_;
};

// Shortcuts.
void mostrarMensaje(const QString& texto);
void mostrarError(const QString& texto);

} // namespace plataforma
