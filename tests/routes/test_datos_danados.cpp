// Every file the explorer, the bridge and the assistant read, damaged one at
// a time on a copy of the generated installation: the start-up either tells
// that file by name, as it tells a missing one, or every screen walked shows
// content. Never a list left blank without a word.
#include "routes/Sn98.h"
#include "routes/asistente_datos.h"
#include "routes/pasarelaFP.h"
#include "routes/pasarela_datos.h"
#include "tests/routes/idioma_instalado.h"

#include "core/estudios.h"
#include "core/informa.h"
#include "platform/codigo1252.h"
#include "platform/errores.h"
#include "tests/danos.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace sendalia;

namespace {

// The files in the order the bridge and then the explorer read them.
const char* const kFicheros[] = {
    "INFORMA",   "FPS",      "ponde",      "uniP",     "gradosp",  "materiasp",
    "carreran",  "CARRERA",  "asignacarn", "OTROS",    "REQUISIT", "SALIDAS",
    "CUALIDAD",  "INTERES",  "GRUPOS",     "FP",       "carreFP",  "REQFP",
    "asignacar", "asignafp", "asignaot",   "COMUNIDA", "LUGAR",    "COMUINT",
    "LU1",       "LU2",      "LU3",        "LU4",      "datgru",   "datcarn",
    "datcar",    "datFPL",   "datFPR",     "dobles",   "comarcas", "comarcasm",
};

// Six files count as binary, matched by exact, case-sensitive name. The flag goes to
// `instalaConDano`, and `ficherosDeLinea` uses it to keep these files out of the line-damage
// cases. So "datFPL" is binary, but "DATFPL" or "LU1" is not.
bool esBinario(const QString& nombre) {
    return QStringList{QStringLiteral("ponde"),   QStringLiteral("datgru"),
                       QStringLiteral("datcarn"), QStringLiteral("datcar"),
                       QStringLiteral("datFPL"),  QStringLiteral("datFPR")}
        .contains(nombre);
}

using prueba::dana;
using prueba::Dano;
using prueba::nombreDano;

// Every table the loaders fill back to empty, as in a fresh program, so no
// run shows what an earlier one read.
template <class T> void vacia(T& t) {
    // One value-initialised object per table type is built on the first call and copied over `t`
    // each time, so `T` must be default-constructible and copy-assignable.
    static const T cero{};
    t = cero;
}

// Called first in every `arranca`. Without it, a loader that stops on a damaged file could leave
// the previous case's rows in place, and the walk would find content that this run never read.
void olvidaDatos() {
    for (TablaLineas* t :
         {&TablaCarrera, &TablaCarreraN, &TablaFP,    &TablaRequisit,   &TablaSalidas,
          &TablaReqFP,   &TablaComunida, &TablaLugar, &WebLugar,        &WebComunidad,
          &TablaLU1,     &TablaLU2,      &TablaLU3,   &TablaLU4,        &TablaInforma,
          &TablaFPS,     &TablaCarreFP,  &TablaOtros, &TablaCualidades, &TablaIntereses,
          &TablaGrupos,  &FamiliasFP})
        vacia(*t);
    // Counts go back to zero along with the tables, because the walk's loops are bounded by them
    // (for example `NumCarreraN` in `recorrePasarela`).
    for (int* n : {&NumCarrera,
                   &NumCarreraN,
                   &NumFP,
                   &NumRequisit,
                   &NumSalidas,
                   &NumReqFP,
                   &NumComunida,
                   &NumLugar,
                   &NumComuInt,
                   &NumLU1,
                   &NumLU2,
                   &NumLU3,
                   &NumLU4,
                   &NumInforma,
                   &NumFPS,
                   &NumCarreFP,
                   &NumOtros,
                   &NumCualidades,
                   &NumIntereses,
                   &NumGrupos,
                   &NumFamiliasFP,
                   &NumComarcas,
                   &NumComarcasM,
                   &NumDobles,
                   &NumUniversidadesP,
                   &NumGradosP,
                   &NumMateriasP,
                   &NumFamiliasGrupo1})
        *n = 0;
    // Index blocks come in two sizes, so each size gets its own pointer list.
    for (BloqueIndices200* b :
         {&DatCarRequisitos, &DatCarSalidas, &DatGruCualidades, &DatGruIntereses,
          &DatCarUniversidades, &DatCarNotas, &DatCarGrupos})
        vacia(*b);
    for (BloqueIndices300* b :
         {&DatCarnUniversidades, &DatCarnNotas, &DatCarnBloque2, &DatCarnBloque4, &DatCarnBloque5})
        vacia(*b);
    for (CodigosCentros* c : {&CodigosLU1, &CodigosLU2, &CodigosLU3, &CodigosLU4})
        vacia(*c);
    for (ListaCorta* l : {&UniversidadesP, &GradosP, &MateriasP})
        vacia(*l);
    // The remaining tables each have a type of their own, so they are reset one by one through the
    // same template.
    vacia(AsignaturasFP);
    vacia(AsignaturasCarrera);
    vacia(DificultadCarrera);
    vacia(AsignaturasCarreraN);
    vacia(AsignaturasOtras);
    vacia(DatFPR);
    vacia(CentrosFP);
    vacia(TablaPonderaciones);
    vacia(NombresComarcas);
    vacia(CodigosComarcas);
    vacia(NombresZonas);
    vacia(CodigosZonas);
    vacia(TernasZonas);
    vacia(RegionLugar);
    vacia(NombresDobles);
    vacia(CodigosDobles);
    vacia(CifraDobles);
    vacia(PrimeraCarreraDobles);
    vacia(SegundaCarreraDobles);
    vacia(RamaGradoP);
    vacia(RamaCarreraN);
    vacia(LineasFamiliasFP);
}

// True as soon as one row holds anything besides whitespace. A list of only blank or space-filled
// rows counts as blank, which is the case the tests must catch.
bool conTexto(const QListWidget* l) {
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->text().trimmed().isEmpty())
            return true;
    return false;
}

