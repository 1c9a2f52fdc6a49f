/*
 * Reads the settings file into a case-insensitive key table and answers typed lookups with the
 * caller's defaults. leer runs leerBytes, which reads at most the bound with POSIX calls, then
 * desdeBytes decodes the bytes as UTF-8 and desdeTexto splits and stores the lines. texto, entero
 * and logico all look up the lowercased key.
 */
#include "platform/ajustes.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// Closes the descriptor on every way out.
class Descriptor final {
public:
    // A failed open hands in -1, which the destructor skips.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copying is forbidden so the descriptor is closed once only.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

QByteArray Ajustes::leerBytes(const QString& ruta) {
    // Non-blocking, so that a FIFO in the file's place does not wait for a
    // writer; then only a regular file is read.
    const Descriptor d(
        ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (d.fd() < 0 || ::fstat(d.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    // One byte past the bound tells whether the file goes on.
    QByteArray datos(kMaxBytesAjustes + 1, Qt::Uninitialized);
    qsizetype leidos = 0;
    while (leidos < datos.size()) {
        const ssize_t r =
            ::read(d.fd(), datos.data() + leidos, static_cast<std::size_t>(datos.size() - leidos));
        // A read interrupted by a signal is retried; end of file or any other error ends the loop
        // with what was read.
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        leidos += r;
    }
    datos.truncate(leidos);
    if (leidos > kMaxBytesAjustes) {
        // A line cut at the bound would be a setting with half its value.
        datos.truncate(datos.lastIndexOf('\n', kMaxBytesAjustes - 1) + 1);
    }
    return datos;
}

Ajustes Ajustes::leer(const QString& ruta) {
    return desdeBytes(leerBytes(ruta));
}

Ajustes Ajustes::desdeBytes(const QByteArray& utf8) {
    return desdeTexto(QString::fromUtf8(utf8));
}

Ajustes Ajustes::desdeTexto(const QString& texto) {
    Ajustes a;
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString linea : lineas) {
        // Trimming also drops the '\r' of Windows line ends.
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) ||
            linea.startsWith(QLatin1Char('#')) || linea.startsWith(QLatin1Char('[')))
            continue;
        const auto igual = linea.indexOf(QLatin1Char('='));
        // Skips lines with no '=' and lines whose key would be empty.
        if (igual <= 0)
            continue;
        // A later duplicate key replaces the earlier one; the value keeps its case and any further
        // '=', so "a = b=c" stores "b=c" under "a".
        a.valores_.insert(linea.left(igual).trimmed().toLower(), linea.mid(igual + 1).trimmed());
    }
    return a;
}

bool Ajustes::contiene(const QString& clave) const {
    return valores_.contains(clave.toLower());
}

QString Ajustes::texto(const QString& clave, const QString& porDefecto) const {
    return valores_.value(clave.toLower(), porDefecto);
}

int Ajustes::entero(const QString& clave, int porDefecto) const {
    bool ok = false;
    // A missing key or a value such as "12abc" fails toInt and gives the default.
    const int v = texto(clave).toInt(&ok);
    return ok ? v : porDefecto;
}

bool Ajustes::logico(const QString& clave, bool porDefecto) const {
    // Lowercasing accepts "SI", "Yes" or "TRUE"; any other text gives the default.
    const QString v = texto(clave).toLower();
    if (v == QLatin1String("1") || v == QLatin1String("s") || v == QLatin1String("si") ||
        v == QLatin1String("true") || v == QLatin1String("yes"))
        return true;
    if (v == QLatin1String("0") || v == QLatin1String("n") || v == QLatin1String("no") ||
        v == QLatin1String("false"))
        return false;
    return porDefecto;
}

} // namespace plataforma
