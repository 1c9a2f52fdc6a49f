#include "installer/accesos.h"

#include <QDir>
#include <QSaveFile>

namespace colocador {

QString escaparValor(const QString& valor) {
    QString r;
    r.reserve(valor.size() + 8);
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        switch (c.unicode()) {
        case '\\':
            r += QStringLiteral("\\\\");
            break;
        case '\n':
            r += QStringLiteral("\\n");
            break;
        case '\t':
            r += QStringLiteral("\\t");
            break;
        case '\r':
            r += QStringLiteral("\\r");
            break;
        case ' ':
            // Readers drop blanks after '='; a leading one must be escaped.
            r += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString valorExec(const QString& programa) {
    QString citado = QStringLiteral("\"");
    for (const QChar c : programa) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            citado += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            citado += QLatin1Char('%');
        citado += c;
    }
    citado += QLatin1Char('"');
    // GLib looks the program up before it turns "%%" back into "%", so a
    // path with a percent sign would never be found; through env the
    // looked-up program is env and the path reaches it whole.
    if (programa.contains(QLatin1Char('%')))
        citado = QStringLiteral("/usr/bin/env ") + citado;
    return escaparValor(citado);
}

QByteArray entradaEscritorio(const QString& programa, const QString& carpeta) {
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Version=1.0\n");
    t += QStringLiteral("Name=Sendalia9_10\n");
    t += QStringLiteral("Exec=") + valorExec(programa) + QLatin1Char('\n');
    t += QStringLiteral("Path=") + escaparValor(carpeta) + QLatin1Char('\n');
    t += QStringLiteral("Icon=") +
         escaparValor(QDir(carpeta).filePath(QString::fromLatin1(kIcono))) + QLatin1Char('\n');
    t += QStringLiteral("Comment=Orientación académica y profesional para la secundaria\n");
    t += QStringLiteral("Terminal=false\n");
    t += QStringLiteral("Categories=Education;\n");
    return t.toUtf8();
}

bool crearAccesoDirecto(const QString& programa, const QString& carpetaTrabajo,
                        const QString& carpeta, QString* error) {
    if (carpeta.isEmpty() || QDir::cleanPath(carpeta) == QStringLiteral("/")) {
        *error = QStringLiteral("carpeta de accesos no válida");
        return false;
    }
    QSaveFile f(QDir(carpeta).filePath(QString::fromLatin1(kNombreAcceso)));
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    f.write(entradaEscritorio(programa, carpetaTrabajo));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::ExeOther);
    if (!f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace colocador
