// The degree questionnaire on the generated installation, offscreen: the
// two lists and their click rules, scores, the average, the careers of a
// group, printing and saving, in Spanish and in the three language copies.
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "tests/routes/explorador_instalado.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "routes/cuestionario.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/aviso.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

class CuestionarioForm : public prueba::ExploradorInstalado {
protected:
    void antesDelExplorador() override {
        pregunta.FormCreate();
        servicios.s.creaPregunta = [p = &pregunta] { return p; };
        servicios.s.entorno.modal = [this](QDialog& d) {
            ++preguntas;
            const int r = respuestas.empty() ? TForm4::Si : respuestas.front();
            if (!respuestas.empty())
                respuestas.erase(respuestas.begin());
            if (!pregunta.EditNombre->isHidden()) {
                ofrecidos << pregunta.EditNombre->text();
                pregunta.EditNombre->setText(nombre);
            }
            d.done(r);
            return r;
        };
        plataforma::entorno().duracionTransiciones = 0;
    }
    // A mouse click on row r (from 0).
    static void clic(QListWidget* l, int r) {
        l->scrollToItem(l->item(r));
        const QPointF c = l->visualItemRect(l->item(r)).center();
        const QPointF g = l->viewport()->mapToGlobal(c);
        QMouseEvent pulsa(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent suelta(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(l->viewport(), &pulsa);
        QCoreApplication::sendEvent(l->viewport(), &suelta);
    }
    std::vector<int> elegidas(QListWidget* l) const {
        std::vector<int> v;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->isSelected())
                v.push_back(i + 1);
        return v;
    }
    bool ayuda(int tema) const {
        std::array<int, 8> t{};
        TextosAyuda(tema, t);
        for (std::size_t i = 0; i < 8; ++i)
            if (t[i] > 0)
                return f->estado().LineasAyuda[i + 1] == Texto(t[i]).substr(0, 35);
        return false;
    }
    // Both lists answered and scored, then the average.
    void responde() {
        f->Abre(ui::IrExplorador{ui::IrExplorador::Vista::Cuestionario});
        v().MenuCuaClick();
        clic(c().ListCua, 2);
        clic(c().ListCua, 8);
        v().verresulClick();
        v().acabarCuaClick();
        v().MenuGusClick();
        clic(c().Listint, 0);
        clic(c().Listint, 1);
        v().verresulClick();
        v().acabarCuaClick();
        v().MenuMediaClick();
    }

    // The view under test and its controls.
    VistaCuestionario& v() const { return f->cuestionario(); }
    const CuestionarioControles& c() const { return f->cuestionario().controles(); }

    TForm4 pregunta;
    std::vector<int> respuestas;
    QString nombre = QStringLiteral("Ana Mu\u00f1oz");
    int preguntas = 0;
    QString& ruta = servicios.ficheroElegido;
    const QStringList& sugeridos = servicios.ficherosOfrecidos;
    QStringList ofrecidos; // what the name box held when asked
};

} // namespace

