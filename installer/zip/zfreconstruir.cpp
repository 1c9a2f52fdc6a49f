// The rebuild of a directory from the local headers, for an archive whose
// end record or central directory is missing or damaged: every local header
// signature with a plausible header becomes an entry, in file order; an
// entry whose sizes follow its data takes them from the next data
// descriptor.
#include "installer/zip/zfestado.h"
#include "installer/zip/zfnombres.h"

#include <algorithm>
#include <vector>

namespace zf {

namespace {

// The rebuild scans the file in pieces of this size, overlapping by 4.
constexpr int64_t kPiezaReconstruccion = 65535;
// Local header fields the rebuild accepts.
constexpr int kMaxExtraReconstruccion = 260;
constexpr int kDescriptor = 16;

// Finds the next `firma` at or after `desde`, reading pieces that overlap by
// 4 bytes; with `minDetras`, a signature counts only when that many bytes
// follow its start. -1 when there is none.
int64_t buscarFirma(const TZFBaseArchiver::Estado& e, int64_t desde, uint32_t firma,
                    int64_t minDetras, std::vector<unsigned char>& buf) {
    // A piece never holds more than the stream: a small archive needs no
    // 64 KB buffer, cleared at every scan.
    buf.resize(static_cast<size_t>(std::clamp<int64_t>(e.size - desde, 4, kPiezaReconstruccion)));
    const unsigned char b0 = static_cast<unsigned char>(firma & 0xFF);
    for (int64_t pos = desde; pos + 4 <= e.size;) {
        const int64_t n = std::min<int64_t>(kPiezaReconstruccion, e.size - pos);
        if (!e.leerEn(pos, buf.data(), n))
            return -1;
        for (int64_t i = 0; i + 4 <= n; ++i) {
            if (buf[static_cast<size_t>(i)] == b0 && le32(&buf[static_cast<size_t>(i)]) == firma &&
                e.size - (pos + i) >= minDetras)
                return pos + i;
        }
        if (pos + n >= e.size)
            break;
        pos += n - 3;
    }
    return -1;
}

} // namespace

void TZFBaseArchiver::RebuildFromLocalHeaders() {
    Estado& e = *d_;
    e.items.clear();
    e.rebuilt = true;
    e.zip64 = false;
    if (SpanningMode != smNone)
        throw EZFException(44, nullptr);
    std::vector<unsigned char> buf;
    std::vector<unsigned char> bufDescriptor;
    int64_t Q = buscarFirma(e, 0, kFirmaLocal, kCabeceraLocal, buf);
    if (Q < 0)
        throw EZFException(35, nullptr);
    // The first descriptor at or after a position; remembered, so that a
    // run of headers does not scan the same bytes again and again.
    int64_t ultimoDesde = -1;
    int64_t ultimoDescriptor = -1;
    int64_t primero = -1;
    while (Q >= 0) {
        unsigned char h[kCabeceraLocal];
        if (e.leerEn(Q, h, kCabeceraLocal)) {
            const uint32_t comprimido = le32(h + 18);
            const uint16_t largoNombre = le16(h + 26);
            const uint16_t largoExtra = le16(h + 28);
            if (comprimido < static_cast<uint64_t>(e.size) &&
                largoExtra <= kMaxExtraReconstruccion) {
                const int n = e.items.count();
                e.items.setCount(n + 1);
                TDirItem& it = e.items.item(n);
                it = TDirItem{};
                TCentralHeader& c = it.header;
                c.signature = le32(h);
                c.versionNeeded = le16(h + 4);
                c.versionMadeBy = c.versionNeeded;
                c.flags = le16(h + 6);
                c.method = le16(h + 8);
                c.modTime = le16(h + 10);
                c.modDate = le16(h + 12);
                c.crc32 = le32(h + 14);
                c.compressedSize = comprimido;
                c.uncompressedSize = le32(h + 22);
                c.nameLength = largoNombre;
                c.extraLength = largoExtra;
                c.externalAttributes = (c.uncompressedSize != 0 || (c.flags & 8)) ? 0x20 : 0x10;
                c.localHeaderOffset = static_cast<uint32_t>(std::min<int64_t>(Q, 0xFFFFFFFF));
                if (Q >= 0xFFFFFFFF) {
                    c.localHeaderOffset = 0xFFFFFFFFu;
                    it.zip64LocalHeaderOffset = static_cast<uint64_t>(Q);
                    it.zip64 = true;
                }
                QString nombre;
                QByteArray crudo(largoNombre, Qt::Uninitialized);
                if (e.leerEn(Q + kCabeceraLocal, crudo.data(), largoNombre))
                    nombre = nombres::nombreEntrada(crudo, c.flags, c.versionMadeBy,
                                                    Options.OEMFileNames);
                if (c.flags & 8) {
                    if (!(ultimoDesde >= 0 && ultimoDesde <= Q &&
                          (ultimoDescriptor < 0 || ultimoDescriptor >= Q))) {
                        ultimoDescriptor = buscarFirma(e, Q, kFirmaDescriptor, 0, bufDescriptor);
                        ultimoDesde = Q;
                    }
                    unsigned char dd[kDescriptor];
                    if (ultimoDescriptor >= 0 && e.leerEn(ultimoDescriptor, dd, kDescriptor)) {
                        c.crc32 = le32(dd + 4);
                        c.compressedSize = le32(dd + 8);
                        c.uncompressedSize = le32(dd + 12);
                    }
                }
                e.items.setItemName(n, nombre);
                if (primero < 0)
                    primero = Q;
            }
        }
        Q = buscarFirma(e, Q + 4, kFirmaLocal, kCabeceraLocal, buf);
    }
    e.cdPos = e.size;
    e.stubSize = primero < 0 ? 0 : primero;
}

} // namespace zf
