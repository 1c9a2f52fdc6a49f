#include "ui/controles.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace ui {

namespace {

// The font a button had before it was highlighted.
constexpr const char* kFuenteSinResalte = "sendaliaFuenteSinResalte";

template <typename W> W* nuevo(QWidget* padre, const char* nombre, const QRect& r) {
    auto* w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(r);
    return w;
}

} // namespace

QString texto(std::string_view bytes1252) {
    return plataforma::desde1252(bytes1252);
}

QString recortada(std::string_view bytes1252) {
    return texto(sendalia::QuitaBlancosFinal(bytes1252));
}

QFont fuente(const char* familia, int pixeles, bool negrita) {
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

QFont fuentePuntos(const char* familia, int puntos) {
    QFont f(QString::fromLatin1(familia));
    f.setPointSize(std::max(6, puntos + sendalia::AjusteFuente));
    return f;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r) {
    auto* l = nuevo<QLabel>(padre, nombre, r);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QRect& r, const QFont& f) {
    QLabel* l = etiqueta(padre, nombre, r);
    l->setFont(f);
    return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r) {
    QPushButton* b = botonSinMano(padre, nombre, r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QRect& r, const QFont& f) {
    QPushButton* b = boton(padre, nombre, r);
    b->setFont(f);
    return b;
}

QPushButton* botonSinMano(QWidget* padre, const char* nombre, const QRect& r) {
    return nuevo<QPushButton>(padre, nombre, r);
}

QPushButton* botonSinMano(QWidget* padre, const char* nombre, const QRect& r, const QFont& f) {
    QPushButton* b = botonSinMano(padre, nombre, r);
    b->setFont(f);
    return b;
}

// A style sheet with font properties would replace the button's own font,
// and clearing it later would leave the default font: only the colour goes
// through the style sheet, the font through the widget.
void resaltaBoton(QPushButton* b, const QColor& color) {
    const QVariant guardada = b->property(kFuenteSinResalte);
    const QFont original = guardada.isValid() ? guardada.value<QFont>() : b->font();
    if (!guardada.isValid())
        b->setProperty(kFuenteSinResalte, original);
    b->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    QFont f = original;
    f.setBold(true);
    f.setItalic(true);
    b->setFont(f);
}

void quitaResalte(QPushButton* b) {
    const QVariant guardada = b->property(kFuenteSinResalte);
    b->setStyleSheet(QString());
    if (guardada.isValid()) {
        b->setFont(guardada.value<QFont>());
        b->setProperty(kFuenteSinResalte, QVariant());
    }
}

QWidget* panel(QWidget* padre, const char* nombre, const QRect& r) {
    return nuevo<QWidget>(padre, nombre, r);
}

QWidget* panel(QWidget* padre, const char* nombre, const QRect& r, const QColor& fondo) {
    QWidget* p = panel(padre, nombre, r);
    colorFondo(p, fondo);
    return p;
}

QComboBox* combo(QWidget* padre, const char* nombre, const QRect& r) {
    return nuevo<QComboBox>(padre, nombre, r);
}

QListWidget* lista(QWidget* padre, const char* nombre, const QRect& r) {
    return nuevo<QListWidget>(padre, nombre, r);
}

QListWidget* lista(QWidget* padre, const char* nombre, const QRect& r, const QFont& f) {
    QListWidget* l = lista(padre, nombre, r);
    l->setFont(f);
    return l;
}

// Rows are painted on the base colour, the frame's margins on the window's.
void fondoLista(QAbstractItemView* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void rotuloSobreSuelo(QLabel* l, const QColor& c) {
    colorTexto(l, c);
    auto* sombra = new QGraphicsDropShadowEffect(l);
    sombra->setOffset(2, 2);
    sombra->setBlurRadius(2);
    sombra->setColor(c.lightness() > 128 ? QColor(40, 30, 20) : QColor(255, 255, 255));
    l->setGraphicsEffect(sombra);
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

QTableWidget* rejaCentros(QWidget* padre, const char* nombre, const QRect& r, int anchoSegunda) {
    auto* reja = new QTableWidget(padre);
    reja->setObjectName(QString::fromLatin1(nombre));
    reja->setGeometry(r);
    reja->setColumnCount(2);
    reja->horizontalHeader()->hide();
    reja->verticalHeader()->hide();
    reja->setColumnWidth(0, r.width() - anchoSegunda - 20);
    reja->setColumnWidth(1, anchoSegunda);
    reja->verticalHeader()->setDefaultSectionSize(18);
    reja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reja->setSelectionBehavior(QAbstractItemView::SelectRows);
    reja->setSelectionMode(QAbstractItemView::SingleSelection);
    reja->setShowGrid(false);
    reja->setWordWrap(false);
    reja->setMouseTracking(true);
    return reja;
}

} // namespace ui
