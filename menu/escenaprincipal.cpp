#include "menu/escenaprincipal.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "menu/escena.h"
#include "menu/escena_recursos.h"
#include "menu/escena_vista.h"
#include "menu/escenario.h"
#include "menu/sendalia2003.h"
#include "menu/tema.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <stdexcept>

namespace {

// What the scene asks of the main screen, done through the main screen's
// own handlers: the doors, the side door, the exit question and the help.
class EscenaPrincipal final : public EscenaAnimada, public escena::AccionesEscena {
public:
    explicit EscenaPrincipal(Tform0& f) : f_(f) {}
    ~EscenaPrincipal() override {
        if (vista_)
            vista_->ponerEscena(nullptr);
        delete vista_.data();
    }
    EscenaPrincipal(const EscenaPrincipal&) = delete;
    EscenaPrincipal& operator=(const EscenaPrincipal&) = delete;

    bool Construye() override {
        const Tema* t = f_.TemaActual();
        const escena::TemaEscena* tema = escena::temaPorLetra(t ? t->letra : '?');
        if (!tema)
            return false;
        try {
            recursos_.cargar(*tema);
        } catch (const std::exception&) {
            return false;
        }
        escena::ConfigEscena c = escena::configDesdeEnlace(tema->letra, sendalia::MideMHz());
        const std::map<int, QString> textos = f_.TextosEscena();
        c.textoUI = [textos](int n) {
            const auto it = textos.find(n);
            return it != textos.end() ? it->second : sendalia::TextoQ(n);
        };
        vista_ = new escena::VistaEscena(&f_);
        vista_->setGeometry(f_.rect());
        vista_->hide();
        escena_ = std::make_unique<escena::Escena>(
            c, recursos_.comun, recursos_.tema,
            recursos_.hayDecoracion ? &recursos_.decoracion : nullptr, recursos_.hayOndas, *this);
        vista_->ponerEscena(escena_.get());
        // Behind the scene the part is tiled as it is painted; the picture
        // itself is made only for the slide transition.
        QPalette p = f_.ImageTodo->palette();
        p.setBrush(QPalette::Window, sendalia::BitmapParte.isNull()
                                         ? QBrush(Qt::black)
                                         : QBrush(QPixmap::fromImage(sendalia::BitmapParte)));
        f_.ImageTodo->setPalette(p);
        f_.ImageTodo->setAutoFillBackground(true);
        reproductor_ = dx::crearReproductorSistema();
        return true;
    }

    void Inicia() override {
        escena_->ponerAjusteFuente(sendalia::AjusteFuente);
        vista_->setGeometry(f_.rect());
        vista_->show();
        vista_->raise();
        vista_->inicializar();
    }

    void Detiene() override {
        vista_->detener();
        f_.setCursor(Qt::ArrowCursor);
        // Another screen comes in front: the scene's pictures are made
        // again from their files' bytes as they are next drawn.
        recursos_.comun.libera();
        recursos_.tema.libera();
        recursos_.decoracion.libera();
    }

    void RuedaRaton() override {
        if (vista_->temporizador().activo())
            escena_->clic(vista_->raton());
    }

    void abrirPuerta(int codigo) override {
        switch (codigo) {
        case 1:
            f_.LabelCarrerasClick();
            break;
        case 2:
            f_.LabelCatClick();
            break;
        case 3:
            f_.LabelFpSClick();
            break;
        case 4:
            f_.LabelItiClick();
            break;
        case 5:
            f_.LabelFPMClick();
            break;
        case 6:
            f_.LabelFPipClick();
            break;
        case 7:
            f_.LabelProfeClick();
            break;
        case 8:
            f_.LabelCuesBClick();
            break;
        case 9:
            f_.LabelCuesEClick();
            break;
        default:
            break;
        }
    }

    void dejar() override { f_.LabelDejarClick(); }

    bool preguntarSalida() override {
        vista_->temporizador().activar(false);
        const bool fin = f_.FormCloseQuery();
        if (!fin && vista_->isVisible())
            vista_->temporizador().activar(true);
        return fin;
    }

    // The help panel stands over the scene it was opened from, which stays
    // in sight with its frames stopped and takes no clicks.
    void ayuda(bool transicion) override {
        if (transicion)
            vista_->transicionDeslizante(fondoMosaico());
        vista_->congelar();
        f_.setCursor(Qt::ArrowCursor);
        f_.IniciaAyuda();
    }

    void cursorMano(bool mano) override {
        const Qt::CursorShape c = mano ? Qt::PointingHandCursor : Qt::ArrowCursor;
        vista_->setCursor(c);
        f_.setCursor(c);
    }

    void reproducirOnda(const QString& nombre) override {
        if (const dx::Onda* o = recursos_.ondas.buscar(nombre))
            reproductor_->reproducir(*o);
    }

private:
    // DXDIB1: the tiled scene part, the picture the slide transition grows.
    static QImage fondoMosaico() {
        QImage fondo(1024, 768, QImage::Format_RGB32);
        fondo.fill(Qt::black);
        sendalia::MosaicoPantalla(fondo, sendalia::BitmapParte);
        return fondo;
    }

    Tform0& f_;
    escena::RecursosEscena recursos_;
    QPointer<escena::VistaEscena> vista_; // a child of the main screen
    std::unique_ptr<escena::Escena> escena_;
    std::unique_ptr<dx::ReproductorOndas> reproductor_;
};

} // namespace

FabricaEscena FabricaEscenaPrincipal() {
    return [](Tform0& f) { return std::make_unique<EscenaPrincipal>(f); };
}
