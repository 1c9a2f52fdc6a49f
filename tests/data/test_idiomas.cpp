// The generator's check of the language copies: every language-dependent
// line file has its original and three copies of the same length.
#include "data/generador/idiomas.h"

#include <gtest/gtest.h>

namespace {

// FaltasDeIdioma takes each file path with its line count and returns one message per problem.
TEST(CopiasIdioma, aMissingOrShorterCopyOrAMissingOriginalIsNamed) {
    // The original and its three language copies have equal counts. A file without copies, such as
    // LUGAR, raises nothing.
    const std::map<QString, int> completo = {
        {QStringLiteral("FP"), 3},        {QStringLiteral("catVal/FP"), 3},
        {QStringLiteral("galego/FP"), 3}, {QStringLiteral("euskera/FP"), 3},
        {QStringLiteral("LUGAR"), 9}, // language-neutral: no copy wanted
    };
    EXPECT_TRUE(gen::FaltasDeIdioma(completo).isEmpty());

    const struct {
        const char* caso;
        std::map<QString, int> lineas;
        QStringList faltas;
    } casos[] = {
        {"a copy missing",
         {{QStringLiteral("FP"), 3},
          {QStringLiteral("catVal/FP"), 3},
          {QStringLiteral("euskera/FP"), 3}},
         {QStringLiteral("galego/FP: falta la copia de idioma")}},
        {"a copy one line short",
         {{QStringLiteral("FP"), 3},
          {QStringLiteral("catVal/FP"), 3},
          {QStringLiteral("galego/FP"), 2},
          {QStringLiteral("euskera/FP"), 3}},
         {QStringLiteral("galego/FP: 2 líneas, el original tiene 3")}},
        {"copies without the original",
         {{QStringLiteral("catVal/textos"), 3},
          {QStringLiteral("galego/textos"), 3},
          {QStringLiteral("euskera/textos"), 3}},
         {QStringLiteral("textos: hay copias de idioma y falta el original")}},
    };
    // Each case must produce exactly its listed messages. The comparison is of whole QStringList
    // values, so the order of the messages matters too.
    for (const auto& c : casos)
        EXPECT_EQ(gen::FaltasDeIdioma(c.lineas), c.faltas) << c.caso;
}

} // namespace
