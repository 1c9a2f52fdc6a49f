#pragma once
// The study-route explorer: one full-screen window that lives for the whole
// run. Its browsing surface holds the menu, the degree lists and the degree
// card; the help assistant types a topic beside them. The class is spread
// over several sources by topic: Sn98.cpp (creation, menus, back button,
// close), sn98_carreras.cpp (degrees), sn98_ayuda.cpp (help and printing),
// sn98_cuestionario.cpp (interest questionnaire), sn98_grados.cpp (Grados),
// sn98_artes.cpp (arts studies), sn98_mapas.cpp (maps, places and centres),
// sn98_fp.cpp (vocational training by family).

#include "platform/ui/transicion.h"
#include "routes/sn98_listas.h"
#include "ui/navegacion.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace plataforma {
class SuperficieImpresion;
}

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    TForm1();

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
    void MuestraSubmenu(QWidget* visible);

    // Degrees.
    void MenuCarUni1Click();
    void BotSelcarChange(int indice);
    void ListSelDblClick();
    void TimerParpadeoTimer();
    void UniversidadClick();
    void RequisitosClick();
    void SalidasClick();
    void MenuCar4Click();
    void MenuCar5Click();
    void MenuCar6Click();
    void MenuCar7Click();
    void MenuCar8Click();
    void MenuCarUni3Click();
    // A click on the map of Spain at picture point (x, y), from 1.
    void mapaClick(int x, int y);
    void ListComunidadClick();
    void BotIntUniMouseUp();
    void BotImprimirClick();
    // Double degrees by region and by degree; other careers.
    void MenuCarUniDoble2Click();
    void MenuCarUniDobleClick();
    void menui6Click();

    // Interest questionnaire.

    // Grados.

    // Arts studies.

    // Maps, places and centres.

    // Vocational training by family.

    // Help assistant.
    void MuestraAyuda(int tema);
    void TimerAyudaTimer();

    // Transitions: step 0 of the roll prepares and shows the panel, step 1
    // rolls in what was filled meanwhile; the wipe does it all at once.
    void TransicionRollo(QWidget* panel, int paso);
    void TransicionCortina(QWidget* panel);
    plataforma::Transicion rollo{plataforma::TipoTransicion::Rollo};
    plataforma::Transicion circle{plataforma::TipoTransicion::Cortina};

    // Where printing goes; empty: the print dialog and the chosen printer.
    // The function gets the orientation-neutral surface and prints on it.
    using Impresora =
        std::function<bool(const std::function<bool(plataforma::SuperficieImpresion&)>&)>;
    Impresora impresora;
    // Where a web address goes; empty: the desktop's browser.
    std::function<void(const QUrl&)> abreWeb;

    // Browsing surface.
    QWidget* Panelinicio = nullptr;
    QLabel* degradeini = nullptr;
    QLabel* TilIzq = nullptr;
    QLabel* TilDer = nullptr;
    QLabel* LabelAno = nullptr;
    QLabel* LabelAno2 = nullptr;
    QWidget* PanelMenu = nullptr;
    QPushButton* MenuCarUni1 = nullptr;
    QPushButton* menuCarUni3 = nullptr;
    QPushButton* Menui3 = nullptr;
    QPushButton* menui2 = nullptr;
    QPushButton* Menui4 = nullptr;
    QPushButton* menui6 = nullptr;
    QPushButton* menui5 = nullptr;
    QWidget* PanelMenu2 = nullptr;
    QWidget* PanelMenu3 = nullptr;
    QWidget* PanelMenu4 = nullptr;
    QPushButton* MenuCarUniDoble = nullptr;
    QPushButton* MenuCarUniDoble2 = nullptr;
    QPushButton* menunuevo0 = nullptr;
    QPushButton* menunuevo1 = nullptr;
    QPushButton* BotArtesPlas = nullptr;
    QPushButton* BotMusica = nullptr;
    QPushButton* BotDanza = nullptr;
    QPushButton* BotDramatico = nullptr;
    QLabel* PanelSelTit = nullptr;
    QLabel* PanelCarSel = nullptr;
    QWidget* PanelSel = nullptr;
    QListWidget* ListSel = nullptr;
    QLabel* LabelSeleccion = nullptr;
    QComboBox* BotSelcar = nullptr;
    QPushButton* BitRetroSelCar = nullptr;
    QWidget* PanelCar = nullptr;
    std::array<QPushButton*, 9> MenuCar{}; // [1..8]
    QLabel* mapa = nullptr;
    QLabel* mapac = nullptr;
    QLabel* mapam = nullptr;
    QListWidget* listBarcelona = nullptr; // Barcelona's areas, below comarca 37
    QListWidget* ListComunidad = nullptr;
    QPushButton* BotRetroceder = nullptr;
    QPushButton* BotImprimir = nullptr;
    QPushButton* BotIntUni = nullptr;
    QLabel* PanelMapa = nullptr;
    QTimer* TimerParpadeo = nullptr;
    // Vocational training, not browsable yet: its panel says so and leads
    // back.
    QWidget* PanelFP = nullptr;
    QLabel* LabelFP = nullptr;
    QPushButton* menuFP3 = nullptr;
    // Help assistant.
    QWidget* payuda = nullptr;
    std::array<QLabel*, 9> LabelAyu{}; // [1..8]
    QLabel* chica = nullptr;
    QTimer* TimerAyuda = nullptr;

    // State of the explorer.
    bool ListaSeleccionable = false;
    bool ModoGrados = false;
    bool GradosEnLista = false;
    bool ModoDobles = false;
    bool ImprimirDobles = false;
    bool ModoOtrasCarreras = false;
    bool ModoFP = false;
    bool ModoArtes = false;
    bool ListaDeUniversidad = false;
    int CarreraElegida = 0;
    int UniversidadElegida = 0;
    int PosicionListaCarreras = 1;
    bool FiltroTipoCarrera = false;
    bool AyudaTipoCarrera = false;
    int PosicionListaFP = 0;
    std::vector<int> CarreraDeFila, CarreraDeFilaUni, EntradaDeFila;
    std::array<std::string, 9> LineasAyuda{};

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void muestraMapaRegiones();
    void creaControles();
    void CargaTextosYDatos();
    void colores();
    void llenaListSel(const std::vector<std::string>& filas);
    void muestraBloque(const sendalia::LineasBloque& b);
    void ResaltaBoton(QPushButton* b);
    void ListaCarrerasOrdenada();
    void muestraOtraCarrera();
    void dobles(int fila);
    void saleDelExplorador();
    bool imprime(const std::function<bool(plataforma::SuperficieImpresion&)>& trabajo);
    // Each topic builds its own controls and captions.
    void creaCuestionario();
    void textosCuestionario();
    void creaGrados();
    void textosGrados();
    void creaArtes();
    void textosArtes();
    void creaMapas();
    void textosMapas();
    void creaFP();
    void textosFP();
    bool cargado_ = false;
    bool diferida_ = false; // the files were loaded at start-up

    // Interest questionnaire: state.

    // Grados: state.

    // Arts studies: state.

    // Maps, places and centres: state.

    // Vocational training by family: state.
};
