// The FP Grado Medio questionnaire on its screen: ticked areas, then
// ticked statements of those areas, then the families and titles they
// point to; a chosen title shrinks the result under the map of Spain,
// whose region click lists its centres; everything ticked, the title and
// its centres print with the student's name.

#include "guidance/mapa2.h"

#include "guidance/mapa2_ayudas.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/codigo1252.h"
#include "ui/aviso.h"
#include "ui/controles.h"
#include "ui/imagenesmenu.h"
#include "ui/listados.h"
#include "ui/servicios.h"
#include "ui/sonidos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <utility>

using namespace sendalia;
using namespace gradomedio;
using namespace mapa2;

namespace {

constexpr std::size_t LargoNombreAlumno = 45;
// llenaAreas adds area rows 1 to LineasAreasGM, so this is the last row, 0-based LineasAreasGM -
// 1. Ticking it overrides every other ticked area.
constexpr int kFilaSalida = LineasAreasGM; // "browse by place instead"

// The arrows' glyph: a fat green arrow pointing right, or left.
QIcon flecha(bool derecha) {
    // The pixmap has the 48x32 size the arrow buttons are given as their icon size, so the glyph
    // is not scaled.
    QPixmap p(48, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The shaft runs from x 2 to 28 between y 11 and 21, and the head runs from x 28 to its tip at
    // (46, 16).
    QPolygonF f({{2, 11}, {28, 11}, {28, 2}, {46, 16}, {28, 30}, {28, 21}, {2, 21}});
    // Mirroring each x to 48 - x moves the tip from x 46 to x 2, so the arrow points left.
    if (!derecha)
        for (QPointF& q : f)
            q.setX(48 - q.x());
    g.setPen(QPen(QColor(20, 90, 30), 1.5));
    g.setBrush(QColor(60, 170, 70));
    g.drawPolygon(f);
    return QIcon(p);
}

// Returns the 0-based rows of the checked items, in list order; the result is empty when nothing
// is ticked.
std::vector<int> marcadas(const QListWidget* l) {
    std::vector<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            r.push_back(i);
    return r;
}

} // namespace

void TForm3::creaCuestionario() {
    // ListGM and ListGM2 share one rectangle: each step hides one list and shows the other in the
    // same place.
    ListGM = ui::lista(this, "ListGM", QRect(110, 140, 800, 440), ui::fuente("Arial", 17, true));
    ListGM->setIconSize(QSize(30, 30));
    ListGM->setSpacing(2);
    ListGM2 = ui::lista(this, "ListGM2", QRect(110, 140, 800, 440), ui::fuente("Arial", 16));
    ListGM2->setSpacing(2);
    // The small result list ends above the back arrow, which must stay
    // reachable while a result title is on show.
    ListPeque = ui::lista(this, "ListPeque", QRect(82, 380, 370, 210), ui::fuente("Arial", 12));
    ListPeque->setCursor(Qt::PointingHandCursor);
    BitFleGMde = ui::boton(this, "BitFleGMde", QRect(830, 600, 80, 50));
    BitFleGMiz = ui::boton(this, "BitFleGMiz", QRect(110, 600, 80, 50));
    BitFleGMde->setIcon(flecha(true));
    BitFleGMiz->setIcon(flecha(false));
    for (QPushButton* b : {BitFleGMde, BitFleGMiz})
        b->setIconSize(QSize(48, 32));
    const QFont fuente = ui::fuente("Arial", 15, true);
    BotSalirCues = ui::boton(this, "BotSalirCues", QRect(60, 686, 180, 44), fuente);
    BotImprimirCuesGM = ui::boton(this, "BotImprimirCuesGM", QRect(470, 686, 480, 44), fuente);
    ocultar({ListGM, ListGM2, ListPeque, BitFleGMde, BitFleGMiz, BotSalirCues, BotImprimirCuesGM});
    connect(BitFleGMde, &QPushButton::clicked, this, &TForm3::BitFleGMdeClick);
    connect(BitFleGMiz, &QPushButton::clicked, this, &TForm3::BitFleGMizClick);
    // A lambda is used because itemClicked passes the item, and ListGMClick reads the current row
    // itself.
    connect(ListGM, &QListWidget::itemClicked, this, [this] { ListGMClick(); });
    connect(ListPeque, &QListWidget::itemClicked, this, &TForm3::ListPequeClick);
    connect(BotImprimirCuesGM, &QPushButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
    connect(BotSalirCues, &QPushButton::clicked, this, &TForm3::BotSalirCuesClick);
}

void TForm3::llenaAreas() {
    ListGM->clear();
    const auto& iconos = ImageListIconos();
    // Row i shows table entry i and gets icon i - 1. When there are fewer icons than rows, the
    // extra rows get no icon.
    for (int i = 1; i <= LineasAreasGM; ++i) {
        auto* it = new QListWidgetItem(ui::texto(QuitaBlancosFinal(TablaAreasGM[sz(i)].vista())));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        if (sz(i - 1) < iconos.size())
            it->setIcon(QIcon(QPixmap::fromImage(iconos[sz(i - 1)])));
        ListGM->addItem(it);
    }
}

void TForm3::iniciaCuestionario() {
    ocultar({PanelSelec, mapa, mapac, mapam, ListSelLugFP, BotRetrocederFP, BotImprimir,
             BotTelefono, BotRequisitos, BotPuesto, botAsig, ListPeque, ListGM2, BitFleGMiz,
             BotImprimirCuesGM, ListTitFP, ListFPExpli, Labeltitulo, PanelImp});
    // All three step flags are cleared, so the first forward click reads the areas.
    TitulosGMVisibles = false;
    FrasesGMVisibles = false;
    TituloGMMostrado = false;
    // TimerReduceTimer leaves ListGM one row taller than ListGM2. This puts it back to ListGM2's
    // exact rectangle for a new run.
    ListGM->setGeometry(ListGM2->geometry());
    mostrar({BotSalirCues, BitFleGMde, ListGM});
    llenaAreas();
    LabAyuGM->setText(TextoQ(163));
    // The hint and the small helicopter are placed at the right edge, with the helicopter 85 px to
    // the left of the hint.
    LabAyuGM->move(width() - 30, 80);
    HeliPeque->move(width() - 30 - 85, 68);
    SonidoMotorBucle(servicios_.sonidoActual(), true);
    TimerAyu->start();
}

void TForm3::BitFleGMdeClick() {
    // The forward arrow has two stages: from areas to statements while no statements show, then
    // from statements to the result.
    if (!FrasesGMVisibles) {
        const std::vector<int> filas = marcadas(ListGM);
        if (std::ranges::find(filas, kFilaSalida - 1) != filas.end()) {
            ocultar({BitFleGMde, ListGM, BotSalirCues, LabAyuGM, HeliPeque});
            cuestionarioGM_ = false;
            botLug2Click();
            return;
        }
        borraBocadillo();
        // When nothing is ticked, the click only beeps and plays the short flight, and the step
        // does not change.
        if (filas.empty()) {
            QApplication::beep();
            vueloCorto(3);
            return;
        }
        BitFleGMiz->show();
        std::vector<std::string> areas;
        AreasElegidasGM.clear();
        // 0-based row r is table entry r + 1. Its area digit comes from DigitoDeArea, so the tenth
        // row (r = 9) is stored as digit 0.
        for (int r : filas) {
            areas.push_back(QuitaBlancosFinal(TablaAreasGM[sz(r + 1)].vista()));
            AreasElegidasGM.push_back(DigitoDeArea(r + 1));
        }
        // The print is started again from the areas on every forward pass. Going back and forward
        // again therefore never stacks old statements.
        cuestionario_ = IniciaImpresionCuestionario(areas);
        FrasesGMVisibles = true;
        // A visible hint slides to the new text. A hidden one only changes its text, ready for
        // when it shows.
        if (LabAyuGM->isVisible())
            deslizaAyuda(TextoQ(164) + QStringLiteral(" ") + TextoQ(165), LabAyuGM->y());
        else
            LabAyuGM->setText(TextoQ(164) + QStringLiteral(" ") + TextoQ(165));
        frasesListadas_ = FrasesDeAreas(AreasElegidasGM);
        ListGM->hide();
        ListGM2->clear();
        for (int f : frasesListadas_) {
            auto* it = new QListWidgetItem(ui::texto(TextoFrase(f)));
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
            ListGM2->addItem(it);
        }
        mostrar({ListGM2});
        return;
    }
    borraBocadillo();
    const std::vector<int> filas = marcadas(ListGM2);
    if (filas.empty()) {
        QApplication::beep();
        vueloCorto(3);
        return;
    }
    TituloGMMostrado = false;
    TitulosGMVisibles = true;
    if (LabAyuGM->isVisible())
        deslizaAyuda(TextoQ(189), LabAyuGM->y());
    else
        LabAyuGM->setText(TextoQ(189));
    std::vector<std::string> frases;
    MarcasGM marcas;
    for (int r : filas) {
        // A row past the mapping uses statement 0. TextoFrase and CodigoFrase return empty for it,
        // so it adds an empty line and no mark.
        const int f = r < static_cast<int>(frasesListadas_.size()) ? frasesListadas_[sz(r)] : 0;
        frases.push_back(TextoFrase(f));
        DecodificaCodigoGM(CodigoFrase(f), marcas);
    }
    AnadeFrasesCuestionario(cuestionario_, frases);
    // The marks are booleans shared by all ticked statements. A title flagged by two statements is
    // therefore listed only once.
    resultado_ = ResultadoGM(marcas);
    muestraResultado();
}

void TForm3::muestraResultado() {
    ListGM2->hide();
    ListGM->clear();
    // ListGM is reused for the result. Family rows have title 0 and show in italics. Each row's
    // index matches resultado_.
    for (const FilaResultado& f : resultado_) {
        auto* it = new QListWidgetItem(ui::texto(QuitaBlancosFinal(f.texto)));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (!f.titulo) {
            QFont n = ListGM->font();
            n.setItalic(true);
            it->setFont(n);
        }
        ListGM->addItem(it);
    }
    ListGM->setCursor(Qt::PointingHandCursor);
    mostrar({ListGM});
    // The result is the last step, so the forward arrow goes.
    BitFleGMde->hide();
}

// The first click on a title row in ListGM starts the shrink. Later clicks arrive through
// ListPequeClick and read ListPeque, whose rows are clones of ListGM's. Family rows (title 0) are
// ignored in both cases.
void TForm3::ListGMClick() {
    if (!TitulosGMVisibles)
        return;
    if (!TituloGMMostrado) {
        const int fila = ListGM->currentRow();
        if (fila < 0 || fila >= static_cast<int>(resultado_.size()) ||
            resultado_[sz(fila)].titulo == 0)
            return;
        TituloGMMostrado = true;
        TituloFP2Elegido = resultado_[sz(fila)].titulo;
        porLugares_ = false;
        CargaCodigos();
        ocultar({LabAyuGM, HeliPeque});
        // ListPeque spans from 15 px under the map down to 10 px above the back arrow. For
        // example, a map at y 100 with height 250 gives a top of 365; with the arrow at y 600, the
        // height is 225. A negative height becomes 0.
        const int arriba = mapa->y() + mapa->height() + 15;
        ListPeque->setGeometry(ListPeque->x(), arriba, ListPeque->width(),
                               std::max(0, BitFleGMiz->y() - 10 - arriba));
        pasoReduce_ = 0;
        TimerReduce->start();
        return;
    }
    const int fila = ListPeque->currentRow();
    BotImprimirCuesGM->hide();
    // The grid is emptied and the print button hidden before the row is checked. A click on a
    // family row therefore still clears the previous title's centres.
    vaciaReja();
    if (fila < 0 || fila >= static_cast<int>(resultado_.size()) || resultado_[sz(fila)].titulo == 0)
        return;
    TituloFP2Elegido = resultado_[sz(fila)].titulo;
    PanelCarSel->setText(ui::texto(NombreTitulo(TituloFP2Elegido)));
    PanelSelTit->clear();
    listSelFP->clear();
    TimerParpadeo->start();
}

void TForm3::ListPequeClick() {
    ListGMClick();
}

void TForm3::TimerReduceTimer() {
    // After k ticks, pasoReduce_ is 2k. The list has moved down by k(k+1) in total, and each tick
    // trims 3k from its width and 2k from its height. For example, from y 140 toward a ListPeque
    // at y 380, tick 15 reaches y 380 and keeps going, and tick 16 reaches y 412 and ends the
    // shrink.
    pasoReduce_ += 2;
    ListGM->show();
    const QRect g = ListGM->geometry();
    ListGM->setGeometry(g.x(), g.y() + pasoReduce_, std::max(0, g.width() - (3 * pasoReduce_) / 2),
                        std::max(0, g.height() - pasoReduce_));
    if (ListGM->y() <= ListPeque->y())
        return;
    TimerReduce->stop();
    pasoReduce_ = 0;
    ListGM->hide();
    ListPeque->clear();
    // The copy in the small list's own size: the family rows in bold.
    QFont familia = ListPeque->font();
    familia.setBold(true);
    for (int i = 0; i < ListGM->count(); ++i) {
        // Clones keep each row's text and order, so ListPeque rows still index resultado_. Family
        // rows are picked by title 0 and set in bold.
        QListWidgetItem* it = ListGM->item(i)->clone();
        it->setFont(i < static_cast<int>(resultado_.size()) && resultado_[sz(i)].titulo == 0
                        ? familia
                        : ListPeque->font());
        ListPeque->addItem(it);
    }
    mostrar({ListPeque, PanelSelec, PanelSelTit, PanelCarSel, mapa, BitFleGMiz});
    PanelSelTit->clear();
    PanelCarSel->setText(ui::texto(NombreTitulo(TituloFP2Elegido)));
    listSelFP->clear();
    listSelFP->show();
    reja->hide();
    TimerParpadeo->start();
    const QRect g2 = ListGM2->geometry();
    const int fila = ListGM2->sizeHintForRow(0) > 0 ? ListGM2->sizeHintForRow(0) : 20;
    // ListGM gets ListGM2's rectangle plus one row's height, using 20 px when there is no row,
    // ready for the back arrow to show it again.
    ListGM->setGeometry(g2.x(), g2.y(), g2.width(), g2.height() + fila);
}

void TForm3::ayudaPasoGM() {
    // The text follows the furthest step reached: titles first, then statements, then areas.
    LabAyuGM->setText(TitulosGMVisibles  ? TextoQ(189)
                      : FrasesGMVisibles ? TextoQ(164) + QStringLiteral(" ") + TextoQ(165)
                                         : TextoQ(163));
}

void TForm3::BitFleGMizClick() {
    BotImprimirCuesGM->hide();
    borraBocadillo();
    // Each click goes back exactly one stage: from the title view to the result list, from the
    // result to the statements (ListGM2 keeps its ticks), and from the statements to the areas.
    if (TituloGMMostrado) {
        TituloGMMostrado = false;
        mostrar({ListGM});
        ocultar({PanelSelTit, PanelCarSel, PanelSelec, listSelFP, ListFPExpli, mapa, mapac, mapam,
                 listBarcelona, BotCerrar, PanelMapa, ListPeque, reja});
        // The result's hint went with the title's view: back with the list.
        ayudaPasoGM();
        mostrar({LabAyuGM, HeliPeque});
        return;
    }
    if (TitulosGMVisibles) {
        mostrar({BitFleGMde, ListGM2});
        ListGM->hide();
        TitulosGMVisibles = false;
        ayudaPasoGM();
        return;
    }
    if (FrasesGMVisibles) {
        mostrar({BitFleGMde});
        BitFleGMiz->hide();
        FrasesGMVisibles = false;
        ayudaPasoGM();
        ListGM2->hide();
        llenaAreas();
        // The areas are refilled unticked, then the chosen digits are ticked again. Digit 0 goes
        // back to row 10, which is index 9.
        for (int d : AreasElegidasGM)
            if (QListWidgetItem* it = ListGM->item(FilaDeDigito(d) - 1))
                it->setCheckState(Qt::Checked);
        mostrar({ListGM});
    }
}

void TForm3::BotImprimirCuesGMClick() {
    TForm4* f = servicios_.pregunta(this);
    if (!f)
        return;
    std::string nombre;
    // The prompt repeats until a name is left after trimming. Cancelling returns without printing.
    for (;;) {
        if (!f->PideNombre(TextoQ(339), QString()))
            return;
        nombre = plataforma::a1252(f->EditNombre->text().trimmed());
        if (!nombre.empty())
            break;
    }
    NombreAlumno = nombre.substr(0, LargoNombreAlumno);
    cuestionario_.lineas[0] = NombreAlumno;
    servicios_.imprime(this, [this](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado(s, cuestionario_, true, 10);
    });
}

void TForm3::BotSalirCuesClick() {
    cuestionarioGM_ = false;
    NombreAlumno.clear();
    degradeMapa2->show();
    degradeMapa2->lower();
    // Every questionnaire timer and the introduction are stopped before hiding, so no tick can
    // show a control again afterwards.
    TimerAyu->stop();
    TimerReduce->stop();
    TimerVuela->stop();
    paraIntroduccion();
    borraBocadillo();
    ocultar({BitFleGMde, BitFleGMiz,    HeliPeque,         mapa,        mapac,
             mapam,      listBarcelona, BotCerrar,         PanelCarSel, PanelSelTit,
             listSelFP,  reja,          ListGM2,           ListGM,      BotSalirCues,
             LabAyuGM,   ListPeque,     BotImprimirCuesGM, PanelSelec,  PanelMapa});
    hide();
    // The itinerary screen's more-information panel opened it: still there.
    if (std::exchange(vuelta_, ui::Vuelta::Habitual) == ui::Vuelta::MasInformacion)
        return;
    if (ModoAsistente) {
        servicios_.navega(ui::IrMenu{});
        return;
    }
    // It is only opened from the questionnaires' menu: back to that menu.
    servicios_.navega(ui::IrItinerarios{.cuestionario = true});
}