// Same rule for the bridge's plain line vectors, judged by `EsBlanco` instead of `trimmed`.
bool conTexto(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
        if (!EsBlanco(l))
            return true;
    return false;
}

// Rows joined with '\n' become the view's recorded content, which `prueba::diferencia` later
// compares against the intact run.
QString texto(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r.join(u'\n');
}

// Each line is converted from code page 1252 and followed by '\n'. An empty vector gives "", and
// {"a"} gives "a\n".
QString texto(const std::vector<std::string>& lineas) {
    QString r;
    for (const std::string& l : lineas)
        r += plataforma::desde1252(l) + u'\n';
    return r;
}

// Each number is followed by a space, so {3, 14} gives "3 14 ". This is only recorded text for
// comparison; whether the view has content comes from `empty()`.
QString texto(const std::vector<int>& numeros) {
    QString r;
    for (int n : numeros)
        r += QString::number(n) + u' ';
    return r;
}

using prueba::Vista;
using prueba::Vistas;

// The bridge's and the assistant's lists, as their windows fill them.
void recorrePasarela(Vistas& v) {
    // Each `Vista` is built from its name, whether it has content, and its text, in that order.
    v.emplace_back("bridge Grados", conTexto(pasarela::GradosNuevos()),
                   texto(pasarela::GradosNuevos()));
    for (int rama = 1; rama <= 5; ++rama) {
        const std::string de = " of branch " + std::to_string(rama);
        v.emplace_back("bridge weighting Grados" + de, !pasarela::GradosDeRama(rama).empty(),
                       texto(pasarela::GradosDeRama(rama)));
        // Looks for the first Grado from index 1 whose branch is `rama`. If there is none, it
        // stops at `NumCarreraN`. With `NumCarreraN` 4, branches 2, 2, 3 at 1..3, and `rama` 1,
        // this gives `grado` 4. That index's titles are then recorded, and a blank result is
        // reported like any other.
        int grado = 1;
        while (grado < NumCarreraN && RamaCarreraN[static_cast<std::size_t>(grado)] != rama)
            ++grado;
        v.emplace_back("bridge titles" + de, conTexto(pasarela::TitulosDeGrado(grado)),
                       texto(pasarela::TitulosDeGrado(grado)));
    }
    v.emplace_back("bridge universities", conTexto(pasarela::UniversidadesPonderacion()),
                   texto(pasarela::UniversidadesPonderacion()));
    v.emplace_back("bridge subjects", conTexto(pasarela::MateriasPonderacion()),
                   texto(pasarela::MateriasPonderacion()));
    v.emplace_back("bridge explanation", conTexto(pasarela::ExplicacionSelectividad()),
                   texto(pasarela::ExplicacionSelectividad()));
    v.emplace_back("assistant diversification", conTexto(asistente::ListaDiversificacion()),
                   texto(asistente::ListaDiversificacion()));
    v.emplace_back("assistant FP", conTexto(asistente::ListaGradoMedioASuperior()),
                   texto(asistente::ListaGradoMedioASuperior()));
}

