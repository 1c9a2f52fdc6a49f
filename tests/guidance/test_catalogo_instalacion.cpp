// The catalogue's files as the generator writes them: every degree and FP
// title has a family of "familias", every letter of "indices" names one,
// every family lists something, and every programme and certificate
// belongs to a listed family, and both printed forms of every family fit
// their buffer, in the four languages. The certificate and programme
// tables are loaded as their browsers load them. With SENDALIA_PDF_DIR set
// both forms of one family are also printed there as PDF files through the
// platform's printer, to look at. Every caption of the window and of its
// print choice fits its control.
#include "guidance/catU.h"
#include "guidance/catalogo_datos.h"

#include "core/certificados.h"
#include "core/enlace.h"
#include "core/estudios.h"
#include "core/informa.h"
#include "core/programas.h"
#include "platform/codigo1252.h"
#include "platform/ui/impresion.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"
#include "ui/aviso.h"
#include "ui/listados.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sendalia;
using namespace catalogo;

namespace {

class CatalogoInstalado : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        idioma_.cambia(GetParam());
        Terminar = false;
        CargaTextos(NombreIdioma("textos"), TablaTextos);
        AsignaTextos();
        CargaFamilias(d);
        CargaIndices("indices", d.indices, d.numIndices);
        // As the explorer's step leaves it: the closing lines name a kind of
        // degree, not a degree.
        CargaLista(NombreIdioma("CARRERA"), TablaCarrera, NumCarrera, AnchoLista);
        NumCarrera = std::max(0, NumCarrera - LineasExtraCarrera);
        CargaLista(NombreIdioma("FP"), TablaFP, NumFP, AnchoLista);
        CargaLista(NombreIdioma("FP2"), TablaFP2, NumFP2, AnchoLista);
        // As the explorer and the itinerary screen count them.
        NumFP = LineasListadas(TablaFP, NumFP, LineaArtesFP);
        NumFP2 = LineasListadas(TablaFP2, NumFP2, LineaArtesFP2);
        CargaCertificados();
        CargaProgramas();
        // What the explorer and the itinerary screen load for the details.
        CargaLista(NombreIdioma("REQUISIT"), TablaRequisit, NumRequisit, AnchoLista);
        CargaLista(NombreIdioma("SALIDAS"), TablaSalidas, NumSalidas, AnchoLista);
        CargaLista(NombreIdioma("REQFP"), TablaReqFP, NumReqFP, AnchoLista);
        CargaDatCar("datcar");
        CargaDatFPR("datFPR");
        CargaAsignaCar(NombreIdioma("asignacar"));
        CargaAsignaturas(NombreIdioma("asignafp"), AsignaturasFP);
        CargaAsignaturas(NombreIdioma("asignagm"), AsignaturasGM);
        CargaInformaFPS();
    }
    std::set<char> letras() const {
        std::set<char> r;
        for (int k = 1; k <= d.numFamilias; ++k)
            r.insert(d.familias[static_cast<std::size_t>(k)].columna(1));
        return r;
    }
    // Form 1 (short) or 2 (detailed) of the family on line k of the list,
    // under the screen's column captions.
    Impreso forma(int k, int forma) const {
        const std::array<std::string, NumColumnas> rotulos{
            std::string(Texto(299)), std::string(Texto(47)), std::string(Texto(113)),
            std::string(Texto(229)), std::string(Texto(580))};
        const auto& fam = d.familias[static_cast<std::size_t>(k)];
        return forma == 1 ? ImpresionCorta(d, fam.columna(1), fam.columnas(2, 60), rotulos)
                          : ImpresionDetallada(d, fam.columna(1), fam.columnas(2, 60), rotulos);
    }
    prueba::CarpetaBase base{QStringLiteral(SENDALIA_INSTALL_DIR)};
    prueba::EnIdioma idioma_;
    DatosCatalogo d;
    ListadoImpreso listado; // the print under test
};

} // namespace

