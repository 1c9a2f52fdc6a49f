/*
 * Checks the Windows-1252 conversions: all 256 bytes survive a round trip. Bytes 0x80 to 0x9F map
 * to Windows punctuation instead of Latin-1 controls, with 0x81 kept as U+0081. A character with
 * no byte becomes '?' and clears the ok flag.
 */
#include "platform/codigo1252.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Codigo1252, everyByteRoundTrips) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos.push_back(static_cast<char>(b));
    bool ok = false;
    EXPECT_EQ(a1252(desde1252(todos), &ok), todos);
    EXPECT_TRUE(ok);
}

TEST(Codigo1252, highControlRangeIsWindowsNotLatin1) {
    struct Caso {
        unsigned char byte;
        char16_t caracter;
    };
    const Caso casos[] = {
        {0x80, 0x20AC}, {0x85, 0x2026}, {0x8C, 0x0152}, {0x93, 0x201C},
        {0x96, 0x2013}, {0x9F, 0x0178}, {0x81, 0x0081}, {0xF1, 0x00F1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(caracter1252(c.byte), c.caracter) << int(c.byte);
        unsigned char b = 0;
        EXPECT_TRUE(byte1252(c.caracter, b));
        EXPECT_EQ(b, c.byte);
    }
}

TEST(Codigo1252, unrepresentableCharacterIsFlagged) {
    bool ok = true;
    EXPECT_EQ(a1252(QStringLiteral("año €"), &ok), std::string("a\xF1o \x80"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(a1252(QStringLiteral("Ω"), &ok), "?");
    EXPECT_FALSE(ok);
    EXPECT_EQ(literal1252("Castilla-La Mancha · Aragón"), "Castilla-La Mancha \xB7 Arag\xF3n");
}
