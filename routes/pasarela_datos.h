#pragma once
// What the bridge screen shows, without widgets: the FP titles for a Grado,
// the Grados whose cut-off marks reach a threshold and their universities,
// the subject weightings of a public university, the worked examples and
// the print buffer of the FP bridge. Texts are Windows-1252 bytes.

#include "core/enlace.h"
#include "core/estudios.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pasarela {

using Lineas = std::vector<std::string>;

// The Grados of "carreran" as `ListCar` lists them, without the blanks that
// pad them to their field: row r is Grado r + 1.
Lineas GradosNuevos();

// The FP Grado Superior titles that give access to the branch of Grado g
// (a line of "carreran"): "FPS" column b + 1 for branch b, column 1 being
// the arts route; none for a Grado or branch out of range.
Lineas TitulosDeGrado(int grado);

// One row of the threshold list: the universities (lines of "LUGAR") whose
// mark reached the threshold and the marks x 10, in "datcarn" order. Sized
// for every Grado of "carreran" and every entry a record can hold, so no
// count from the data can address past it.
struct FilaCorte {
    int cuenta = 0;
    std::array<std::uint8_t, 100> universidades{};
    std::array<std::uint8_t, 100> notas{};
};
struct CortesMayores {
    Lineas lineas;                                          // rows of `L`
    std::array<FilaCorte, sendalia::MaxGrados + 1> filas{}; // row r of `L` at [r + 1]
    int numFilas = 0;
};

// Every Grado with at least one mark >= `umbral` (marks x 10; 10 means no
// cut-off and is skipped): its name cut to 40, 3 blanks, the marks reaching
// the threshold and, in parentheses, all its marks other than 10.
void ListaCortesMayores(int umbral, CortesMayores& destino);
// The universities of row `fila` (0-based row of `L`) with their marks
// written as whole numbers after the name; nothing for a row out of range.
Lineas UniversidadesDeFila(const CortesMayores& cortes, int fila);

// The weighting Grados of branch k (1..5), all of them for k = 0: the
// "gradosp" line numbers, at most 100.
std::vector<int> GradosDeRama(int rama);

// The choices of the weighting view: the public universities ("uniP"), the
// subjects ("materiasp"), and the branches (all, then 1..5) with the prompt
// shown before one is chosen, without their trailing blanks.
Lineas UniversidadesPonderacion();
Lineas MateriasPonderacion();
Lineas RamasPonderacion();
std::string AvisoRamas();

// The colours of the owner-drawn rows: maroon for the rows of the FP example
// that begin with "-" (bold in its print), and for those of the entrance
// exam explanation that begin with a blank; orange for the weighting Grados
// of branches 2 and 4.
bool GranateEnEjemploFP(std::string_view fila);
bool GranateEnSelectividad(std::string_view fila);
bool NaranjaEnPonderacion(int grado);

// The three lists of a weighting view: weight 0,2, 0,1 and 0,15.
struct Pesos {
    Lineas de20, de10, de15;
};
// For university u and weighting Grado g: the subjects that weigh. Nothing
// before a university is chosen (u = 0) or for numbers outside "ponde".
Pesos PesosDeGrado(int universidad, int grado);
// For university u and subject s: the Grados it weighs for.
Pesos PesosDeMateria(int universidad, int materia);

// What the screen keeps between openings, apart from its controls.
struct Estado {
    int GradoElegido = 0;             // the Grado the student chose in `ListCar`; 0 while none is
    int UniversidadPonderacion = 0;   // the public university chosen in the run; 0 until one is
    CortesMayores cortes;             // the rows of the last threshold button
    std::vector<int> GradoPFila;      // the "gradosp" line of each row of `ListGradosP`
    sendalia::ListadoImpreso impreso; // the last print of the FP bridge
};

// The worked examples of the FP bridge and of the Selectividad explanation.
Lineas EjemploFP();
Lineas EjemploSelectividad();
// The explanation of the entrance exam: the lines of topic 30.
Lineas ExplicacionSelectividad();

// The print of the FP bridge of one Grado: heading, Grado, the titles and
// the worked example, each line as it is (cut to the line's width).
sendalia::ListadoImpreso ImpresionPasarelaFP(const std::string& grado,
                                             const std::string& rotuloTitulos,
                                             const Lineas& titulos, const Lineas& ejemplo);

} // namespace pasarela
