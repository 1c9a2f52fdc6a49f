// Opening an archive: the end record, ZIP64 records, the central directory
// into the item table, the self-extracting prefix and the rebuild from local
// headers; the event dispatchers and their default dialogs.
#include "installer/zip/zfestado.h"
#include "installer/zip/zfnombres.h"
#include "platform/codigo1252.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zf {

namespace {

// The end record is looked for in this many bytes at the end of the file
// (its 22 bytes plus the largest comment, with some slack).
constexpr int64_t kVentanaFin = 65600;
// The rebuild scans the file in pieces of this size, overlapping by 4.
constexpr int64_t kPiezaReconstruccion = 65535;
// Local header fields the rebuild accepts.
constexpr int kMaxExtraReconstruccion = 260;
constexpr int kCabeceraLocal = 30;
constexpr int kDescriptor = 16;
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

QString parteNombre(const QString& ruta) {
    const qsizetype i = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
    return ruta.mid(i + 1);
}

} // namespace

TZFBaseArchiver::Estado::~Estado() {
    cerrarBase();
    if (fd >= 0)
        ::close(fd);
}

void TZFBaseArchiver::Estado::cerrarBase() {
    if (baseFd >= 0)
        ::close(baseFd);
    baseFd = -1;
    baseAbierta.clear();
    extraible.clear();
}

bool TZFBaseArchiver::Estado::leerEn(int64_t pos, void* dst, int64_t n) const {
    if (pos < 0 || n < 0 || pos > size || n > size - pos)
        return false;
    auto* p = static_cast<char*>(dst);
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, static_cast<size_t>(n), static_cast<off_t>(pos));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        pos += r;
        n -= r;
    }
    return true;
}

// ---- construction and properties

void TZFOptions::Assign(const TZFOptions& o) {
    const TZFFileShareMode compartir = ShareMode;
    *this = o;
    ShareMode = compartir;
}

TZFBaseArchiver::TZFBaseArchiver() = default;

TZFBaseArchiver::~TZFBaseArchiver() {
    CloseArchiveFile();
}

TZipArchiver::TZipArchiver() {
    Zip64Mode = zmDisabled;
    SetCompressionMethod();
}

void TZFBaseArchiver::SetCompressionMethod() {
    compressionMethod_ = compressionMode_ > 0 ? 8 : 0;
}

void TZFBaseArchiver::setCompressionLevel(TZFCompressionLevel l) {
    static constexpr int kModo[] = {0, 1, 5, 9};
    compressionLevel_ = l;
    compressionMode_ = kModo[l];
    SetCompressionMethod();
}

void TZFBaseArchiver::setCompressionMode(int m) {
    if (m < 0 || m > 9)
        throw EZFException(5, this);
    compressionMode_ = m;
    compressionLevel_ = m == 0 ? clNone : m <= 2 ? clFastest : m <= 6 ? clNormal : clMax;
    SetCompressionMethod();
}

int TZFBaseArchiver::Count() const {
    return d_ ? d_->items.count() : 0;
}

const TDirItem& TZFBaseArchiver::Item(int i) const {
    if (!d_)
        throw EZFException(3, nullptr);
    return d_->items.item(i);
}

TZFDirArray& TZFBaseArchiver::Items() {
    if (!d_)
        throw EZFException(13, this);
    return d_->items;
}

QByteArray TZFBaseArchiver::Comment() const {
    return d_ ? d_->comment : QByteArray();
}
bool TZFBaseArchiver::IsZip64() const {
    return d_ && d_->zip64;
}
int64_t TZFBaseArchiver::StubSize() const {
    return d_ ? d_->stubSize : 0;
}
int64_t TZFBaseArchiver::CentralDirPosition() const {
    return d_ ? d_->cdPos : 0;
}
bool TZFBaseArchiver::Rebuilt() const {
    return d_ && d_->rebuilt;
}

// ---- opening and closing

