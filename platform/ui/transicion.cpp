/*
 * Plays a panel transition as an overlay placed over the panel's rectangle in its parent.
 * Transicion::Prepara grabs the old look of that rectangle, and Ejecuta grabs the new look and
 * creates a CapaTransicion. The overlay repaints on a 16 ms timer from the elapsed time until
 * progress reaches 1. Franjas splits the rows into new, band and old strips for a progress value.
 * DiametroRollo, OrigenRollo and LuzRollo map each roll row to a source row and a shade. The
 * static CapaTransicion::actual holds the latest overlay, and Prepara, Ejecuta and TerminaEnCurso
 * end it before anything new is grabbed or started.
 */
#include "platform/ui/transicion.h"

#include "platform/entorno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plataforma {

namespace {

// A negative duration from the environment counts as 0. Prepara and Ejecuta then do nothing, and
// progress is 1 at once.
int duracion() {
    return std::max(entorno().duracionTransiciones, 0);
}

// A clock given by the environment wins, so tests can freeze or step time. Otherwise a
// process-wide monotonic timer, started on first use, gives milliseconds. Only differences from
// inicio_ are used.
qint64 ahora() {
    if (const auto& reloj = entorno().relojTransiciones)
        return reloj();
    static QElapsedTimer monotono;
    if (!monotono.isValid())
        monotono.start();
    return monotono.elapsed();
}

// The wipe's band is its fixed soft edge. The roll's band is the cylinder's diameter, which
// depends on the panel height.
int anchoBanda(TipoTransicion tipo, int alto) {
    return tipo == TipoTransicion::Cortina ? kBandaCortina : DiametroRollo(alto);
}

// The overlay that plays one transition over the panel's place.
class CapaTransicion final : public QWidget {
public:
    // The overlay is a sibling of the panel, not its child, at the same rectangle in the parent.
    // Prepara has already required a parent. Setting actual replaces any earlier pointer, so
    // callers end the earlier overlay first through TerminaEnCurso.
    CapaTransicion(QWidget* panel, const QRect& zona, TipoTransicion tipo, QPixmap vieja,
                   QPixmap nueva)
        : QWidget(panel->parentWidget()), panel_(panel), tipo_(tipo), vieja_(std::move(vieja)),
          nueva_(std::move(nueva)), inicio_(ahora()) {
        setObjectName(QStringLiteral("TransicionEnCurso"));
        // Every paint draws each row from one of the pictures, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The real widgets already stand in their final state underneath: a
        // click (or a tap) on the picture goes to them, as it would once the
        // picture has gone, and ends the picture.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(zona);
        actual = this;
        // The panel filter catches hide, move and resize. The application-wide filter sees clicks
        // and keys on every widget.
        panel->installEventFilter(this);
        qApp->installEventFilter(this);
        // Each tick ends the overlay once the panel is gone or the time is up, and otherwise
        // schedules a repaint. 16 ms gives about 60 frames a second.
        connect(&pulso_, &QTimer::timeout, this, [this] {
            if (panel_.isNull() || progreso() >= 1.0)
                termina();
            else
                update();
        });
        pulso_.start(16);
        // raise puts the overlay above the panel and its siblings.
        raise();
        show();
    }
    // This clears actual when the overlay is destroyed without termina, for example with its
    // parent, so TerminaEnCurso does not reach a deleted object.
    ~CapaTransicion() override {
        if (actual == this)
            actual = nullptr;
    }

    // This can be reached several times: from the tick, from a filter, or from TerminaEnCurso. The
    // flag makes the cleanup run once. Deletion is deferred because the call often comes from this
    // object's own timer slot or event filter.
    void termina() {
        if (actual == this)
            actual = nullptr;
        if (terminada_)
            return;
        terminada_ = true;
        pulso_.stop();
        qApp->removeEventFilter(this);
        if (panel_)
            panel_->removeEventFilter(this);
        hide();
        deleteLater();
    }

