#pragma once
// The study-route explorer: one full-screen window that lives for the whole
// run, a frame and its views. The frame keeps the browsing surface (the
// menu, the title bars, the list panel, the map of Spain with its hover
// label, the print and back buttons), the help assistant, the panel switch
// and leaving; a view is a class of its own with its controls, state and
// entry, drawn on that surface and reaching the frame through
// `MarcoExplorador` (routes/vista_explorador.h): places and centres
// (routes/vista_lugares.*). The topics not yet made views are spread over
// the frame's sources: Sn98.cpp (creation, menus, back button, close),
// sn98_carreras.cpp (degrees), sn98_ayuda.cpp (help and printing),
// sn98_cuestionario.cpp (interest questionnaire), sn98_grados.cpp (Grados),
// sn98_artes.cpp (arts studies), sn98_mapas.cpp (the map of Spain),
// sn98_fp.cpp (vocational training by family).

#include "core/lugares.h"
#include "platform/ui/transicion.h"
#include "routes/artes.h"
#include "routes/mapas_explorador.h"
#include "routes/sn98_listas.h"
#include "routes/vista_carreras.h"
#include "routes/vista_dobles.h"
#include "routes/vista_explorador.h"
#include "routes/vista_lugares.h"
#include "ui/mapa_centros.h"
#include "ui/navegacion.h"
#include "ui/web.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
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
namespace sendalia {
struct Informe;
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
    QWidget* PanelMenu4 = nullptr;
    QPushButton* BotArtesPlas = nullptr;
    QPushButton* BotMusica = nullptr;
    QPushButton* BotDanza = nullptr;
    QPushButton* BotDramatico = nullptr;
    // Vocational training: by title, by place, back.
    QLabel* LabelFP = nullptr;
    QPushButton* menuFP3 = nullptr;
    // Help assistant.
    QWidget* payuda = nullptr;
    std::array<QLabel*, 9> LabelAyu{}; // [1..8]
    QLabel* chica = nullptr;
    QTimer* TimerAyuda = nullptr;

    // Interest questionnaire.
    QWidget* Panelcon = nullptr;
    QLabel* degradecon = nullptr;
    QLabel* TilIzqC = nullptr;
    QLabel* TilDerC = nullptr;
    QWidget* PanelMenuCon = nullptr;
    QPushButton* Menucua = nullptr;
    QPushButton* MenuGus = nullptr;
    QPushButton* MenuMedia = nullptr;
    QPushButton* MenuRetroCon = nullptr;
    QListWidget* ListCua = nullptr;
    QListWidget* Listint = nullptr;
    QPushButton* VerResul = nullptr;
    QPushButton* revisa = nullptr;
    QPushButton* acabarCua = nullptr;
    QPushButton* ImpResul = nullptr;
    QPushButton* grabar = nullptr;
    QLabel* PanelResCon = nullptr;
    QListWidget* ListResul = nullptr;
    QLabel* PanelListCon = nullptr;
    QListWidget* ListCarreras = nullptr;
    QLabel* LabelAviso = nullptr;

    // Grados.
    QComboBox* ComboNuevas = nullptr;
    QPushButton* BotUni = nullptr;
    QPushButton* BotReq = nullptr;
    QPushButton* BotFPGrados = nullptr;
    QPushButton* BotPonde = nullptr;
    QPushButton* BotCorte = nullptr;

    // Arts studies and the Grado-Master-Doctorate diagram.
    QPushButton* BotArtesTit = nullptr;
    QPushButton* BotArtesEsp = nullptr;
    QPushButton* BotArtesLug = nullptr;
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

    // Vocational training by family.
    QPushButton* MenuFP1 = nullptr;
    QPushButton* MenuFP2 = nullptr;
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

// What the explorer remembers between events. Tests read it, and set up a
// case through it, with `TForm1::estado()`.
struct Sn98Estado : ModosExplorador {
    // The region under the pointer on the map of Spain.
    int RegionMapa = 1;
    // The help's typing step and the chosen title's blinking step.
    int PasoAyuda = 0;
    int ContadorParpadeo = 0;
    // Degrees.
    int TituloFPElegido = 0; // the vocational title whose centres a region click lists
    int CarreraElegida = 0;
    int PosicionListaFP = 0;
    std::vector<int> CarreraDeFila;
    std::array<std::string, 9> LineasAyuda{};
    // The help topic on show; 0 while the panel is hidden.
    int TemaAyuda = 0;

