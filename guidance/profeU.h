#pragma once
// The professions questionnaire: long statements answered one at a time,
// short statements in pages, the favourite, then the two best activities,
// the professions of the favourite and the studies that lead to them.
// What it deals, scores, lists and prints comes from
// guidance/profesiones_datos; this form shows it.

#include "guidance/profesiones_datos.h"
#include "ui/navegacion.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

namespace plataforma {
class SuperficieImpresion;
}
namespace ui {
class Servicios;
}

// The screen's controls, named as its components.
struct ProfeControles {
    QLabel *degradeMapa2 = nullptr, *TilIzq = nullptr, *TilDer = nullptr;
    QListWidget* ListCues = nullptr;
    QWidget* PanelFrase = nullptr;
    QLabel *LabelFrase0 = nullptr, *LabelFrase = nullptr;
    QPushButton *BotSi = nullptr, *BotNo = nullptr;
    QWidget* PanelSelTit0 = nullptr;
    QLabel* LabelTit0 = nullptr;
    QListWidget* ListSel = nullptr;
    QPushButton *BotFraRet = nullptr, *BotFraSig = nullptr, *BotAcabar = nullptr, *BotImp = nullptr;
    QWidget* PanelResul = nullptr;
    QLabel *LabelTitulo = nullptr, *LabelTit1 = nullptr, *Labeltit2 = nullptr, *LabelTit3 = nullptr,
           *LabelActi = nullptr, *LabelTitExpli = nullptr;
    QListWidget *ListResulProf = nullptr, *ListResulAct = nullptr, *ListResProf = nullptr;
    QTextEdit* ListTit = nullptr;
    QTimer *TimerFrase = nullptr, *TimerAyu = nullptr, *TimerAyu0 = nullptr;
};

class Tprofe final : public QWidget, private ProfeControles {
    Q_OBJECT
public:
    // `datos`: the tables its start-up step read; none before FormCreate.
    explicit Tprofe(ui::Servicios& servicios,
                    std::shared_ptr<const profesiones::DatosProfesiones> datos = nullptr);

    // Reads its own tables, then sets the window up (tests).
    void FormCreate();
    // Start-up reads the screen's files into `datos`; the window, made on
    // first use with them, then skips them.
    static void CargaDatosAlArrancar(profesiones::DatosProfesiones& datos);
    void CreaTrasArranque();
    // Every entry starts the questionnaire again.
    void Abre(const ui::IrProfesiones&) { BotCuestioClick(); }

    // The handlers, as the controls run them.
    void BotCuestioClick();
    void PasaFrase(bool si);
    void ListCuesClick(int fila);
    void BotFraSigClick();
    void BotFraRetClick();
    void ListSelClick(int fila);
    void TimerFraseTimer();
    void TimerAyuTimer();
    void TimerAyu0Timer();
    void entraRotuloPagina();
    // Hover and click on the result lists, by row (1 the header).
    void ListResulProfMouseMove(int fila);
    void ListResulActMouseMove(int fila);
    void ListResulProfMouseUp(int fila);
    void ListResulActMouseUp(int fila);
    void PanelResulMouseMove();
    void degradeMapa2MouseMove();
    void ListTitMouseDown();
    void BotImpClick();
    void BotAcabarClick();
    // True when the window was left (yes, or the assistant's way out).
    bool FormCloseQuery();

    const ProfeControles& controles() const { return *this; }
    int paginaActual() const { return PaginaActual; }
    const profesiones::Paginas& paginas() const { return paginas_; }
    const std::vector<int>& frasesMarcadas() const { return FrasesMarcadas; }
    const std::vector<profesiones::Puntuada>& resultado() const { return ActividadesResultado; }
    int indiceFraseLarga() const { return IndiceFraseLarga; }
    const sendalia::ListadoImpreso& impreso() const { return impreso_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void creaControles();
    void PreparaFrasesCortas();
    void CambiaPagina(int p);
    void CalculaResultados();
    void MuestraEstudios(int fila);
    void MuestraProfesiones(int fila);
    void llenaPagina(int p);
    std::vector<bool> marcasLista(const QListWidget* l) const;
    int cuentaLargas() const;
    void abrePanelFrase();
    void botonesFrase(bool conNo);
    bool sale();
    bool pideNombre();
    void limpiaResultados();

    ui::Servicios& servicios_;
    std::shared_ptr<const profesiones::DatosProfesiones> datos_;
    int IndiceFraseLarga = -2;
    int PaginaActual = 0;
    profesiones::Paginas paginas_;
    std::vector<int> FrasesLargasElegidas;
    std::vector<int> FrasesMarcadas;
    std::vector<profesiones::Puntuada> ActividadesResultado;
    // Profession number of each row of the professions list (row 1 empty).
    std::vector<int> ProfesionesListadas;
    bool ModoRevision = false;
    bool PreguntaDesdeEstudios = false;
    bool MostrarDetalle = false;
    int UltimaFilaProf = 1, UltimaFilaAct = 1;
    bool ListaFijada = false;          // a click froze the hover on a result list
    sendalia::ListadoImpreso impreso_; // the last print
    int topeFrase_ = 0, altoFrase_ = 0;
};