TEST_P(CatalogoInstalado, everyStudyHasARealFamily) {
    ASSERT_FALSE(Terminar);
    const std::set<char> familias = letras();
    ASSERT_GE(familias.size(), 27u);
    ASSERT_EQ(familias.size(), static_cast<std::size_t>(d.numFamilias)) << "a letter twice";
    ASSERT_TRUE(familias.count(LetraArtes));
    for (int c = 1; c <= d.numIndices; ++c)
        for (char l : d.indices[static_cast<std::size_t>(c)].vista()) {
            if (l != ' ') {
                EXPECT_TRUE(familias.count(l)) << "line " << c << ": " << l;
            }
        }

    struct Tabla {
        const char* nombre;
        const TablaLineas& t;
        int cuenta;
        int columna;
    };
    const Tabla tablas[] = {{"CARRERA", TablaCarrera, NumCarrera, 0},
                            {"FP", TablaFP, NumFP, 1},
                            {"FP2", TablaFP2, NumFP2, 2}};
    for (const Tabla& t : tablas) {
        ASSERT_GT(t.cuenta, 0) << t.nombre;
        for (int c = 1; c <= t.cuenta; ++c) {
            const bool cabecera =
                t.columna > 0 && t.t[static_cast<std::size_t>(c)].columna(1) == '-';
            const auto& i = d.indices[static_cast<std::size_t>(c)];
            const std::size_t p = 2 * static_cast<std::size_t>(t.columna) + 1;
            const bool conLetra = (i.columna(p) && i.columna(p) != ' ') ||
                                  (i.columna(p + 1) && i.columna(p + 1) != ' ');
            EXPECT_EQ(conLetra, !cabecera) << t.nombre << " line " << c;
        }
    }
}

TEST_P(CatalogoInstalado, everyProgrammeAndCertificateIsListedUnderItsFamily) {
    ASSERT_FALSE(Terminar);
    std::size_t listados = 0;
    for (int k = 1; k <= d.numFamilias; ++k) {
        const char letra = d.familias[static_cast<std::size_t>(k)].columna(1);
        listados += BuscaTitulosFamilia(d, Programas, letra).size() +
                    BuscaTitulosFamilia(d, Certificados, letra).size();
    }
    std::size_t estudios = 0;
    for (const auto& [t, n] : {std::pair{&TablaFpip, NumFpip}, {&TablaCertifica, NumCertifica}})
        for (int c = 1; c <= n; ++c)
            estudios += (*t)[static_cast<std::size_t>(c)].columna(2) != '-';
    EXPECT_GT(estudios, 0u);
    EXPECT_EQ(listados, estudios);
}

TEST_P(CatalogoInstalado, everyFamilyListsSomething) {
    for (int k = 1; k <= d.numFamilias; ++k) {
        const char letra = d.familias[static_cast<std::size_t>(k)].columna(1);
        std::size_t filas = 0;
        for (int a = 0; a < NumColumnas; ++a)
            filas += BuscaTitulosFamilia(d, a, letra).size();
        EXPECT_GT(filas, 0u) << d.familias[static_cast<std::size_t>(k)].texto();
        EXPECT_GT(d.familias[static_cast<std::size_t>(k)].size(), 3u);
    }
}

