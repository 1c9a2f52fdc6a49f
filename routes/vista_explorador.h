#pragma once
// What a view of the explorer may ask of the frame that holds it. The views
// draw on the frame's browsing surface, beside what the frame keeps there
// (the title bars, the list panel, the map of Spain, the print button), and
// never know each other: what one needs of another goes through the frame.

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QUrl;
class QWidget;

namespace ui {
class RotuloDeMapa;
class Servicios;
} // namespace ui

// Pointer moves and left presses on the maps it watches stop at the map and
// go to its handlers, in picture pixels from 1; a move over any other widget
// it watches puts the map label away.
class FiltroMapas final : public QObject {
public:
    using Manejador = std::function<void(int x, int y)>;
    FiltroMapas(QObject* padre, QWidget* rotulo) : QObject(padre), rotulo_(rotulo) {}
    void vigila(QWidget* mapa, Manejador mueve, Manejador pulsa);
    void vigila(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Mapa {
        const QObject* mapa;
        Manejador mueve, pulsa;
    };
    std::vector<Mapa> mapas_;
    QWidget* rotulo_;
};

// The frame's controls that every view draws on or beside.
struct SuperficieExplorador {
    QWidget* Panelinicio = nullptr;
    QWidget* PanelMenu = nullptr;
    QLabel* PanelSelTit = nullptr;
    QWidget* PanelSel = nullptr;
    QListWidget* ListSel = nullptr;
    QLabel* mapa = nullptr;
    QPushButton* BotImprimir = nullptr;
    // The vocational-training menu: by title, by place, back.
    QWidget* PanelFP = nullptr;
    // The main menu's entries and the submenu panels a view hides or
    // shows on its way in and out.
    QPushButton* MenuCarUni1 = nullptr;
    QPushButton* menuCarUni3 = nullptr;
    QPushButton* Menui3 = nullptr;
    QPushButton* menui2 = nullptr;
    QPushButton* Menui4 = nullptr;
    QPushButton* menui6 = nullptr;
    QPushButton* menui5 = nullptr;
    QWidget* PanelMenu3 = nullptr;
    QPushButton* menunuevo0 = nullptr;
    QPushButton* menunuevo1 = nullptr;
    // The name of the chosen study over the list, the region list beside
    // the map, the back button under them and the map's hover label.
    QLabel* PanelCarSel = nullptr;
    QListWidget* ListComunidad = nullptr;
    QPushButton* BotRetroceder = nullptr;
    QLabel* PanelMapa = nullptr;
    // Blinks the chosen title's caption.
    QTimer* TimerParpadeo = nullptr;
    // Prints the list on show in Grados and the arts.
    QPushButton* BotImprimirN = nullptr;
    // The arts submenu, which holds the arts view's entries.
    QWidget* PanelMenu4 = nullptr;
    QLabel* LabelSeleccion = nullptr; // the note under the list of double degrees by degree
    QPushButton* BotIntUni = nullptr; // the web page of the university whose list is on show
    QWidget* PanelMenu2 = nullptr;    // the double-degree submenu
};

// Which view is on show, and what the frame's shared controls answer to
// there: the map of Spain's clicks, the back and print buttons.
struct ModosExplorador {
    // The region last clicked on the map of Spain.
    int RegionElegida = 0;
    bool ListaSeleccionable = false;
    bool ModoGrados = false;
    bool GradosEnLista = false;
    bool ModoDobles = false;
    bool ModoOtrasCarreras = false;
    bool ModoFP = false;
    bool ModoArtes = false;
    // A centres search appends to the print instead of showing.
    bool ModoImpresion = false;
    // Vocational training browsed by place: a region click lists its places.
    bool FPPorLugares = false;
    // The print-region picker is open, or a title's print covers its regions.
    bool EligiendoRegiones = false;
    // The places' grid names a title in its rows: a double click opens it.
    bool RejillaConTitulos = false;
    bool ListaDeUniversidad = false; // the list is a university's: a row opens a degree's card
};

class MarcoExplorador {
public:
    virtual ui::Servicios& servicios() = 0;
    // The window the view's prints and dialogs belong to.
    virtual QWidget* ventana() = 0;
    virtual const SuperficieExplorador& superficie() const = 0;
    // The help assistant types topic `tema`.
    virtual void MuestraAyuda(int tema) = 0;
    // Step 0 prepares and shows `panel`, step 1 rolls in what was filled.
    virtual void TransicionRollo(QWidget* panel, int paso) = 0;
    // A page of the data; nothing for an empty address.
    virtual void abrePagina(const QUrl& url) = 0;
    // The label that names what the pointer is over on any map.
    virtual ui::RotuloDeMapa& rotuloMapa() = 0;
    // The view on show and the shared controls' answers, which every view
    // reads and sets on its way in and out.
    virtual ModosExplorador& modos() = 0;
    // Marks the menu button of the choice on show.
    virtual void ResaltaBoton(QPushButton* b) = 0;
    // Back to the program's menu, the explorer hidden.
    virtual void saleDelExplorador() = 0;
    // The help assistant's panel, which a full-window view lays over itself.
    virtual QWidget* panelAyuda() = 0;
    // Vocational training by place: the map of Spain waits for a region.
    virtual void entraPorLugares() = 0;
    // The regions a title's print covers: the picked ones, else 1..19.
    virtual std::vector<int> regionesAImprimir() const = 0;
    // The print-region picker opens; `alAceptar` runs once it is accepted.
    virtual void abreSelectorRegiones(std::function<void()> alAceptar) = 0;
    // The places' grid put away.
    virtual void ocultaRejilla() = 0;
    // The title of the grid's row `fila` (from 0); 0 for any other row.
    virtual int tituloDeFilaRejilla(int fila) const = 0;
    // Everything of the places put away, as a title opened from the grid leaves them.
    virtual void ocultaLugares() = 0;
    // Vocational training's back button through the places' views; false
    // when the title's menu is next, the grid and area maps put away.
    virtual bool retrocedeLugaresFP() = 0;
    // The help panel put away, for a view with no topic of its own.
    virtual void OcultaAyuda() = 0;
    // Shows one of the main menu's submenus, or none.
    virtual void MuestraSubmenu(QWidget* visible) = 0;
    // The list panel's list holds `filas`, shown from the top.
    virtual void llenaListSel(const std::vector<std::string>& filas) = 0;
    // Shows `panel` with the wipe.
    virtual void TransicionCortina(QWidget* panel) = 0;
    // The map of Spain, the list beside it empty.
    virtual void muestraMapaRegiones() = 0;
    // The chosen degree's (or vocational title's) name blinks over the list.
    virtual void ParpadeaTitulo(bool tituloFP) = 0;

protected:
    ~MarcoExplorador() = default;
};
