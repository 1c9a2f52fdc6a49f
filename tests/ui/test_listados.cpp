#include "ui/listados.h"

#include "platform/codigo1252.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace listados;
using plataforma::SuperficieGrabadora;
using Tipo = SuperficieGrabadora::Tipo;

namespace {

class Listado : public ::testing::Test {
protected:
    Listado() {
        buffer = std::make_unique<sendalia::TablaImpresion>();
        cabecera.centro = QStringLiteral("IES Miguel de Unamuno");
        cabecera.rotulo = QStringLiteral("Orientación");
        cabecera.logo = QImage(20, 20, QImage::Format_RGB32);
        cabecera.logo.fill(Qt::red);
        (*buffer)[0] = "Grados de Castilla y Le\xf3n";
    }
    void llenar(int n) {
        for (int i = 1; i <= n; ++i)
            (*buffer)[static_cast<std::size_t>(i)] = "L" + std::to_string(i) + "   ";
    }
    // The body lines of a page (texts starting with "L"), with their values.
    std::map<int, SuperficieGrabadora::Operacion> lineas(int pagina) const {
        std::map<int, SuperficieGrabadora::Operacion> r;
        for (const auto& o : superficie.textosDePagina(pagina))
            if (o.texto.startsWith(QLatin1Char('L')))
                r.emplace(o.texto.mid(1).toInt(), o);
        return r;
    }
    int cuenta(Tipo t, int pagina) const {
        int c = 0;
        for (const auto& o : superficie.operaciones)
            c += o.tipo == t && o.pagina == pagina;
        return c;
    }
    bool tieneTexto(int pagina, const QString& t) const {
        for (const auto& o : superficie.textosDePagina(pagina))
            if (o.texto == t)
                return true;
        return false;
    }

    std::unique_ptr<sendalia::TablaImpresion> buffer;
    Cabecera cabecera;
    SuperficieGrabadora superficie;
};

} // namespace

TEST_F(Listado, portraitPageHoldsOneLineMoreThanItsGrid) {
    struct Caso {
        int n, puntos, paginas, ultimaEnPrimera;
    } casos[] = {{51, 12, 1, 51}, {52, 12, 2, 51}, {71, 10, 1, 71}, {72, 10, 2, 71}, {0, 12, 1, 0}};
    for (const auto& c : casos) {
        llenar(c.n);
        ASSERT_TRUE(ImprimeListado(superficie, cabecera, *buffer, c.n, false, c.puntos, {}));
        EXPECT_EQ(superficie.paginas, c.paginas) << c.n;
        EXPECT_EQ(superficie.orientacion, plataforma::Orientacion::Vertical);
        const auto p1 = lineas(1);
        EXPECT_EQ(static_cast<int>(p1.size()), c.ultimaEnPrimera) << c.n;
        if (c.paginas == 2) {
            const auto p2 = lineas(2);
            ASSERT_EQ(p2.size(), 1u);
            EXPECT_EQ(p2.begin()->first, c.n);
            // Same grid row as the first line of page 1; no header on page 2.
            EXPECT_EQ(p2.begin()->second.p, p1.begin()->second.p);
            EXPECT_EQ(cuenta(Tipo::Caja, 2), 0);
            EXPECT_EQ(cuenta(Tipo::Imagen, 2), 0);
        }
        EXPECT_EQ(cuenta(Tipo::Caja, 1), 1);
        EXPECT_EQ(cuenta(Tipo::Imagen, 1), 1);
        EXPECT_TRUE(tieneTexto(1, QStringLiteral("2009-2010")));
        EXPECT_TRUE(tieneTexto(1, QStringLiteral("Grados de Castilla y León")));
    }
}

TEST_F(Listado, portraitLinesSitOnTheGridWithTheChosenFaceAndBold) {
    llenar(3);
    ASSERT_TRUE(ImprimeListado(superficie, cabecera, *buffer, 3, true, 12, {2, 900}));
    const auto p = lineas(1);
    const QSize a = superficie.areaImprimible();
    // Column 5 of 50, rows 6.. of 58.
    EXPECT_EQ(p.at(1).p, QPoint(a.width() * 5 / 50, qRound(6.0 * a.height() / 58)));
    EXPECT_EQ(p.at(1).familia, QStringLiteral("Courier New"));
    EXPECT_EQ(p.at(1).puntos, 12);
    EXPECT_FALSE(p.at(1).negrita);
    EXPECT_TRUE(p.at(2).negrita);
    EXPECT_FALSE(p.at(3).negrita);
}

