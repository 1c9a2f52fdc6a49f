#include "core/provisional.h"

#include "core/enlace.h"
#include "core/formularios.h"
#include "platform/codigo1252.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

FormularioProvisional::FormularioProvisional(const char* nombreClase, int textoTitulo, bool modal)
    : QWidget(nullptr, Qt::Window), textoTitulo_(textoTitulo) {
    setObjectName(QString::fromLatin1(nombreClase));
    setFixedSize(1024, 768);
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    LabelTitulo = new QLabel(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    LabelTitulo->setTextFormat(Qt::PlainText);
    LabelTitulo->setAlignment(Qt::AlignCenter);
    LabelTitulo->setWordWrap(true);
    LabelTitulo->setGeometry(112, 280, 800, 120);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(32);
    f.setBold(true);
    LabelTitulo->setFont(f);

    BotRetroceder = new QPushButton(this);
    BotRetroceder->setObjectName(QStringLiteral("BotRetroceder"));
    BotRetroceder->setGeometry(437, 600, 150, 40);
    connect(BotRetroceder, &QPushButton::clicked, this, [this] { Vuelve(); });
}

void FormularioProvisional::FormCreate() {
    using namespace sendalia;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(ColorArena));
    setPalette(p);
    const QString titulo = textoTitulo_ > 0 ? TextoQ(textoTitulo_) : QString();
    LabelTitulo->setText(titulo);
    setWindowTitle(titulo.isEmpty()
                       ? plataforma::desde1252(NombreCentro)
                       : titulo + QStringLiteral("  ") + plataforma::desde1252(NombreCentro));
    BotRetroceder->setText(TextoQ(82).isEmpty() ? QStringLiteral("<<") : TextoQ(82));
    if (ModoEstatico) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    } else {
        move(0, 0);
    }
}

void FormularioProvisional::Vuelve() {
    hide();
    VuelveAlMenu();
}

void FormularioProvisional::closeEvent(QCloseEvent* e) {
    e->ignore();
    Vuelve();
}

void FormularioProvisional::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        Vuelve();
    else
        QWidget::keyPressEvent(e);
}
