// The explorer's four arts lists over arbitrary bytes, with "COMUNIDA" for
// the regions they name: each list loaded as the arts screen loads it, in
// castellano and as its Galician copy (checked against the castellano
// original), then every view the screen lists from it: titles,
// specialties, centres by specialty and by region, places, and the
// printout. No read outside a table; every centre in a region, with its
// specialties among the list's; no web address other than http or https;
// the printout within its buffer and bold on its heading lines.
#include "routes/artes.h"

#include "core/lugares.h"
#include "routes/sn98_listas.h"

#include "fuzz_comun.h"

#include <QUrl>

using namespace sendalia;

namespace {

constexpr Arte kArtes[] = {Arte::Plasticas, Arte::Musica, Arte::Danza, Arte::Dramatico};

bool region(int r) {
    return r >= 1 && r <= 19 && r <= NumComunida;
}

// A row the screen lists opens, at most, an http or https page.
void webSegura(const std::string& fila) {
    const QUrl url = WebDeFila(fila);
    fuzz::exige(url.isEmpty() || ((url.scheme() == QLatin1String("http") ||
                                   url.scheme() == QLatin1String("https")) &&
                                  !url.host().isEmpty()));
}

void filas(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
        webSegura(l);
}

void centros(const ListaArte& l) {
    const std::vector<CentroPlastico> todos = CentrosPlasticos(l);
    fuzz::exige(todos.size() <= static_cast<std::size_t>(MaxCentrosPlasticos));
    for (const CentroPlastico& c : todos) {
        fuzz::exige(region(c.region) && c.nombre.size() <= 22 && c.telefono.size() <= 9 &&
                    c.especialidades.size() <= 5);
        for (int k : c.especialidades)
            fuzz::exige(k >= 0 && k < EspecialidadesPlasticas);
    }
    for (int k = -1; k <= EspecialidadesPlasticas; ++k) {
        const std::vector<std::string> lineas = CentrosDeEspecialidad(l, k);
        fuzz::exige(lineas.empty() || (k >= 0 && k < EspecialidadesPlasticas));
        filas(lineas);
    }
    for (int r = -1; r <= 20; ++r) {
        const std::vector<std::string> lineas = CentrosDeRegion(l, r);
        fuzz::exige(lineas.empty() || region(r));
        filas(lineas);
    }
}

void impresion(Arte a, const ListaArte& l) {
    const ImpresionArte p = ImpresionDeArte(a, l);
    fuzz::exige(p.lineas.size() >= 2 && p.lineas[1].empty());
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < p.lineas.size(); ++i) {
        const bool negrita = p.lineas[i].starts_with('-');
        const bool marcada =
            siguiente < p.negritas.size() && p.negritas[siguiente] == static_cast<int>(i);
        fuzz::exige(negrita == marcada);
        siguiente += marcada;
    }
    fuzz::exige(siguiente == p.negritas.size());
    const ListadoImpreso impreso = ListadoDeLineas(p.lineas, p.negritas);
    const int ultima = impreso.n;
    fuzz::exige(ultima >= 0 && ultima <= static_cast<int>(TablaImpresion::capacidad) &&
                impreso.negritas[0] >= 0 &&
                impreso.negritas[0] < static_cast<int>(impreso.negritas.size()));
    for (int b = 1; b <= impreso.negritas[0]; ++b)
        fuzz::exige(impreso.negritas[static_cast<std::size_t>(b)] <= ultima);
}

// Every view of the screen over one list, as whichever art it is.
void recorre(const ListaArte& l) {
    fuzz::exige(TitulosArte(l).size() <= static_cast<std::size_t>(l.n));
    fuzz::exige(EspecialidadesArte(l).size() <= static_cast<std::size_t>(l.n));
    fuzz::exige(NombresPlasticas(l).size() <= static_cast<std::size_t>(EspecialidadesPlasticas));
    centros(l);
    filas(CentrosPorRegiones(l));
    filas(LugaresMusica(l));
    filas(LugaresDanza(l));
    std::array<std::string, MaxNombresEspecialidad> nombres;
    nombres.fill("?");
    filas(LugaresDrama(l, nombres));
    for (std::size_t k = EspecialidadesDrama; k < nombres.size(); ++k)
        fuzz::exige(nombres[k] == "?");
    for (Arte a : kArtes)
        impresion(a, l);
}

// The list being read, as the arts screen keeps it; static, too large for
// the stack.
TablaLineas lista{};

// The list as the arts screen opens it in `idioma`: false when it was
// refused.
bool carga(Arte a, const Idioma& idioma, int& cuenta) {
    Terminar = false;
    CargaLista(idioma.fichero(DatosArte(a).fichero), lista, cuenta, AnchoLargo,
               FormaFichero::ExigirLlenas);
    const bool aceptada = !Terminar;
    fuzz::exige(cuenta >= 0 && cuenta <= static_cast<int>(TablaLineas::capacidad) &&
                (aceptada || cuenta == 0));
    // A list the screen takes has no blank line: one there was inserted.
    for (int i = 1; aceptada && i <= cuenta; ++i)
        fuzz::exige(!EsBlanco(lista[static_cast<std::size_t>(i)].vista()));
    return aceptada;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    instalacion.escribirPartes(datos, n,
                               {"artesplas", "musica", "danza", "dramatico", "COMUNIDA",
                                "galego\\artesplas", "galego\\musica", "galego\\danza",
                                "galego\\dramatico"});
    CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7, FormaFichero::ExigirLlenas);
    for (Arte a : kArtes) {
        int cuenta = 0;
        const bool original = carga(a, Idioma{}, cuenta);
        const int lineasOriginal = cuenta;
        recorre(ListaArte(lista, cuenta));
        const bool copia = carga(a, Idioma::DeCodigo(2), cuenta);
        // A copy with a line more or less than its original is refused.
        fuzz::exige(!original || !copia || cuenta == lineasOriginal);
        recorre(ListaArte(lista, cuenta));
    }
    Terminar = false;
    return 0;
}
