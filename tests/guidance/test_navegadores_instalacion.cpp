// The certificates and initial-programmes browsers over the generated
// installation in its four languages: every group lists families or
// programmes, every occupation its hours and description, every programme
// its modules, and both prints come out. With SENDALIA_PDF_DIR set the
// prints are also written there as PDF files through the platform's
// printer, to look at.
#include "guidance/certifiU.h"
#include "guidance/inipro.h"

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/testutil.h"
#include "tests/ui/rotulos_caben.h"
#include "tests/ui/servicios_prueba.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

const char* const kCarpetas[] = {"", "catVal\\", "galego\\", "euskera\\"};

using Trabajo = std::function<bool(plataforma::SuperficieImpresion&)>;

class Navegadores : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        UsaCarpetaIdioma = GetParam() > 0;
        CarpetaIdioma = kCarpetas[GetParam()];
        Terminar = false;
        ModoAsistente = false;
        ListaFijada = false;
        RepiteInicializaEnlace();
        CargaTextos(CarpetaIdioma + "textos", TablaTextos);
        AsignaTextos();
        CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoCampo);
        CargaCentros("LU1", TablaLU1, CodigosLU1, NumLU1);
        CargaCentros("LU3", TablaLU3, CodigosLU3, NumLU3);
        CargaCentros("LU4", TablaLU4, CodigosLU4, NumLU4);
        CargaLista(CarpetaIdioma + "INFORMA", TablaInforma, NumInforma, AnchoCampo);
        prueba::grabador().vaciar();
    }
    void TearDown() override {
        plataforma::establecerCarpetaBase(anterior_);
        UsaCarpetaIdioma = false;
        CarpetaIdioma.clear();
        Terminar = false;
    }
    // Records the job, and prints it to a PDF when asked to.
    std::function<bool(const Trabajo&)> impresora(const char* nombre) {
        return [this, nombre](const Trabajo& trabajo) {
            const QByteArray dir = qgetenv("SENDALIA_PDF_DIR");
            if (!dir.isEmpty()) {
                QPrinter pdf(QPrinter::HighResolution);
                pdf.setOutputFormat(QPrinter::PdfFormat);
                pdf.setOutputFileName(
                    QString::fromLocal8Bit(dir) +
                    QStringLiteral("/%1_%2.pdf").arg(QString::fromLatin1(nombre)).arg(GetParam()));
                plataforma::SuperficieQPrinter s(pdf);
                trabajo(s);
            }
            return trabajo(hojas);
        };
    }
    prueba::ServiciosPrueba servicios;
    plataforma::SuperficieGrabadora hojas;
    QString anterior_;
};

} // namespace

TEST_P(Navegadores, everyCertificateGroupFamilyAndOccupationHasContent) {
    TCertifica f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    ASSERT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    f.impresora = impresora("certificados");
    const auto& c = f.controles();
    ASSERT_EQ(c.ListSelFp->count(), 9);
    int ocupaciones = 0;
    for (int g = 1; g <= 9; ++g) {
        EXPECT_FALSE(c.ListSelFp->item(g - 1)->text().isEmpty()) << g;
        f.show();
        f.ListSelFpMouseUp(g);
        ASSERT_GE(c.ListTitFP->count(), 1) << g;
        for (int fam = 1; fam <= c.ListTitFP->count(); ++fam) {
            f.ListTitFPMouseMove((fam - 1) * certifica::AltoFilaLista + 2);
            ASSERT_GE(c.ListFPExpli->count(), 1) << g << " " << fam;
            for (int o = 1; o <= c.ListFPExpli->count(); ++o) {
                f.ListFPExpliMouseUp(o);
                EXPECT_FALSE(c.LabelRequisitos->text().isEmpty()) << g << " " << fam << " " << o;
                EXPECT_GT(c.LabelHoras->text().trimmed().toInt(), 0) << g << " " << fam;
                EXPECT_FALSE(c.LabelDes->text().isEmpty()) << g << " " << fam << " " << o;
                ++ocupaciones;
            }
        }
        f.BotRetrocederFPClick();
    }
    EXPECT_GT(ocupaciones, 30);
    // The first group's first family printed.
    f.ListSelFpMouseUp(1);
    f.ListTitFPMouseMove(2);
    f.ListTitFPMouseUp(1);
    f.BotImprimirClick();
    EXPECT_EQ(hojas.documentos, 1);
    EXPECT_GE(NumLineasImpresion, 8);
}

