#pragma once
// What the explorer's maps decide without widgets: the branch a click on
// the map of Spain takes from what the explorer is doing and the lines of a
// place's printout (the print-region picker and the hover labels, which the
// FP Grado Medio screen shares, are in core/lugares.h).

#include "core/lugares.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace sendalia {

// What a click on a region of the map of Spain does; the first that holds
// wins, in this order.
enum class CasoMapa {
    Nada,           // no region under the pointer
    Selector,       // the print-region picker is open: the region is added
    FPLugares,      // vocational training by place: the region's places
    FPTitulos,      // vocational training by title: the title's centres
    ArtesPlasticas, // the plastic-arts list: the region's centres
    Grados,         // new Grados: the region's universities that teach one
    Dobles,         // double degrees: the region's groups
    Universidades,  // old-style degrees: the region's universities
};
struct EstadoMapa {
    bool eligiendoRegiones = false;
    bool modoFP = false;
    bool fpPorLugares = false;
    bool artesPlasticas = false;
    bool modoGrados = false;
    bool modoDobles = false;
};
CasoMapa CasoDeClicMapa(int region, const EstadoMapa& e);
// The region whose universities, groups or arts centres a click lists:
// Ceuta and Melilla (18, 19) are served from Andalusia's (1).
int RegionDeCarreras(int region);

// A place's printout: cell 0 "<label>: <name>", then the listing of
// `TitulosDeLugar`, each centre line's name padded to 44 characters (or
// whole, and a blank, when longer) followed by its telephone, each title
// line whole. The centre
// lines (those that begin with "-") are bold, at most 90 of them; an
// exact single centre with a single title prints too.
struct ImpresionLugar {
    ListadoImpreso impreso;
    bool completo = true;
};
ImpresionLugar PreparaImpresionLugar(std::string_view rotulo, std::string_view nombre,
                                     const FuenteCentros& f, const CentrosDeLugar& c,
                                     TitulosPorFila& tituloDeFila);

} // namespace sendalia
