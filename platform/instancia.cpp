#include "platform/instancia.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// A runtime folder is ours only when we own it and nobody else may write it.
bool carpetaPrivada(const QString& ruta) {
    struct stat st {};
    const QByteArray r = QFile::encodeName(ruta);
    return ::stat(r.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

BloqueoInstancia::~BloqueoInstancia() {
    if (fd_ >= 0)
        ::close(fd_);
}

QString BloqueoInstancia::carpetaPorDefecto() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && carpetaPrivada(runtime))
        return runtime;
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(cache);
    return cache;
}

bool BloqueoInstancia::adquirir(const QString& nombre, const QString& carpeta) {
    const QString dir = carpeta.isEmpty() ? carpetaPorDefecto() : carpeta;
    const QByteArray ruta =
        QFile::encodeName(dir + QLatin1Char('/') + nombre + QStringLiteral(".lock"));
    const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return true;
}

} // namespace plataforma