TEST_P(CuestionarioForm, ListasConSuContenidoYReglasDeClic) {
    ASSERT_EQ(NumGrupos, 12);
    ASSERT_GE(NumCualidades, 6);
    f->Abre(ui::IrExplorador{ui::IrExplorador::Vista::Cuestionario});
    EXPECT_TRUE(c().Panelcon->isVisible());
    EXPECT_FALSE(f->controles().Panelinicio->isVisible());
    EXPECT_TRUE(f->controles().payuda->isVisible());
    EXPECT_TRUE(ayuda(3));
    EXPECT_EQ(c().Menucua->text(), TextoQ(301));

    // The average waits for both lists.
    v().MenuMediaClick();
    EXPECT_TRUE(ayuda(18));
    EXPECT_FALSE(c().ListResul->isVisible());

    v().MenuCuaClick();
    ASSERT_EQ(c().ListCua->count(), NumCualidades);
    EXPECT_EQ(c().ListCua->item(0)->text(),
              plataforma::desde1252(QuitaBlancosFinal(TablaCualidades[1].vista())));
    EXPECT_FALSE(c().MenuGus->isVisible());
    EXPECT_TRUE(c().VerResul->isVisible());
    EXPECT_TRUE(ayuda(4));
    const struct {
        int fila; // from 0
        std::vector<int> despues;
    } pasos[] = {
        {2, {1, 2, 3}},              // the lower steps come with it
        {2, {1, 2}},                 // and stay when it goes
        {0, {2}},          {1, {1}}, // row 2 goes, its lower step comes
        {5, {1, 4, 5, 6}}, {3, {1, 5, 6}}, {4, {1, 4, 6}}, {7, {1, 4, 6, 8}},
    };
    for (const auto& p : pasos) {
        clic(c().ListCua, p.fila);
        EXPECT_EQ(elegidas(c().ListCua), p.despues) << p.fila;
    }
    // Enter toggles the focused item, with no related ones.
    c().ListCua->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(c().ListCua, &intro);
    EXPECT_EQ(elegidas(c().ListCua), (std::vector<int>{1, 3, 4, 6, 8}));

    // The interests list has no related items.
    v().acabarCuaClick();
    v().MenuGusClick();
    ASSERT_EQ(c().Listint->count(), NumIntereses);
    EXPECT_FALSE(c().ListCua->isVisible());
    clic(c().Listint, 2);
    EXPECT_EQ(elegidas(c().Listint), (std::vector<int>{3}));
}

TEST_P(CuestionarioForm, CadaGrupoTieneItemsCarrerasYTitulos) {
    for (int g = 1; g <= NumGrupos; ++g) {
        const auto k = static_cast<std::size_t>(g);
        EXPECT_FALSE(EsBlanco(TablaGrupos[k].vista())) << g;
        EXPECT_GE(Items(DatGruCualidades[k]).size(), 3u) << g;
        EXPECT_GE(Items(DatGruIntereses[k]).size(), 3u) << g;
        for (auto i : Items(DatGruCualidades[k]))
            EXPECT_TRUE(i >= 1 && i <= NumCualidades) << g;
        for (auto i : Items(DatGruIntereses[k]))
            EXPECT_TRUE(i >= 1 && i <= NumIntereses) << g;
        EXPECT_FALSE(CarrerasDeGrupo(g).empty()) << g;
        EXPECT_FALSE(TitulosDeGrupo(g).empty()) << g;
    }
}

