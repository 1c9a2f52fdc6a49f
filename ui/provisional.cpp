#include "ui/provisional.h"

#include "core/enlace.h"
#include "ui/controles.h"
#include "ui/servicios.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

FormularioProvisional::FormularioProvisional(ui::Servicios& servicios, const char* nombreClase,
                                             int textoTitulo, bool modal)
    : QWidget(nullptr, Qt::Window), servicios_(servicios), textoTitulo_(textoTitulo) {
    setObjectName(QString::fromLatin1(nombreClase));
    setFixedSize(1024, 768);
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    LabelTitulo = ui::etiqueta(this, "LabelTitulo", QRect(112, 280, 800, 120));
    LabelTitulo->setAlignment(Qt::AlignCenter);
    LabelTitulo->setWordWrap(true);
    LabelTitulo->setFont(ui::fuente("Comic Sans MS", 32, true));

    BotRetroceder = ui::boton(this, "BotRetroceder", QRect(437, 600, 150, 40));
    connect(BotRetroceder, &QPushButton::clicked, this, [this] { Vuelve(); });
}

void FormularioProvisional::FormCreate() {
    using namespace sendalia;
    ui::colorFondo(this, QColor(ColorArena));
    const QString titulo = textoTitulo_ > 0 ? TextoQ(textoTitulo_) : QString();
    LabelTitulo->setText(titulo);
    setWindowTitle(titulo.isEmpty() ? ui::texto(NombreCentro)
                                    : titulo + QStringLiteral("  ") + ui::texto(NombreCentro));
    BotRetroceder->setText(TextoQ(82).isEmpty() ? QStringLiteral("<<") : TextoQ(82));
    if (ModoEstatico) {
        ui::centraEnPantalla(this);
    } else {
        move(0, 0);
    }
}

void FormularioProvisional::Vuelve() {
    hide();
    servicios_.navega(ui::IrMenu{});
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
