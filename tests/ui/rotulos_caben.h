#pragma once
// Whether a window's captions fit their controls, measured with each
// control's font: buttons with the skin's padding, labels on one line or
// wrapped, drop-down lists beside their arrow.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <string>
#include <vector>

namespace prueba {

// The padding and border the skin gives every button, on each side.
inline constexpr int kMargenBoton = 12;

// Why `w`'s caption does not fit it; empty when it does.
inline std::string noCabe(const QWidget* w) {
    const QFontMetrics m(w->font());
    auto lineas = [](const QString& t) { return t.split(QLatin1Char('\n')); };
    auto falta = [w](const QString& que) {
        return w->objectName().toStdString() + ": " + que.toStdString();
    };
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // The drop-down arrow takes the right end of the box.
        const int ancho = c->width() - c->height() - 2 * 4;
        for (int i = -1; i < c->count(); ++i) {
            const QString t = i < 0 ? c->placeholderText() : c->itemText(i);
            if (m.horizontalAdvance(t) > ancho)
                return falta(QStringLiteral("too wide: ") + t);
        }
        return {};
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStringList l = lineas(b->text());
        for (const QString& t : l)
            if (m.horizontalAdvance(t) + 2 * kMargenBoton > b->width())
                return falta(QStringLiteral("too wide: ") + t);
        if (static_cast<int>(l.size()) * m.lineSpacing() + 4 > b->height())
            return falta(QStringLiteral("too many lines: ") + b->text());
        return {};
    }
    const auto* e = qobject_cast<const QLabel*>(w);
    if (!e || e->text().isEmpty())
        return {};
    const int ancho = e->contentsRect().width();
    if (e->wordWrap()) {
        for (const QString& p : e->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            if (m.horizontalAdvance(p) > ancho)
                return falta(QStringLiteral("word too wide: ") + p);
        if (e->heightForWidth(e->width()) > e->height())
            return falta(QStringLiteral("too tall: ") + e->text());
        return {};
    }
    const QStringList l = lineas(e->text());
    for (const QString& t : l)
        if (m.horizontalAdvance(t) > ancho)
            return falta(QStringLiteral("too wide: ") + t);
    if (static_cast<int>(l.size()) * m.lineSpacing() > e->contentsRect().height())
        return falta(QStringLiteral("too many lines: ") + e->text());
    // A caption on show must also lie inside what holds it: one moved past
    // its bar's edge (a slide stopped half way) is read cut.
    const QWidget* padre = e->parentWidget();
    if (padre && !e->isWindow() && e->isVisibleTo(e->window()))
        for (const QString& t : l) {
            const int a = m.horizontalAdvance(t);
            const QRect r = e->contentsRect();
            const Qt::Alignment h = e->alignment() & Qt::AlignHorizontal_Mask;
            const int desde = h & Qt::AlignRight     ? r.right() + 1 - a
                              : h & Qt::AlignHCenter ? r.left() + (r.width() - a) / 2
                                                     : r.left();
            const int izquierda = e->x() + desde;
            if (izquierda < 0 || izquierda + a > padre->width())
                return falta(QStringLiteral("cut by its holder: ") + t);
        }
    return {};
}

// The captions of `ventana` that do not fit, but for those named in
// `salvo` (texts that scroll through their box on purpose) and those given
// no room at all (never shown).
inline std::vector<std::string> queNoCaben(const QWidget& ventana, const QStringList& salvo = {}) {
    std::vector<std::string> r;
    for (const QWidget* w : ventana.findChildren<QWidget*>())
        if (!salvo.contains(w->objectName()) && !w->size().isEmpty())
            if (auto motivo = noCabe(w); !motivo.empty())
                r.push_back(std::move(motivo));
    return r;
}

} // namespace prueba
