// Text helpers, the processor-speed meter and picture tiling.

#include "core/enlace.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <ctime>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace sendalia {

// Gives n-1 copies of c, capped at 80: n = 5 gives four characters, n = 200 gives 80, and any n
// below 2 gives an empty string.
std::string RellenaCadena(int n, char c) {
    constexpr int kMaximo = 80;
    if (n < 2)
        return {};
    return std::string(static_cast<std::size_t>(std::min(n - 1, kMaximo)), c);
}

std::string QuitaBlancosFinal(std::string_view texto) {
    // Only the space character counts as blank here, so a trailing tab stays; a text made only of
    // spaces, or an empty one, comes back empty.
    const std::size_t fin = texto.find_last_not_of(' ');
    return fin == std::string_view::npos ? std::string() : std::string(texto.substr(0, fin + 1));
}

bool EsBlanco(std::string_view texto) {
    // An empty text also counts as blank.
    return texto.find_first_not_of(' ') == std::string_view::npos;
}

int LineasListadas(const TablaLineas& tabla, int cuenta, int lineaFija) {
    int n =
        std::clamp(std::min(cuenta, lineaFija - 1), 0, static_cast<int>(TablaLineas::capacidad));
    while (n > 0 && EsBlanco(tabla[static_cast<std::size_t>(n)].vista()))
        --n;
    return n;
}

// Breaks a line into pieces of at most ancho bytes at spaces. Continuation pieces are indented by
// the first piece's indent plus two. With ancho 60 and an indent of 2, that gives 4 spaces; with
// an indent of 50, 52 + 10 exceeds 60, so continuations get no indent.
std::vector<std::string> PartePorBlancos(std::string_view texto, std::size_t ancho) {
    std::vector<std::string> partes;
    std::string resto = QuitaBlancosFinal(texto);
    if (ancho == 0 || resto.size() <= ancho)
        return {resto};
    const std::size_t propia = resto.find_first_not_of(' ');
    // A deep indent would leave no room for the words themselves.
    const std::string sangria(propia + 2 + 10 <= ancho ? propia + 2 : 0, ' ');
    std::string prefijo;
    while (prefijo.size() + resto.size() > ancho) {
        const std::size_t cabe = ancho - prefijo.size();
        // A space exactly at position cabe is accepted, since cutting there leaves a piece of cabe
        // bytes that still fits; the loop below backs over a run of spaces so no piece ends in
        // blanks.
        std::size_t corte = resto.find_last_of(' ', cabe);
        while (corte != std::string::npos && corte > 0 && resto[corte - 1] == ' ')
            --corte;
        const std::size_t inicio = resto.find_first_not_of(' ');
        // When there is no space, or the only spaces are the leading indent, the word is cut hard
        // at cabe; cabe is at least 10 because the indent is limited above.
        if (corte == std::string::npos || corte == 0 || corte <= inicio)
            corte = cabe;
        partes.push_back(prefijo + resto.substr(0, corte));
        // Skipping the spaces at the cut makes the next piece start on a word.
        const std::size_t sigue = resto.find_first_not_of(' ', corte);
        resto = sigue == std::string::npos ? std::string() : resto.substr(sigue);
        prefijo = sangria;
        if (resto.empty())
            return partes;
    }
    partes.push_back(prefijo + resto);
    return partes;
}

void ListadoImpreso::anade(std::string_view texto, bool negrita) {
    for (const std::string& parte : PartePorBlancos(texto, TablaImpresion::ancho)) {
        if (!TablaImpresion::valido(static_cast<std::size_t>(n) + 1))
            return;
        lineas[static_cast<std::size_t>(++n)] = parte;
        if (negrita && negritas[0] + 1 < static_cast<int>(negritas.size()))
            negritas[static_cast<std::size_t>(++negritas[0])] = n;
    }
}

// Accepts leading spaces, one optional sign and then digits only; a trailing space, an empty text
// or a lone sign return false. Magnitudes above 2147483647 fail, so "-2147483648" is refused.
// valor is written only on success: " -42" gives -42.
bool LeeNumero(std::string_view texto, int& valor) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size())
        return false;
    long long v = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > 0x7FFFFFFF)
            return false;
    }
    valor = static_cast<int>(negativo ? -v : v);
    return true;
}

