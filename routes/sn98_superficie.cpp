// The explorer's shared list, region list, map of Spain and print button,
// each answering for the view on show, the list filling and the blinking
// of the chosen title that the views share.

#include "routes/Sn98.h"
#include "ui/controles.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "core/lugares.h"
#include "ui/mapa_centros.h"
#include "ui/servicios.h"
#include "ui/web.h"

#include <QLabel>
#include <QListWidget>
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

void TForm1::ListSelDblClick() {
    if (artes_->webArtesClick())
        return;
    carreras_->abreFicha();
}

void TForm1::TimerParpadeoTimer() {
    const int tituloFP = fp_->estado().TituloFPElegido;
    const PasoParpadeo p = SiguienteParpadeo(ContadorParpadeo);
    ContadorParpadeo = p.contador;
    if (p.visible)
        PanelCarSel->setText(ui::texto(QuitaBlancosFinal(
            ParpadeoTituloFP
                ? TablaFP[static_cast<std::size_t>(std::clamp(tituloFP, 0, 170))].vista()
                : TablaCarrera[static_cast<std::size_t>(
                                   std::clamp(carreras_->estado().CarreraElegida, 0, MaxCarreras))]
                      .vista())));
    else
        PanelCarSel->clear();
    if (p.acabado)
        TimerParpadeo->stop();
}

void TForm1::ParpadeaTitulo(bool tituloFP) {
    ParpadeoTituloFP = tituloFP;
    ContadorParpadeo = 0;
    TimerParpadeo->start();
}

void TForm1::ResaltaBoton(QPushButton* b) {
    ui::resaltaBoton(b, QColor(128, 0, 128));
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
        if (!dobles_->muestraGrupos(region))
            return;
        break;
    default:
        if (!carreras_->muestraUniversidades(region))
            return;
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
            dobles_->muestraOtraCarrera(fila);
            return;
        }
        if (ModoDobles) {
            dobles_->dobles(fila);
            return;
        }
    }
    carreras_->universidadDeFila(fila);
}

void TForm1::abrePagina(const QUrl& url) {
    servicios_.abreWeb(url);
}

void TForm1::BotImprimirClick() {
    if (ModoDobles) {
        dobles_->imprimeDobles();
        return;
    }
    if (FPPorLugares) {
        lugares_->imprimeCentrosDeLugar();
        return;
    }
    if (ListComunidad->currentRow() < 0)
        return;
    if (ModoOtrasCarreras) {
        dobles_->imprimeOtraCarrera();
        return;
    }
    carreras_->imprimeUniversidad();
}
