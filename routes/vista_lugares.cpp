/*
 * Runs vocational training by place. It offers a map of Spain, clickable maps of Catalonia and
 * Madrid, a Barcelona area list, a list of places or their localities, a grid of titles or
 * centres, phone and web buttons, and a picker of regions to print. The constructor builds every
 * control hidden and routes map pointer events through a `FiltroMapas`. The usual path is
 * `EntraPorLugares`, then `regionPorLugares` for the region's places or its map, then
 * `ListSelLugFPClick`, which resolves the place through `EligeLugar`. After that, `TitulosDeLugar`
 * either lists localities first or fills the grid. The vocational-training view's controls are
 * reached only by object name through `hijo`, and the back steps are decided in `AtrasFP` and
 * `RetrocedeLugaresFP`.
 */
#include "routes/vista_lugares.h"

#include "core/bitmapstema.h"
#include "core/enlace.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "routes/fp_familias.h"
#include "routes/mapas_explorador.h"
#include "routes/sn98_listas.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/servicios.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace sendalia;

namespace {

using ui::recortada;

// `findChild` searches all descendants by default and returns null when no widget has the name,
// which is why every caller checks the result.
QWidget* hijo(QWidget* padre, const char* nombre) {
    return padre->findChild<QWidget*>(QString::fromLatin1(nombre));
}

} // namespace

VistaLugares::VistaLugares(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    QWidget* const superficie = s_.Panelinicio;
    // Both maps share one rectangle. `regionPorLugares` shows each one only while its own flag,
    // `MapaCataluna` or `MapaMadrid`, is set.
    mapac = ui::etiqueta(superficie, "mapac", QRect(80, 142, 281, 220));
    mapam = ui::etiqueta(superficie, "mapam", QRect(80, 142, 281, 220));
    listBarcelona = ui::lista(superficie, "listBarcelona", QRect(80, 366, 230, 146));
    for (QWidget* w : std::initializer_list<QWidget*>{mapac, mapam, listBarcelona})
        w->hide();
    BotCerrar = ui::boton(superficie, "BotCerrar", QRect(316, 366, 96, 30));
    BotCerrar->hide();

    ListSelLugFP = ui::lista(superficie, "ListSelLugFP", QRect(60, 142, 340, 360));
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->hide();

    // The grid is as wide as `PanelSel` at the moment of construction and is not resized here if
    // the panel changes later.
    reja = ui::rejaCentros(s_.PanelSel, "reja", QRect(0, 0, s_.PanelSel->width(), 470), 84);
    reja->hide();

    auto boton = [superficie](const char* nombre, const QRect& r) {
        QPushButton* b = ui::boton(superficie, nombre, r);
        b->hide();
        return b;
    };
    // Below the grid: 15 pixels in from its left edge, 10 below it.
    const QPoint bajoReja = s_.PanelSel->pos() + QPoint(15, reja->height() + 10);
    BotInternetC = boton("BotInternetC", QRect(bajoReja, QSize(230, 36)));
    // `right()` is the last pixel column, left + 229, so adding 11 leaves a 10-pixel gap. For
    // example, a left edge at 15 gives right() = 244 and puts the phone button at 255.
    botTelefono =
        boton("botTelefono", QRect(BotInternetC->geometry().right() + 11, bajoReja.y(), 160, 36));

    // The picker's five widgets are unpacked in the order `creaSelectorRegiones` returns them, all
    // placed from the point (420, 142).
    std::tie(PanelImp, LabelSelCom1, ListImp, LabelSelCom2, BotAceptar) =
        ui::creaSelectorRegiones(superficie, {420, 142});

    // The filter is parented to this view and tied to the frame's map caption. Each map gets a
    // move handler, which updates the hovered region, and a click handler, which chooses it.
    auto* filtro = new FiltroMapas(this, marco_.rotuloMapa().etiqueta());
    filtro->vigila(
        mapac, [this](int x, int y) { mapacMouseMove(x, y); },
        [this](int x, int y) { mapacClick(x, y); });
    filtro->vigila(
        mapam, [this](int x, int y) { mapamMouseMove(x, y); },
        [this](int x, int y) { mapamClick(x, y); });
    filtro->vigila(reja->viewport());

    connect(listBarcelona, &QListWidget::itemClicked, this, [this] { listBarcelonaClick(); });
    connect(BotCerrar, &QPushButton::clicked, this, [this] { BotCerrarClick(); });
    connect(ListImp, &QListWidget::itemClicked, this, [this] { ListImpClick(); });
    connect(BotAceptar, &QPushButton::clicked, this, [this] { BotAceptarClick(); });
    connect(ListSelLugFP, &QListWidget::itemClicked, this, [this] { ListSelLugFPClick(); });
    connect(botTelefono, &QPushButton::clicked, this, [this] { botTelefonoMouseUp(); });
    connect(BotInternetC, &QPushButton::clicked, this, [this] { BotInternetCMouseUp(); });
}

