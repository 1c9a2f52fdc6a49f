/*
 * Builds ZIP files byte by byte and runs external tools for the archive reader's tests. construir
 * lays out each Entrada as a local header, its data and an optional data descriptor while
 * gathering the central records, then appends the end record. The le16, le32 and le64 helpers
 * write every field little-endian, while crc and the deflate helpers supply the defaults.
 * escribir, leer and arbol put trees on disk and read them back as path-to-bytes maps, and hay and
 * ejecutar find and run tools.
 */
#pragma once
// Helpers of the archive reader's tests: archives made in code (every field
// under the test's control) and by the real tools, file trees written and
// read back for comparison.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>
#include <zlib.h>

namespace prueba::zip {

inline void le16(QByteArray& b, uint32_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// Writes the low 16 bits first, so 0x04034B50 becomes the bytes 50 4B 03 04.
inline void le32(QByteArray& b, uint32_t v) {
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

inline void le64(QByteArray& b, uint64_t v) {
    le32(b, static_cast<uint32_t>(v));
    le32(b, static_cast<uint32_t>(v >> 32));
}

// zlib's crc32 seeded with 0, which is the CRC-32 that ZIP headers store.
inline uint32_t crc(const QByteArray& d) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(d.constData()), static_cast<uInt>(d.size())));
}

// Raw deflate, as ZIP stores it.
inline QByteArray deflateCrudo(const QByteArray& d, int nivel = 6) {
    // Negative window bits ask zlib for raw deflate, without its header and trailer. The output
    // buffer is sized by deflateBound, so a single deflate call with Z_FINISH completes the stream
    // and total_out gives its real length.
    z_stream z{};
    deflateInit2(&z, nivel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(d.size()))),
                   Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.constData()));
    z.avail_in = static_cast<uInt>(d.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

// Raw deflate of `n` zero bytes, streamed (for bombs).
inline QByteArray deflateCeros(uint64_t n) {
    // Feeds the zeros in 1 MiB slices and drains the output in 64 KiB pieces until deflate leaves
    // room in the buffer, so a huge n never has to exist in memory uncompressed. Only the last
    // slice uses Z_FINISH: for n = 2.5 MiB the slices are 1, 1 and 0.5 MiB, and the third ends the
    // stream, while n = 0 gives one empty slice that only ends it.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const QByteArray ceros(1 << 20, '\0');
    QByteArray out;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    while (true) {
        const uint64_t trozo = std::min<uint64_t>(n, static_cast<uint64_t>(ceros.size()));
        n -= trozo;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ceros.constData()));
        z.avail_in = static_cast<uInt>(trozo);
        const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf.data());
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, flush);
            out.append(buf.constData(), buf.size() - static_cast<qsizetype>(z.avail_out));
        } while (z.avail_out == 0);
        if (n == 0)
            break;
    }
    deflateEnd(&z);
    return out;
}

// One entry's raw fields; the optional members and the extras let a test store values that
// disagree with the data. Method 8 is deflated by construir, and any other method stores datos as
// given.
struct Entrada {
    QByteArray nombre;
    QByteArray datos;
    int metodo = 8;
    uint16_t flags = 0;
    uint16_t madeBy = 20;
    uint32_t atributos = 0x20;
    std::optional<uint32_t> crc;          // stored CRC-32 (default: the real one)
    std::optional<uint32_t> declarado;    // stored uncompressed size
    std::optional<QByteArray> comprimido; // stored data (default: from datos)
    QByteArray extraCentral;
    QByteArray extraLocal;
    bool descriptor = false; // sizes and CRC-32 zero in the local header, descriptor after the data
};