TEST_P(CatalogoInstalado, bothFormsOfEveryFamilyFitTheirBufferAndPrint) {
    const std::array<std::string, NumColumnas> rotulos{
        std::string(Texto(299)), std::string(Texto(47)), std::string(Texto(113)),
        std::string(Texto(229)), std::string(Texto(580))};
    for (int k = 1; k <= d.numFamilias; ++k) {
        const auto& fam = d.familias[static_cast<std::size_t>(k)];
        for (int forma : {1, 2}) {
            const Impreso im =
                forma == 1 ? ImpresionCorta(d, fam.columna(1), fam.columnas(2, 60), rotulos)
                           : ImpresionDetallada(d, fam.columna(1), fam.columnas(2, 60), rotulos);
            EXPECT_LE(im.lineas.size(), TablaImpresion::capacidad + 1) << fam.texto();
            EXPECT_LE(im.negritas.size(), 90u) << fam.texto();
            listado.n = LlenaBuffer(im, listado.lineas, listado.negritas);
            plataforma::SuperficieGrabadora hojas;
            EXPECT_TRUE(forma == 1 ? ::ImprimeListado(hojas, listado, false, 12)
                                   : ::ImprimeListado3Col(hojas, listado, true));
            const QByteArray dir = qgetenv("SENDALIA_PDF_DIR");
            if (dir.isEmpty() || (fam.columna(1) != 'K' && fam.columna(1) != LetraArtes))
                continue;
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(QString::fromLocal8Bit(dir) +
                                  QStringLiteral("/catalogo%1%2_%3.pdf")
                                      .arg(QChar::fromLatin1(fam.columna(1)))
                                      .arg(forma)
                                      .arg(GetParam()));
            plataforma::SuperficieQPrinter s(pdf);
            EXPECT_TRUE(forma == 1 ? ::ImprimeListado(s, listado, false, 12)
                                   : ::ImprimeListado3Col(s, listado, true));
        }
    }
}

// The detailed print leaves out some requirement entries of a Grado
// Superior title; the Bachiller route is never among them.
TEST_P(CatalogoInstalado, everyGradoSuperiorTitlesDetailedPrintNamesBachiller) {
    // "REQFP" keeps the Bachiller line second in every language.
    const std::string bachiller = "    " + QuitaBlancosFinal(TablaReqFP[2].vista());
    ASSERT_GT(bachiller.size(), 10u);
    const std::array<std::string, NumColumnas> rotulos{"a", "b", "c", "d", "e"};
    int titulos = 0;
    for (int k = 1; k <= d.numFamilias; ++k) {
        const auto& fam = d.familias[static_cast<std::size_t>(k)];
        if (fam.columna(1) == LetraArtes)
            continue;
        const Impreso im = ImpresionDetallada(d, fam.columna(1), fam.columnas(2, 60), rotulos);
        // Each title's block runs from its bold row to the next bold line;
        // the Grado Superior rows are those under its caption ("B"), as a
        // Grado Medio title may have the same name (Curtidos).
        const auto columna = [&](const char* rotulo) {
            return static_cast<std::size_t>(std::find(im.lineas.begin(), im.lineas.end(), rotulo) -
                                            im.lineas.begin());
        };
        const std::size_t hasta = std::min({columna("C"), columna("D"), columna("E")});
        for (std::size_t i = columna("B"); i < std::min(hasta, im.lineas.size()); ++i) {
            if (im.lineas[i].rfind(" -", 0) != 0)
                continue;
            bool esSuperior = false;
            for (const Fila& f : BuscaTitulosFamilia(d, GradoSuperior, fam.columna(1)))
                esSuperior = esSuperior || im.lineas[i] == " -" + f.texto;
            if (!esSuperior)
                continue;
            ++titulos;
            bool nombra = false;
            std::string bloque;
            for (std::size_t j = i + 1; j < im.lineas.size() && im.lineas[j].rfind(" -", 0) != 0;
                 ++j) {
                nombra = nombra || QuitaBlancosFinal(im.lineas[j]) == bachiller;
                bloque += im.lineas[j] + "|";
            }
            EXPECT_TRUE(nombra) << im.lineas[i] << ": " << bloque;
        }
    }
    EXPECT_GT(titulos, 60);
}

