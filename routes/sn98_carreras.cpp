// The explorer's university degrees: the sorted list with its type filter,
// the degree card and its blocks, degrees by region and university, the
// university's web page and the print button.

#include "routes/Sn98.h"
#include "ui/controles.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "ui/listados.h"
#include "ui/mapa_centros.h"
#include "ui/servicios.h"
#include "ui/web.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

using namespace sendalia;

void TForm1::llenaListSel(const std::vector<std::string>& filas) {
    ListSel->clear();
    for (const auto& f : filas)
        ListSel->addItem(ui::texto(f));
    // The old scroll position would be clamped to the new list's end.
    ListSel->scrollToTop();
}

void TForm1::ListaCarrerasOrdenada() {
    const int tipo = FiltroTipoCarrera ? std::max(0, BotSelcar->currentIndex()) : 0;
    if (AyudaTipoCarrera && tipo >= 1 && tipo <= 3)
        MuestraAyuda(tipo == 1 ? 10 : tipo == 2 ? 11 : 13);
    const ListaCarreras l = sendalia::ListaCarrerasOrdenada(tipo);
    CarreraDeFila = l.carreras;
    ListSel->setCursor(Qt::PointingHandCursor);
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    llenaListSel(l.filas);
    const int arriba = std::clamp(PosicionListaCarreras, 0, std::max(0, ListSel->count() - 1));
    if (ListSel->count() > 0)
        ListSel->scrollToItem(ListSel->item(arriba), QAbstractItemView::PositionAtTop);
    ListaSeleccionable = true;
    PanelCarSel->setText(
        ui::texto(TituloListaCarreras(static_cast<int>(l.filas.size()), tipo == 0)));
}

void TForm1::MenuCarUni1Click() {
    MuestraAyuda(12);
    TimerParpadeo->stop();
    ModoOtrasCarreras = ModoFP = false;
    MuestraSubmenu(nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelMenu, PanelCar})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Panelinicio, PanelSel, PanelSelTit, PanelCarSel, ListSel, BotSelcar, BitRetroSelCar})
        w->show();
    PanelSelTit->clear();
    if (!ModoAsistente)
        ListSel->setFocus();
    ListaCarrerasOrdenada();
}

void TForm1::BotSelcarChange(int /*indice*/) {
    // The chosen type stays for the rest of the run.
    AyudaTipoCarrera = true;
    FiltroTipoCarrera = true;
    ListaCarrerasOrdenada();
}

void TForm1::ListSelDblClick() {
    if (artes_->webArtesClick())
        return;
    ListSel->setCursor(Qt::ForbiddenCursor);
    if (!ListaSeleccionable && !ListaDeUniversidad)
        return;
    // Only a row the click selected opens a card, never a degree chosen
    // before.
    const int fila = ListSel->currentRow();
    const auto& carreras = ListaDeUniversidad ? CarreraDeFilaUni : CarreraDeFila;
    if (fila < 0 || fila >= static_cast<int>(carreras.size()) ||
        carreras[static_cast<std::size_t>(fila)] <= 0)
        return;
    MuestraAyuda(14);
    const int arriba = ListSel->indexAt(QPoint(1, 1)).row();
    PosicionListaCarreras = arriba >= 0 && arriba <= NumCarrera ? arriba : 0;
    CarreraElegida = carreras[static_cast<std::size_t>(fila)];
    if (ListaDeUniversidad) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{ListComunidad, BotRetroceder, BotImprimir, BotIntUni})
            w->hide();
        PanelSelTit->clear();
        ListaDeUniversidad = false;
    }
    BotSelcar->hide();
    LabelSeleccion->hide();
    PanelCarSel->show();
    PanelCarSel->setText(ui::texto(
        QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(CarreraElegida)].vista())));
    ListSel->clear();
    PanelCar->show();
    static constexpr int textos[] = {0, 309, 310, 311, 312, 313, 314, 315, 82};
    for (int i = 1; i <= 8; ++i) {
        QPushButton* b = MenuCar[static_cast<std::size_t>(i)];
        b->setText(TextoQ(textos[i]));
        ui::quitaResalte(b);
    }
    ParpadeoTituloFP = false;
    ContadorParpadeo = 0;
    TimerParpadeo->start();
}