TEST_F(Listado, portraitHeaderPlacesTextsInInches) {
    llenar(1);
    ASSERT_TRUE(ImprimeListado(superficie, cabecera, *buffer, 1, false, 10, {}));
    const int ppp = SuperficieGrabadora::kPpp;
    for (const auto& o : superficie.textosDePagina(1)) {
        if (o.texto == QStringLiteral("2009-2010")) {
            // Ends at 7.25 inches.
            EXPECT_EQ(o.p.x() + superficie.anchoTexto(o.texto), 725 * ppp / 100);
            EXPECT_EQ(o.puntos, 10);
            EXPECT_TRUE(o.negrita);
            EXPECT_EQ(o.familia, QStringLiteral("Arial"));
        }
        if (o.texto == cabecera.centro) {
            EXPECT_EQ(o.puntos, 12);
        }
    }
    EXPECT_EQ(superficie.operaciones.front().r,
              QRect(QPoint(ppp / 2, ppp / 10), QPoint(73 * ppp / 10 - 1, 8 * ppp / 10 - 1)));
}

// A title as long as its cell is printed smaller, ending before the year;
// a short one keeps 12 points.
TEST_F(Listado, portraitTitleNeverRunsIntoTheYear) {
    const int ppp = SuperficieGrabadora::kPpp;
    const struct {
        std::string titulo;
        bool reducido;
    } casos[] = {{"Grados de Castilla y Le\xf3n", false}, {std::string(60, 'G'), true}};
    for (const auto& c : casos) {
        SuperficieGrabadora s;
        (*buffer)[0] = c.titulo;
        llenar(1);
        ASSERT_TRUE(ImprimeListado(s, cabecera, *buffer, 1, true, 12, {}));
        int finTitulo = -1, inicioAno = -1, puntos = 0;
        for (const auto& o : s.textosDePagina(1)) {
            const int ancho = static_cast<int>(o.texto.size()) * o.puntos * ppp * 6 / 720;
            if (o.texto == QStringLiteral("2009-2010"))
                inicioAno = o.p.x();
            if (o.texto == plataforma::desde1252(c.titulo)) {
                finTitulo = o.p.x() + ancho;
                puntos = o.puntos;
            }
        }
        ASSERT_GE(finTitulo, 0);
        EXPECT_LT(finTitulo, inicioAno) << c.titulo;
        EXPECT_EQ(puntos < 12, c.reducido) << puntos;
    }
}

TEST_F(Listado, printingEmptiesTheCellsPastTheCount) {
    llenar(1300);
    ASSERT_TRUE(ImprimeListado(superficie, cabecera, *buffer, 10, false, 10, {}));
    EXPECT_FALSE((*buffer)[10].empty());
    EXPECT_TRUE((*buffer)[11].empty());
    EXPECT_TRUE((*buffer)[1300].empty());
}

TEST(Reparto3Col, pageArithmeticOfBothLayouts) {
    struct Caso {
        int n;
        bool ancho;
        int filas, paginas;
        bool numerada;
    } casos[] = {
        {75, false, 25, 1, false}, {150, true, 50, 1, false}, {151, false, 38, 2, true},
        {151, true, 50, 2, true},  {300, false, 50, 2, true}, {1300, false, 50, 9, true},
        {1300, true, 50, 9, true},
    };
    for (const auto& c : casos) {
        const auto r = reparto3Col(c.n, c.ancho);
        EXPECT_EQ(r.filas, c.filas) << c.n << c.ancho;
        EXPECT_EQ(r.paginas, c.paginas) << c.n << c.ancho;
        EXPECT_EQ(r.numerada, c.numerada) << c.n;
    }
}

TEST_F(Listado, threeColumnsUpTo74LinesPrintsPortraitCourier10) {
    llenar(74);
    ASSERT_TRUE(ImprimeListado3Col(superficie, cabecera, *buffer, 74, false, {}));
    EXPECT_EQ(superficie.orientacion, plataforma::Orientacion::Vertical);
    EXPECT_EQ(superficie.paginas, 2); // 71 + 3 at size 10
    EXPECT_EQ(lineas(1).at(1).familia, QStringLiteral("Courier New"));
    EXPECT_EQ(lineas(1).at(1).puntos, 10);
}