// The arts family's two rows stand for fixed lines past the title lists:
// both lines are there, each detail box has more than its headings and
// names the schools' specific entrance test, and so does the detailed print
// of the Grado Superior row, Bachiller with it.
TEST_P(CatalogoInstalado, artsFamilyDetailsAndDetailedPrintNameTheSpecificTest) {
    ASSERT_FALSE(Terminar);
    // How each language names the specific test.
    const char* const especifica[] = {"prueba espec\xED"
                                      "fica",
                                      "prova espec\xED"
                                      "fica",
                                      "proba espec\xED"
                                      "fica",
                                      "berariazko proba"};
    const std::string prueba = especifica[GetParam()];
    const auto nombra = [&](const std::string& s) { return s.find(prueba) != std::string::npos; };
    EXPECT_FALSE(EsBlanco(TablaFP[static_cast<std::size_t>(LineaArtesFP)].vista()));
    EXPECT_FALSE(EsBlanco(TablaFP2[static_cast<std::size_t>(LineaArtesFP2)].vista()));
    EXPECT_LT(NumFP, LineaArtesFP);
    EXPECT_LT(NumFP2, LineaArtesFP2);
    for (int a : {GradoSuperior, GradoMedio}) {
        const Filas filas = BuscaTitulosFamilia(d, a, LetraArtes);
        ASSERT_EQ(filas.size(), 1u) << a;
        int lineas = 0;
        bool conPrueba = false;
        for (const LineaDetalle& l : DetalleEstudio(a, filas[0].linea, LetraArtes))
            if (!l.encabezado && !EsBlanco(l.texto)) {
                ++lineas;
                conPrueba = conPrueba || nombra(l.texto);
            }
        EXPECT_GE(lineas, 4) << "column " << a;
        EXPECT_TRUE(conPrueba) << "column " << a;
    }

    const std::string fila = " -" + BuscaTitulosFamilia(d, GradoSuperior, LetraArtes)[0].texto;
    const std::string bachiller = "    " + QuitaBlancosFinal(TablaReqFP[2].vista());
    const std::array<std::string, NumColumnas> rotulos{"a", "b", "c", "d", "e"};
    const Impreso im = ImpresionDetallada(d, LetraArtes, "Artes", rotulos);
    const auto desde = std::find(im.lineas.begin(), im.lineas.end(), fila);
    ASSERT_NE(desde, im.lineas.end());
    bool conPrueba = false, conBachiller = false;
    for (auto l = desde + 1; l != im.lineas.end() && l->rfind(" -", 0) != 0; ++l) {
        conPrueba = conPrueba || nombra(*l);
        conBachiller = conBachiller || QuitaBlancosFinal(*l) == bachiller;
    }
    EXPECT_TRUE(conPrueba);
    EXPECT_TRUE(conBachiller);

    // With SENDALIA_CAPTURAS set, the window with each box open, to look at.
    const QString dir = qEnvironmentVariable("SENDALIA_CAPTURAS");
    if (dir.isEmpty())
        return;
    prueba::ServiciosPrueba servicios;
    TFormCat f(servicios.s);
    f.FormCreate();
    f.show();
    for (int k = 1; k <= d.numFamilias; ++k)
        if (d.familias[static_cast<std::size_t>(k)].columna(1) == LetraArtes)
            f.ListFamClick(k - 1);
    for (int a : {GradoSuperior, GradoMedio}) {
        f.ListCatClick(a, 0);
        f.grab().save(
            QStringLiteral("%1/catalogo_artes_%2_%3.png").arg(dir).arg(a).arg(GetParam()));
    }
}

