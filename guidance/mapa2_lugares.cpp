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
#include "ui/servicios.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace sendalia;
using namespace gradomedio;
using namespace mapa2;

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
    PanelMapa->setContentsMargins(3, 0, 3, 0);
    ui::colorFondo(PanelMapa, QColor(Qt::yellow));
    ui::colorTexto(PanelMapa, QColor(Qt::black));
    PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelMapa->hide();
    anchoRotulo_ = AnchoRotuloMapa;

    listBarcelona = ui::lista(this, "listBarcelona", QRect(79, 370, 250, 150));
    listBarcelona->setCursor(Qt::PointingHandCursor);
    listBarcelona->hide();
    BotCerrar = ui::boton(this, "BotCerrar", QRect(335, 370, 100, 30));
    BotCerrar->hide();

    ListSelLugFP = ui::lista(this, "ListSelLugFP", QRect(60, 142, 390, 320),
                             ui::fuentePuntos("Times New Roman", 11));
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->hide();

    reja = ui::rejaCentros(PanelSelec, "reja", QRect(0, 88, PanelSelec->width(), 482), 84);
    reja->setFont(ui::fuentePuntos("Arial", 9));
    reja->setMouseTracking(true);
    reja->viewport()->installEventFilter(this);
    reja->hide();

    PanelImp = ui::panel(this, "PanelImp", QRect(470, 142, 420, 446));
    LabelSelCom1 = ui::etiqueta(PanelImp, "LabelSelCom1", QRect(10, 6, 400, 44));
    LabelSelCom1->setWordWrap(true);
    ListImp = ui::lista(PanelImp, "ListImp", QRect(10, 54, 400, 300));
    ListImp->setCursor(Qt::PointingHandCursor);
    LabelSelCom2 = ui::etiqueta(PanelImp, "LabelSelCom2", QRect(10, 358, 400, 44));
    LabelSelCom2->setWordWrap(true);
    BotAceptar = ui::boton(PanelImp, "BotAceptar", QRect(150, 406, 120, 32));
    PanelImp->hide();

    connect(listBarcelona, &QListWidget::itemClicked, this, [this] { listBarcelonaClick(); });
    connect(BotCerrar, &QPushButton::clicked, this, &TForm3::BotCerrarClick);
    connect(ListImp, &QListWidget::itemClicked, this, [this] { ListImpClick(); });
    connect(BotAceptar, &QPushButton::clicked, this, &TForm3::BotAceptarClick);
    connect(ListSelLugFP, &QListWidget::itemClicked, this, [this] { ListSelLugFPClick(); });
}

// ---------------------------------------------------------------------------
// Hover.

void TForm3::colocaRotulo(QWidget* m, int x, int y, int ancho) {
    anchoRotulo_ = ancho;
    mostrar({PanelMapa});
    const int texto = PanelMapa->fontMetrics().horizontalAdvance(PanelMapa->text()) + 8;
    PanelMapa->resize(std::max(ancho, texto), PanelMapa->height());
    // Under the pointer, so it never hides the area it names; in the window.
    const int izquierda = std::clamp(m->x() + x - 40, 0, std::max(0, width() - PanelMapa->width()));
    PanelMapa->move(izquierda, m->y() + y + 24);
}

void TForm3::mapaMouseMove(int x, int y) {
    RegionMapa = RegionEnEspana(x, y);
    PanelMapa->setText(ui::texto(NombreRegion(RegionMapa, 47)));
    colocaRotulo(mapa, x, y, AnchoRotuloMapa);
}