// The explorer's views a student reaches first: each menu's list, the first
// row's card or detail, the universities of every region, the
// questionnaire and the vocational families. Each list is emptied before
// the step that fills it, so what it shows is what that step put there.
void recorreExplorador(TForm1& f, Vistas& v) {
    // Both control sets are taken once; the pointers stay valid for the whole walk because `f`
    // outlives it.
    const auto& c = f.controles();
    const auto& fp = f.fp().controles();
    // The list is cleared before the step, so the recorded text is only what that step wrote and
    // not what a previous menu left in the shared widget.
    const auto mira = [&](const std::string& nombre, QListWidget* l, auto paso) {
        l->clear();
        paso();
        v.emplace_back(nombre, conTexto(l), texto(l));
    };
    // Selects the first row and reports whether there was one. Later steps that act on the
    // selection run only when it returns true.
    const auto primera = [&](QListWidget* l) {
        l->setCurrentRow(0);
        return l->count() > 0;
    };
    // Going back to the information screen before each menu puts every list-filling step in a
    // known starting state.
    f.BotInformacionClick();
    mira("degree list", c.ListSel, [&] { f.carreras().MenuCarUni1Click(); });
    if (primera(c.ListSel)) {
        f.ListSelDblClick();
        // Pointer-to-member table: each card button is called on the same `VistaCarreras` and
        // recorded from `ListSel`.
        const std::pair<const char*, void (VistaCarreras::*)()> ficha[] = {
            {"card universities", &VistaCarreras::UniversidadClick},
            {"card requirements", &VistaCarreras::RequisitosClick},
            {"card outlets", &VistaCarreras::SalidasClick},
            {"card subjects", &VistaCarreras::MenuCar4Click},
        };
        for (const auto& [nombre, boton] : ficha)
            mira(nombre, c.ListSel, [&, boton = boton] { (f.carreras().*boton)(); });
        f.carreras().MenuCar8Click();
    }
    // Before the Grados, whose mode the map keeps.
    for (int region = 1; region <= 19; ++region) {
        // Every region starts again from the information screen and the universities-by-region
        // menu, then clicks that region's point on the map. This covers regions 1 to 19, each
        // recorded from `ListComunidad`.
        f.BotInformacionClick();
        f.carreras().MenuCarUni3Click();
        const QPoint p = prueba::PuntoDeRegion(region);
        mira("universities of region " + std::to_string(region), c.ListComunidad,
             [&] { f.mapaClick(p.x(), p.y()); });
    }
    // Back to the map, then to the menu, as a student leaves that mode:
    // the lists below are then each menu's own.
    c.BotRetroceder->click();
    // Two presses of the back button take the walk from the map back to the menu.
    c.BotRetroceder->click();
    // A failed ASSERT returns from the walk, so the remaining views are simply missing and never
    // checked.
    ASSERT_FALSE(f.estado().ModoGrados);
    // `std::function` gives the three menus, which are lambdas of different types, a single
    // element type.
    const std::pair<const char*, std::function<void()>> menus[] = {
        {"other careers", [&] { f.dobles().menui6Click(); }},
        {"double degrees", [&] { f.dobles().MenuCarUniDobleClick(); }},
        {"Grados", [&] { f.grados().menunuevo1Click(); }},
    };
    for (const auto& [nombre, menu] : menus) {
        f.BotInformacionClick();
        mira(nombre, c.ListComunidad, menu);
        // The first row's detail is recorded only when the menu produced a row. An empty menu is
        // already recorded as blank.
        if (primera(c.ListComunidad))
            mira(std::string(nombre) + ", first row", c.ListSel, [&] { f.ListComunidadClick(); });
        f.BotRetrocederClick();
    }
    // Branches 1 to 5 are chosen through the combo box, matching the bridge's five branches above.
    for (int rama = 1; rama <= 5; ++rama)
        mira("Grados of branch " + std::to_string(rama), c.ListComunidad,
             [&] { f.grados().ComboNuevasChange(rama); });
    VistaCuestionario& cuestionario = f.cuestionario();
    // The questionnaire is opened before its two menus fill `ListCua` and `Listint`.
    cuestionario.botSendaliacionClick();
    mira("qualities", cuestionario.controles().ListCua, [&] { cuestionario.MenuCuaClick(); });
    mira("interests", cuestionario.controles().Listint, [&] { cuestionario.MenuGusClick(); });
    f.Abre({ui::IrExplorador::Vista::FP});
    mira("vocational families", fp.listSelFP, [&] { f.fp().menuFP1Click(); });
    // Titles, requirements and modules need at least one family. Requirements and modules then
    // reuse `listSelFP` for the first title chosen at index 0.
    if (fp.listSelFP->count() > 0) {
        mira("titles of the first family", fp.ListTitFP, [&] { f.fp().listSelFPMouseUp(0, true); });
        f.fp().ListTitFPClick(0);
        mira("title requirements", fp.listSelFP, [&] { f.fp().MenuFPTit2Click(); });
        mira("title modules", fp.listSelFP, [&] { f.fp().MenuFPTit3Click(); });
    }
}