TEST_F(Listado, threeColumns75LinesIsOneLandscapePageWithAnEmptyCircle) {
    llenar(75);
    ASSERT_TRUE(ImprimeListado3Col(superficie, cabecera, *buffer, 75, false, {30}));
    EXPECT_EQ(superficie.orientacion, plataforma::Orientacion::Apaisada);
    EXPECT_EQ(superficie.paginas, 1);
    EXPECT_EQ(cuenta(Tipo::Elipse, 1), 1);
    EXPECT_EQ(cuenta(Tipo::Linea, 1), 2);
    const auto p = lineas(1);
    ASSERT_EQ(p.size(), 75u);
    // Line 26 heads the second column, on the row of line 1; trailing blanks go.
    EXPECT_EQ(p.at(26).p.y(), p.at(1).p.y());
    EXPECT_GT(p.at(26).p.x(), p.at(1).p.x());
    EXPECT_EQ(p.at(51).p.y(), p.at(1).p.y());
    EXPECT_EQ(p.at(25).p.x(), p.at(1).p.x());
    EXPECT_EQ(p.at(1).texto, QStringLiteral("L1"));
    EXPECT_TRUE(p.at(30).negrita);
    EXPECT_FALSE(p.at(31).negrita);
    EXPECT_EQ(p.at(1).puntos, 10);
    // No page number for a single page.
    for (const auto& o : superficie.textosDePagina(1))
        EXPECT_NE(o.puntos, 16) << o.texto.toStdString();
}

TEST_F(Listado, threeColumnsSeveralPagesAreNumberedAndCarryOnFromTheBuffer) {
    struct Caso {
        bool ancho;
        int primeraDePagina2, ultimaConTexto, puntos;
    } casos[] = {{false, 115, 151, 10}, {true, 151, 151, 8}};
    for (const auto& c : casos) {
        llenar(151);
        ASSERT_TRUE(ImprimeListado3Col(superficie, cabecera, *buffer, 151, c.ancho, {}));
        EXPECT_EQ(superficie.paginas, 2);
        EXPECT_TRUE(tieneTexto(1, QStringLiteral("1")));
        EXPECT_TRUE(tieneTexto(2, QStringLiteral("2")));
        const auto p2 = lineas(2);
        ASSERT_FALSE(p2.empty());
        EXPECT_EQ(p2.begin()->first, c.primeraDePagina2) << c.ancho;
        EXPECT_EQ(p2.rbegin()->first, c.ultimaConTexto);
        EXPECT_EQ(p2.begin()->second.puntos, c.puntos);
    }
}

TEST_F(Listado, lastWidePageOfAFullBufferPrintsCellsPastTheBufferEmpty) {
    llenar(1300);
    (*buffer)[1300] = "LAST";
    ASSERT_TRUE(ImprimeListado3Col(superficie, cabecera, *buffer, 1300, true, {}));
    ASSERT_EQ(superficie.paginas, 9);
    // Page 9 addresses lines 1201..1350: 150 texts, the 50 past the buffer empty.
    const auto textos = superficie.textosDePagina(9);
    int vacios = 0;
    bool ultima = false;
    for (const auto& o : textos) {
        vacios += o.texto.isEmpty();
        ultima = ultima || o.texto == QStringLiteral("LAST");
    }
    EXPECT_EQ(vacios, 50);
    EXPECT_TRUE(ultima);
}

TEST_F(Listado, countAboveTheBufferIsHeldToIt) {
    llenar(1300);
    ASSERT_TRUE(ImprimeListado(superficie, cabecera, *buffer, 5000, false, 10, {}));
    EXPECT_EQ(lineas(1).size() + 0u, 71u);
    int total = 0;
    for (int p = 1; p <= superficie.paginas; ++p)
        total += static_cast<int>(lineas(p).size());
    EXPECT_EQ(total, 1300);
}

