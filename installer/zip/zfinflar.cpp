// Decompressing one entry into a destination stream: its local header,
// the traditional PKWARE encryption, stored or raw deflate data through zlib
// in bounded pieces, and the size and CRC-32 checks.
#include "installer/zip/zfestado.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <zlib.h>

namespace zf {

namespace {

// Compressed data is read in pieces of at most this size.
constexpr int64_t kPieza = 0x100000;
// Inflate writes through a fixed buffer of this size, whatever the entry.
constexpr size_t kSalida = 256 * 1024;
constexpr int64_t kPiezaMinima = 512;
constexpr int kCabeceraCifrado = 12;
// Extra bytes read with a local header, for local extra fields longer than
// the directory's.
constexpr int64_t kHolguraCabecera = 128;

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

// Expected output of a piece, as the memory guard estimates it.
uint64_t salidaEstimada(uint64_t descomprimido, uint64_t comprimido, uint64_t L) {
    const uint64_t base = ((descomprimido / comprimido + 1) * (L + L / 2 + 267)) & ~uint64_t{0xFF};
    if (base == 0)
        return 0;
    const double lg = std::round(std::log2(static_cast<double>(base)));
    return lg >= 63 ? UINT64_MAX : (uint64_t{1} << static_cast<int>(lg));
}

} // namespace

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
