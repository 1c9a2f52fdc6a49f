/*
 * Builds the splash window: white, fixed at 334 by 147 pixels, with the logo, a large dark red
 * title and a 0 to 100 progress bar without text, centred on the primary screen's free area. The
 * constructor ends in FormCreate, which places the logo; a null logo leaves the picture empty and
 * shows the missing-files message instead.
 */
#include "core/bienvenidaU.h"

#include "platform/mensajes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

TBienvenida::TBienvenida(const QImage& logo, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TBienvenida"));
    setWindowTitle(QStringLiteral("Sendalia"));
    setFixedSize(334, 147);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->move(0, 16);

    Label1 = new QLabel(QStringLiteral("Sendalia 2.009/10"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The title's box starts 10 pixels above the window's top and from x 80, so it overlaps the
    // logo's column.
    Label1->setGeometry(80, -10, 233, 122);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(48);
    f.setBold(true);
    Label1->setFont(f);
    QPalette pl = Label1->palette();
    pl.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(pl);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(96, 120, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    FormCreate(logo);
}

void TBienvenida::FormCreate(const QImage& logo) {
    if (logo.isNull()) {
        plataforma::mostrarMensaje(QStringLiteral("Faltan ficheros. Vuelva a instalar Sendalia"));
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(logo));
    Image1->resize(logo.size());
}
