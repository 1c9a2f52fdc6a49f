#include "app/navegacion.h"

#include "app/formularios.h"
#include "core/enlace.h"
#include "guidance/catU.h"
#include "guidance/certifiU.h"
#include "guidance/inipro.h"
#include "guidance/logse99.h"
#include "guidance/mapa2.h"
#include "guidance/profeU.h"
#include "menu/sendalia2003.h"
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

// A screen set up by the request it understands, then brought to the front.
template <typename F, typename R> bool muestra(F* f, const R& r) {
    if (!f)
        return false;
    f->Abre(r);
    alFrente(f);
    return true;
}

template <typename F> bool muestra(F* f) {
    if (!f)
        return false;
    alFrente(f);
    return true;
}

} // namespace

template <typename R> bool NavegacionPrograma::abre(const R& r) {
    if constexpr (std::is_same_v<R, ui::IrMenu>) {
        if (sendalia::ModoAsistente && f_.Asistente()) {
            f_.Form5->ShowModal();
            return true;
        }
        return muestra(f_.Form0);
    } else if constexpr (std::is_same_v<R, ui::IrExplorador>) {
        return muestra(f_.Explorador(), r);
    } else if constexpr (std::is_same_v<R, ui::IrItinerarios>) {
        return muestra(f_.Itinerarios(), r);
    } else if constexpr (std::is_same_v<R, ui::IrFPGradoMedio>) {
        return muestra(f_.FPGradoMedio(), r);
    } else if constexpr (std::is_same_v<R, ui::IrIniPro>) {
        return muestra(f_.IniPro(), r);
    } else if constexpr (std::is_same_v<R, ui::IrProfesiones>) {
        return muestra(f_.Profesiones(), r);
    } else if constexpr (std::is_same_v<R, ui::IrCatalogo>) {
        return muestra(f_.Catalogo());
    } else if constexpr (std::is_same_v<R, ui::IrCertificados>) {
        return muestra(f_.Certificados());
    } else if constexpr (std::is_same_v<R, ui::IrAsistente>) {
        if (!f_.Asistente())
            return false;
        VigilaAsistente();
        f_.Form5->ShowModal();
        return true;
    } else {
        static_assert(std::is_same_v<R, ui::IrPasarela>);
        TForm6* pasarela = f_.Pasarela();
        if (!pasarela)
            return false;
        pasarela->Abre(r);
        pasarela->ShowModal();
        return true;
    }
}

bool NavegacionPrograma::Abre(const ui::Peticion& p) {
    return std::visit([this](const auto& r) { return abre(r); }, p);
}

void NavegacionPrograma::VigilaAsistente() {
    if (!f_.Form5)
        return;
    f_.Form5->removeEventFilter(this);
    f_.Form5->installEventFilter(this);
}

bool NavegacionPrograma::eventFilter(QObject* o, QEvent* e) {
    // The assistant hides to open a screen too; only its end hands back.
    if (f_.Form5 && o == f_.Form5 && e->type() == QEvent::Hide && f_.Form0 &&
        !sendalia::ModoAsistente)
        f_.Form0->VuelveDelAsistente();
    return QObject::eventFilter(o, e);
}
