#pragma once
// The game window's small controls: the segment display, the bevelled
// meter, the flat button with a drop shadow, the shaped button with a glyph
// and the panel that takes the keyboard focus. The buttons never take the
// focus, so the fire key (Space) never presses one.

#include "game/medidas.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <string>

// `TLEDGadget` with `TLEDLabel`'s caption: polygon cells of 17 x 30 pixels
// a cell at segment size 2.
class TLEDLabel final : public QWidget {
    Q_OBJECT
public:
    explicit TLEDLabel(QWidget* padre, int columnas, int filas);
    // Windows-1252 bytes; repaints on change.
    void ponerCaption(const std::string& texto);
    const std::string& caption() const { return caption_; }
    QColor BackColor{0, 0, 0};
    QColor LitColor{0, 255, 0};
    QColor UnlitColor{0, 64, 0};
    int SegmentSize = 2;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string caption_;
    int columnas_;
    int filas_;
};

// `TNeatoMeter` as the fuel gauge uses it: raised bevel, bottom to top,
// pattern tiled over the bar and inverted over the empty part.
class TNeatoMeter final : public QWidget {
    Q_OBJECT
public:
    explicit TNeatoMeter(QWidget* padre);
    void ponerPercent(int v);
    int percent() const { return medidor_.Percent; }
    QColor ForeColor{128, 0, 0};
    QColor BackColor{255, 255, 0};
    int BevelDepth = 3;
    QImage Bitmap;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    juego::Medidor medidor_;
};

// `TShadowButton`: a flat face standing off its shadow.
class TShadowButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TShadowButton(QWidget* padre);
    QColor FaceColor{255, 255, 255};
    QColor BorderColor{0, 0, 0};
    QColor ShadowColor{128, 128, 128};
    QColor Color{0, 0, 0};
    int ShadowOffset = 4;
    void ponerShadowOffset(int v) { ShadowOffset = v < 0 ? 0 : v; }

protected:
    void paintEvent(QPaintEvent*) override;
};

// `TDsFancyButton` as the fuel button uses it: a capsule with a frame
// shaded from `FrameColor` to `ButtonColor`, the glyph above the caption
// and raised text.
class TDsFancyButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TDsFancyButton(QWidget* padre);
    QColor ButtonColor{255, 255, 0};
    QColor FrameColor{128, 128, 128};
    int FrameWidth = 6;
    QImage Glyph;
    void ponerFrameWidth(int v);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
};

// `TFocusPanel`: a panel that takes the focus, so arrow keys reach no other
// control.
class TFocusPanel final : public QFrame {
    Q_OBJECT
public:
    explicit TFocusPanel(QWidget* padre);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
