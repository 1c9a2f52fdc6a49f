#include "platform/fases.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace plataforma {

void marcaFase(const char* nombre) {
    static const bool activas = std::getenv("SENDALIA_FASES") != nullptr;
    if (!activas)
        return;
    timespec reloj{};
    clock_gettime(CLOCK_REALTIME, &reloj);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    // Whole numbers: the desktop's locale must not change what is printed.
    std::fprintf(stderr, "fase %lld %lld %ld %s\n",
                 static_cast<long long>(reloj.tv_sec) * 1000000000LL + reloj.tv_nsec,
                 static_cast<long long>(cpu.tv_sec) * 1000000LL + cpu.tv_nsec / 1000, uso.ru_minflt,
                 nombre);
}

void primerCuadroPintado() {
    marcaFase("primer cuadro");
    if (!qEnvironmentVariableIsSet("SENDALIA_FIN_PRIMER_CUADRO"))
        return;
    // After the paint that has just begun; the display has the frame once it
    // answers.
    QTimer::singleShot(0, qApp, [] {
        QGuiApplication::sync();
        marcaFase("cuadro enviado");
        std::_Exit(0);
    });
}

} // namespace plataforma
