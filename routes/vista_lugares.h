#pragma once
// The explorer's places and centres: a region's places (or the Catalonia
// and Madrid area maps), a place's localities, then its centres each
// followed by the titles it teaches; the centres of one title in a region;
// and the print-region picker of a title's print over several regions.

#include "core/enlace.h"
#include "core/lugares.h"
#include "routes/vista_explorador.h"
#include "ui/mapa_centros.h"

#include <QObject>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The view's controls, under their component names.
struct LugaresControles {
    QLabel* mapac = nullptr;
    QLabel* mapam = nullptr;
    QListWidget* listBarcelona = nullptr; // Barcelona's areas, below comarca 37
    QPushButton* BotCerrar = nullptr;
    QListWidget* ListSelLugFP = nullptr;
    QTableWidget* reja = nullptr;
    QPushButton* BotInternetC = nullptr;
    QPushButton* botTelefono = nullptr;
    QWidget* PanelImp = nullptr;
    QLabel* LabelSelCom1 = nullptr;
    QListWidget* ListImp = nullptr;
    QLabel* LabelSelCom2 = nullptr;
    QPushButton* BotAceptar = nullptr;
};

// What the view remembers: the place choice that every map of Spain
// shares, the picker's regions and the grid's titles.
struct LugaresEstado : ui::EleccionLugares {
    // The comarca or zone under the pointer or last clicked.
    int RegionMapa = 1;
    sendalia::SelectorRegiones RegionesImpresion;
    int NumRegionesImpresion = 0;
    // The first region click after browsing by place was chosen.
    bool PrimerClicLugares = false;
    sendalia::LugaresRegion Lugares; // PrimerCodigoRegion, NumLugaresRegion, NombresLugares
    char DigitoTabla = 0, TablaElegida = 0;
    bool MostrarTelefono = false;
    // The title shown in each grid row [1..], 0 for centre and blank rows.
    sendalia::TitulosPorFila TituloDeFila{};
    // The place's listing as the grid last showed it: its rows and their
    // telephones.
    struct {
        sendalia::TablaImpresion lineas{}, telefonos{};
    } Rejilla;
    // The last print: a place's, or a title's centres added region by
    // region while printing.
    sendalia::ListadoImpreso Impreso;
};

class VistaLugares final : public QObject, private LugaresControles, private LugaresEstado {
public:
    // Its controls go on the frame's surface, hidden.
    VistaLugares(MarcoExplorador& marco, QObject* padre);

    const LugaresControles& controles() const { return *this; }
    const LugaresEstado& estado() const { return *this; }
    LugaresEstado& estado() { return *this; }

    // The captions and colours of the language and theme.
    void textos();
    // The area maps' pictures, once the theme's are read.
    void imagenes();
    // Barcelona's areas, once the common data is in.
    void listaAreasBarcelona();

    // Browsing by place: the map of Spain waiting for a region.
    void EntraPorLugares();
    // A region clicked while browsing by place.
    void regionPorLugares(int region);
    void ListSelLugFPClick();
    void botTelefonoMouseUp();
    void BotInternetCMouseUp();
    // Back from the localities to the places.
    void VuelveALugares();
    // One step back while browsing by place; false when the map of Spain was
    // on show, which leaves for the vocational-training menu.
    bool RetrocedeLugaresFP();
    // Vocational training's back button: a step back while browsing by
    // place or from a places list; false, with the grid and area maps put
    // away, when a title's centres were on show.
    bool AtrasFP();
    // The centres of title `titulo` in region `region`, on the grid or
    // (`ModoImpresion`) appended to `Impreso`.
    void CentrosDeTitulo(int region, int titulo);
    // The print button while browsing by place.
    void imprimeCentrosDeLugar();
    // Everything of the view put away, as a title opened from the grid
    // leaves it.
    void oculta();
    // The area maps and Barcelona's areas put away.
    void ocultaMapasDeArea();

    // Hover and clicks on the area maps at picture point (x, y), from 1.
    void mapacMouseMove(int x, int y);
    void mapamMouseMove(int x, int y);
    void mapacClick(int x, int y);
    void mapamClick(int x, int y);
    void listBarcelonaClick();
    void BotCerrarClick();

    // The print-region picker: opened by a title's print over all regions
    // that is too long, which is printed again by `alAceptar` once the
    // regions are accepted.
    void AbreSelectorRegiones(std::function<void()> alAceptar);
    // A region clicked on the map while the picker is open.
    void anadeRegionImpresion(int region);
    void ListImpClick();
    void BotAceptarClick();
    // The regions a title's print covers: the picked ones while the picker
    // is in use, else 1..19.
    std::vector<int> RegionesAImprimir() const;

private:
    void TitulosDeLugar(int fichero, char letra);
    void llenaReja(int n, const std::function<QString(int)>& col0,
                   const std::function<QString(int)>& col1, int arriba, bool soloCentros = false);

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
    sendalia::CentrosDeLugar centros_;
    sendalia::FilasCentros filasCentros_;
    std::function<void()> alAceptar_; // of the open print-region picker
};
