#include "installer/carpetas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace colocador {

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the
// default under $HOME (the base-directory rules ignore relative values).
QString baseXdg(const QString& valor, const QString& home, const QString& pordefecto) {
    if (!valor.isEmpty() && QDir::isAbsolutePath(valor))
        return QDir::cleanPath(valor);
    return QDir::cleanPath(home + QLatin1Char('/') + pordefecto);
}

bool esRaiz(const QString& ruta) {
    return QDir::cleanPath(ruta) == QStringLiteral("/");
}

// The shell's reading of one assigned word: quotes removed, backslash
// escapes applied, $HOME expanded outside single quotes.
QString sinComillas(const QString& palabra, const QString& home) {
    QString r;
    QChar comilla;
    for (qsizetype i = 0; i < palabra.size(); ++i) {
        const QChar c = palabra.at(i);
        if (comilla == QLatin1Char('\'')) {
            if (c == QLatin1Char('\''))
                comilla = QChar();
            else
                r += c;
        } else if (c == QLatin1Char('\\') && i + 1 < palabra.size()) {
            // Inside double quotes only these four are escaped.
            const QChar s = palabra.at(i + 1);
            if (comilla.isNull() || QStringLiteral("$`\"\\").contains(s)) {
                r += s;
                ++i;
            } else {
                r += c;
            }
        } else if (c == QLatin1Char('$') && (palabra.mid(i, 5) == QStringLiteral("$HOME") ||
                                             palabra.mid(i, 7) == QStringLiteral("${HOME}"))) {
            r += home;
            i += palabra.at(i + 1) == QLatin1Char('{') ? 6 : 4;
        } else if (comilla.isNull() && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            comilla = c;
        } else if (c == QLatin1Char('"')) {
            comilla = QChar();
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

QString carpetaPredeterminada(const QString& home) {
    return QDir::cleanPath(home + QStringLiteral("/Sendalia9_10"));
}

QString carpetaAbsoluta(const QString& escrita) {
    if (escrita.isEmpty())
        return escrita;
    return QDir::cleanPath(QDir::current().absoluteFilePath(escrita));
}

QString carpetaInicialExaminar(const QString& escrita, const QString& home) {
    // A relative text would be taken against the current folder: not a
    // place the user chose.
    if (!escrita.isEmpty() && QDir::isAbsolutePath(escrita)) {
        QString r = QDir::cleanPath(escrita);
        while (!QFileInfo(r).isDir()) {
            const QString padre = QFileInfo(r).path();
            if (padre == r)
                break;
            r = padre;
        }
        // The root alone says nothing of where the user meant.
        if (QFileInfo(r).isDir() && !QDir(r).isRoot())
            return r;
    }
    return home;
}

bool crearCarpetaInstalacion(const QString& ruta) {
    if (ruta.isEmpty())
        return false;
    if (QFileInfo(ruta).isDir())
        return true;
    return QDir().mkdir(ruta);
}

EntornoXdg EntornoXdg::delProceso() {
    EntornoXdg e;
    e.home = QDir::homePath();
    e.configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    e.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    return e;
}

QString valorUserDirs(const QString& contenido, const QString& clave, const QString& home) {
    const QString nombre = QStringLiteral("XDG_") + clave + QStringLiteral("_DIR=");
    QString valor;
    const QStringList lineas = contenido.split(QLatin1Char('\n'));
    for (QString linea : lineas) {
        linea = linea.trimmed();
        if (!linea.startsWith(nombre))
            continue;
        valor = sinComillas(linea.mid(nombre.size()), home);
    }
    return valor;
}

QString carpetaEscritorio(const EntornoXdg& e) {
    const QString config = baseXdg(e.configHome, e.home, QStringLiteral(".config"));
    QFile f(config + QStringLiteral("/user-dirs.dirs"));
    if (f.open(QIODevice::ReadOnly)) {
        const QString v =
            valorUserDirs(QString::fromUtf8(f.readAll()), QStringLiteral("DESKTOP"), e.home);
        if (!v.isEmpty() && QDir::isAbsolutePath(v) && !esRaiz(v) && QFileInfo(v).isDir())
            return QDir::cleanPath(v);
    }
    const QString pordefecto = QDir::cleanPath(e.home + QStringLiteral("/Desktop"));
    QDir().mkpath(pordefecto);
    return pordefecto;
}

QString carpetaAplicaciones(const EntornoXdg& e) {
    const QString r = baseXdg(e.dataHome, e.home, QStringLiteral(".local/share")) +
                      QStringLiteral("/applications");
    QDir().mkpath(r);
    return r;
}

} // namespace colocador
