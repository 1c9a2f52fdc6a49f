#pragma once
// Entry names: from the stored bytes to text, and from text to a path that
// stays inside the base folder.
//
// Stored bytes are read in the OEM code page 850 (the DOS western page the
// archives of this suite were made with) or, with OEM names off, in
// Windows-1252; a name flagged UTF-8 (general-purpose bit 11) is UTF-8, and
// so is a name made on Unix that is valid UTF-8 (Unix tools store the bytes
// of the file system's names as they are, as unzip reads them). The
// extra fields can replace the name: "NU" with a "NUCX" block (UTF-16LE) and
// Info-ZIP's Unicode path field 0x7075 (UTF-8, valid only while its CRC-32
// matches the stored name bytes).
//
// Examples: bytes "a\xA4o.txt", OEM on -> "año.txt"; OEM off -> "a¤o.txt";
// flag bit 11 and bytes "a\xC3\xB1o" -> "año".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace zf::nombres {

// One CP850 byte as text.
QChar desde850(unsigned char b);

// The stored name bytes as text, in UTF-8 when `utf8`, else CP850 (`oem`)
// or Windows-1252. Every byte counts: a zero byte stays in the name (and
// makes it unsafe), so it cannot turn the name into a shorter one.
QString decodificar(const QByteArray& bytes, bool utf8, bool oem);

// The name of an entry from its stored bytes, flags and "version made by".
QString nombreEntrada(const QByteArray& bytes, uint16_t flags, uint16_t versionMadeBy, bool oem);

// "NU" extra field data: "NUCX", a 32-bit count n, n UTF-16LE units. The
// count is cut to the units present in the field.
std::optional<QString> campoNUCX(const QByteArray& datos);

// 0x7075 extra field data: version 1, CRC-32 of `nombreOriginal`, UTF-8 name.
std::optional<QString> campoUnicodeInfoZip(const QByteArray& datos,
                                           const QByteArray& nombreOriginal);

// The folder components of a name that may be created below the base folder
// ("/" or "\" separators; empty and "." components dropped), or nullopt when
// the name is absolute, has a drive letter or UNC prefix, a ".." component,
// or a control character. The last component is the file name (empty for a
// folder entry's trailing separator).
std::optional<QStringList> componentesSeguros(const QString& nombre);

// The parts of a path around its last "/" or "\": "a/b\c.txt" -> "c.txt"
// and "a/b\"; a path without a separator is all name.
QString parteNombre(const QString& ruta);
QString parteCarpeta(const QString& ruta);
// The path with a separator at its end ("/" when it had none).
QString conBarra(QString ruta);

} // namespace zf::nombres
