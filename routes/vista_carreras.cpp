#include "routes/vista_carreras.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "routes/sn98_listas.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/servicios.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace sendalia;

VistaCarreras::VistaCarreras(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    BotSelcar = new QComboBox(s_.PanelSel);
    BotSelcar->setObjectName(QStringLiteral("BotSelcar"));
    BotSelcar->setGeometry(250, 478, 290, 30);
    BitRetroSelCar = ui::boton(s_.Panelinicio, "BitRetroSelCar", QRect(60, 680, 150, 40));

    PanelCar = ui::panel(s_.Panelinicio, "PanelCar", QRect(60, 142, 340, 8 * 44 + 12));
    for (int i = 1; i <= 8; ++i) {
        const QByteArray n = "MenuCar" + QByteArray::number(i);
        MenuCar[static_cast<std::size_t>(i)] =
            ui::boton(PanelCar, n.constData(), QRect(6, 6 + 44 * (i - 1), 328, 40));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{BotSelcar, BitRetroSelCar, PanelCar})
        w->hide();

    connect(BotSelcar, &QComboBox::activated, this, [this](int i) { BotSelcarChange(i); });
    connect(MenuCar[1], &QPushButton::clicked, this, [this] { UniversidadClick(); });
    connect(MenuCar[2], &QPushButton::clicked, this, [this] { RequisitosClick(); });
    connect(MenuCar[3], &QPushButton::clicked, this, [this] { SalidasClick(); });
    connect(MenuCar[4], &QPushButton::clicked, this, [this] { MenuCar4Click(); });
    connect(MenuCar[5], &QPushButton::clicked, this, [this] { MenuCar5Click(); });
    connect(MenuCar[6], &QPushButton::clicked, this, [this] { MenuCar6Click(); });
    connect(MenuCar[7], &QPushButton::clicked, this, [this] { MenuCar7Click(); });
    connect(MenuCar[8], &QPushButton::clicked, this, [this] { MenuCar8Click(); });
    connect(BitRetroSelCar, &QPushButton::clicked, this, [this] { MenuCar8Click(); });
}

void VistaCarreras::textos() {
    BitRetroSelCar->setText(TextoQ(82));
    s_.BotIntUni->setText(TextoQ(230));
    s_.BotIntUni->setToolTip(TextoQ(231));
    ui::colorFondo(PanelCar, QColor(ColorArena));
    ui::colorFondo(BotSelcar, QColor(ColoresTema.ColorPanelTitulo));
    ui::colorTexto(BotSelcar, QColor(ColoresTema.ColorTextoTitulo));
    for (int i = 1; i <= 8; ++i)
        MenuCar[static_cast<std::size_t>(i)]->setFont(ui::fuentePuntos("Times New Roman", 12));
}

void VistaCarreras::llenaFiltro() {
    BotSelcar->clear();
    BotSelcar->setPlaceholderText(ui::texto(QuitaBlancosFinal(TablaRequisit[13].vista())));
    for (int t : {333, 334, 335, 336})
        BotSelcar->addItem(TextoQ(t));
    BotSelcar->setCurrentIndex(-1);
}

void VistaCarreras::vuelveAlPrincipio() {
    PosicionListaCarreras = 0;
}

void VistaCarreras::ListaCarrerasOrdenada() {
    const int tipo = FiltroTipoCarrera ? std::max(0, BotSelcar->currentIndex()) : 0;
    if (AyudaTipoCarrera && tipo >= 1 && tipo <= 3)
        marco_.MuestraAyuda(tipo == 1 ? 10 : tipo == 2 ? 11 : 13);
    const ListaCarreras l = sendalia::ListaCarrerasOrdenada(tipo);
    CarreraDeFila = l.carreras;
    QListWidget* const lista = s_.ListSel;
    lista->setCursor(Qt::PointingHandCursor);
    lista->setFont(ui::fuentePuntos("Times New Roman", 12));
    marco_.llenaListSel(l.filas);
    const int arriba = std::clamp(PosicionListaCarreras, 0, std::max(0, lista->count() - 1));
    if (lista->count() > 0)
        lista->scrollToItem(lista->item(arriba), QAbstractItemView::PositionAtTop);
    marco_.modos().ListaSeleccionable = true;
    s_.PanelCarSel->setText(
        ui::texto(TituloListaCarreras(static_cast<int>(l.filas.size()), tipo == 0)));
}

