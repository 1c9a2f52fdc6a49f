// The FP Grado Medio screen's maps, places and centres: the hover label,
// a region click by title (the title's centres) or by place (its places,
// or the Catalonia and Madrid area maps), the localities, the centres
// grid, the print-region picker and the place's print.

#include "guidance/mapa2.h"

#include "guidance/mapa2_ayudas.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ui/transicion.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/mapa_centros.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace sendalia;
using namespace gradomedio;
using namespace mapa2;

// Builds the Spain, Catalonia and Madrid maps, the hover label, the Barcelona areas list, the
// places list, the centres grid and the print-region picker, all hidden. This form is installed as
// their event filter so mouse moves over them reach it.
void TForm3::creaLugares() {
    mapa = ui::etiqueta(this, "mapa", QRect(82, 142, 303, 223));
    mapac = ui::etiqueta(this, "mapac", QRect(79, 143, 281, 220));
    mapam = ui::etiqueta(this, "mapam", QRect(79, 143, 281, 220));
    mapa->setCursor(Qt::PointingHandCursor);
    for (QLabel* m : {mapa, mapac, mapam}) {
        m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m->setMouseTracking(true);
        m->installEventFilter(this);
        m->hide();
    }
    PanelMapa =
        ui::etiqueta(this, "PanelMapa", QRect(0, 0, 114, 16), ui::fuente("Arial", 11, true));
    ui::RotuloDeMapa::viste(PanelMapa, PanelMapa->font());
    // The label moves with the pointer over the map, so it must let mouse events through.
    // Otherwise the map would stop receiving moves while the label sits under the pointer.
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelMapa->hide();
    // Under the pointer and to its left, so it never hides the area it names.
    rotulo_ = ui::RotuloDeMapa(PanelMapa, QPoint(-40, 24), AnchoRotuloMapa);

    listBarcelona = ui::lista(this, "listBarcelona", QRect(79, 370, 250, 150));
    listBarcelona->setCursor(Qt::PointingHandCursor);
    listBarcelona->hide();
    BotCerrar = ui::boton(this, "BotCerrar", QRect(335, 370, 100, 30));
    BotCerrar->hide();

    ListSelLugFP = ui::lista(this, "ListSelLugFP", QRect(60, 142, 390, 320),
                             ui::fuentePuntos("Times New Roman", 11));
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->hide();

    // The grid is a child of PanelSelec and spans its width, so it shows only when that panel
    // does.
    reja = ui::rejaCentros(PanelSelec, "reja", QRect(0, 88, PanelSelec->width(), 482), 84);
    reja->setFont(ui::fuentePuntos("Arial", 9));
    reja->setMouseTracking(true);
    reja->viewport()->installEventFilter(this);
    reja->hide();

    std::tie(PanelImp, LabelSelCom1, ListImp, LabelSelCom2, BotAceptar) =
        ui::creaSelectorRegiones(this, {470, 142});

    // The item passed by itemClicked is dropped; each handler reads the list's current row itself.
    connect(listBarcelona, &QListWidget::itemClicked, this, [this] { listBarcelonaClick(); });
    connect(BotCerrar, &QPushButton::clicked, this, &TForm3::BotCerrarClick);
    connect(ListImp, &QListWidget::itemClicked, this, [this] { ListImpClick(); });
    connect(BotAceptar, &QPushButton::clicked, this, &TForm3::BotAceptarClick);
    connect(ListSelLugFP, &QListWidget::itemClicked, this, [this] { ListSelLugFPClick(); });
}

// ---------------------------------------------------------------------------
// Hover.

void TForm3::mapaMouseMove(int x, int y) {
    // The region under the pointer is kept in RegionMapa because mapaClick, which has no
    // coordinates, acts on the last hovered region.
    RegionMapa = RegionEnEspana(x, y);
    rotulo_.muestra(mapa, x, y, ui::texto(NombreRegion(RegionMapa, 47)), AnchoRotuloMapa);
}

void TForm3::mapacMouseMove(int x, int y) {
    // On the Catalonia map RegionMapa holds what rotulo_ reports for the pointer, and mapacClick
    // reads it.
    RegionMapa = rotulo_.sobreCataluna(mapac, x, y);
}

void TForm3::mapamMouseMove(int x, int y) {
    RegionMapa = rotulo_.sobreMadrid(mapam, x, y);
}

// ---------------------------------------------------------------------------
// The map of Spain.

