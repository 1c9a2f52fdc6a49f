#include "installer/zip/zfsistema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zf::sistema {

namespace {
// Used when /proc/meminfo cannot be read: small enough to stay safe.
constexpr uint64_t kMemoriaPorDefecto = 256ull << 20;
constexpr unsigned kModoFichero = 0644;
} // namespace

uint64_t memoriaDisponibleDe(const QByteArray& meminfo) {
    for (const QByteArray& linea : meminfo.split('\n')) {
        if (!linea.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> partes = linea.mid(13).simplified().split(' ');
        bool ok = false;
        const qulonglong kb = partes.value(0).toULongLong(&ok);
        if (!ok)
            return 0;
        return static_cast<uint64_t>(kb) * 1024u;
    }
    return 0;
}

uint64_t memoriaDisponible() {
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return kMemoriaPorDefecto;
    const uint64_t m = memoriaDisponibleDe(f.readAll());
    return m ? m : kMemoriaPorDefecto;
}

QString carpetaTemporal() {
    const QString t = qEnvironmentVariable("TMPDIR");
    if (!t.isEmpty() && QFileInfo(t).isDir())
        return t;
    return QStringLiteral("/tmp");
}

bool enUnidadExtraible(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return false;
    const QString base =
        QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev));
    for (const QString& ruta :
         {base + QStringLiteral("/removable"), base + QStringLiteral("/../removable")}) {
        QFile f(ruta);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed() == "1";
    }
    return false;
}

bool esEnlaceSimbolico(uint16_t versionMadeBy, uint32_t externalAttributes) {
    return (versionMadeBy >> 8) == 3 && ((externalAttributes >> 16) & S_IFMT) == S_IFLNK;
}

unsigned modoUnix(uint16_t versionMadeBy, uint32_t externalAttributes) {
    unsigned modo = kModoFichero;
    const unsigned alto = externalAttributes >> 16;
    if ((versionMadeBy >> 8) == 3 && alto != 0 &&
        !esEnlaceSimbolico(versionMadeBy, externalAttributes))
        modo = alto & 0777;
    if (externalAttributes & 0x01)
        modo &= ~0222u;
    return modo;
}

int64_t tiempoDeDos(uint16_t fecha, uint16_t hora) {
    std::tm t{};
    t.tm_year = ((fecha >> 9) & 0x7F) + 80;
    t.tm_mon = ((fecha >> 5) & 0x0F) - 1;
    t.tm_mday = fecha & 0x1F;
    t.tm_hour = (hora >> 11) & 0x1F;
    t.tm_min = (hora >> 5) & 0x3F;
    t.tm_sec = (hora & 0x1F) * 2;
    t.tm_isdst = -1;
    if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 59)
        return -1;
    return static_cast<int64_t>(std::mktime(&t));
}

uint32_t dosDeTiempo(int64_t segundos) {
    const std::time_t s = static_cast<std::time_t>(segundos);
    std::tm t{};
    localtime_r(&s, &t);
    if (t.tm_year < 80)
        return (0u << 25) | (1u << 21) | (1u << 16);
    const uint32_t fecha =
        static_cast<uint32_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    const uint32_t hora =
        static_cast<uint32_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    return (fecha << 16) | hora;
}

} // namespace zf::sistema
