/*
 * Configures QListWidgets whose rows all share one fixed height, optionally painting each row with
 * an icon from ImageListIconos beside its text, and maps pointer y coordinates to 1-based row
 * numbers. The installed delegate forces the row height, and preparaLista makes the list scroll
 * one item at a time, so the vertical scroll bar's value is the 0-based top row. filaBajo passes
 * that top row to FilaBajo, and eligeSolo uses the same 1-based numbering.
 */
#include "ui/filasiconos.h"

#include "ui/imagenesmenu.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ui {

namespace {

class FilaFija : public QStyledItemDelegate {
public:
    FilaFija(QObject* padre, int alto) : QStyledItemDelegate(padre), alto_(alto) {}
    // Only the height is forced; the width stays whatever the base delegate computes.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), alto_};
    }

private:
    int alto_;
};

class FilaConIcono final : public FilaFija {
public:
    FilaConIcono(QObject* padre, int alto, std::function<int(int)> icono)
        : FilaFija(padre, alto), icono_(std::move(icono)) {}

    // The default painting is never called, so the background is filled here in the selection or
    // base colour.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QRect r = o.rect;
        const bool elegida = o.state & QStyle::State_Selected;
        p->fillRect(r, elegida ? o.palette.highlight() : o.palette.base());
        const auto& iconos = ImageListIconos();
        // The callback gets the 1-based row, matching FilaBajo. With no callback, or a result
        // outside the icon list (for example 21 with 21 icons), no icon is drawn.
        const int n = icono_ ? icono_(i.row() + 1) : -1;
        if (n >= 0 && static_cast<std::size_t>(n) < iconos.size())
            p->drawImage(r.topLeft() + QPoint(2, 0), iconos[static_cast<std::size_t>(n)]);
        p->setFont(o.font);
        p->setPen(elegida ? o.palette.highlightedText().color() : o.palette.text().color());
        // The 35-pixel indent clears the 30-wide icon drawn at x+2.
        p->drawText(r.adjusted(35, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    i.data(Qt::DisplayRole).toString());
    }

private:
    std::function<int(int)> icono_;
};

void preparaLista(QListWidget* l) {
    l->setUniformItemSizes(true);
    // Per-item scrolling makes the scroll bar's value a row index, which filaSuperior reads
    // directly.
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setMouseTracking(true);
}

} // namespace

void filasFijas(QListWidget* l, int alto) {
    preparaLista(l);
    // The list is the delegate's parent, so Qt deletes the delegate with the list.
    l->setItemDelegate(new FilaFija(l, alto));
}

void filasConIcono(QListWidget* l, int alto, std::function<int(int)> icono) {
    preparaLista(l);
    l->setItemDelegate(new FilaConIcono(l, alto, std::move(icono)));
}

int FilaBajo(int y, int alto, int primera, int filas) {
    // A negative y or a non-positive height gives 0, which also avoids dividing by zero.
    if (y < 0 || alto <= 0)
        return 0;
    // Example: y=45, alto=20, primera=3 gives 45/20=2, then 2+3+1=6; with filas=5 the result is 0.
    const int fila = y / alto + primera + 1;
    return fila <= filas ? fila : 0;
}

int filaSuperior(const QListWidget* l) {
    return l->verticalScrollBar()->value();
}

int filaBajo(const QListWidget* l, int y, int alto) {
    return FilaBajo(y, alto, filaSuperior(l), l->count());
}

void eligeSolo(QListWidget* l, int fila) {
    l->clearSelection();
    // QListWidget items are 0-based, hence fila-1.
    if (fila >= 1 && fila <= l->count())
        l->item(fila - 1)->setSelected(true);
}

} // namespace ui
