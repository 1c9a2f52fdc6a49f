/*
 * Runs the explorer's double-degree and other-career browsing on the frame's shared surface. The
 * constructor puts two entries on the double-degree submenu. The by-region entry sets the modes
 * and hands over to the frame's map, after which muestraGrupos fills the region list with a
 * region's groups. The by-degree entry fills the same list with the degrees that have doubles.
 * Both record in EntradaDeFila which group or degree each row stands for, and dobles(fila) reads
 * it back; imprimeDobles raises ImprimirDobles so that the same call prints instead of showing.
 * The other careers list TablaOtros from entry 1, and their row numbers become the 1-based
 * CarreraElegida.
 */
#include "routes/vista_dobles.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/ui/impresion.h"
#include "routes/sn98_listas.h"
#include "ui/controles.h"
#include "ui/servicios.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace sendalia;

VistaDobles::VistaDobles(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    MenuCarUniDoble = ui::boton(s_.PanelMenu2, "MenuCarUniDoble", QRect(10, 10, 280, 40));
    MenuCarUniDoble2 = ui::boton(s_.PanelMenu2, "MenuCarUniDoble2", QRect(10, 58, 280, 40));
    connect(MenuCarUniDoble, &QPushButton::clicked, this, [this] { MenuCarUniDobleClick(); });
    connect(MenuCarUniDoble2, &QPushButton::clicked, this, [this] { MenuCarUniDoble2Click(); });
}

void VistaDobles::textos() {
    MenuCarUniDoble->setText(TextoQ(520));
    MenuCarUniDoble->setToolTip(TextoQ(244));
    MenuCarUniDoble2->setText(TextoQ(521));
    MenuCarUniDoble2->setToolTip(TextoQ(243));
}

// GradosEnLista false marks the by-region route, which dobles later reads as porCarrera false, so
// a row's entry is taken as a group rather than a degree.
void VistaDobles::MenuCarUniDoble2Click() {
    marco_.MuestraSubmenu(nullptr);
    s_.PanelMenu->hide();
    ModosExplorador& m = marco_.modos();
    m.GradosEnLista = false;
    m.ModoDobles = true;
    m.ModoFP = false;
    marco_.muestraMapaRegiones();
}

bool VistaDobles::muestraGrupos(int region) {
    // The rows are replaced even when the region has no groups, so a stale row from an earlier
    // region cannot pass the bounds check in dobles.
    EntradaDeFila = GruposDeRegion(region);
    if (EntradaDeFila.empty()) {
        s_.ListSel->show();
        s_.ListSel->clear();
        s_.ListSel->addItem(TextoQ(292));
        // With no groups the list holds only a message, so it is marked not selectable.
        marco_.modos().ListaSeleccionable = false;
        return false;
    }
    s_.ListComunidad->clear();
    for (int g : EntradaDeFila)
        s_.ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(NombresDobles[static_cast<std::size_t>(g)].vista())));
    return true;
}

void VistaDobles::MenuCarUniDobleClick() {
    marco_.MuestraAyuda(14);
    marco_.MuestraSubmenu(nullptr);
    ModosExplorador& m = marco_.modos();
    m.GradosEnLista = true;
    m.ModoDobles = true;
    m.ModoFP = false;
    s_.PanelMenu->hide();
    // Step 0 must come before the lists are cleared and filled, and step 1 after, because the
    // frame rolls in what was filled between the two steps.
    marco_.TransicionRollo(s_.PanelSel, 0);
    s_.ListSel->clear();
    s_.PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelSelTit, s_.ListSel, s_.BotRetroceder})
        w->show();
    EntradaDeFila = CarrerasConDobles();
    s_.ListComunidad->clear();
    for (int d : EntradaDeFila)
        s_.ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(d)].vista())));
    s_.ListComunidad->show();
    marco_.TransicionRollo(s_.PanelSel, 1);
}

