#pragma once
// The data generator's framework. A module writes one data file or a family
// of them through `Instalacion`, which converts to the installed form and
// refuses what the programs could not read.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

namespace gen {

// Stops the generation with a message naming the file and the line.
struct ErrorGen : std::runtime_error {
    explicit ErrorGen(const QString& mensaje);
};

class Instalacion final {
public:
    Instalacion(QString fuentes, QString destino);

    // Path of a source file under data/fuentes/.
    QString fuente(const QString& relativa) const;
    // The lines of a UTF-8 source file; '#' lines and blank lines are kept
    // (callers decide). A trailing newline adds no line. Missing: ErrorGen.
    QStringList leerFuente(const QString& relativa) const;
    // Tab-separated rows of a UTF-8 table; lines starting with '#' and
    // empty lines are skipped. Each row keeps its line number for messages.
    struct Fila {
        int linea;
        QStringList campos;
    };
    std::vector<Fila> leerTabla(const QString& relativa) const;

    // Writes a line file: Windows-1252, CR LF after every line. With
    // `ancho` > 0 a line longer than `ancho` bytes is an error.
    void texto(const QString& nombre, const QStringList& lineas, int ancho = 0);
    // Same, for lines already in Windows-1252 bytes.
    void textoBytes(const QString& nombre, const std::vector<std::string>& lineas, int ancho = 0);
    void binario(const QString& nombre, const QByteArray& bytes);
    // 24-bit BMP.
    void imagen(const QString& nombre, const QImage& imagen);

    // Converts one text to Windows-1252, or fails naming where it came from.
    static std::string a1252(const QString& texto, const QString& donde);

    QString destino() const { return destino_; }
    const QStringList& escritos() const { return escritos_; }
    // The line files written, with their number of lines.
    const std::map<QString, int>& lineasEscritas() const { return lineas_; }

private:
    QString fuentes_;
    QString destino_;
    QStringList escritos_;
    std::map<QString, int> lineas_;
};

// "relativa:linea", how messages name a row of a source table.
QString lugarFuente(const QString& relativa, int linea);

// Fails naming `lugar` unless `texto` fits in `ancho` Windows-1252 bytes.
void compruebaAncho(const QString& texto, int ancho, const QString& lugar);

using FuncionModulo = void (*)(Instalacion&);

struct Modulo {
    const char* nombre;
    int orden; // lower runs first; modules that read others' output go later
    FuncionModulo funcion;
};

std::vector<Modulo>& modulos();

struct Registro {
    Registro(const char* nombre, int orden, FuncionModulo f);
};

} // namespace gen

#define GENERADOR_CONCAT2(a, b) a##b
#define GENERADOR_CONCAT(a, b) GENERADOR_CONCAT2(a, b)
// GENERADOR_MODULO("mapas", 10, generarMapas);
#define GENERADOR_MODULO(nombre, orden, funcion)                                                   \
    static const ::gen::Registro GENERADOR_CONCAT(registro_, __LINE__)(nombre, orden, funcion)
