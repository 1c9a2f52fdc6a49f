#include "game/cuestionario.h"

#include <algorithm>
#include <stdexcept>

namespace juego {

std::optional<Carburante> CarburantePara(int n) {
    if (n < 0 || n > FrasesSerie)
        return std::nullopt;
    if (n <= 1)
        return Carburante{0.025, 0.2, 2, false};
    if (n == 2)
        return Carburante{0.05, 0.3, 4, false};
    if (n == 3)
        return Carburante{0.2, 0.6, 7, true};
    if (n <= 5)
        return Carburante{0.5, 1.0, 8, true};
    return Carburante{0.8, 1.0, 10, true};
}

std::size_t Cuestionario::indice(int serie) {
    if (serie < 1 || serie > NumSeries)
        throw std::out_of_range("serie");
    return static_cast<std::size_t>(serie - 1);
}

void Cuestionario::reiniciarRejilla(int serie) {
    const std::size_t s = indice(serie);
    filas_[s] = 1;
    estados_[s].fill(EstadoFila::Pendiente);
}

void Cuestionario::nuevaPartida() {
    for (int s = 1; s <= NumSeries; ++s)
        reiniciarRejilla(s);
    visible_.fill(false);
    RespondidaEnPartida.fill(false);
    SiSerie.fill(0);
    SerieActual = 1;
    SiUltimaSerie = 0;
    AvisoTodoSi = false;
    SinControlTiempo = false;
}

EstadoFila Cuestionario::estado(int serie, int fila) const {
    return estados_.at(indice(serie)).at(static_cast<std::size_t>(fila));
}

int Cuestionario::cuentaSi(int serie) const {
    const std::size_t base = indice(serie) * FrasesSerie;
    return static_cast<int>(std::count(Respuestas.begin() + static_cast<long>(base),
                                       Respuestas.begin() + static_cast<long>(base + FrasesSerie),
                                       true));
}

bool Cuestionario::continuarVisible() const {
    return std::find(filas_.begin(), filas_.end(), FrasesSerie) != filas_.end();
}

void Cuestionario::abrir(int serie) {
    visible_[indice(serie)] = true;
    SerieActual = serie;
    SegundosCuestionario = 0;
    SinControlTiempo = false;
}

Cuestionario::ResultadoClic Cuestionario::clic(int serie, int columna, int fila) {
    ResultadoClic r;
    const std::size_t s = indice(serie);
    // Only the rows the grid shows can be clicked.
    if (fila < 0 || fila >= filas_[s] || (columna != 1 && columna != 2))
        return r;
    const std::size_t i = s * FrasesSerie + static_cast<std::size_t>(fila);
    const bool si = columna == 1;
    Respuestas[i] = si;
    RespondidaEnPartida[i] = true;
    estados_[s][static_cast<std::size_t>(fila)] = si ? EstadoFila::Si : EstadoFila::No;
    r.contesto = true;
    const int n = cuentaSi(serie);
    r.porcentaje = PorcentajeCarburante(n);
    r.carburanteBajo = n <= 3;
    if (fila == filas_[s] - 1 && filas_[s] < FrasesSerie) {
        ++filas_[s];
        r.filaNueva = true;
    }
    return r;
}

Cuestionario::ResultadoContinuar Cuestionario::continuar() {
    ResultadoContinuar r;
    AbiertoConBoton = false;
    SiUltimaSerie = cuentaSi(SerieActual);
    SiSerie[indice(SerieActual)] = SiUltimaSerie;
    r.si = SiUltimaSerie;
    if (SegundosCuestionario < 8 && !SinControlTiempo)
        r.mensaje = 7;
    if (SiUltimaSerie > 7 && !AvisoTodoSi) {
        AvisoTodoSi = true;
        r.mensaje = 8;
    }
    if (r.mensaje != 0) {
        r.tipo = ResultadoContinuar::Tipo::Aviso;
        reiniciarRejilla(SerieActual);
        SinControlTiempo = true;
        return r;
    }
    if (SiUltimaSerie < 2) {
        r.tipo = ResultadoContinuar::Tipo::SinCarburante;
        r.lineaFalta = 42;
        r.intervaloFalta = 200;
        return r;
    }
    r.tipo = ResultadoContinuar::Tipo::Reanuda;
    if (SiUltimaSerie < 4) {
        r.lineaFalta = 43;
        r.intervaloFalta = 500;
    }
    AvisoTodoSi = false;
    return r;
}

} // namespace juego