void TForm3::mapacMouseMove(int x, int y) {
    RegionMapa = ComarcaEnCataluna(x, y);
    const RotuloMapa r = RotuloCataluna(RegionMapa, AnchoRotuloMapa);
    PanelMapa->setText(recortada(r.texto));
    colocaRotulo(mapac, x, y, r.ancho);
    mapac->setCursor(r.sobreArea ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm3::mapamMouseMove(int x, int y) {
    RegionMapa = ZonaEnMadrid(x, y);
    const RotuloMapa r = RotuloMadrid(RegionMapa, anchoRotulo_);
    PanelMapa->setText(recortada(r.texto));
    colocaRotulo(mapam, x, y, r.ancho);
    mapam->setCursor(r.sobreArea ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---------------------------------------------------------------------------
// The map of Spain.

void TForm3::lugaresEnLista(bool nombresCortos) {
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
        if (RegionMapa >= 1 && RegionMapa <= NumRegiones) {
            PanelMapa->hide();
            RegionElegida = ComarcaElegida = RegionMapa;
            anadeRegionImpresion(RegionElegida);
        }
        PanelImp->raise();
        return;
    }
    mostrar({PanelSelec});
    if (RegionMapa < 1 || RegionMapa > NumRegiones)
        return;
    PanelMapa->hide();
    RegionElegida = ComarcaElegida = RegionMapa;
    if (EligiendoRegiones) {
        anadeRegionImpresion(RegionElegida);
        return;
    }
    ImprimiendoGM = false;
    LugaresDeRegion(RegionElegida, Lugares);
    if (!porLugares_) {
        PanelSelTit->setText(TextoQ(323));
        CentrosDeTitulo();
        return;
    }
    ModoLocalidades = false;
    ocultar({mapa, mapac, mapam, listBarcelona, BotCerrar});
    MapaCataluna = RegionElegida == 9;
    MapaMadrid = RegionElegida == 13;
    if (Lugares.num < 2 && !MapaCataluna && !MapaMadrid) {
        NombreRegionGM = QuitaBlancosFinal(Lugares.nombres[1].vista());
        ListSelLugFPClick();
        return;
    }
    lugaresEnLista(false);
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
    if (RegionMapa < 1 || RegionMapa > NumComarcasMapa)
        return;
    ComarcaElegida = RegionMapa;
    PanelMapa->hide();
    if (ComarcaElegida == ComarcaBarcelona) {
        mostrar({listBarcelona, BotCerrar});
        return;
    }
    ListSelLugFPClick();
}

void TForm3::listBarcelonaClick() {
    const int area = AreaDeFilaBarcelona(listBarcelona->currentRow());
    if (area == 0)
        return;
    RegionMapa = ComarcaElegida = area;
    ListSelLugFPClick();
}

void TForm3::BotCerrarClick() {
    ocultar({listBarcelona, BotCerrar});
}

void TForm3::mapamClick() {
    if (RegionMapa < 1 || RegionMapa > NumZonasMapa)
        return;
    PanelMapa->hide();
    ZonaElegida = RegionMapa;
    ListSelLugFPClick();
}

// ---------------------------------------------------------------------------
// The print-region picker.

void TForm3::AbreSelectorRegiones() {
    mostrar({PanelImp, mapa});
    RegionesImpresion.vacia();
    ListImp->clear();
    EligiendoRegiones = true;
}

void TForm3::anadeRegionImpresion(int region) {
    if (!RegionesImpresion.anade(region))
        return;
    ListImp->addItem(ui::texto(TablaComunida[sz(region)].columnas(3, 60)));
}

void TForm3::ListImpClick() {
    const int fila = ListImp->currentRow();
    if (RegionesImpresion.quita(fila) == 0)
        return;
    delete ListImp->takeItem(fila);
    ListImp->setCurrentRow(-1);
}

void TForm3::BotAceptarClick() {
    PanelImp->hide();
    NumRegionesImpresion = RegionesImpresion.num();
    ListImp->clear();
    BotImprimirClick();
}

// ---------------------------------------------------------------------------
// Places and centres.

void TForm3::vaciaReja() {
    reja->clearContents();
    reja->setRowCount(1);
    reja->setItem(0, 0, new QTableWidgetItem());
    reja->setItem(0, 1, new QTableWidgetItem());
}

void TForm3::llenaReja(int n, const std::function<QString(int)>& col0,
                       const std::function<QString(int)>& col1, int arriba) {
    rollo_.Prepara(PanelSelec);
    reja->clearContents();
    reja->setRowCount(n);
    QFont negrita = reja->font();
    negrita.setBold(true);
    for (int i = 1; i <= n; ++i) {
        auto* a = new QTableWidgetItem(col0(i));
        if (a->text().startsWith(QLatin1Char('-')))
            a->setFont(negrita);
        reja->setItem(i - 1, 0, a);
        reja->setItem(i - 1, 1, new QTableWidgetItem(col1(i).trimmed()));
    }
    reja->doItemsLayout();
    if (n > 0)
        reja->scrollToItem(reja->item(std::clamp(arriba, 0, n - 1), 0),
                           QAbstractItemView::PositionAtTop);
    PanelSelec->show();
    rollo_.Ejecuta();
    rollo_.Libera();
}

void TForm3::ListSelLugFPClick() {
    mostrar({PanelSelec, BotRetrocederFP, BotImprimir, BotTelefono});
    EstadoLugares e;
    e.primerCodigo = Lugares.primerCodigo;
    e.modoLocalidades = ModoLocalidades;
    e.letraLugar = LetraLugar;
    e.digitoLugar = DigitoTablaLugar;
    e.mapaCataluna = MapaCataluna;
    e.mapaMadrid = MapaMadrid;
    const int fila = Lugares.num < 2 || ImprimiendoGM ? 0 : ListSelLugFP->currentRow();
    const EleccionLugar el = EligeLugar(Variante::GradoMedio, e, fila);
    if (ModoLocalidades)
        IndiceLocalidad = el.localidad;
    NombresLargos = el.nombresLargos;
    if (el.fichero == 0)
        return;
    TitulosDeLugar(el.fichero, el.letra);
}

void TForm3::TitulosDeLugar(int fichero, char letra) {
    const FuenteCentros f = FuenteDe(Variante::GradoMedio, fichero);
    if (MapaCataluna)
        centros_.reuneArea(f, ComarcaLU4, CodigoComarca(ComarcaElegida));
    else if (MapaMadrid)
        centros_.reuneArea(f, ZonaLU2, CodigoZona(ZonaElegida));
    else
        centros_.reuneLugar(Variante::GradoMedio, f, letra, NombresLargos);
    const bool area = MapaCataluna || MapaMadrid;
    if (MapaMadrid)
        NombreLugar = "Madrid";
    if (!area && !ModoLocalidades) {
        // First the place's localities.
        LetraLugar = letra;
        DigitoTablaLugar = CodigoLugar{static_cast<char>('0' + fichero), letra}.digito;
        const QListWidgetItem* elegido = ListSelLugFP->currentItem();
        NombreLugar = Lugares.num < 2 ? NombreRegionGM
                      : elegido       ? plataforma::a1252(elegido->text())
                                      : std::string();
        PanelCarSel->setText(recortada(NombreLugar));
        ListSelLugFP->clear();
        for (int l = 1; l <= centros_.numLocalidades(); ++l)
            ListSelLugFP->addItem(recortada(centros_.localidad(l)));
        ListSelLugFP->setCurrentRow(-1);
        ModoLocalidades = true;
        mostrar({PanelCarSel, reja, ListSelLugFP});
        return;
    }
    TituloDeFilaGM.fill(0);
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::GradoMedio, f, centros_, area ? 0 : IndiceLocalidad, 0,
                            BufferImpresion, BufferImpresion2, TituloDeFilaGM);
    if (MapaCataluna) {
        const auto c = sz(ComarcaElegida);
        PanelCarSel->setText(c < NombresComarcas.size() ? recortada(NombresComarcas[c].vista())
                                                        : QString());
    } else {
        PanelCarSel->setText(recortada(NombreLugar));
    }
    PanelSelTit->setText(TextoQ(294));
    listSelFP->hide();
    mostrar({PanelCarSel, PanelSelTit});
    reja->show();
    llenaReja(
        r.n, [](int i) { return ui::texto(BufferImpresion[sz(i)].vista()); },
        [this](int i) {
            return MostrarTelefono ? ui::texto(BufferImpresion2[sz(i)].vista()) : QString();
        },
        r.filaSuperior);
}

void TForm3::BotTelefonoClick() {
    MostrarTelefono = !MostrarTelefono;
    ListSelLugFPClick();
}

void TForm3::CentrosDeTitulo() {
    const CodigoLugar primero = CodigoDeIndice(Lugares.primerCodigo);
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
            [this](int i) { return ui::texto(filasCentros_.segunda[sz(i)].vista()); }, 0);
    } else {
        vaciaReja();
        reja->item(0, 0)->setText(TextoQ(292));
    }
    if (!cuestionarioGM_)
        return;
    // The questionnaire's print takes the title and these centres.
    std::vector<std::string> filas;
    for (int i = 1; i <= filasCentros_.num; ++i) {
        std::string l(filasCentros_.texto[sz(i)].vista().substr(0, 44));
        l.resize(44, ' ');
        l += filasCentros_.segunda[sz(i)].vista();
        filas.push_back(QuitaBlancosFinal(l));
    }
    if (filasCentros_.num == 0)
        filas.emplace_back(Texto(292));
    AnadeCentrosCuestionario(BufferImpresion3, NumLineasCuestionario,
                             plataforma::a1252(PanelCarSel->text()), filas);
    mostrar({BotImprimirCuesGM});
}

