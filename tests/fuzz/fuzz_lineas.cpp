// Every loader of line files over the same arbitrary file: no read or
// write outside a table, whatever the lines, their number or their bytes.
#include "core/enlace.h"
#include "fuzz_comun.h"

using namespace sendalia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    instalacion.escribir("f", fuzz::bytes(datos, n));
    // The width the caller passes comes from the first byte, as any caller's
    // constant might: 0..90 covers every width in use and the edges.
    const int ancho = n > 0 ? datos[0] % 91 : 0;
    int cuenta = 0;
    static NumerosLinea lineas{};
    // Its own tables, static: too large for the stack.
    static TablaLineas lista{}, directa{}, marcada{};
    static TablaLineas75 lista75{};
    CargaLista("f", lista, cuenta, ancho);
    CargaLista75("f", lista75, cuenta, ancho);
    CargaLista90("f", TablaCertificaH, cuenta);
    CargaListaDirecta("f", directa, cuenta);
    CargaListaMarcada("f", marcada, cuenta, lineas, ancho);
    CargaTextos("f", TablaTextos);
    CargaTextosInterfaz("f");
    AsignaTextos();
    CargaAsignaturas("f", AsignaturasFP);
    CargaAsignaturas("f", AsignaturasGM);
    CargaAsignaCar("f");
    CargaAsignaCarN("f");
    CargaAsignaOtras("f");
    fuzz::sinErrorES([&] { CargaComarcas("f", cuenta, ancho); });
    fuzz::sinErrorES([&] { CargaComarcasM("f", cuenta, ancho); });
    fuzz::sinErrorES([&] { CargaLugar("f", cuenta); });
    fuzz::sinErrorES([&] { CargaComuInt("f", cuenta); });
    CargaDobles("f", cuenta);
    CargaCentros("f", TablaLU1, CodigosLU1, cuenta);
    Terminar = false;
    return 0;
}
