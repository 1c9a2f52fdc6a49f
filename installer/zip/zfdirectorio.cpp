// Reading the central directory of an open archive, in three steps:
//
// 1. The end records: the end-of-central-directory record is the last
//    signature in the final 65600 bytes whose comment ends exactly at the
//    end of the file; a ZIP64 locator just before it leads to the ZIP64 end
//    record, whose 64-bit count and size then count. The directory ends
//    where the first of these records starts and begins its size before.
// 2. One entry: the 46 fixed bytes, the name, the extra fields (ZIP64 sizes
//    and offset; the "NU" and 0x7075 Unicode names) and the comment.
// 3. The stub: a program in front of the archive (a self-extracting
//    installer) shifts every entry by the difference between where the
//    directory is and where it says it is; the stub is everything in front
//    of the first entry.
//
// A directory that cannot be used is rebuilt from the local headers
// (zfreconstruir.cpp) while the repair setting is on.
#include "installer/zip/zfestado.h"
#include "installer/zip/zfnombres.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace zf {

namespace {

// The end record is looked for in this many bytes at the end of the file
// (its 22 bytes plus the largest comment, with some slack).
constexpr int64_t kVentanaFin = 65600;
constexpr int kFin = 22;
constexpr int kLocalizador64 = 20;
constexpr int kFin64 = 56;
// Buffer of the sequential directory reader.
constexpr int64_t kBufferDirectorio = 64 * 1024;

// The directory cannot be used: the rebuild takes over.
struct Danado {};

// Reads the central directory front to back, never past `fin`.
class LectorSecuencial {
public:
    LectorSecuencial(const TZFBaseArchiver::Estado& e, int64_t inicio, int64_t fin)
        : e_(e), pos_(inicio), fin_(fin) {}
    void leer(void* dst, int64_t n) {
        auto* out = static_cast<unsigned char*>(dst);
        while (n > 0) {
            if (bi_ == static_cast<int64_t>(buf_.size())) {
                const int64_t quedan = fin_ - pos_;
                if (quedan <= 0)
                    throw Danado{};
                buf_.resize(static_cast<size_t>(std::min(quedan, kBufferDirectorio)));
                if (!e_.leerEn(pos_, buf_.data(), static_cast<int64_t>(buf_.size())))
                    throw Danado{};
                pos_ += static_cast<int64_t>(buf_.size());
                bi_ = 0;
            }
            const int64_t k = std::min(n, static_cast<int64_t>(buf_.size()) - bi_);
            std::memcpy(out, buf_.data() + bi_, static_cast<size_t>(k));
            out += k;
            bi_ += k;
            n -= k;
        }
    }
    QByteArray leerBytes(int64_t n) {
        QByteArray b(static_cast<qsizetype>(n), Qt::Uninitialized);
        leer(b.data(), n);
        return b;
    }

private:
    const TZFBaseArchiver::Estado& e_;
    int64_t pos_;
    int64_t fin_;
    std::vector<unsigned char> buf_;
    int64_t bi_ = 0;
};

// Finds the end record: the last signature in the final window whose
// comment ends exactly at the end of the file. -1 when there is none.
int64_t buscarFin(TZFBaseArchiver::Estado& e) {
    e.comment.clear();
    std::memset(e.endRecord, 0, sizeof e.endRecord);
    const int64_t ventana = std::min(e.size, kVentanaFin);
    if (ventana < kFin)
        return -1;
    std::vector<unsigned char> buf(static_cast<size_t>(ventana));
    const int64_t base = e.size - ventana;
    if (!e.leerEn(base, buf.data(), ventana))
        return -1;
    for (int64_t i = ventana - 4; i >= 0; --i) {
        if (buf[static_cast<size_t>(i)] != 0x50 || le32(&buf[static_cast<size_t>(i)]) != kFirmaFin)
            continue;
        if (ventana - i < kFin)
            continue;
        const uint16_t largo = le16(&buf[static_cast<size_t>(i) + 20]);
        if (largo != ventana - i - kFin)
            continue;
        std::memcpy(e.endRecord, &buf[static_cast<size_t>(i)], kFin);
        e.comment =
            QByteArray(reinterpret_cast<const char*>(&buf[static_cast<size_t>(i) + kFin]), largo);
        return base + i;
    }
    return -1;
}

// Where the directory lies, from the end records.
struct Extension {
    int64_t inicio = 0;         // the directory's first byte
    int64_t fin = 0;            // the first end record (ZIP64 or not)
    uint64_t total = 0;         // entries
    int64_t desplazamiento = 0; // bytes in front of the archive
    uint32_t discoFinal = 0;
    bool zip64 = false;
};

// Reads the end record found at `P` and the ZIP64 records before it.
// Throws Danado, or error 40 for a ZIP64 locator without its end record.
Extension leerFinales(const TZFBaseArchiver::Estado& e, int64_t P) {
    Extension x;
    const unsigned char* fin = e.endRecord;
    x.discoFinal = le16(fin + 4);
    x.total = le16(fin + 10);
    int64_t tamDir = static_cast<int32_t>(le32(fin + 12));
    uint64_t offsetGuardado = le32(fin + 16);
    unsigned char loc[kLocalizador64];
    if (P > kLocalizador64 && e.leerEn(P - kLocalizador64, loc, kLocalizador64) &&
        le32(loc) == kFirmaLocalizador64) {
        x.zip64 = true;
        P -= kLocalizador64;
        // The ZIP64 end record normally lies just before the locator; the
        // offset stored in the locator does not count a prefix.
        unsigned char r64[kFin64];
        const int64_t candidatos[] = {
            P - kFin64, static_cast<int64_t>(std::min<uint64_t>(le64(loc + 8), INT64_MAX))};
        int64_t en = -1;
        for (const int64_t c : candidatos) {
            if (c >= 0 && c <= P - kFin64 && e.leerEn(c, r64, kFin64) && le32(r64) == kFirmaFin64) {
                en = c;
                break;
            }
        }
        if (en < 0)
            throw EZFException(40, nullptr);
        P = en;
        x.total = le64(r64 + 32) & 0xFFFFFFFFu;
        tamDir = static_cast<int64_t>(std::min<uint64_t>(le64(r64 + 40), INT64_MAX));
        offsetGuardado = le64(r64 + 48);
        if (x.discoFinal == 0xFFFF)
            x.discoFinal = le32(loc + 16) ? le32(loc + 16) - 1 : 0;
    } else if (x.total == 0xFFFF) {
        throw Danado{};
    }
    if (x.discoFinal == 0xFFFF)
        x.discoFinal = 0;
    // The directory ends where the end records start.
    x.fin = P;
    x.inicio = P - tamDir;
    if (tamDir < 0 || x.inicio < 0)
        throw Danado{};
    // Every entry takes at least its 46 fixed bytes: a count the directory
    // cannot hold is damage, not a reason to allocate.
    if (x.total > static_cast<uint64_t>(tamDir) / TCentralHeader::kSize)
        throw Danado{};
    // Bytes in front of the archive: where the directory really is, against
    // where the directory says it is.
    x.desplazamiento = static_cast<int64_t>(offsetGuardado > static_cast<uint64_t>(INT64_MAX)
                                                ? INT64_MIN
                                                : x.inicio - static_cast<int64_t>(offsetGuardado));
    if (x.discoFinal == 0 && x.desplazamiento < 0)
        throw Danado{};
    return x;
}

// The ZIP64 extra field: the 64-bit values of the saturated 32-bit fields,
// in their fixed order, each only when its field is saturated.
void leerCampoZip64(const QByteArray& datos, TDirItem& it) {
    const auto* dat = reinterpret_cast<const unsigned char*>(datos.constData());
    qsizetype o = 0;
    auto valor64 = [&](uint64_t& v) {
        if (o + 8 <= datos.size())
            v = le64(dat + o);
        o += 8;
    };
    if (it.header.uncompressedSize == 0xFFFFFFFFu)
        valor64(it.zip64UncompressedSize);
    if (it.header.compressedSize == 0xFFFFFFFFu)
        valor64(it.zip64CompressedSize);
    if (it.header.localHeaderOffset == 0xFFFFFFFFu)
        valor64(it.zip64LocalHeaderOffset);
    if (it.header.diskNumberStart == 0xFFFF && o + 4 <= datos.size())
        it.zip64DiskNumberStart = le32(dat + o);
    it.zip64 = true;
}

// Reads one directory entry into `it`; returns its name (the Unicode extra
// fields win over the stored bytes).
QString leerEntrada(LectorSecuencial& lector, TDirItem& it, bool oem) {
    unsigned char fijo[TCentralHeader::kSize];
    lector.leer(fijo, TCentralHeader::kSize);
    it = TDirItem{};
    it.header = TCentralHeader::parse(fijo);
    if (it.header.signature != kFirmaCentral)
        throw Danado{};
    const QByteArray crudo = lector.leerBytes(it.header.nameLength);
    QString nombre = nombres::nombreEntrada(crudo, it.header.flags, it.header.versionMadeBy, oem);
    const QByteArray extra = lector.leerBytes(it.header.extraLength);
    std::optional<QString> nombreNU;
    std::optional<QString> nombreUnicode;
    for (qsizetype k = 0; k + 4 <= extra.size();) {
        const auto* h = reinterpret_cast<const unsigned char*>(extra.constData() + k);
        TExtraField campo;
        campo.id = le16(h);
        const qsizetype quedan = extra.size() - k - 4;
        campo.size = static_cast<uint16_t>(std::min<qsizetype>(le16(h + 2), quedan));
        campo.data = extra.mid(k + 4, campo.size);
        k += 4 + campo.size;
        if (campo.id == 0x0001)
            leerCampoZip64(campo.data, it);
        else if (campo.id == 0x554E)
            nombreNU = nombres::campoNUCX(campo.data);
        else if (campo.id == 0x7075)
            nombreUnicode = nombres::campoUnicodeInfoZip(campo.data, crudo);
        it.extra.push_back(std::move(campo));
    }
    if (nombreNU)
        nombre = *nombreNU;
    else if (nombreUnicode)
        nombre = *nombreUnicode;
    it.comment = lector.leerBytes(it.header.commentLength);
    return nombre;
}

// Moves every entry's local header offset by `desplazamiento` (the bytes of
// a program in front of the archive) and returns the stub size: where the
// first entry starts (the directory's start when there is none).
int64_t situarTrasElPrefijo(TZFDirArray& items, int64_t desplazamiento, int64_t inicioDir) {
    if (desplazamiento > 0) {
        for (int i = 0; i < items.count(); ++i) {
            TDirItem& it = items.item(i);
            const uint64_t o = it.localHeaderOffset() + static_cast<uint64_t>(desplazamiento);
            if (it.header.localHeaderOffset != 0xFFFFFFFFu && o < 0xFFFFFFFFu) {
                it.header.localHeaderOffset = static_cast<uint32_t>(o);
            } else {
                it.header.localHeaderOffset = 0xFFFFFFFFu;
                it.zip64LocalHeaderOffset = o;
            }
        }
    }
    int64_t primero = inicioDir;
    for (int i = 0; i < items.count(); ++i)
        primero = std::min<int64_t>(primero, static_cast<int64_t>(std::min<uint64_t>(
                                                 items.item(i).localHeaderOffset(), INT64_MAX)));
    return primero;
}

} // namespace

