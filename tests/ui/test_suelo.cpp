// The floor and frames the screens stand on: where the frames go, what
// picture each shows, and that screens share one pixmap per picture.
#include "ui/suelo.h"

#include "core/bitmapstema.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include <array>

using namespace sendalia;

namespace {

QImage liso(const QColor& c) {
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// The pixmap the control's background is tiled with.
QPixmap tapiz(const QWidget* w) {
    return w->palette().brush(QPalette::Window).texture();
}

QColor pintado(QWidget* w) {
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
}

class Suelo : public ::testing::Test {
protected:
    void SetUp() override {
        antes_ = {BitmapSuelo, BitmapMarcoIzq, BitmapMarcoDer};
        BitmapSuelo = liso(Qt::darkYellow);
        BitmapMarcoDer = liso(Qt::darkRed);
        BitmapMarcoIzq = BitmapMarcoDer; // one picture for both, as some themes have
    }
    void TearDown() override {
        BitmapSuelo = antes_[0];
        BitmapMarcoIzq = antes_[1];
        BitmapMarcoDer = antes_[2];
    }

    // A screen's floor and frames, tiled.
    struct Pantalla {
        Pantalla() {
            w.resize(200, 100);
            suelo = new QLabel(&w);
            suelo->setGeometry(w.rect());
            std::tie(izq, der) = ui::marcos(&w, w.rect(), {"TilIzq", 16}, {"TilDer", 40});
            ui::tapizaSuelo(suelo, izq, der);
        }
        QWidget w;
        QLabel* suelo;
        QLabel* izq;
        QLabel* der;
    };

private:
    std::array<QImage, 3> antes_;
};

TEST_F(Suelo, framesRunDownBothEdgesOfTheArea) {
    struct Caso {
        QRect area;
        int anchoIzq, anchoDer;
        QRect izq, der;
    } casos[] = {
        {{0, 0, 1024, 768}, 16, 40, {0, 0, 16, 768}, {984, 0, 40, 768}},
        {{0, 0, 1024, 768}, 40, 40, {0, 0, 40, 768}, {984, 0, 40, 768}},
        {{10, 20, 300, 200}, 16, 16, {10, 20, 16, 200}, {294, 20, 16, 200}},
    };
    for (const Caso& c : casos) {
        QWidget w;
        const auto [izq, der] =
            ui::marcos(&w, c.area, {"TilIzqC", c.anchoIzq}, {"TilDerC", c.anchoDer});
        EXPECT_EQ(izq->geometry(), c.izq) << c.anchoIzq;
        EXPECT_EQ(der->geometry(), c.der) << c.anchoDer;
        EXPECT_EQ(izq->objectName(), QStringLiteral("TilIzqC"));
        EXPECT_EQ(der->objectName(), QStringLiteral("TilDerC"));
    }
}

TEST_F(Suelo, everyScreenPaintsWithOnePixmapPerPicture) {
    Pantalla a, b;
    EXPECT_EQ(pintado(a.suelo), QColor(Qt::darkYellow));
    EXPECT_EQ(pintado(a.izq), QColor(Qt::darkRed));
    EXPECT_EQ(pintado(b.der), QColor(Qt::darkRed));
    EXPECT_EQ(tapiz(a.suelo).cacheKey(), tapiz(b.suelo).cacheKey());
    EXPECT_EQ(tapiz(a.der).cacheKey(), tapiz(b.der).cacheKey());
    EXPECT_EQ(tapiz(a.izq).cacheKey(), tapiz(a.der).cacheKey());
    EXPECT_NE(tapiz(a.suelo).cacheKey(), tapiz(a.der).cacheKey());
}

TEST_F(Suelo, aPictureLoadedAgainIsPaintedAnew) {
    Pantalla antes;
    // Another theme: new pictures, the left frame its own this time.
    BitmapSuelo = liso(Qt::darkGray);
    BitmapMarcoIzq = liso(Qt::darkBlue);
    Pantalla despues;
    EXPECT_EQ(pintado(despues.suelo), QColor(Qt::darkGray));
    EXPECT_EQ(pintado(despues.izq), QColor(Qt::darkBlue));
    EXPECT_EQ(pintado(despues.der), QColor(Qt::darkRed));
    EXPECT_NE(tapiz(despues.suelo).cacheKey(), tapiz(antes.suelo).cacheKey());
    EXPECT_EQ(tapiz(despues.der).cacheKey(), tapiz(antes.der).cacheKey());
    // A picture changed where it is loaded is a new picture too.
    BitmapSuelo.setPixelColor(0, 0, Qt::black);
    ui::tapizaSuelo(despues.suelo, despues.izq, despues.der);
    EXPECT_EQ(tapiz(despues.suelo).toImage().pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(Suelo, aMissingPictureLeavesItsControlWhite) {
    BitmapSuelo = QImage();
    BitmapMarcoIzq = QImage();
    Pantalla p;
    EXPECT_EQ(pintado(p.suelo), QColor(Qt::white));
    EXPECT_EQ(pintado(p.izq), QColor(Qt::white));
    EXPECT_EQ(pintado(p.der), QColor(Qt::darkRed));
}

} // namespace
