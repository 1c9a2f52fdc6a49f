// The start-up marks the measurement script reads.
#include "platform/fases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

TEST(Fases, aMarkIsOneLineOfWholeNumbersTheScriptCanSplit) {
    // Read once per program: set before the first mark of this test program.
    setenv("SENDALIA_FASES", "1", 1);
    testing::internal::CaptureStderr();
    plataforma::marcaFase("primer cuadro");
    plataforma::marcaFase("TForm2");
    const std::string salida = testing::internal::GetCapturedStderr();
    unsetenv("SENDALIA_FASES");
    // Wall clock in ns, CPU in us, faults, then the name with its blanks.
    const std::regex linea(R"(fase [0-9]{18,} [0-9]+ [0-9]+ primer cuadro\n)"
                           R"(fase [0-9]{18,} [0-9]+ [0-9]+ TForm2\n)");
    EXPECT_TRUE(std::regex_match(salida, linea)) << salida;
}