TEST_P(CuestionarioForm, PuntuacionMediaYCarrerasDeUnGrupo) {
    f->Abre(ui::IrExplorador{ui::IrExplorador::Vista::Cuestionario});
    v().MenuCuaClick();
    for (int r : {0, 1, 2})
        c().ListCua->item(r)->setSelected(true);
    v().verresulClick();
    EXPECT_TRUE(ayuda(6));
    ASSERT_EQ(c().ListResul->count(), NumGrupos);
    EXPECT_TRUE(c().revisa->isVisible());
    EXPECT_TRUE(c().acabarCua->isVisible());
    EXPECT_EQ(c().PanelResCon->text(),
              TextoQ(286) + QStringLiteral("    ") + TextoQ(279).trimmed());
    const Puntuaciones p = PuntuaLista(DatGruCualidades, v().estado().SeleccionCualidades);
    for (int r = 0; r < NumGrupos; ++r) {
        const int g = v().estado().OrdenGrupos[static_cast<std::size_t>(r)];
        EXPECT_EQ(
            c().ListResul->item(r)->text(),
            plataforma::desde1252(FilaPuntuacion(TablaGrupos[static_cast<std::size_t>(g)].vista(),
                                                 p[static_cast<std::size_t>(g)])));
        if (r > 0) {
            const int antes = v().estado().OrdenGrupos[static_cast<std::size_t>(r - 1)];
            EXPECT_GE(p[static_cast<std::size_t>(antes)], p[static_cast<std::size_t>(g)]);
        }
    }
    // Review keeps the answers.
    v().revisaClick();
    EXPECT_TRUE(c().ListCua->isVisible());
    EXPECT_EQ(elegidas(c().ListCua), (std::vector<int>{1, 2, 3}));
    v().verresulClick();
    v().acabarCuaClick();
    EXPECT_TRUE(c().MenuGus->isVisible());
    EXPECT_FALSE(c().ListResul->isVisible());

    // The interests list opened but not scored counts with its stored 0.
    v().MenuGusClick();
    v().acabarCuaClick();
    v().MenuMediaClick();
    EXPECT_TRUE(ayuda(8));
    EXPECT_TRUE(c().ImpResul->isVisible());
    EXPECT_TRUE(c().grabar->isVisible());
    EXPECT_EQ(c().PanelResCon->text(), TextoQ(288));
    const Clasificacion m = OrdenaResultados(Media(p, Puntuaciones{}));
    EXPECT_EQ(v().estado().OrdenGrupos, m.orden);

    // The careers of the best group; a click hides them, then done leaves.
    v().ListResulClick(0);
    EXPECT_TRUE(ayuda(7));
    ASSERT_TRUE(c().ListCarreras->isVisible());
    const std::vector<std::string> l = LineasCarrerasDeGrupo(m.orden[0]);
    ASSERT_EQ(c().ListCarreras->count(), static_cast<int>(l.size()));
    EXPECT_GT(l.size(), 8u); // the group has degrees and titles in every language
    EXPECT_EQ(c().ListCarreras->item(0)->text(),
              plataforma::desde1252(
                  QuitaBlancosFinal(TablaGrupos[static_cast<std::size_t>(m.orden[0])].vista())));
    v().acabarCuaClick();
    EXPECT_FALSE(c().ListCarreras->isVisible());
    EXPECT_TRUE(c().ListResul->isVisible());
    v().ListResulClick(1);
    v().ListCarrerasClick();
    EXPECT_FALSE(c().ListCarreras->isVisible());
    v().acabarCuaClick();
    EXPECT_TRUE(c().MenuMedia->isVisible());
    EXPECT_FALSE(c().grabar->isVisible());
}

