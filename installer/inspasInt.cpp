#include "installer/inspasInt.h"

#include "installer/dialogos.h"
#include "installer/dibujos.h"
#include "installer/piel.h"
#include "platform/mensajes.h"
#include "ui/controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace colocador {

namespace {

// Between the folder box and its button.
constexpr int kSeparacion = 8;

QLabel* imagen(QWidget* padre, const char* nombre, const QRect& r, const QPixmap& px) {
    QLabel* l = ui::etiqueta(padre, nombre, r);
    l->setPixmap(px);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

QString paraMostrar(QString texto) {
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

TfmMain::TfmMain(ServicioDialogos& dialogos, Extractor& extractor, EntornoXdg entorno,
                 QString ejecutable, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      dialogos_(dialogos), home_(entorno.home),
      instalador_(extractor, std::move(entorno), std::move(ejecutable)) {
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("InstalaSendalia"));
    setFixedSize(590, 392);
    setFont(ui::fuente("MS Sans Serif", 11));

    Image2 = imagen(this, "Image2", QRect(0, 0, 161, 392), dibujoSenda(161, 392));
    Image3 = imagen(this, "Image3", QRect(4, 200, 150, 210), dibujoPoste(150, 210));

    Panel1 = ui::panel(this, "Panel1", QRect(590 - 430, 0, 430, 392));
    Panel1->setAutoFillBackground(true);

    // Labels take the size of their text once it is set (FormCreate).
    Label2 = ui::etiqueta(Panel1, "Label2", QRect(56, 48, 0, 0), ui::fuente("Arial", 19));
    Label2->setText(QStringLiteral("Programa Sendalia Instalación"));
    Label1 = ui::etiqueta(Panel1, "Label1", QRect(112, 88, 0, 0), ui::fuente("Arial", 19));
    Label3 = ui::etiqueta(Panel1, "Label3", QRect(16, 120, 0, 0), ui::fuente("Arial", 15));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = imagen(Panel1, "Image1", QRect(357, 24, 52, 120), dibujoLibros(52, 120));

    // The box and the button were stored overlapping by 20 pixels, which
    // leaves a narrow box whose end hides under "Examinar...". The box
    // starts under the hint text instead and stops short of the button.
    EditFiche = new QLineEdit(Panel1);
    EditFiche->setObjectName(QStringLiteral("EditFiche"));
    EditFiche->setGeometry(16, 208, 285 - kSeparacion - 16, 27);
    // One family with the texts beside them: serif controls among sans
    // labels looked out of place.
    EditFiche->setFont(ui::fuente("Arial", 16));
    // A long folder shows its end, where the program's own folder is named;
    // the whole path stays readable in the tip.
    connect(EditFiche, &QLineEdit::textChanged, EditFiche, [this](const QString& t) {
        EditFiche->setToolTip(t);
        if (!EditFiche->hasFocus())
            EditFiche->end(false);
    });
    button2 = ui::botonSinMano(Panel1, "button2", QRect(285, 208, 73, 27), ui::fuente("Arial", 13));
    button2->setText(QStringLiteral("Examinar..."));

    const QFont fuenteBotones = ui::fuente("Arial", 15);
    BotCancelar = ui::botonSinMano(Panel1, "BotCancelar", QRect(128, 288, 75, 25), fuenteBotones);
    BotCancelar->setText(QStringLiteral("Cancelar"));
    BotSiguiente = ui::botonSinMano(Panel1, "BotSiguiente", QRect(256, 288, 75, 25), fuenteBotones);
    BotSiguiente->setText(QStringLiteral("Instalar"));
    setTabOrder(BotCancelar, BotSiguiente);
    setTabOrder(BotSiguiente, EditFiche);
    setTabOrder(EditFiche, button2);

    connect(button2, &QPushButton::clicked, this, &TfmMain::button2Click);
    connect(BotSiguiente, &QPushButton::clicked, this, &TfmMain::BotSiguienteClick);
    connect(BotCancelar, &QPushButton::clicked, this, &TfmMain::BotCancelarClick);

    aplicarPiel(this);
    FormCreate();
    BotCancelar->setFocus();

    ui::centraEnPantalla(this);
}

void TfmMain::FormCreate() {
    Label1->setText(QStringLiteral("Curso 2009/10"));
    Label1->adjustSize();
    Label2->adjustSize();
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(255, 184, 141));
    pal.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(pal);
    Label3->setText(paraMostrar(QStringLiteral("Sendalia se instalará en esta carpeta.\r"
                                               "Puede escribir otro nombre.\r"
                                               "o Pulse Examinar...")));
    Label3->resize(286, 51);
    QPalette negro = EditFiche->palette();
    negro.setColor(QPalette::Text, Qt::black);
    EditFiche->setPalette(negro);
    EditFiche->setText(carpetaPredeterminada(home_));
    const QColor granate(128, 0, 0);
    for (QPushButton* b : {BotCancelar, BotSiguiente}) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, granate);
        b->setPalette(p);
    }
}

void TfmMain::button2Click() {
    if (const auto carpeta =
            dialogos_.elegirCarpeta(this, QStringLiteral("Seleccionar Carpeta ..."),
                                    carpetaInicialExaminar(EditFiche->text(), home_)))
        EditFiche->setText(*carpeta);
}

void TfmMain::BotSiguienteClick() {
    const ResultadoInstalacion r = instalador_.instalar(EditFiche->text());
    dirInstalacion_ = r.carpeta;
    switch (r.fin) {
    case ResultadoInstalacion::Fin::CarpetaImposible:
        plataforma::mostrarMensaje(paraMostrar(r.mensaje));
        return;
    case ResultadoInstalacion::Fin::Fallida:
        plataforma::mostrarError(paraMostrar(r.mensaje));
        return;
    case ResultadoInstalacion::Fin::Terminada:
        dirPrograma_ = dirInstalacion_;
        plataforma::mostrarMensaje(paraMostrar(r.mensaje));
        close();
        return;
    }
}

void TfmMain::BotCancelarClick() {
    close();
}

} // namespace colocador
