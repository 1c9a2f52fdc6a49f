#include "routes/pasarela_datos.h"

#include "core/informa.h"

#include <algorithm>

namespace pasarela {

using namespace sendalia;

namespace {

std::string texto(int n) {
    return std::string(Texto(n));
}

int enUso(int cuenta, int capacidad) {
    return std::clamp(cuenta, 0, capacidad);
}

// The first `cuenta` lines of a short list, as read.
template <typename Tabla> Lineas primeras(const Tabla& t, int cuenta) {
    Lineas r;
    for (int i = 0, fin = enUso(cuenta, static_cast<int>(CapacidadListaCorta)); i < fin; ++i)
        r.push_back(t[static_cast<std::size_t>(i)].texto());
    return r;
}

} // namespace

Lineas GradosNuevos() {
    Lineas r;
    for (int g = 1, fin = enUso(NumCarreraN, MaxGrados); g <= fin; ++g)
        r.push_back(QuitaBlancosFinal(TablaCarreraN[static_cast<std::size_t>(g)].texto()));
    return r;
}

Lineas TitulosDeGrado(int grado) {
    if (grado < 1 || grado > enUso(NumCarreraN, MaxGrados))
        return {};
    // Column 1 is the arts route: branch b reads column b + 1, and a
    // Grado with no branch reads none.
    const int rama = RamaCarreraN[static_cast<std::size_t>(grado)];
    return rama >= 1 ? TitulosFPS(rama + 1) : Lineas{};
}

void ListaCortesMayores(int umbral, CortesMayores& destino) {
    destino = CortesMayores{};
    for (int g = 1, fin = enUso(NumCarreraN, MaxGrados); g <= fin; ++g) {
        const RegIndices& notas = DatCarnNotas[static_cast<std::size_t>(g)];
        const RegIndices& unis = DatCarnUniversidades[static_cast<std::size_t>(g)];
        FilaCorte fila;
        int total = 0;
        for (int i = 1; i <= notas.cuenta(); ++i) {
            const int nota = notas.b[static_cast<std::size_t>(i)];
            if (nota == 10)
                continue;
            ++total;
            if (nota >= umbral) {
                const auto k = static_cast<std::size_t>(fila.cuenta++);
                fila.universidades[k] = unis.b[static_cast<std::size_t>(i)];
                fila.notas[k] = static_cast<std::uint8_t>(nota);
            }
        }
        if (fila.cuenta == 0)
            continue;
        std::string linea(TablaCarreraN[static_cast<std::size_t>(g)].columnas(1, 40));
        linea += "   " + std::to_string(fila.cuenta) + "(" + std::to_string(total) + ")";
        destino.lineas.push_back(std::move(linea));
        destino.filas[static_cast<std::size_t>(++destino.numFilas)] = fila;
    }
}

Lineas UniversidadesDeFila(const CortesMayores& cortes, int fila) {
    Lineas r;
    if (fila < 0 || fila >= cortes.numFilas)
        return r;
    const FilaCorte& f = cortes.filas[static_cast<std::size_t>(fila + 1)];
    for (int i = 0; i < f.cuenta; ++i) {
        const int u = f.universidades[static_cast<std::size_t>(i)];
        const std::string nombre = TablaLineas::valido(static_cast<std::size_t>(u)) && u > 0
                                       ? TablaLugar[static_cast<std::size_t>(u)].texto()
                                       : std::string();
        r.push_back(nombre + std::to_string(f.notas[static_cast<std::size_t>(i)]));
    }
    return r;
}

std::vector<int> GradosDeRama(int rama) {
    std::vector<int> r;
    for (int g = 1, fin = enUso(NumGradosP, static_cast<int>(CapacidadListaCorta)); g <= fin; ++g)
        if (rama == 0 || RamaGradoP[static_cast<std::size_t>(g - 1)] == rama)
            r.push_back(g);
    return r;
}

Lineas UniversidadesPonderacion() {
    return primeras(UniversidadesP, NumUniversidadesP);
}

Lineas MateriasPonderacion() {
    return primeras(MateriasP, NumMateriasP);
}

Lineas RamasPonderacion() {
    Lineas r{QuitaBlancosFinal(Texto(523))};
    for (int n = 515; n <= 519; ++n)
        r.push_back(QuitaBlancosFinal(Texto(n)));
    return r;
}

std::string AvisoRamas() {
    return QuitaBlancosFinal(Texto(40)) + " - " + QuitaBlancosFinal(Texto(523));
}

bool GranateEnEjemploFP(std::string_view fila) {
    return fila.starts_with('-');
}

bool GranateEnSelectividad(std::string_view fila) {
    return fila.starts_with(' ');
}

bool NaranjaEnPonderacion(int grado) {
    if (grado < 1 || grado > static_cast<int>(CapacidadListaCorta))
        return false;
    const int rama = RamaGradoP[static_cast<std::size_t>(grado - 1)];
    return rama == 2 || rama == 4;
}

namespace {

void anota(Pesos& p, int peso, std::string nombre) {
    if (peso == 20)
        p.de20.push_back(std::move(nombre));
    else if (peso == 10)
        p.de10.push_back(std::move(nombre));
    else if (peso == 15)
        p.de15.push_back(std::move(nombre));
}

} // namespace

Pesos PesosDeGrado(int u, int g) {
    Pesos p;
    if (u < 1 || u > enUso(NumUniversidadesP, TablaPonderacionesT::universidades))
        return p;
    const int fin = std::min(
        {NumMateriasP, TablaPonderacionesT::materias, static_cast<int>(CapacidadListaCorta)});
    for (int s = 1; s <= fin; ++s)
        anota(p, TablaPonderaciones.peso(u, g, s),
              MateriasP[static_cast<std::size_t>(s - 1)].texto());
    return p;
}

Pesos PesosDeMateria(int u, int s) {
    Pesos p;
    if (u < 1 || u > enUso(NumUniversidadesP, TablaPonderacionesT::universidades))
        return p;
    const int fin =
        std::min({NumGradosP, TablaPonderacionesT::grados, static_cast<int>(CapacidadListaCorta)});
    for (int g = 1; g <= fin; ++g)
        anota(p, TablaPonderaciones.peso(u, g, s),
              GradosP[static_cast<std::size_t>(g - 1)].texto());
    return p;
}

Lineas EjemploFP() {
    Lineas r{texto(697), texto(698), "     " + texto(699)};
    for (int n = 700; n <= 706; ++n)
        r.push_back(texto(n));
    r.insert(r.end(), {"", std::string(11, ' ') + texto(707), texto(708), "      " + texto(709),
                       "      " + texto(710), "      " + texto(711), texto(712),
                       "       7+(9*0,1)+(8*0,1) = 8,7", "", texto(713), texto(714), texto(715),
                       "       7+(9*0,2)+(8*0,2) = 10,4"});
    return r;
}

Lineas EjemploSelectividad() {
    Lineas r{texto(697), texto(698), "  " + texto(734), texto(735)};
    for (int n = 736; n <= 738; ++n)
        r.push_back("  " + texto(n));
    r.insert(r.end(), {"", texto(739)});
    for (int n = 740; n <= 742; ++n)
        r.push_back("  " + texto(n));
    r.insert(r.end(), {texto(743), "", texto(744), "  " + texto(745), "", "  " + texto(746),
                       texto(747), texto(748), texto(749)});
    return r;
}

Lineas ExplicacionSelectividad() {
    return LineasTema(30);
}

ListadoImpreso ImpresionPasarelaFP(const std::string& grado, const std::string& rotuloTitulos,
                                   const Lineas& titulos, const Lineas& ejemplo) {
    ListadoImpreso l;
    auto linea = [&l](std::string_view t, bool negrita) {
        if (!TablaImpresion::valido(static_cast<std::size_t>(l.n + 1)))
            return;
        l.lineas[static_cast<std::size_t>(++l.n)] = t;
        if (negrita && l.negritas[0] + 1 < static_cast<int>(l.negritas.size()))
            l.negritas[static_cast<std::size_t>(++l.negritas[0])] = l.n;
    };
    l.lineas[0] = Texto(717);
    linea(Texto(718), false);
    linea(grado, true);
    linea("", false);
    linea(rotuloTitulos, false);
    for (const auto& t : titulos)
        linea(t, GranateEnEjemploFP(t));
    linea("", false);
    for (const auto& t : ejemplo)
        linea(t, GranateEnEjemploFP(t));
    return l;
}

} // namespace pasarela
