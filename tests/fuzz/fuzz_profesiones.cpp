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
    fuzz::sinErrorES([] {
        CargaFrases("f", NumFrasesCortas, 1);
        CargaFrases("f", NumFrasesLargas, 2);
        CargaFrases("f", NumActividades, 3);
        CargaProfesiones("f", NumProfesiones);
        CargaEstudios("f", TablaEstudiosFP2, NumEstudiosFP2);
        CargaEstudios("f", TablaEstudiosCarrera, NumEstudiosCarrera);
        NumEstudiosCarrera = std::max(0, NumEstudiosCarrera - LineasFinalesCarrera);
    });
    (void)FicheroQueNoSirve();

    const std::vector<bool> todas(static_cast<std::size_t>(MaxFrasesLargas), true);
    const std::vector<int> propuestas = FrasesPropuestas(CodigosElegidos(todas));
    Paginas p = Reparte(propuestas);
    for (int k = 1; k <= p.numPaginas; ++k)
        p.marcas[static_cast<std::size_t>(k)] = {1, 2};
    const std::vector<int> marcadas = FrasesMarcadas(p);
    const std::vector<Puntuada> resultado = CalculaPuntos(marcadas, 0);
    std::vector<int> listadas;
    for (int frase : marcadas)
        for (int k : ProfesionesDeFrase(frase))
            listadas.push_back(k);
    for (const Puntuada& a : resultado)
        (void)ProfesionesDeActividad(a.actividad);
    for (int k = 0; k <= MaxProfesiones + 1; k += 3)
        for (const Listado como : {Listado::Pantalla, Listado::Impresion})
            (void)EstudiosDeProfesion(k, como);
    (void)FilasActividades(resultado);
    if (ComponeImpresion(listadas, resultado) >= static_cast<int>(BufferImpresion.celda.size()))
        std::abort();
    Terminar = false;
    return 0;
}
