// Arts studies: the four lists of plastic arts, music, dance and drama, their
// views and prints.

#include "routes/vista_artes.h"

#include "core/enlace.h"
#include "core/lugares.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "routes/sn98_listas.h"
#include "ui/controles.h"
#include "ui/listados.h"
#include "ui/servicios.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace sendalia;

VistaArtes::VistaArtes(MarcoExplorador& marco, QObject* padre)
    : QObject(padre), marco_(marco), s_(marco.superficie()) {
    auto opcion = [this](const char* n, int i) {
        return ui::boton(s_.PanelMenu4, n, QRect(10, 10 + 48 * i, 280, 40));
    };
    BotArtesPlas = opcion("BotArtesPlas", 0);
    BotMusica = opcion("BotMusica", 1);
    BotDanza = opcion("BotDanza", 2);
    BotDramatico = opcion("BotDramatico", 3);
}

void VistaArtes::crea() {
    QWidget* const superficie = s_.Panelinicio;
    // Sized to their captions, the longest last, in the room left of the list.
    BotArtesTit = ui::boton(superficie, "BotArtesTit", QRect(60, 470, 90, 40));
    BotArtesEsp = ui::boton(superficie, "BotArtesEsp", QRect(154, 470, 124, 40));
    BotArtesLug = ui::boton(superficie, "BotArtesLug", QRect(282, 470, 132, 40));
    // The Grados' print button prints an arts list too.
    Q_ASSERT(s_.BotImprimirN);
    for (QWidget* w :
         std::initializer_list<QWidget*>{BotArtesTit, BotArtesEsp, BotArtesLug, s_.BotImprimirN})
        w->hide();

    connect(BotArtesPlas, &QPushButton::clicked, this, [this] { BotArtesPlasClick(); });
    connect(BotMusica, &QPushButton::clicked, this, [this] { BotMusicaClick(); });
    connect(BotDanza, &QPushButton::clicked, this, [this] { BotDanzaClick(); });
    connect(BotDramatico, &QPushButton::clicked, this, [this] { BotDramaticoClick(); });
    connect(BotArtesTit, &QPushButton::clicked, this, [this] { BotArtesTitClick(); });
    connect(BotArtesEsp, &QPushButton::clicked, this, [this] { BotArtesEspClick(); });
    connect(BotArtesLug, &QPushButton::clicked, this, [this] { BotArtesLugClick(); });
    connect(s_.BotImprimirN, &QPushButton::clicked, this, [this] {
        if (marco_.modos().ModoArtes)
            imprimeArtes();
    });
}

void VistaArtes::textos() {
    BotArtesPlas->setText(TextoQ(525));
    BotMusica->setText(TextoQ(526));
    BotDanza->setText(TextoQ(527));
    BotDramatico->setText(TextoQ(528));
    BotArtesTit->setText(TextoQ(533));
    BotArtesEsp->setText(TextoQ(534));
    BotArtesLug->setText(TextoQ(535));
    s_.BotImprimirN->setText(TextoQ(36));
    for (QPushButton* b : {BotArtesTit, BotArtesEsp, BotArtesLug})
        b->setFont(ui::fuentePuntos("Arial", 9));
}

// ---------------------------------------------------------------------------
// The lists.

ListaArte VistaArtes::listaArte() const {
    switch (ArteElegido) {
    case Arte::Plasticas:
        return {LineasArte, NumArtesPlas};
    case Arte::Musica:
        return {LineasArte, NumMusica};
    case Arte::Danza:
        return {LineasArte, NumDanza};
    case Arte::Dramatico:
        return {LineasArte, NumDramatico};
    case Arte::Ninguna:
        break;
    }
    return {LineasArte, 0};
}

void VistaArtes::llenaListaArtes(const std::vector<std::string>& lineas) {
    s_.ListSel->clear();
    for (const std::string& s : lineas) {
        auto* item = new QListWidgetItem(ui::texto(s), s_.ListSel);
        // Headings, as printed in bold.
        if (!s.empty() && s.front() == '-')
            item->setForeground(QColor(128, 0, 0));
    }
}

// The hint says a double click opens a row, only where one does.
void VistaArtes::hintArtes() {
    const bool lugares =
        ArteElegido != Arte::Plasticas && s_.ListSel->cursor().shape() == Qt::PointingHandCursor;
    s_.ListSel->setToolTip(lugares ? QStringLiteral("Clic~Clic - ") + TextoQ(230) : QString());
}

void VistaArtes::abreArte(Arte a) {
    marco_.modos().ModoArtes = true;
    ArteElegido = a;
    if (a == Arte::Plasticas)
        UltimaEspecialidad = EspecialidadesPlasticas - 1;
    marco_.MuestraSubmenu(nullptr);
    s_.PanelMenu->hide();
    marco_.OcultaAyuda();
    s_.PanelSelTit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{
             s_.PanelSel, s_.PanelSelTit, s_.ListSel, s_.BotRetroceder, s_.BotImprimirN,
             BotArtesTit, BotArtesEsp, BotArtesLug, s_.PanelCarSel})
        w->show();
    s_.PanelCarSel->setText(TextoQ(DatosArte(a).textoTitulo));
    int* cuenta = a == Arte::Plasticas ? &NumArtesPlas
                  : a == Arte::Musica  ? &NumMusica
                  : a == Arte::Danza   ? &NumDanza
                                       : &NumDramatico;
    // Re-read at each opening: a list changed on disk shows as it is now.
    CargaLista(NombreIdioma(DatosArte(a).fichero), LineasArte, *cuenta, AnchoLargo,
               FormaFichero::ExigirLlenas);
    s_.ListSel->setFont(ui::fuentePuntos("Times New Roman", 12));
    s_.ListSel->setCursor(Qt::ForbiddenCursor);
    marco_.modos().ListaSeleccionable = false;
    llenaListaArtes(TitulosArte(listaArte()));
    hintArtes();
}

