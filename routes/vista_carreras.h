#pragma once
// The explorer's university degrees: the sorted list with its type filter,
// the degree card and its blocks, and a region's universities, each with
// its degrees (or Grados), its web page and its print.

#include "core/enlace.h"
#include "routes/vista_explorador.h"

#include <QObject>

#include <array>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

namespace sendalia {
struct LineasBloque;
}

// The view's controls, under their component names.
struct CarrerasControles {
    QComboBox* BotSelcar = nullptr; // the type filter under the list
    QPushButton* BitRetroSelCar = nullptr;
    QWidget* PanelCar = nullptr;
    std::array<QPushButton*, 9> MenuCar{}; // [1..8], the card's buttons
};

// What the view remembers between events.
struct CarrerasEstado {
    // The degree of the card, and the university whose list is on show.
    int CarreraElegida = 0;
    int UniversidadElegida = 0;
    // The list's top row when a card was opened, to come back to it.
    int PosicionListaCarreras = 1;
    // Once a type is chosen the list keeps it, and says what it is, for
    // the rest of the run.
    bool FiltroTipoCarrera = false;
    bool AyudaTipoCarrera = false;
    // The degree of each row of the sorted list and of a university's
    // list (0 for a heading); the university of each row of the region's.
    std::vector<int> CarreraDeFila, CarreraDeFilaUni, EntradaDeFila;
    sendalia::ListadoImpreso Impreso; // the last print
};

class VistaCarreras final : public QObject, private CarrerasControles, private CarrerasEstado {
public:
    // Its controls go on the frame's surface, hidden.
    VistaCarreras(MarcoExplorador& marco, QObject* padre);

    const CarrerasControles& controles() const { return *this; }
    const CarrerasEstado& estado() const { return *this; }
    CarrerasEstado& estado() { return *this; }

    // The captions, colours and fonts of the language and theme, once the
    // frame's are set.
    void textos();
    // The filter's types, once the language's data is in.
    void llenaFiltro();
    // The sorted list opens at its top next time.
    void vuelveAlPrincipio();

    // The sorted list and its filter.
    void MenuCarUni1Click();
    void BotSelcarChange(int indice);
    // A double click on a row of the list: the card of the degree the row
    // names, when the list on show is one of degrees.
    void abreFicha();

    // The card.
    void UniversidadClick();
    void RequisitosClick();
    void SalidasClick();
    void MenuCar4Click();
    void MenuCar5Click();
    void MenuCar6Click();
    void MenuCar7Click();
    void MenuCar8Click();

    // Universities by region: the map, a region's universities (false
    // when the screen stays as it was), a university's degrees, its web
    // page and its print.
    void MenuCarUni3Click();
    bool muestraUniversidades(int region);
    void universidadDeFila(int fila);
    void BotIntUniMouseUp();
    void imprimeUniversidad();

private:
    void ListaCarrerasOrdenada();
    void muestraBloque(const sendalia::LineasBloque& b);

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
};
