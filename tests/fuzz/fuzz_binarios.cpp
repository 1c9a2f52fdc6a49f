// The two binary tables of the data layer, "puntos3" and "datFPL2": a file
// of any length and content is read whole or refused with the class
// library's error, and the map grids take only what the record holds.
#include "core/enlace.h"
#include "fuzz_comun.h"
#include "platform/errores.h"

using namespace sendalia;

namespace {

void carga(const fuzz::Instalacion& inst, const char* nombre, const QByteArray& datos,
           void (*cargar)(std::string_view)) {
    inst.escribir(nombre, datos);
    try {
        cargar(nombre);
    } catch (const plataforma::ErrorES&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    const QByteArray entrada = fuzz::bytes(datos, n);
    // Repeated to the whole size the readers expect, so that the fuzzer's
    // bytes reach every field; the first byte's low bit cuts "datFPL2" one
    // byte short of its fourth record.
    const auto puntos = static_cast<qsizetype>(RegPuntos::bytesEnFichero);
    const auto fpl2 = static_cast<qsizetype>(4 * MatrizCentros::bytesEnFichero);
    carga(instalacion, "puntos3", fuzz::repetidos(entrada, puntos), CargaPuntos);
    const qsizetype corto = n > 0 && (datos[0] & 1) ? 1 : 0;
    carga(instalacion, "datFPL2", fuzz::repetidos(entrada, fpl2 - corto), CargaDatFPL2);
    const QByteArray matriz =
        fuzz::repetidos(entrada, static_cast<qsizetype>(MatrizCentros::bytesEnFichero));
    DecodificaMatrizCentros(matriz.constData(), CentrosFPActual);
    Terminar = false;
    return 0;
}
