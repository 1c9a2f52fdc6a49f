#include "ui/listados.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "ui/HardCopy.h"

#include <QPrinter>

#include <algorithm>

namespace listados {

namespace {

constexpr int kUltimaCelda = static_cast<int>(sendalia::TablaImpresion::capacidad);
// The lines between the three columns of a landscape page, in inches.
constexpr double kSeparadores[2] = {11.0 / 3.0, 7.40667};

bool esNegrita(const Negritas& negritas, int linea) {
    return std::find(negritas.begin(), negritas.end(), linea) != negritas.end();
}

// Cells n+1..1300 become empty; n held to the buffer.
int vaciaDesde(sendalia::TablaImpresion& buffer, int n) {
    n = std::clamp(n, 0, kUltimaCelda);
    for (int i = n + 1; i <= kUltimaCelda; ++i)
        buffer[static_cast<std::size_t>(i)].vaciar();
    return n;
}

QString celda(const sendalia::TablaImpresion& buffer, int i) {
    if (i < 0 || i > kUltimaCelda)
        return {};
    return plataforma::desde1252(buffer[static_cast<std::size_t>(i)].vista());
}

QString sinBlancosFinales(QString t) {
    qsizetype fin = t.size();
    while (fin > 0 && t.at(fin - 1) == QLatin1Char(' '))
        --fin;
    t.truncate(fin);
    return t;
}

// Box, logo, heading text and year; `derecha` is the box's right edge.
void cabeceraComun(HardCopy& h, const QString& familia, const Cabecera& c, double derecha) {
    auto& s = h.superficie();
    s.fuente(familia, 10, true);
    h.ImpCaja(0.5, 0.1, derecha, 0.8);
    h.ImpBitmap(h.ImpRectanguloDe(0.6, 0.13, 0.95, 0.68), c.logo);
    h.ImpMueveA(derecha - 0.05, 0.2);
    h.ImpTextoDerecha(c.rotulo);
    h.ImpMueveA(derecha - 0.05, 0.5);
    h.ImpTextoDerecha(QString::fromLatin1(sendalia::kCursoEscolar));
}

void CabeceraVertical(HardCopy& h, const QString& familia, const Cabecera& c,
                      const QString& titulo) {
    cabeceraComun(h, familia, c, 7.3);
    auto& s = h.superficie();
    s.fuente(familia, 12, true);
    h.ImpMueveA(3.9, 0.2);
    h.ImpTextoCentrado(c.centro);
    // The title shares its line with the year: a long one is printed
    // smaller rather than over it.
    s.fuente(familia, 10, true);
    const int finTitulo = h.PulgadasAPuntos(7.25 - 0.1, 0.5).x() -
                          s.anchoTexto(QString::fromLatin1(sendalia::kCursoEscolar));
    const int inicio = h.PulgadasAPuntos(1.0, 0.5).x();
    int puntos = 12;
    for (s.fuente(familia, puntos, true); puntos > 7 && inicio + s.anchoTexto(titulo) > finTitulo;
         s.fuente(familia, puntos, true))
        --puntos;
    h.ImpMueveA(1.0, 0.5);
    h.ImpTexto(titulo);
}

void CabeceraApaisada(HardCopy& h, const QString& familia, const Cabecera& c, const QString& titulo,
                      int pagina) {
    cabeceraComun(h, familia, c, 10.2);
    h.ImpElipse(10.4, 0.1, 11.1, 0.8);
    if (pagina != 0) {
        h.superficie().fuente(familia, 16, true);
        h.ImpMueveA(10.7, 0.3);
        h.ImpTexto(QString::number(pagina));
    }
    h.superficie().fuente(familia, 12, true);
    h.ImpMueveA(5.35, 0.2);
    h.ImpTextoCentrado(c.centro);
    h.superficie().fuente(familia, 11, true);
    h.ImpMueveA(1.0, 0.5);
    h.ImpTexto(titulo);
}

int redondeaArriba(int a, int b) {
    return (a + b - 1) / b;
}

// A printed line: a piece of a buffer line and whether it prints bold.
struct LineaImpresa {
    QString texto;
    bool negrita = false;
};

int blancosIniciales(const QString& t) {
    int i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

// Data lines are as wide as their files allow, wider than a column of the
// page. A line that does not fit `ancho` pixels in the surface's current
// font first gives up the padding inside it (a name padded up to its
// telephone), the last run of blanks first, down to one blank; then it goes
// on in further pieces, broken at the last blank that fits (a word wider
// than the whole column is cut). Pieces after the first are indented two
// blanks past the line's own indent, so they read as the same entry.
QStringList partePorPalabras(const plataforma::SuperficieImpresion& s, const QString& texto,
                             int ancho) {
    const auto cabe = [&](const QString& t) { return s.anchoTexto(t) <= ancho; };
    QString resto = sinBlancosFinales(texto);
    if (cabe(resto))
        return {texto};
    const QLatin1Char blanco(' ');
    const int indentado = blancosIniciales(resto);
    for (qsizetype i = resto.size() - 1; i > indentado && !cabe(resto); --i)
        if (resto.at(i) == blanco && resto.at(i - 1) == blanco)
            resto.remove(i, 1);
    if (cabe(resto))
        return {resto};
    QString sangria(blancosIniciales(resto) + 2, QLatin1Char(' '));
    if (!cabe(sangria + QString(10, QLatin1Char('M'))))
        sangria.clear();
    QStringList partes;
    QString prefijo;
    while (!cabe(prefijo + resto)) {
        // The longest start of `resto` that fits, at least one character.
        qsizetype k = resto.size() - 1;
        while (k > 1 && !cabe(prefijo + resto.left(k)))
            --k;
        // The last blank within it that ends some text, if any.
        qsizetype corte = resto.lastIndexOf(QLatin1Char(' '), k);
        while (corte > 0 && resto.at(corte - 1) == QLatin1Char(' '))
            --corte;
        const bool enPalabra = corte <= 0 || corte < blancosIniciales(resto);
        if (enPalabra)
            corte = std::max<qsizetype>(k, 1);
        partes << prefijo + resto.left(corte);
        resto = resto.mid(corte);
        resto.remove(0, blancosIniciales(resto));
        prefijo = sangria;
        if (resto.isEmpty())
            return partes;
    }
    partes << prefijo + resto;
    return partes;
}

// Lines 1..n of the buffer as printed, each in the font it prints with.
std::vector<LineaImpresa> lineasImpresas(plataforma::SuperficieImpresion& s, const QString& familia,
                                         int puntos, const sendalia::TablaImpresion& buffer, int n,
                                         const Negritas& negritas, int ancho) {
    std::vector<LineaImpresa> r;
    r.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const bool negrita = esNegrita(negritas, i);
        s.fuente(familia, puntos, negrita);
        for (const QString& parte : partePorPalabras(s, celda(buffer, i), ancho))
            r.push_back({parte, negrita});
    }
    return r;
}

// The x of grid column `columna` on the helper's grid.
int xDeColumna(HardCopy& h, int columna) {
    h.ImpMueveACelda(columna, 0);
    return h.actual().x();
}

} // namespace

bool ImprimeListado(plataforma::SuperficieImpresion& s, const Cabecera& c,
                    sendalia::TablaImpresion& buffer, int n, bool courier, int puntos,
                    const Negritas& negritas) {
    n = vaciaDesde(buffer, n);
    const int lineas = puntos == 12 ? 50 : 70;
    const QString familia = courier ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    if (!s.comenzar(plataforma::Orientacion::Vertical))
        return false;
    HardCopy h(s);
    h.IniciaImpresora(50, lineas + 8, 1);
    CabeceraVertical(h, familia, c, celda(buffer, 0));
    const int margen = xDeColumna(h, 5);
    const std::vector<LineaImpresa> impresas = lineasImpresas(
        s, familia, puntos, buffer, n, negritas, s.areaImprimible().width() - margen);
    int k = 0;
    for (std::size_t i = 0; i < impresas.size(); ++i) {
        ++k;
        s.fuente(familia, puntos, impresas[i].negrita);
        h.ImpMueveACelda(5, k + 5);
        h.ImpTexto(impresas[i].texto);
        if (k > lineas && i + 1 < impresas.size()) {
            s.nuevaPagina();
            k = 0;
        }
    }
    return s.terminar();
}

Reparto3Col reparto3Col(int n, bool ancho) {
    Reparto3Col r;
    if (n <= 150) {
        r.filas = std::max(redondeaArriba(n, 3), 1);
        return r;
    }
    r.numerada = true;
    if (ancho) {
        r.filas = 50;
        r.paginas = redondeaArriba(n, 150);
    } else {
        const int d = redondeaArriba(n, 50);
        r.filas = redondeaArriba(n, d);
        r.paginas = redondeaArriba(d, 3);
    }
    return r;
}

bool ImprimeListado3Col(plataforma::SuperficieImpresion& s, const Cabecera& c,
                        sendalia::TablaImpresion& buffer, int n, bool ancho,
                        const Negritas& negritas) {
    if (n <= 74)
        return ImprimeListado(s, c, buffer, n, true, 10, negritas);
    n = vaciaDesde(buffer, n);
    const int columnasRejilla = ancho ? 150 : 130;
    const int anchoColumna = ancho ? 50 : 40;
    const int margen = ancho ? 0 : 2;
    const int puntos = ancho ? 8 : 10;
    const QString familia = QStringLiteral("Courier New");
    const int columnas[3] = {margen + 2, anchoColumna + 2 * margen, 2 * anchoColumna + 3 * margen};

    if (!s.comenzar(plataforma::Orientacion::Apaisada))
        return false;
    HardCopy h(s);
    // Each column's text ends before the next column begins, and before the
    // separator line after it where that comes first (on wide paper the
    // grid's columns move right of the lines, fixed in inches).
    h.IniciaImpresora(columnasRejilla, 1, 1);
    int anchoTexto = s.areaImprimible().width() - xDeColumna(h, columnas[2]);
    for (int col = 0; col < 2; ++col) {
        const int inicio = xDeColumna(h, columnas[col]);
        const int separador = h.PulgadasAPuntos(kSeparadores[col], 0).x();
        int fin = xDeColumna(h, columnas[col + 1]);
        if (separador > inicio)
            fin = std::min(fin, separador);
        anchoTexto = std::min(anchoTexto, fin - inicio);
    }
    s.fuente(familia, puntos, false);
    anchoTexto -= s.anchoTexto(QStringLiteral(" "));
    const std::vector<LineaImpresa> impresas =
        lineasImpresas(s, familia, puntos, buffer, n, negritas, anchoTexto);
    const int total = static_cast<int>(impresas.size());
    const Reparto3Col r = reparto3Col(total, ancho);
    s.fuente(familia, puntos, false);
    h.IniciaImpresora(columnasRejilla, r.filas + 8, 1);
    for (int pagina = 1; pagina <= r.paginas; ++pagina) {
        if (pagina > 1)
            s.nuevaPagina();
        CabeceraApaisada(h, familia, c, celda(buffer, 0), r.numerada ? pagina : 0);
        for (double x : kSeparadores) {
            h.ImpMueveA(x, 1.0);
            h.ImpLineaA(x, 7.5);
        }
        int i = (pagina - 1) * r.filas * 3 + 1;
        for (int fila = 1; fila <= r.filas; ++fila, ++i) {
            for (int col = 0; col < 3; ++col) {
                // Lines past the last address empty cells.
                const int linea = i + col * r.filas;
                const LineaImpresa l =
                    linea <= total ? impresas[static_cast<std::size_t>(linea - 1)] : LineaImpresa{};
                s.fuente(familia, puntos, l.negrita);
                h.ImpMueveACelda(columnas[col], fila + 5);
                h.ImpTexto(sinBlancosFinales(l.texto));
            }
        }
    }
    return s.terminar();
}

bool ImprimeTextoPlano(plataforma::SuperficieImpresion& s, const std::vector<std::string>& lineas,
                       int blancosArriba,
                       const std::function<bool(int, const std::string&)>& negrita) {
    if (!s.comenzar(plataforma::Orientacion::Vertical))
        return false;
    const int alto = std::max(1, s.puntosPorPulgadaY() * 11 * 6 / (72 * 5));
    const int porPagina = std::max(1, s.areaImprimible().height() / alto);
    int fila = 0;
    int pagina = 1;
    auto escribe = [&](const std::string& texto, bool grueso) {
        if (fila >= porPagina) {
            s.nuevaPagina();
            ++pagina;
            fila = 0;
        }
        s.fuente(QStringLiteral("Courier New"), 11, grueso);
        if (!texto.empty())
            s.texto(QPoint(0, fila * alto), plataforma::desde1252(texto));
        ++fila;
    };
    auto numeroPagina = [&] { return std::string(29, ' ') + "-" + std::to_string(pagina) + "-"; };
    const int n = static_cast<int>(lineas.size());
    for (int i = 0; i < blancosArriba; ++i)
        escribe({}, false);
    escribe(n < 55 ? std::string() : numeroPagina(), false);
    escribe({}, false);
    int ultima = pagina;
    for (int i = 1; i <= n; ++i) {
        const std::string& linea = lineas[static_cast<std::size_t>(i - 1)];
        escribe(std::string(8, ' ') + linea.substr(0, std::min<std::size_t>(68, linea.size())),
                negrita && negrita(i, linea));
        if (pagina > ultima) {
            escribe({}, false);
            escribe(numeroPagina(), false);
            escribe({}, false);
            ultima = pagina;
        }
    }
    return s.terminar();
}

bool ImprimeConDialogo(QWidget* padre,
                       const std::function<bool(plataforma::SuperficieImpresion&)>& trabajo) {
    QPrinter printer(QPrinter::HighResolution);
    if (!plataforma::dialogoImpresion(printer, padre))
        return false;
    plataforma::SuperficieQPrinter s(printer);
    return trabajo(s);
}

} // namespace listados

namespace {

listados::Cabecera cabeceraDelPrograma() {
    return {plataforma::desde1252(sendalia::NombreCentro), sendalia::TextoQ(175),
            sendalia::LogoCabecera};
}

listados::Negritas negritasDe(const std::array<int, 91>& negritas) {
    const int cuenta = std::clamp(negritas[0], 0, 90);
    return listados::Negritas(negritas.begin() + 1, negritas.begin() + 1 + cuenta);
}

} // namespace

bool ImprimeListado(plataforma::SuperficieImpresion& s, sendalia::ListadoImpreso& l, bool courier,
                    int puntos) {
    return listados::ImprimeListado(s, cabeceraDelPrograma(), l.lineas, l.n, courier, puntos,
                                    negritasDe(l.negritas));
}

bool ImprimeListado3Col(plataforma::SuperficieImpresion& s, sendalia::ListadoImpreso& l,
                        bool ancho) {
    return listados::ImprimeListado3Col(s, cabeceraDelPrograma(), l.lineas, l.n, ancho,
                                        negritasDe(l.negritas));
}
