// The image-list and wave-list readers over arbitrary bytes: a list is
// read whole or refused; every frame of a picture read lies inside it; a
// wave list read is written back to the same bytes.
#include "fuzz_comun.h"
#include "platform/dx/listaimagenes.h"
#include "platform/dx/ondas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const QByteArray entrada = fuzz::bytes(datos, n);
    dx::ListaImagenes imagenes;
    if (imagenes.cargarDatos(entrada, QStringLiteral("f.DXG")).ok) {
        for (int i = 0; i < imagenes.cantidad(); ++i) {
            const dx::ImagenDX& im = imagenes.at(i);
            if (imagenes.buscar(im.nombre()) == nullptr)
                std::abort();
            for (int f = 0; f < im.fotogramas(); ++f) {
                const QRect r = im.rectFotograma(f);
                if (!r.isEmpty() && !im.imagen().rect().contains(r))
                    std::abort();
                (void)im.opaco(f, 0, 0);
                (void)im.opaco(f, im.ancho() - 1, im.alto() - 1);
                (void)im.opaco(f, im.ancho(), im.alto());
            }
        }
    }
    dx::ListaOndas ondas;
    if (ondas.cargarDatos(entrada, QStringLiteral("f.dxw")).ok && ondas.serializar() != entrada)
        std::abort();
    return 0;
}
