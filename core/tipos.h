#pragma once
// The fixed-width types the data files are loaded into. Every cell holds the
// file's Windows-1252 bytes as read, at most N of them (a length plus the
// characters); every column number used with them is a byte position.
// Tables are value-initialised: a cell nobody wrote is empty.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sendalia {

// A text of at most N bytes.
template <std::size_t N> struct Cadena {
    static_assert(N > 0 && N < 256);
    static constexpr std::size_t capacidad = N;

    std::uint8_t lon = 0;
    std::array<char, N> car{};

    std::string_view vista() const { return {car.data(), lon}; }
    std::string texto() const { return std::string(vista()); }
    std::size_t size() const { return lon; }
    bool empty() const { return lon == 0; }

    // Keeps the first N bytes of `s`.
    void asignar(std::string_view s) {
        lon = static_cast<std::uint8_t>(std::min(s.size(), N));
        std::copy_n(s.data(), lon, car.data());
    }
    Cadena& operator=(std::string_view s) {
        asignar(s);
        return *this;
    }
    void vaciar() { lon = 0; }

    // 1-based character, as the files' columns are numbered; 0 past the end.
    char columna(std::size_t i) const { return (i >= 1 && i <= lon) ? car[i - 1] : '\0'; }
    // Columns desde..hasta (1-based, inclusive), cut to what the cell holds.
    std::string_view columnas(std::size_t desde, std::size_t hasta) const {
        if (desde < 1 || desde > lon || hasta < desde)
            return {};
        return vista().substr(desde - 1, std::min(hasta, std::size_t{lon}) - desde + 1);
    }

    friend bool operator==(const Cadena& a, std::string_view b) { return a.vista() == b; }
};

// A line table: cell 0 the file name, cells 1..Capacidad the lines.
template <std::size_t Ancho, std::size_t Capacidad> struct TablaDe {
    static constexpr std::size_t ancho = Ancho;
    static constexpr std::size_t capacidad = Capacidad;

    std::array<Cadena<Ancho>, Capacidad + 1> celda{};

    Cadena<Ancho>& operator[](std::size_t i) { return celda[i]; }
    const Cadena<Ancho>& operator[](std::size_t i) const { return celda[i]; }
    // True when i addresses a cell of the table (0..Capacidad).
    static constexpr bool valido(std::size_t i) { return i <= Capacidad; }
    void vaciar() { celda.fill({}); }
};

using TablaLineas = TablaDe<60, 1000>;
using TablaLineas75 = TablaDe<75, 1000>;
using TablaLineas90 = TablaDe<90, 250>;
using TablaImpresion = TablaDe<60, 1300>;

// byte 0: number of items (0..100); bytes 1..100: the items.
struct RegIndices {
    std::array<std::uint8_t, 101> b{};
    std::uint8_t cuenta() const { return std::min<std::uint8_t>(b[0], 100); }
};
static_assert(sizeof(RegIndices) == 101);

// Per vocational title (rows 1..170): a count and up to 350 centre line
// numbers of one centre file. Stored on disk as 170 x 351 little-endian
// 16-bit values (119340 bytes); row 0 here is unused.
struct MatrizCentros {
    static constexpr std::size_t filas = 170;
    static constexpr std::size_t columnas = 351;
    static constexpr std::size_t bytesEnFichero = filas * columnas * 2;
    std::array<std::array<std::uint16_t, columnas>, filas + 1> fila{};
};

// A count and up to ten title numbers taught by one centre.
struct RegTitulosCentro {
    std::array<std::uint8_t, 11> b{};
};

} // namespace sendalia
