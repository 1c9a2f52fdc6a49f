#include "platform/paginas.h"

#include <QFile>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace plataforma {

void mapeaPaginas(void* p, std::size_t n) {
#ifdef MADV_POPULATE_WRITE
    if (!p || n == 0)
        return;
    static const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto desde = reinterpret_cast<std::uintptr_t>(p) & ~(pagina - 1);
    const auto hasta = (reinterpret_cast<std::uintptr_t>(p) + n + pagina - 1) & ~(pagina - 1);
    // Older kernels answer EINVAL: the faults then map the pages.
    madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

QByteArray leeResto(QFile& f) {
    // Files whose size is not known ahead (devices, pipes, empty-looking
    // system files) and sizes no data file reaches are read as before.
    constexpr qint64 kMaximo = qint64(1) << 30;
    const qint64 resto = f.size() - f.pos();
    if (f.isSequential() || resto <= 0 || resto > kMaximo)
        return f.readAll();
    QByteArray datos(resto, Qt::Uninitialized);
    mapeaPaginas(datos.data(), static_cast<std::size_t>(datos.size()));
    const qint64 leidos = f.read(datos.data(), resto);
    if (leidos < 0)
        return {};
    datos.resize(leidos);
    if (leidos == resto)
        datos += f.readAll(); // a file that grew meanwhile is read to its end
    return datos;
}

} // namespace plataforma