void VistaLugares::textos() {
    BotCerrar->setText(TextoQ(13));
    LabelSelCom1->setText(TextoQ(558) + QStringLiteral(" ") + TextoQ(559));
    LabelSelCom2->setText(TextoQ(560) + QStringLiteral(" ") + TextoQ(561));
    BotAceptar->setText(TextoQ(19));
    botTelefono->setText(TextoQ(31));
    BotInternetC->setText(TextoQ(230));
    BotInternetC->setToolTip(TextoQ(231));
    ui::colorFondo(PanelImp, QColor(ColorVerdeAgua));
    ui::fondoLista(ListImp, QColor(ColorVerdeAgua));
    ui::fondoLista(ListSelLugFP, QColor(ColorArena));
    ui::fondoLista(reja, QColor(ColorArena));
    ListSelLugFP->setFont(ui::fuentePuntos("Times New Roman", 11));
    reja->setFont(ui::fuentePuntos("Arial", 9));
}

void VistaLugares::imagenes() {
    // A null image is skipped, so its label keeps its earlier pixmap and size. A loaded one
    // resizes the label to the image, replacing the 281×220 it was built with.
    for (auto [etiqueta, imagen] : {std::pair{mapac, &BitmapMapaC}, std::pair{mapam, &BitmapMapaM}})
        if (!imagen->isNull()) {
            etiqueta->setPixmap(QPixmap::fromImage(*imagen));
            etiqueta->resize(imagen->size());
        }
}

void VistaLugares::listaAreasBarcelona() {
    listBarcelona->clear();
    // `listBarcelonaClick` hands the row index straight to `eligeAreaBarcelona`, so this row order
    // must match the order that function expects.
    for (const std::string& area : AreasBarcelona())
        listBarcelona->addItem(ui::texto(area));
}

void VistaLugares::mapacMouseMove(int x, int y) {
    // Hovering only records the region under the pointer; nothing is chosen until a click.
    RegionMapa = marco_.rotuloMapa().sobreCataluna(mapac, x, y);
}

void VistaLugares::mapamMouseMove(int x, int y) {
    RegionMapa = marco_.rotuloMapa().sobreMadrid(mapam, x, y);
}

// ---------------------------------------------------------------------------
// Catalonia and Madrid.

void VistaLugares::mapacClick(int x, int y) {
    // The region is worked out again from the click's coordinates instead of reusing the value
    // from the last pointer move.
    RegionMapa = ComarcaEnCataluna(x, y);
    const ClicComarca c = eligeComarca(RegionMapa);
    // An empty spot does nothing and leaves the caption shown. `Centros` goes straight to the
    // listing, and any other outcome opens the Barcelona area list.
    if (c == ClicComarca::Nada)
        return;
    marco_.rotuloMapa().etiqueta()->hide();
    if (c == ClicComarca::Centros) {
        ListSelLugFPClick();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{listBarcelona, BotCerrar}) {
        w->show();
        // `raise` is needed because the list shares the surface with `mapac` and would otherwise
        // be drawn beneath it.
        w->raise();
    }
}

