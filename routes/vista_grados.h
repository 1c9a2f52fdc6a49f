#pragma once
// The explorer's new Grados: the complete list with its branch box, a
// Grado's two views (the universities that teach it with their cut-off
// marks and its subjects; its access note), their print, and the three
// ways to the bridge screen.

#include "core/enlace.h"
#include "routes/vista_explorador.h"

#include <QObject>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

// The view's controls, under their component names.
struct GradosControles {
    QComboBox* ComboNuevas = nullptr;
    QPushButton* BotUni = nullptr;
    QPushButton* BotReq = nullptr;
    // One of the Grado's row of buttons; the frame lends it to the arts,
    // which print their lists with it too.
    QPushButton* BotImprimirN = nullptr;
    QPushButton* BotFPGrados = nullptr;
    QPushButton* BotPonde = nullptr;
    QPushButton* BotCorte = nullptr;
};

// What the view remembers.
struct GradosEstado {
    // The Grado of each row (from 0) of the region list.
    std::vector<int> CarreraDeFila;
    // The Grado whose views are on show, which the print prints.
    int CarreraElegida = 0;
    sendalia::ListadoImpreso Impreso; // the last print
};

class VistaGrados final : public QObject, private GradosControles, private GradosEstado {
public:
    // Its controls go on the frame's surface, hidden; the Grados submenu's
    // entry opens the view.
    VistaGrados(MarcoExplorador& marco, QObject* padre);

    const GradosControles& controles() const { return *this; }
    const GradosEstado& estado() const { return *this; }
    GradosEstado& estado() { return *this; }

    // The captions and colours of the language and theme.
    void textos();

    // The complete list, in the region list.
    void menunuevo1Click();
    void ComboNuevasChange(int indice);
    // The Grado of the clicked row of the complete list, with its buttons.
    void abreGrado();
    void BotUniClick();
    void BotReqClick();
    void BotImprimirNClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    void BotFPGradosMouseUp();
    // The Grado buttons and the branch box put away on the way out.
    void oculta();

private:
    // The Grado of the selected row of the complete list; 0 without one.
    int gradoDeFilaElegida() const;
    void muestraVistaGrado(const std::vector<std::string>& lineas, const char* fuente, int puntos);

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
};