void TForm1::TimerParpadeoTimer() {
    const int tituloFP = fp_->estado().TituloFPElegido;
    const PasoParpadeo p = SiguienteParpadeo(ContadorParpadeo);
    ContadorParpadeo = p.contador;
    if (p.visible)
        PanelCarSel->setText(ui::texto(QuitaBlancosFinal(
            ParpadeoTituloFP
                ? TablaFP[static_cast<std::size_t>(std::clamp(tituloFP, 0, 170))].vista()
                : TablaCarrera[static_cast<std::size_t>(std::clamp(CarreraElegida, 0, MaxCarreras))]
                      .vista())));
    else
        PanelCarSel->clear();
    if (p.acabado)
        TimerParpadeo->stop();
}

void TForm1::ResaltaBoton(QPushButton* b) {
    ui::resaltaBoton(b, QColor(128, 0, 128));
}

void TForm1::muestraBloque(const LineasBloque& b) {
    PanelSelTit->setText(ui::texto(b.titulo));
    BotSelcar->hide();
    LabelSeleccion->hide();
    ListSel->show();
    ListSel->clear();
    TransicionRollo(PanelSel, 0);
    llenaListSel(b.lineas);
    TransicionRollo(PanelSel, 1);
    ListaSeleccionable = false;
}

void TForm1::UniversidadClick() {
    ResaltaBoton(MenuCar[1]);
    MuestraAyuda(21);
    ListSel->setFont(ui::fuentePuntos("Courier New", 12));
    muestraBloque(DetalleCarrera(TablaLugar, DatCarUniversidades, false, Bloque::Universidades,
                                 CarreraElegida));
}

void TForm1::RequisitosClick() {
    ResaltaBoton(MenuCar[2]);
    OcultaAyuda();
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    muestraBloque(
        DetalleCarrera(TablaRequisit, DatCarRequisitos, false, Bloque::Requisitos, CarreraElegida));
}

void TForm1::SalidasClick() {
    ResaltaBoton(MenuCar[3]);
    OcultaAyuda();
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    muestraBloque(
        DetalleCarrera(TablaSalidas, DatCarSalidas, false, Bloque::Salidas, CarreraElegida));
}

void TForm1::MenuCar4Click() {
    ResaltaBoton(MenuCar[4]);
    OcultaAyuda();
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    LineasBloque b;
    b.titulo = std::string(Texto(312));
    b.lineas = BloqueAsignaturas(CarreraElegida, false);
    muestraBloque(b);
}

void TForm1::MenuCar5Click() {
    ResaltaBoton(MenuCar[5]);
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    MuestraAyuda(20);
    muestraBloque(DetalleAfines(CarreraElegida, Texto(313), false));
}

void TForm1::MenuCar6Click() {
    ResaltaBoton(MenuCar[6]);
    const ImpresionFicha f = FichaParaImprimir(CarreraElegida);
    // The heading of each block in bold.
    NumLineasImpresion = LlenaBufferImpresion(f.lineas, f.negritas);
    ModoImpresion = false;
    PanelSelTit->clear();
    // Wide columns: a university's row with its mark is 49 characters,
    // which the narrow ones would overprint with the next column.
    servicios_.imprime(this, [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, BufferImpresion, NumLineasImpresion, true);
    });
}

void TForm1::MenuCar7Click() {
    MenuCarUni1Click();
}

void TForm1::MenuCar8Click() {
    TimerParpadeo->stop();
    ListaSeleccionable = false;
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelCarSel->hide();
    PanelSelTit->clear();
    ListSel->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, PanelCar,
                                                      BotSelcar, LabelSeleccion, BitRetroSelCar})
        w->hide();
    MuestraAyuda(1);
    TransicionCortina(PanelMenu);
}

void TForm1::MenuCarUni3Click() {
    MuestraSubmenu(nullptr);
    PanelMenu->hide();
    ModoGrados = true;
    GradosEnLista = false;
    ModoFP = false;
    ModoDobles = false;
    muestraMapaRegiones();
}

// The map of Spain with an empty list beside it, waiting for a region.
void TForm1::muestraMapaRegiones() {
    ListSel->clear();
    PanelSelTit->clear();
    mapa->show();
    MuestraAyuda(31);
    for (QWidget* w :
         std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, BotRetroceder})
        w->show();
}

