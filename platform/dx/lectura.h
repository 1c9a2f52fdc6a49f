#pragma once
// Bounded little-endian reading of our list files: every read is checked
// against the bytes left, so a short or corrupt file is refused instead of
// read past its end.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace dx::detalle {

class Lector final {
public:
    explicit Lector(const QByteArray& datos) : datos_(datos) {}

    bool u8(std::uint8_t& v);
    bool u16(std::uint16_t& v);
    bool u32(std::uint32_t& v);
    // `n` bytes, or false when fewer are left.
    bool bytes(std::uint32_t n, QByteArray& v);
    qsizetype restantes() const { return datos_.size() - pos_; }

private:
    const QByteArray& datos_;
    qsizetype pos_ = 0;
};

class Escritor final {
public:
    void u8(std::uint8_t v) { datos_.append(static_cast<char>(v)); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void bytes(const QByteArray& v) { datos_.append(v); }
    const QByteArray& datos() const { return datos_; }

private:
    QByteArray datos_;
};

// A list name: 1..63 bytes of Windows-1252.
inline constexpr int MaxLongitudNombre = 63;
bool leerNombre(Lector& l, QString& nombre);
// False when the name cannot be stored (empty, too long, not Windows-1252).
bool escribirNombre(Escritor& e, const QString& nombre);

} // namespace dx::detalle
