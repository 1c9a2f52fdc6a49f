#include "game/controles.h"

#include "game/led.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>

// ---------------------------------------------------------------------------

TLEDLabel::TLEDLabel(QWidget* padre, int columnas, int filas)
    : QWidget(padre), columnas_(columnas), filas_(filas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int e = SegmentSize - 1;
    setFixedSize(17 * e * columnas, 30 * e * filas);
}

void TLEDLabel::ponerCaption(const std::string& texto) {
    if (texto == caption_)
        return;
    caption_ = texto;
    update();
}

void TLEDLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BackColor);
    const double e = SegmentSize - 1;
    // A cell drawn again (a joined dot) replaces the first drawing.
    std::map<std::pair<int, int>, std::uint16_t> celdas;
    for (const auto& c : juego::DisponerLED(caption_, columnas_, filas_))
        celdas[{c.fila, c.columna}] = c.patron;
    for (const auto& [lugar, patron] : celdas)
        juego::DibujarCeldaLED(p,
                               QPointF(SegmentSize + lugar.second * 17 * e, lugar.first * 30 * e),
                               e, patron, LitColor, UnlitColor, BackColor);
}

// ---------------------------------------------------------------------------

TNeatoMeter::TNeatoMeter(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TNeatoMeter::ponerPercent(int v) {
    if (medidor_.ponerPercent(v))
        update();
}

void TNeatoMeter::paintEvent(QPaintEvent*) {
    QImage img(size(), QImage::Format_RGB32);
    QPainter p(&img);
    QRect r = rect();
    const QColor luz = palette().color(QPalette::Light);
    const QColor sombra = palette().color(QPalette::Dark);
    for (int k = 0; k < BevelDepth; ++k) {
        // Raised: light top and left, shadow bottom and right.
        p.setPen(sombra);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(luz);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        r.adjust(1, 1, -1, -1);
    }
    const int lleno = medidor_.relleno(r.height());
    const QRect vacio(r.left(), r.top(), r.width(), r.height() - lleno);
    if (Bitmap.isNull()) {
        p.fillRect(r, ForeColor);
        p.fillRect(vacio, BackColor);
    } else {
        p.fillRect(r, QBrush(Bitmap));
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(vacio, Qt::white);
    }
    p.end();
    QPainter(this).drawImage(0, 0, img);
}

// ---------------------------------------------------------------------------

TShadowButton::TShadowButton(QWidget* padre) : QAbstractButton(padre) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void TShadowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor borde = BorderColor, cara = FaceColor, texto = palette().color(QPalette::ButtonText);
    if (!isEnabled()) {
        borde = QColor(juego::Aclarar(borde.rgb(), 50));
        cara = QColor(juego::Aclarar(cara.rgb(), 50));
        texto = QColor(juego::Aclarar(texto.rgb(), 50));
    }
    p.fillRect(rect(), Color);
    QRect caraR(ShadowOffset, ShadowOffset, width() - ShadowOffset, height() - ShadowOffset);
    if (!isDown()) {
        p.fillRect(caraR, ShadowColor);
        caraR.translate(-ShadowOffset, -ShadowOffset);
    }
    p.setPen(borde);
    p.setBrush(cara);
    p.drawRect(caraR.adjusted(0, 0, -1, -1));
    caraR.adjust(5, 5, -5, -5);
    p.setPen(texto);
    p.setFont(font());
    p.drawText(caraR, Qt::AlignCenter | Qt::TextWordWrap, text());
}

// ---------------------------------------------------------------------------

TDsFancyButton::TDsFancyButton(QWidget* padre) : QAbstractButton(padre) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void TDsFancyButton::ponerFrameWidth(int v) {
    FrameWidth = std::clamp(v, 4, std::max(4, std::min(width(), height()) / 2));
    update();
}

bool TDsFancyButton::hitButton(const QPoint& pos) const {
    QPainterPath capsula;
    const double radio = std::min(width(), height()) / 2.0;
    capsula.addRoundedRect(QRectF(rect()), radio, radio);
    return capsula.contains(pos);
}

void TDsFancyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pulsado = isDown();
    const QColor luz = palette().color(QPalette::Light);
    const QColor sombra = palette().color(QPalette::Dark);
    const double lado = std::min(width(), height());
    auto capsula = [&](double k) {
        const QRectF r(k + 0.5, k + 0.5, width() - 2 * k - 1, height() - 2 * k - 1);
        const double radio = std::max(0.0, lado / 2 - k);
        QPainterPath c;
        c.addRoundedRect(r, radio, radio);
        return c;
    };
    p.setPen(QPen(pulsado ? Qt::black : sombra, 1));
    p.setBrush(ButtonColor);
    p.drawPath(capsula(0));
    // The frame shades from its colour at the edge to the face inside.
    const int d = FrameWidth + (FrameWidth % 2);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < d; ++k) {
        const double t = std::sqrt(double(d * d - (d - k) * (d - k))) / d;
        auto canal = [t](int f, int b) { return f + static_cast<int>(std::lround(t * (b - f))); };
        const QColor c(canal(FrameColor.red(), ButtonColor.red()),
                       canal(FrameColor.green(), ButtonColor.green()),
                       canal(FrameColor.blue(), ButtonColor.blue()));
        p.setPen(QPen(c, 1));
        p.drawPath(capsula(k + 1));
    }
    // Glyph above the caption.
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(text());
    const int th = fm.height();
    const int gw = Glyph.width();
    const int gh = Glyph.height();
    int gy = (height() - gh - th) / 2;
    if (gy < 0)
        gy = 0;
    const int desplazar = pulsado ? 1 : 0;
    if (gw > 0)
        p.drawImage(QPoint((width() - gw) / 2 + desplazar, gy + desplazar), Glyph);
    const QRect caja((width() - tw) / 2, gy + gh, tw, th);
    p.setFont(font());
    if (!pulsado) {
        p.setPen(luz);
        p.drawText(caja.translated(-1, -1), Qt::AlignCenter, text());
    }
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : sombra);
    p.drawText(caja.translated(desplazar, desplazar), Qt::AlignCenter, text());
}

// ---------------------------------------------------------------------------

TFocusPanel::TFocusPanel(QWidget* padre) : QFrame(padre) {
    setFocusPolicy(Qt::StrongFocus);
}

void TFocusPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        setFocus();
    QFrame::mousePressEvent(e);
}
