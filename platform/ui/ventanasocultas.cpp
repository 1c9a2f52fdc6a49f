#include "platform/ui/ventanasocultas.h"

#include "platform/paginas.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

namespace plataforma {

namespace {

class VigiaOcultas final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A minimised window hides spontaneously and comes back as it was.
        if (e->type() == QEvent::Hide && !e->spontaneous() && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // Screens and dialogs only: hints and pop-ups are small and
            // come and go with every pointer move.
            const Qt::WindowType tipo = w->windowType();
            if ((tipo == Qt::Window || tipo == Qt::Dialog) && w->backingStore())
                // After the hide has finished: the store may still be in use
                // while the event is delivered.
                QTimer::singleShot(0, this, [v = QPointer<QWidget>(w)] {
                    if (!v || v->isVisible())
                        return;
                    if (QBackingStore* b = v->backingStore(); b && b->size().width() > 1)
                        b->resize(QSize(1, 1));
                    // What the screen's lists and prints used goes back to
                    // the system, not only to the heap.
                    malloc_trim(0);
                });
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void liberarBufferAlOcultar(QApplication& app) {
    static QPointer<VigiaOcultas> vigia;
    if (vigia)
        return;
    vigia = new VigiaOcultas(&app);
    app.installEventFilter(vigia);
}

void prepararBuffer(QWidget& ventana) {
    if (!ventana.isWindow() || ventana.size().isEmpty())
        return;
    ventana.winId(); // the window, and with it its backing store
    QBackingStore* b = ventana.backingStore();
    if (!b)
        return;
    if (b->size() != ventana.size())
        b->resize(ventana.size());
    // constBits: the store's own image, never a detached copy of it.
    if (const auto* imagen = dynamic_cast<const QImage*>(b->paintDevice()))
        mapeaPaginas(const_cast<uchar*>(imagen->constBits()),
                     static_cast<std::size_t>(imagen->sizeInBytes()));
}

} // namespace plataforma
