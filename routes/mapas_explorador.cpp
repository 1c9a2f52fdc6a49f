#include "routes/mapas_explorador.h"

#include <algorithm>

namespace sendalia {

CasoMapa CasoDeClicMapa(int region, const EstadoMapa& e) {
    if (region < 1 || region > NumRegiones)
        return CasoMapa::Nada;
    if (e.eligiendoRegiones)
        return CasoMapa::Selector;
    if (e.modoFP)
        return e.fpPorLugares ? CasoMapa::FPLugares : CasoMapa::FPTitulos;
    if (e.artesPlasticas)
        return CasoMapa::ArtesPlasticas;
    if (e.modoGrados)
        return CasoMapa::Grados;
    return e.modoDobles ? CasoMapa::Dobles : CasoMapa::Universidades;
}

int RegionDeCarreras(int region) {
    return region == 18 || region == 19 ? 1 : region;
}

ImpresionLugar PreparaImpresionLugar(std::string_view rotulo, std::string_view nombre,
                                     const FuenteCentros& f, const CentrosDeLugar& c,
                                     TitulosPorFila& tituloDeFila) {
    ImpresionLugar p;
    ListadoImpreso& l = p.impreso;
    TablaImpresion telefonos{};
    l.lineas[0] = std::string(rotulo) + ": " + std::string(nombre);
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::Explorador, f, c, 0, 0, l.lineas, telefonos, tituloDeFila);
    JuntaTelefonos(l.lineas, telefonos, r.n);
    l.n = r.n;
    p.completo = r.completo;
    std::size_t b = 0;
    for (int i = 1; i <= r.n && b + 1 < l.negritas.size(); ++i)
        if (l.lineas[static_cast<std::size_t>(i)].columna(1) == '-')
            l.negritas[++b] = i;
    l.negritas[0] = static_cast<int>(b);
    return p;
}

} // namespace sendalia