void VistaDobles::dobles(int fila) {
    // A row past the end of EntradaDeFila, for example row 5 when a region has three groups, does
    // nothing.
    if (fila >= static_cast<int>(EntradaDeFila.size()))
        return;
    const int elegido = EntradaDeFila[static_cast<std::size_t>(fila)];
    const bool imprimir = ImprimirDobles;
    // The flag is read once and cleared at once, so only this call prints and the next click on a
    // row shows as usual.
    ImprimirDobles = false;
    ModosExplorador& m = marco_.modos();
    const bool porCarrera = m.GradosEnLista;
    if (porCarrera) {
        s_.LabelSeleccion->setText(TextoQ(241) + QStringLiteral(" ") + TextoQ(443));
        s_.LabelSeleccion->show();
    }
    // Each returned line carries its text and whether it names a group; the print and the
    // by-region list use only the text.
    const SeleccionDobles v = DoblesElegidos(elegido, porCarrera);
    std::vector<std::string> lineas;
    for (const auto& l : v.lineas)
        lineas.push_back(l.texto);
    if (imprimir) {
        const std::vector<std::string> impresas = ImpresionDobles(v.linea5, lineas);
        // ModoImpresion is held true only while the print runs.
        m.ModoImpresion = true;
        marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
            return ImprimeListaTexto(s, impresas, 7);
        });
        m.ModoImpresion = false;
        return;
    }
    QListWidget* const lista = s_.ListSel;
    marco_.TransicionRollo(s_.PanelSel, 0);
    lista->setFont(ui::fuentePuntos("Times New Roman", 10));
    lista->clear();
    if (porCarrera) {
        // The two captions are kept apart by 26 spaces so that each sits over its own column.
        s_.PanelSelTit->setText(TextoQ(241) + QString(26, QLatin1Char(' ')) + TextoQ(242));
        // Group names in red over the degrees in black.
        for (const auto& l : v.lineas) {
            auto* item = new QListWidgetItem(ui::texto(l.texto), lista);
            item->setForeground(l.grupo ? QColor(Qt::red) : QColor(Qt::black));
        }
    } else {
        s_.PanelSelTit->setText(TextoQ(242));
        marco_.llenaListSel(lineas);
    }
    lista->show();
    s_.PanelSelTit->show();
    marco_.TransicionRollo(s_.PanelSel, 1);
    // Once the double degrees are on show, the list no longer answers clicks as a choice.
    m.ListaSeleccionable = false;
}

void VistaDobles::imprimeDobles() {
    // The row selected in the list is printed as a click on it would show it.
    const int fila = s_.ListComunidad->currentRow();
    // currentRow is -1 when no row is selected, and then nothing is printed.
    if (fila < 0)
        return;
    s_.BotImprimir->show();
    ImprimirDobles = true;
    dobles(fila);
    // The flag is cleared again here because dobles returns before clearing it when the row is out
    // of range.
    ImprimirDobles = false;
}

void VistaDobles::menui6Click() {
    marco_.MuestraAyuda(23);
    marco_.modos().ModoOtrasCarreras = true;
    marco_.MuestraSubmenu(nullptr);
    s_.PanelMenu->hide();
    s_.PanelFP->hide();
    s_.ListSel->clear();
    s_.PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelSel, s_.ListSel, s_.PanelSelTit})
        w->show();
    s_.ListComunidad->clear();
    // The list row k-1 holds table entry k, so the table is read from 1; NumOtros is clamped to
    // 0..1000, so a count of 0 or less leaves the list empty.
    for (int k = 1; k <= std::clamp(NumOtros, 0, 1000); ++k)
        s_.ListComunidad->addItem(
            ui::texto(QuitaBlancosFinal(TablaOtros[static_cast<std::size_t>(k)].vista())));
    s_.ListComunidad->show();
    s_.BotRetroceder->show();
    // The list is made selectable so that a click on a row opens that career.
    marco_.modos().ListaSeleccionable = true;
}

void VistaDobles::muestraOtraCarrera(int fila) {
    s_.ListSel->show();
    // The row is turned into the table's 1-based index: row 0 is career 1, as filled by
    // menui6Click.
    CarreraElegida = fila + 1;
    s_.PanelSelTit->setText(TextoQ(312));
    // A fixed-width font keeps the block's columns aligned.
    s_.ListSel->setFont(ui::fuentePuntos("Courier New", 10));
    s_.ListSel->show();
    marco_.TransicionRollo(s_.PanelSel, 0);
    marco_.llenaListSel(BloqueOtrasCarreras(CarreraElegida));
    marco_.TransicionRollo(s_.PanelSel, 1);
    marco_.modos().ListaSeleccionable = false;
}

void VistaDobles::imprimeOtraCarrera() {
    CarreraElegida = s_.ListComunidad->currentRow() + 1;
    const std::vector<std::string> lineas = ImpresionOtraCarrera(CarreraElegida);
    marco_.modos().ModoImpresion = false;
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ImprimeListaTexto(s, lineas, 5);
    });
}
