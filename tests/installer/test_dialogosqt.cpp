// The Qt default dialogs: captions, French buttons, and the answer given.
#include "installer/zip/dialogosqt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `f` on the modal dialog once it is shown.
void cuandoAparezca(std::function<void(QWidget*)> f) {
    // The zero-delay timer only runs once an event loop spins, which is the modal dialog's own
    // loop. So this must be called before the blocking dialog call. An ASSERT here only leaves the
    // lambda.
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        f(w);
    });
}

TEST(DialogosQt, confirmationShowsFrenchButtonsAndReturnsTheOnePressed) {
    zf::DialogosQt d;
    QStringList captions;
    QString titulo;
    cuandoAparezca([&](QWidget* w) {
        titulo = w->windowTitle();
        // The captions are read before any click, while all the buttons still exist.
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            captions << b->text();
        }
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Retenter"))
                b->click();
    });
    const auto r =
        d.confirmar(QStringLiteral("texto"), {zf::DialogosZF::Abandonner, zf::DialogosZF::Retenter,
                                              zf::DialogosZF::Ignorer});
    EXPECT_EQ(r, zf::DialogosZF::Retenter);
    EXPECT_EQ(titulo, QStringLiteral("Confirmation"));
    // Sorting makes the check independent of the order in which the box lays out its buttons.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Abandonner"), QStringLiteral("&Ignorer"),
                                     QStringLiteral("&Retenter")}));
}

TEST(DialogosQt, closedConfirmationIsNoButton) {
    zf::DialogosQt d;
    // Rejecting the dialog closes it without pressing any button, which must map to Ninguno.
    cuandoAparezca([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(d.confirmar(QStringLiteral("t"), {zf::DialogosZF::Oui, zf::DialogosZF::Non}),
              zf::DialogosZF::Ninguno);
}

TEST(DialogosQt, passwordBox_okGivesTextCancelGivesNothing) {
    zf::DialogosQt d;
    cuandoAparezca([](QWidget* w) {
        auto* in = static_cast<QInputDialog*>(w);
        EXPECT_EQ(in->labelText(), QStringLiteral("Enter password: "));
        EXPECT_EQ(in->textValue(), QStringLiteral("previa"));
        in->setTextValue(QStringLiteral("nueva"));
        in->accept();
    });
    EXPECT_EQ(d.pedirTexto(QStringLiteral("Password for \"x\""), QStringLiteral("Enter password: "),
                           QStringLiteral("previa")),
              std::optional<QString>(QStringLiteral("nueva")));
    // A single-shot timer fires once, so the second dialog needs its own callback.
    cuandoAparezca([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(d.pedirTexto(QStringLiteral("t"), QStringLiteral("e"), QString()), std::nullopt);
}

} // namespace
