#include "ui/aviso.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ui/modal.h"
#include "ui/controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TForm4::TForm4(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TForm4"));
    setFixedSize(382, 144);
    setFont(ui::fuente("Times New Roman", 15, false));
    setAutoFillBackground(true);

    LabelNombre = new QLabel(this);
    LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
    LabelNombre->setTextFormat(Qt::PlainText);
    LabelNombre->setFont(ui::fuente("Times New Roman", 15, true));
    LabelNombre->setGeometry(40, 24, 330, 24);

    LabelNombre2 = new QLabel(this);
    LabelNombre2->setObjectName(QStringLiteral("LabelNombre2"));
    LabelNombre2->setTextFormat(Qt::PlainText);
    LabelNombre2->setFont(ui::fuente("Times New Roman", 15, true));
    LabelNombre2->setGeometry(40, 56, 330, 24);
    LabelNombre2->hide();

    EditNombre = new QLineEdit(this);
    EditNombre->setObjectName(QStringLiteral("EditNombre"));
    EditNombre->setGeometry(40, 56, 213, 24);
    EditNombre->hide();

    ShadowSi = new QPushButton(this);
    ShadowSi->setObjectName(QStringLiteral("ShadowSi"));
    ShadowSi->setGeometry(40, 100, 89, 33);
    ShadowSi->setFont(ui::fuente("Times New Roman", 15, true));
    ShadowSi->setDefault(true);
    connect(ShadowSi, &QPushButton::clicked, this, [this] { done(Si); });

    ShadowNo = new QPushButton(this);
    ShadowNo->setObjectName(QStringLiteral("ShadowNo"));
    ShadowNo->setGeometry(168, 100, 89, 33);
    ShadowNo->setFont(ui::fuente("Times New Roman", 15, true));
    ShadowNo->setAutoDefault(false);
    connect(ShadowNo, &QPushButton::clicked, this, [this] { done(No); });

    PanelImprimir = new QWidget(this);
    PanelImprimir->setObjectName(QStringLiteral("PanelImprimir"));
    PanelImprimir->setGeometry(rect());
    PanelImprimir->setAutoFillBackground(true);
    PanelImprimir->hide();

    Radio1 = new QRadioButton(PanelImprimir);
    Radio1->setObjectName(QStringLiteral("Radio1"));
    Radio1->setFont(ui::fuente("Comic Sans MS", 15, true));
    Radio1->setGeometry(16, 16, 350, 28);
    Radio1->setChecked(true);
    Radio1->hide();

    Radio2 = new QRadioButton(PanelImprimir);
    Radio2->setObjectName(QStringLiteral("Radio2"));
    Radio2->setFont(ui::fuente("Comic Sans MS", 15, true));
    Radio2->setGeometry(16, 56, 350, 28);
    Radio2->hide();

    botImprimir = new QPushButton(PanelImprimir);
    botImprimir->setObjectName(QStringLiteral("botImprimir"));
    botImprimir->setFont(ui::fuente("Arial", 15, true));
    botImprimir->setGeometry(88, 104, 120, 30);
    connect(botImprimir, &QPushButton::clicked, this, [this] { done(Si); });

    botcerImp = new QPushButton(PanelImprimir);
    botcerImp->setObjectName(QStringLiteral("botcerImp"));
    botcerImp->setFont(ui::fuente("Arial", 15, true));
    botcerImp->setGeometry(304, 112, 70, 26);
    connect(botcerImp, &QPushButton::clicked, this, [this] { done(No); });

    ui::centraEnPantalla(this);
}

void TForm4::FormCreate() {
    using namespace sendalia;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(ColorMarfil));
    setPalette(p);
    PanelImprimir->setPalette(p);
    setWindowTitle(plataforma::desde1252(NombreCentro));
    ShadowSi->setText(TextoQ(141));
    ShadowNo->setText(TextoQ(140));
    Radio1->setText(TextoQ(586));
    Radio2->setText(TextoQ(586) + QStringLiteral(" + ") + TextoQ(428));
    botImprimir->setText(TextoQ(36));
    botcerImp->setText(TextoQ(13));
}

int TForm4::ShowModal() {
    return plataforma::ejecutarModal(*this);
}

void TForm4::reject() {
    done(No);
}

void TForm4::done(int r) {
    FormClose();
    QDialog::done(r);
}

void TForm4::FormClose() {
    EditNombre->hide();
    LabelNombre2->hide();
    ShadowNo->show();
}

bool TForm4::PreguntaSiNo(const QString& pregunta) {
    LabelNombre->setText(pregunta);
    EditNombre->hide();
    return ShowModal() == Si;
}

bool TForm4::PideNombre(const QString& peticion, const QString& nombreConocido) {
    LabelNombre->setText(peticion);
    EditNombre->setText(nombreConocido);
    EditNombre->show();
    EditNombre->setFocus();
    return ShowModal() == Si;
}

void TForm4::Aviso(const QString& linea1, const QString& linea2) {
    ShadowNo->hide();
    LabelNombre->setText(linea1);
    LabelNombre2->setText(linea2);
    LabelNombre2->show();
    EditNombre->hide();
    ShowModal();
}

int TForm4::EligeFormato() {
    PanelImprimir->setGeometry(rect());
    PanelImprimir->show();
    PanelImprimir->raise();
    Radio1->show();
    Radio2->show();
    botImprimir->setDefault(true);
    const int r = ShowModal();
    PanelImprimir->hide();
    Radio1->hide();
    Radio2->hide();
    botImprimir->setDefault(false);
    ShadowSi->setDefault(true);
    if (r != Si)
        return 0;
    return Radio2->isChecked() ? 2 : 1;
}
