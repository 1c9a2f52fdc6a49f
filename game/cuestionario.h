#pragma once
// The refuelling questionnaire without widgets: three sets of eight yes/no
// statements, the grids' rows as the student reveals them, the answer-time
// and all-"SI" checks of the Continuar button, the fuel each "SI" count
// buys, and the typing of the messages on the segment display. The window
// copies these values into its grids, gauge, timers and display.

#include <array>
#include <optional>
#include <string>

namespace juego {

inline constexpr int NumSeries = 3;
inline constexpr int FrasesSerie = 8;
inline constexpr int NumFrases = NumSeries * FrasesSerie;

// What the ship gets for n "SI" answers (n in 0..8).
struct Carburante {
    double VelocidadNave;
    double VelocidadDisparo;
    int LimiteDisparos;
    bool CarburanteSuficiente;
};
// Nothing for n outside 0..8: the speeds stay as they are.
std::optional<Carburante> CarburantePara(int n);
// The gauge's percentage for n answers (the meter keeps at most 100).
inline int PorcentajeCarburante(int n) {
    return 16 * n;
}

// A grid row's answer cells: both choices offered, or the one taken.
enum class EstadoFila { Pendiente, Si, No };

class Cuestionario final {
public:
    // Answers stay from one game to the next, as stored; the rest restarts.
    std::array<bool, NumFrases> Respuestas{};
    // Which answers were given in the running game (the closing list shows
    // only those, never an answer left from an earlier game).
    std::array<bool, NumFrases> RespondidaEnPartida{};
    std::array<int, NumSeries> SiSerie{};
    int SerieActual = 1;
    int SiUltimaSerie = 0;
    int SegundosCuestionario = 0;
    bool AbiertoConBoton = false;
    bool SinControlTiempo = false;
    bool AvisoTodoSi = false;

    // A new game: every grid back to one hidden row, counts to 0.
    void nuevaPartida();

    int filas(int serie) const { return filas_.at(indice(serie)); }
    bool visible(int serie) const { return visible_.at(indice(serie)); }
    EstadoFila estado(int serie, int fila) const; // fila 0..7
    int cuentaSi(int serie) const;
    // Continuar is offered once any grid shows all eight rows.
    bool continuarVisible() const;

    // Opens the panel on a set (its grid shown); the time check restarts.
    void abrir(int serie);

    struct ResultadoClic {
        bool contesto = false;       // a SI or NO cell was clicked
        int porcentaje = 0;          // the gauge
        bool carburanteBajo = false; // 3 "SI" or fewer: the warning blinks
        bool filaNueva = false;      // the next statement was revealed
    };
    // A click on cell (columna, fila) of a set's grid.
    ResultadoClic clic(int serie, int columna, int fila);

    struct ResultadoContinuar {
        enum class Tipo { Aviso, SinCarburante, Reanuda } tipo = Tipo::Reanuda;
        int mensaje = 0;        // 7 or 8 with Aviso
        int lineaFalta = 0;     // "viaje" line of the fuel warning, 0 for none
        int intervaloFalta = 0; // its blink interval in ms
        int si = 0;             // the counted "SI" answers
    };
    ResultadoContinuar continuar();

private:
    static std::size_t indice(int serie);
    void reiniciarRejilla(int serie);
    std::array<int, NumSeries> filas_{1, 1, 1};
    std::array<bool, NumSeries> visible_{};
    std::array<std::array<EstadoFila, FrasesSerie>, NumSeries> estados_{};
};

// The messages typed letter by letter on the display: the introduction
// (messages 1 to 3 in a row) and the single messages 4 to 8.
class Mecanografo final {
public:
    int TipoMensaje = 1;
    int PosicionTexto = 0;

    struct Paso {
        bool detener = false;         // the typing timer stops
        bool limpiar = false;         // the display is cleared (before `caracter`)
        std::optional<char> caracter; // appended to the display
        bool tecla = false;           // a key click (for blanks)
        bool enMarcha = false;        // the introduction is over: play may start
    };
    // One tick; `mensaje(k)` gives message k's bytes.
    template <typename F> Paso tick(bool abiertoConBoton, F&& mensaje) {
        Paso r;
        if (abiertoConBoton) {
            r.detener = true;
            return r;
        }
        ++PosicionTexto;
        const std::string texto = TipoMensaje >= 1 && TipoMensaje <= 8
                                      ? std::string(mensaje(TipoMensaje))
                                      : std::string();
        const int largo = static_cast<int>(texto.size());
        if (PosicionTexto <= largo) {
            r.caracter = texto[static_cast<std::size_t>(PosicionTexto - 1)];
            r.tecla = *r.caracter == ' ';
        }
        if (PosicionTexto > largo + 10) {
            r.limpiar = TipoMensaje < 3;
            ++TipoMensaje;
            PosicionTexto = 0;
        }
        if (TipoMensaje > 3 && PosicionTexto == 0) {
            r.enMarcha = true;
            r.detener = true;
        }
        return r;
    }
};

} // namespace juego
