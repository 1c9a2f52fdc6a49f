#pragma once
// The game window's small controls: the segment display, the bevelled
// meter, the flat button with a drop shadow, the shaped button with a glyph
// and the panel that takes the keyboard focus. Their geometry and bounds
// are in `medidas.h`; these classes keep the properties and draw. The
// buttons never take the focus, so the fire key (Space) never presses one.

#include "game/medidas.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

// `TLEDGadget` with `TLEDLabel`'s caption.
class TLEDLabel final : public QWidget {
    Q_OBJECT
public:
    explicit TLEDLabel(QWidget* padre, int columnas = 4, int filas = 1);
    // Windows-1252 bytes; repaints on change.
    void ponerCaption(const std::string& texto);
    const std::string& caption() const { return caption_; }
    // Each of these sizes the control again.
    void ponerColumns(int v);
    void ponerRows(int v);
    void ponerDrawMode(juego::ModoLED v);
    void ponerSegmentSize(int v);
    int segmentSize() const { return segmentSize_; }
    QColor BackColor{0, 0, 0};
    QColor LitColor{0, 255, 0};
    QColor UnlitColor{0, 64, 0};
    // Drawn straight onto the control instead of through a picture.
    bool DrawOnScreen = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void dimensionar();
    void dibujar(QPainter& p);
    std::string caption_;
    int columnas_ = 4;
    int filas_ = 1;
    juego::ModoLED modo_ = juego::ModoLED::Poligono;
    int segmentSize_ = 2;
};

// `TNeatoMeter`: a bar filled from one side, with an optional picture,
// bevel, single border and a label.
class TNeatoMeter final : public QWidget {
    Q_OBJECT
public:
    explicit TNeatoMeter(QWidget* padre);
    void ponerPercent(int v);
    void ponerCompleted(int v);
    void ponerTotal(int v);
    int percent() const { return medidor_.Percent; }
    void ponerCaption(const QString& v);
    QColor ForeColor{0, 0, 255};
    QColor BackColor{255, 255, 255};
    bool BordeSimple = false;
    juego::BiselMedidor BevelType = juego::BiselMedidor::Hundido;
    int BevelDepth = 1;
    QImage Bitmap;
    juego::EstiloBitmapMedidor BitmapDrawStyle = juego::EstiloBitmapMedidor::Estirar;
    juego::DireccionMedidor Direction = juego::DireccionMedidor::IzquierdaDerecha;
    bool ShowPercent = true;
    // The label keeps the font's colour on both parts.
    bool UseFontColor = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    juego::Medidor medidor_;
    QString caption_;
};

// `TShadowButton`: a flat face standing off its shadow.
class TShadowButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TShadowButton(QWidget* padre);
    QColor FaceColor{255, 255, 255};
    QColor BorderColor{0, 0, 0};
    QColor ShadowColor;
    // The button's own colour, around the face and its shadow.
    QColor Color;
    QImage Bitmap; // tiled over the face
    Qt::Alignment TextAlignment = Qt::AlignHCenter;
    // The form's default button: a second outline.
    bool Default = false;
    void ponerShadowOffset(int v) { ShadowOffset_ = juego::AcotarShadowOffset(v); }
    int shadowOffset() const { return ShadowOffset_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int ShadowOffset_ = 4;
};

// `TDsFancyButton`: a capsule, oval or rounded rectangle with a frame
// shaded from `FrameColor` to `ButtonColor`, a glyph and a styled caption.
class TDsFancyButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TDsFancyButton(QWidget* padre);
    QColor ButtonColor;
    QColor FrameColor{128, 128, 128};
    juego::FormaBoton Shape = juego::FormaBoton::Rectangulo;
    juego::DisposicionGlifo GlyphLayout = juego::DisposicionGlifo::Izquierda;
    juego::EstiloTexto TextStyle = juego::EstiloTexto::Elevado;
    void ponerFrameWidth(int v);
    void ponerCornerRadius(int v);
    void ponerGlyphsNum(int v);
    void ponerGlyphSpace(int v);
    // The glyph strip (`GlyphsNum` pictures side by side). With no
    // transparent colour set, the strip's bottom-left pixel is taken.
    void ponerGlyph(const QImage& v);
    void ponerTransparentColor(std::optional<QColor> v);
    int frameWidth() const { return frameWidth_; }
    int cornerRadius() const { return cornerRadius_; }
    int glyphsNum() const { return glyphsNum_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void prepararGlifo();
    int frameWidth_ = 6;
    int cornerRadius_ = 10;
    int glyphsNum_ = 1;
    int glyphSpace_ = 0;
    QImage glifo_;
    QImage glifoTransparente_;
    std::optional<QColor> transparente_;
    bool pulsadoMedio_ = false;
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