namespace {

// Finds the end record: the last signature in the final window whose
// comment ends exactly at the end of the file. -1 when there is none.
int64_t buscarFin(TZFBaseArchiver::Estado& e) {
    e.comment.clear();
    std::memset(e.endRecord, 0, sizeof e.endRecord);
    const int64_t ventana = std::min(e.size, kVentanaFin);
    if (ventana < 22)
        return -1;
    std::vector<unsigned char> buf(static_cast<size_t>(ventana));
    const int64_t base = e.size - ventana;
    if (!e.leerEn(base, buf.data(), ventana))
        return -1;
    for (int64_t i = ventana - 4; i >= 0; --i) {
        if (buf[static_cast<size_t>(i)] != 0x50 || le32(&buf[static_cast<size_t>(i)]) != kFirmaFin)
            continue;
        if (ventana - i < 22)
            continue;
        const uint16_t largo = le16(&buf[static_cast<size_t>(i) + 20]);
        if (largo != ventana - i - 22)
            continue;
        std::memcpy(e.endRecord, &buf[static_cast<size_t>(i)], 22);
        e.comment =
            QByteArray(reinterpret_cast<const char*>(&buf[static_cast<size_t>(i) + 22]), largo);
        return base + i;
    }
    return -1;
}

} // namespace

void TZFBaseArchiver::OpenArchiveFile(int Mode) {
    if (Mode == -1)
        Mode = fmCreate;
    const bool crear = Mode == fmCreate;
    if (!InMemory && parteNombre(FileName).isEmpty())
        throw EZFException(10, this);
    if (!crear && !QFileInfo(FileName).isFile() && SpanningMode != smSpanning)
        throw EZFException(12, this, {FileName});
    if (!crear && InMemory)
        throw EZFException(28, this, {FileName});
    CloseArchiveFile();
    auto e = std::make_unique<Estado>();
    e->mode = Mode;
    if (crear) {
        // Writing is not part of this reader: a new archive stays empty and
        // gets its empty directory when it is closed.
        e->creado = true;
        if (!InMemory) {
            e->fd = ::open(QFile::encodeName(FileName).constData(),
                           O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (e->fd < 0)
                throw EFOpenError(FileName, QString::fromLocal8Bit(std::strerror(errno)));
        }
        d_ = std::move(e);
    } else {
        SpanningMode = smNone;
        e->fd = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC);
        if (e->fd < 0)
            throw EFOpenError(FileName, QString::fromLocal8Bit(std::strerror(errno)));
        const off_t fin = ::lseek(e->fd, 0, SEEK_END);
        e->size = fin < 0 ? 0 : static_cast<int64_t>(fin);
        d_ = std::move(e);
        try {
            ReadCentralDirectory();
        } catch (...) {
            d_.reset();
            throw;
        }
    }
    open_ = true;
    if (AfterOpen)
        AfterOpen(this);
}

void TZFBaseArchiver::CloseArchiveFile() {
    if (open_ && d_ && d_->creado && d_->fd >= 0) {
        // An empty archive is an end record alone.
        unsigned char vacio[22]{0x50, 0x4B, 0x05, 0x06};
        if (::pwrite(d_->fd, vacio, sizeof vacio, 0) != static_cast<ssize_t>(sizeof vacio)) {
            // Swallowed, as every error of closing.
        }
    }
    d_.reset();
    open_ = false;
}

// ---- the central directory