// Sorts cells 1..m of the table in place and moves indices along, so indices[k] ends up holding
// the original line number now at k. m is n limited by the table and by indices.size()-1. Cell 0
// and indices[0] are never touched.
void OrdenaConIndices(TablaLineas& tabla, std::span<int> indices, int n) {
    if (indices.empty())
        return;
    const std::size_t tope = std::min(TablaLineas::capacidad, indices.size() - 1);
    const std::size_t m = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), tope);
    for (std::size_t k = 1; k <= m; ++k)
        indices[k] = static_cast<int>(k);
    // Bubble sort from the end: equal cells are never swapped, so equal
    // lines keep their order. Bytes compare unsigned.
    const auto mayor = [](const Cadena<60>& a, const Cadena<60>& b) {
        const std::string_view x = a.vista();
        const std::string_view y = b.vista();
        const std::size_t lon = std::min(x.size(), y.size());
        for (std::size_t i = 0; i < lon; ++i) {
            const auto cx = static_cast<unsigned char>(x[i]);
            const auto cy = static_cast<unsigned char>(y[i]);
            if (cx != cy)
                return cx > cy;
        }
        return x.size() > y.size();
    };
    // j never drops below i+1 ≥ 2, so j-1 cannot underflow. After pass i the smallest remaining
    // line sits at i. Unsigned bytes put Windows-1252 accented letters after all ASCII, and a
    // prefix sorts before the longer line.
    for (std::size_t i = 1; i + 1 <= m; ++i)
        for (std::size_t j = m; j >= i + 1; --j)
            if (mayor(tabla[j - 1], tabla[j])) {
                std::swap(tabla[j - 1], tabla[j]);
                std::swap(indices[j - 1], indices[j]);
            }
}

RelojesMHz RelojesSistema() {
    RelojesMHz r;
    // Monotonic milliseconds cut to 32 bits, so the value wraps about every 49.7 days.
    r.milisegundos = [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                        static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<std::uint32_t>(ms);
    };
    r.contador = [] {
#if defined(__x86_64__) || defined(__i386__)
        return static_cast<std::uint64_t>(__rdtsc());
#else
        // No time-stamp counter: nanoseconds, so the result reads 1000.
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
        return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000u +
               static_cast<std::uint64_t>(ts.tv_nsec);
#endif
    };
    return r;
}

int MideMHz() {
    return MideMHz(RelojesSistema());
}

// Blocks for about one second. It waits for a millisecond edge so the interval starts on a fresh
// tick, then rounds the counter difference to millions: 2 400 300 000 ticks give (2400300000 +
// 500000) / 1000000 = 2400.
int MideMHz(const RelojesMHz& relojes) {
    constexpr std::uint32_t kIntervalo = 1000; // ms
    const std::uint32_t t0 = relojes.milisegundos();
    while (relojes.milisegundos() == t0) {
    }
    const std::uint64_t c0 = relojes.contador();
    // The elapsed time is a difference of 32-bit ticks, so the wait lasts a
    // full second even when the tick count wraps meanwhile.
    while (static_cast<std::uint32_t>(relojes.milisegundos() - t0) < kIntervalo) {
    }
    const std::uint64_t c1 = relojes.contador();
    return static_cast<int>((c1 - c0 + 500000u) / 1000000u);
}

// Tiles from the top-left corner; the last row and column may reach past the area. An empty bitmap
// would step by zero forever, hence the early return.
void RellenaImagen(QPainter& lienzo, const QSize& area, const QImage& bitmap) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    for (int y = 0; y < area.height(); y += bitmap.height())
        for (int x = 0; x < area.width(); x += bitmap.width())
            lienzo.drawImage(x, y, bitmap);
}

void RellenaImagen(QPaintDevice& lienzo, const QImage& bitmap) {
    QPainter p(&lienzo);
    RellenaImagen(p, QSize(lienzo.width(), lienzo.height()), bitmap);
}

// A canvas already 1024x768 keeps its content and format and is tiled over; any other size is
// replaced by a white one, RGB32 when there was no image.
void MosaicoPantalla(QImage& fondo, const QImage& bitmap) {
    constexpr int kAncho = 1024;
    constexpr int kAlto = 768;
    if (fondo.size() != QSize(kAncho, kAlto)) {
        const QImage::Format formato = fondo.isNull() ? QImage::Format_RGB32 : fondo.format();
        fondo = QImage(kAncho, kAlto, formato);
        fondo.fill(Qt::white);
    }
    RellenaImagen(fondo, bitmap);
}

} // namespace sendalia
