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

void SelectorRegiones::vacia() {
    RegionesImpresion.fill(0);
    RegionMarcada.fill(false);
    num_ = 0;
}

bool SelectorRegiones::anade(int region) {
    if (region < 1 || region > NumRegiones || marcada(region) || num_ >= NumRegiones)
        return false;
    RegionMarcada[static_cast<std::size_t>(region)] = true;
    RegionesImpresion[static_cast<std::size_t>(++num_)] = region;
    return true;
}

int SelectorRegiones::quita(int fila) {
    if (fila < 0 || fila >= num_)
        return 0;
    const auto i = static_cast<std::size_t>(fila + 1);
    const int region = RegionesImpresion[i];
    RegionMarcada[static_cast<std::size_t>(region)] = false;
    std::copy(RegionesImpresion.begin() + static_cast<std::ptrdiff_t>(i) + 1,
              RegionesImpresion.begin() + num_ + 1,
              RegionesImpresion.begin() + static_cast<std::ptrdiff_t>(i));
    RegionesImpresion[static_cast<std::size_t>(num_--)] = 0;
    return region;
}

bool SelectorRegiones::marcada(int region) const {
    return region >= 1 && region <= NumRegiones && RegionMarcada[static_cast<std::size_t>(region)];
}

std::vector<int> RegionesDeImpresion(const SelectorRegiones& s, int num, bool eligiendo) {
    std::vector<int> r;
    if (eligiendo) {
        const auto elegidas = s.regiones();
        const auto n =
            static_cast<std::size_t>(std::clamp(num, 0, static_cast<int>(elegidas.size())));
        r.assign(elegidas.begin(), elegidas.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        for (int k = 1; k <= NumRegiones; ++k)
            r.push_back(k);
    }
    return r;
}

RotuloMapa RotuloCataluna(int comarca, int anchoRotulo) {
    RotuloMapa r;
    r.texto = RotuloComarca(comarca);
    r.sobreArea = comarca >= 1 && comarca <= NumComarcasMapa;
    r.ancho = anchoRotulo;
    return r;
}

RotuloMapa RotuloMadrid(int zona, int anchoActual) {
    RotuloMapa r;
    r.ancho = anchoActual;
    if (zona < 1 || zona > NumZonasMapa)
        return r;
    r.texto = RotuloZona(zona);
    r.ancho = AnchoRotuloZona;
    r.sobreArea = true;
    return r;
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