void TForm1::mapaClick(int x, int y) {
    // The region under the click, as the hover label last named it.
    RegionMapa = RegionEnEspana(x, y);
    EstadoMapa e;
    e.eligiendoRegiones = EligiendoRegiones;
    e.modoFP = ModoFP;
    e.fpPorLugares = FPPorLugares;
    e.artesPlasticas = ModoArtes;
    e.modoGrados = ModoGrados;
    e.modoDobles = ModoDobles;
    const CasoMapa caso = CasoDeClicMapa(RegionMapa, e);
    if (caso == CasoMapa::Nada)
        return;
    RegionElegida = RegionMapa;
    PanelMapa->hide();
    switch (caso) {
    case CasoMapa::Nada:
        return;
    case CasoMapa::Selector:
        lugares_->anadeRegionImpresion(RegionElegida);
        return;
    case CasoMapa::FPLugares:
        lugares_->regionPorLugares(RegionElegida);
        return;
    case CasoMapa::FPTitulos:
        lugares_->CentrosDeTitulo(RegionElegida, fp_->estado().TituloFPElegido);
        return;
    default:
        break;
    }
    MuestraAyuda(15);
    // Ceuta and Melilla have plastic-arts schools of their own; their
    // universities are listed with Andalusia's.
    if (artes_->regionArtesClick(RegionElegida))
        return;
    RegionElegida = RegionDeCarreras(RegionElegida);
    const int region = RegionElegida;
    switch (caso) {
    case CasoMapa::ArtesPlasticas:
        return;
    case CasoMapa::Dobles:
        EntradaDeFila = GruposDeRegion(region);
        if (EntradaDeFila.empty()) {
            ListSel->show();
            ListSel->clear();
            ListSel->addItem(TextoQ(292));
            ListaSeleccionable = false;
            return;
        }
        ListComunidad->clear();
        for (int g : EntradaDeFila)
            ListComunidad->addItem(
                ui::texto(QuitaBlancosFinal(NombresDobles[static_cast<std::size_t>(g)].vista())));
        break;
    default:
        // A region without universities leaves the screen as it was; for
        // Grados it says so in the list.
        EntradaDeFila = UniversidadesDeRegion(region, ModoGrados);
        if (EntradaDeFila.empty() && caso != CasoMapa::Grados)
            return;
        ListComunidad->clear();
        if (EntradaDeFila.empty()) {
            ListComunidad->addItem(TextoQ(292));
            ListaSeleccionable = false;
        }
        for (int u : EntradaDeFila)
            ListComunidad->addItem(
                ui::texto(QuitaBlancosFinal(TablaLugar[static_cast<std::size_t>(u)].vista())));
        break;
    }
    PanelSelTit->setText(ui::texto(NombreRegion(region)));
    mapa->hide();
    lugares_->ocultaMapasDeArea();
    ListComunidad->show();
}

void TForm1::ListComunidadClick() {
    const int fila = ListComunidad->currentRow();
    if (fila < 0)
        return;
    if (artes_->especialidadArtesClick(fila))
        return;
    if (ModoGrados && GradosEnLista) {
        grados_->abreGrado();
        return;
    }
    const bool conGrados = ModoGrados;
    if (!conGrados) {
        BotImprimir->show();
        if (ModoOtrasCarreras) {
            ListSel->show();
            CarreraElegida = fila + 1;
            muestraOtraCarrera();
            return;
        }
        if (ModoDobles) {
            dobles(fila);
            return;
        }
    }
    if (fila >= static_cast<int>(EntradaDeFila.size()))
        return;
    const int u = EntradaDeFila[static_cast<std::size_t>(fila)];
    if (!conGrados) {
        ListaDeUniversidad = true;
        ListSel->setCursor(Qt::PointingHandCursor);
    }
    const ListaUniversidad l = CarrerasDeUniversidad(u, conGrados);
    CarreraDeFilaUni = l.carreras;
    BotIntUni->show();
    UniversidadElegida = u;
    ListSel->setFont(ui::fuentePuntos("Courier New", 10));
    PanelSelTit->setText(ListComunidad->item(fila)->text());
    TransicionRollo(PanelSel, 0);
    ListSel->show();
    llenaListSel(l.filas);
    TransicionRollo(PanelSel, 1);
    BotImprimir->show();
    if (conGrados)
        ListaSeleccionable = false;
}

void TForm1::MenuCarUniDoble2Click() {
    MuestraSubmenu(nullptr);
    PanelMenu->hide();
    GradosEnLista = false;
    ModoDobles = true;
    ModoFP = false;
    muestraMapaRegiones();
}

void TForm1::MenuCarUniDobleClick() {
    MuestraAyuda(14);
    MuestraSubmenu(nullptr);
    GradosEnLista = true;
    ModoDobles = true;
    ModoFP = false;
    PanelMenu->hide();
    TransicionRollo(PanelSel, 0);
    ListSel->clear();
    PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit, ListSel, BotRetroceder})
        w->show();
    EntradaDeFila = CarrerasConDobles();
    ListComunidad->clear();
    for (int d : EntradaDeFila)
        ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(d)].vista())));
    ListComunidad->show();
    TransicionRollo(PanelSel, 1);
}

