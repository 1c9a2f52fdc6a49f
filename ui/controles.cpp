#include "ui/controles.h"

#include "core/enlace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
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

QFont fuentePuntos(const char* familia, int puntos) {
    QFont f(QString::fromLatin1(familia));
    f.setPointSize(std::max(6, puntos + sendalia::AjusteFuente));
    return f;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* panel(QWidget* padre, const char* nombre, const QRect& r) {
    auto* p = new QWidget(padre);
    p->setObjectName(QString::fromLatin1(nombre));
    p->setGeometry(r);
    return p;
}

} // namespace ui
