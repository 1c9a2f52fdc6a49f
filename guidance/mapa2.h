#pragma once
// The FP Grado Medio screen: by title (families, a family's titles, the
// chosen title's requirements, jobs and subjects, the map of Spain that
// lists its centres in a region) and by place (map, places, localities or
// the Catalonia and Madrid area maps, the centres grid, a double click to a
// title); the prints; the helicopter that brings the two choice buttons and
// its pilot's bubbles; and the questionnaire from areas to statements to
// titles. What it lists, scores and prints comes from guidance/mapa2_datos
// and core/lugares; this form shows it.

#include "guidance/mapa2_datos.h"
#include "platform/ui/transicion.h"
#include "ui/mapa_centros.h"
#include "ui/navegacion.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

// The map piece's header declares the control classes.
class QTimer;

namespace ui {
class Servicios;
}

// The screen's controls, named as its components.
struct Mapa2Controles {
    QLabel *degradeMapa2 = nullptr, *TilIzq = nullptr, *TilDer = nullptr;
    QLabel *LabelFPGM = nullptr, *LabelAno = nullptr;
    QLabel *LabAyuGM = nullptr, *HeliPeque = nullptr, *he = nullptr;
    QLabel *piloto_ = nullptr, *bocadillo_ = nullptr; // what the pilot draws
    QPushButton *botTit2 = nullptr, *botLug2 = nullptr, *botSalir = nullptr;
    QLabel *mapa = nullptr, *mapac = nullptr, *mapam = nullptr, *PanelMapa = nullptr;
    QListWidget* listBarcelona = nullptr;
    QPushButton* BotCerrar = nullptr;
    QWidget* PanelSelec = nullptr;
    QLabel *PanelCarSel = nullptr, *PanelSelTit = nullptr;
    QTableWidget* reja = nullptr;
    QListWidget *listSelFP = nullptr, *ListTitFP = nullptr, *ListFPExpli = nullptr;
    QLabel* Labeltitulo = nullptr;
    QListWidget* ListSelLugFP = nullptr;
    QPushButton *BotRequisitos = nullptr, *BotPuesto = nullptr, *botAsig = nullptr;
    QPushButton *BotRetrocederFP = nullptr, *BotImprimir = nullptr, *BotTelefono = nullptr;
    QWidget* PanelImp = nullptr;
    QLabel *LabelSelCom1 = nullptr, *LabelSelCom2 = nullptr;
    QListWidget* ListImp = nullptr;
    QPushButton* BotAceptar = nullptr;
    // The questionnaire.
    QListWidget *ListGM = nullptr, *ListGM2 = nullptr, *ListPeque = nullptr;
    QPushButton *BitFleGMde = nullptr, *BitFleGMiz = nullptr;
    QPushButton *BotSalirCues = nullptr, *BotImprimirCuesGM = nullptr;
    QTimer *heli = nullptr, *piloto = nullptr, *TimerVuela = nullptr, *TimerAyu = nullptr,
           *TimerParpadeo = nullptr, *TimerReduce = nullptr;
};

class TForm3 final : public QWidget, private Mapa2Controles, private ui::EleccionLugares {
    Q_OBJECT
public:
    explicit TForm3(ui::Servicios& servicios);

    void FormCreate();
    // Shown by navigation: the helicopter, the questionnaire, or the
    // choice buttons at once.
    void Abre(const ui::IrFPGradoMedio& p);
    // The region of the last click on the map of Spain.
    int regionElegida() const { return RegionElegida; }

    // The handlers, as the controls run them.
    void heliTimer();
    void pilotoTimer();
    void TimerVuelaTimer();
    void TimerAyuTimer();
    void botTit2Click();
    void botLug2Click();
    void botSalirClick();
    void listSelFPMouseDown(int fila, bool mitadSuperior);
    void ListTitFPMouseMove(int fila);
    void ListTitFPClick(int fila);
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void mapaMouseMove(int x, int y);
    void mapacMouseMove(int x, int y);
    void mapamMouseMove(int x, int y);
    void mapaClick();
    void mapacClick();
    void mapamClick();
    void listBarcelonaClick();
    void BotCerrarClick();
    void ListImpClick();
    void BotAceptarClick();
    void ListSelLugFPClick();
    void BotTelefonoClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();
    void rejaDblClick(int fila);
    void TimerParpadeoTimer();
    // The questionnaire.
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void ListGMClick();
    void ListPequeClick();
    void TimerReduceTimer();
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();