    // Interest questionnaire.
    bool CualidadesRespondidas = false;
    bool InteresesRespondidos = false;
    bool ListaCualidadesActiva = false;
    bool GrabandoInforme = false;
    bool InformeCancelado = false;
    std::vector<bool> SeleccionCualidades, SeleccionIntereses;
    std::array<double, 13> PuntuacionesCualidades{}, PuntuacionesIntereses{}; // [1..12]
    // The group shown at each row of the ranking shown last (from 0).
    std::vector<int> OrdenGrupos;

    // Arts studies.
    sendalia::Arte ArteElegido = sendalia::Arte::Ninguna;
    std::array<std::string, sendalia::MaxNombresEspecialidad> NombresEspecialidad{};
    int UltimaEspecialidad = sendalia::EspecialidadesPlasticas - 1;
    int NumArtesPlas = 0, NumMusica = 0, NumDanza = 0, NumDramatico = 0;
    int PasoGrado = 0;

    // Vocational training by family.
    int IndiceListaFP = 0;        // families row clicked, 1-based
    std::vector<int> IndiceOrden; // families row (0-based) -> family
    bool ParpadeoTituloFP = false;
    int FilaFamiliaResaltada = 0, FilaTituloResaltada = 0;
    int TituloRejilla = 0;
    // The title on show came from a grid: no family was chosen for it.
    bool TituloSinFamilia = false;
    bool MostrarTodoFP = false;
};

class TForm1 final : public QWidget,
                     private Sn98Controles,
                     private Sn98Estado,
                     private MarcoExplorador {
    Q_OBJECT
    ui::Servicios& servicios_;

public:
    explicit TForm1(ui::Servicios& servicios);

    const Sn98Controles& controles() const { return *this; }
    const Sn98Estado& estado() const { return *this; }
    Sn98Estado& estado() { return *this; }
    VistaLugares& lugares() { return *lugares_; }
    const VistaLugares& lugares() const { return *lugares_; }
    VistaCarreras& carreras() { return *carreras_; }
    const VistaCarreras& carreras() const { return *carreras_; }
    VistaDobles& dobles() { return *dobles_; }
    const VistaDobles& dobles() const { return *dobles_; }

    void FormCreate();
    // Start-up without the window: the explorer's files in their order (a
    // missing one reported as its loader does). The window is made on first
    // use by CreaTrasArranque: the creation without the loading, stopping
    // where the loading stopped.
    static void CargaDatosAlArrancar();
    void CreaTrasArranque();
    void FormActivate();
    // The exit question; true when the program is to end.
    bool FormCloseQuery();
    // Set up for the view the request names, before the explorer shows.
    void Abre(const ui::IrExplorador& p);

    // Entry set-ups run before the explorer is shown.
    void BotInformacionClick();
    void botSendaliacionClick();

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

    // Interest questionnaire.
    void MenuCuaClick();
    void MenuGusClick();
    void MenuMediaClick();
    void MenuRetroConClick();
    // A click on row `fila` (from 0) of the qualities list, after it toggled.
    void ListCuaClick(int fila);
    // Enter toggles the focused item of either list.
    void ListCuaKeyPress();
    void ListintKeyPress();
    void verresulClick();
    void revisaClick();
    void acabarCuaClick();
    void ListResulClick(int fila);
    void ListResulMouseMove(int y);
    void PanelListConMouseMove();
    void PanelconMouseMove();
    void ListCarrerasClick();
    void PanelListConClick();
    void IMpResulClick();
    void grabarClick();

    // Grados.
    void menunuevo1Click();
    void ComboNuevasChange(int indice);
    void BotUniClick();
    void BotReqClick();
    void BotImprimirNClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    void BotFPGradosMouseUp();
    // The Grado of the clicked row of the complete list, with its buttons.
    void abreGrado();
    // Hides the Grado buttons and the branch box on the way out.
    void ocultaGrados();

    // Arts studies.
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    // The print button's arts branch.
    void imprimeArtes();
    // The Grado-Master-Doctorate diagram.
    void menunuevo0Click();
    void BotAvanzaClick();
    void TimergradoTimer();
    void TimerfraseTimer();
    void BotAcabarGClick();
    // Plastic arts answering a click on a specialty of the region list or
    // on the map; false when no plastic-arts list is showing.
    bool especialidadArtesClick(int fila);
    bool regionArtesClick(int region);
    // A double click on a row in arts mode opens its web address; false
    // outside arts mode.
    bool webArtesClick();
    // The back button leaves the arts views.
    void dejaArtes();

    // Maps. Hover at picture point (x, y), from 1.
    void mapaMouseMove(int x, int y);
    // The application's hint handler: every hint goes to `PanelMapa`.
    void MuestraHintMapa(const QString& pista);

    // Vocational training by family.
    void menuFP1Click();
    // Pointer over a families row (0-based); a click on one, in the upper
    // or lower half of the list.
    void listSelFPMouseMove(int fila);
    void listSelFPMouseUp(int fila, bool mitadSuperior);
    void ListTitFPMouseMove(int fila);
    void ListTitFPClick(int fila);
    void MenuFPTit1Click();
    void MenuFPTit2Click();
    void MenuFPTit3Click();
    void MenuFPTit4Click();
    void MenuFPTit5Click();
    void MenuFPTitTodoClick();
    void MenuFPTit6Click();
    void MenuFpTit7Click();
    void RetroFPClick();
    void menuFP2Click();
    void BotRetrocederFPClick();
    void menuFP3Click();
    void rejaDblClick(int fila);
    // Kind 1 the map, 2 requirements, 3 jobs and modules, 4 nothing.
    void DetalleTituloFP(bool imprimir, int tipo);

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
    void ParpadeaCarrera() override;
    void saleDelExplorador();
    // Opens a page of the data; nothing for an empty address.
    void abrePagina(const QUrl& url) override;
    // Each topic builds its own controls and captions.
    void creaCuestionario();
    void textosCuestionario();
    void creaGrados();
    void textosGrados();
    void creaArtes();
    void textosArtes();
    void creaMapas();
    void creaFP();
    void textosFP();
    bool cargado_ = false;
    bool diferida_ = false; // the files were loaded at start-up

    // Interest questionnaire.
    void muestraLista(bool cualidades);
    void puntuaLista(bool cualidades);
    void muestraResultado(const QString& titulo, const std::vector<std::string>& filas);
    void muestraCarrerasGrupo(bool visible);
    void informeCuestionario();
    bool pideNombreInforme();
    bool imprimeInforme(const sendalia::Informe& informe);
    void guardaInforme(const sendalia::Informe& informe);
    QPoint posicionAyuda_; // of the help panel on the browsing surface

    // Grados.
    // The Grado of the selected row of the complete list; 0 without one.
    int gradoDeFilaElegida() const;
    void muestraVistaGrado(const std::vector<std::string>& lineas, const char* fuente, int puntos);

    // Arts studies.
    void abreArte(sendalia::Arte a);
    sendalia::ListaArte listaArte() const;
    void llenaListaArtes(const std::vector<std::string>& lineas);
    void hintArtes();
    void muestraGrado();
    std::unique_ptr<sendalia::AnimacionGrado> animacion_;

    // The frame as its views see it.
    ui::Servicios& servicios() override { return servicios_; }
    QWidget* ventana() override { return this; }
    const SuperficieExplorador& superficie() const override { return *this; }
    ui::RotuloDeMapa& rotuloMapa() override { return rotulo_; }
    ModosExplorador& modos() override { return *this; }
    VistaLugares* lugares_ = nullptr;
    VistaCarreras* carreras_ = nullptr;
    VistaDobles* dobles_ = nullptr;

    // Maps.
    ui::RotuloDeMapa rotulo_;
    QObject* pistaAplicacion_ = nullptr;

    // Vocational training by family.
    int familiaElegida() const;
    void muestraLineasFP(const std::vector<std::string>& lineas, bool courier);
    void muestraMapaFP();
    int AltoListSelFP = 0; // the designed height, for the full listing
};
