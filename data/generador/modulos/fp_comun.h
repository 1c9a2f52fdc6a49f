#pragma once
// Vocational training: the catalogue of families and titles read once from
// data/fuentes/fp/titulos.tsv and shared by the writers of the title lists
// and of the centre files. A title's line in "FP" (Grado Superior) or "FP2"
// (Grado Medio) is its number everywhere else, so both writers take it
// from here.

#include "data/generador/generador.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace gen::fp {

inline constexpr int kIdiomas = 4;
// Where each language's copy of a language-dependent file goes.
inline constexpr std::array<const char*, kIdiomas> kCarpetas = {"", "catVal/", "galego/",
                                                                "euskera/"};
inline constexpr int kAnchoLinea = 60;   // "FP", "FP2", "REQFP", "carreFP"
inline constexpr int kMaxLineasFP = 170; // rows of the centre matrices

using Textos = std::array<QString, kIdiomas>;

struct Familia {
    QString clave;
    QString rama;             // key of ramas.tsv
    QStringList bachillerato; // keys of requisitos.tsv, or "DEP"
    std::vector<int> grupos;  // lines of "GRUPOS"
    Textos nombre;
};

struct Titulo {
    QString clave;
    bool superior = false; // Grado Superior ("FP"), else Grado Medio ("FP2")
    int familia = 0;       // index into Catalogo::familias
    Textos nombre;
};

// A study the catalogue reaches at a fixed line of "FP" or "FP2" (the arts
// cycles): after the families' lists, blank lines up to it. No list shows it.
struct Fija {
    QString clave;
    bool superior = false;
    int linea = 0;
    QString rama; // key of ramas.tsv ("-": none)
    Textos nombre;
};

// One of the two line files: its lines per language and who is on each line.
struct ListaFP {
    std::array<QStringList, kIdiomas> lineas;
    std::vector<int> familiaDeLinea;      // per line (0-based): family index
    std::vector<int> tituloDeLinea;       // per line (0-based): title index, -1 on a family line
    std::map<QString, int> lineaDeTitulo; // key -> line (1-based)
    std::map<int, int> fijaDeLinea;       // line (1-based) -> index into Catalogo::fijas
    // Blank and fixed lines have family and title -1.
    int numLineas() const { return static_cast<int>(familiaDeLinea.size()); }
};

struct Catalogo {
    std::vector<Familia> familias;
    std::vector<Titulo> titulos;
    std::map<QString, int> indice; // title key -> index
    std::vector<Fija> fijas;
    ListaFP superior; // "FP"
    ListaFP medio;    // "FP2"
};

Catalogo leerCatalogo(const Instalacion& inst);
// Numbers the lines of "FP" and "FP2" (`superior`, `medio`) as they are
// written.
void montarListas(Catalogo& cat);

// "LU1".."LU4", "datFPL" and "datFPL2" from fp/centros.tsv.
void escribirCentros(Instalacion& inst, const Catalogo& cat);

// Bytes of a text in Windows-1252; fails naming `donde`.
std::string bytes1252(const QString& texto, const QString& donde);

} // namespace gen::fp
