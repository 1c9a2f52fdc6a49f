#include "ui/controles.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace ui {

QFont fuente(const char* familia, int pixeles, bool negrita) {
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    return l;
}

void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void colorFondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void centraEnPantalla(QWidget* w) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace ui