void VistaCarreras::MenuCarUni1Click() {
    marco_.MuestraAyuda(12);
    s_.TimerParpadeo->stop();
    ModosExplorador& m = marco_.modos();
    m.ModoOtrasCarreras = m.ModoFP = false;
    marco_.MuestraSubmenu(nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelMenu, PanelCar})
        w->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{s_.Panelinicio, s_.PanelSel, s_.PanelSelTit,
                                         s_.PanelCarSel, s_.ListSel, BotSelcar, BitRetroSelCar})
        w->show();
    s_.PanelSelTit->clear();
    if (!ModoAsistente)
        s_.ListSel->setFocus();
    ListaCarrerasOrdenada();
}

void VistaCarreras::BotSelcarChange(int /*indice*/) {
    // The chosen type stays for the rest of the run.
    AyudaTipoCarrera = true;
    FiltroTipoCarrera = true;
    ListaCarrerasOrdenada();
}

void VistaCarreras::abreFicha() {
    QListWidget* const lista = s_.ListSel;
    ModosExplorador& m = marco_.modos();
    lista->setCursor(Qt::ForbiddenCursor);
    if (!m.ListaSeleccionable && !m.ListaDeUniversidad)
        return;
    // Only a row the click selected opens a card, never a degree chosen
    // before.
    const int fila = lista->currentRow();
    const auto& carreras = m.ListaDeUniversidad ? CarreraDeFilaUni : CarreraDeFila;
    if (fila < 0 || fila >= static_cast<int>(carreras.size()) ||
        carreras[static_cast<std::size_t>(fila)] <= 0)
        return;
    marco_.MuestraAyuda(14);
    const int arriba = lista->indexAt(QPoint(1, 1)).row();
    PosicionListaCarreras = arriba >= 0 && arriba <= NumCarrera ? arriba : 0;
    CarreraElegida = carreras[static_cast<std::size_t>(fila)];
    if (m.ListaDeUniversidad) {
        for (QWidget* w : std::initializer_list<QWidget*>{s_.ListComunidad, s_.BotRetroceder,
                                                          s_.BotImprimir, s_.BotIntUni})
            w->hide();
        s_.PanelSelTit->clear();
        m.ListaDeUniversidad = false;
    }
    BotSelcar->hide();
    s_.LabelSeleccion->hide();
    s_.PanelCarSel->show();
    s_.PanelCarSel->setText(ui::texto(
        QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(CarreraElegida)].vista())));
    lista->clear();
    PanelCar->show();
    static constexpr int textos[] = {0, 309, 310, 311, 312, 313, 314, 315, 82};
    for (int i = 1; i <= 8; ++i) {
        QPushButton* b = MenuCar[static_cast<std::size_t>(i)];
        b->setText(TextoQ(textos[i]));
        ui::quitaResalte(b);
    }
    marco_.ParpadeaTitulo(false);
}

void VistaCarreras::muestraBloque(const LineasBloque& b) {
    s_.PanelSelTit->setText(ui::texto(b.titulo));
    BotSelcar->hide();
    s_.LabelSeleccion->hide();
    s_.ListSel->show();
    s_.ListSel->clear();
    marco_.TransicionRollo(s_.PanelSel, 0);
    marco_.llenaListSel(b.lineas);
    marco_.TransicionRollo(s_.PanelSel, 1);
    marco_.modos().ListaSeleccionable = false;
}

void VistaCarreras::UniversidadClick() {
    marco_.ResaltaBoton(MenuCar[1]);
    marco_.MuestraAyuda(21);
    s_.ListSel->setFont(ui::fuentePuntos("Courier New", 12));
    muestraBloque(DetalleCarrera(TablaLugar, DatCarUniversidades, false, Bloque::Universidades,
                                 CarreraElegida));
}

void VistaCarreras::RequisitosClick() {
    marco_.ResaltaBoton(MenuCar[2]);
    marco_.OcultaAyuda();
    s_.ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    muestraBloque(
        DetalleCarrera(TablaRequisit, DatCarRequisitos, false, Bloque::Requisitos, CarreraElegida));
}

void VistaCarreras::SalidasClick() {
    marco_.ResaltaBoton(MenuCar[3]);
    marco_.OcultaAyuda();
    s_.ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    muestraBloque(
        DetalleCarrera(TablaSalidas, DatCarSalidas, false, Bloque::Salidas, CarreraElegida));
}

void VistaCarreras::MenuCar4Click() {
    marco_.ResaltaBoton(MenuCar[4]);
    marco_.OcultaAyuda();
    s_.ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    LineasBloque b;
    b.titulo = std::string(Texto(312));
    b.lineas = BloqueAsignaturas(CarreraElegida, false);
    muestraBloque(b);
}

