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
                                     TablaImpresion& col0, TablaImpresion& col1,
                                     TitulosPorFila& tituloDeFila) {
    col0.vaciar();
    col1.vaciar();
    col0[0] = std::string(rotulo) + ": " + std::string(nombre);
    const ResultadoListado r =
        ListaTitulosDeLugar(Variante::Explorador, f, c, 0, 0, col0, col1, tituloDeFila);
    JuntaTelefonos(col0, col1, r.n);
    ImpresionLugar p;
    p.n = r.n;
    p.completo = r.completo;
    for (int i = 1; i <= r.n && p.negritas.size() < 90; ++i)
        if (col0[static_cast<std::size_t>(i)].columna(1) == '-')
            p.negritas.push_back(i);
    return p;
}

} // namespace sendalia
