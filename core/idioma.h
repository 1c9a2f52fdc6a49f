#pragma once
// The language the program speaks. The program settles it once at its start
// from the installation's settings and the command line and keeps it; files
// that have a copy per language are opened through it.

#include <string>
#include <string_view>

namespace sendalia {

struct Idioma {
    // Whether language files come from `carpeta` rather than the top folder.
    bool usa = false;
    std::string carpeta; // "catVal\", "galego\", "euskera\" or empty

    // The language of code 0 castellano, 1 Catalan/Valencian, 2 Galician,
    // 3 Basque; any other code is castellano.
    static Idioma DeCodigo(int codigo);
    // The code of the folder in use (0 when it names no language).
    int codigo() const;
    // `nombre` as it is opened in this language.
    std::string fichero(std::string_view nombre) const;
    // Whether both open the same files.
    bool mismo(const Idioma& otro) const;
};

// The language folder of a language code 1..3 ("catVal\", "galego\",
// "euskera\"), else empty.
std::string CarpetaDeIdioma(int codigo);

// While it lives, language files opened on this thread come from `idioma`'s
// folder: the program's language on its main thread, the language a reading
// ahead was asked in on its own. `idioma` must outlive it.
class IdiomaEnEsteHilo {
public:
    explicit IdiomaEnEsteHilo(const Idioma& idioma);
    explicit IdiomaEnEsteHilo(Idioma&&) = delete;
    ~IdiomaEnEsteHilo();
    IdiomaEnEsteHilo(const IdiomaEnEsteHilo&) = delete;
    IdiomaEnEsteHilo& operator=(const IdiomaEnEsteHilo&) = delete;

private:
    const Idioma* anterior_;
};

// This thread's language: castellano outside any `IdiomaEnEsteHilo`.
const Idioma& IdiomaEnCurso();

// The name of a language-dependent file as it is opened on this thread.
std::string NombreIdioma(std::string_view nombre);

// Whether this thread's language is `idioma`.
bool IdiomaEnUso(const Idioma& idioma);

} // namespace sendalia