void TForm1::dobles(int fila) {
    if (fila >= static_cast<int>(EntradaDeFila.size()))
        return;
    const int elegido = EntradaDeFila[static_cast<std::size_t>(fila)];
    const bool imprimir = ImprimirDobles;
    ImprimirDobles = false;
    if (GradosEnLista) {
        LabelSeleccion->setText(TextoQ(241) + QStringLiteral(" ") + TextoQ(443));
        LabelSeleccion->show();
    }
    const VistaDobles v = DoblesElegidos(elegido, GradosEnLista);
    std::vector<std::string> lineas;
    for (const auto& l : v.lineas)
        lineas.push_back(l.texto);
    if (imprimir) {
        const std::vector<std::string> impresas = ImpresionDobles(v.linea5, lineas);
        ModoImpresion = true;
        servicios_.imprime(this, [&](plataforma::SuperficieImpresion& s) {
            return ImprimeListaTexto(s, impresas, 7);
        });
        ModoImpresion = false;
        return;
    }
    TransicionRollo(PanelSel, 0);
    ListSel->setFont(ui::fuentePuntos("Times New Roman", 10));
    ListSel->clear();
    if (GradosEnLista) {
        PanelSelTit->setText(TextoQ(241) + QString(26, QLatin1Char(' ')) + TextoQ(242));
        // Group names in red over the degrees in black.
        for (const auto& l : v.lineas) {
            auto* item = new QListWidgetItem(ui::texto(l.texto), ListSel);
            item->setForeground(l.grupo ? QColor(Qt::red) : QColor(Qt::black));
        }
    } else {
        PanelSelTit->setText(TextoQ(242));
        llenaListSel(lineas);
    }
    ListSel->show();
    PanelSelTit->show();
    TransicionRollo(PanelSel, 1);
    ListaSeleccionable = false;
}

void TForm1::menui6Click() {
    MuestraAyuda(23);
    ModoOtrasCarreras = true;
    MuestraSubmenu(nullptr);
    PanelMenu->hide();
    PanelFP->hide();
    ListSel->clear();
    PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, ListSel, PanelSelTit})
        w->show();
    ListComunidad->clear();
    for (int k = 1; k <= std::clamp(NumOtros, 0, 1000); ++k)
        ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaOtros[static_cast<std::size_t>(k)].vista())));
    ListComunidad->show();
    BotRetroceder->show();
    ListaSeleccionable = true;
}

void TForm1::muestraOtraCarrera() {
    PanelSelTit->setText(TextoQ(312));
    ListSel->setFont(ui::fuentePuntos("Courier New", 10));
    ListSel->show();
    TransicionRollo(PanelSel, 0);
    llenaListSel(BloqueOtrasCarreras(CarreraElegida));
    TransicionRollo(PanelSel, 1);
    ListaSeleccionable = false;
}

void TForm1::BotIntUniMouseUp() {
    abrePagina(WebDeUniversidad(UniversidadElegida));
}

void TForm1::abrePagina(const QUrl& url) {
    servicios_.abreWeb(url);
}

void TForm1::BotImprimirClick() {
    if (ModoDobles) {
        ImprimirDobles = true;
        ListComunidadClick();
        ImprimirDobles = false;
        return;
    }
    if (FPPorLugares) {
        lugares_->imprimeCentrosDeLugar();
        return;
    }
    if (ListComunidad->currentRow() < 0)
        return;
    if (ModoOtrasCarreras) {
        CarreraElegida = ListComunidad->currentRow() + 1;
        const std::vector<std::string> lineas = ImpresionOtraCarrera(CarreraElegida);
        ModoImpresion = false;
        servicios_.imprime(this, [&](plataforma::SuperficieImpresion& s) {
            return ImprimeListaTexto(s, lineas, 5);
        });
        return;
    }
    std::vector<std::string> filas;
    for (int i = 0; i < ListSel->count(); ++i)
        filas.push_back(plataforma::a1252(ListSel->item(i)->text()));
    const std::vector<std::string> lineas = ImpresionUniversidad(UniversidadElegida, filas);
    ModoImpresion = true;
    servicios_.imprime(
        this, [&](plataforma::SuperficieImpresion& s) { return ImprimeListaTexto(s, lineas, 6); });
    ModoImpresion = false;
}
