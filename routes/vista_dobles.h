#pragma once
// The explorer's double degrees, by region (the groups a region's
// universities offer) or by degree, and the other careers with their
// subjects; each with its print.

#include "routes/vista_explorador.h"

#include <QObject>

#include <vector>

class QPushButton;

// The view's controls, under their component names: its two entries in the
// menu's double-degree submenu.
struct DoblesControles {
    QPushButton* MenuCarUniDoble = nullptr;  // by degree
    QPushButton* MenuCarUniDoble2 = nullptr; // by region
};

// What the view remembers between events.
struct DoblesEstado {
    // The next row shown is printed instead.
    bool ImprimirDobles = false;
    // The other career chosen, from 1.
    int CarreraElegida = 0;
    // The group or degree of each row of the region list.
    std::vector<int> EntradaDeFila;
};

class VistaDobles final : public QObject, private DoblesControles, private DoblesEstado {
public:
    // Its entries go on the frame's double-degree submenu.
    VistaDobles(MarcoExplorador& marco, QObject* padre);

    const DoblesControles& controles() const { return *this; }
    const DoblesEstado& estado() const { return *this; }
    DoblesEstado& estado() { return *this; }

    // The captions of the language.
    void textos();

    // By region: the map, then a region's groups (false when it has none,
    // which the list says).
    void MenuCarUniDoble2Click();
    bool muestraGrupos(int region);
    // By degree: the degrees that have double degrees.
    void MenuCarUniDobleClick();
    // The double degrees of row `fila` of the region list; the print button
    // prints them instead.
    void dobles(int fila);
    void imprimeDobles();

    // Other careers: their list, the subjects of row `fila`, the print.
    void menui6Click();
    void muestraOtraCarrera(int fila);
    void imprimeOtraCarrera();

private:
    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
};