// What a start-up left: the recorded messages, and the views from the walk.
struct Final {
    QStringList mensajes;
    Vistas vistas; // empty when the start-up stopped
};

// The start-up's steps of the bridge and the explorer on the installation in
// `carpeta`, as the program runs them, then the walk when it went on.
Final arranca(const QString& carpeta, int idioma = 0) {
    // Tables are reset, the language is loaded, and the recorder is cleared, so only this run's
    // messages are kept.
    olvidaDatos();
    prueba::EnIdioma en;
    prueba::CargaIdioma(en, idioma, carpeta);
    prueba::grabador().vaciar();
    prueba::ServiciosPrueba servicios;
    Final r;
    TForm6 pasarela(servicios.s);
    // The bridge goes first. The explorer is created only if that step did not ask the program to
    // end.
    plataforma::ejecutarMostrandoError([&] { pasarela.FormCreate(); });
    if (!Terminar) {
        TForm1 f(servicios.s);
        // Browser and printer are replaced with no-ops so the walk never leaves the test; the
        // printer reports false.
        servicios.s.navegador = [](const QUrl&, const auto&) {};
        servicios.s.impresora = [](const auto&) { return false; };
        plataforma::ejecutarMostrandoError([&] { f.FormCreate(); });
        // Any recorded message skips the walk. A run that said something is judged by its
        // messages, not its views.
        if (!Terminar && prueba::grabador().mensajes.empty()) {
            f.show();
            recorrePasarela(r.vistas);
            recorreExplorador(f, r.vistas);
        }
    }
    // Messages are collected before `Terminar` is cleared, so the next run does not start already
    // asked to end.
    r.mensajes = prueba::grabador().textos();
    Terminar = false;
    return r;
}

