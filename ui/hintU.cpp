/*
 * Replaces Qt tooltips with a balloon-shaped TMonHint window. InstalaGlobos installs one
 * FiltroGlobos on the application. It intercepts ToolTip events, sizes the balloon with
 * CalcHintRect and places it below the pointer within the screen. It hides the balloon after
 * kDuracionPista ms, or on a click, key, wheel or deactivation, or when the owning widget is left
 * or hidden. TMonHint defers rebuilding its window mask to its next paint. A widget's hint is
 * silenced through the kPistaApagada property while its tooltip text is kept.
 */
#include "ui/hintU.h"

#include "platform/entorno.h"
#include "platform/ui/piel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kAnchoMaximo = 200;
constexpr int kMargenTexto = 5;
constexpr int kAlturaPuntero = 20;
// Hints vanish after this long: time enough to read the longest text.
constexpr int kDuracionPista = 10000;
constexpr int kPausaTrasPintar = 400;
constexpr const char* kPistaApagada = "pistaApagada";

int banderasTexto() {
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

// globo_ and dueno_ are QPointers, so a deleted balloon or widget reads as null.
class FiltroGlobos final : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool muestra(QWidget* w, const QPoint& global);
    void oculta() {
        if (globo_)
            globo_->hide();
        dueno_ = nullptr;
    }
    TMonHint* globo() const { return globo_; }

private:
    // Created on the first shown hint, without a parent.
    QPointer<TMonHint> globo_;
    // The widget whose hint is showing, or null. Leave and Hide close the balloon only when they
    // come from this widget.
    QPointer<QWidget> dueno_;
    QTimer* reloj_ = nullptr;
};

// The one filter shared by the free functions; it stays null until InstalaGlobos runs.
FiltroGlobos*& filtro() {
    static FiltroGlobos* f = nullptr;
    return f;
}

bool FiltroGlobos::muestra(QWidget* w, const QPoint& global) {
    // Silenced or text-less widgets return false, and the event filter then hides any balloon
    // still showing.
    if (!w || w->property(kPistaApagada).toBool())
        return false;
    const QString texto = w->toolTip();
    if (texto.isEmpty())
        return false;
    if (!globo_)
        globo_ = new TMonHint;
    if (!reloj_) {
        reloj_ = new QTimer(this);
        reloj_->setSingleShot(true);
        // A single-shot timer parented to the filter. Each new hint restarts it, so the full
        // duration counts from the latest hint.
        connect(reloj_, &QTimer::timeout, this, [this] { oculta(); });
    }
    QRect r = CalcHintRect(QFontMetrics(globo_->font()), texto);
    // Below the pointer, clear of it; kept on screen.
    r.moveTopLeft(global + QPoint(0, 16));
    if (const QScreen* s = QGuiApplication::screenAt(global)) {
        const QRect g = s->availableGeometry();
        // Example: with the screen's right edge at 1919 and the balloon's at 2000, the balloon
        // shifts left so its right edge is 1919.
        if (r.right() > g.right())
            r.moveRight(g.right());
        // A balloon that would run off the bottom is moved above the pointer instead, its bottom 4
        // pixels above the pointer's y.
        if (r.bottom() > g.bottom())
            r.moveBottom(global.y() - 4);
    }
    dueno_ = w;
    globo_->ActivateHintData(r, texto);
    reloj_->start(kDuracionPista);
    return true;
}

bool FiltroGlobos::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::ToolTip: {
        auto* w = qobject_cast<QWidget*>(o);
        // Returning false lets Qt pass the event to the parent, so a child without a tooltip can
        // show its parent's.
        if (!w || w->toolTip().isEmpty())
            return false; // Qt passes it on to the parent
        if (!muestra(w, static_cast<QHelpEvent*>(e)->globalPos()))
            oculta();
        // The event is consumed so Qt's own tooltip never appears.
        return true;
    }
    case QEvent::Leave:
        if (o == dueno_)
            oculta();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    // The filter sits on the application, so these events close the balloon whichever object
    // receives them.
    case QEvent::WindowDeactivate:
        if (dueno_)
            oculta();
        break;
    case QEvent::Hide:
        if (o == dueno_)
            oculta();
        break;
    default:
        break;
    }
    return false;
}

} // namespace

