#include "core/itinerario.h"

#include "core/informa.h"

#include "core/adelanto.h"

#include <algorithm>
#include <cstring>

namespace sendalia {

TablaLineas TablaMaterias, TablaCarrerasRama, TablaTitulos, TablaCuestion, TablaItinerarios;
int NumMaterias = 0, NumCarrerasRama = 0, NumTitulos = 0, NumPreguntas = 0, NumItinerarios = 0;
TablaLineas75 TablaCUESGM;
int NumFrasesGM = 0;
std::array<Cadena<75>, LineasAreasGM + 1> TablaAreasGM{};
std::array<std::uint8_t, 1001> AreaFraseGM{}, SegundaAreaFraseGM{};
std::array<Cadena<35>, UltimoTextoRama + 1> TextosRama{};
std::array<Cadena<80>, 1001> TextosInforme{};
int NumTextosInforme = 0;
int NumFamiliasFP2Grupo1 = 0;
NumerosLinea LineasFamiliasFP2{};
RegistroDatitine PreguntasItinerario{}, TitulosItinerario{};

namespace {

template <class Tabla> int enUso(int cuenta) {
    return std::clamp(cuenta, 0, static_cast<int>(Tabla::capacidad));
}

// A digit column as a number, or nothing.
bool digito(char c, std::uint8_t& valor) {
    if (c < '0' || c > '9')
        return false;
    valor = static_cast<std::uint8_t>(c - '0');
    return true;
}

} // namespace

void CargaDatosLogse() {
    CargaLista(NombreIdioma("MATERIAS"), TablaMaterias, NumMaterias, AnchoLista);
    CargaLista(NombreIdioma("CARRERAN"), TablaCarrerasRama, NumCarrerasRama, AnchoLista);
    CargaInformaFPS();
    CargaLista(NombreIdioma("TITULOS"), TablaTitulos, NumTitulos, AnchoLista);
    CargaLista(NombreIdioma("CUESTION"), TablaCuestion, NumPreguntas, AnchoCuestion);
    CargaLista75(NombreIdioma("CUESGM"), TablaCUESGM, NumFrasesGM, AnchoCUESGM);
    CargaLista(NombreIdioma("ITINERAR"), TablaItinerarios, NumItinerarios, AnchoItinerar);
    CargaLista(NombreIdioma("FP2"), TablaFP2, NumFP2, AnchoCampo);
    CargaListaMarcada(NombreIdioma("FP2"), TablaFamiliasFP2, NumFamiliasFP2, LineasFamiliasFP2,
                      AnchoCampo);
    CargaAsignaturas(NombreIdioma("asignagm"), AsignaturasGM);
    CierraFamiliasFP2();
    const bool areasCompletas = SeparaCUESGM();
    SeparaItinerar();
    if (!areasCompletas)
        FaltaFichero(NombreIdioma("CUESGM"));
}

void CierraFamiliasFP2() {
    const int n = enUso<TablaLineas>(NumFamiliasFP2);
    for (int i = 1; i <= n; ++i)
        if (TablaFamiliasFP2[static_cast<std::size_t>(i)].columna(1) == '|') {
            NumFamiliasFP2Grupo1 = i - 1;
            break;
        }
    // The marker goes after the last family, whose heading stays its own.
    if (static_cast<std::size_t>(n) + 1 < LineasFamiliasFP2.size())
        LineasFamiliasFP2[static_cast<std::size_t>(n) + 1] = enUso<TablaLineas>(NumFP2) + 1;
}

bool SeparaCUESGM() {
    const int n = enUso<TablaLineas75>(NumFrasesGM);
    for (int i = 1; i <= LineasAreasGM; ++i)
        TablaAreasGM[static_cast<std::size_t>(i)] =
            i <= n ? TablaCUESGM[static_cast<std::size_t>(i)].vista() : std::string_view();
    const int frases = std::max(0, n - LineasAreasGM);
    for (int j = 1; j <= n; ++j)
        TablaCUESGM[static_cast<std::size_t>(j)] =
            j + LineasAreasGM <= n ? TablaCUESGM[static_cast<std::size_t>(j + LineasAreasGM)]
                                   : Cadena<75>{};
    NumFrasesGM = frases;
    AreaFraseGM.fill(0);
    SegundaAreaFraseGM.fill(0);
    bool completas = true;
    for (int c = 1; c <= frases; ++c) {
        const auto& linea = TablaCUESGM[static_cast<std::size_t>(c)];
        const std::size_t i = static_cast<std::size_t>(c);
        completas &= digito(linea.columna(3), AreaFraseGM[i]);
        completas &= digito(linea.columna(4), SegundaAreaFraseGM[i]);
    }
    return completas;
}

void SeparaItinerar() {
    const int n = enUso<TablaLineas>(NumItinerarios);
    for (int i = PrimerTextoRama; i <= UltimoTextoRama; ++i)
        TextosRama[static_cast<std::size_t>(i)] =
            i <= n ? TablaItinerarios[static_cast<std::size_t>(i)].vista() : std::string_view();
    for (auto& t : TextosInforme)
        t.vaciar();
    NumTextosInforme = std::min(n, static_cast<int>(TextosInforme.size()) - 1);
    for (int i = PrimerTextoInforme; i <= NumTextosInforme; ++i)
        TextosInforme[static_cast<std::size_t>(i)] =
            TablaItinerarios[static_cast<std::size_t>(i)].vista();
    NumItinerarios = std::min(n, ItinerariosNombrados);
}

void CargaDatitine(std::string_view nombre) {
    const std::string_view corto = nombre.substr(0, std::min(nombre.size(), LargoNombreDatitine));
    const FicheroBinario binario(corto, BytesParDatitine);
    const QByteArray& datos = binario.datos();
    const char* p = datos.constData() + (datos.size() / BytesParDatitine - 1) * BytesParDatitine;
    for (RegistroDatitine* r : {&PreguntasItinerario, &TitulosItinerario})
        for (std::size_t k = 1; k <= ItinerariosDatitine; ++k, p += sizeof(RegIndices))
            std::memcpy((*r)[k].b.data(), p, sizeof(RegIndices));
}

std::vector<int> ItemsEnTabla(const RegIndices& r, int limite) {
    std::vector<int> items;
    for (int i = 1; i <= r.cuenta(); ++i) {
        const int v = r.b[static_cast<std::size_t>(i)];
        if (v >= 1 && v <= limite)
            items.push_back(v);
    }
    return items;
}

std::vector<int> PreguntasDeItinerario(int k) {
    if (k < 1 || k > ItinerariosDatitine)
        return {};
    return ItemsEnTabla(PreguntasItinerario[static_cast<std::size_t>(k)],
                        enUso<TablaLineas>(NumPreguntas));
}

std::vector<int> TitulosDeItinerario(int k) {
    if (k < 1 || k > ItinerariosDatitine)
        return {};
    return ItemsEnTabla(TitulosItinerario[static_cast<std::size_t>(k)],
                        enUso<TablaLineas>(NumTitulos));
}

void CargaFicherosItinerario() {
    CargaDatosLogse();
    CargaDatitine("datitine");
    CargaDatFPL2("datFPL2");
}

} // namespace sendalia
