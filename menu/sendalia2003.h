#pragma once
// The main screen: created first, it fixes the settings, the theme and the
// texts every later screen uses, then shows either the animated scene or
// the static menu of doors. Each door opens one browsing screen.

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>

#include "menu/escena.h"

class QPushButton;
class QTimer;
struct Tema;

namespace ui {
class Servicios;
}

// A label that reports clicks and the mouse over it.
class Rotulo final : public QLabel {
    Q_OBJECT
public:
    explicit Rotulo(QWidget* padre);
signals:
    void pulsado();
    void encima();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// The static menu's background: a tiled picture on which the figure, the
// door and the zoom are drawn. What is drawn vanishes when the screen is
// shown again, as a window's canvas did.
class LienzoMenu final : public QWidget {
    Q_OBJECT
public:
    explicit LienzoMenu(QWidget* padre);
    void EstableceFondo(const QImage& fondo);
    // The 1024 x 768 background: `pieza` repeated from the top-left corner
    // over black. It is painted by a texture brush, and made as a picture
    // only when something is first drawn on it.
    void EstableceMosaico(const QImage& pieza);
    // A transparent 1024 x 768 layer, likewise made only when drawn on.
    void EstableceTransparente();
    void Limpia();
    QImage Copia(const QRect& r) const;
    void Dibuja(const QPoint& p, const QImage& imagen);
    // Puts back what `Copia` saved, transparent pixels included.
    void Restaura(const QPoint& p, const QImage& guardado);
    void DibujaEstirado(const QRect& destino, const QImage& imagen);
    const QImage& Imagen() const {
        asegura();
        return capa_;
    }
signals:
    void encima();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void asegura() const;
    mutable QImage fondo_;
    mutable QImage capa_;
    QImage pieza_;
    QBrush brochaPieza_;
    bool perezoso_ = false; // the background is made when first drawn on
    bool transparente_ = false;
};

class Tform0 final : public QWidget {
    Q_OBJECT
public:
    // `escena` builds the animated scene; empty: the static menu only.
    Tform0(ui::Servicios& servicios, FabricaEscena escena);
    ~Tform0() override;

    // The creation handler; `parametros` is the command line without the
    // program's name.
    void FormCreate(const QStringList& parametros);

    // Doors.
    void LabelCarrerasClick();
    void LabelCatClick();
    void LabelFpSClick();
    void LabelItiClick();
    void LabelFPMClick();
    void LabelFPipClick();
    void LabelProfeClick();
    void LabelCuesBClick();
    void LabelCuesEClick();
    void LabelAsistenteClick();
    void LabelDejarClick();
    void AbrePuerta(QLabel* puerta);
    // True while a chosen door opens; further door clicks are ignored then.
    bool PuertaAbriendose() const;

    // Timers.
    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();
    void TimerAyudaTimer();

    void BotRetroceClick();
    // Showing and activation: closes the splash, restarts the scene; on a
    // showing, with `Terminar` set, asks the exit question.
    void FormShow(bool alMostrarse = true);
    // The exit question; true when the program ends.
    bool FormCloseQuery();
    // Starts the help panel (the animated scene calls it).
    void IniciaAyuda();
    // The help panel is up, or about to show.
    bool AyudaAbierta() const;
    // The modal assistant was closed: the main screen is active again.
    void VuelveDelAsistente();

    // What the animated scene is handed.
    const Tema* TemaActual() const { return tema_; }
    // Whether the settings and the command line ask for the animated scene.
    bool AnimacionPedida() const { return animacion_; }
    const std::map<int, QString>& TextosEscena() const { return textosEscena_; }
    EscenaAnimada* Escena() const { return escena_.get(); }

    int PuertaElegida = 0;

    LienzoMenu* mosaico = nullptr;
    LienzoMenu* capaPuerta = nullptr; // over the door labels
    QLabel* ImageTodo = nullptr;
    QLabel* Imagefaraon = nullptr;
    QLabel* ImageDejar = nullptr;
    Rotulo* LabelCarreras = nullptr;
    Rotulo* LabelCat = nullptr;
    Rotulo* LabelFpS = nullptr;
    Rotulo* LabelIti = nullptr;
    Rotulo* LabelFPM = nullptr;
    Rotulo* LabelFPip = nullptr;
    Rotulo* LabelProfe = nullptr;
    Rotulo* LabelCuesB = nullptr;
    Rotulo* LabelCuesE = nullptr;
    Rotulo* LabelAsistente = nullptr;
    Rotulo* LabelDejar = nullptr;
    QWidget* Bocadillo1 = nullptr;
    QLabel* LabelBocadillo1 = nullptr;
    QLabel* labelBocadillo2 = nullptr;
    QLabel* LabelCentro = nullptr;
    QLabel* LabelCentro2 = nullptr;
    QLabel* LabelAno = nullptr;
    QLabel* Labelano2 = nullptr;
    QWidget* PanelAyuda = nullptr;
    QLabel* LabelAyu1 = nullptr;
    QLabel* LabelAyu2 = nullptr;
    QLabel* LabelAyu3 = nullptr;
    QLabel* LabelAyu4 = nullptr;
    QLabel* LabelAyu5 = nullptr;
    QLabel* chica = nullptr;
    QPushButton* BotRetroce = nullptr;
    QTimer* piloto = nullptr;
    QTimer* TimerTexto = nullptr;
    QTimer* TimerPuerta = nullptr;
    QTimer* TimerZoom = nullptr;
    QTimer* TimerAyuda = nullptr;

    // The static menu's animation state.
    int Paso = 0;
    int PasoAyuda = 0; // the help panel's typing step
    int Fotograma = 0;
    bool FiguraEnPantalla = false;
    QRect RectFigura;
    int PuertaX = 0;
    int PuertaY = 0;
    int UltimaYPuerta = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void creaComponentes();
    void AsignaTextosMenu();
    bool cargaImagen(const char* nombre, QImage& destino, bool conMensaje);
    void preparaEstatico();
    void abreDestino();
    // Clears what the door and the walking figure drew.
    void borraPuerta();
    void pulsaPuerta(int codigo);
    void restauraPuertas();
    QList<Rotulo*> puertas() const;
    Rotulo* puertaDe(int codigo) const;

    const Tema* tema_ = nullptr;
    bool animacion_ = false;
    std::map<int, QString> textosEscena_;
    ui::Servicios& servicios_;
    FabricaEscena fabrica_;
    std::unique_ptr<EscenaAnimada> escena_;
    QImage fondoFigura_;
    QImage fondoPuerta_;
    bool puertaAbierta_ = false;
    bool preguntando_ = false;
    bool preguntaAbierta_ = false; // the exit question is on the screen
    bool puertaEnEspera_ = false;  // a door opened while the question was up
    bool saliendo_ = false;
};
