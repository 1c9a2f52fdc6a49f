#include "platform/codigo1252.h"

#include <array>

namespace plataforma {
namespace {

// 0x80..0x9F; undefined positions keep their own value.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t caracter1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kAltos[byte - 0x80];
    return byte;
}

bool byte1252(char16_t c, unsigned char& byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == c) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

QString desde1252(std::string_view bytes) {
    QString texto;
    texto.resize(static_cast<qsizetype>(bytes.size()));
    QChar* destino = texto.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        destino[i] = QChar(caracter1252(static_cast<unsigned char>(bytes[i])));
    return texto;
}

std::string a1252(const QString& texto, bool* ok) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(texto.size()));
    bool todo = true;
    for (QChar c : texto) {
        unsigned char b = 0;
        if (byte1252(c.unicode(), b)) {
            bytes.push_back(static_cast<char>(b));
        } else {
            bytes.push_back('?');
            todo = false;
        }
    }
    if (ok)
        *ok = todo;
    return bytes;
}

std::string literal1252(std::string_view utf8) {
    return a1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace plataforma
