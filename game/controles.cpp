/*
 * Custom Qt widgets that paint themselves by hand: an LED text display, a progress meter, a button
 * with a drop shadow, a shaped button with a shaded frame and glyph frames, and a panel that takes
 * keyboard focus. The sizes, geometry and colours come from helper functions in `juego`; the
 * widgets keep the state and do the drawing. Setters store the value, clamp it where a helper
 * exists, and request a repaint. Most paint handlers draw into an off-screen image first and copy
 * it to the widget in one `drawImage` call.
 */
#include "game/controles.h"

#include "game/led.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <map>

namespace {

// Tiles `imagen` over `area` from its top-left corner.
void mosaico(QPainter& p, const QImage& imagen, const QRect& area) {
    // Each tile draws the `fuente` part of the image into its `destino` rectangle.
    for (const juego::Tesela& t : juego::Mosaico(imagen.size(), area))
        p.drawImage(t.destino, imagen, t.fuente);
}

// The one-pixel outline through the pixel centres of `caja` (inclusive).
QPainterPath contorno(const QRect& caja, double radio, bool elipse) {
    // The half-pixel offset and the reduced size put a one-pixel pen on the edge pixels of `caja`
    // itself. For example, a box at (0,0) of size 10×10 becomes 0.5..9.5, so the stroke covers
    // pixel columns 0 and 9.
    const QRectF r(caja.left() + 0.5, caja.top() + 0.5, caja.width() - 1, caja.height() - 1);
    QPainterPath c;
    // An ellipse takes precedence over the radius; a radius of zero or less gives square corners.
    if (elipse)
        c.addEllipse(r);
    else if (radio > 0)
        c.addRoundedRect(r, radio, radio);
    else
        c.addRect(r);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------

TLEDLabel::TLEDLabel(QWidget* padre, int columnas, int filas)
    : QWidget(padre), columnas_(columnas), filas_(filas) {
    // The widget fills its whole area with `BackColor` itself, so Qt does not need to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    dimensionar();
}

// Setting the same text again causes no repaint.
void TLEDLabel::ponerCaption(const std::string& texto) {
    if (texto == caption_)
        return;
    caption_ = texto;
    update();
}

// Columns, rows, draw mode and segment size all determine the widget's size, so each of these
// setters resizes it through `dimensionar`.
void TLEDLabel::ponerColumns(int v) {
    columnas_ = v;
    dimensionar();
}

void TLEDLabel::ponerRows(int v) {
    filas_ = v;
    dimensionar();
}

void TLEDLabel::ponerDrawMode(juego::ModoLED v) {
    modo_ = v;
    dimensionar();
}

void TLEDLabel::ponerSegmentSize(int v) {
    // The value is clamped by `AcotarSegmentSize` before it is stored, so the geometry never sees
    // an out-of-range size.
    segmentSize_ = juego::AcotarSegmentSize(v);
    dimensionar();
}

void TLEDLabel::dimensionar() {
    // A fixed size means layouts cannot stretch the display; its size follows only from mode,
    // segment size, columns and rows.
    setFixedSize(juego::TamanoLED(modo_, segmentSize_, columnas_, filas_));
    update();
}

void TLEDLabel::dibujar(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BackColor);
    const juego::GeometriaLED g = juego::CalcularGeometriaLED(modo_, segmentSize_);
    // A cell drawn again (a joined dot) replaces the first drawing.
    std::map<std::pair<int, int>, std::uint16_t> celdas;
    // Cells are keyed by (row, column), so a later cell at the same place overwrites an earlier
    // one. The map also orders the drawing by row and then by column.
    for (const auto& c : juego::DisponerLED(caption_, columnas_, filas_))
        celdas[{c.fila, c.columna}] = c.patron;
    // A cell's x is the margin plus column × cell width, and its y is row × cell height. For
    // example, with a margin of 3 and a cell width of 10, column 2 starts at x = 23.
    for (const auto& [lugar, patron] : celdas)
        juego::DibujarCeldaLED(
            p, QPointF(g.margen + lugar.second * g.anchoCelda, lugar.first * g.altoCelda), g,
            patron, LitColor, UnlitColor, BackColor);
}

void TLEDLabel::paintEvent(QPaintEvent*) {
    // With `DrawOnScreen` the widget is painted directly. Otherwise the text is drawn into an
    // image and copied in one step.
    if (DrawOnScreen) {
        QPainter p(this);
        dibujar(p);
        return;
    }
    QImage img(size(), QImage::Format_RGB32);
    {
        QPainter p(&img);
        dibujar(p);
    }
    QPainter(this).drawImage(0, 0, img);
}

// ---------------------------------------------------------------------------

TNeatoMeter::TNeatoMeter(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(180, 25);
}

void TNeatoMeter::ponerPercent(int v) {
    // `medidor_` reports whether the value actually changed, and the widget repaints only in that
    // case. `ponerTotal` always repaints.
    if (medidor_.ponerPercent(v))
        update();
}

void TNeatoMeter::ponerCompleted(int v) {
    if (medidor_.ponerCompleted(v))
        update();
}

void TNeatoMeter::ponerTotal(int v) {
    medidor_.ponerTotal(v);
    update();
}

void TNeatoMeter::ponerCaption(const QString& v) {
    caption_ = v;
    update();
}

void TNeatoMeter::paintEvent(QPaintEvent*) {
    using juego::BiselMedidor;
    using juego::EstiloBitmapMedidor;
    QImage img(size(), QImage::Format_RGB32);
    img.fill(BackColor);
    QPainter p(&img);
    QRect r = rect();
    // The simple border is a one-pixel frame in the palette's shadow colour; the rest of the
    // drawing is moved one pixel inward.
    if (BordeSimple) {
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const QColor luz = palette().color(QPalette::Light);
    const QColor sombra = palette().color(QPalette::Dark);
    // Each pass draws one bevel ring and then shrinks `r` by a pixel on every side. The loop stops
    // after `BevelDepth` rings or when `r` becomes empty. A raised bevel is light on the top and
    // left and dark on the bottom and right; `Hundido` swaps the two colours.
    for (int k = 0; BevelType != BiselMedidor::Ninguno && k < BevelDepth && !r.isEmpty(); ++k) {
        const bool hundido = BevelType == BiselMedidor::Hundido;
        p.setPen(hundido ? luz : sombra);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(hundido ? sombra : luz);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        r.adjust(1, 1, -1, -1);
    }
    // The bar is computed from the full rectangle using the same border and bevel settings, not
    // from the already-shrunk `r`.
    const QRect barra = juego::BarraMedidor(rect(), BordeSimple, BevelType, BevelDepth);
    const auto partes = juego::PartesBarra(barra, Direction, medidor_);
    const QString texto = juego::TextoMedidor(caption_, medidor_.Percent, ShowPercent);
    p.setFont(font());
    const QFontMetrics fm(font());
    const QRect cajaTexto(juego::LugarTextoMedidor(barra, fm.horizontalAdvance(texto), fm.height()),
                          QSize(fm.horizontalAdvance(texto), fm.height()));
    const QColor colorFuente = palette().color(QPalette::WindowText);
    // The whole text is drawn but clipped to one part of the bar. This lets text that crosses the
    // fill boundary show in two colours.
    auto escribir = [&](const QRect& recorte, const QColor& color) {
        if (texto.isEmpty() || recorte.isEmpty())
            return;
        p.save();
        p.setClipRect(recorte);
        p.setPen(color);
        p.drawText(cajaTexto, Qt::AlignLeft | Qt::AlignTop, texto);
        p.restore();
    };
    // Without a bitmap, the filled part is `ForeColor` with text in `BackColor`, and the empty
    // part is the reverse, unless `UseFontColor` is set. At 100 percent the empty part is skipped.
    if (Bitmap.isNull()) {
        p.fillRect(partes.lleno, ForeColor);
        escribir(partes.lleno, UseFontColor ? colorFuente : BackColor);
        if (medidor_.Percent < 100) {
            p.fillRect(partes.vacio, BackColor);
            escribir(partes.vacio, UseFontColor ? colorFuente : ForeColor);
        }
    } else {
        switch (BitmapDrawStyle) {
        case EstiloBitmapMedidor::Estirar:
            // The stretched bitmap is not drawn into an empty filled rectangle.
            if (!partes.lleno.isEmpty())
                p.drawImage(partes.lleno, Bitmap);
            p.fillRect(partes.vacio, BackColor);
            break;
        case EstiloBitmapMedidor::Mosaico:
            mosaico(p, Bitmap, partes.lleno);
            p.fillRect(partes.vacio, BackColor);
            break;
        case EstiloBitmapMedidor::MosaicoInvertido:
            // The pattern stands upright in the filled part, inverted in
            // the rest.
            mosaico(p, Bitmap, barra);
            // XOR with white inverts the colour channels of the empty part. The normal composition
            // mode is restored afterwards so that the text is drawn normally.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(partes.vacio, Qt::white);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            break;
        }
        // In the bitmap styles, the text is drawn once across the whole bar in the font colour.
        escribir(barra, colorFuente);
    }
    p.end();
    QPainter(this).drawImage(0, 0, img);
}

// ---------------------------------------------------------------------------

TShadowButton::TShadowButton(QWidget* padre) : QAbstractButton(padre) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The shadow colour and the background colour default to the palette colours at construction.
    ShadowColor = palette().color(QPalette::Dark);
    Color = palette().color(QPalette::Button);
}

void TShadowButton::paintEvent(QPaintEvent*) {
    QColor borde = BorderColor, cara = FaceColor, texto = palette().color(QPalette::ButtonText);
    // A disabled button shows its border, face and text each lightened by 50 through `Aclarar`.
    if (!isEnabled()) {
        borde = QColor(juego::Aclarar(borde.rgb(), 50));
        cara = QColor(juego::Aclarar(cara.rgb(), 50));
        texto = QColor(juego::Aclarar(texto.rgb(), 50));
    }
    // The shadow, face, default-frame, tile, focus and text rectangles depend on the size, the
    // shadow offset, the pressed state, `Default` and focus.
    const auto r =
        juego::CalcularRectangulosSombra(size(), ShadowOffset_, isDown(), Default, hasFocus());
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(rect(), Color);
    if (!r.sombra.isEmpty())
        p.fillRect(r.sombra, ShadowColor);
    p.setPen(borde);
    p.setBrush(cara);
    // Empty rectangles are skipped. The `-1` adjustment keeps a one-pixel pen outline inside the
    // rectangle.
    if (!r.cara.isEmpty())
        p.drawRect(r.cara.adjusted(0, 0, -1, -1));
    if (!r.defecto.isEmpty())
        p.drawRect(r.defecto.adjusted(0, 0, -1, -1));
    if (!Bitmap.isNull())
        mosaico(p, Bitmap, r.mosaico);
    if (!r.foco.isEmpty()) {
        p.setPen(QPen(texto, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.foco.adjusted(0, 0, -1, -1));
    }
    // Clipping to the face keeps the wrapped text from spilling onto the shadow.
    p.setClipRect(r.cara);
    p.setPen(texto);
    p.setFont(font());
    p.drawText(r.texto, TextAlignment | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
               text());
    p.end();
    QPainter(this).drawImage(0, 0, img);
}

// ---------------------------------------------------------------------------

TDsFancyButton::TDsFancyButton(QWidget* padre) : QAbstractButton(padre) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    ButtonColor = palette().color(QPalette::Button);
    resize(97, 25);
}

void TDsFancyButton::ponerFrameWidth(int v) {
    // The width is clamped against the button's size at the time of the call.
    frameWidth_ = juego::AcotarFrameWidth(v, size());
    update();
}

void TDsFancyButton::ponerCornerRadius(int v) {
    cornerRadius_ = juego::AcotarCornerRadius(v, size());
    update();
}

void TDsFancyButton::ponerGlyphsNum(int v) {
    glyphsNum_ = juego::AcotarGlyphsNum(v);
    update();
}

void TDsFancyButton::ponerGlyphSpace(int v) {
    glyphSpace_ = juego::AcotarGlyphSpace(v);
    update();
}

void TDsFancyButton::ponerGlyph(const QImage& v) {
    glifo_ = v;
    // If no transparent colour has been set, the bottom-left pixel of the glyph becomes the colour
    // key. The key then stays set for any glyph assigned later.
    if (!transparente_ && !glifo_.isNull())
        transparente_ = glifo_.pixelColor(0, glifo_.height() - 1);
    prepararGlifo();
    update();
}

void TDsFancyButton::ponerTransparentColor(std::optional<QColor> v) {
    transparente_ = v;
    prepararGlifo();
    update();
}

// The glyph is converted to ARGB32, and every pixel whose colour matches the key becomes fully
// transparent. Alpha is forced to opaque before the comparison. For example, a pixel 0x00ff00ff
// matches the key 0xffff00ff and is cleared.
void TDsFancyButton::prepararGlifo() {
    glifoTransparente_ = glifo_.convertToFormat(QImage::Format_ARGB32);
    if (transparente_) {
        const QRgb clave = transparente_->rgb();
        for (int y = 0; y < glifoTransparente_.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(glifoTransparente_.scanLine(y));
            for (int x = 0; x < glifoTransparente_.width(); ++x)
                if ((fila[x] | 0xff000000u) == clave)
                    fila[x] = 0;
        }
    }
}

void TDsFancyButton::resizeEvent(QResizeEvent* e) {
    // A bigger button is cut down before it is ever drawn at that size.
    const QSize maximo = juego::TamanoMaximoBoton(e->size());
    // Calling `resize` here triggers another resize event. That event already has the capped size,
    // so `maximo` equals it and the repetition stops.
    if (maximo != e->size())
        resize(maximo);
    QAbstractButton::resizeEvent(e);
}

bool TDsFancyButton::hitButton(const QPoint& pos) const {
    // Only points inside the button's shape count as hits, so the corners outside an oval or
    // rounded shape do not press it.
    return juego::RegionBoton(Shape, size(), cornerRadius_).contains(QPointF(pos));
}

void TDsFancyButton::mousePressEvent(QMouseEvent* e) {
    // The middle button presses it too, without a click.
    if (e->button() == Qt::MiddleButton && hitButton(e->position().toPoint())) {
        pulsadoMedio_ = true;
        setDown(true);
        return;
    }
    QAbstractButton::mousePressEvent(e);
}

void TDsFancyButton::mouseReleaseEvent(QMouseEvent* e) {
    // Only a middle release that follows a middle press seen above is absorbed here.
    if (e->button() == Qt::MiddleButton && pulsadoMedio_) {
        pulsadoMedio_ = false;
        setDown(false);
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void TDsFancyButton::paintEvent(QPaintEvent*) {
    using juego::ColorTexto;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pulsado = isDown();
    const QColor luz = palette().color(QPalette::Light);
    const QColor sombra = palette().color(QPalette::Dark);
    const bool elipse = Shape == juego::FormaBoton::Ovalo;
    double radio = cornerRadius_;
    // A capsule uses half of the shorter side as its radius, so its ends are fully round.
    if (Shape == juego::FormaBoton::Capsula)
        radio = std::min(width(), height()) / 2.0;
    // Two outlines are drawn, the second one pixel down and to the right. When pressed they are
    // black and light; otherwise both use the shadow colour.
    p.setPen(pulsado ? QColor(Qt::black) : sombra);
    p.setBrush(ButtonColor);
    p.drawPath(contorno(rect(), radio, elipse));
    p.setBrush(Qt::NoBrush);
    p.setPen(pulsado ? luz : sombra);
    p.drawPath(contorno(rect().translated(1, 1), radio, elipse));
    // The frame shades from its colour at the edge to the face inside.
    const auto colores = juego::ColoresMarco(frameWidth_, FrameColor.rgb(), ButtonColor.rgb());
    // Ring `k` is drawn in colour `k`, moving inward. Drawing stops early once a ring's box is
    // narrower or shorter than 2 pixels.
    for (int k = 0; k < static_cast<int>(colores.size()); ++k) {
        const auto a = juego::CalcularAnilloMarco(Shape, size(), cornerRadius_, k);
        if (a.caja.width() < 2 || a.caja.height() < 2)
            break;
        p.setPen(QColor(colores[static_cast<std::size_t>(k)]));
        p.drawPath(contorno(a.caja, a.radio, a.elipse));
    }
    const QFontMetrics fm(font());
    const QSize texto = fm.size(Qt::TextShowMnemonic | Qt::TextSingleLine, text());
    // The glyph image holds `glyphsNum_` frames side by side, each one `width / glyphsNum_` wide.
    // For example, a strip 64 pixels wide with 4 frames gives frames 16 pixels wide.
    const QSize glifo(glifoTransparente_.width() / glyphsNum_, glifoTransparente_.height());
    const auto lugar = juego::DisponerBoton(GlyphLayout, size(), glifo, texto, glyphSpace_);
    // When pressed, the glyph shifts one pixel down and to the right; the text shifts by the
    // offsets the text-style helpers return.
    const QPoint desplazar = pulsado ? QPoint(1, 1) : QPoint(0, 0);
    if (glifo.width() > 0) {
        // The frame shown depends on the pressed and enabled states, and is cut from the strip at
        // `n` × frame width.
        const int n = juego::GlifoMostrado(pulsado, isEnabled(), glyphsNum_);
        p.drawImage(lugar.glifo + desplazar, glifoTransparente_,
                    QRect(QPoint(n * glifo.width(), 0), glifo));
    }
    auto color = [&](ColorTexto c) {
        switch (c) {
        case ColorTexto::Luz:
            return luz;
        case ColorTexto::Sombra:
            return sombra;
        case ColorTexto::Cara:
            return palette().color(QPalette::Button);
        case ColorTexto::Fuente:
            break;
        }
        return palette().color(QPalette::ButtonText);
    };
    const QRect caja(lugar.texto, texto);
    const int banderas = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    p.setFont(font());
    // Some text styles draw an offset copy first, underneath the main text.
    if (const auto copia = juego::CopiaEstiloTexto(TextStyle, pulsado)) {
        p.setPen(color(copia->color));
        p.drawText(caja.translated(copia->desplazamiento), banderas, text());
    }
    const auto principal = juego::TextoBoton(TextStyle, pulsado, isEnabled());
    p.setPen(color(principal.color));
    p.drawText(caja.translated(principal.desplazamiento), banderas, text());
}

// ---------------------------------------------------------------------------

TFocusPanel::TFocusPanel(QWidget* padre) : QFrame(padre) {
    // The panel takes focus both from Tab and from clicks.
    setFocusPolicy(Qt::StrongFocus);
}

void TFocusPanel::mousePressEvent(QMouseEvent* e) {
    // A left click gives the panel focus explicitly, before the base frame handling runs.
    if (e->button() == Qt::LeftButton)
        setFocus();
    QFrame::mousePressEvent(e);
}
