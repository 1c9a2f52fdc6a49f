#include "installer/dialogos.h"

#include "platform/ui/modal.h"

#include <QFileDialog>

namespace colocador {

std::optional<QString> DialogosQt::elegirCarpeta(QWidget* padre, const QString& titulo,
                                                 const QString& inicial) {
    QFileDialog d(padre, titulo, inicial);
    d.setFileMode(QFileDialog::Directory);
    // Qt's own browser: a desktop's native one would speak the system's
    // language, not the installer's castellano.
    d.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (plataforma::ejecutarModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const QString r = d.selectedFiles().constFirst();
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

} // namespace colocador
