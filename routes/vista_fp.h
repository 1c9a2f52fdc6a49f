#pragma once
// The explorer's vocational training by family: the menu (by title, by
// place, back), the families and a family's titles, a title's menu with
// where it is taught, its requirements, jobs and modules and its print, and
// the titles a place's grid opens.

#include "core/enlace.h"
#include "routes/vista_explorador.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The view's controls, under their component names.
struct FPControles {
    // The vocational-training menu, on the frame's `PanelFP`.
    QPushButton* MenuFP1 = nullptr;
    QPushButton* MenuFP2 = nullptr;
    QPushButton* menuFP3 = nullptr;
    QListWidget* listSelFP = nullptr;
    QListWidget* ListTitFP = nullptr;
    QListWidget* ListFPExpli = nullptr;
    QLabel* Labeltitulo = nullptr;
    QWidget* PanelFpTit = nullptr;
    std::array<QPushButton*, 9> MenuFpTit{}; // [1..7], [8] print with every centre
    QPushButton* MenuFPTitTodo = nullptr;
    QPushButton* RetroFP = nullptr;
    QPushButton* BotRetrocederFP = nullptr;
};

// What the view remembers between events.
struct FPEstado {
    int TituloFPElegido = 0;      // the vocational title whose centres a region click lists
    int PosicionListaFP = 0;      // the families row at the top when they show again
    int IndiceListaFP = 0;        // families row clicked, 1-based
    std::vector<int> IndiceOrden; // families row (0-based) -> family
    int FilaFamiliaResaltada = 0, FilaTituloResaltada = 0;
    // A click on a family froze the highlight: the pointer no longer moves it.
    bool ListaFijada = false;
    // The title on show is the grid's `TituloRejilla`, opened by a double
    // click, and came with no family chosen for it.
    int TituloRejilla = 0;
    bool TituloDesdeRejilla = false;
    bool TituloSinFamilia = false;
    bool MostrarTodoFP = false;
    sendalia::ListadoImpreso Impreso; // the title's listing, printed last or on show
};

class VistaFP final : public QObject, private FPControles, private FPEstado {
public:
    // Makes the menu on the frame's `PanelFP`; the rest waits for `creaListas`.
    VistaFP(MarcoExplorador& marco, QObject* padre);
    // The lists, the title's menu and the back buttons, over what the other
    // topics laid on the browsing surface before them.
    void creaListas();

    const FPControles& controles() const { return *this; }
    const FPEstado& estado() const { return *this; }
    FPEstado& estado() { return *this; }

    // The captions and colours of the language and theme.
    void textos();

    // Families (by title).
    void menuFP1Click();
    // Pointer over a families row (0-based); a click on one, in the upper
    // or lower half of the list.
    void listSelFPMouseMove(int fila);
    void listSelFPMouseUp(int fila, bool mitadSuperior);
    void ListTitFPMouseMove(int fila);
    void ListTitFPClick(int fila);
    // The title's menu.
    void MenuFPTit1Click();
    void MenuFPTit2Click();
    void MenuFPTit3Click();
    void MenuFPTit4Click();
    void MenuFPTit5Click();
    void MenuFPTitTodoClick();
    void MenuFPTit6Click();
    void MenuFpTit7Click();
    void RetroFPClick();
    // By place, back, leaving.
    void menuFP2Click();
    void BotRetrocederFPClick();
    void menuFP3Click();
    // A double click on row `fila` (from 0) of the places' grid.
    void rejaDblClick(int fila);
    // Kind 1 the map, 2 requirements, 3 jobs and modules, 4 nothing.
    void DetalleTituloFP(bool imprimir, int tipo);

private:
    int familiaElegida() const;
    // The list panel with vocational training's list and its back button,
    // nothing highlighted yet.
    void muestraListaFP();
    void muestraLineasFP(const std::vector<std::string>& lineas, bool courier);
    void muestraMapaFP();

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
    int AltoListSelFP = 0; // the designed height, for the full listing
};