void TForm3::lugaresEnLista(bool nombresCortos) {
    // Place p, counted from 1, becomes row p-1. No row is left current, so imprimeLugar refuses to
    // print until one is picked.
    ListSelLugFP->clear();
    for (int p = 1; p <= Lugares.num; ++p)
        ListSelLugFP->addItem(nombresCortos ? recortada(Lugares.nombres[sz(p)].vista())
                                            : recortada(Lugares.textos[sz(p)].vista()));
    ListSelLugFP->setCurrentRow(-1);
}

void TForm3::mapaClick() {
    // While the print's regions are picked the picker stays on top: the
    // centres panel would hide it until Aceptar.
    if (EligiendoRegiones && !PanelImp->isHidden()) {
        // A click off every region (RegionMapa outside 1..NumRegiones) adds nothing, but the
        // picker is still raised.
        if (RegionMapa >= 1 && RegionMapa <= NumRegiones) {
            PanelMapa->hide();
            RegionElegida = ComarcaElegida = RegionMapa;
            ui::anadeRegionImpresion(RegionesImpresion, ListImp, RegionElegida);
        }
        PanelImp->raise();
        return;
    }
    // The centres panel shows even when the click hit no region.
    mostrar({PanelSelec});
    if (RegionMapa < 1 || RegionMapa > NumRegiones)
        return;
    PanelMapa->hide();
    RegionElegida = ComarcaElegida = RegionMapa;
    // While picking print regions with the picker closed, a click still only adds the region.
    if (EligiendoRegiones) {
        ui::anadeRegionImpresion(RegionesImpresion, ListImp, RegionElegida);
        return;
    }
    // With ImprimiendoGM false, ListSelLugFPClick reads the chosen list row instead of taking row
    // 0.
    ImprimiendoGM = false;
    LugaresDeRegion(RegionElegida, Lugares);
    // When browsing by title, the region's places give the chosen title's centres directly, under
    // heading text 323.
    if (!porLugares_) {
        PanelSelTit->setText(TextoQ(323));
        CentrosDeTitulo();
        return;
    }
    eligeRegion(RegionElegida, true);
    ocultar({mapa, mapac, mapam, listBarcelona, BotCerrar});
    // A region with a single place and no area map skips the list. NombreRegionGM is set first
    // because TitulosDeLugar takes it as the place's name when Lugares.num < 2.
    if (Lugares.num < 2 && !MapaCataluna && !MapaMadrid) {
        NombreRegionGM = QuitaBlancosFinal(Lugares.nombres[1].vista());
        ListSelLugFPClick();
        return;
    }
    lugaresEnLista(false);
    // The Catalonia and Madrid maps take the list's place for choosing an area.
    ListSelLugFP->setVisible(!MapaCataluna && !MapaMadrid);
    if (MapaCataluna)
        mostrar({mapac});
    if (MapaMadrid)
        mostrar({mapam});
    mostrar({BotRetrocederFP});
}

// ---------------------------------------------------------------------------
// Catalonia and Madrid.

void TForm3::mapacClick() {
    const ClicComarca c = eligeComarca(RegionMapa);
    if (c == ClicComarca::Nada)
        return;
    PanelMapa->hide();
    // The Barcelona choice opens its list of areas; any other area lists its centres straight
    // away.
    if (c == ClicComarca::AreasBarcelona)
        mostrar({listBarcelona, BotCerrar});
    else
        ListSelLugFPClick();
}

void TForm3::listBarcelonaClick() {
    if (!eligeAreaBarcelona(listBarcelona->currentRow()))
        return;
    // RegionMapa is made to name the chosen area, as imprimeLugar also does on the Catalonia map.
    RegionMapa = ComarcaElegida;
    ListSelLugFPClick();
}

void TForm3::BotCerrarClick() {
    ocultar({listBarcelona, BotCerrar});
}

void TForm3::mapamClick() {
    if (!eligeZona(RegionMapa))
        return;
    PanelMapa->hide();
    ListSelLugFPClick();
}

// ---------------------------------------------------------------------------
// The print-region picker.

void TForm3::AbreSelectorRegiones() {
    // The Spain map is shown so its clicks can pick regions. EligiendoRegiones sends mapaClick to
    // add them to the picker instead of opening centres.
    ui::abreSelectorRegiones(RegionesImpresion, PanelImp, ListImp);
    mostrar({mapa});
    EligiendoRegiones = true;
}