void VistaLugares::listBarcelonaClick() {
    // `currentRow` is -1 without a selection. Only an accepted area copies `ComarcaElegida` into
    // `RegionMapa` and lists.
    if (eligeAreaBarcelona(listBarcelona->currentRow())) {
        RegionMapa = ComarcaElegida;
        ListSelLugFPClick();
    }
}

void VistaLugares::BotCerrarClick() {
    listBarcelona->hide();
    BotCerrar->hide();
}

void VistaLugares::mapamClick(int x, int y) {
    // Madrid has no area step: an accepted zone lists at once.
    RegionMapa = ZonaEnMadrid(x, y);
    if (eligeZona(RegionMapa)) {
        marco_.rotuloMapa().etiqueta()->hide();
        ListSelLugFPClick();
    }
}

// ---------------------------------------------------------------------------
// Print-region picker.

void VistaLugares::AbreSelectorRegiones(std::function<void()> alAceptar) {
    // Stored until the picker is accepted, and replaced on each opening.
    alAceptar_ = std::move(alAceptar);
    ui::abreSelectorRegiones(RegionesImpresion, PanelImp, ListImp);
    s_.mapa->show();
    // The flag stays true after acceptance until `oculta` clears it, and `RegionesAImprimir`
    // passes it on.
    marco_.modos().EligiendoRegiones = true;
}

void VistaLugares::ListImpClick() {
    ui::quitaRegionImpresion(RegionesImpresion, ListImp);
}

void VistaLugares::BotAceptarClick() {
    NumRegionesImpresion = ui::aceptaSelectorRegiones(RegionesImpresion, PanelImp, ListImp);
    // `PanelFpTit` is found by name, so the title's panel comes back only if that view created it.
    if (QWidget* w = hijo(s_.Panelinicio, "PanelFpTit"))
        w->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{s_.mapa, mapac, mapam, listBarcelona, BotCerrar})
        w->hide();
    // A copy is called, so the callback may reopen the picker and replace `alAceptar_` without
    // destroying the function it is running in. An empty callback runs nothing.
    if (const auto alAceptar = alAceptar_)
        alAceptar();
}

std::vector<int> VistaLugares::RegionesAImprimir() const {
    return RegionesDeImpresion(RegionesImpresion, NumRegionesImpresion,
                               marco_.modos().EligiendoRegiones);
}

// ---------------------------------------------------------------------------
// Places.

void VistaLugares::EntraPorLugares() {
    marco_.modos().ModoFP = true;
    marco_.modos().FPPorLugares = true;
    // With this set, the first `regionPorLugares` afterwards is the one that makes the list
    // selectable.
    PrimerClicLugares = true;
    CargaCodigos();
    s_.ListSel->clear();
    s_.ListSel->hide();
    s_.PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelMenu, s_.PanelFP, ListSelLugFP, reja})
        w->hide();
    if (QWidget* w = hijo(s_.Panelinicio, "PanelFpTit"))
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelSel, s_.PanelSelTit, s_.mapa})
        w->show();
    if (QWidget* w = hijo(s_.Panelinicio, "BotRetrocederFP"))
        w->show();
    marco_.MuestraAyuda(31);
    reja->setCursor(Qt::PointingHandCursor);
    marco_.modos().RejillaConTitulos = true;
}

