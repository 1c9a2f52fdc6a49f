#pragma once
// The bridge screen: a modal dialog on one of three views, each opened after
// its set-up: FP Grado Superior to a Grado (with a worked example and a
// print), the cut-off marks behind the explanation of the entrance exam,
// and the subject weightings of a public university. What it lists comes
// from routes/pasarela_datos; this form only shows it.

#include "routes/pasarela_datos.h"
#include "ui/navegacion.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace ui {
class Servicios;
}

// The bridge's controls, named as its components.
struct PasarelaControles {
    QWidget* PanelFP = nullptr;
    QLabel *LabelFP = nullptr, *LabelMal1 = nullptr, *LabelMal2 = nullptr, *LabelFP1 = nullptr,
           *LabelFP2 = nullptr;
    QListWidget *ListCar = nullptr, *ListFP = nullptr, *ListEjemploFP = nullptr;
    QPushButton *BotEjemplo = nullptr, *BotImpriFP = nullptr, *BotCerrar1 = nullptr,
                *BotCerrar2 = nullptr;
    QWidget* PanelEjemplo = nullptr;

    QWidget* PanelCorte = nullptr;
    QLabel *LabelCorteSelecti = nullptr, *LabelSelano = nullptr, *LabelCorte1 = nullptr,
           *LabelCorte2 = nullptr, *LabelTotal = nullptr, *LabelMasde = nullptr, *Label1 = nullptr;
    QPushButton *Buttoncorte6 = nullptr, *Buttoncorte7 = nullptr, *ButtonCorte8 = nullptr,
                *BotCerrar3 = nullptr;
    QListWidget *L = nullptr, *listcalc = nullptr;

    QWidget *PanelPonderacion = nullptr, *Panel1 = nullptr, *PanelPonGra = nullptr,
            *PanelPonMater = nullptr, *PanelPuntos = nullptr;
    QLabel *LabelPondera1 = nullptr, *LabelUni = nullptr, *LabelPincha = nullptr,
           *Labeltedire1 = nullptr, *Label15 = nullptr, *Labeltedire2 = nullptr,
           *LabelselGrado = nullptr, *LabelselMateria = nullptr, *Labelpuntos1 = nullptr,
           *Labelpuntos2 = nullptr, *Labelpuntos3 = nullptr;
    QComboBox *ComboUnis = nullptr, *ComboGrados = nullptr, *ComboMaterias = nullptr;
    QPushButton *ButPorGrados = nullptr, *ButtPorMaterias = nullptr, *Botcerrar4 = nullptr;
    QListWidget *ListGradosP = nullptr, *ListPonde = nullptr, *ListPonde2 = nullptr,
                *ListPonde3 = nullptr;

    QWidget* PanelSelectividad = nullptr;
    QListWidget* ListSelec = nullptr;
    QPushButton *BotEjemplo2 = nullptr, *BotCorte2 = nullptr, *Botcerrar5 = nullptr;
};

class TForm6 final : public QDialog, private PasarelaControles {
    Q_OBJECT
    ui::Servicios& servicios_;

public:
    explicit TForm6(ui::Servicios& servicios);

    void FormCreate();
    // Start-up loads the screen's files; the window, made on first use,
    // then skips them.
    static void CargaDatosAlArrancar();
    void CreaTrasArranque();
    // The set-up the request names (the caller shows the dialog after it).
    void Abre(const ui::IrPasarela& p);
    int ShowModal();

    void MuestraPasarelaFP();
    void MuestraNotasCorte();
    void MuestraPonderaciones();

    // The handlers, as the controls run them.
    void ListCarClick();
    void BotEjemploClick();
    void BotCerrar2Click();
    void BotImpriFPClick();
    void BotCerrar1Click();
    void Buttoncorte6Click();
    void Buttoncorte7Click();
    void ButtonCorte8Click();
    void LClick();
    void BotEjemplo2Click();
    void BotCorte2Click();
    void Botcerrar5Click();
    void ComboUnisChange();
    void ButPorGradosClick();
    void ButtPorMateriasClick();
    void ComboGradosChange();
    void ListGradosPClick();
    void ComboMateriasChange();

    const PasarelaControles& controles() const { return *this; }
    const pasarela::Estado& estado() const { return estado_; }

private:
    void ListaCortesMayores(int umbral);
    void muestraPanel(QWidget* panel);
    void muestraPesos(const pasarela::Pesos& p);
    void limpiaPuntos();
    void muestraBusquedas();

    pasarela::Estado estado_;
};
