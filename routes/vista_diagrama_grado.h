#pragma once
// The Grado-Master-Doctorate diagram: a drawing of the three cycles whose
// parts are uncovered one at a time, each with a sentence typed below it,
// over the whole browsing surface while the main menu waits disabled.

#include "routes/artes.h"
#include "routes/vista_explorador.h"

#include <QObject>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The view's controls, under their component names.
struct DiagramaGradoControles {
    QWidget* PanelGrado = nullptr;
    std::array<QLabel*, 13> LabelG{}; // LabelG0..LabelG12
    QLabel* LabelGT = nullptr;
    QLabel* LabelGTexto = nullptr;
    // PanelMueve1, panelmueve2, Panelmueve3..Panelmueve7.
    std::array<QWidget*, sendalia::AnimacionGrado::Paneles> PanelMueve{};
    QPushButton* BotAvanza = nullptr;
    QPushButton* BotAcabarG = nullptr;
    QTimer* Timergrado = nullptr;
    QTimer* Timerfrase = nullptr;
};

struct DiagramaGradoEstado {
    // The animation's step on show.
    int PasoGrado = 0;
};

class VistaDiagramaGrado final : public QObject,
                                 private DiagramaGradoControles,
                                 private DiagramaGradoEstado {
public:
    // Its controls go on the frame's surface, hidden; the menu entry that
    // opens it is the frame's.
    VistaDiagramaGrado(MarcoExplorador& marco, QObject* padre);

    const DiagramaGradoControles& controles() const { return *this; }
    const DiagramaGradoEstado& estado() const { return *this; }
    DiagramaGradoEstado& estado() { return *this; }

    void menunuevo0Click();
    void BotAvanzaClick();
    void TimergradoTimer();
    void TimerfraseTimer();
    void BotAcabarGClick();

private:
    void muestraGrado();
    void habilitaMenu(bool si);

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
    std::unique_ptr<sendalia::AnimacionGrado> animacion_;
};
