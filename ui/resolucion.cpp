#include "ui/resolucion.h"

#include "core/enlace.h"
#include "platform/mensajes.h"
#include "platform/ui/modal.h"
#include "platform/ui/modopantalla.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace sendalia;

namespace {

// The display service of the last check: the one that undoes its switch,
// at exit too.
plataforma::ServicioModos*& usado() {
    static plataforma::ServicioModos* s = nullptr;
    return s;
}

plataforma::ServicioModos& modos() {
    static plataforma::ServicioModosNulo nulo;
    return usado() ? *usado() : nulo;
}

// The mode record the last search filled.
plataforma::ModoPantalla& modoEncontrado() {
    static plataforma::ModoPantalla m;
    return m;
}

// A switch made at start and not yet undone.
bool& pendiente() {
    static bool p = false;
    return p;
}

bool volverAlModoAnterior() {
    if (!ResolucionCambiada || !pendiente())
        return false;
    if (!ExisteModo(AnchoPantallaAnterior, AltoPantallaAnterior, BitsPantallaAnterior))
        return false;
    if (modos().aplicar(modoEncontrado()))
        pendiente() = false;
    return true;
}

// The student said Yes: a switch that cannot be made is told, not skipped
// in silence. No text slot holds this sentence.
void avisaModoImposible() {
    static constexpr const char16_t* kTextos[] = {
        u"No se ha podido poner la pantalla a 1024 x 768.",
        u"No s'ha pogut posar la pantalla a 1024 x 768.",
        u"Non se puido poñer a pantalla a 1024 x 768.",
        u"Ezin izan da pantaila 1024 x 768 moduan jarri.",
    };
    const int idioma = IdiomaEnCurso().codigo();
    plataforma::mostrarMensaje(QString::fromUtf16(kTextos[idioma]));
}

int tuberiaSenales[2] = {-1, -1};

void alRecibirSenal(int) {
    const char c = 1;
    [[maybe_unused]] const auto r = ::write(tuberiaSenales[1], &c, 1);
}

} // namespace

void OlvidaCambioPendiente() {
    pendiente() = false;
}

void SueltaServicioModos(const plataforma::ServicioModos* servicio) {
    if (servicio && usado() == servicio) {
        usado() = nullptr;
        pendiente() = false;
    }
}

int BitsPorPixel() {
    return modos().actual().bits;
}

bool ExisteModo(int ancho, int alto, int bits) {
    for (const auto& m : modos().modos()) {
        if (m.ancho == ancho && m.alto == alto && m.bits == bits) {
            modoEncontrado() = m;
            return true;
        }
    }
    return false;
}

void UsaServicioModos(plataforma::ServicioModos& servicio) {
    usado() = &servicio;
}

bool CambiaA1024x768() {
    ResolucionCambiada = false;
    if (!ExisteModo(1024, 768, 16))
        return false;
    const int b = BitsPorPixel();
    const auto actual = modos().actual();
    ResolucionCambiada = true;
    AnchoPantallaAnterior = actual.ancho;
    AltoPantallaAnterior = actual.alto;
    BitsPantallaAnterior = b;
    const plataforma::ModoPantalla nuevo{1024, 768, b < 16 ? 16 : b};
    pendiente() = modos().aplicar(nuevo);
    ResolucionCambiada = pendiente();
    return pendiente();
}

void CompruebaResolucion(plataforma::ServicioModos& servicio) {
    UsaServicioModos(servicio);
    const int b = BitsPorPixel();
    const auto actual = modos().actual();
    if (actual.ancho == 1024 && actual.alto == 768 && b >= 16)
        return;
    const bool si = plataforma::preguntaSistema(TextoQ(253) + QLatin1Char(' ') + TextoQ(254));
    ResolucionCambiada = false;
    if (si && !CambiaA1024x768())
        avisaModoImposible();
}

void RestauraResolucion() {
    volverAlModoAnterior();
}

void RestauraPantalla() {
    volverAlModoAnterior();
}

void AseguraRestauracionAlSalir() {
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    std::atexit([] { volverAlModoAnterior(); });
    if (auto* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { volverAlModoAnterior(); });
        // Close-on-exec: programs started later (the game) must not inherit it.
        if (::pipe2(tuberiaSenales, O_CLOEXEC) == 0) {
            auto* aviso = new QSocketNotifier(tuberiaSenales[0], QSocketNotifier::Read, app);
            QObject::connect(aviso, &QSocketNotifier::activated, app, [] {
                char c;
                [[maybe_unused]] const auto r = ::read(tuberiaSenales[0], &c, 1);
                volverAlModoAnterior();
                QCoreApplication::exit(0);
            });
            struct sigaction sa {};
            sa.sa_handler = alRecibirSenal;
            sigemptyset(&sa.sa_mask);
            for (int s : {SIGINT, SIGTERM, SIGHUP})
                sigaction(s, &sa, nullptr);
        }
    }
}