    static inline CapaTransicion* actual = nullptr;

protected:
    // Rows above f.nueva come from the new picture and rows from f.vieja down come from the old
    // one. Each band row is drawn on its own. For example, a wipe on a 600-row panel at p = 0.5
    // gives frente = round(0.5 × 680) = 340 and borde = 260. Rows 0..259 are then new, 260..339
    // blended and 340..599 old.
    void paintEvent(QPaintEvent*) override {
        QPainter pt(this);
        const double p = progreso();
        const int alto = height();
        const FranjasTransicion f = Franjas(tipo_, p, alto);
        if (f.nueva > 0)
            filas(pt, nueva_, 0, 0, f.nueva);
        if (f.vieja < alto)
            filas(pt, vieja_, f.vieja, f.vieja, alto - f.vieja);
        const int diametro = DiametroRollo(alto);
        for (int y = f.nueva; y < f.vieja; ++y) {
            // The wipe draws the new row opaque, then the old row over it at the old weight, which
            // gives a linear mix of the two.
            if (tipo_ == TipoTransicion::Cortina) {
                filas(pt, nueva_, y, y, 1);
                pt.setOpacity(PesoViejoCortina(p, alto, y));
                filas(pt, vieja_, y, y, 1);
                pt.setOpacity(1.0);
                continue;
            }
            // i counts from the band's unclipped top, so it stays right while the band is still
            // partly above the panel.
            const int i = y - f.borde;
            // The new picture is read OrigenRollo rows below the band's top. This squeezes about
            // half a circumference of picture onto the cylinder.
            const int origen = f.borde + OrigenRollo(i, diametro);
            if (origen >= alto) { // the paper ends inside the roll
                filas(pt, vieja_, y, y, 1);
                continue;
            }
            // The max reads row 0 while borde is negative. The black row's alpha is 150 × (1 −
            // light): near 0 at the cylinder's front and about 98 at its top and bottom edges.
            filas(pt, nueva_, std::max(origen, 0), y, 1);
            pt.fillRect(0, y, width(), 1,
                        QColor(0, 0, 0, qRound(150 * (1.0 - LuzRollo(i, diametro)))));
        }
    }

    // For the panel, a hide, move or resize makes the overlay's rectangle stale, so the overlay
    // ends and the event still goes on. A press or double click on any widget ends it and still
    // reaches its target through the transparent overlay. Esc ends it and is consumed.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == panel_) {
            if (e->type() == QEvent::Hide || e->type() == QEvent::Move ||
                e->type() == QEvent::Resize)
                termina();
            return false;
        }
        if (!o->isWidgetType())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            termina();
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                termina();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Progress is the elapsed time over the environment's duration, clamped to 0..1.
    double progreso() const { return ProgresoTransicion(ahora() - inicio_, duracion()); }

    // `cuantas` rows of `imagen` from row `desde` drawn at row `en`.
    void filas(QPainter& pt, const QPixmap& imagen, int desde, int en, int cuantas) const {
        // Source rectangles are in the pixmap's device pixels, while destination rows are logical.
        // At ratio 2, logical row 10 is read from device rows 20..21.
        const qreal r = imagen.devicePixelRatio();
        pt.drawPixmap(QRectF(0, en, width(), cuantas), imagen,
                      QRectF(0, desde * r, imagen.width(), cuantas * r));
    }

    // This guarded pointer becomes null when the panel is destroyed, which the timer tick checks.
    QPointer<QWidget> panel_;
    TipoTransicion tipo_;
    QPixmap vieja_, nueva_;
    // This is the clock reading at construction, from which progress counts.
    qint64 inicio_;
    QTimer pulso_;
    bool terminada_ = false;
};

} // namespace

// For example, 250 ms of a 1000 ms transition gives 0.25. A reading earlier than the start is
// negative and clamps to 0.
double ProgresoTransicion(qint64 ms, int duracionMs) {
    if (duracionMs <= 0)
        return 1.0;
    return std::clamp(static_cast<double>(ms) / duracionMs, 0.0, 1.0);
}

