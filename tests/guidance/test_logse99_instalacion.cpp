// The itinerary screen over the generated installation in its four
// languages: every node opens a popup with content or prints its sheet,
// and every sheet holds its subjects, topic and degrees. With
// SENDALIA_PDF_DIR set the seven sheets are also printed there as PDF
// files through the platform's printer, to look at.
#include "guidance/logse99.h"

#include "core/enlace.h"
#include "core/itinerario.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/testutil.h"
#include "tests/ui/servicios_prueba.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace sendalia;

namespace {

const char* const kCarpetas[] = {"", "catVal\\", "galego\\", "euskera\\"};

class Instalada : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        UsaCarpetaIdioma = GetParam() > 0;
        CarpetaIdioma = kCarpetas[GetParam()];
        Terminar = false;
        ModoAsistente = false;
        RepiteInicializaEnlace();
        CargaTextos(CarpetaIdioma + "textos", TablaTextos);
        AsignaTextos();
        prueba::grabador().vaciar();
        f = std::make_unique<TForm2>(servicios.s);
        f->FormCreate();
        f->lanzaJuego = [] { return true; };
        f->impresora = [this](const auto& trabajo) { return trabajo(hojas); };
    }
    void TearDown() override {
        f.reset();
        plataforma::establecerCarpetaBase(anterior_);
        UsaCarpetaIdioma = false;
        CarpetaIdioma.clear();
        Terminar = false;
    }
    prueba::ServiciosPrueba servicios;
    std::unique_ptr<TForm2> f;
    plataforma::SuperficieGrabadora hojas;
    QString anterior_;
};

} // namespace

TEST_P(Instalada, loadsWithoutComplaintAndEveryNodeShowsOrPrintsSomething) {
    ASSERT_FALSE(Terminar);
    ASSERT_TRUE(prueba::grabador().mensajes.empty())
        << prueba::grabador().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_GT(NumMaterias, 20);
    EXPECT_EQ(NumItinerarios, 20);
    f->BotItinerariosClick();
    for (int i = 0; i < 8; ++i)
        f->PasoExplicacion();
    const auto& c = f->controles();
    for (const itinerario::Nodo& n : itinerario::Nodos) {
        const int documentos = hojas.documentos;
        f->b48Click(n.numero);
        f->TerminaCrecimiento();
        if (std::holds_alternative<itinerario::Hoja>(n.accion)) {
            EXPECT_EQ(hojas.documentos, documentos + 1) << n.numero;
        } else {
            ASSERT_FALSE(c.List_Sel->isHidden()) << n.numero;
            EXPECT_GE(c.List_Sel->count(), 2) << n.numero;
        }
        f->b48Click(n.numero); // closes the popup, or the flag a print left
    }
}

TEST_P(Instalada, everySheetHoldsItsBlocks) {
    for (int hoja : {1, 3, 4, 5, 6, 7, 8}) {
        const itinerario::Lineas l = itinerario::ImprimeItinerario(hoja);
        EXPECT_GT(l.size(), hoja == 7 ? 10u : 30u) << hoja;
        EXPECT_LE(l.size(), 1000u);
        if (hoja != 7) {
            EXPECT_NE(std::find(l.begin(), l.end(), std::string(Texto(56))), l.end()) << hoja;
            EXPECT_NE(std::find(l.begin(), l.end(), std::string(Texto(57))), l.end()) << hoja;
        }
        const QByteArray dir = qgetenv("SENDALIA_PDF_DIR");
        if (dir.isEmpty())
            continue;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QString::fromLocal8Bit(dir) +
                              QStringLiteral("/hoja%1_%2.pdf").arg(hoja).arg(GetParam()));
        plataforma::SuperficieQPrinter s(pdf);
        EXPECT_TRUE(itinerario::ImprimeTextoItinerario(s, l));
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Instalada, ::testing::Values(0, 1, 2, 3));

TEST_P(Instalada, theFramesCaptionsDoNotRunIntoEachOther) {
    std::vector<std::pair<QRect, QString>> cajas;
    for (const itinerario::Trazo& t : itinerario::DibujaPaso(0))
        if (t.tipo == itinerario::Trazo::Tipo::Texto && !t.texto.trimmed().isEmpty())
            cajas.emplace_back(CajaTexto(t), t.texto);
    ASSERT_GT(cajas.size(), 10u);
    for (std::size_t i = 0; i < cajas.size(); ++i)
        for (std::size_t j = i + 1; j < cajas.size(); ++j)
            EXPECT_FALSE(cajas[i].first.intersects(cajas[j].first))
                << cajas[i].second.toStdString() << " / " << cajas[j].second.toStdString();
}

TEST_P(Instalada, theLostStudentChartWritesItsYearsInOneCase) {
    const auto& explica = f->controles().explica;
    auto ultimaPalabra = [&](const char* nombre) {
        const auto* l = qobject_cast<const QLabel*>(explica.at(QString::fromLatin1(nombre)));
        return l->text().split(QLatin1Char(' ')).last();
    };
    const QString uno = ultimaPalabra("LabelEx10"), dos = ultimaPalabra("LabelEx5");
    ASSERT_FALSE(uno.isEmpty());
    ASSERT_FALSE(dos.isEmpty());
    EXPECT_EQ(uno.front().isUpper(), dos.front().isUpper())
        << uno.toStdString() << " / " << dos.toStdString();
}
