#include "installer/piel.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace colocador {

namespace {

const QColor kGranate(128, 0, 0);
const QColor kCrema(255, 243, 228);
const QColor kMelocoton(255, 206, 170);

} // namespace

PielColocador::PielColocador() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette PielColocador::standardPalette() const {
    QPalette pal = QProxyStyle::standardPalette();
    pal.setColor(QPalette::Window, QColor(255, 226, 204));
    pal.setColor(QPalette::Button, kMelocoton);
    pal.setColor(QPalette::ButtonText, kGranate);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(190, 70, 40));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Mid, QColor(200, 130, 100));
    pal.setColor(QPalette::Dark, QColor(150, 80, 60));
    return pal;
}

void PielColocador::polish(QPalette& paleta) {
    paleta = standardPalette();
}

void PielColocador::polish(QWidget* w) {
    QProxyStyle::polish(w);
    if (qobject_cast<QAbstractButton*>(w))
        w->setAttribute(Qt::WA_Hover, true);
}

void PielColocador::unpolish(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w))
        w->setAttribute(Qt::WA_Hover, false);
    QProxyStyle::unpolish(w);
}

void PielColocador::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                  const QWidget* w) const {
    switch (pe) {
    case PE_PanelButtonCommand: {
        const bool hundido = opt->state & (State_Sunken | State_On);
        const bool encima = opt->state & State_MouseOver;
        const bool activo = opt->state & State_Enabled;
        const QRectF r = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        QColor arriba = hundido ? kMelocoton : kCrema;
        QColor abajo = hundido ? kCrema : kMelocoton;
        if (encima && !hundido)
            arriba = arriba.lighter(104), abajo = abajo.lighter(108);
        if (!activo)
            arriba = QColor(235, 230, 225), abajo = QColor(215, 210, 205);
        g.setColorAt(0, arriba);
        g.setColorAt(1, abajo);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(activo ? kGranate.lighter(150) : QColor(170, 160, 155), 1));
        p->setBrush(g);
        p->drawRoundedRect(r, 5, 5);
        if (!hundido) {
            // A thin light line under the top edge: the bevel.
            p->setPen(QPen(QColor(255, 255, 255, 170), 1));
            p->drawLine(QPointF(r.left() + 4, r.top() + 1.5),
                        QPointF(r.right() - 4, r.top() + 1.5));
        }
        p->restore();
        return;
    }
    case PE_FrameFocusRect: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(kGranate, 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p->restore();
        return;
    }
    case PE_FrameLineEdit: {
        const QRectF r = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setPen(QPen((opt->state & State_HasFocus) ? kGranate : QColor(170, 110, 90), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        // Sunken look: a darker inner line at the top and left.
        p->setPen(QPen(QColor(0, 0, 0, 45), 1));
        p->drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.right() - 1, r.top() + 1));
        p->drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.left() + 1, r.bottom() - 1));
        p->restore();
        return;
    }
    default:
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
}

void aplicarPiel(QWidget* ventana) {
    auto* piel = new PielColocador;
    piel->setParent(ventana);
    ventana->setStyle(piel);
    const auto hijos = ventana->findChildren<QWidget*>();
    for (QWidget* h : hijos)
        h->setStyle(piel);
}

} // namespace colocador