TEST_P(Navegadores, everyProgrammeHasItsModulesAndAPrint) {
    TFIniPro f(servicios.s);
    f.FormCreate();
    ASSERT_FALSE(Terminar);
    ASSERT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    f.impresora = impresora("programas");
    f.Abre(ui::IrIniPro{false});
    f.show();
    const auto& c = f.controles();
    int programas = 0;
    for (int g = 1; g <= 9; ++g) {
        f.Abre(ui::IrIniPro{false});
        ListaFijada = false;
        f.ListSelFpMouseUp(g);
        if (GrupoPorLugares(g)) {
            EXPECT_TRUE(ModoPorLugares) << g;
            continue;
        }
        ASSERT_GE(f.filasGrupo().size(), 2u) << g;
        for (const FilaPrograma& p : f.filasGrupo()) {
            if (p.encabezado)
                continue;
            const auto estudios = ModulosPrograma(p.linea, 1);
            const auto trabajo = ModulosPrograma(p.linea, 2);
            EXPECT_FALSE(estudios[0].empty()) << g << " " << p.texto;
            EXPECT_FALSE(trabajo[0].empty()) << g << " " << p.texto;
            ++programas;
        }
    }
    EXPECT_GT(programas, 15);
    // A programme with a region's centres printed.
    f.Abre(ui::IrIniPro{false});
    ListaFijada = false;
    f.ListSelFpMouseUp(1);
    const auto& filas = f.filasGrupo();
    const auto programa = std::find_if(filas.begin(), filas.end(),
                                       [](const FilaPrograma& p) { return !p.encabezado; });
    ASSERT_NE(programa, filas.end());
    f.ListTitFPMouseUp(static_cast<int>(programa - filas.begin()) + 1);
    // Some region teaches it: its grid lists centres, not the notice.
    int region = 0;
    for (int r = 1; r <= NumRegiones && !region; ++r) {
        const Rectangulo& b = RectangulosRegion[static_cast<std::size_t>(r)];
        f.mapaClick(b.izquierda - 3, b.arriba - 88);
        if (c.reja->rowCount() > 1)
            region = r;
    }
    ASSERT_GT(region, 0);
    EXPECT_NE(c.reja->item(0, 0)->text(), TextoQ(292));
    f.BotImprimirClick();
    EXPECT_EQ(hojas.documentos, 1);
    EXPECT_GE(NumLineasImpresion, 20);
}

TEST_P(Navegadores, everyCaptionFitsItsControlAtEveryStep) {
    TCertifica cert(servicios.s);
    cert.FormCreate();
    cert.show();
    EXPECT_EQ(prueba::queNoCaben(cert), std::vector<std::string>{}) << "certificates: groups";
    for (int g = 1; g <= 9; ++g) {
        cert.ListSelFpMouseUp(g);
        cert.ListTitFPMouseMove(2);
        cert.ListTitFPMouseUp(1);
        cert.ListFPExpliMouseUp(1);
        EXPECT_EQ(prueba::queNoCaben(cert), std::vector<std::string>{})
            << "certificates: group " << g;
        cert.BotRetrocederFPClick();
    }
    TFIniPro pro(servicios.s);
    pro.FormCreate();
    pro.Abre(ui::IrIniPro{false});
    pro.show();
    EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{}) << "programmes: groups";
    for (int g = 1; g <= 9; ++g) {
        pro.Abre(ui::IrIniPro{false});
        ListaFijada = false;
        pro.ListSelFpMouseUp(g);
        if (!ModoPorLugares) {
            pro.ListTitFPMouseUp(2);
            EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{})
                << "programmes: group " << g;
        }
    }
    pro.Abre(ui::IrIniPro{true});
    EXPECT_EQ(prueba::queNoCaben(pro), std::vector<std::string>{}) << "programmes: by place";
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Navegadores, ::testing::Values(0, 1, 2, 3));
