// The installation's own picture decoder: whatever the bytes, it never
// reads past them, and a picture it accepts fits in them.
#include "fuzz_comun.h"
#include "platform/imagenes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const QByteArray entrada = fuzz::bytes(datos, n);
    const QImage i = plataforma::leerBmp24(entrada);
    if (!i.isNull() && (i.format() != QImage::Format_RGB32 ||
                        static_cast<qint64>(i.width()) * i.height() * 3 > entrada.size()))
        std::abort();
    return 0;
}
