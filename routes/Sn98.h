#pragma once
// The study-route explorer: one full-screen window that lives for the whole
// run, a frame and its views. The frame keeps the browsing surface (the
// menu, the title bars, the list panel, the map of Spain with its hover
// label, the region list, the print and back buttons), the help assistant,
// the panel switch and leaving, and sends what a shared control answers to
// the view on show. A view is a class of its own with its controls, state
// and entry, drawn on that surface and reaching the frame through
// `MarcoExplorador` (routes/vista_explorador.h); views never know each
// other:
//   vista_carreras   degrees: the sorted list, its filter, the card, the
//                    universities of a region
//   vista_dobles     double degrees by region and by degree, other studies
//   vista_grados     Grados by branch and a Grado's views
//   vista_artes      arts studies: titles, specialties, places
//   vista_diagrama_grado  the Grado-Master-Doctorate diagram
//   vista_fp         vocational training by family and a title's menu
//   vista_lugares    places and centres, the print-region picker
//   vista_cuestionario  the degree interest questionnaire
// The frame's own sources: Sn98.cpp (creation, texts, menus, back button,
// close), sn98_superficie.cpp (the shared list, region list, map clicks,
// blink and print button), sn98_ayuda.cpp (the help assistant),
// sn98_mapas.cpp (the map of Spain and its hover label).

#include "core/lugares.h"
#include "platform/ui/transicion.h"
#include "routes/mapas_explorador.h"
#include "routes/sn98_datos.h"
#include "routes/sn98_listas.h"
#include "routes/vista_artes.h"
#include "routes/vista_carreras.h"
#include "routes/vista_cuestionario.h"
#include "routes/vista_diagrama_grado.h"
#include "routes/vista_dobles.h"
#include "routes/vista_explorador.h"
#include "routes/vista_fp.h"
#include "routes/vista_grados.h"
#include "routes/vista_lugares.h"
#include "ui/mapa_centros.h"
#include "ui/navegacion.h"
#include "ui/web.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTimer;

namespace plataforma {
class SuperficieImpresion;
}

namespace ui {
class Servicios;
}

// The explorer's controls, under their component names. Tests reach them
// through `TForm1::controles()`, and a view's through the view.
struct Sn98Controles : SuperficieExplorador {
    // Browsing surface.
    QLabel* degradeini = nullptr;
    QLabel* TilIzq = nullptr;
    QLabel* TilDer = nullptr;
    QLabel* LabelAno = nullptr;
    QLabel* LabelAno2 = nullptr;
    // Help assistant.
    QWidget* payuda = nullptr;
    std::array<QLabel*, 9> LabelAyu{}; // [1..8]
    QLabel* chica = nullptr;
    QTimer* TimerAyuda = nullptr;
};

// What the explorer remembers between events. Tests read it, and set up a
// case through it, with `TForm1::estado()`.
struct Sn98Estado : ModosExplorador {
    // The region under the pointer on the map of Spain.
    int RegionMapa = 1;
    // The help's typing step and the chosen title's blinking step.
    int PasoAyuda = 0;
    int ContadorParpadeo = 0;
    bool ParpadeoTituloFP = false; // the vocational title blinks, not the degree
    // The help's lines as they are typed.
    std::array<std::string, 9> LineasAyuda{};
    // The help topic on show; 0 while the panel is hidden.
    int TemaAyuda = 0;
};