void TForm3::ListImpClick() {
    // A click on a listed region takes it off the print list.
    ui::quitaRegionImpresion(RegionesImpresion, ListImp);
}

void TForm3::BotAceptarClick() {
    // Accepting prints at once, with the number of regions the picker reports.
    NumRegionesImpresion = ui::aceptaSelectorRegiones(RegionesImpresion, PanelImp, ListImp);
    BotImprimirClick();
}

// ---------------------------------------------------------------------------
// Places and centres.

void TForm3::vaciaReja() {
    ui::avisoEnRejaCentros(reja, QString());
}

void TForm3::llenaReja(int n, const std::function<QString(int)>& col0,
                       const std::function<QString(int)>& col1, int arriba, bool soloCentros) {
    // The transition is prepared before the grid changes and run only after PanelSelec is shown,
    // so it plays between the old and the new content.
    rollo_.Prepara(PanelSelec);
    ui::llenaRejaCentros(reja,
                         ui::filasRejaCentros(
                             n, col0, [&col1](int i) { return col1(i).trimmed(); }, soloCentros),
                         arriba);
    PanelSelec->show();
    rollo_.Ejecuta();
    rollo_.Libera();
}

void TForm3::ListSelLugFPClick() {
    mostrar({PanelSelec, BotRetrocederFP, BotImprimir, BotTelefono});
    // Row 0 is used when there is at most one place or while printing; otherwise the current row,
    // which is -1 when nothing is picked.
    const int fila = Lugares.num < 2 || ImprimiendoGM ? 0 : ListSelLugFP->currentRow();
    const EleccionLugar el =
        EligeLugar(Variante::GradoMedio, estadoLugares(Lugares.primerCodigo), fila);
    anota(el);
    // A choice with file 0 has nothing to list; EligeLugar's result is still recorded first by
    // anota.
    if (el.fichero == 0)
        return;
    TitulosDeLugar(el.fichero, el.letra);
}

void TForm3::TitulosDeLugar(int fichero, char letra) {
    const FuenteCentros f = FuenteDe(Variante::GradoMedio, fichero);
    reuneCentros(Variante::GradoMedio, f, letra, centros_);
    const bool area = hayArea();
    if (MapaMadrid)
        NombreLugar = "Madrid";
    // Outside an area map and localities mode, a place first lists its localities and returns. A
    // later click in that list comes back here to list the titles.
    if (!area && !ModoLocalidades) {
        // First the place's localities.
        const QListWidgetItem* elegido = ListSelLugFP->currentItem();
        eligeLugar(fichero, letra,
                   Lugares.num < 2 ? NombreRegionGM
                   : elegido       ? plataforma::a1252(elegido->text())
                                   : std::string(),
                   true);
        PanelCarSel->setText(recortada(NombreLugar));
        ListSelLugFP->clear();
        for (int l = 1; l <= centros_.numLocalidades(); ++l)
            ListSelLugFP->addItem(recortada(centros_.localidad(l)));
        ListSelLugFP->setCurrentRow(-1);
        mostrar({PanelCarSel, reja, ListSelLugFP});
        return;
    }
    // The row-to-title map is cleared so rows of an earlier listing cannot point at stale titles.
    TituloDeFilaGM.fill(0);
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::GradoMedio, f, centros_, area ? 0 : IndiceLocalidad, 0,
                            impreso_.lineas, telefonos_, TituloDeFilaGM);
    if (MapaCataluna) {
        const auto c = sz(ComarcaElegida);
        // An area number past the names table leaves the heading empty.
        PanelCarSel->setText(c < NombresComarcas.size() ? recortada(NombresComarcas[c].vista())
                                                        : QString());
    } else {
        PanelCarSel->setText(recortada(NombreLugar));
    }
    PanelSelTit->setText(ui::texto(CabeceraFamilias()));
    listSelFP->hide();
    mostrar({PanelCarSel, PanelSelTit});
    reja->show();
    llenaReja(
        r.n, [this](int i) { return ui::texto(impreso_.lineas[sz(i)].vista()); },
        [this](int i) {
            // The phone column is empty unless BotTelefono has switched it on.
            return MostrarTelefono ? ui::texto(telefonos_[sz(i)].vista()) : QString();
        },
        r.filaSuperior);
}

void TForm3::BotTelefonoClick() {
    // The listing is rebuilt through ListSelLugFPClick so the phone column follows the new
    // setting.
    MostrarTelefono = !MostrarTelefono;
    ListSelLugFPClick();
}