void TForm3::imprimeLugar() {
    if (MapaCataluna)
        RegionMapa = ComarcaElegida;
    // A place prints once chosen: a row of the places, its localities, or an
    // area of the Catalonia or Madrid map.
    const bool area = MapaCataluna || MapaMadrid;
    const int fila = ListSelLugFP->currentRow();
    if (!area && !ModoLocalidades && fila < 0 && Lugares.num >= 2)
        return;
    if (Lugares.num < 1 && !area)
        return;
    int fichero = 0;
    char letra = 0;
    std::string nombre;
    if (MapaCataluna) {
        fichero = 4;
        const auto c = sz(ComarcaElegida);
        nombre = c < NombresComarcas.size() ? QuitaBlancosFinal(NombresComarcas[c].vista()) : "";
    } else if (MapaMadrid) {
        fichero = 2;
        nombre = RotuloZona(ZonaElegida);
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
    if (MapaCataluna)
        centros_.reuneArea(f, ComarcaLU4, CodigoComarca(ComarcaElegida));
    else if (MapaMadrid)
        centros_.reuneArea(f, ZonaLU2, CodigoZona(ZonaElegida));
    else
        centros_.reuneLugar(
            Variante::GradoMedio, f, letra,
            NombresLargosDe(Variante::GradoMedio, {static_cast<char>('0' + fichero), letra}));
    BufferImpresion.vaciar();
    BufferImpresion2.vaciar();
    BufferImpresion[0] = std::string(Texto(289)) + ": " + QuitaBlancosFinal(nombre) + " - " +
                         std::string(Texto(113));
    TitulosPorFila titulos{}; // the title of each row is not needed here
    const ResultadoListado r = ListaTitulosDeLugar(Variante::GradoMedio, f, centros_, 0, 0,
                                                   BufferImpresion, BufferImpresion2, titulos);
    NumLineasGM = r.n;
    if (r.n <= 0)
        return;
    JuntaTelefonos(BufferImpresion, BufferImpresion2, r.n);
    LineasNegrita.fill(0);
    servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado3Col(s, BufferImpresion, NumLineasGM, true);
    });
}
