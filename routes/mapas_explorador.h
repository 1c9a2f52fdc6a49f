#pragma once
// What the explorer's maps decide without widgets: the branch a click on
// the map of Spain takes from what the explorer is doing, the print-region
// picker, the hover labels, and the lines of a place's printout.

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

// The print-region picker: rows in the order the regions were clicked,
// each region at most once.
class SelectorRegiones final {
public:
    void vacia();
    // False, and nothing changes, for a region outside 1..19 or one already
    // picked.
    bool anade(int region);
    // Removes row `fila` (0-based) and moves the later rows up; the region
    // removed, 0 for no such row.
    int quita(int fila);
    int num() const { return num_; }
    bool marcada(int region) const;
    // The picked regions in picker order.
    std::span<const int> regiones() const {
        return {RegionesImpresion.data() + 1, static_cast<std::size_t>(num_)};
    }

private:
    std::array<int, NumRegiones + 1> RegionesImpresion{}; // [1..num]
    std::array<bool, NumRegiones + 1> RegionMarcada{};    // [region]
    int num_ = 0;
};

// The regions a title's print covers: while the picker is in use the
// first `num` it holds (its count when it was accepted), else 1..19.
std::vector<int> RegionesDeImpresion(const SelectorRegiones& s, int num, bool eligiendo);

// The hover label of a map: its text, its width in pixels, and whether
// the pointer is over an area (the hand cursor).
struct RotuloMapa {
    std::string texto;
    int ancho = 0;
    bool sobreArea = false;
};
// Catalonia: the comarca's name, `AnchoRotuloMapa` wide.
RotuloMapa RotuloCataluna(int comarca, int anchoRotulo);
// Madrid: the zone's names, 250 wide; outside a zone the width stays
// `anchoActual`.
RotuloMapa RotuloMadrid(int zona, int anchoActual);

// A place's printout: cell 0 "<label>: <name>", then the listing of
// `TitulosDeLugar`, each centre line's name padded to 44 characters (or
// whole, and a blank, when longer) followed by its telephone, each title
// line whole. The centre
// lines (those that begin with "-") are bold, at most 90 of them. Returns
// the number of lines; an exact single centre with a single title prints
// too.
struct ImpresionLugar {
    int n = 0;
    std::vector<int> negritas;
    bool completo = true;
};
ImpresionLugar PreparaImpresionLugar(std::string_view rotulo, std::string_view nombre,
                                     const FuenteCentros& f, const CentrosDeLugar& c,
                                     TablaImpresion& col0, TablaImpresion& col1,
                                     TitulosPorFila& tituloDeFila);

} // namespace sendalia
