// Selecting entries by mask and extracting them: the operation loop under
// the process-wide lock, one entry to a file inside the base folder, and the
// streamed decompression (stored, raw deflate through zlib, traditional
// encryption) with its size and CRC-32 checks.
#include "installer/zip/zfestado.h"
#include "installer/zip/zfnombres.h"
#include "installer/zip/zfsistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace zf {

namespace {

// One lock for every archiver of the process: operations never overlap.
// Recursive, so an event handler may start an operation of its own.
std::recursive_mutex& candadoProceso() {
    static std::recursive_mutex m;
    return m;
}

// Compressed data is read in pieces of at most this size.
constexpr int64_t kPieza = 0x100000;
// Inflate writes through a fixed buffer of this size, whatever the entry.
constexpr size_t kSalida = 256 * 1024;
constexpr int64_t kPiezaMinima = 512;
constexpr int kCabeceraCifrado = 12;
constexpr int kCabeceraLocal = 30;
// Temporary names tried before an extraction target counts as uncreatable.
constexpr int kIntentosTemporal = 100;
// Extra bytes read with a local header, for local extra fields longer than
// the directory's.
constexpr int64_t kHolguraCabecera = 128;

// Attribute bits that need the same bit in the search's attribute mask.
constexpr uint32_t kAtributosExigidos = 0x1E;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

class SalidaFichero final : public TZFSalida {
public:
    explicit SalidaFichero(int fd) : fd_(fd) {}
    int64_t escribir(const char* datos, int64_t n) override {
        int64_t hecho = 0;
        while (hecho < n) {
            const ssize_t r = ::write(fd_, datos + hecho, static_cast<size_t>(n - hecho));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            hecho += r;
        }
        pos_ += hecho;
        return hecho;
    }
    bool volverA(int64_t posicion) override {
        if (::lseek(fd_, static_cast<off_t>(posicion), SEEK_SET) < 0)
            return false;
        pos_ = posicion;
        return ::ftruncate(fd_, static_cast<off_t>(posicion)) == 0;
    }
    int64_t posicion() const override { return pos_; }

private:
    int fd_;
    int64_t pos_ = 0;
};

// The test operation's destination: counts and forgets.
class SalidaNula final : public TZFSalida {
public:
    int64_t escribir(const char*, int64_t n) override {
        pos_ += n;
        return n;
    }
    bool volverA(int64_t posicion) override {
        pos_ = posicion;
        return true;
    }
    int64_t posicion() const override { return pos_; }

private:
    int64_t pos_ = 0;
};

// PKWARE traditional encryption.
class Cifrado {
public:
    explicit Cifrado(const QByteArray& clave) {
        for (const char c : clave)
            actualizar(static_cast<unsigned char>(c));
    }
    void descifrar(char* p, int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            const uint32_t t = (k2_ | 2) & 0xFFFF;
            const auto c =
                static_cast<unsigned char>(static_cast<unsigned char>(p[i]) ^ ((t * (t ^ 1)) >> 8));
            p[i] = static_cast<char>(c);
            actualizar(c);
        }
    }

private:
    static uint32_t crc(uint32_t c, unsigned char b) { return tabla_[(c ^ b) & 0xFF] ^ (c >> 8); }
    void actualizar(unsigned char c) {
        k0_ = crc(k0_, c);
        k1_ = (k1_ + (k0_ & 0xFF)) * 134775813u + 1;
        k2_ = crc(k2_, static_cast<unsigned char>(k1_ >> 24));
    }
    static inline const z_crc_t* tabla_ = get_crc_table();
    uint32_t k0_ = 305419896u;
    uint32_t k1_ = 591751049u;
    uint32_t k2_ = 878082192u;
};