FranjasTransicion Franjas(TipoTransicion tipo, double p, int alto) {
    // A negative height is treated as 0, which leaves every strip empty.
    alto = std::max(alto, 0);
    const int banda = anchoBanda(tipo, alto);
    // The band's lower edge runs from the top to a band's height below the
    // panel, so the last rows of the old look also pass under it.
    const int frente = static_cast<int>(std::lround(std::clamp(p, 0.0, 1.0) * (alto + banda)));
    FranjasTransicion f;
    // borde is negative while the band enters, and frente passes alto while it leaves. Clamping
    // both keeps 0 ≤ nueva ≤ vieja ≤ alto.
    f.borde = frente - banda;
    f.nueva = std::clamp(f.borde, 0, alto);
    f.vieja = std::clamp(frente, 0, alto);
    return f;
}

// The old weight runs from 0.5/80 at the band's top row to 79.5/80 at its bottom row.
double PesoViejoCortina(double p, int alto, int y) {
    const FranjasTransicion f = Franjas(TipoTransicion::Cortina, p, alto);
    return std::clamp((y - f.borde + 0.5) / kBandaCortina, 0.0, 1.0);
}

// For example, a 600-row panel gives 100, clamped to 48. A 30-row panel gives 5, raised to 8.
int DiametroRollo(int alto) {
    return std::clamp(alto / 6, 8, 48);
}

namespace {

// The angle on the cylinder of row `i`: -pi/2 at its top, pi/2 at its
// bottom.
double anguloRollo(int i, int diametro) {
    // The row's centre is mapped to −1..1 across the diameter. The clamp keeps asin defined for
    // rows outside the cylinder.
    const double radio = diametro / 2.0;
    const double y = std::clamp((i + 0.5 - radio) / radio, -1.0, 1.0);
    return std::asin(y);
}

} // namespace

int OrigenRollo(int i, int diametro) {
    // The paper wraps round the cylinder: the arc from its top.
    const double arco = (anguloRollo(i, diametro) + std::numbers::pi / 2) * diametro / 2.0;
    return static_cast<int>(arco);
}

double LuzRollo(int i, int diametro) {
    // The light is 1 where the surface faces front (angle 0) and 0.35 at the top and bottom edges.
    return 0.35 + 0.65 * std::cos(anguloRollo(i, diametro));
}

// Dropping the earlier preparation and hiding a playing overlay first keeps another overlay's
// frame out of the old picture. With no parent or a zero duration, nothing is kept and Preparada
// stays false.
void Transicion::Prepara(QWidget* panel) {
    Libera();
    TerminaEnCurso();
    if (!panel || !panel->parentWidget() || duracion() <= 0)
        return;
    panel_ = panel;
    // The same parent-coordinate rectangle is grabbed here, grabbed again in Ejecuta and covered
    // by the overlay.
    zona_ = panel->geometry();
    vieja_ = panel->parentWidget()->grab(zona_);
}

// This does nothing unless the panel still exists, is not hidden and stands at exactly the
// prepared non-empty rectangle. The preparation is left for Libera to clear.
void Transicion::Ejecuta() {
    QWidget* panel = panel_;
    if (!panel || duracion() <= 0 || panel->isHidden() || panel->geometry() != zona_ ||
        zona_.isEmpty())
        return;
    TerminaEnCurso();
    QPixmap nueva = panel->parentWidget()->grab(zona_);
    // The pointer is not kept. The overlay is parented to the panel's parent, stays reachable
    // through CapaTransicion::actual and deletes itself when it ends.
    new CapaTransicion(panel, zona_, tipo_, vieja_, std::move(nueva));
}

// A playing overlay holds its own QPixmap, so releasing here does not stop it.
void Transicion::Libera() {
    panel_.clear();
    vieja_ = QPixmap();
}

void Transicion::TerminaEnCurso() {
    if (CapaTransicion::actual)
        CapaTransicion::actual->termina();
}

bool Transicion::EnCurso() {
    return CapaTransicion::actual != nullptr;
}

} // namespace plataforma