void TZFBaseArchiver::ReadCentralDirectory() {
    Estado& e = *d_;
    e.items.setCount(0);
    e.items.clear();
    e.zip64 = false;
    e.stubSize = 0;
    e.rebuilt = false;
    const int64_t P = buscarFin(e);
    if (P < 0) {
        if (!repair_)
            throw EZFException(48, this);
        RebuildFromLocalHeaders();
        return;
    }
    try {
        const Extension x = leerFinales(e, P);
        e.zip64 = x.zip64;
        e.items.setCount(static_cast<int>(x.total));
        e.cdPos = x.inicio;
        LectorSecuencial lector(e, x.inicio, x.fin);
        for (int i = 0; i < static_cast<int>(x.total); ++i) {
            const QString nombre = leerEntrada(lector, e.items.item(i), Options.OEMFileNames);
            e.items.setItemName(i, nombre);
        }
        if (!repair_) {
            uint64_t suma = 0;
            for (int i = 0; i < e.items.count(); ++i)
                suma += e.items.item(i).header.compressedSize;
            if (suma > static_cast<uint64_t>(e.size))
                throw EZFException(57, nullptr);
        }
        if (x.discoFinal == 0)
            e.stubSize = situarTrasElPrefijo(e.items, x.desplazamiento, x.inicio);
    } catch (const Danado&) {
        if (!repair_)
            throw EZFException(48, this);
        RebuildFromLocalHeaders();
    } catch (const EZFException& ex) {
        // Errors of the item table inside the directory mean damage too.
        if (!repair_ || ex.NativeError() == 40 || ex.NativeError() == 57)
            throw;
        RebuildFromLocalHeaders();
    } catch (const std::bad_alloc&) {
        if (!repair_)
            throw;
        RebuildFromLocalHeaders();
    }
}

} // namespace zf