void TForm3::CentrosDeTitulo() {
    const CodigoLugar primero = CodigoDeIndice(Lugares.primerCodigo);
    // The places' first code gives the file to read; file 0 means no centres can be read, and
    // nothing changes.
    if (primero.fichero() == 0)
        return;
    sendalia::CentrosDeTitulo(Variante::GradoMedio,
                              FuenteDe(Variante::GradoMedio, primero.fichero()), Lugares,
                              TituloFP2Elegido, filasCentros_);
    listSelFP->hide();
    reja->show();
    TituloDeFilaGM.fill(0);
    if (filasCentros_.num > 0) {
        llenaReja(
            filasCentros_.num,
            [this](int i) { return ui::texto(filasCentros_.texto[sz(i)].vista().substr(0, 44)); },
            [this](int i) { return ui::texto(filasCentros_.segunda[sz(i)].vista()); }, 0, true);
    } else {
        ui::avisoEnRejaCentros(reja, TextoQ(292));
    }
    // Only the questionnaire adds the title and its centres to its print.
    if (!cuestionarioGM_)
        return;
    // The questionnaire's print takes the title and these centres.
    std::vector<std::string> filas;
    for (int i = 1; i <= filasCentros_.num; ++i)
        filas.push_back(
            QuitaBlancosFinal(LineaConTelefono(filasCentros_.texto[sz(i)].vista().substr(0, 44),
                                               filasCentros_.segunda[sz(i)].vista())));
    // With no centres the print carries text 292 instead, as the grid does.
    if (filasCentros_.num == 0)
        filas.emplace_back(Texto(292));
    // The title's name is taken back from PanelCarSel in Windows-1252.
    AnadeCentrosCuestionario(cuestionario_, plataforma::a1252(PanelCarSel->text()), filas);
    mostrar({BotImprimirCuesGM});
}

void TForm3::imprimeLugar() {
    if (MapaCataluna)
        RegionMapa = ComarcaElegida;
    // A place prints once chosen: a row of the places, its localities, or an
    // area of the Catalonia or Madrid map.
    const bool area = hayArea();
    const int fila = ListSelLugFP->currentRow();
    // A listed place prints only once a row is picked, unless there is a single place, an area, or
    // localities mode.
    if (!area && !ModoLocalidades && fila < 0 && Lugares.num >= 2)
        return;
    if (Lugares.num < 1 && !area)
        return;
    int fichero = 0;
    char letra = 0;
    std::string nombre;
    if (area) {
        fichero = ficheroDeArea();
        nombre = nombreDeArea();
    } else if (ModoLocalidades) {
        fichero = CodigoLugar{DigitoTablaLugar, LetraLugar}.fichero();
        letra = LetraLugar;
        nombre = NombreLugar;
    } else {
        // Places listed: the chosen place's listing, never an empty page.
        const int lugar = Lugares.num < 2 ? 1 : fila + 1;
        const CodigoLugar c = CodigoDeLugar(Variante::GradoMedio, Lugares.primerCodigo, lugar);
        fichero = c.fichero();
        letra = c.letra;
        nombre = QuitaBlancosFinal(Lugares.nombres[sz(lugar)].vista());
    }
    if (fichero == 0)
        return;
    const FuenteCentros f = FuenteDe(Variante::GradoMedio, fichero);
    // An area gathers its centres the same way as the on-screen listing, with letter 0; a single
    // place uses reuneLugar.
    if (area)
        reuneCentros(Variante::GradoMedio, f, letra, centros_);
    else
        centros_.reuneLugar(Variante::GradoMedio, f, letra);
    impreso_.lineas.vaciar();
    impreso_.negritas.fill(0);
    telefonos_.vaciar();
    impreso_.lineas[0] = std::string(Texto(289)) + ": " + QuitaBlancosFinal(nombre) + " - " +
                         std::string(ClaseTitulosDeLugar());
    TitulosPorFila titulos{}; // the title of each row is not needed here
    const ResultadoListado r = ListaTitulosDeLugar(Variante::GradoMedio, f, centros_, 0, 0,
                                                   impreso_.lineas, telefonos_, titulos);
    impreso_.n = r.n;
    // A place with no titles prints nothing.
    if (r.n <= 0)
        return;
    // The phone numbers are merged into the lines before printing, since the print takes only the
    // lines.
    JuntaTelefonos(impreso_.lineas, telefonos_, r.n);
    servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, impreso_, true);
    });
}
