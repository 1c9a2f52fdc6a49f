#include "app/navegacion.h"

#include "app/ranuras.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/sendalia2003.h"
#include "platform/ui/modal.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"

#include <QEvent>

namespace {

void alFrente(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

// A screen set up by the request, when it understands one, then shown as
// its slot says: a modal one over the window that asked for it, the main
// screen unless the request names another.
template <typename R, typename P>
bool muestra(R& r, ui::Servicios& s, const P& p, const QWidget* principal) {
    auto* f = ranuras::alUsar(r, s);
    if (!f)
        return false;
    if constexpr (requires { f->Abre(p); })
        f->Abre(p);
    if constexpr (R::presentacion == Presentacion::Modal) {
        const QWidget* desde = principal;
        if constexpr (requires { p.desde; })
            if (p.desde)
                desde = p.desde;
        plataforma::transitoriaDe(*f, desde);
        f->ShowModal();
    } else {
        alFrente(f);
    }
    return true;
}

} // namespace

bool NavegacionPrograma::Abre(const ui::Peticion& p) {
    if (std::holds_alternative<ui::IrMenu>(p)) {
        if (sendalia::ModoAsistente && f_.alUsar<TForm5>()) {
            plataforma::transitoriaDe(*f_.ventana<TForm5>(), f_.Form0);
            f_.ventana<TForm5>()->ShowModal();
            return true;
        }
        if (!f_.Form0)
            return false;
        alFrente(f_.Form0);
        return true;
    }
    if (std::holds_alternative<ui::IrAsistente>(p) && f_.alUsar<TForm5>())
        VigilaAsistente();
    return std::visit(
        [this](const auto& r) {
            using P = std::decay_t<decltype(r)>;
            return ranuras::conRanuraDe<P>(f_.ranuras, [&](auto& ranura) {
                return muestra(ranura, f_.servicios, r, f_.Form0);
            });
        },
        p);
}

void NavegacionPrograma::VigilaAsistente() {
    TForm5* asistente = f_.ventana<TForm5>();
    if (!asistente)
        return;
    asistente->removeEventFilter(this);
    asistente->installEventFilter(this);
}

bool NavegacionPrograma::eventFilter(QObject* o, QEvent* e) {
    // The assistant hides to open a screen too; only its end hands back.
    TForm5* asistente = f_.ventana<TForm5>();
    if (asistente && o == asistente && e->type() == QEvent::Hide && f_.Form0 &&
        !sendalia::ModoAsistente)
        f_.Form0->VuelveDelAsistente();
    return QObject::eventFilter(o, e);
}