void VistaCarreras::MenuCar5Click() {
    marco_.ResaltaBoton(MenuCar[5]);
    s_.ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    marco_.MuestraAyuda(20);
    muestraBloque(DetalleAfines(CarreraElegida, Texto(313), false));
}

void VistaCarreras::MenuCar6Click() {
    marco_.ResaltaBoton(MenuCar[6]);
    const ImpresionFicha f = FichaParaImprimir(CarreraElegida);
    // The heading of each block in bold.
    Impreso = ListadoDeLineas(f.lineas, f.negritas);
    marco_.modos().ModoImpresion = false;
    s_.PanelSelTit->clear();
    // Wide columns: a university's row with its mark is 49 characters,
    // which the narrow ones would overprint with the next column.
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, Impreso, true);
    });
}

void VistaCarreras::MenuCar7Click() {
    MenuCarUni1Click();
}

void VistaCarreras::MenuCar8Click() {
    s_.TimerParpadeo->stop();
    marco_.modos().ListaSeleccionable = false;
    s_.ListSel->setCursor(Qt::ForbiddenCursor);
    s_.PanelCarSel->hide();
    s_.PanelSelTit->clear();
    s_.ListSel->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{s_.PanelSel, s_.PanelSelTit, s_.ListSel, PanelCar,
                                         BotSelcar, s_.LabelSeleccion, BitRetroSelCar})
        w->hide();
    marco_.MuestraAyuda(1);
    marco_.TransicionCortina(s_.PanelMenu);
}

void VistaCarreras::MenuCarUni3Click() {
    marco_.MuestraSubmenu(nullptr);
    s_.PanelMenu->hide();
    ModosExplorador& m = marco_.modos();
    m.ModoGrados = true;
    m.GradosEnLista = false;
    m.ModoFP = false;
    m.ModoDobles = false;
    marco_.muestraMapaRegiones();
}

bool VistaCarreras::muestraUniversidades(int region) {
    ModosExplorador& m = marco_.modos();
    // A region without universities leaves the screen as it was; for
    // Grados it says so in the list.
    EntradaDeFila = UniversidadesDeRegion(region, m.ModoGrados);
    if (EntradaDeFila.empty() && !m.ModoGrados)
        return false;
    QListWidget* const lista = s_.ListComunidad;
    lista->clear();
    if (EntradaDeFila.empty()) {
        lista->addItem(TextoQ(292));
        m.ListaSeleccionable = false;
    }
    for (int u : EntradaDeFila)
        lista->addItem(
            ui::texto(QuitaBlancosFinal(TablaLugar[static_cast<std::size_t>(u)].vista())));
    return true;
}

void VistaCarreras::universidadDeFila(int fila) {
    if (fila >= static_cast<int>(EntradaDeFila.size()))
        return;
    ModosExplorador& m = marco_.modos();
    const int u = EntradaDeFila[static_cast<std::size_t>(fila)];
    const bool conGrados = m.ModoGrados;
    if (!conGrados) {
        m.ListaDeUniversidad = true;
        s_.ListSel->setCursor(Qt::PointingHandCursor);
    }
    const ListaUniversidad l = CarrerasDeUniversidad(u, conGrados);
    CarreraDeFilaUni = l.carreras;
    s_.BotIntUni->show();
    UniversidadElegida = u;
    s_.ListSel->setFont(ui::fuentePuntos("Courier New", 10));
    s_.PanelSelTit->setText(s_.ListComunidad->item(fila)->text());
    marco_.TransicionRollo(s_.PanelSel, 0);
    s_.ListSel->show();
    marco_.llenaListSel(l.filas);
    marco_.TransicionRollo(s_.PanelSel, 1);
    s_.BotImprimir->show();
    if (conGrados)
        m.ListaSeleccionable = false;
}

void VistaCarreras::BotIntUniMouseUp() {
    marco_.abrePagina(WebDeUniversidad(UniversidadElegida));
}

void VistaCarreras::imprimeUniversidad() {
    std::vector<std::string> filas;
    for (int i = 0; i < s_.ListSel->count(); ++i)
        filas.push_back(plataforma::a1252(s_.ListSel->item(i)->text()));
    const std::vector<std::string> lineas = ImpresionUniversidad(UniversidadElegida, filas);
    ModosExplorador& m = marco_.modos();
    m.ModoImpresion = true;
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ImprimeListaTexto(s, lineas, 6);
    });
    m.ModoImpresion = false;
}