void VistaArtes::BotArtesPlasClick() {
    abreArte(Arte::Plasticas);
}

void VistaArtes::BotMusicaClick() {
    abreArte(Arte::Musica);
}

void VistaArtes::BotDanzaClick() {
    abreArte(Arte::Danza);
}

void VistaArtes::BotDramaticoClick() {
    abreArte(Arte::Dramatico);
}

void VistaArtes::BotArtesTitClick() {
    s_.ListSel->setCursor(Qt::ForbiddenCursor);
    marco_.OcultaAyuda();
    llenaListaArtes(TitulosArte(listaArte()));
    marco_.modos().ListaSeleccionable = false;
    hintArtes();
}

void VistaArtes::BotArtesEspClick() {
    s_.ListSel->setCursor(Qt::ForbiddenCursor);
    marco_.OcultaAyuda();
    if (ArteElegido == Arte::Plasticas) {
        const std::vector<std::string> nombres = NombresPlasticas(listaArte());
        NombresEspecialidad.fill({});
        s_.ListComunidad->clear();
        s_.ListComunidad->setFont(ui::fuentePuntos("Times New Roman", 11));
        for (std::size_t k = 0; k < nombres.size(); ++k) {
            NombresEspecialidad[k] = nombres[k];
            s_.ListComunidad->addItem(ui::texto(nombres[k]));
        }
        s_.mapa->hide();
        s_.ListComunidad->show();
        s_.ListComunidad->raise();
    } else {
        llenaListaArtes(EspecialidadesArte(listaArte()));
        marco_.modos().ListaSeleccionable = false;
    }
    hintArtes();
}

void VistaArtes::BotArtesLugClick() {
    const ListaArte l = listaArte();
    if (ArteElegido == Arte::Plasticas) {
        s_.ListComunidad->hide();
        s_.PanelMenu->hide();
        s_.mapa->show();
        marco_.MuestraAyuda(31);
        for (QWidget* w : std::initializer_list<QWidget*>{s_.PanelSel, s_.PanelSelTit, s_.ListSel,
                                                          s_.BotRetroceder})
            w->show();
        s_.ListSel->setCursor(Qt::ForbiddenCursor);
        hintArtes();
        return;
    }
    std::vector<std::string> lineas;
    if (ArteElegido == Arte::Musica)
        lineas = LugaresMusica(l);
    else if (ArteElegido == Arte::Danza)
        lineas = LugaresDanza(l);
    else if (ArteElegido == Arte::Dramatico)
        lineas = LugaresDrama(l, NombresEspecialidad);
    else
        return;
    llenaListaArtes(lineas);
    marco_.modos().ListaSeleccionable = true;
    s_.ListSel->setCursor(Qt::PointingHandCursor);
    hintArtes();
}

bool VistaArtes::especialidadArtesClick(int fila) {
    if (ArteElegido != Arte::Plasticas)
        return false;
    if (fila < 0 || fila >= s_.ListComunidad->count())
        return true;
    const std::vector<std::string> lineas = CentrosDeEspecialidad(listaArte(), fila);
    EspecialidadElegida = fila;
    s_.PanelSelTit->setText(s_.ListComunidad->item(fila)->text().trimmed());
    if (lineas.empty())
        return true;
    marco_.TransicionRollo(s_.PanelSel, 0);
    llenaListaArtes(lineas);
    marco_.TransicionRollo(s_.PanelSel, 1);
    marco_.modos().ListaSeleccionable = false;
    return true;
}

bool VistaArtes::regionArtesClick(int region) {
    if (ArteElegido != Arte::Plasticas)
        return false;
    s_.PanelSelTit->setText(ui::texto(QuitaBlancosFinal(NombreRegion(region))));
    llenaListaArtes(CentrosDeRegion(listaArte(), region));
    marco_.modos().ListaSeleccionable = false;
    return true;
}

bool VistaArtes::webArtesClick() {
    if (!marco_.modos().ModoArtes)
        return false;
    const QListWidgetItem* fila = s_.ListSel->currentItem();
    if (!fila)
        return true;
    marco_.abrePagina(WebDeFila(plataforma::a1252(fila->text())));
    return true;
}

void VistaArtes::dejaArtes() {
    marco_.modos().ModoArtes = false;
    ArteElegido = Arte::Ninguna;
    for (QWidget* w : std::initializer_list<QWidget*>{BotArtesTit, BotArtesEsp, BotArtesLug,
                                                      s_.BotImprimirN, s_.PanelCarSel})
        w->hide();
    s_.ListSel->setToolTip(QStringLiteral("Clic~Clic - ") + TextoQ(230));
}

void VistaArtes::imprimeArtes() {
    marco_.modos().ModoImpresion = true;
    const ImpresionArte p = ImpresionDeArte(ArteElegido, listaArte());
    // Lines past the print buffer are left out, never written.
    Impreso = ListadoDeLineas(p.lineas, p.negritas);
    const int i = Impreso.n;
    marco_.modos().ModoImpresion = false;
    if (ArteElegido == Arte::Plasticas)
        s_.PanelSelTit->clear(); // every region is printed, not the one last clicked
    llenaListaArtes(std::vector<std::string>(p.lineas.begin(), p.lineas.begin() + i + 1));
    marco_.servicios().imprime(marco_.ventana(), [&](plataforma::SuperficieImpresion& s) {
        return ::ImprimeListado(s, Impreso, false, 12);
    });
}
