#pragma once
// The assistant: a guided path from ESO or Bachillerato to the right screen.
// A start panel scrolls its introduction; the chosen panel presents three
// levels (a yellow box slides in and climbs while a text scrolls through
// it, each level's arrow blinks); an arrow sends the helicopter across and
// uncovers that level's options. It is modal over the main screen while
// hidden behind the screens it opens, so it runs its own small modal
// session (the windows shown when it started stay disabled) instead of a
// dialog loop, which a hide would end.

#include "routes/asistente_datos.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace ui {
class Servicios;
}

// The assistant's controls and timers, named as its components.
struct AsistenteControles {
    QWidget *PInicio = nullptr, *TiledBitmap8 = nullptr, *Panel9 = nullptr;
    QLabel* Textoinicio = nullptr;
    QPushButton *Panel2 = nullptr, *Panel3 = nullptr, *BotEso = nullptr, *BotBachi = nullptr,
                *BotRetroAsis = nullptr;
    // The way back, as every screen names it.
    QPushButton* BotRetroceder = nullptr;

    QWidget *PanelEso = nullptr, *p4 = nullptr, *TiledBitmap2 = nullptr, *Panel1 = nullptr;
    QPushButton* L41 = nullptr;
    QLabel *LabelT1 = nullptr, *LabelT2 = nullptr, *LabelT3 = nullptr, *LabelCentro = nullptr,
           *texto4 = nullptr, *he = nullptr;
    QPushButton *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QPushButton *BDejar = nullptr, *BGarantia = nullptr, *BotDiversi = nullptr, *Biti = nullptr,
                *BtGM = nullptr, *CatTit = nullptr, *BcBachi = nullptr, *BotProfe = nullptr;
    QWidget* PanelDiversifi = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BotCerrar = nullptr;

    QWidget *PanelBachi = nullptr, *Pb = nullptr, *TiledBitmap1 = nullptr, *Panel5 = nullptr;
    QPushButton* Lb1 = nullptr;
    QLabel *LabelT5 = nullptr, *LabelT6 = nullptr, *LabelT7 = nullptr, *LabelCentroB = nullptr,
           *TextoBa = nullptr, *HeB = nullptr;
    QPushButton *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    QPushButton *BotFP = nullptr, *BotFP2 = nullptr, *BiCar = nullptr, *BFpTitGsAsis = nullptr,
                *BitiB = nullptr, *CatTitB = nullptr, *BConsejoAsis = nullptr, *BotProfeB = nullptr;
    QWidget* PanelFP2 = nullptr;
    QListWidget* ListFP2 = nullptr;
    QPushButton* BotCerrar2 = nullptr;

    QTimer *TimerComienzo = nullptr, *TimerMueTexBotBACHI = nullptr, *TimerMueTexFleESO = nullptr,
           *TimerMueTexFleBACHI = nullptr, *TimerVuela = nullptr, *TimerVuela2 = nullptr;
};

class TForm5 final : public QWidget, private AsistenteControles {
    Q_OBJECT
    ui::Servicios& servicios_;

public:
    explicit TForm5(ui::Servicios& servicios);

    void FormCreate();
    // What its creation sets for the whole program, done at its place in
    // the start-up even though the window is made on first use.
    static void AlArrancar();
    void FormActivate();
    // Starts the modal session (or shows the assistant again within it).
    void ShowModal();

    // The handlers, as the controls and timers run them.
    void L41Click();
    void Lb1Click();
    void TimerComienzoTimer();
    void TimerMueTexBotBACHITimer();
    void TimerMueTexFleESOTimer();
    void TimerMueTexFleBACHITimer();
    void TimerVuelaTimer();
    void TimerVuela2Timer();
    void FlechaClick(int flecha); // Image2Click .. Image8Click
    void OpcionClick(QPushButton* boton);
    void BotDiversiClick();
    void BotFP2Click();
    void BotRetroAsisClick();

    bool EnSesion() const { return sesion_; }
    const AsistenteControles& controles() const { return *this; }
    const asistente::Estado& estado() const { return estado_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ParaTemporizadores();
    void DesplazaTexto(QLabel* ticker, QPushButton* flecha, int n);
    void DesplazaTextoInicio();
    void MuestraFlechasEso();
    void MuestraFlechasBachi();
    void MuestraOpcionesAsistente();
    void eligePanel(asistente::Panel p);
    void ticker(asistente::Panel p);
    void vuela(QLabel* marcador, QTimer* timer);
    QPushButton* botonDe(const char* nombre) const;

    asistente::Estado estado_;
    std::array<std::string, 21> TextosAsistente;
    int cuenta_ = 0;      // ticks of the ticker
    int cuentaVuelo_ = 0; // ticks of the flight
    int vueloDx_ = 0, vueloDy_ = 0;
    int cajaIzquierda_ = 0; // the yellow box's resting left
    int cajaAlto_ = 0;      // and its height
    bool sesion_ = false;
    std::vector<QPointer<QWidget>> deshabilitadas_;
};
