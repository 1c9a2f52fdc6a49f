// The header check in front of the sound card: whatever the bytes, an
// accepted sound has a rate a card plays and lies inside the buffer, and
// its plain copy is accepted with the same format and samples.
#include "fuzz_comun.h"
#include "platform/wav.h"

using plataforma::analizaWav;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const QByteArray entrada = fuzz::bytes(datos, n);
    const auto w = analizaWav(entrada);
    if (!w) {
        if (!plataforma::wavCanonico(entrada).isEmpty())
            std::abort();
        return 0;
    }
    if (w->muestreo < plataforma::kMuestreoMinimo || w->muestreo > plataforma::kMuestreoMaximo ||
        w->bytesPorFrame() <= 0 || w->inicio < 0 || w->longitud <= 0 ||
        w->inicio + w->longitud > entrada.size() || w->longitud % w->bytesPorFrame() != 0)
        std::abort();
    if (plataforma::esperaBloqueo(*w) > plataforma::kEsperaMaximaMs)
        std::abort();
    const QByteArray canonico = plataforma::wavCanonico(entrada);
    const auto c = analizaWav(canonico);
    if (!c || c->canales != w->canales || c->muestreo != w->muestreo || c->bits != w->bits ||
        c->longitud != w->longitud ||
        canonico.mid(c->inicio, c->longitud) != entrada.mid(w->inicio, w->longitud))
        std::abort();
    return 0;
}
