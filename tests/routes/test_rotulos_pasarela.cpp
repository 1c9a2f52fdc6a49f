// Every caption of the explorer, the bridge screen and the assistant fits
// its control, measured with the control's font, in the four languages of
// the generated installation.
#include "platform/fuentes.h"
#include "platform/ui/piel.h"
#include "routes/Sn98.h"
#include "routes/nuevo.h"
#include "routes/pasarelaFP.h"
#include "routes/sn98_listas.h"
#include "tests/routes/idioma_instalado.h"
#include "tests/ui/servicios_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// The padding and border the skin gives every button, on each side.
constexpr int kMargenBoton = 12;

// Why `w`'s caption does not fit it; empty when it does.
std::string noCabe(const QWidget* w) {
    const QFontMetrics m(w->font());
    auto lineas = [](const QString& t) { return t.split(QLatin1Char('\n')); };
    auto falta = [w](const QString& que) {
        return w->objectName().toStdString() + ": " + que.toStdString();
    };
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // The drop-down arrow takes the right end of the box.
        const int ancho = c->width() - c->height() - 2 * 4;
        for (int i = -1; i < c->count(); ++i) {
            const QString t = i < 0 ? c->placeholderText() : c->itemText(i);
            if (m.horizontalAdvance(t) > ancho)
                return falta(QStringLiteral("too wide: ") + t);
        }
        return {};
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStringList l = lineas(b->text());
        for (const QString& t : l)
            if (m.horizontalAdvance(t) + 2 * kMargenBoton > b->width())
                return falta(QStringLiteral("too wide: ") + t);
        if (static_cast<int>(l.size()) * m.lineSpacing() + 4 > b->height())
            return falta(QStringLiteral("too many lines: ") + b->text());
        return {};
    }
    const auto* e = qobject_cast<const QLabel*>(w);
    if (!e || e->text().isEmpty())
        return {};
    const int ancho = e->contentsRect().width();
    if (e->wordWrap()) {
        for (const QString& p : e->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            if (m.horizontalAdvance(p) > ancho)
                return falta(QStringLiteral("word too wide: ") + p);
        if (e->heightForWidth(e->width()) > e->height())
            return falta(QStringLiteral("too tall: ") + e->text());
        return {};
    }
    const QStringList l = lineas(e->text());
    for (const QString& t : l)
        if (m.horizontalAdvance(t) > ancho)
            return falta(QStringLiteral("too wide: ") + t);
    if (static_cast<int>(l.size()) * m.lineSpacing() > e->contentsRect().height())
        return falta(QStringLiteral("too many lines: ") + e->text());
    return {};
}

// The captions of `ventana` that do not fit, but for those named in
// `salvo` (texts that scroll through their box on purpose) and those given
// no room at all (never shown).
std::vector<std::string> queNoCaben(const QWidget& ventana, const QStringList& salvo = {}) {
    std::vector<std::string> r;
    for (const QWidget* w : ventana.findChildren<QWidget*>())
        if (!salvo.contains(w->objectName()) && !w->size().isEmpty())
            if (auto motivo = noCabe(w); !motivo.empty())
                r.push_back(std::move(motivo));
    return r;
}

class Rotulos : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        anterior_ = plataforma::carpetaBase();
        plataforma::instalarSustitucionesFuentes();
        plataforma::aplicarPiel(*qApp);
    }
    static void TearDownTestSuite() { prueba::OlvidaIdioma(anterior_); }
    void SetUp() override { prueba::CargaIdioma(GetParam()); }

    prueba::ServiciosPrueba servicios;
    static inline QString anterior_;
};

} // namespace

TEST_P(Rotulos, everyBridgeCaptionFits) {
    TForm6 f(servicios.s);
    f.CreaTrasArranque();
    EXPECT_EQ(queNoCaben(f), std::vector<std::string>{});
}

TEST_P(Rotulos, everyAssistantCaptionFits) {
    TForm5 f(servicios.s);
    f.FormCreate();
    f.FormActivate();
    EXPECT_EQ(queNoCaben(f, {QStringLiteral("Textoinicio"), QStringLiteral("texto4"),
                             QStringLiteral("TextoBa")}),
              std::vector<std::string>{});
}

TEST_P(Rotulos, everyExplorerCaptionFits) {
    TForm1 f(servicios.s);
    f.FormCreate();
    EXPECT_EQ(queNoCaben(f), std::vector<std::string>{});
    // Some captions are set when their view opens: the Grado diagram, the
    // questionnaire's menu, a vocational title's menu.
    const std::pair<const char*, std::function<void()>> vistas[] = {
        {"diagram", [&] { f.menunuevo0Click(); }},
        {"questionnaire", [&] { f.botSendaliacionClick(); }},
        {"title menu",
         [&] {
             f.MenuRetroConClick();
             f.menuFP1Click();
             f.listSelFPMouseUp(0, true);
             f.ListTitFPClick(0);
         }},
    };
    for (const auto& [vista, abre] : vistas) {
        abre();
        EXPECT_EQ(queNoCaben(f), std::vector<std::string>{}) << vista;
    }
    // Every help topic, typed to its end, in the help panel.
    for (int tema = 1; tema <= 33; ++tema) {
        if (!sendalia::LineasDeAyuda(tema))
            continue;
        f.MuestraAyuda(tema);
        for (int tic = 0; tic < 9; ++tic)
            f.TimerAyudaTimer();
        EXPECT_EQ(queNoCaben(*f.controles().payuda), std::vector<std::string>{})
            << "help topic " << tema;
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, Rotulos, ::testing::Values(0, 1, 2, 3));
