// The shared control helpers under the program's skin: what a student sees
// after a click, not how the helpers are written.
#include "platform/ui/piel.h"
#include "ui/controles.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ConPiel : public ::testing::Test {
protected:
    void SetUp() override {
        hoja_ = qApp->styleSheet();
        paleta_ = QApplication::palette();
        plataforma::aplicarPiel(*qApp);
    }
    void TearDown() override {
        qApp->setStyleSheet(hoja_);
        QApplication::setPalette(paleta_);
    }

private:
    QString hoja_;
    QPalette paleta_;
};

TEST_F(ConPiel, highlightedButtonKeepsItsFamilyAndSize_andGetsItBackAfterwards) {
    QWidget w;
    const QFont propia = ui::fuente("Comic Sans MS", 17, false);
    QPushButton* b = ui::boton(&w, "MenuCar1", QRect(0, 0, 200, 30), propia);
    w.show();

    // Twice in a row, as a second click on the same card button does.
    ui::resaltaBoton(b, QColor(128, 0, 128));
    ui::resaltaBoton(b, QColor(128, 0, 128));
    b->ensurePolished();
    EXPECT_EQ(b->font().family(), propia.family());
    EXPECT_EQ(b->font().pixelSize(), 17);
    EXPECT_TRUE(b->font().bold());
    EXPECT_TRUE(b->font().italic());

    ui::quitaResalte(b);
    b->ensurePolished();
    EXPECT_EQ(b->font(), propia);
    ui::quitaResalte(b); // on a plain button: nothing changes
    EXPECT_EQ(b->font(), propia);
}

TEST_F(ConPiel, listRowsArePaintedOnTheListsOwnColour) {
    QWidget w;
    w.resize(120, 120);
    QListWidget* l = ui::lista(&w, "ListSel", QRect(0, 0, 120, 120));
    const QColor verdeAgua(192, 220, 192);
    ui::fondoLista(l, verdeAgua);
    w.show();
    const QImage img = l->viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), verdeAgua);
}

} // namespace
