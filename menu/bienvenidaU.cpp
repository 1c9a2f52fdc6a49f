#include "menu/bienvenidaU.h"

#include "platform/mensajes.h"
#include "ui/controles.h"

#include <QLabel>
#include <QProgressBar>

TBienvenida* Bienvenida = nullptr;

void CierraBienvenida() {
    if (!Bienvenida)
        return;
    Bienvenida->close();
    Bienvenida->deleteLater();
    Bienvenida = nullptr;
}

TBienvenida::TBienvenida(const QImage& logo, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TBienvenida"));
    setWindowTitle(QStringLiteral("Sendalia"));
    setFixedSize(334, 147);
    ui::colorFondo(this, Qt::white);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->move(0, 16);

    Label1 = new QLabel(QStringLiteral("Sendalia 2.009/10"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(80, -10, 233, 122);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(ui::fuente("Comic Sans MS", 48, true));
    ui::colorTexto(Label1, QColor(128, 0, 0));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(96, 120, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    ui::centraEnPantalla(this);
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