    const Mapa2Controles& controles() const { return *this; }
    int tituloElegido() const { return TituloFP2Elegido; }
    // The place or title listing last shown or printed.
    const sendalia::ListadoImpreso& impreso() const { return impreso_; }
    bool porLugares() const { return porLugares_; }
    bool enCuestionario() const { return cuestionarioGM_; }
    bool primeraVez() const { return primeraVez_; }
    const sendalia::ListadoImpreso& impresoCuestionario() const { return cuestionario_; }
    // The helicopter, the pilot and the short flight to their ends (tests).
    void TerminaIntroduccion();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void creaControles();
    void creaLugares();
    void creaCuestionario();
    void textos();
    void borraBocadillo();
    void dibujaBocadillo(int fase, QPoint p);
    void arrancaPiloto(QPoint inicio, bool enVuelo);
    void deslizaAyuda(const QString& texto, int arriba);
    // The hint goes, sliding or not, when the view it spoke about does.
    void quitaAyuda();
    // The questionnaire's hint for the step on show.
    void ayudaPasoGM();
    void paraIntroduccion();
    void muestraLineas(const std::vector<std::string>& lineas, int titulo);
    void vaciaReja();
    void llenaReja(int n, const std::function<QString(int)>& col0,
                   const std::function<QString(int)>& col1, int arriba, bool soloCentros = false);
    void CentrosDeTitulo();
    void TitulosDeLugar(int fichero, char letra);
    void imprimeLugar();
    void imprimeTitulo();
    void AbreSelectorRegiones();
    void llenaFamilias();
    void lugaresEnLista(bool nombresCortos);
    void iniciaCuestionario();
    void llenaAreas();
    void muestraResultado();
    void vueloCorto(int fase);
    void Sale();

    ui::Servicios& servicios_;

    // By title and by place.
    bool porLugares_ = false; // the place way, else by title
    int TituloFP2Elegido = 0;
    int IndiceListaFP = 0;
    std::vector<int> IndiceOrdenFP2; // row (0-based) -> family
    int PosicionListaFP2 = 0;
    int familiaElegida_ = 0;
    int filaTitulo_ = 0; // hover row of the title pop-up, 1-based
    int altoListSelFP_ = 0;
    int TituloRejilla = 0;
    // The grid lists titles (a place's) whose double click opens one; the
    // title on show was opened so.
    bool RejillaConTitulos = false, TituloDesdeRejilla = false;
    bool ListaFijada = false; // a click froze the hover on the families
    int ContadorParpadeo = 0; // the chosen title's blinking step
    int RegionMapa = 0;       // the area under the pointer on the map on show

    // Places.
    sendalia::LugaresRegion Lugares;
    sendalia::CentrosDeLugar centros_;
    sendalia::FilasCentros filasCentros_;
    sendalia::TitulosPorFila TituloDeFilaGM{};
    bool MostrarTelefono = true;
    std::string NombreRegionGM;
    sendalia::SelectorRegiones RegionesImpresion;
    int NumRegionesImpresion = 0;
    bool EligiendoRegiones = false;
    bool ImprimiendoGM = false;
    // The listing on show or printed, and the telephones of its centre rows.
    sendalia::ListadoImpreso impreso_;
    sendalia::TablaImpresion telefonos_{};
    ui::RotuloDeMapa rotulo_;

    // The introduction.
    gradomedio::Helicoptero heli_;
    QSize guardado_; // width of botLug2, height of botTit2, as made
    bool volando_ = false;
    int fotograma_ = 0;
    QPoint inicioPiloto_;
    bool pilotoEnVuelo_ = false;
    int faseBocadillo_ = 0;
    bool bocadilloVisible_ = false;
    int movimientosVuelo_ = 0;
    // The families' hint not shown yet since the introduction or a title
    // opened from the grid.
    bool primeraVez_ = false;
    ui::Vuelta vuelta_ = ui::Vuelta::Habitual;
    // The grid's roll when a listing replaces another.
    plataforma::Transicion rollo_{plataforma::TipoTransicion::Rollo};

    // The questionnaire.
    bool cuestionarioGM_ = false; // it runs
    bool FrasesGMVisibles = false, TitulosGMVisibles = false, TituloGMMostrado = false;
    std::vector<int> AreasElegidasGM;
    std::vector<int> frasesListadas_; // statements of ListGM2's rows
    std::vector<gradomedio::FilaResultado> resultado_;
    int pasoReduce_ = 0;
    sendalia::ListadoImpreso cuestionario_; // its print, built step by step
};
