// The settings parser over arbitrary bytes, in memory: every key is found
// whatever its case, and a value never keeps the blanks around it.
#include "platform/ajustes.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
    const auto a = plataforma::Ajustes::desdeBytes(bytes);
    for (const char* clave : {"NombreCentro", "CodigoIdioma", "LetraTema", "AnimacionActiva"}) {
        const QString c = QString::fromLatin1(clave);
        const QString v = a.texto(c);
        if (a.contiene(c) != a.contiene(c.toUpper()) || v != a.texto(c.toLower()) ||
            v != v.trimmed())
            std::abort();
        (void)a.entero(c, 0);
        (void)a.logico(c, false);
    }
    return 0;
}
