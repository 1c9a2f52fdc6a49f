#pragma once
// Small arithmetic of the window's controls, kept apart from the widgets:
// the meter's percent and completed values, colour blending for the fade
// and the buttons' lighter shades.

#include <QRgb>
#include <algorithm>

namespace juego {

// A meter's value: `Percent` and `Completed` of `Total`, each derived from
// the other as they are set.
struct Medidor {
    int Percent = 50;
    int Completed = 50;
    int Total = 100;
    // False when nothing changed (no repaint).
    bool ponerPercent(int v) {
        if (v == Percent)
            return false;
        Percent = std::min(v, 100);
        Completed = Percent * Total / 100;
        return true;
    }
    bool ponerCompleted(int v) {
        if (v == Completed)
            return false;
        Completed = std::min(v, Total);
        const int p = Completed * 100 / Total;
        const bool cambia = p != Percent;
        Percent = p;
        return cambia;
    }
    void ponerTotal(int v) {
        Total = v == 0 ? 1 : v;
        const int c = Completed;
        Completed = -1;
        ponerCompleted(c);
    }
    // The filled length of a bar `largo` pixels long.
    int relleno(int largo) const { return largo * Completed / Total; }
};

// b + (a - b) x f / 256 per colour byte, rounded towards zero.
inline QRgb MezclarColor(QRgb a, QRgb b, int f) {
    auto canal = [f](int ca, int cb) { return cb + (ca - cb) * f / 256; };
    return qRgb(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)));
}

inline int Interpolar(int a, int b, int porcentaje) {
    return a + porcentaje * (b - a) / 100;
}

// Towards white by `cantidad` percent, towards black when negative.
inline QRgb Aclarar(QRgb c, int cantidad) {
    const int hacia = cantidad > 0 ? 255 : 0;
    const int p = cantidad > 0 ? cantidad : -cantidad;
    return qRgb(Interpolar(qRed(c), hacia, p), Interpolar(qGreen(c), hacia, p),
                Interpolar(qBlue(c), hacia, p));
}

} // namespace juego