void TZFBaseArchiver::ReadCentralDirectory() {
    Estado& e = *d_;
    e.items.setCount(0);
    e.items.clear();
    e.zip64 = false;
    e.stubSize = 0;
    e.rebuilt = false;
    int64_t P = buscarFin(e);
    if (P < 0) {
        if (!repair_)
            throw EZFException(48, this);
        RebuildFromLocalHeaders();
        return;
    }
    try {
        const unsigned char* fin = e.endRecord;
        uint32_t discoFinal = le16(fin + 4);
        uint64_t total = le16(fin + 10);
        int64_t tamDir = static_cast<int32_t>(le32(fin + 12));
        uint64_t offsetGuardado = le32(fin + 16);
        unsigned char loc[kLocalizador64];
        if (P > kLocalizador64 && e.leerEn(P - kLocalizador64, loc, kLocalizador64) &&
            le32(loc) == kFirmaLocalizador64) {
            e.zip64 = true;
            P -= kLocalizador64;
            // The ZIP64 end record normally lies just before the locator; the
            // offset stored in the locator does not count a prefix.
            unsigned char r64[kFin64];
            const int64_t candidatos[] = {
                P - kFin64, static_cast<int64_t>(std::min<uint64_t>(le64(loc + 8), INT64_MAX))};
            int64_t en = -1;
            for (const int64_t c : candidatos) {
                if (c >= 0 && c <= P - kFin64 && e.leerEn(c, r64, kFin64) &&
                    le32(r64) == kFirmaFin64) {
                    en = c;
                    break;
                }
            }
            if (en < 0)
                throw EZFException(40, nullptr);
            P = en;
            total = le64(r64 + 32) & 0xFFFFFFFFu;
            tamDir = static_cast<int64_t>(std::min<uint64_t>(le64(r64 + 40), INT64_MAX));
            offsetGuardado = le64(r64 + 48);
            if (discoFinal == 0xFFFF)
                discoFinal = le32(loc + 16) ? le32(loc + 16) - 1 : 0;
        } else if (total == 0xFFFF) {
            throw Danado{};
        }
        if (discoFinal == 0xFFFF)
            discoFinal = 0;
        // The directory ends where the end records start.
        const int64_t inicioDir = P - tamDir;
        if (tamDir < 0 || inicioDir < 0)
            throw Danado{};
        // Every entry takes at least its 46 fixed bytes: a count the
        // directory cannot hold is damage, not a reason to allocate.
        if (total > static_cast<uint64_t>(tamDir) / TCentralHeader::kSize)
            throw Danado{};
        // Bytes in front of the archive: where the directory really is,
        // against where the directory says it is.
        const int64_t desplazamiento =
            static_cast<int64_t>(offsetGuardado > static_cast<uint64_t>(INT64_MAX)
                                     ? INT64_MIN
                                     : inicioDir - static_cast<int64_t>(offsetGuardado));
        if (discoFinal == 0 && desplazamiento < 0)
            throw Danado{};
        e.items.setCount(static_cast<int>(total));
        e.cdPos = inicioDir;
        LectorSecuencial lector(e, inicioDir, P);
        for (int i = 0; i < static_cast<int>(total); ++i) {
            unsigned char fijo[TCentralHeader::kSize];
            lector.leer(fijo, TCentralHeader::kSize);
            TDirItem& it = e.items.item(i);
            it = TDirItem{};
            it.header = TCentralHeader::parse(fijo);
            if (it.header.signature != kFirmaCentral)
                throw Danado{};
            const QByteArray crudo = lector.leerBytes(it.header.nameLength);
            QString nombre = nombres::nombreEntrada(crudo, it.header.flags, it.header.versionMadeBy,
                                                    Options.OEMFileNames);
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
                const auto* dat = reinterpret_cast<const unsigned char*>(campo.data.constData());
                if (campo.id == 0x0001) {
                    qsizetype o = 0;
                    auto valor64 = [&](uint64_t& v) {
                        if (o + 8 <= campo.data.size())
                            v = le64(dat + o);
                        o += 8;
                    };
                    if (it.header.uncompressedSize == 0xFFFFFFFFu)
                        valor64(it.zip64UncompressedSize);
                    if (it.header.compressedSize == 0xFFFFFFFFu)
                        valor64(it.zip64CompressedSize);
                    if (it.header.localHeaderOffset == 0xFFFFFFFFu)
                        valor64(it.zip64LocalHeaderOffset);
                    if (it.header.diskNumberStart == 0xFFFF && o + 4 <= campo.data.size())
                        it.zip64DiskNumberStart = le32(dat + o);
                    it.zip64 = true;
                } else if (campo.id == 0x554E) {
                    nombreNU = nombres::campoNUCX(campo.data);
                } else if (campo.id == 0x7075) {
                    nombreUnicode = nombres::campoUnicodeInfoZip(campo.data, crudo);
                }
                it.extra.push_back(std::move(campo));
            }
            if (nombreNU)
                nombre = *nombreNU;
            else if (nombreUnicode)
                nombre = *nombreUnicode;
            it.comment = lector.leerBytes(it.header.commentLength);
            e.items.setItemName(i, nombre);
        }
        if (!repair_) {
            uint64_t suma = 0;
            for (int i = 0; i < e.items.count(); ++i)
                suma += e.items.item(i).header.compressedSize;
            if (suma > static_cast<uint64_t>(e.size))
                throw EZFException(57, nullptr);
        }
        if (discoFinal == 0) {
            if (desplazamiento > 0) {
                for (int i = 0; i < e.items.count(); ++i) {
                    TDirItem& it = e.items.item(i);
                    const uint64_t o =
                        it.localHeaderOffset() + static_cast<uint64_t>(desplazamiento);
                    if (it.header.localHeaderOffset != 0xFFFFFFFFu && o < 0xFFFFFFFFu) {
                        it.header.localHeaderOffset = static_cast<uint32_t>(o);
                    } else {
                        it.header.localHeaderOffset = 0xFFFFFFFFu;
                        it.zip64LocalHeaderOffset = o;
                    }
                }
            }
            int64_t primero = inicioDir;
            for (int i = 0; i < e.items.count(); ++i)
                primero = std::min<int64_t>(primero,
                                            static_cast<int64_t>(std::min<uint64_t>(
                                                e.items.item(i).localHeaderOffset(), INT64_MAX)));
            e.stubSize = primero;
        }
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

namespace {

// Finds the next `firma` at or after `desde`, reading pieces that overlap by
// 4 bytes; with `minDetras`, a signature counts only when that many bytes
// follow its start. -1 when there is none.
int64_t buscarFirma(const TZFBaseArchiver::Estado& e, int64_t desde, uint32_t firma,
                    int64_t minDetras, std::vector<unsigned char>& buf) {
    buf.resize(static_cast<size_t>(kPiezaReconstruccion));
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

// ---- dispatchers and their defaults

void TZFBaseArchiver::DoOnOverallProgress(double Progress, TZFProcessOperation Operation,
                                          TZFProgressPhase Phase, bool& Cancel) {
    Cancel = false;
    if (OnOverallProgress)
        OnOverallProgress(this, Progress, Operation, Phase, Cancel);
}

void TZFBaseArchiver::DoOnFileProgress(const QString& FileName_, double Progress,
                                       TZFProcessOperation Operation, TZFProgressPhase Phase,
                                       bool& Cancel) {
    Cancel = false;
    if (OnFileProgress) {
        QString n = FileName_;
        n.replace(u'/', u'\\');
        OnFileProgress(this, n, Progress, Operation, Phase, Cancel);
    }
}

void TZFBaseArchiver::DoOnCopyTempFileProgress(double Progress, TZFProgressPhase Phase,
                                               bool& Cancel) {
    Cancel = false;
    if (OnCopyTempFileProgress)
        OnCopyTempFileProgress(this, Progress, Phase, Cancel);
}

namespace {
DialogosZF::Boton preguntar(DialogosZF* d, const QString& texto,
                            const std::vector<DialogosZF::Boton>& botones) {
    return d ? d->confirmar(texto, botones) : DialogosZF::Ninguno;
}
} // namespace

void TZFBaseArchiver::DoOnConfirmOverwrite(const QString& SourceFileName, QString& DestFileName,
                                           bool& Confirm) {
    if (OnConfirmOverwrite) {
        OnConfirmOverwrite(this, SourceFileName, DestFileName, Confirm);
        return;
    }
    const auto r = preguntar(
        Dialogos, textos::sobrescribir(DestFileName, SourceFileName),
        {DialogosZF::Oui, DialogosZF::Non, DialogosZF::NonPourTout, DialogosZF::OuiPourTout});
    Confirm = r == DialogosZF::Oui || r == DialogosZF::OuiPourTout;
    if (r == DialogosZF::NonPourTout)
        Options.OverwriteMode = omNever;
    else if (r == DialogosZF::OuiPourTout)
        Options.OverwriteMode = omAlways;
}

void TZFBaseArchiver::DoOnConfirmProcessFile(const QString& FileName_,
                                             TZFProcessOperation Operation, bool& Confirm) {
    Confirm = true;
    if (OnConfirmProcessFile)
        OnConfirmProcessFile(this, FileName_, Operation, Confirm);
}

void TZFBaseArchiver::DoOnPassword(const QString& FileName_, QByteArray& NewPassword,
                                   bool& SkipFile) {
    if (OnPassword) {
        OnPassword(this, FileName_, NewPassword, SkipFile);
        return;
    }
    std::optional<QString> r;
    if (Dialogos)
        r = Dialogos->pedirTexto(textos::contrasena(FileName_), textos::etiquetaContrasena(),
                                 plataforma::desde1252(std::string_view(
                                     Password.constData(), static_cast<size_t>(Password.size()))));
    if (r) {
        const std::string b = plataforma::a1252(*r);
        NewPassword = QByteArray(b.data(), static_cast<qsizetype>(b.size()));
        SkipFile = false;
    } else {
        SkipFile = true;
    }
}

void TZFBaseArchiver::DoOnProcessFileFailure(const QString& FileName_,
                                             TZFProcessOperation Operation, int NativeError,
                                             int ErrorCode, const QString& ErrorMessage,
                                             TZFAction& Action) {
    Action = fxaIgnore;
    if (OnProcessFileFailure) {
        OnProcessFileFailure(this, FileName_, Operation, NativeError, ErrorCode, ErrorMessage,
                             Action);
        return;
    }
    if (NativeError == 45) {
        Action = fxaAbort;
        return;
    }
    DialogosZF::Boton r;
    if (NativeError == 61)
        r = preguntar(Dialogos, ErrorMessage, {DialogosZF::Abandonner, DialogosZF::Ignorer});
    else
        r = preguntar(Dialogos, textos::fallo(ErrorMessage),
                      {DialogosZF::Abandonner, DialogosZF::Retenter, DialogosZF::Ignorer});
    Action = r == DialogosZF::Retenter ? fxaRetry : r == DialogosZF::Ignorer ? fxaIgnore : fxaAbort;
}

void TZFBaseArchiver::DoOnRequestBlankVolume(int VolumeNumber, QString& VolumeFileName,
                                             bool& Cancel) {
    Cancel = false;
    if (OnRequestBlankVolume) {
        OnRequestBlankVolume(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::discoEnBlanco(VolumeNumber + 1),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
}

void TZFBaseArchiver::DoOnRequestFirstVolume(QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnRequestFirstVolume) {
        OnRequestFirstVolume(this, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::primerDisco(),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    else
        Cancel = !QFileInfo(VolumeFileName).isFile() && !(d_ && d_->creado);
}

void TZFBaseArchiver::DoOnRequestLastVolume(QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnRequestLastVolume) {
        OnRequestLastVolume(this, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning) {
        const std::vector<DialogosZF::Boton> b{DialogosZF::OK, DialogosZF::Annuler};
        auto r = preguntar(Dialogos, textos::ultimoDisco(), b);
        while (r == DialogosZF::OK && !QFileInfo(VolumeFileName).isFile())
            r = preguntar(Dialogos, textos::noEnDisco(VolumeFileName), b);
        Cancel = r != DialogosZF::OK;
    } else {
        Cancel = !QFileInfo(VolumeFileName).isFile();
    }
}

void TZFBaseArchiver::DoOnRequestMiddleVolume(int VolumeNumber, QString& VolumeFileName,
                                              bool& Cancel) {
    Cancel = false;
    if (OnRequestMiddleVolume) {
        OnRequestMiddleVolume(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::insertarDisco(VolumeNumber + 1),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    else
        Cancel = !QFileInfo(VolumeFileName).isFile();
}

void TZFBaseArchiver::DoOnDiskFull(int VolumeNumber, const QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnDiskFull) {
        OnDiskFull(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning) {
        const int64_t limite =
            VolumeNumber == 0 ? SpanningOptions.FirstVolumeSize : SpanningOptions.VolumeSize;
        Cancel = preguntar(Dialogos, textos::discoLleno(limite, 0),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    } else {
        Cancel = true;
    }
}

void TZFBaseArchiver::DoOnStoreFile(QString& FileName_, uint32_t& FileAttr, QByteArray& Comment_,
                                    const QString& OriginalFileName) {
    FileName_.replace(u'/', u'\\');
    if (OnStoreFile)
        OnStoreFile(this, FileName_, FileAttr, Comment_, OriginalFileName);
    FileName_.replace(u'\\', u'/');
}

void TZFBaseArchiver::DoOnExtractFile(QString& FileName_, uint32_t& FileAttr,
                                      const QByteArray& Comment_) {
    FileName_.replace(u'/', u'\\');
    if (OnExtractFile)
        OnExtractFile(this, FileName_, FileAttr, Comment_);
}

} // namespace zf
