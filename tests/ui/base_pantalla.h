#pragma once
// The base of every screen's window test: the services built with a
// recording sound and a fake display (in the mode the test machine shows),
// the requests recorded, every question answered, the prints recorded in
// `hojas` (and, with SENDALIA_PDF_DIR set, also written there as PDF files
// to look at), the web addresses collected in `webs`, and the state the
// screens share put back to a fresh start before and after each test.

#include "core/enlace.h"
#include "platform/ficheros.h"
#include "platform/ui/impresion.h"
#include "tests/idioma_prueba.h"
#include "tests/ui/navegacion_prueba.h"
#include "tests/ui/pantalla_falsa.h"
#include "tests/ui/servicios_prueba.h"
#include "tests/ui/sonido_grabador.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace prueba {

// What a program sets before its screens open: nothing chosen, no request
// to end.
inline void ReiniciaEstadoCompartido() {
    using namespace sendalia;
    Terminar = false;
    ModoEstatico = false;
    ModoAsistente = false;
}

class BasePantalla : protected ConPreguntas {
protected:
    BasePantalla() {
        ReiniciaEstadoCompartido();
        auto propio = std::make_unique<SonidoGrabador>();
        sonido = propio.get();
        servicios.s.sonido = std::move(propio);
        pantalla.actual_ = servicios.s.modosActuales().actual();
        pantalla.modos_ = {pantalla.actual_};
        servicios.s.modos = &pantalla;
        conecta(servicios.s);
        servicios.s.impresora = [this](const ui::TrabajoImpresion& trabajo) {
            ++impresiones;
            pdf(trabajo);
            return trabajo(hojas);
        };
        servicios.s.navegador = [this](const QUrl& u, const std::function<void()>&) {
            webs.push_back(u);
        };
    }
    ~BasePantalla() {
        if (enInstalacion_)
            plataforma::establecerCarpetaBase(anterior_);
        ReiniciaEstadoCompartido();
    }
    BasePantalla(const BasePantalla&) = delete;
    BasePantalla& operator=(const BasePantalla&) = delete;

    // The generated installation in language `idioma` (0 castellano to 3
    // euskera), the data layer started again on it when `reinicia`, and its
    // texts loaded. The folder before comes back at the end.
    void enInstalacion(int idioma, bool reinicia = true) {
        if (!enInstalacion_)
            anterior_ = plataforma::carpetaBase();
        enInstalacion_ = true;
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        idiomaPrueba.cambia(idioma);
        if (reinicia)
            sendalia::RepiteInicializaEnlace();
        sendalia::CargaTextos(sendalia::NombreIdioma("textos"), sendalia::TablaTextos);
        sendalia::AsignaTextos();
    }

    // The print also as a PDF file named after the test, when asked for.
    void pdf(const ui::TrabajoImpresion& trabajo) {
        const QByteArray dir = qgetenv("SENDALIA_PDF_DIR");
        if (dir.isEmpty())
            return;
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        QString nombre = QString::fromLatin1(prueba->test_suite_name()) + QLatin1Char('_') +
                         QString::fromLatin1(prueba->name());
        nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(QString::fromLocal8Bit(dir) +
                                    QStringLiteral("/%1_%2.pdf").arg(nombre).arg(impresiones));
        plataforma::SuperficieQPrinter s(impresora);
        trabajo(s);
    }

    // Castellano unless `enInstalacion` names another; gone with the test.
    EnIdioma idiomaPrueba;
    PantallaFalsa pantalla;
    ServiciosPrueba servicios;
    SonidoGrabador* sonido = nullptr; // owned by the services
    plataforma::SuperficieGrabadora hojas;
    int impresiones = 0;
    std::vector<QUrl> webs;

private:
    bool enInstalacion_ = false;
    QString anterior_;
};

// A left click at `punto` of `ventana`, given to the control drawn on top
// there as the student's mouse gives it; returns that control.
inline QWidget* clicEn(QWidget* ventana, QPoint punto) {
    QWidget* debajo = ventana->childAt(punto);
    if (!debajo)
        debajo = ventana;
    const QPointF p = debajo->mapFrom(ventana, punto);
    const QPointF global = debajo->mapToGlobal(p);
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(debajo, &pulsa);
    QCoreApplication::sendEvent(debajo, &suelta);
    return debajo;
}

} // namespace prueba
