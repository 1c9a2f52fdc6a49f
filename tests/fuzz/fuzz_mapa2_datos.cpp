// FP Grado Medio's data over arbitrary bytes: "FP2", "asignagm", "CUESGM"
// and "INFORMA" loaded as the itinerary screen's step does and checked
// against each other, then every family, every title's texts and
// printout, every statement's areas and code, and the result the codes
// flag. No read outside a table, every title listed a line the matrices
// have, and a printout within its buffer.
#include "guidance/mapa2_datos.h"

#include "core/estudios.h"
#include "core/itinerario.h"

#include "fuzz_comun.h"

using namespace sendalia;
using namespace gradomedio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    instalacion.escribirPartes(datos, n, {"FP2", "asignagm", "CUESGM", "INFORMA"});
    fuzz::sinErrorES([] { CargaDatosLogse(); });
    fuzz::sinErrorES([] { CompruebaDatosLogse(); });
    for (int f = 0; f <= NumFamiliasFP2 + 1; ++f) {
        const RangoTitulos r = TitulosDeFamilia(f);
        fuzz::exige(r.num() == 0 || (r.primera >= 1 && r.ultima <= MaxTitulosGM));
        (void)NombreFamilia(f);
    }
    const ListaFamilias lista = FamiliasOrdenadas();
    fuzz::exige(lista.filas.size() == lista.familia.size());
    (void)Requisitos();
    (void)CabeceraFamilias();
    (void)ClaseTitulosDeLugar();
    for (int t = 0; t <= MaxTitulosGM + 1; ++t) {
        (void)NombreTitulo(t);
        (void)ExplicacionTitulo(t);
        (void)Puestos(t);
        (void)Asignaturas(t);
        (void)EsTituloDeportivo(TablaFP2, NumFP2, t);
    }
    // A title's printout, as its screen prints one of a family's titles.
    for (int f = 1; f <= NumFamiliasFP2; ++f) {
        const RangoTitulos r = TitulosDeFamilia(f);
        for (int t = r.primera; r.num() > 0 && t <= r.ultima; ++t) {
            const ImpresionTitulo p = ImprimeTituloGM(t, NombreTitulo(t), {}, false);
            const ListadoImpreso& l = p.impreso;
            fuzz::exige(l.n >= 0 && l.n <= static_cast<int>(TablaImpresion::capacidad));
            fuzz::exige(l.negritas[0] >= 3 && l.negritas[0] < static_cast<int>(l.negritas.size()));
        }
    }
    MarcasGM marcas;
    for (int area = 0; area <= 10; ++area) {
        const int areas[] = {area};
        for (int frase : FrasesDeAreas(areas)) {
            (void)TextoFrase(frase);
            DecodificaCodigoGM(CodigoFrase(frase), marcas);
        }
    }
    for (const FilaResultado& fila : ResultadoGM(marcas))
        fuzz::exige(fila.titulo >= 0 && fila.titulo <= MaxTitulosGM);
    Terminar = false;
    return 0;
}
