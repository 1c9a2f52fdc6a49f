#pragma once
// The explorer's degree interest questionnaire: statements of qualities and
// of interests, each list scored by group, their average ranked, a group's
// degrees and titles, and the report printed or saved. It is entered from
// outside the explorer and covers the whole window, the frame's help
// assistant typing beside it.

#include "routes/vista_explorador.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QString;
class QWidget;

namespace sendalia {
struct Informe;
}

// The view's controls, under their component names.
struct CuestionarioControles {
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
};

// What the view remembers: the answers and scores of the student at the
// computer, kept until the next one says they are a new student.
struct CuestionarioEstado {
    bool CualidadesRespondidas = false;
    bool InteresesRespondidos = false;
    bool ListaCualidadesActiva = false;
    bool GrabandoInforme = false;
    bool InformeCancelado = false;
    std::vector<bool> SeleccionCualidades, SeleccionIntereses;
    std::array<double, 13> PuntuacionesCualidades{}, PuntuacionesIntereses{}; // [1..12]
    // The group shown at each row of the ranking shown last (from 0).
    std::vector<int> OrdenGrupos;
};

class VistaCuestionario final : public QObject,
                                private CuestionarioControles,
                                private CuestionarioEstado {
public:
    // Its controls go over the frame's whole window, hidden.
    VistaCuestionario(MarcoExplorador& marco, QObject* padre);

    const CuestionarioControles& controles() const { return *this; }
    const CuestionarioEstado& estado() const { return *this; }
    CuestionarioEstado& estado() { return *this; }

    // The captions and colours of the language and theme.
    void textos();

    // The entry: the questionnaire's menu, after asking whether a new
    // student begins when the last one's answers are kept.
    void botSendaliacionClick();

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

private:
    void muestraLista(bool cualidades);
    void puntuaLista(bool cualidades);
    void muestraResultado(const QString& titulo, const std::vector<std::string>& filas);
    void muestraCarrerasGrupo(bool visible);
    void informeCuestionario();
    bool pideNombreInforme();
    bool imprimeInforme(const sendalia::Informe& informe);
    void guardaInforme(const sendalia::Informe& informe);

    MarcoExplorador& marco_;
    QPoint posicionAyuda_; // of the help panel on the browsing surface
};