// Lines wider than a column: a centre padded up to its telephone, titles
// of 60 characters, an indented title, a word longer than a whole column.
// Every printed piece ends before the next column begins (the page's edge
// for the last one), words are never cut unless a word alone is wider than
// the column, and the pieces, read down each column, give back every line.
TEST_F(Listado, longLinesBreakAtBlanksAndNeverRunIntoTheNextColumn) {
    const std::string centro = "-IES Mar\xed"
                               "a Moliner" +
                               std::string(24, ' ') + "912345678";
    const std::string lineas[] = {
        centro,
        "T\xe9"
        "cnico Superior en Mantenimiento de Instalaciones del Buque",
        "   Requisitos: Bachillerato de cualquier modalidad y prueba",
        "Anticonstitucionalisimamente" + std::string(30, 'x'),
        "***  COMUNIDAD DE MADRID***",
    };
    const struct {
        bool tresColumnas;
        bool ancho;
    } casos[] = {{true, true}, {true, false}, {false, false}};
    for (const auto& c : casos) {
        SuperficieGrabadora s;
        const int n = 100;
        std::vector<std::string> fuente;
        for (int i = 1; i <= n; ++i) {
            fuente.push_back(lineas[(i - 1) % std::size(lineas)]);
            (*buffer)[static_cast<std::size_t>(i)] = fuente.back();
        }
        ASSERT_TRUE(c.tresColumnas ? ImprimeListado3Col(s, cabecera, *buffer, n, c.ancho, {1, 2})
                                   : ImprimeListado(s, cabecera, *buffer, n, true, 12, {1, 2}));
        // Where each column begins, from the texts below the header's box.
        const int anchoPagina = s.areaImprimible().width();
        std::vector<int> columnas;
        std::vector<SuperficieGrabadora::Operacion> cuerpo;
        for (const auto& o : s.operaciones)
            if (o.tipo == Tipo::Texto && o.p.y() > SuperficieGrabadora::kPpp * 4 / 5 &&
                !o.texto.isEmpty()) {
                cuerpo.push_back(o);
                if (std::find(columnas.begin(), columnas.end(), o.p.x()) == columnas.end())
                    columnas.push_back(o.p.x());
            }
        std::sort(columnas.begin(), columnas.end());
        ASSERT_EQ(columnas.size(), c.tresColumnas ? 3u : 1u);
        for (const auto& o : cuerpo) {
            const auto sig = std::upper_bound(columnas.begin(), columnas.end(), o.p.x());
            const int fin = sig == columnas.end() ? anchoPagina : *sig;
            const int ancho = static_cast<int>(o.texto.size()) * o.puntos * 600 * 6 / 720;
            EXPECT_LE(o.p.x() + ancho, fin) << o.texto.toStdString();
        }
        // Read down each column, page by page.
        std::stable_sort(cuerpo.begin(), cuerpo.end(), [](const auto& a, const auto& b) {
            return std::make_tuple(a.pagina, a.p.x(), a.p.y()) <
                   std::make_tuple(b.pagina, b.p.x(), b.p.y());
        });
        QStringList impreso, esperado;
        for (const auto& o : cuerpo)
            impreso << o.texto.simplified();
        for (const std::string& l : fuente)
            esperado << plataforma::desde1252(l).simplified();
        const QString todo = impreso.join(QLatin1Char(' '));
        // The over-long word is cut; every other word comes whole and in order.
        EXPECT_EQ(todo.count(QStringLiteral("Mar\u00eda Moliner 912345678")), n / 5);
        EXPECT_EQ(todo.count(QStringLiteral("Instalaciones del Buque")), n / 5);
        EXPECT_EQ(todo.count(QStringLiteral("de cualquier modalidad y prueba")), n / 5);
        QString sinCortes = todo;
        sinCortes.remove(QLatin1Char(' '));
        QString entero = esperado.join(QString());
        entero.remove(QLatin1Char(' '));
        EXPECT_EQ(sinCortes, entero) << "every character printed, in order";
        // Line 2 is bold, its continuation too; the same title further on is not.
        int negritas = 0;
        for (const auto& o : cuerpo)
            negritas += o.negrita && o.texto.contains(QStringLiteral("Buque"));
        EXPECT_EQ(negritas, 1);
    }
}

namespace {

QString ejecuta(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(Listado, realPdfsCarryTheHeaderAndTheLines) {
    // SENDALIA_PDF_DIR keeps the PDFs there, to look at them.
    QTemporaryDir temporal;
    const QString dir = qEnvironmentVariableIsEmpty("SENDALIA_PDF_DIR")
                            ? temporal.path()
                            : qEnvironmentVariable("SENDALIA_PDF_DIR");
    struct Caso {
        int n;
        bool tresColumnas;
        int paginas;
        const char* orientacion;
    } casos[] = {{60, false, 2, "portrait"}, {151, true, 2, "landscape"}};
    for (const auto& c : casos) {
        llenar(c.n);
        const QString pdf = dir + QStringLiteral("/listado%1.pdf").arg(c.n);
        {
            QPrinter impresora(QPrinter::HighResolution);
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(pdf);
            impresora.setPageSize(QPageSize(QPageSize::A4));
            plataforma::SuperficieQPrinter s(impresora);
            const bool ok = c.tresColumnas
                                ? ImprimeListado3Col(s, cabecera, *buffer, c.n, false, {})
                                : ImprimeListado(s, cabecera, *buffer, c.n, true, 12, {});
            ASSERT_TRUE(ok);
        }
        const QString info = ejecuta(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.paginas))))
            << info.toStdString();
        const QString texto = ejecuta(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(texto.contains(QStringLiteral("IES Miguel de Unamuno"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("2009-2010")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Grados de Castilla y León")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Orientación")));
        EXPECT_TRUE(texto.contains(QStringLiteral("L%1").arg(c.n)));
        const QString pagina2 = texto.section(QLatin1Char('\f'), 1, 1);
        EXPECT_EQ(pagina2.contains(QStringLiteral("2009-2010")), c.tresColumnas)
            << "header on page 2 only in landscape";
    }
}
