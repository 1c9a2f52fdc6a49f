// The reference of the start-up measurement: a bare Qt window of the main
// screen's size, titled "ventana desnuda".
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("ventana desnuda"));
    w.setFixedSize(1024, 768);
    w.show();
    return QApplication::exec();
}