// An empty walk fails here. On the intact installation, or when nothing was said, every view must
// also have content.
void sinVistasEnBlanco(const Final& r) {
    ASSERT_FALSE(r.vistas.empty());
    for (const Vista& v : r.vistas)
        EXPECT_TRUE(v.contenido) << v.nombre << " is blank and nothing was said";
}

class Instalado : public ::testing::Test {
protected:
    // The base folder is saved before each case and restored in teardown through `OlvidaIdioma`,
    // since `arranca` loads a language from another folder.
    void SetUp() override { anterior_ = plataforma::carpetaBase(); }
    void TearDown() override { prueba::OlvidaIdioma(anterior_); }

private:
    QString anterior_;
};

using Caso = std::tuple<const char*, Dano>;

class DatosDanados : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override { anterior_ = plataforma::carpetaBase(); }
    void TearDown() override { prueba::OlvidaIdioma(anterior_); }

private:
    QString anterior_;
};

} // namespace

// The walk itself: on the intact installation every view has content.
TEST_F(Instalado, EveryViewWalkedShowsContent) {
    // The reference case: the shipped installation must start silently and show content
    // everywhere.
    const Final r = arranca(QStringLiteral(SENDALIA_INSTALL_DIR));
    EXPECT_TRUE(r.mensajes.isEmpty()) << r.mensajes.join(u'|').toStdString();
    sinVistasEnBlanco(r);
}

TEST_P(DatosDanados, TellTheFileOrShowContent) {
    const QString nombre = QString::fromLatin1(std::get<0>(GetParam()));
    const Dano dano = std::get<1>(GetParam());
    const QDir instalacion(QStringLiteral(SENDALIA_INSTALL_DIR));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty return means the damaged copy was built; anything else is the reason it could not
    // be.
    const QString fallo =
        prueba::instalaConDano(instalacion, dir.path(), nombre, dano, esBinario(nombre));
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();

    const Final r = arranca(dir.path());
    // Silence is acceptable only if nothing is left blank.
    if (r.mensajes.isEmpty()) {
        sinVistasEnBlanco(r);
        return;
    }
    // Named as a missing file is, in either kind's words; the comarcas
    // files' bad numbers and the double degrees' bad fields keep their own.
    const QString entre = QLatin1Char('(') + nombre + QLatin1Char(')');
    // Two files have messages of their own: the comarcas files with "mal ..." as the first
    // message, and dobles with its own error line.
    const bool propio = (nombre.startsWith(QStringLiteral("comarcas")) &&
                         r.mensajes.front().startsWith(QStringLiteral("mal "))) ||
                        (nombre == QStringLiteral("dobles") &&
                         r.mensajes.contains(QStringLiteral("ERROR en fichero de dobles")));
    // `filter` matches substrings, so "(LU1)" must appear inside one of the messages.
    EXPECT_TRUE(propio || !r.mensajes.filter(entre).isEmpty())
        << r.mensajes.join(u'|').toStdString();
}

// 36 files times 7 damages gives 252 cases, named like "ponde_" followed by the damage's name.
INSTANTIATE_TEST_SUITE_P(CadaFicheroYDano, DatosDanados,
                         ::testing::Combine(::testing::ValuesIn(kFicheros),
                                            ::testing::Values(Dano::Falta, Dano::Vacio, Dano::Mitad,
                                                              Dano::Azar, Dano::LineaLarga,
                                                              Dano::Enormes, Dano::Carpeta)),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(std::get<0>(i.param)) + "_" +
                                    nombreDano(std::get<1>(i.param));
                         });

