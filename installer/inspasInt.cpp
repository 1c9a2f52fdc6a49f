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

QFont fuente(const char* familia, int pixeles) {
    return ui::fuente(familia, pixeles, false);
}

QLabel* etiqueta(QWidget* padre, const char* nombre, int x, int y, const QFont& f) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    l->move(x, y);
    return l;
}

QLabel* imagen(QWidget* padre, const char* nombre, const QRect& r, const QPixmap& px) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    l->setPixmap(px);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QRect& r,
                   const QFont& f) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(r);
    b->setFont(f);
    return b;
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
    setFont(fuente("MS Sans Serif", 11));

    Image2 = imagen(this, "Image2", QRect(0, 0, 161, 392), dibujoSenda(161, 392));
    Image3 = imagen(this, "Image3", QRect(4, 200, 150, 210), dibujoPoste(150, 210));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(590 - 430, 0, 430, 392);
    Panel1->setAutoFillBackground(true);

    Label2 = etiqueta(Panel1, "Label2", 56, 48, fuente("Arial", 19));
    Label2->setText(QStringLiteral("Programa Sendalia Instalación"));
    Label1 = etiqueta(Panel1, "Label1", 112, 88, fuente("Arial", 19));
    Label3 = etiqueta(Panel1, "Label3", 16, 120, fuente("Arial", 15));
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
    EditFiche->setFont(fuente("Arial", 16));
    // A long folder shows its end, where the program's own folder is named;
    // the whole path stays readable in the tip.
    connect(EditFiche, &QLineEdit::textChanged, EditFiche, [this](const QString& t) {
        EditFiche->setToolTip(t);
        if (!EditFiche->hasFocus())
            EditFiche->end(false);
    });
    button2 = boton(Panel1, "button2", QStringLiteral("Examinar..."), QRect(285, 208, 73, 27),
                    fuente("Arial", 13));

    const QFont fuenteBotones = fuente("Arial", 15);
    BotCancelar = boton(Panel1, "BotCancelar", QStringLiteral("Cancelar"), QRect(128, 288, 75, 25),
                        fuenteBotones);
    BotSiguiente = boton(Panel1, "BotSiguiente", QStringLiteral("Instalar"),
                         QRect(256, 288, 75, 25), fuenteBotones);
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
