// The reference of the start-up measurement: a bare Qt window of the main
// screen's size, titled "ventana desnuda". With SENDALIA_FIN_PRIMER_CUADRO
// set it ends at once when its first frame has reached the display, and with
// SENDALIA_FASES it marks its phases, as the main program does.
#include "platform/fases.h"

#include <QApplication>
#include <QWidget>

namespace {

class VentanaDesnuda final : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!pintada_)
            plataforma::primerCuadroPintado();
        pintada_ = true;
    }

private:
    bool pintada_ = false;
};

} // namespace

int main(int argc, char** argv) {
    plataforma::marcaFase("main");
    QApplication app(argc, argv);
    plataforma::marcaFase("QApplication");
    VentanaDesnuda w;
    w.setWindowTitle(QStringLiteral("ventana desnuda"));
    w.setFixedSize(1024, 768);
    w.show();
    plataforma::marcaFase("visible");
    return QApplication::exec();
}
