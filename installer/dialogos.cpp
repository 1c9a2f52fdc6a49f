#include "installer/dialogos.h"

#include <QFileDialog>

namespace colocador {

std::optional<QString> DialogosQt::elegirCarpeta(QWidget* padre, const QString& titulo) {
    const QString r =
        QFileDialog::getExistingDirectory(padre, titulo, QString(), QFileDialog::ShowDirsOnly);
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

} // namespace colocador
