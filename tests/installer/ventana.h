/*
 * Opens the installer's main window against a temporary home and a dialog service that answers
 * from a script. abrir clears the recorder, then builds and shows TfmMain with the dialogs, the
 * test's extractor and an environment rooted in the temporary home. The helpers find the window's
 * children by object name, and instalarEn types a folder and presses the next button.
 */
#pragma once
// A window under test: a fake home with its XDG folders, scripted dialogs
// and an extractor chosen by the test.

#include "installer/dialogos.h"
#include "installer/inspasInt.h"
#include "tests/testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace prueba {

class DialogosGuionados final : public colocador::ServicioDialogos {
public:
    // Logs each title and starting folder, then gives back respuesta unchanged, so a test sets the
    // answer before the window asks.
    std::optional<QString> elegirCarpeta(QWidget*, const QString& titulo,
                                         const QString& inicial) override {
        titulos.push_back(titulo);
        iniciales.push_back(inicial);
        return respuesta;
    }
    std::optional<QString> respuesta;
    QStringList titulos;
    QStringList iniciales;
};

struct VentanaDePrueba {
    QTemporaryDir casa;
    DialogosGuionados dialogos;
    // Declared last, so it is destroyed first, before the dialog service and the home it was built
    // with.
    std::unique_ptr<colocador::TfmMain> ventana;

    colocador::EntornoXdg entorno() const { return {casa.path(), {}, {}}; }

    void abrir(colocador::Extractor& extractor, const QString& ejecutable,
               colocador::EntornoXdg e) {
        grabador().vaciar();
        ventana =
            std::make_unique<colocador::TfmMain>(dialogos, extractor, std::move(e), ejecutable);
        ventana->show();
    }
    void abrir(colocador::Extractor& extractor, const QString& ejecutable) {
        abrir(extractor, ejecutable, entorno());
    }

    template <typename T> T* control(const char* nombre) const {
        return ventana->findChild<T*>(QString::fromLatin1(nombre));
    }
    QLineEdit* edit() const { return control<QLineEdit>("EditFiche"); }
    void instalarEn(const QString& carpeta) const {
        edit()->setText(carpeta);
        control<QPushButton>("BotSiguiente")->click();
    }

    QString ruta(const QString& r) const { return casa.filePath(r); }
    QString accesoEscritorio() const {
        return ruta(QStringLiteral("Desktop/Sendalia9_10.desktop"));
    }
    QString accesoMenu() const {
        return ruta(QStringLiteral(".local/share/applications/Sendalia9_10.desktop"));
    }
};

} // namespace prueba
