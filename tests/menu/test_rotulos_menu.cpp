// The static main screen's captions over the installed texts of each
// language, with one of them changed as a teacher may change it with the
// translation editor: longer than its text slot, with room on its control.
#include "core/enlace.h"
#include "menu/sendalia2003.h"
#include "platform/codigo1252.h"
#include "platform/ui/piel.h"
#include "tests/menu/instalacion_menu.h"
#include "tests/ui/rotulos_caben.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Idioma {
    const char* codigo;  // CodigoIdioma
    const char* carpeta; // of its "textos"
    // What a teacher made of the exit button's caption: with room on the
    // button, and too long for one line of it.
    const char* acabar;
    const char* largo;
};

const Idioma kIdiomas[] = {
    {"0", "", "Acabar por hoy", "Acabar por hoy y cerrar el programa"},
    {"1", "catVal/", "Acaba per avui", "Acaba per avui i tanca el programa"},
    {"2", "galego/", "Rematar hoxe", "Rematar por hoxe e pechar o programa"},
    {"3", "euskera/", "Gaurkoz amaitu", "Gaurkoz amaitu eta programa itxi"},
};

void PrintTo(const Idioma& i, std::ostream* os) {
    *os << i.carpeta << "textos";
}

constexpr int kTextoAcabar = 222;

class RotulosMenu : public ::testing::TestWithParam<Idioma>, protected prueba::BaseMenu {
protected:
    static void SetUpTestSuite() {
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
    }

    // The language's installed "textos", with `linea` changed to `texto`.
    void textosCon(int linea, const QString& texto) {
        const QString nombre = QString::fromLatin1(GetParam().carpeta) + QStringLiteral("textos");
        QFile f(QStringLiteral(SENDALIA_INSTALL_DIR "/") + nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        QList<QByteArray> lineas = f.readAll().split('\n');
        ASSERT_GT(lineas.size(), linea);
        lineas[linea - 1] = QByteArray::fromStdString(plataforma::a1252(texto)) + '\r';
        instalacion.escribir(nombre, lineas.join('\n').toStdString());
        // A copy is read against its castellano original: the installed one.
        QFile original(QStringLiteral(SENDALIA_INSTALL_DIR "/textos"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        if (nombre != QLatin1String("textos"))
            instalacion.escribir(QStringLiteral("textos"), original.readAll().toStdString());
    }
};

} // namespace

TEST_P(RotulosMenu, aTranslationLongerThanItsSlotIsShownWholeAndEveryCaptionFits) {
    const QString acabar = QString::fromUtf8(GetParam().acabar);
    ASSERT_GT(acabar.size(), sendalia::AnchoTexto(kTextoAcabar));
    textosCon(kTextoAcabar, acabar);
    Tform0 form(servicios.s, FabricaEscena{});
    prueba::creaMenu(
        form, idiomaPrueba.idioma(),
        {QStringLiteral("H"), QStringLiteral("N"), QString::fromLatin1(GetParam().codigo)});
    ASSERT_FALSE(sendalia::Terminar);
    ASSERT_TRUE(sendalia::ModoEstatico);
    EXPECT_EQ(form.BotRetroce->text(), acabar);
    EXPECT_EQ(prueba::queNoCaben(form), std::vector<std::string>{});
}

TEST_P(RotulosMenu, aCaptionTooLongForItsControlIsLaidOutWholeInsideIt) {
    const QString largo = QString::fromUtf8(GetParam().largo);
    textosCon(kTextoAcabar, largo);
    Tform0 form(servicios.s, FabricaEscena{});
    prueba::creaMenu(
        form, idiomaPrueba.idioma(),
        {QStringLiteral("H"), QStringLiteral("N"), QString::fromLatin1(GetParam().codigo)});
    ASSERT_FALSE(sendalia::Terminar);
    QPushButton* b = form.BotRetroce;
    EXPECT_EQ(b->text(), largo);
    ASSERT_FALSE(prueba::noCabe(b).empty()) << "fits as it is: nothing to lay out";
    // Measured as the skin draws it, in the button's room for its caption.
    const QSize caja = b->size() - QSize(2 * prueba::kMargenBoton, 4);
    const auto r = plataforma::rotuloQueCabe(b->font(), caja, Qt::TextShowMnemonic, largo);
    QLabel medida(largo);
    medida.setObjectName(b->objectName());
    medida.setFont(r.fuente);
    medida.setWordWrap(r.flags & Qt::TextWordWrap);
    medida.setContentsMargins(0, 0, 0, 0);
    medida.resize(caja);
    EXPECT_EQ(prueba::noCabe(&medida), std::string());
    EXPECT_GE(QFontInfo(r.fuente).pixelSize(), 8) << "too small to read";
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, RotulosMenu, ::testing::ValuesIn(kIdiomas),
                         [](const auto& i) { return std::string("idioma") + i.param.codigo; });