// `Lugares` is refilled before `eligeRegion`, so the list below shows the new region's places.
void VistaLugares::regionPorLugares(int region) {
    LugaresDeRegion(region, Lugares);
    marco_.MuestraAyuda(32);
    eligeRegion(region, true);
    for (QWidget* w : std::initializer_list<QWidget*>{s_.mapa, mapac, mapam})
        w->hide();
    BotInternetC->show();
    botTelefono->show();
    ListSelLugFP->clear();
    // Place entries run from 1 to `num`, so list row r shows `textos[r + 1]`.
    for (int p = 1; p <= Lugares.num; ++p)
        ListSelLugFP->addItem(recortada(Lugares.textos[static_cast<std::size_t>(p)].vista()));
    // No row starts selected, so `ListSelLugFPClick` sees -1 until a place is clicked.
    ListSelLugFP->setCurrentRow(-1);
    // A region with a map of its own shows that map instead of the list.
    ListSelLugFP->setVisible(!MapaCataluna && !MapaMadrid);
    mapac->setVisible(MapaCataluna);
    mapam->setVisible(MapaMadrid);
    if (PrimerClicLugares) {
        marco_.modos().ListaSeleccionable = true;
        PrimerClicLugares = false;
    }
}

void VistaLugares::ListSelLugFPClick() {
    const int fila = ListSelLugFP->currentRow();
    // On a regional map the place comes from the map click, so row -1 still goes through. Without
    // a map, -1 means nothing was clicked.
    if (fila < 0 && !MapaCataluna && !MapaMadrid)
        return;
    s_.BotImprimir->show();
    const EleccionLugar el =
        EligeLugar(Variante::Explorador, estadoLugares(Lugares.primerCodigo), fila);
    anota(el);
    DigitoTabla = el.digito;
    // A file number becomes its digit character (file 3 gives '3'). Without a file, the table's
    // own digit is kept.
    TablaElegida = el.fichero ? static_cast<char>('0' + el.fichero) : el.digito;
    // With no file, only the choice is noted and the screen stays as it is.
    if (el.fichero != 0)
        TitulosDeLugar(el.fichero, el.letra);
}

void VistaLugares::TitulosDeLugar(int fichero, char letra) {
    const FuenteCentros f = FuenteDe(Variante::Explorador, fichero);
    reuneCentros(Variante::Explorador, f, letra, centros_);
    const bool area = hayArea();
    // Without an area, and before localities have been listed, the places list is replaced by the
    // chosen place's localities, numbered from 1. The selected row's text is first converted to
    // code page 1252 for `eligeLugar`. Titles come only on a later pass.
    if (!area && !ModoLocalidades) {
        // First the place's localities.
        const QListWidgetItem* elegido = ListSelLugFP->currentItem();
        eligeLugar(fichero, letra, elegido ? plataforma::a1252(elegido->text()) : std::string(),
                   true);
        ListSelLugFP->clear();
        for (int l = 1; l <= centros_.numLocalidades(); ++l)
            ListSelLugFP->addItem(recortada(centros_.localidad(l)));
        ListSelLugFP->setCurrentRow(-1);
        return;
    }
    // Into a scratch table first: a listing that is not shown leaves the
    // grid's titles as they were.
    TitulosPorFila titulos{};
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::Explorador, f, centros_, area ? 0 : IndiceLocalidad, 0,
                            Rejilla.lineas, Rejilla.telefonos, titulos);
    if (MapaCataluna) {
        const auto c = static_cast<std::size_t>(ComarcaElegida);
        // The comarca index is bounds-checked against `NombresComarcas`, so an unknown one leaves
        // the caption blank.
        s_.PanelSelTit->setText(c < NombresComarcas.size() ? recortada(NombresComarcas[c].vista())
                                                           : QString());
    } else if (MapaMadrid) {
        s_.PanelSelTit->clear();
    } else {
        s_.PanelSelTit->setText(recortada(NombreLugar));
    }
    s_.ListSel->hide();
    if (QWidget* w = hijo(s_.Panelinicio, "listSelFP"))
        w->hide();
    s_.PanelSel->show();
    s_.PanelSelTit->show();
    reja->show();
    // A single centre with a single title only beeps and shows help. The grid keeps its earlier
    // rows, and `TituloDeFila` keeps the titles behind them.
    if (r.unCentroUnTitulo) {
        QApplication::beep();
        marco_.MuestraAyuda(32);
        return;
    }
    TituloDeFila = titulos;
    llenaReja(
        r.n,
        [this](int i) { return ui::texto(Rejilla.lineas[static_cast<std::size_t>(i)].vista()); },
        [this](int i) {
            // `botTelefonoMouseUp` toggles `MostrarTelefono` and runs the listing again, which
            // refills this column.
            return MostrarTelefono
                       ? ui::texto(Rejilla.telefonos[static_cast<std::size_t>(i)].vista())
                       : QString();
        },
        r.filaSuperior);
    marco_.modos().ListaSeleccionable = false;
}

