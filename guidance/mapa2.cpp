#include "guidance/mapa2.h"

#include <QTimer>

TForm3::TForm3() : FormularioProvisional("TForm3", 512, false) {
    heli = new QTimer(this);
    heli->setObjectName(QStringLiteral("heli"));
}
