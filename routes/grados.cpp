#include "routes/grados.h"

#include "core/enlace.h"
#include "core/estudios.h"
#include "routes/sn98_listas.h"

#include <algorithm>
#include <array>

namespace sendalia {

namespace {

constexpr std::size_t AnchoCelda = 60; // the scratch table's cells
constexpr std::size_t LineasAsignaturas = TablaAsignaturasCarreraN::celdas;
constexpr char Vineta = '\x95';

bool gradoValido(int grado) {
    return grado >= 1 && grado <= std::min(std::max(NumCarreraN, 0), MaxGrados);
}

std::string texto(int n) {
    return std::string(Texto(n));
}

std::string cortada(std::string s) {
    if (s.size() > AnchoCelda)
        s.resize(AnchoCelda);
    return s;
}

std::string nombreUniversidad(int u) {
    return u >= 1 && u <= std::min(NumLugar, 1000)
               ? std::string(TablaLugar[static_cast<std::size_t>(u)].vista())
               : std::string();
}

std::string nombreMateria(int s) {
    return s >= 1 && s <= std::min(NumMateriasP, static_cast<int>(CapacidadListaCorta))
               ? QuitaBlancosFinal(MateriasP[static_cast<std::size_t>(s - 1)].vista())
               : std::string();
}

// Subject numbers are lines of "materiasp"; a UI text stands where no
// single subject does.
constexpr MateriaQuePondera m(int materia) {
    return {materia, 0};
}
constexpr MateriaQuePondera t(int texto) {
    return {0, texto};
}
constexpr std::array<MateriaQuePondera, 2> Primeras[5] = {
    {m(15), m(16)}, {m(19), m(11)}, {m(12), m(20)}, {m(19), m(11)}, {m(3), m(21)}};
constexpr std::array<MateriaQuePondera, 1> Segundas1{t(728)};
constexpr std::array<MateriaQuePondera, 5> Segundas2{m(3), m(21), m(4), m(10), m(23)};
constexpr std::array<MateriaQuePondera, 7> Segundas3{m(9),  m(16),  m(13), m(15),
                                                     m(18), t(729), t(728)};
constexpr std::array<MateriaQuePondera, 8> Segundas4{m(4),  m(21), m(7), m(3),
                                                     m(10), m(23), m(8), m(9)};
constexpr std::array<MateriaQuePondera, 3> Segundas5{m(19), m(11), m(4)};

} // namespace

std::vector<int> GradosDeRama(int rama) {
    std::vector<int> r;
    const int n = std::clamp(NumCarreraN, 0, MaxGrados);
    for (int g = 1; g <= n; ++g)
        if (rama <= 0 || RamaCarreraN[static_cast<std::size_t>(g)] == rama)
            r.push_back(g);
    return r;
}

NotasCorte AnalizaNotasCorte(std::span<const std::uint8_t> notas) {
    NotasCorte r;
    int cuenta = 0, suma = 0, sobre50 = 0, sobre60 = 0;
    for (const std::uint8_t nota : notas) {
        if (nota <= 10)
            continue;
        ++cuenta;
        suma += nota;
        sobre50 += nota > 50;
        sobre60 += nota > 60;
    }
    if (cuenta == 0)
        return r;
    r.media = static_cast<double>(suma) / cuenta;
    r.alta = r.media >= 55;
    r.baja = !r.alta;
    // A fifth compared in whole numbers, so exactly a fifth is not more.
    r.mixta = r.baja && sobre60 > 0 && sobre50 * 5 > cuenta;
    return r;
}

NotasCorte AnalizaNotasCorte(int grado) {
    if (!gradoValido(grado))
        return {};
    return AnalizaNotasCorte(Items(DatCarnNotas[static_cast<std::size_t>(grado)]));
}

MateriasDeRama MateriasQuePonderan(int rama) {
    switch (rama) {
    case 1:
        return {Primeras[0], Segundas1};
    case 2:
        return {Primeras[1], Segundas2};
    case 3:
        return {Primeras[2], Segundas3};
    case 4:
        return {Primeras[3], Segundas4};
    case 5:
        return {Primeras[4], Segundas5};
    default:
        return {};
    }
}

VistaGrado VistaUniversidades(int grado) {
    VistaGrado v;
    auto& l = v.lineas;
    v.negritas.push_back(l.size());
    l.push_back(std::string(17, ' ') + texto(593));
    l.push_back("- " + texto(276) + std::string(23, ' ') + texto(296));
    const bool valido = gradoValido(grado);
    if (valido) {
        const auto g = static_cast<std::size_t>(grado);
        const auto universidades = Items(DatCarnUniversidades[g]);
        const RegIndices& notas = DatCarnNotas[g];
        for (std::size_t j = 0; j < universidades.size(); ++j)
            l.push_back(FilaConNota(nombreUniversidad(universidades[j]), notas.b[j + 1]));
    }
    l.emplace_back();
    v.negritas.push_back(l.size());
    l.push_back("-     " + texto(312));
    if (valido) {
        const auto& bloque = AsignaturasCarreraN[static_cast<std::size_t>(grado)];
        for (std::size_t k = 1; k <= LineasAsignaturas; ++k) {
            const std::string_view linea = bloque[k].vista();
            if (linea.empty() || EsBlanco(linea.substr(0, std::min<std::size_t>(8, linea.size()))))
                continue;
            l.push_back(linea.front() == ' ' ? std::string(linea)
                                             : std::string{Vineta, ' '} + std::string(linea));
        }
    }
    for (auto& linea : l)
        linea = cortada(std::move(linea));
    return v;
}

VistaGrado VistaAcceso(int grado) {
    VistaGrado v;
    auto& l = v.lineas;
    v.negritas.push_back(l.size());
    l.push_back("-     " + texto(277));
    l.emplace_back();
    l.push_back(texto(674));
    const NotasCorte a = AnalizaNotasCorte(grado);
    if (a.baja)
        l.push_back(texto(720));
    if (a.alta) {
        l.push_back(texto(721) + " " + UnDecimal(a.media / 10, 3));
    }
    if (a.mixta)
        l.push_back(texto(722));
    l.emplace_back();
    l.push_back(texto(723));
    l.push_back(texto(724));
    l.emplace_back();
    l.push_back(std::string(6, ' ') + texto(725));
    const MateriasDeRama materias =
        MateriasQuePonderan(gradoValido(grado) ? RamaCarreraN[static_cast<std::size_t>(grado)] : 0);
    auto lista = [&](std::span<const MateriaQuePondera> grupo) {
        for (const MateriaQuePondera& x : grupo)
            l.push_back(std::string{Vineta, ' ', ' '} +
                        (x.texto ? texto(x.texto) : nombreMateria(x.materia)));
    };
    if (!materias.primeras.empty()) {
        l.push_back(texto(726));
        lista(materias.primeras);
        l.emplace_back();
        l.push_back(texto(727));
        lista(materias.segundas);
    }
    l.emplace_back();
    for (int n : {730, 731, 732})
        l.push_back(texto(n));
    for (auto& linea : l)
        linea = cortada(std::move(linea));
    return v;
}

ImpresionGrado GradoParaImprimir(int grado) {
    ImpresionGrado r;
    const std::string nombre =
        gradoValido(grado)
            ? QuitaBlancosFinal(TablaCarreraN[static_cast<std::size_t>(grado)].vista())
            : std::string();
    r.lineas.push_back(cortada(texto(522) + ":  " + nombre));
    for (const VistaGrado& v : {VistaUniversidades(grado), VistaAcceso(grado)}) {
        r.lineas.emplace_back();
        const std::size_t desde = r.lineas.size();
        r.lineas.insert(r.lineas.end(), v.lineas.begin(), v.lineas.end());
        for (const std::size_t i : v.negritas)
            r.negritas.push_back(static_cast<int>(desde + i));
    }
    return r;
}

} // namespace sendalia