// A ZIP archive of `entradas`. `desplazamiento` is added to every stored
// offset (an archive that will follow a program of that size).
inline QByteArray construir(const std::vector<Entrada>& entradas, const QByteArray& comentario = {},
                            uint32_t desplazamiento = 0) {
    QByteArray zip;
    QByteArray dir;
    for (const Entrada& e : entradas) {
        const QByteArray datos = e.comprimido    ? *e.comprimido
                                 : e.metodo == 8 ? deflateCrudo(e.datos)
                                                 : e.datos;
        const uint32_t c = e.crc ? *e.crc : crc(e.datos);
        const uint32_t tam = e.declarado ? *e.declarado : static_cast<uint32_t>(e.datos.size());
        // Bit 3 (value 8) marks a data descriptor and is ORed into whatever flags the entry sets.
        const uint16_t flags = static_cast<uint16_t>(e.flags | (e.descriptor ? 8 : 0));
        // Offsets count from the buffer's start plus desplazamiento. With 10000, the first local
        // header is recorded at 10000 and each later one at 10000 plus the bytes before it.
        const uint32_t offset = static_cast<uint32_t>(zip.size()) + desplazamiento;
        le32(zip, 0x04034B50);
        le16(zip, 20);
        le16(zip, flags);
        le16(zip, static_cast<uint32_t>(e.metodo));
        le16(zip, 0x6000); // 12:00
        le16(zip, 0x5A21); // 2025-01-01
        le32(zip, e.descriptor ? 0 : c);
        // The compressed size is the length of the bytes actually written; the uncompressed size
        // is tam, which declarado may override.
        le32(zip, e.descriptor ? 0 : static_cast<uint32_t>(datos.size()));
        le32(zip, e.descriptor ? 0 : tam);
        le16(zip, static_cast<uint32_t>(e.nombre.size()));
        le16(zip, static_cast<uint32_t>(e.extraLocal.size()));
        zip += e.nombre;
        zip += e.extraLocal;
        zip += datos;
        // The descriptor repeats the CRC and both sizes after the data, behind its optional
        // signature.
        if (e.descriptor) {
            le32(zip, 0x08074B50);
            le32(zip, c);
            le32(zip, static_cast<uint32_t>(datos.size()));
            le32(zip, tam);
        }
        le32(dir, 0x02014B50);
        le16(dir, e.madeBy);
        le16(dir, 20);
        le16(dir, flags);
        le16(dir, static_cast<uint32_t>(e.metodo));
        le16(dir, 0x6000);
        le16(dir, 0x5A21);
        le32(dir, c);
        le32(dir, static_cast<uint32_t>(datos.size()));
        le32(dir, tam);
        le16(dir, static_cast<uint32_t>(e.nombre.size()));
        le16(dir, static_cast<uint32_t>(e.extraCentral.size()));
        // File comment length, disk number start and internal attributes, all zero.
        le16(dir, 0);
        le16(dir, 0);
        le16(dir, 0);
        le32(dir, e.atributos);
        le32(dir, offset);
        dir += e.nombre;
        dir += e.extraCentral;
    }
    // The central directory's start, shifted like the entry offsets. The end record then takes two
    // zeroed disk numbers, the entry count twice and the directory's size.
    const uint32_t inicioDir = static_cast<uint32_t>(zip.size()) + desplazamiento;
    zip += dir;
    le32(zip, 0x06054B50);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, static_cast<uint32_t>(entradas.size()));
    le16(zip, static_cast<uint32_t>(entradas.size()));
    le32(zip, static_cast<uint32_t>(dir.size()));
    le32(zip, inicioDir);
    le16(zip, static_cast<uint32_t>(comentario.size()));
    zip += comentario;
    return zip;
}

inline bool escribir(const QString& ruta, const QByteArray& datos) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    // True only when the file opened and every byte was written; parent folders are created first.
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

inline QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    // An unreadable file reads as empty, the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file (path -> bytes) and folder (path + "/" -> empty) below `raiz`.
inline std::map<QString, QByteArray> arbol(const QString& raiz) {
    // Keys are paths relative to raiz, and hidden and system entries are included. Symbolic links
    // map to their target under a " -> " key, and empty folders appear too, so two trees differ
    // when one lacks a folder or a link.
    std::map<QString, QByteArray> r;
    QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(raiz);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        const QString rel = base.relativeFilePath(p);
        if (fi.isSymLink())
            r[rel + QStringLiteral(" -> ")] = fi.symLinkTarget().toUtf8();
        else if (fi.isDir())
            r[rel + u'/'] = QByteArray();
        else
            r[rel] = leer(p);
    }
    return r;
}

// True when the tool is found on PATH.
inline bool hay(const QString& programa) {
    return !QStandardPaths::findExecutable(programa).isEmpty();
}

struct Salida {
    // -1 unless the process exited normally; texto holds stdout and stderr merged.
    int codigo = -1;
    QByteArray texto;
};

// Runs a tool in `carpeta` under a UTF-8 locale.
inline Salida ejecutar(const QString& programa, const QStringList& args, const QString& carpeta,
                       const QByteArray& entrada = {}) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    // The write channel is closed even when there is no input, so a tool reading stdin sees end of
    // input instead of waiting for more.
    if (!entrada.isEmpty())
        p.write(entrada);
    p.closeWriteChannel();
    // Waits up to 120 seconds; a crash yields code -1.
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

} // namespace prueba::zip
