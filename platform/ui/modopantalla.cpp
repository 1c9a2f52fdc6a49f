#include "platform/ui/modopantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace plataforma {

namespace {

ModoPantalla modoDePantallaQt() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return {s->geometry().width(), s->geometry().height(), s->depth()};
}

class ServicioModosXrandr final : public ServicioModos {
public:
    explicit ServicioModosXrandr(Display* d) : d_(d) {}
    ~ServicioModosXrandr() override { XCloseDisplay(d_); }
    ServicioModosXrandr(const ServicioModosXrandr&) = delete;
    ServicioModosXrandr& operator=(const ServicioModosXrandr&) = delete;

    ModoPantalla actual() const override {
        const int pantalla = DefaultScreen(d_);
        return {DisplayWidth(d_, pantalla), DisplayHeight(d_, pantalla), profundidad()};
    }

    std::vector<ModoPantalla> modos() const override {
        std::vector<ModoPantalla> r;
        XRRScreenConfiguration* conf = XRRGetScreenInfo(d_, DefaultRootWindow(d_));
        if (!conf)
            return {actual()};
        int n = 0;
        const XRRScreenSize* tamanos = XRRConfigSizes(conf, &n);
        const int bits = profundidad();
        for (int i = 0; i < n; ++i) {
            if (bits >= 16)
                r.push_back({tamanos[i].width, tamanos[i].height, 16});
            if (bits != 16)
                r.push_back({tamanos[i].width, tamanos[i].height, bits});
        }
        XRRFreeScreenConfigInfo(conf);
        if (r.empty())
            r.push_back(actual());
        return r;
    }

    bool aplicar(const ModoPantalla& modo) override {
        Window raiz = DefaultRootWindow(d_);
        XRRScreenConfiguration* conf = XRRGetScreenInfo(d_, raiz);
        if (!conf)
            return false;
        int n = 0;
        const XRRScreenSize* tamanos = XRRConfigSizes(conf, &n);
        Rotation rotacion = 0;
        const SizeID actualId = XRRConfigCurrentConfiguration(conf, &rotacion);
        bool hecho = false;
        for (int i = 0; i < n; ++i) {
            if (tamanos[i].width != modo.ancho || tamanos[i].height != modo.alto)
                continue;
            hecho =
                (i == actualId) || XRRSetScreenConfig(d_, conf, raiz, static_cast<SizeID>(i),
                                                      rotacion, CurrentTime) == RRSetConfigSuccess;
            break;
        }
        XRRFreeScreenConfigInfo(conf);
        XSync(d_, False);
        return hecho;
    }

private:
    int profundidad() const { return DefaultDepth(d_, DefaultScreen(d_)); }
    Display* d_;
};

} // namespace

ServicioModosNulo::ServicioModosNulo() : actual_(modoDePantallaQt()) {}

std::unique_ptr<ServicioModos> crearServicioModos() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (Display* d = XOpenDisplay(nullptr)) {
            int evento = 0;
            int error = 0;
            if (XRRQueryExtension(d, &evento, &error))
                return std::make_unique<ServicioModosXrandr>(d);
            XCloseDisplay(d);
        }
    }
    return std::make_unique<ServicioModosNulo>();
}

} // namespace plataforma