void VistaLugares::llenaReja(int n, const std::function<QString(int)>& col0,
                             const std::function<QString(int)>& col1, int arriba,
                             bool soloCentros) {
    // The fill is bracketed by the two stages of the panel's transition, 0 before and 1 after.
    marco_.TransicionRollo(s_.PanelSel, 0);
    ui::llenaRejaCentros(reja, ui::filasRejaCentros(n, col0, col1, soloCentros), arriba);
    marco_.TransicionRollo(s_.PanelSel, 1);
}

void VistaLugares::CentrosDeTitulo(int region, int titulo) {
    RegionElegida = region;
    LugaresDeRegion(region, Lugares);
    const CodigoLugar primero = CodigoDeIndice(Lugares.primerCodigo);
    DigitoTabla = primero.digito;
    // A region whose first place code has no file leaves the screen untouched.
    if (primero.fichero() == 0)
        return;
    sendalia::CentrosDeTitulo(Variante::Explorador,
                              FuenteDe(Variante::Explorador, primero.fichero()), Lugares, titulo,
                              filasCentros_);
    // In print mode the rows go into `Impreso` and nothing is shown. With no rows, print mode
    // falls through to the on-screen notice.
    if (marco_.modos().ModoImpresion && filasCentros_.num > 0) {
        ImprimeCentrosDeTitulo(Variante::Explorador, filasCentros_, RegionElegida, Impreso.lineas,
                               Impreso.n);
        return;
    }
    s_.PanelSelTit->setText(TextoQ(323));
    s_.ListSel->hide();
    if (QWidget* w = hijo(s_.Panelinicio, "listSelFP"))
        w->hide();
    s_.PanelSel->show();
    reja->show();
    // The rows are centres with no title behind them, so a click on the grid finds no title.
    TituloDeFila.fill(0);
    if (filasCentros_.num > 0) {
        llenaReja(
            filasCentros_.num,
            [this](int i) {
                return ui::texto(
                    filasCentros_.texto[static_cast<std::size_t>(i)].vista().substr(0, 44));
            },
            [this](int i) {
                return ui::texto(filasCentros_.segunda[static_cast<std::size_t>(i)].vista());
            },
            0, true);
        marco_.modos().ListaSeleccionable = false;
        return;
    }
    ui::avisoEnRejaCentros(reja, TextoQ(292));
}

void VistaLugares::botTelefonoMouseUp() {
    MostrarTelefono = !MostrarTelefono;
    // The listing is rebuilt from the current selection. For example, one click shows the phone
    // column and a second click hides it.
    ListSelLugFPClick();
}

void VistaLugares::BotInternetCMouseUp() {
    marco_.abrePagina(WebDeRegion(RegionElegida));
}

// Returns from localities to the place names, which come from `nombres`, not the `textos` that
// `regionPorLugares` uses. With row -1 the closing click returns at once unless a regional map is
// on.
void VistaLugares::VuelveALugares() {
    vuelveALugares();
    ListSelLugFP->clear();
    for (int p = 1; p <= Lugares.num; ++p)
        ListSelLugFP->addItem(recortada(Lugares.nombres[static_cast<std::size_t>(p)].vista()));
    ListSelLugFP->setCurrentRow(-1);
    ListSelLugFPClick();
}