QString parteNombre(const QString& n) {
    return n.mid(std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\')) + 1);
}

QString parteCarpeta(const QString& n) {
    return n.left(std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\')) + 1);
}

QString conBarra(QString s) {
    if (!s.endsWith(u'/') && !s.endsWith(u'\\'))
        s += u'/';
    return s;
}

// The process's file-creation mask (read without changing it for long).
mode_t umaskActual() {
    static const mode_t m = [] {
        const mode_t v = ::umask(022);
        ::umask(v);
        return v;
    }();
    return m;
}

QByteArray ruta8(const QString& s) {
    return QFile::encodeName(s);
}

// Expected output of a piece, as the memory guard estimates it.
uint64_t salidaEstimada(uint64_t descomprimido, uint64_t comprimido, uint64_t L) {
    const uint64_t base = ((descomprimido / comprimido + 1) * (L + L / 2 + 267)) & ~uint64_t{0xFF};
    if (base == 0)
        return 0;
    const double lg = std::round(std::log2(static_cast<double>(base)));
    return lg >= 63 ? UINT64_MAX : (uint64_t{1} << static_cast<int>(lg));
}

} // namespace

// ---- masks and search

bool TZFBaseArchiver::MatchNameMask(const QString& Name, const QString& Mask) {
    if (Mask.isEmpty())
        return false;
    QString mask = Mask;
    const qsizetype estrella = mask.indexOf(QStringLiteral("*.*"));
    if (estrella >= 0)
        mask.replace(estrella, 3, QStringLiteral("*"));
    const bool acabaEnPunto = mask.endsWith(u'.');
    if (acabaEnPunto)
        mask.chop(1);
    QString name = Name;
    if (name.endsWith(u'.'))
        name.chop(1);
    if (mask == QStringLiteral("*"))
        return !acabaEnPunto || !parteNombre(name).contains(u'.');
    // Wildcard comparison with one star remembered: a star before more mask
    // cannot take the whole rest of the name, a star that ends the mask
    // takes anything.
    const auto igual = [](QChar a, QChar b) { return a == b || a.toUpper() == b.toUpper(); };
    qsizetype m = 0;
    qsizetype n = 0;
    qsizetype mEstrella = -1;
    qsizetype nEstrella = 0;
    bool ok = true;
    while (true) {
        if (m < mask.size() && mask.at(m) == u'*') {
            if (m == mask.size() - 1) {
                n = name.size();
                m = mask.size();
                break;
            }
            if (n >= name.size()) {
                ok = false;
                break;
            }
            mEstrella = m++;
            nEstrella = n;
            continue;
        }
        if (n >= name.size())
            break;
        if (m < mask.size() && (mask.at(m) == u'?' || igual(mask.at(m), name.at(n)))) {
            ++m;
            ++n;
            continue;
        }
        if (mEstrella >= 0 && nEstrella + 1 < name.size()) {
            m = mEstrella + 1;
            n = ++nEstrella;
            continue;
        }
        ok = false;
        break;
    }
    if (ok)
        ok = m == mask.size() && n == name.size();
    if (ok && acabaEnPunto) {
        const QString archivo = parteNombre(name);
        ok = !archivo.contains(u'.');
    }
    return ok;
}

bool TZFBaseArchiver::FindFirst(const QString& Mask, TZFArchiveItem& F, int SearchAttr,
                                const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    QString mask = Mask;
    if (Options.StorePath != spFullPathWithDrive && mask.size() >= 2 && mask.at(1) == u':')
        mask.remove(0, 2);
    mask.replace(u'\\', u'/');
    QString excl = ExclusionMask;
    excl.replace(u'\\', u'/');
    F.Handle = TInternalSearchRec{};
    F.Handle.mask = mask;
    F.Handle.exclusionMask = excl;
    F.Handle.wildcards = mask.contains(u'*') || mask.contains(u'?');
    F.Handle.searchAttr = SearchAttr;
    return buscarDesde(0, F);
}

bool TZFBaseArchiver::FindNext(TZFArchiveItem& F) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    return buscarDesde(F.Handle.index + 1, F);
}

