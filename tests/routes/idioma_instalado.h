#pragma once
// The data layer set on an installation in one of the four languages, with
// the interface texts loaded, and the helpers every explorer window test
// uses.

#include "core/enlace.h"
#include "platform/entorno.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "platform/ui/transicion.h"
#include "routes/Sn98.h"
#include "routes/sn98_datos.h"
#include "tests/core/lugares_instalados.h"
#include "tests/idioma_prueba.h"
#include "ui/servicios.h"

#include <QFile>
#include <QPageLayout>
#include <QPoint>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>
#include <vector>

namespace prueba {

// Language `idioma` (0 castellano, 1 catVal, 2 galego, 3 euskera) of the
// installation in `carpeta` (by default the one the build generated), set in
// `en`, its map grids and texts loaded, the explorer's transitions played at
// once.
inline void CargaIdioma(EnIdioma& en, int idioma,
                        const QString& carpeta = QStringLiteral(SENDALIA_INSTALL_DIR)) {
    using namespace sendalia;
    plataforma::establecerCarpetaBase(carpeta);
    Terminar = false;
    en.cambia(idioma);
    RepiteInicializaEnlace();
    CargaTextos(NombreIdioma("textos"), TablaTextos);
    AsignaTextos();
    plataforma::entorno().duracionTransiciones = 0;
}

// Back to the base folder `anterior`.
inline void OlvidaIdioma(const QString& anterior) {
    using namespace sendalia;
    plataforma::establecerCarpetaBase(anterior);
    Terminar = false;
}

// The bold texts printed on `g`, trimmed, in order.
inline QStringList Negritas(const plataforma::SuperficieGrabadora& g) {
    QStringList r;
    for (const auto& o : g.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && o.negrita)
            r << o.texto.trimmed();
    return r;
}

// The body texts of a print (below the header's box), each with its
// columns: where it begins and where the next column, or the page, begins.
struct TextoDeCuerpo {
    plataforma::SuperficieGrabadora::Operacion o;
    int finColumna = 0;
};
inline std::vector<TextoDeCuerpo> CuerpoImpreso(const plataforma::SuperficieGrabadora& g) {
    using Op = plataforma::SuperficieGrabadora::Operacion;
    std::vector<Op> cuerpo;
    for (const auto& o : g.operaciones)
        if (o.tipo == plataforma::SuperficieGrabadora::Tipo::Texto && !o.texto.isEmpty() &&
            o.p.y() > plataforma::SuperficieGrabadora::kPpp * 4 / 5)
            cuerpo.push_back(o);
    // Down each column, page by page.
    std::stable_sort(cuerpo.begin(), cuerpo.end(), [](const Op& a, const Op& b) {
        return std::make_tuple(a.pagina, a.p.x(), a.p.y()) <
               std::make_tuple(b.pagina, b.p.x(), b.p.y());
    });
    std::vector<TextoDeCuerpo> r;
    for (const Op& o : cuerpo) {
        int fin = g.areaImprimible().width();
        for (const Op& otro : cuerpo)
            if (otro.pagina == o.pagina && otro.p.x() > o.p.x())
                fin = std::min(fin, otro.p.x());
        r.push_back({o, fin});
    }
    return r;
}

// The body read down each column, blanks simplified; only the bold texts
// with `negritas`.
inline QString EnOrdenDeLectura(const plataforma::SuperficieGrabadora& g, bool negritas = false) {
    QStringList r;
    for (const TextoDeCuerpo& t : CuerpoImpreso(g))
        if (!negritas || t.o.negrita)
            r << t.o.texto.simplified();
    return r.join(QLatin1Char(' '));
}

// The body texts that run into the next column or past the page.
inline QStringList TextosQueCruzan(const plataforma::SuperficieGrabadora& g) {
    QStringList r;
    for (const TextoDeCuerpo& t : CuerpoImpreso(g)) {
        plataforma::SuperficieGrabadora medida;
        medida.fuente(t.o.familia, t.o.puntos, t.o.negrita);
        if (t.o.p.x() + medida.anchoTexto(t.o.texto) > t.finColumna)
            r << t.o.texto;
    }
    return r;
}

// The body of a PDF printed by `ImpresoraPdf`, read as `EnOrdenDeLectura`
// reads a recorded print: down each column, page by page, blanks simplified;
// empty when pdftotext did not run. A landscape page has the three columns
// of the list printing (`ancho`: the wide layout), each word in the column
// whose start it lies at or right of; a portrait page has one.
inline QString PdfEnOrdenDeLectura(const QString& pdf, bool ancho) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The printable area as the printer lays it out, in points.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    const QMarginsF margenes = impresora.pageLayout().margins(QPageLayout::Point);
    const double arriba = margenes.top() + 0.8 * 72; // below the header's box
    const int columnas[2][3] = {{4, 44, 86}, {2, 50, 100}};
    const double rejilla = ancho ? 150 : 130;
    struct Palabra {
        int pagina, columna;
        double y, x;
        QString texto;
    };
    std::vector<Palabra> palabras;
    const QRegularExpression pagina(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    int numPagina = 0;
    double anchoPagina = 0, altoPagina = 0;
    for (const QString& linea : html.split(QLatin1Char('\n'))) {
        if (const auto m = pagina.match(linea); m.hasMatch()) {
            ++numPagina;
            anchoPagina = m.captured(1).toDouble();
            altoPagina = m.captured(2).toDouble();
            continue;
        }
        const auto m = palabra.match(linea);
        if (!m.hasMatch() || m.captured(2).toDouble() < arriba)
            continue;
        const double x = m.captured(1).toDouble();
        int columna = 0;
        if (anchoPagina > altoPagina) {
            const double util = anchoPagina - margenes.left() - margenes.right();
            for (int c = 1; c < 3; ++c)
                if (x + 0.5 >= margenes.left() + util * columnas[ancho][c] / rejilla)
                    columna = c;
        }
        QString t = m.captured(3);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        palabras.push_back({numPagina, columna, m.captured(2).toDouble(), x, t});
    }
    std::stable_sort(palabras.begin(), palabras.end(), [](const Palabra& a, const Palabra& b) {
        return std::make_tuple(a.pagina, a.columna, qRound(a.y), a.x) <
               std::make_tuple(b.pagina, b.columna, qRound(b.y), b.x);
    });
    QStringList r;
    for (const Palabra& w : palabras)
        r << w.texto;
    return r.join(QLatin1Char(' ')).simplified();
}

// Where a test's PDF `nombre` goes: SENDALIA_PDF_DIR when set, to look at
// it afterwards, else `temporal`. An older copy is removed first.
inline QString RutaPdf(const QTemporaryDir& temporal, const QString& nombre) {
    const QString dir = qEnvironmentVariableIsEmpty("SENDALIA_PDF_DIR")
                            ? temporal.path()
                            : qEnvironmentVariable("SENDALIA_PDF_DIR");
    const QString ruta = dir + QLatin1Char('/') + nombre;
    QFile::remove(ruta);
    return ruta;
}

// A window's print job written as a real PDF at `ruta`.
inline ui::Impresora ImpresoraPdf(const QString& ruta) {
    return [ruta](const auto& trabajo) {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ruta);
        plataforma::SuperficieQPrinter s(p);
        return trabajo(s);
    };
}

} // namespace prueba
