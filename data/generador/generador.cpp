/*
 * Implements the generator framework: a registry of modules filled by static Registro objects, and
 * Instalacion, which reads UTF-8 sources under the source folder and writes outputs under the
 * destination. Text is converted to Windows-1252 with CR LF line ends, and each output name is
 * recorded in escritos_, with line counts kept for line files. Every failure surfaces as an
 * ErrorGen naming the file, and where known the line.
 */
#include "data/generador/generador.h"

#include "platform/codigo1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gen {

ErrorGen::ErrorGen(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}

std::vector<Modulo>& modulos() {
    // A function-local static is built on first use, so static Registro objects in other files can
    // register during their own initialisation whatever the order. Entries keep registration
    // order; orden is not applied here.
    static std::vector<Modulo> lista;
    return lista;
}

Registro::Registro(const char* nombre, int orden, FuncionModulo f) {
    modulos().push_back({nombre, orden, f});
}

Instalacion::Instalacion(QString fuentes, QString destino)
    : fuentes_(std::move(fuentes)), destino_(std::move(destino)) {}

QString Instalacion::fuente(const QString& relativa) const {
    return QDir(fuentes_).filePath(relativa);
}

QStringList Instalacion::leerFuente(const QString& relativa) const {
    QFile f(fuente(relativa));
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorGen(QStringLiteral("no se puede leer la fuente %1").arg(f.fileName()));
    // Dropping every CR makes CR LF sources read like LF ones, and only one trailing newline is
    // removed. "a\r\nb\r\n" gives ["a", "b"], and an empty file gives no lines rather than one
    // empty line.
    QString todo = QString::fromUtf8(f.readAll());
    todo.remove(QLatin1Char('\r'));
    if (todo.endsWith(QLatin1Char('\n')))
        todo.chop(1);
    if (todo.isEmpty())
        return {};
    return todo.split(QLatin1Char('\n'));
}

std::vector<Instalacion::Fila> Instalacion::leerTabla(const QString& relativa) const {
    std::vector<Fila> filas;
    const QStringList lineas = leerFuente(relativa);
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        // Line numbers are counted before skipping, so they match the source. A line of only
        // whitespace is skipped, but '#' marks a comment only in the first column.
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        filas.push_back({i + 1, l.split(QLatin1Char('\t'))});
    }
    return filas;
}

QString lugarFuente(const QString& relativa, int linea) {
    return QStringLiteral("%1:%2").arg(relativa).arg(linea);
}

void compruebaAncho(const QString& texto, int ancho, const QString& lugar) {
    const std::string bytes = Instalacion::a1252(texto, lugar);
    if (static_cast<int>(bytes.size()) > ancho)
        throw ErrorGen(QStringLiteral("%1: %2 caracteres, el límite es %3: \"%4\"")
                           .arg(lugar)
                           .arg(bytes.size())
                           .arg(ancho)
                           .arg(texto));
}

// When the bulk conversion reports failure, the characters are walked one by one to name the first
// that has no Windows-1252 byte, with its code shown as four hex digits.
std::string Instalacion::a1252(const QString& texto, const QString& donde) {
    bool ok = true;
    std::string b = plataforma::a1252(texto, &ok);
    if (!ok) {
        for (QChar c : texto) {
            unsigned char x = 0;
            if (!plataforma::byte1252(c.unicode(), x))
                throw ErrorGen(QStringLiteral("%1: el carácter '%2' (U+%3) no cabe en Windows-1252")
                                   .arg(donde, QString(c))
                                   .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        }
    }
    return b;
}

namespace {

// QSaveFile writes aside and replaces the target only on commit, so a failed or short write leaves
// no partial file.
void guardar(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ErrorGen(QStringLiteral("no se puede escribir %1").arg(ruta));
}

} // namespace

void Instalacion::texto(const QString& nombre, const QStringList& lineas, int ancho) {
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i)
        bytes.push_back(a1252(lineas[i], QStringLiteral("%1, línea %2").arg(nombre).arg(i + 1)));
    textoBytes(nombre, bytes, ancho);
}

// The width check counts bytes, and an embedded CR or LF is refused because it would split the
// line on reading. Every line, the last included, ends in CR LF, and an empty list writes an empty
// file. Writing the same name again replaces its recorded line count.
void Instalacion::textoBytes(const QString& nombre, const std::vector<std::string>& lineas,
                             int ancho) {
    QByteArray todo;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        if (ancho > 0 && l.size() > static_cast<std::size_t>(ancho))
            throw ErrorGen(QStringLiteral("%1, línea %2: %3 caracteres, el campo admite %4")
                               .arg(nombre)
                               .arg(i + 1)
                               .arg(l.size())
                               .arg(ancho));
        if (l.find_first_of("\r\n") != std::string::npos)
            throw ErrorGen(QStringLiteral("%1, línea %2: salto de línea dentro de la línea")
                               .arg(nombre)
                               .arg(i + 1));
        todo.append(l.data(), static_cast<qsizetype>(l.size()));
        todo.append("\r\n");
    }
    binario(nombre, todo);
    lineas_[nombre] = static_cast<int>(lineas.size());
}

void Instalacion::binario(const QString& nombre, const QByteArray& bytes) {
    guardar(QDir(destino_).filePath(nombre), bytes);
    // Writing a name twice lists it twice.
    escritos_ << nombre;
}

void Instalacion::imagen(const QString& nombre, const QImage& imagen) {
    const QString ruta = QDir(destino_).filePath(nombre);
    QDir().mkpath(QFileInfo(ruta).path());
    // Converting to RGB888 makes the BMP 24-bit and drops any alpha.
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || !rgb.save(&f, "BMP") || !f.commit())
        throw ErrorGen(QStringLiteral("no se puede escribir la imagen %1").arg(ruta));
    escritos_ << nombre;
}

} // namespace gen
