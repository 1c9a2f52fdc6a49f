#pragma once
// The few system services the reader needs, on Linux.

#include <QString>
#include <cstdint>

namespace zf::sistema {

// Available physical memory in bytes ("MemAvailable" of /proc/meminfo;
// a conservative 256 MiB when it cannot be read).
uint64_t memoriaDisponible();
// Parses the text of /proc/meminfo; 0 when the line is missing.
uint64_t memoriaDisponibleDe(const QByteArray& meminfo);

// The system's temporary folder: $TMPDIR when it names a folder, else /tmp.
QString carpetaTemporal();

// Whether the file open as `fd` lives on a removable block device
// (/sys/dev/block/<major>:<minor>/removable, or its parent device's).
bool enUnidadExtraible(int fd);

// The Unix permission bits an extracted file gets from the entry's
// "version made by" and external attributes: the entry's own mode bits when
// it was made on Unix (set-id and sticky bits dropped; a symbolic link
// becomes a plain 0644 file), otherwise 0644, without write bits when the
// DOS read-only attribute is set.
unsigned modoUnix(uint16_t versionMadeBy, uint32_t externalAttributes);
// Whether the entry is a symbolic link made on Unix.
bool esEnlaceSimbolico(uint16_t versionMadeBy, uint32_t externalAttributes);

// DOS date and time (local time) -> seconds since the epoch; -1 when the
// fields do not form a date.
int64_t tiempoDeDos(uint16_t fecha, uint16_t hora);
// Seconds since the epoch -> DOS date-time (date in the high 16 bits).
uint32_t dosDeTiempo(int64_t segundos);

} // namespace zf::sistema