QPainterPath FormaGlobo(const QSize& tam) {
    QPainterPath cuerpo;
    // The body starts kAlturaPuntero down, leaving the top strip for the pointer; its corner radii
    // are 15.
    cuerpo.addRoundedRect(QRectF(0, kAlturaPuntero, tam.width(), tam.height() - kAlturaPuntero), 15,
                          15);
    QPainterPath puntero;
    puntero.moveTo(18, kAlturaPuntero + 1);
    puntero.lineTo(23, 0);
    puntero.lineTo(33, kAlturaPuntero + 1);
    puntero.closeSubpath();
    // United and simplified into one outline, so the border strokes without a seam where the
    // pointer meets the body.
    return cuerpo.united(puntero).simplified();
}

QRect AreaTextoGlobo(const QSize& tam) {
    // The extra 22 on top keeps the text below the 20-pixel pointer strip.
    return QRect(QPoint(0, 0), tam)
        .adjusted(kMargenTexto, kMargenTexto + 22, -kMargenTexto, -kMargenTexto);
}

QRect CalcHintRect(const QFontMetrics& metrica, const QString& texto) {
    // A zero height with TextWordWrap yields the text's extent wrapped at 200 pixels; it is then
    // moved to the origin.
    QRect r = metrica.boundingRect(QRect(0, 0, kAnchoMaximo, 0), banderasTexto(), texto);
    r.moveTopLeft({0, 0});
    // The hint's own margin (6 and 2 around the text), then the balloon's
    // 10 and 30 more for its border and tail.
    r.setWidth(r.width() + 6 + 10);
    // Example: text measuring 120x30 gives a 136x62 window.
    r.setHeight(r.height() + 2 + 30);
    return r;
}

TMonHint::TMonHint(QWidget* padre)
    : QWidget(padre, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TMonHint"));
    // The balloon never takes focus, and mouse events go to whatever lies beneath it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMonHint::ActivateHintData(const QRect& rect, const QString& texto) {
    texto_ = texto;
    setGeometry(rect);
    // The mask depends on the new size, so it is rebuilt in paintEvent rather than here.
    regionPendiente_ = true;
    show();
    raise();
    update();
}

void TMonHint::paintEvent(QPaintEvent*) {
    const QPainterPath forma = FormaGlobo(size());
    if (regionPendiente_) {
        // The mask clips the window to the balloon outline; as an integer polygon it is coarser
        // than the antialiased path painted next.
        setMask(QRegion(forma.toFillPolygon().toPolygon()));
        regionPendiente_ = false;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(forma, palette().color(QPalette::ToolTipBase));
    // The same path is stroked twice, 2 pixels dark and then 1 pixel light, giving a two-tone
    // border.
    p.setPen(QPen(QColor(96, 96, 96), 2));
    p.drawPath(forma);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawPath(forma);
    // Every paint of a balloon writes kPausaTrasPintar into the shared environment's pausaPista.
    plataforma::entorno().pausaPista = kPausaTrasPintar;
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawText(AreaTextoGlobo(size()), banderasTexto(), texto_);
}

void MuestraPista(QWidget* w, bool activa) {
    if (w)
        w->setProperty(kPistaApagada, !activa);
}

void InstalaGlobos() {
    if (filtro())
        return;
    filtro() = new FiltroGlobos;
    // Parenting the filter to qApp deletes it with the application.
    filtro()->setParent(qApp);
    qApp->installEventFilter(filtro());
}

TMonHint* GloboActual() {
    return filtro() ? filtro()->globo() : nullptr;
}

bool MuestraGloboDe(QWidget* w, const QPoint& global) {
    InstalaGlobos();
    // InstalaGlobos runs first, so filtro() is non-null here.
    return filtro()->muestra(w, global);
}

void OcultaGlobo() {
    if (filtro())
        filtro()->oculta();
}