bool TZFBaseArchiver::buscarDesde(int desde, TZFArchiveItem& F) {
    const TInternalSearchRec& h = F.Handle;
    const QString carpetaMascara = parteCarpeta(h.mask).toLower().replace(u'/', u'\\');
    for (int i = std::max(desde, 0); i < d_->items.count(); ++i) {
        const TDirItem& it = d_->items.item(i);
        QString nombre = it.name;
        if (!Options.Recurse &&
            parteCarpeta(nombre).toLower().replace(u'/', u'\\') != carpetaMascara)
            continue;
        while (nombre.endsWith(u'/') || nombre.endsWith(u'\\'))
            nombre.chop(1);
        if (!MatchNameMask(nombre, h.mask) && !MatchNameMask(parteNombre(nombre), h.mask))
            continue;
        // The exclusion mask leaves matching entries out.
        if (!h.exclusionMask.isEmpty() && (MatchNameMask(nombre, h.exclusionMask) ||
                                           MatchNameMask(parteNombre(nombre), h.exclusionMask)))
            continue;
        if ((it.header.externalAttributes & kAtributosExigidos &
             ~static_cast<uint32_t>(h.searchAttr)) != 0)
            continue;
        F.Handle.index = i;
        QString conBarras = it.name;
        conBarras.replace(u'/', u'\\');
        F.FileName = parteNombre(conBarras);
        F.StoredPath = parteCarpeta(conBarras);
        F.CompressedSize = it.compressedSize();
        F.UncompressedSize = it.uncompressedSize();
        if (F.UncompressedSize == 0)
            F.CompressionRate = 100;
        else
            F.CompressionRate = std::max(0.0, (1.0 - static_cast<double>(F.CompressedSize) /
                                                         static_cast<double>(F.UncompressedSize)) *
                                                  100.0);
        F.Encrypted = it.encrypted();
        F.LastModFileTime = it.header.modTime;
        F.LastModFileDate = it.header.modDate;
        F.CRC = it.header.crc32;
        F.ExternalFileAttributes = it.header.externalAttributes;
        F.Comment = it.comment;
        return true;
    }
    return false;
}

void TZFBaseArchiver::SelectByMask(const QString& Mask, int SearchAttr,
                                   const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    d_->items.clearSelection();
    TZFArchiveItem f;
    for (bool hay = FindFirst(Mask, f, SearchAttr, ExclusionMask); hay; hay = FindNext(f))
        d_->items.item(f.Handle.index).selected = true;
}

TZFOperationResult TZFBaseArchiver::ExtractByMask(const QString& Mask, int SearchAttr,
                                                  const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    SelectByMask(Mask, SearchAttr, ExclusionMask);
    return ProcessSelected(poExtract);
}

TZFOperationResult TZFBaseArchiver::TestByMask(const QString& Mask, int SearchAttr,
                                               const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    SelectByMask(Mask, SearchAttr, ExclusionMask);
    return ProcessSelected(poTest);
}

// ---- the operation loop

TZFOperationResult TZFBaseArchiver::ProcessSelected(TZFProcessOperation Operation) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    std::lock_guard<std::recursive_mutex> candado(candadoProceso());
    Estado& e = *d_;
    struct CerrarBase {
        Estado& e;
        ~CerrarBase() { e.cerrarBase(); }
    } cerrarBase{e};
    e.processed = 0;
    e.selectedCount = 0;
    e.cancel = false;
    e.skipFile = false;
    e.progressEvents = true;
    e.consumed = 0;
    e.compTotal = 0;
    e.memoria = sistema::memoriaDisponible();
    TZFOperationResult res;
    for (int i = 0; i < e.items.count(); ++i)
        if (e.items.item(i).selected)
            ++e.selectedCount;
    res.selected = e.selectedCount;
    const bool conProgreso = Operation == poExtract || Operation == poTest;
    if (conProgreso) {
        bool cancelar = false;
        DoOnOverallProgress(0, Operation, ppStart, cancelar);
        if (cancelar) {
            e.cancel = true;
            res.cancelled = true;
            return res;
        }
    }
    for (int i = 0; i < e.items.count();) {
        if (!e.items.item(i).selected) {
            ++i;
            continue;
        }
        e.items.item(i).operation = Operation;
        TZFAction accion = fxaRetry;
        bool omitida = false;
        bool fallida = false;
        bool hecha = false;
        while (accion == fxaRetry) {
            accion = fxaIgnore;
            fallida = false;
            QString nombre = e.items.item(i).name;
            nombre.replace(u'/', u'\\');
            bool confirmar = true;
            DoOnConfirmProcessFile(nombre, Operation, confirmar);
            if (!confirmar) {
                omitida = true;
                break;
            }
            if (e.workTemp.isEmpty())
                e.workTemp = sistema::carpetaTemporal();
            const QString base = conBarra(BaseDir.isEmpty() ? e.workTemp : BaseDir);
            try {
                bool cancelar = false;
                if (conProgreso) {
                    DoOnFileProgress(nombre, 0, Operation, ppStart, cancelar);
                    if (cancelar) {
                        e.cancel = true;
                        break;
                    }
                }
                Resultado r = Resultado::Hecho;
                if (Operation == poExtract)
                    r = ExtractItemToFile(i, nombre, base);
                else if (Operation == poTest)
                    r = TestItem(i);
                if (conProgreso) {
                    DoOnFileProgress(nombre, 100, Operation, ppEnd, cancelar);
                    if (cancelar)
                        e.cancel = true;
                }
                if (e.cancel)
                    break;
                ++e.processed;
                omitida = r == Resultado::Omitido;
                hecha = !omitida;
            } catch (const EZFException& ex) {
                fallida = true;
                DoOnProcessFileFailure(nombre, Operation, ex.NativeError(), ex.ErrorCode(),
                                       ex.Message(), accion);
            }
        }
        if (hecha)
            ++res.processed;
        else if (fallida)
            ++res.failed;
        else if (omitida)
            ++res.skipped;
        if (accion == fxaAbort) {
            res.aborted = true;
            break;
        }
        if (e.cancel)
            break;
        if (Operation != poDelete)
            ++i;
    }
    res.cancelled = e.cancel;
    if (conProgreso) {
        bool cancelar = false;
        DoOnOverallProgress(100, Operation, ppEnd, cancelar);
    }
    return res;
}

