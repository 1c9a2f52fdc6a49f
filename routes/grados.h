#pragma once
// The new Grados without widgets: the list by branch of knowledge, the
// assessment of a Grado's cut-off marks, its two views (where it is taught
// with the marks and its subjects; the access note with the Bachillerato
// subjects that weigh for its branch) and the printout of both.
//
// Tables read: TablaCarreraN / NumCarreraN and RamaCarreraN (the Grado of
// each line and its branch 1..5), DatCarnUniversidades and DatCarnNotas
// (universities and marks x 10 in the same order, 10 = no cut-off),
// TablaLugar, AsignaturasCarreraN and MateriasP. A Grado number outside
// 1..300 gives views without data lines; all texts are Windows-1252 bytes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sendalia {

// Grados of branch `rama` 1..5 in file order; `rama` <= 0: every Grado.
std::vector<int> GradosDeRama(int rama);

// How high a Grado's cut-off marks are. Only marks above 10 count (10 is
// no cut-off); with none, no flag is set.
struct NotasCorte {
    double media = 0;   // in tenths, as stored
    bool alta = false;  // media >= 55
    bool baja = false;  // media < 55
    bool mixta = false; // low, but some above 60 and more than a fifth above 50
};
NotasCorte AnalizaNotasCorte(std::span<const std::uint8_t> notas);
NotasCorte AnalizaNotasCorte(int grado);

// The Bachillerato subjects that weigh for a branch, as the access note
// lists them: a subject number of "materiasp", or a UI text in its place.
struct MateriaQuePondera {
    int materia = 0;
    int texto = 0;
};
struct MateriasDeRama {
    std::span<const MateriaQuePondera> primeras, segundas;
};
// Both groups empty for a branch other than 1..5.
MateriasDeRama MateriasQuePonderan(int rama);

// One view of a Grado: its lines (each at most 60 bytes) and which of them
// is printed bold.
struct VistaGrado {
    std::vector<std::string> lineas;
    std::vector<std::size_t> negritas; // indexes into `lineas`
};
// Where it is taught with the marks, then its subjects.
VistaGrado VistaUniversidades(int grado);
// The access note: the assessment, the admission formula, the subjects
// that weigh for its branch and the closing lines.
VistaGrado VistaAcceso(int grado);

// Both views as printed: [0] the page title, then an empty line before each
// view; `negritas` are line numbers of `lineas`.
struct ImpresionGrado {
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
ImpresionGrado GradoParaImprimir(int grado);

} // namespace sendalia
