#include "platform/dx/lectura.h"

#include "platform/codigo1252.h"

namespace dx::detalle {

bool Lector::u8(std::uint8_t& v) {
    if (restantes() < 1)
        return false;
    v = static_cast<std::uint8_t>(datos_[pos_++]);
    return true;
}

bool Lector::u16(std::uint16_t& v) {
    std::uint8_t a = 0, b = 0;
    if (restantes() < 2 || !u8(a) || !u8(b))
        return false;
    v = static_cast<std::uint16_t>(a | (b << 8));
    return true;
}

bool Lector::u32(std::uint32_t& v) {
    std::uint16_t a = 0, b = 0;
    if (restantes() < 4 || !u16(a) || !u16(b))
        return false;
    v = static_cast<std::uint32_t>(a) | (static_cast<std::uint32_t>(b) << 16);
    return true;
}

bool Lector::bytes(std::uint32_t n, QByteArray& v) {
    if (static_cast<qsizetype>(n) > restantes())
        return false;
    v = datos_.mid(pos_, static_cast<qsizetype>(n));
    pos_ += static_cast<qsizetype>(n);
    return true;
}

void Escritor::u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v & 0xFF));
    u8(static_cast<std::uint8_t>(v >> 8));
}

void Escritor::u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v & 0xFFFF));
    u16(static_cast<std::uint16_t>(v >> 16));
}

bool leerNombre(Lector& l, QString& nombre) {
    std::uint8_t n = 0;
    QByteArray b;
    if (!l.u8(n) || n == 0 || n > MaxLongitudNombre || !l.bytes(n, b))
        return false;
    nombre = plataforma::desde1252(std::string_view(b.constData(), static_cast<size_t>(b.size())));
    return true;
}

bool escribirNombre(Escritor& e, const QString& nombre) {
    const std::string b = plataforma::a1252(nombre);
    if (b.empty() || b.size() > MaxLongitudNombre || plataforma::desde1252(b) != nombre)
        return false;
    e.u8(static_cast<std::uint8_t>(b.size()));
    e.bytes(QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    return true;
}

} // namespace dx::detalle
