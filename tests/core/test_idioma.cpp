// The program's language: the folder each code opens, and the language a
// thread opens its files in.

#include "core/idioma.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace sendalia;

namespace {

TEST(Idioma, eachCodeOpensItsFolderAndAnUnknownOneTheTopFolder) {
    struct Caso {
        int codigo;
        bool usa;
        const char* fichero;
        int codigoLeido;
    } const casos[] = {
        {0, false, "textos", 0},        {1, true, "catVal\\textos", 1},
        {2, true, "galego\\textos", 2}, {3, true, "euskera\\textos", 3},
        {4, false, "textos", 0},        {-1, false, "textos", 0},
    };
    for (const Caso& c : casos) {
        const Idioma i = Idioma::DeCodigo(c.codigo);
        EXPECT_EQ(i.usa, c.usa) << c.codigo;
        EXPECT_EQ(i.fichero("textos"), c.fichero) << c.codigo;
        EXPECT_EQ(i.codigo(), c.codigoLeido) << c.codigo;
    }
    // A number above 3 on the command line keeps an installation's folder
    // that names no language: the top folder's files, castellano's texts.
    const Idioma sinCarpeta{true, ""};
    EXPECT_EQ(sinCarpeta.fichero("textos"), "textos");
    EXPECT_EQ(sinCarpeta.codigo(), 0);
}

TEST(Idioma, eachThreadOpensFilesInItsOwnLanguageAndGetsTheOneBeforeBack) {
    EXPECT_EQ(NombreIdioma("FP"), "FP");
    const Idioma gallego = Idioma::DeCodigo(2);
    const IdiomaEnEsteHilo enGallego(gallego);
    EXPECT_EQ(NombreIdioma("FP"), "galego\\FP");
    {
        const Idioma euskera = Idioma::DeCodigo(3);
        const IdiomaEnEsteHilo enEuskera(euskera);
        EXPECT_EQ(NombreIdioma("FP"), "euskera\\FP");
        EXPECT_FALSE(IdiomaEnUso(gallego));
    }
    EXPECT_EQ(NombreIdioma("FP"), "galego\\FP");
    EXPECT_TRUE(IdiomaEnUso(gallego));
    // Another thread reads castellano until it is given a language, and
    // giving it one leaves this thread's alone.
    std::string otroSinIdioma, otroEnCatalan;
    std::thread([&] {
        otroSinIdioma = NombreIdioma("FP");
        const Idioma catalan = Idioma::DeCodigo(1);
        const IdiomaEnEsteHilo enCatalan(catalan);
        otroEnCatalan = NombreIdioma("FP");
    }).join();
    EXPECT_EQ(otroSinIdioma, "FP");
    EXPECT_EQ(otroEnCatalan, "catVal\\FP");
    EXPECT_EQ(NombreIdioma("FP"), "galego\\FP");
}

} // namespace