TEST_P(CuestionarioForm, ImprimeLasDosPartesTrasPedirElNombre) {
    const QPoint sitioAyuda = f->controles().payuda->pos();
    responde();
    // An empty name is asked again; cancelling ends the report.
    nombre = QStringLiteral("   ");
    respuestas = {TForm4::Si, TForm4::No};
    v().IMpResulClick();
    EXPECT_EQ(preguntas, 2);
    EXPECT_TRUE(v().estado().InformeCancelado);
    EXPECT_EQ(impresiones, 0);
    EXPECT_FALSE(ayuda(17));

    nombre = QStringLiteral("Ana Mu\u00f1oz");
    v().IMpResulClick();
    EXPECT_FALSE(v().estado().InformeCancelado);
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(pregunta.LabelNombre->text(), TextoQ(339));
    EXPECT_TRUE(ayuda(17));
    EXPECT_EQ(NombreAlumnoInforme, "Ana Mu\xf1oz");
    EXPECT_EQ(grabadora.documentos, 1);
    EXPECT_GE(grabadora.paginas, 2);
    QStringList negritas;
    for (const auto& o : grabadora.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && o.negrita &&
            o.p.y() > plataforma::SuperficieGrabadora::kPpp * 4 / 5)
            negritas << o.texto.trimmed();
    ASSERT_EQ(negritas.size(), 6);
    // The heading line is printed whole in every language.
    const QString cabecera = TextoQ(596) + QStringLiteral(" ") + TextoQ(597);
    EXPECT_TRUE(std::any_of(grabadora.operaciones.begin(), grabadora.operaciones.end(),
                            [&](const auto& o) { return o.texto == cabecera; }))
        << cabecera.toStdString();
    EXPECT_EQ(negritas[0], TextoQ(279).trimmed());
    EXPECT_EQ(negritas[2], TextoQ(285).trimmed());
    EXPECT_EQ(negritas[3],
              plataforma::desde1252(QuitaBlancosFinal(
                  TablaGrupos[static_cast<std::size_t>(v().estado().OrdenGrupos[0])].vista())));
    // The best groups print in the wide columns: every degree and title
    // whole, none running into the next column.
    const QString lectura = prueba::EnOrdenDeLectura(grabadora);
    const ListadoImpreso grupos = CargaSeccion(
        ComponeInforme(DatosDelInforme(NombreAlumnoInforme, v().estado().PuntuacionesCualidades,
                                       v().estado().PuntuacionesIntereses))
            .grupos);
    ASSERT_GT(grupos.n, 0);
    for (int i = 1; i <= grupos.n; ++i) {
        const std::string_view l = grupos.lineas[static_cast<std::size_t>(i)].vista();
        EXPECT_TRUE(lectura.contains(plataforma::desde1252(l).simplified())) << l;
    }
    EXPECT_EQ(prueba::TextosQueCruzan(grabadora), QStringList());
    for (const auto& o : grabadora.textosDePagina(2))
        if (o.p.y() > plataforma::SuperficieGrabadora::kPpp * 4 / 5) {
            EXPECT_NE(o.puntos, 10) << "the narrow layout's size: " << o.texto.toStdString();
        }

    // The name asked the next time starts with the last one.
    respuestas = {TForm4::No};
    v().IMpResulClick();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(ofrecidos.back(), QStringLiteral("Ana Mu\u00f1oz"));

    // Back to the menu, and a new entry asks whether a new student begins.
    v().acabarCuaClick();
    v().MenuRetroConClick();
    EXPECT_FALSE(c().Panelcon->isVisible());
    EXPECT_EQ(f->controles().payuda->parentWidget(), f->controles().Panelinicio);
    EXPECT_EQ(f->controles().payuda->pos(), sitioAyuda);
    ASSERT_NE(v().estado().PuntuacionesCualidades, Puntuaciones{});
    preguntas = 0;
    respuestas = {TForm4::Si};
    f->Abre(ui::IrExplorador{ui::IrExplorador::Vista::Cuestionario});
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(NombreAlumnoInforme.empty());
    EXPECT_FALSE(v().estado().CualidadesRespondidas);
    EXPECT_FALSE(v().estado().InteresesRespondidos);
    EXPECT_EQ(v().estado().PuntuacionesCualidades, Puntuaciones{});
    EXPECT_EQ(v().estado().PuntuacionesIntereses, Puntuaciones{});
    v().MenuCuaClick();
    EXPECT_TRUE(elegidas(c().ListCua).empty());
}

TEST_P(CuestionarioForm, GuardaElInformeSoloCuandoSeEscribe) {
    responde();
    QTemporaryDir dir;
    ruta = dir.filePath(QStringLiteral("informe.TXT"));
    v().grabarClick();
    ASSERT_EQ(sugeridos.size(), 1);
    EXPECT_EQ(sugeridos[0], QStringLiteral("Ana Mu\u00f1oz.TXT"));
    EXPECT_TRUE(ayuda(19));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    const QByteArray primera =
        QByteArray(Texto(284).data(), static_cast<qsizetype>(Texto(284).size()));
    EXPECT_TRUE(bytes.startsWith(primera + "Ana Mu\xf1oz\r\n")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains(
        QByteArray(Texto(340).data(), static_cast<qsizetype>(Texto(340).size())) + "\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
    EXPECT_EQ(bytes.count("\r\n"), c().ListResul->count());
    EXPECT_FALSE(c().ListResul->isVisible());

    // A cancelled dialog and a failed write show no "saved" help.
    f->MuestraAyuda(8);
    ruta.clear();
    v().grabarClick();
    EXPECT_TRUE(v().estado().InformeCancelado);
    EXPECT_FALSE(ayuda(19));
    ruta = dir.filePath(QStringLiteral("falta/informe.TXT"));
    const int antes = preguntas;
    v().grabarClick();
    EXPECT_FALSE(ayuda(19));
    EXPECT_EQ(preguntas, antes + 2); // the name, then the notice
    EXPECT_FALSE(pregunta.LabelNombre2->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CuestionarioForm, ::testing::Values(0, 1, 2, 3));
