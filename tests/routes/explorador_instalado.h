#pragma once
// The fixture of every explorer window test: the explorer made on the
// generated installation in the language of the test's parameter, shown
// offscreen, its prints recorded and its web addresses collected.

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "routes/Sn98.h"
#include "tests/routes/idioma_instalado.h"
#include "tests/testutil.h"
#include "tests/ui/base_pantalla.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace prueba {

class ExploradorInstalado : public ::testing::TestWithParam<int>, protected BasePantalla {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        abre(QStringLiteral(SENDALIA_INSTALL_DIR));
    }
    void TearDown() override {
        f.reset();
        OlvidaIdioma(anterior_);
    }

    // A new window on the installation in `carpeta`, in place of the last.
    void abre(const QString& carpeta) {
        f.reset();
        grabador().vaciar();
        CargaIdioma(idiomaPrueba, GetParam(), carpeta);
        antesDelExplorador();
        f = std::make_unique<TForm1>(servicios.s);
        f->FormCreate();
        ASSERT_FALSE(sendalia::Terminar);
        ASSERT_TRUE(grabador().mensajes.empty());
        f->show();
        alAbrir();
    }

    // What a suite sets up with the texts loaded, before the window exists.
    virtual void antesDelExplorador() {}
    // Where a suite's cases begin, on the window just shown.
    virtual void alAbrir() {}

    std::unique_ptr<TForm1> f;
    plataforma::SuperficieGrabadora& grabadora = hojas;

private:
    QString anterior_;
};

// What a window on the installation in language `idioma` (castellano by
// default) prints on the way through `pasos`, as a real PDF and its text;
// empty when pdftotext did not run. SENDALIA_PDF_DIR keeps the PDF there,
// to look at it.
inline QString ImprimeEnPdf(const QString& nombre, const std::function<void(TForm1&)>& pasos,
                            int idioma = 0) {
    ServiciosPrueba servicios;
    const QString antes = plataforma::carpetaBase();
    EnIdioma en;
    CargaIdioma(en, idioma);
    QTemporaryDir temporal;
    const QString pdf = RutaPdf(temporal, nombre);
    {
        TForm1 f{servicios.s};
        servicios.s.impresora = ImpresoraPdf(pdf);
        servicios.s.navegador = [](const QUrl&, const auto&) {};
        f.FormCreate();
        pasos(f);
    }
    OlvidaIdioma(antes);
    EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(20000) || texto.exitCode() != 0)
        return {};
    return QString::fromUtf8(texto.readAllStandardOutput());
}

} // namespace prueba
