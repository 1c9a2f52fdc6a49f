/*
 * Turns the bytes of a stored entry name into text, and turns text into path pieces that stay
 * below the base folder. nombreEntrada picks the decoding from the flags and the host system, then
 * passes the rest to decodificar. decodificar uses UTF-8, the CP850 table through desde850, or the
 * Windows-1252 helper. The two extra-field readers return nullopt when their data does not
 * qualify. componentesSeguros and the path helpers work on text alone and share no state.
 */
#include "installer/zip/zfnombres.h"

#include "installer/zip/zfbytes.h"
#include "platform/codigo1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <zlib.h>

namespace zf::nombres {

namespace {

// Code units for bytes 0x80 to 0xFF, indexed by the byte minus 0x80.
const std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

} // namespace

QChar desde850(unsigned char b) {
    return b < 0x80 ? QChar(char16_t(b)) : QChar(kCp850[b - 0x80]);
}

QString decodificar(const QByteArray& bytes, bool utf8, bool oem) {
    // The utf8 flag takes precedence over oem.
    if (utf8)
        return QString::fromUtf8(bytes);
    if (!oem)
        return plataforma::desde1252(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    QString r;
    r.reserve(bytes.size());
    for (const char c : bytes)
        r += desde850(static_cast<unsigned char>(c));
    return r;
}

QString nombreEntrada(const QByteArray& bytes, uint16_t flags, uint16_t versionMadeBy, bool oem) {
    constexpr int kUnix = 3;
    constexpr int kMacOsX = 19;
    const int sistema = versionMadeBy >> 8;
    // Bit 0x0800 marks UTF-8. Otherwise, for a name made on Unix or macOS (host 3 or 19 in the
    // high byte, as in versionMadeBy 0x0314), a strict UTF-8 decode is tried and kept only if it
    // reports no error. Failing that, the bytes go to CP850 or Windows-1252.
    bool utf8 = (flags & 0x0800) != 0;
    if (!utf8 && (sistema == kUnix || sistema == kMacOsX)) {
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString n = d.decode(bytes);
        if (!d.hasError())
            return n;
    }
    return decodificar(bytes, utf8, oem);
}

std::optional<QString> campoNUCX(const QByteArray& datos) {
    if (datos.size() < 8 ||
        le32(reinterpret_cast<const unsigned char*>(datos.constData())) != 0x5843554Eu)
        return std::nullopt;
    const uint64_t anunciados = le32(reinterpret_cast<const unsigned char*>(datos.constData()) + 4);
    // The count is cut to the whole 16-bit units present. 13 bytes of data give (13 - 8) / 2 = 2
    // units, whatever the count says.
    const uint64_t presentes = static_cast<uint64_t>(datos.size() - 8) / 2;
    const uint64_t n = std::min(anunciados, presentes);
    QString r(static_cast<qsizetype>(n), Qt::Uninitialized);
    for (uint64_t i = 0; i < n; ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(datos.constData() + 8 + 2 * i);
        r[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(p[0] | (p[1] << 8)));
    }
    return r;
}

std::optional<QString> campoUnicodeInfoZip(const QByteArray& datos,
                                           const QByteArray& nombreOriginal) {
    if (datos.size() < 5 || datos.at(0) != 1)
        return std::nullopt;
    // The name is accepted only when the CRC-32 after the version byte equals the CRC-32 of the
    // stored name bytes. The UTF-8 text starts at byte 5.
    const uint32_t crc =
        static_cast<uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(nombreOriginal.constData()),
                                      static_cast<uInt>(nombreOriginal.size())));
    if (crc != le32(reinterpret_cast<const unsigned char*>(datos.constData()) + 1))
        return std::nullopt;
    return decodificar(datos.mid(5), true, false);
}

std::optional<QStringList> componentesSeguros(const QString& nombre) {
    // An empty name gives one empty component.
    if (nombre.isEmpty())
        return QStringList{QString()};
    for (const QChar c : nombre)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return std::nullopt;
    QString n = nombre;
    n.replace(u'\\', u'/');
    if (n.startsWith(u'/'))
        return std::nullopt; // absolute, or UNC ("\\server")
    if (n.size() >= 2 && n.at(1) == u':' && n.at(0).unicode() < 0x80 && n.at(0).isLetter())
        return std::nullopt; // drive letter
    // Empty and "." components are dropped, except the last one, where "." becomes empty. So
    // "a//./b/" gives a, b and an empty file name. Any ".." rejects the whole name.
    const QStringList partes = n.split(u'/');
    QStringList r;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& p = partes.at(i);
        if (p == QStringLiteral(".."))
            return std::nullopt;
        const bool ultimo = i == partes.size() - 1;
        if ((p.isEmpty() || p == QStringLiteral(".")) && !ultimo)
            continue;
        r.append(p == QStringLiteral(".") ? QString() : p);
    }
    return r;
}

QString parteNombre(const QString& ruta) {
    // lastIndexOf gives -1 when there is no separator, so the cut falls at 0: the whole path is
    // name and the folder is empty.
    return ruta.mid(std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\')) + 1);
}

QString parteCarpeta(const QString& ruta) {
    return ruta.left(std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\')) + 1);
}

QString conBarra(QString ruta) {
    // An empty path becomes "/".
    if (!ruta.endsWith(u'/') && !ruta.endsWith(u'\\'))
        ruta += u'/';
    return ruta;
}

} // namespace zf::nombres
