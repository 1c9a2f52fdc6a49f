// The professions questionnaire's loaders over the same arbitrary file: the
// three statement kinds, the professions and a studies list, then the
// check of what the questionnaire needs and every step a student takes on
// what was read (statements proposed and dealt, activities scored,
// professions and their studies listed, the print composed). No read or
// write outside a table, whatever the lines, codes or numbers.
#include "guidance/profesiones_datos.h"

#include "core/enlace.h"
#include "fuzz_comun.h"

using namespace sendalia;
using namespace profesiones;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    instalacion.escribir("f", fuzz::bytes(datos, n));
    static DatosProfesiones d;
    d = {};
    fuzz::sinErrorES([] {
        CargaFrases(d, "f", 1);
        CargaFrases(d, "f", 2);
        CargaFrases(d, "f", 3);
        CargaProfesiones(d, "f");
        CargaEstudios("f", d.estudiosFP2, d.numEstudiosFP2);
        CargaEstudios("f", d.estudiosCarrera, d.numEstudiosCarrera);
        d.numEstudiosCarrera = std::max(0, d.numEstudiosCarrera - LineasFinalesCarrera);
    });
    (void)FicheroQueNoSirve(d);

    const std::vector<bool> todas(static_cast<std::size_t>(MaxFrasesLargas), true);
    const std::vector<int> propuestas = FrasesPropuestas(d, CodigosElegidos(d, todas));
    Paginas p = Reparte(propuestas);
    for (int k = 1; k <= p.numPaginas; ++k)
        p.marcas[static_cast<std::size_t>(k)] = {1, 2};
    const std::vector<int> marcadas = FrasesMarcadas(p);
    const std::vector<Puntuada> resultado = CalculaPuntos(d, marcadas, 0);
    std::vector<int> listadas;
    for (int frase : marcadas)
        for (int k : ProfesionesDeFrase(d, frase))
            listadas.push_back(k);
    for (const Puntuada& a : resultado)
        (void)ProfesionesDeActividad(d, a.actividad);
    for (int k = 0; k <= MaxProfesiones + 1; k += 3)
        for (const Listado como : {Listado::Pantalla, Listado::Impresion})
            (void)EstudiosDeProfesion(d, k, como);
    (void)FilasActividades(d, resultado);
    if (ComponeImpresion(d, listadas, resultado).n > static_cast<int>(TablaImpresion::capacidad))
        std::abort();
    Terminar = false;
    return 0;
}
