#pragma once
// The game's main window (`TMainForm`): the drawing surface with its frame
// timer, the dashboard, the message display, the questionnaire panel, the
// closing list and the form timers. The game itself is `juego::Partida`;
// this window feeds it input and frames and carries out its requests.

#include "game/partida.h"
#include "game/viaje.h"
#include "game/vista.h"
#include "platform/dx/entrada.h"
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"
#include "platform/dx/superficie.h"
#include "platform/dx/temporizador.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QScrollBar;
class QTableWidget;
class TDsFancyButton;
class TFocusPanel;
class TLEDLabel;
class TNeatoMeter;
class TShadowButton;

// Names the program. No display name is set: Qt would add it after every
// caption ("Bachillerato [Pause] — Bachillerato").
void PrepararAplicacion();

// `DXDraw`: shows the surface's front picture over its whole area.
class VistaJuego final : public QWidget {
    Q_OBJECT
public:
    explicit VistaJuego(dx::Superficie& s, QWidget* padre);
    // A picture shown instead of the surface (the fade), null for none.
    QImage superpuesta;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    dx::Superficie& superficie_;
    juego::PintorVista pintor_;
};

class TMainForm final : public QWidget, private juego::AccionesJuego {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* padre = nullptr);
    ~TMainForm() override;

    void FormCreate();
    // Runs once the window is first shown or activated (closes the splash).
    std::function<void()> alMostrar;

    void IniciarJuego();
    void TerminarJuego();
    void MostrarCuestionario(bool abrir, int serie);

    // Handlers.
    void DXTimerTimer();
    void reponerClick();
    void listClick(int serie, int fila, int columna);
    void continuarClick();
    void TimerExplicaTimer();
    void TimerCarbuTimer();
    void TimerAvisoTimer();
    void ContadorTimer();
    void ScrollFacilChange(int posicion);
    void acabarClick() { TerminarJuego(); }
    void finTTimer();

    bool HaySonido = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // What the game asks.
    void tocarSonido(const QString& nombre) override;
    void fundirPaleta(QRgb color, int ms) override;
    void pausa(int ms) override;
    void abrirCuestionario(int serie) override { MostrarCuestionario(true, serie); }
    void nivelCarburante(int porcentaje) override;
    void empezarExplicacion() override;
    void avisoCarburante(bool suficiente) override;
    void ledVidas(const QString& texto) override;
    void ledMuertos(const QString& texto) override;
    void iniciarJuego() override { IniciarJuego(); }
    void acabarEscenaFin(bool jefeDerrotado) override;

    void crearControles();
    void refrescarRejilla(int serie);
    void ponerLed(const std::string& texto);
    void dibujarFlecha(int fotograma);
    void activarTimer(bool si);
    void actualizarTimer();
    QString viaje(int linea) const;

    sendalia::Idioma idioma_;
    juego::TextosViaje textos_;
    dx::ListaImagenes imagenes_;
    dx::ListaImagenes tablero_;
    dx::ListaOndas ondas_;
    std::unique_ptr<dx::ReproductorOndas> reproductor_;
    dx::Entrada entrada_;
    dx::Superficie superficie_{juego::AnchoJuego, juego::AltoJuego};
    dx::TemporizadorFrames DXTimer;
    bool timerHabilitado_ = false;
    bool activa_ = true;
    std::unique_ptr<juego::Partida> partida_;
    juego::Mecanografo mecanografo_;
    int FotogramaAviso = -1;
    QString titulo_;
    bool mostrada_ = false;
    std::string textoLed_;
    // Keys pressed since the last frame read the input, and releases held
    // back until a frame has seen the press.
    std::vector<int> pulsadasSinLeer_;
    std::vector<int> soltarTrasFrame_;

    VistaJuego* DXDraw = nullptr;
    QWidget* PanelTablero = nullptr;
    QLabel* LabelScore = nullptr;
    TLEDLabel* LEDmuertos = nullptr;
    QLabel* LabelVidas = nullptr;
    TLEDLabel* LEDVidas = nullptr;
    QLabel* LabelDificultad = nullptr;
    QLabel* Labelfacil = nullptr;
    QScrollBar* ScrollFacil = nullptr;
    TDsFancyButton* botReponer = nullptr;
    TNeatoMeter* nivel = nullptr;
    QLabel* labelAviso = nullptr;
    QLabel* flecha_ = nullptr;
    TShadowButton* acabar = nullptr;
    TFocusPanel* panelled = nullptr;
    TLEDLabel* led = nullptr;
    QWidget* panelCarbu = nullptr;
    QLabel* LabelPincha = nullptr;
    TShadowButton* Continuar = nullptr;
    std::array<QTableWidget*, 3> listas_{};
    QLabel* PanelFalta = nullptr;
    QListWidget* List0 = nullptr;
    QTimer TimerCarbu, TimerExplica, TimerAviso, Contador, finT;
};
