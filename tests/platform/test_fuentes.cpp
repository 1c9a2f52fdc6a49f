// The font configuration read on its own thread while Qt sets up its fonts
// at the same time leaves Qt's fonts as they would be without it.
#include "platform/fuentes.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

TEST(Fuentes, readingInTheBackgroundLeavesQtsFontsWhole) {
    std::jthread hilo = plataforma::prepararFuentesEnSegundoPlano();
    // The test programs draw text, so the font library is loaded.
    EXPECT_TRUE(hilo.joinable());
    const QStringList familias = QFontDatabase::families();
    hilo.join();
    EXPECT_TRUE(familias.contains(QStringLiteral("Liberation Sans")));
    EXPECT_GT(QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 12))
                  .horizontalAdvance(QStringLiteral("Sendalia")),
              0);
}