class TForm1 final : public QWidget,
                     private Sn98Controles,
                     private Sn98Estado,
                     private MarcoExplorador {
    Q_OBJECT
    ui::Servicios& servicios_;

public:
    // `arranque`: how far the start-up's loading of the explorer's files
    // got, for a window made after it.
    explicit TForm1(ui::Servicios& servicios,
                    std::shared_ptr<const sendalia::EtapaExplorador> arranque = {});

    const Sn98Controles& controles() const { return *this; }
    const Sn98Estado& estado() const { return *this; }
    Sn98Estado& estado() { return *this; }
    VistaLugares& lugares() { return *lugares_; }
    const VistaLugares& lugares() const { return *lugares_; }
    VistaCuestionario& cuestionario() { return *cuestionario_; }
    const VistaCuestionario& cuestionario() const { return *cuestionario_; }
    VistaFP& fp() { return *fp_; }
    const VistaFP& fp() const { return *fp_; }
    VistaArtes& artes() { return *artes_; }
    const VistaArtes& artes() const { return *artes_; }
    VistaDiagramaGrado& diagramaGrado() { return *diagrama_; }
    const VistaDiagramaGrado& diagramaGrado() const { return *diagrama_; }
    VistaGrados& grados() { return *grados_; }
    const VistaGrados& grados() const { return *grados_; }
    VistaCarreras& carreras() { return *carreras_; }
    const VistaCarreras& carreras() const { return *carreras_; }
    VistaDobles& dobles() { return *dobles_; }
    const VistaDobles& dobles() const { return *dobles_; }

    void FormCreate();
    // Start-up without the window: the explorer's files in their order (a
    // missing one reported as its loader does). The window is made on first
    // use by CreaTrasArranque: the creation without the loading, stopping
    // where the loading stopped.
    static void CargaDatosAlArrancar(sendalia::EtapaExplorador& etapa);
    void CreaTrasArranque();
    void FormActivate();
    // The exit question; true when the program is to end.
    bool FormCloseQuery();
    // Set up for the view the request names, before the explorer shows.
    void Abre(const ui::IrExplorador& p);

    // Entry set-ups run before the explorer is shown.
    void BotInformacionClick();

    // Menu.
    void menui5Click();
    void BotRetrocederClick();
    void MuestraSubmenu(QWidget* visible) override;

    // Degrees.
    void ListSelDblClick();
    void TimerParpadeoTimer();
    // A click on the map of Spain at picture point (x, y), from 1.
    void mapaClick(int x, int y);
    void ListComunidadClick();
    void BotImprimirClick();

    // Maps. Hover at picture point (x, y), from 1.
    void mapaMouseMove(int x, int y);
    // The application's hint handler: every hint goes to `PanelMapa`.
    void MuestraHintMapa(const QString& pista);

    // Help assistant.
    void MuestraAyuda(int tema) override;
    void TimerAyudaTimer();
    // A view with no topic of its own hides the panel rather than keep
    // describing the view before it.
    void OcultaAyuda() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Transitions: step 0 of the roll prepares and shows the panel, step 1
    // rolls in what was filled meanwhile; the wipe does it all at once.
    void TransicionRollo(QWidget* panel, int paso) override;
    void TransicionCortina(QWidget* panel) override;
    plataforma::Transicion rollo{plataforma::TipoTransicion::Rollo};
    plataforma::Transicion circle{plataforma::TipoTransicion::Cortina};

    void muestraMapaRegiones() override;
    void creaControles();
    void CargaTextosYDatos();
    void colores();
    void llenaListSel(const std::vector<std::string>& filas) override;
    void ResaltaBoton(QPushButton* b) override;
    void ParpadeaTitulo(bool tituloFP) override;
    void saleDelExplorador() override;
    // Opens a page of the data; nothing for an empty address.
    void abrePagina(const QUrl& url) override;
    // Each topic builds its own controls and captions.
    void creaMapas();
    bool cargado_ = false;
    bool diferida_ = false; // the files were loaded at start-up
    std::shared_ptr<const sendalia::EtapaExplorador> arranque_;

    // The frame as its views see it.
    ui::Servicios& servicios() override { return servicios_; }
    QWidget* ventana() override { return this; }
    const SuperficieExplorador& superficie() const override { return *this; }
    ui::RotuloDeMapa& rotuloMapa() override { return rotulo_; }
    ModosExplorador& modos() override { return *this; }
    QWidget* panelAyuda() override { return payuda; }
    VistaLugares* lugares_ = nullptr;
    VistaCuestionario* cuestionario_ = nullptr;
    VistaFP* fp_ = nullptr;
    // What vocational training asks of the places view.
    void entraPorLugares() override { lugares_->EntraPorLugares(); }
    std::vector<int> regionesAImprimir() const override { return lugares_->RegionesAImprimir(); }
    void abreSelectorRegiones(std::function<void()> alAceptar) override {
        lugares_->AbreSelectorRegiones(std::move(alAceptar));
    }
    void ocultaRejilla() override;
    int tituloDeFilaRejilla(int fila) const override;
    void ocultaLugares() override { lugares_->oculta(); }
    bool retrocedeLugaresFP() override { return lugares_->AtrasFP(); }
    VistaArtes* artes_ = nullptr;
    VistaDiagramaGrado* diagrama_ = nullptr;
    VistaGrados* grados_ = nullptr;
    VistaCarreras* carreras_ = nullptr;
    VistaDobles* dobles_ = nullptr;

    // Maps.
    ui::RotuloDeMapa rotulo_;
    QObject* pistaAplicacion_ = nullptr;
};
