#pragma once
// The balloon hint window: every hint of the program is drawn as a rounded
// speech balloon with a pointer at its top-left. `InstalaGlobos` makes it
// the application's hint window: Qt's tooltip events are taken over and
// shown through one `TMonHint`.

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QTimer;

// The balloon's geometry, for a window of size `tam`: body from (0,20) with
// 30 x 30 corners, pointer (18,20)-(23,0)-(33,20).
QPainterPath FormaGlobo(const QSize& tam);
// Where the text goes: the window shrunk by 5, its top another 22 lower.
QRect AreaTextoGlobo(const QSize& tam);
// The window rectangle for `texto`: the hint window's rectangle for the
// text wrapped at 200 pixels (6 and 2 pixels around it), then 10 wider and
// 30 taller.
QRect CalcHintRect(const QFontMetrics& metrica, const QString& texto);

class TMonHint final : public QWidget {
    Q_OBJECT
public:
    explicit TMonHint(QWidget* padre = nullptr);

    // Shows `texto` in `rect` (screen coordinates); the shape is rebuilt at
    // the next paint.
    void ActivateHintData(const QRect& rect, const QString& texto);
    bool RegionPendiente() const { return regionPendiente_; }
    const QString& texto() const { return texto_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool regionPendiente_ = false;
    QString texto_;
};

// Turns a widget's balloon hint on or off without losing its text, so a
// screen can silence a hint for a while and bring it back.
void MuestraPista(QWidget* w, bool activa);

// Installs the balloon for every hint of the application. Idempotent.
void InstalaGlobos();
// The balloon of the application (for tests), null before the first hint.
TMonHint* GloboActual();
// Shows the hint of `w` as if the mouse rested at `global` (tests).
bool MuestraGloboDe(QWidget* w, const QPoint& global);
void OcultaGlobo();
