#pragma once
// The installer's modal dialogs behind one injectable service, so tests
// script the answers. Notices and error boxes go through the message sink
// of platform/mensajes.h.

#include <QString>
#include <optional>

class QWidget;

namespace colocador {

class ServicioDialogos {
public:
    virtual ~ServicioDialogos() = default;
    // The folder browser, opened on `inicial`; nothing when the user
    // cancels.
    virtual std::optional<QString> elegirCarpeta(QWidget* padre, const QString& titulo,
                                                 const QString& inicial) = 0;
};

// The real dialogs.
class DialogosQt final : public ServicioDialogos {
public:
    std::optional<QString> elegirCarpeta(QWidget* padre, const QString& titulo,
                                         const QString& inicial) override;
};

} // namespace colocador