// Goes back one step at a time. From localities it returns to places. From the Spain map it leaves
// for the vocational-training menu and returns false. Otherwise it brings the Spain map back and
// returns true.
bool VistaLugares::RetrocedeLugaresFP() {
    if (ModoLocalidades) {
        VuelveALugares();
        return true;
    }
    if (!s_.mapa->isHidden()) {
        marco_.MuestraAyuda(2);
        marco_.modos().RejillaConTitulos = false;
        reja->setCursor(Qt::ArrowCursor);
        for (QWidget* w :
             std::initializer_list<QWidget*>{mapac, mapam, listBarcelona, BotCerrar, s_.mapa,
                                             s_.PanelSel, s_.PanelSelTit, reja})
            w->hide();
        if (QWidget* w = hijo(s_.Panelinicio, "BotRetrocederFP"))
            w->hide();
        s_.PanelFP->show();
        marco_.modos().FPPorLugares = false;
        return false;
    }
    // Barcelona's areas go with the Catalonia map they belong to.
    s_.mapa->show();
    for (QWidget* w : std::initializer_list<QWidget*>{mapac, mapam, ListSelLugFP, BotInternetC,
                                                      botTelefono, listBarcelona, BotCerrar})
        w->hide();
    return true;
}

bool VistaLugares::AtrasFP() {
    EstadoAtrasFP e;
    e.modoLocalidades = ModoLocalidades;
    e.porLugares = marco_.modos().FPPorLugares;
    e.mapaEspanaVisible = !s_.mapa->isHidden();
    e.listaLugaresVisible = !ListSelLugFP->isHidden();
    // `PlanAtrasFP` chooses the step from a snapshot of the four flags. Three of its outcomes go
    // through `RetrocedeLugaresFP` and ignore what that returns.
    switch (PlanAtrasFP(e)) {
    case AtrasFP::Lugares:
    case AtrasFP::MenuFP:
    case AtrasFP::MapaDesdeLugar:
        RetrocedeLugaresFP();
        return true;
    case AtrasFP::MapaDesdeLista:
        reja->hide();
        ListSelLugFP->hide();
        s_.mapa->show();
        return true;
    case AtrasFP::MenuTitulo:
        break;
    }
    // Only `MenuTitulo` reaches here: the grid and area maps are hidden, and this is the only path
    // that returns false.
    reja->hide();
    ocultaMapasDeArea();
    return false;
}

void VistaLugares::imprimeCentrosDeLugar() {
    // A place prints once its localities are known (its letter and file
    // are then those of the listed place); an area prints at once.
    if (!hayListado())
        return;
    const int fichero =
        hayArea() ? ficheroDeArea() : CodigoLugar{DigitoTablaLugar, LetraLugar}.fichero();
    const std::string nombre = hayArea() ? nombreDeArea() : NombreLugar;
    if (fichero == 0)
        return;
    const FuenteCentros f = FuenteDe(Variante::Explorador, fichero);
    reuneCentros(Variante::Explorador, f, LetraLugar, centros_);
    TitulosPorFila titulos{};
    Impreso =
        PreparaImpresionLugar(Texto(289), QuitaBlancosFinal(nombre), f, centros_, titulos).impreso;
    // An empty listing sends nothing to the printer.
    if (Impreso.n <= 0)
        return;
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, Impreso, true);
    });
}

void VistaLugares::oculta() {
    // Leaving also clears localities mode and both modes, so a later entry starts from the places
    // list.
    ModoLocalidades = false;
    for (QWidget* w : std::initializer_list<QWidget*>{ListSelLugFP, BotInternetC, botTelefono,
                                                      mapac, mapam, reja})
        w->hide();
    marco_.modos().FPPorLugares = marco_.modos().EligiendoRegiones = false;
    // The grid's pointing cursor belongs only to by-place browsing, which `EntraPorLugares` turns
    // on.
    reja->setCursor(Qt::ArrowCursor);
}

void VistaLugares::ocultaMapasDeArea() {
    for (QWidget* w : std::initializer_list<QWidget*>{mapam, mapac, listBarcelona, BotCerrar})
        w->hide();
}

void VistaLugares::anadeRegionImpresion(int region) {
    ui::anadeRegionImpresion(RegionesImpresion, ListImp, region);
}
