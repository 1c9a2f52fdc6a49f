#pragma once
// The start-up sequence: the screens are created one after the other, the
// splash bar advancing in steps of ten, and the abort flag `Terminar` tested
// after some of them. An error escaping a creation shows the default error
// box, the rest of that creation is skipped and start-up goes on: one
// damaged file costs one screen, not the program.

#include <functional>

enum class Pantalla {
    Tform0,
    TForm6,
    TForm1,
    TForm2,
    TForm5,
    TForm3,
    TForm4,
    TFIniPro,
    TCertifica,
    Tprofe,
    TFormCat
};

struct PasoArranque {
    Pantalla pantalla;
    int barra;   // bar value set before the creation; 0: left as it is
    bool prueba; // `Terminar` tested after the creation
};

// The eleven creations in their order.
extern const PasoArranque kSecuenciaArranque[11];

struct ResultadoArranque {
    bool continuar = false; // enter the message loop
    int creadas = 0;        // creations made
    int barra = 0;          // last bar value
};

// Runs the sequence: `crear` makes one screen (it may throw), `barra` moves
// the splash's bar, `terminar` reads the abort flag.
ResultadoArranque EjecutaArranque(const std::function<void(Pantalla)>& crear,
                                  const std::function<void(int)>& barra,
                                  const std::function<bool()>& terminar);