namespace {

// The 30 files not marked binary, in `kFicheros` order.
QStringList ficherosDeLinea() {
    QStringList r;
    for (const char* f : kFicheros)
        if (!esBinario(QString::fromLatin1(f)))
            r << QString::fromLatin1(f);
    return r;
}

using CasoLinea = std::tuple<int, Dano>;

class LineasDanadas : public ::testing::TestWithParam<CasoLinea> {
protected:
    void SetUp() override { anterior_ = plataforma::carpetaBase(); }
    void TearDown() override { prueba::OlvidaIdioma(anterior_); }

private:
    QString anterior_;
};

} // namespace

// A line added, removed, run into the next or past the table, in any line
// file of any language: the start-up names that file (a language copy by
// its own name), or every view walked shows what it shows with the file
// intact.
TEST_P(LineasDanadas, TellTheFileOrShowTheSame) {
    // The parameters are a language index from 0 to 3 and a line damage.
    const int idioma = std::get<0>(GetParam());
    const Dano dano = std::get<1>(GetParam());
    const QDir instalacion(QStringLiteral(SENDALIA_INSTALL_DIR));
    // The intact run in the same language is the reference. It must be silent and fully filled, or
    // nothing after it can be judged.
    const Final referencia = arranca(instalacion.path(), idioma);
    ASSERT_TRUE(referencia.mensajes.isEmpty()) << referencia.mensajes.join(u'|').toStdString();
    sinVistasEnBlanco(referencia);

    // The files each case damages are chosen from a seed offset by 16 × language + damage. For
    // language 2 and damage value 3, that is seed + 35.
    const std::uint32_t semilla = prueba::semillaDanos();
    const QStringList ficheros = prueba::ficherosDeIdioma(
        instalacion, ficherosDeLinea(), idioma, prueba::ficherosPorDano(5),
        semilla + 16 * static_cast<std::uint32_t>(idioma) + static_cast<std::uint32_t>(dano));
    // The seed and the chosen files are printed so a failing choice can be run again.
    std::printf("seed %u: %s\n", semilla, ficheros.join(u' ').toLocal8Bit().constData());
    for (const QString& nombre : ficheros) {
        SCOPED_TRACE(nombre.toStdString());
        // `sinRastro` decides which file and damage pairs are skipped; each skipped pair is
        // printed rather than judged.
        if (prueba::sinRastro(nombre, dano)) {
            std::printf("not judged: %s %s\n", nombre.toLocal8Bit().constData(), nombreDano(dano));
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // `false` because only line files are chosen here.
        const QString mal = prueba::instalaConDano(instalacion, dir.path(), nombre, dano, false);
        ASSERT_TRUE(mal.isEmpty()) << mal.toStdString();
        const Final r = arranca(dir.path(), idioma);
        if (r.mensajes.isEmpty()) {
            // A silent start must match the reference view for view. `diferencia` returns "" when
            // nothing differs.
            EXPECT_EQ(prueba::diferencia(referencia.vistas, r.vistas), "");
            continue;
        }
        // `nombraElFichero` checks that the messages name the damaged file, a language copy under
        // its own name.
        EXPECT_TRUE(prueba::nombraElFichero(r.mensajes, nombre))
            << r.mensajes.join(u'|').toStdString();
    }
}

// `Range(0, 4)` covers languages 0 to 3, each crossed with every line damage, and names cases like
// "Language2_" followed by the damage's name.
INSTANTIATE_TEST_SUITE_P(CadaIdiomaYDano, LineasDanadas,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::ValuesIn(prueba::kDanosDeLinea)),
                         [](const ::testing::TestParamInfo<CasoLinea>& i) {
                             return "Language" + std::to_string(std::get<0>(i.param)) + "_" +
                                    nombreDano(std::get<1>(i.param));
                         });