// Every text of both forms reaches the buffer whole: the longest names and
// descriptions go on in the next cells, broken at blanks, none is cut.
TEST_P(CatalogoInstalado, bothFormsPrintEveryTextWhole) {
    const std::array<std::string, NumColumnas> rotulos{
        std::string(Texto(299)), std::string(Texto(47)), std::string(Texto(113)),
        std::string(Texto(229)), std::string(Texto(580))};
    const auto palabras = [](std::string_view t) {
        std::string r;
        for (char ch : t)
            if (ch != ' ' || (!r.empty() && r.back() != ' '))
                r += ch;
        return QuitaBlancosFinal(r);
    };
    std::size_t masLarga = 0;
    for (int k = 1; k <= d.numFamilias; ++k) {
        const auto& fam = d.familias[static_cast<std::size_t>(k)];
        for (int forma : {1, 2}) {
            const Impreso im =
                forma == 1 ? ImpresionCorta(d, fam.columna(1), fam.columnas(2, 60), rotulos)
                           : ImpresionDetallada(d, fam.columna(1), fam.columnas(2, 60), rotulos);
            const int n = LlenaBuffer(im, listado.lineas, listado.negritas);
            ASSERT_LT(n, static_cast<int>(TablaImpresion::capacidad)) << fam.texto();
            std::string esperado, impreso;
            for (std::size_t i = 1; i < im.lineas.size(); ++i) {
                esperado += palabras(im.lineas[i]) + " ";
                masLarga = std::max(masLarga, im.lineas[i].size());
            }
            for (int i = 1; i <= n; ++i)
                impreso += palabras(listado.lineas[static_cast<std::size_t>(i)].vista()) + " ";
            EXPECT_EQ(palabras(impreso), palabras(esperado)) << fam.texto() << " form " << forma;
        }
    }
    // Some text of the data is wider than a buffer line.
    EXPECT_GT(masLarga, TablaImpresion::ancho);
}

// The title names the whole family, and the detailed print, on the
// narrowest page, draws every buffer line in one piece: the print breaks
// no line the buffer already broke, so no word is left alone on a line.
TEST_P(CatalogoInstalado, everyPrintNamesItsWholeFamilyAndBreaksEachTextOnce) {
    for (int k = 1; k <= d.numFamilias; ++k) {
        const auto& fam = d.familias[static_cast<std::size_t>(k)];
        const std::string nombre = QuitaBlancosFinal(fam.columnas(2, 60));
        for (int f : {1, 2}) {
            listado.n = LlenaBuffer(forma(k, f), listado.lineas, listado.negritas);
            const std::string titulo(listado.lineas[0].vista());
            EXPECT_TRUE(titulo.ends_with(nombre)) << titulo << " / " << nombre;
            if (f == 1)
                continue;
            plataforma::SuperficieGrabadora hojas;
            ASSERT_TRUE(::ImprimeListado3Col(hojas, listado, true));
            std::multiset<QString> dibujados;
            for (const auto& o : hojas.operaciones)
                if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto)
                    dibujados.insert(o.texto.trimmed());
            for (int i = 1; i <= listado.n; ++i) {
                const QString linea =
                    plataforma::desde1252(listado.lineas[static_cast<std::size_t>(i)].vista())
                        .trimmed();
                EXPECT_TRUE(linea.isEmpty() || dibujados.contains(linea))
                    << fam.texto() << ": " << linea.toStdString();
            }
        }
    }
}

TEST_P(CatalogoInstalado, everyCaptionFitsItsControl) {
    prueba::ServiciosPrueba servicios;
    TFormCat f(servicios.s);
    f.FormCreate();
    TForm4 pregunta;
    pregunta.FormCreate();
    pregunta.Radio1->setText(TextoQ(TextoPropio::CatalogoCorto));
    pregunta.Radio2->setText(TextoQ(TextoPropio::CatalogoDetallado));
    // Room for a button's frame and a radio button's circle.
    constexpr int kMargenBoton = 8;
    constexpr int kCirculo = 24;
    std::vector<std::pair<const QWidget*, int>> controles;
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            controles.emplace_back(l, 0);
    for (const QPushButton* b : f.findChildren<QPushButton*>())
        controles.emplace_back(b, 2 * kMargenBoton);
    for (const QRadioButton* r : {pregunta.Radio1, pregunta.Radio2})
        controles.emplace_back(r, kCirculo);
    ASSERT_GE(controles.size(), 12u);
    for (const auto& [w, margen] : controles) {
        const QString t = w->property("text").toString();
        ASSERT_FALSE(t.isEmpty()) << w->objectName().toStdString();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(t) + margen, w->width())
            << w->objectName().toStdString() << ": " << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CatalogoInstalado, ::testing::Values(0, 1, 2, 3));