// ---- one entry

TZFBaseArchiver::Resultado TZFBaseArchiver::ExtractItemToFile(int Index, const QString& Name,
                                                              const QString& BaseFolder) {
    Estado& e = *d_;
    const TDirItem& it = e.items.item(Index);
    uint32_t atributos = it.header.externalAttributes;
    QString nombre = Name;
    DoOnExtractFile(nombre, atributos, it.comment);

    std::optional<QStringList> comps = nombres::componentesSeguros(nombre);
    if (!comps || comps->isEmpty())
        throw EZFException(19, this, {BaseFolder + nombre});
    const bool esCarpeta = it.isFolder() || it.name.endsWith(u'/');
    QStringList carpetas = *comps;
    QString hoja = carpetas.takeLast();
    if (esCarpeta) {
        if (!hoja.isEmpty())
            carpetas.append(hoja);
        hoja.clear();
    }
    if (!Options.CreateDirs)
        carpetas.clear();

    // The folders are walked one level at a time from the base folder, never
    // through a symbolic link, so nothing lands outside it.
    const QString carpetaTexto = BaseFolder + carpetas.join(u'/');
    if (e.baseFd < 0 || e.baseAbierta != BaseFolder) {
        e.cerrarBase();
        QDir().mkpath(BaseFolder);
        e.baseFd = ::open(ruta8(BaseFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (e.baseFd < 0)
            throw EZFException(20, this, {carpetaTexto});
        e.baseAbierta = BaseFolder;
    }
    // The folder the target lands in: the base folder, or one of ours below.
    int dir = e.baseFd;
    Fd propio;
    for (const QString& c : std::as_const(carpetas)) {
        const QByteArray c8 = ruta8(c);
        constexpr int kModoCarpeta = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int sig = ::openat(dir, c8.constData(), kModoCarpeta);
        if (sig < 0 && errno == ENOENT) {
            if (::mkdirat(dir, c8.constData(), 0755) != 0 && errno != EEXIST)
                throw EZFException(20, this, {carpetaTexto});
            sig = ::openat(dir, c8.constData(), kModoCarpeta);
        }
        if (sig < 0)
            throw EZFException(20, this, {carpetaTexto});
        propio.reset(sig);
        dir = propio.get();
    }
    if (esCarpeta || hoja.isEmpty())
        return Resultado::Hecho;

    QString destino = conBarra(carpetaTexto) + hoja;
    QByteArray hoja8 = ruta8(hoja);
    struct stat st {};
    bool existe = ::fstatat(dir, hoja8.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existe) {
        if (!Options.ReplaceReadOnly && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
            return Resultado::Omitido;
        const uint32_t fechaEntrada =
            (static_cast<uint32_t>(it.header.modDate) << 16) | it.header.modTime;
        const uint32_t fechaFichero = sistema::dosDeTiempo(st.st_mtime);
        switch (Options.OverwriteMode) {
        case omPrompt: {
            bool confirmar = false;
            QString elegido = destino;
            DoOnConfirmOverwrite(nombre, elegido, confirmar);
            if (!confirmar)
                return Resultado::Omitido;
            if (elegido != destino) {
                // The handler chose another target: its own full path.
                Fd otro(::open(ruta8(QFileInfo(elegido).path()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (otro.get() < 0)
                    throw EZFException(19, this, {elegido});
                propio.reset(otro.release());
                dir = propio.get();
                destino = elegido;
                hoja8 = ruta8(QFileInfo(elegido).fileName());
                existe = ::fstatat(dir, hoja8.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            }
            break;
        }
        case omAlways:
            break;
        case omNever:
            return Resultado::Omitido;
        case omIfNewer:
            if (!(fechaEntrada > fechaFichero))
                return Resultado::Omitido;
            break;
        case omIfOlder:
            if (!(fechaEntrada < fechaFichero))
                return Resultado::Omitido;
            break;
        }
    }
    // A folder in the way cannot be replaced by a file.
    if (existe && S_ISDIR(st.st_mode))
        throw EZFException(19, this, {destino});

    // The entry is written under a temporary name beside its target and
    // renamed over it once complete: a failed, cancelled or skipped entry
    // leaves the file that was there untouched.
    static std::atomic<unsigned> contador{0};
    static const pid_t pid = ::getpid();
    QByteArray temporal;
    Fd fd;
    for (int intento = 0; fd.get() < 0; ++intento) {
        temporal = ".zf" + QByteArray::number(pid) + '_' + QByteArray::number(contador++);
        fd.reset(::openat(dir, temporal.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0 && (errno != EEXIST || intento > kIntentosTemporal))
            throw EZFException(19, this, {destino});
    }

    SalidaFichero salida(fd.get());
    try {
        ExtractItemToStream(Index, salida);
    } catch (...) {
        fd.reset();
        ::unlinkat(dir, temporal.constData(), 0);
        throw;
    }
    const bool quitar = e.skipFile || e.cancel;
    if (quitar) {
        fd.reset();
        ::unlinkat(dir, temporal.constData(), 0);
        return Resultado::Omitido;
    }
    const int64_t t = sistema::tiempoDeDos(it.header.modDate, it.header.modTime);
    if (t >= 0) {
        const struct timespec tiempos[2] = {{static_cast<time_t>(t), 0},
                                            {static_cast<time_t>(t), 0}};
        ::futimens(fd.get(), tiempos);
    }
    if (Options.FlushBuffers) {
        struct stat sf {};
        ::fstat(fd.get(), &sf);
        const auto it2 = e.extraible.find(sf.st_dev);
        const bool extraible =
            it2 != e.extraible.end()
                ? it2->second
                : (e.extraible[sf.st_dev] = sistema::enUnidadExtraible(fd.get()));
        if (extraible)
            ::fsync(fd.get());
    }
    if (Options.SetAttributes)
        ::fchmod(fd.get(), sistema::modoUnix(it.header.versionMadeBy, atributos));
    else
        ::fchmod(fd.get(), 0666 & ~umaskActual());
    fd.reset();
    if (::renameat(dir, temporal.constData(), dir, hoja8.constData()) != 0) {
        ::unlinkat(dir, temporal.constData(), 0);
        throw EZFException(19, this, {destino});
    }
    return Resultado::Hecho;
}

TZFBaseArchiver::Resultado TZFBaseArchiver::TestItem(int Index) {
    const TDirItem& it = d_->items.item(Index);
    if (it.isFolder() || it.name.endsWith(u'/'))
        return Resultado::Hecho;
    SalidaNula nula;
    ExtractItemToStream(Index, nula);
    return d_->skipFile ? Resultado::Omitido : Resultado::Hecho;
}

void TZFBaseArchiver::ExtractItemToStream(int Index, TZFSalida& Stream) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    if (Index < 0 || Index >= d_->items.count())
        throw EZFException(16, this);
    if (!DecompressItem(Index, Stream) && !d_->cancel && !ExtractCorruptedFiles && !d_->skipFile)
        throw EZFException(8, this);
}

bool TZFBaseArchiver::DecompressItem(int Index, TZFSalida& Stream) {
    Estado& e = *d_;
    const TDirItem& it = e.items.item(Index);
    const uint64_t offset = it.localHeaderOffset();
    if (offset > static_cast<uint64_t>(e.size))
        return false;
    // One read for the local header and the first piece of data. The local
    // name and extra field are taken to be about as long as the directory's
    // (writers add a few bytes of times locally); when they are much longer
    // the piece is read again.
    const int64_t cabeceraSupuesta =
        kCabeceraLocal + it.header.nameLength + it.header.extraLength + kHolguraCabecera;
    const int64_t disponible = e.size - static_cast<int64_t>(offset);
    const int64_t primeraPieza = static_cast<int64_t>(
        std::min<uint64_t>(it.compressedSize(), static_cast<uint64_t>(kPieza)));
    const int64_t leer = std::min(disponible, cabeceraSupuesta + primeraPieza);
    if (leer < kCabeceraLocal)
        return false;
    if (e.entrada.size() < static_cast<size_t>(leer) + 2)
        e.entrada.resize(static_cast<size_t>(leer) + 2);
    if (!e.leerEn(static_cast<int64_t>(offset), e.entrada.data(), leer))
        return false;
    const auto* h = reinterpret_cast<const unsigned char*>(e.entrada.data());
    const int64_t cabecera = kCabeceraLocal + le16(h + 26) + le16(h + 28);
    const int64_t inicioDatos = static_cast<int64_t>(offset) + cabecera;
    int64_t precargados = 0;
    if (!it.encrypted() && leer > cabecera) {
        precargados = leer - cabecera;
        std::memmove(e.entrada.data(), e.entrada.data() + cabecera,
                     static_cast<size_t>(precargados));
    }
    uint64_t comprimido = it.compressedSize();
    // Entry data never runs into the central directory.
    const int64_t limite = std::max<int64_t>(0, e.cdPos - inicioDatos);
    comprimido = std::min<uint64_t>(comprimido, static_cast<uint64_t>(limite));
    precargados = std::min<int64_t>(precargados, static_cast<int64_t>(comprimido));
    e.consumed = 0;
    e.compTotal = static_cast<int64_t>(comprimido);
    e.skipFile = false;
    uint64_t escritos = 0;
    uint32_t crc = 0;
    switch (it.header.method) {
    case 0:
    case 8:
        if (!InflateItem(it, inicioDatos, static_cast<int64_t>(comprimido), precargados, Stream,
                         escritos, crc))
            return false;
        break;
    case 9:
        throw EZFException(55, nullptr);
    default:
        // The component's own block format is not supported.
        return false;
    }
    if (e.cancel)
        return true;
    if (escritos != it.uncompressedSize())
        return false;
    if (!e.skipFile && crc != it.header.crc32)
        return false;
    return true;
}

bool TZFBaseArchiver::escribirSalida(TZFSalida& Stream, const char* datos, int64_t n) {
    while (true) {
        const int64_t antes = Stream.posicion();
        if (Stream.escribir(datos, n) == n)
            return true;
        bool cancelar = true;
        try {
            DoOnDiskFull(-1, FileName, cancelar);
        } catch (...) {
        }
        if (cancelar) {
            d_->cancel = true;
            return false;
        }
        Stream.volverA(antes);
    }
}

bool TZFBaseArchiver::InflateItem(const TDirItem& it, int64_t inicioDatos, int64_t comprimido,
                                  int64_t precargados, TZFSalida& Stream, uint64_t& escritos,
                                  uint32_t& crc) {
    Estado& e = *d_;
    const uint64_t declarado = it.uncompressedSize();
    std::optional<Cifrado> cifrado;
    if (it.encrypted()) {
        if (comprimido < kCabeceraCifrado)
            return false;
        char cabecera[kCabeceraCifrado];
        if (!e.leerEn(inicioDatos, cabecera, kCabeceraCifrado))
            return false;
        // The last header byte repeats the CRC's high byte, or the time's
        // when the sizes follow the data.
        const auto esperado = static_cast<unsigned char>(
            (it.header.flags & 8) ? (it.header.modTime >> 8) : (it.header.crc32 >> 24));
        QByteArray clave = Password;
        while (true) {
            Cifrado c(clave);
            char copia[kCabeceraCifrado];
            std::memcpy(copia, cabecera, kCabeceraCifrado);
            c.descifrar(copia, kCabeceraCifrado);
            if (static_cast<unsigned char>(copia[kCabeceraCifrado - 1]) == esperado) {
                cifrado.emplace(c);
                Password = clave;
                break;
            }
            QString nombre = it.name;
            QByteArray nueva = Password;
            bool saltar = false;
            DoOnPassword(nombre, nueva, saltar);
            if (saltar) {
                e.skipFile = true;
                return true;
            }
            clave = nueva;
        }
        inicioDatos += kCabeceraCifrado;
        comprimido -= kCabeceraCifrado;
    }

    // Buffers as large as the entry needs, at most one piece and the fixed
    // output size; kept for the next entries of the operation.
    const size_t tamEntrada = static_cast<size_t>(std::min<int64_t>(kPieza, comprimido)) + 2;
    if (e.entrada.size() < tamEntrada)
        e.entrada.resize(tamEntrada);
    const size_t tamSalida =
        static_cast<size_t>(std::clamp<uint64_t>(declarado + 1, 4096, kSalida));
    if (e.salida.size() < tamSalida)
        e.salida.resize(tamSalida);
    const bool deflate = it.header.method == 8;
    z_stream z{};
    if (deflate && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    struct Liberar {
        z_stream* z;
        bool activo;
        ~Liberar() {
            if (activo)
                inflateEnd(z);
        }
    } liberar{&z, deflate};

    uLong c32 = crc32(0, nullptr, 0);
    escritos = 0;
    const auto emitir = [&](const char* p, int64_t n) {
        c32 = crc32_z(c32, reinterpret_cast<const Bytef*>(p), static_cast<z_size_t>(n));
        escritos += static_cast<uint64_t>(n);
        // Output past the declared size is a damaged or hostile entry.
        if (escritos > declarado)
            return false;
        return escribirSalida(Stream, p, n);
    };
    bool finDeflate = false;
    while (e.consumed < comprimido && !finDeflate) {
        if (e.progressEvents) {
            const double fraccion =
                static_cast<double>(e.consumed) / static_cast<double>(comprimido);
            bool cancelar = false;
            DoOnFileProgress(it.name, fraccion * 100, it.operation, ppProcess, cancelar);
            if (!cancelar && e.selectedCount > 0)
                DoOnOverallProgress((fraccion + e.processed) / e.selectedCount * 100, it.operation,
                                    ppProcess, cancelar);
            if (cancelar) {
                e.cancel = true;
                break;
            }
        }
        int64_t L = std::min(kPieza, comprimido - e.consumed);
        while (L >= kPiezaMinima && salidaEstimada(declarado, static_cast<uint64_t>(comprimido),
                                                   static_cast<uint64_t>(L)) >= e.memoria / 20)
            L /= 2;
        L = std::max<int64_t>(L, std::min<int64_t>(kPiezaMinima, comprimido - e.consumed));
        char* entrada = e.entrada.data();
        const bool yaLeido = e.consumed == 0 && L <= precargados;
        if (!yaLeido && !e.leerEn(inicioDatos + e.consumed, entrada, L))
            return false;
        if (cifrado)
            cifrado->descifrar(entrada, L);
        if (!deflate) {
            if (!emitir(entrada, L))
                return false;
        } else {
            z.next_in = reinterpret_cast<Bytef*>(entrada);
            z.avail_in = static_cast<uInt>(L);
            // Called again while the output buffer fills, so nothing zlib
            // holds back is left behind at the end of the piece.
            // On the last piece Z_FINISH lets zlib skip its window when the
            // whole entry fits in the output buffer.
            const int flush = e.consumed + L >= comprimido ? Z_FINISH : Z_NO_FLUSH;
            do {
                z.next_out = reinterpret_cast<Bytef*>(e.salida.data());
                z.avail_out = static_cast<uInt>(tamSalida);
                const int r = inflate(&z, flush);
                if (r == Z_NEED_DICT || (r < 0 && r != Z_BUF_ERROR))
                    return false;
                const int64_t producido = static_cast<int64_t>(tamSalida - z.avail_out);
                if (producido > 0 && !emitir(e.salida.data(), producido))
                    return false;
                if (r == Z_STREAM_END) {
                    finDeflate = true;
                    break;
                }
                if (r == Z_BUF_ERROR && producido == 0)
                    break; // no progress possible: the input ran out
            } while (z.avail_in > 0 || z.avail_out == 0);
        }
        e.consumed += L;
    }
    crc = static_cast<uint32_t>(c32);
    return true;
}

} // namespace zf
