#include "game/viaje.h"

#include "core/enlace.h"
#include "game/cuestionario.h"

namespace juego {

std::string NombreViaje(const sendalia::Idioma& idioma) {
    return idioma.fichero("viaje");
}

void TextosViaje::cargar(const sendalia::Idioma& idioma) {
    cargar(NombreViaje(idioma));
}

void TextosViaje::cargar(const std::string& nombre) {
    tabla.vaciar();
    int cuenta = 0;
    sendalia::CargaListaDirecta(nombre, tabla, cuenta);
}

std::string TextosViaje::linea(int n) const {
    if (n < 1 || !sendalia::TablaLineas::valido(static_cast<std::size_t>(n)))
        return {};
    return tabla[static_cast<std::size_t>(n)].texto();
}

std::string TextosViaje::afirmacion(int i) const {
    if (i < 0 || i >= NumFrases)
        return {};
    const std::string l = linea(i + 1);
    if (i == 0)
        return l.size() > 2 ? l.substr(2) : std::string();
    return l;
}

std::string TextosViaje::mensaje(int k) const {
    if (k < 1 || k > 8)
        return {};
    std::string m = linea(2 * k + 23) + '\r' + linea(2 * k + 24);
    if (m.size() > 121)
        m.resize(121);
    return m;
}

namespace {

std::string cortar(std::string s, std::size_t n) {
    if (s.size() > n)
        s.resize(n);
    return s;
}

} // namespace

std::vector<std::string> LineasCierre(const TextosViaje& textos, const Cuestionario& c,
                                      bool jefeDerrotado) {
    // "¡" is byte 0xA1 in Windows-1252.
    const std::string abre(6, '\xA1');
    std::vector<std::string> r;
    r.push_back(cortar(cortar(abre + "    " + textos.linea(44), 70) + "     !!!!!!", 81));
    r.push_back(cortar(cortar("---- " + textos.linea(45), 65) + " -----", 71));
    r.push_back(std::string(45, '-'));
    if (!jefeDerrotado)
        return r;
    // Only this game's answers: the stored ones outlive a game, and a
    // statement the student did not answer this time is not theirs to read.
    for (int i = 0; i < NumFrases; ++i)
        if (c.Respuestas[static_cast<std::size_t>(i)] &&
            c.RespondidaEnPartida[static_cast<std::size_t>(i)])
            r.push_back(textos.afirmacion(i));
    return r;
}

} // namespace juego
