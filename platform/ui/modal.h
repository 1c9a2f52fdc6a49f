#pragma once
// Every modal dialog and question of the programs is run through here, so a
// headless test answers it instead of waiting for a click.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace plataforma {

// Shows `d` modally and returns its result (QDialog::exec by default).
int ejecutarModal(QDialog& d);

// Replaces how modal dialogs run; an empty function restores exec(). Tests
// give a function that sets the dialog's state and returns the answer.
using EjecutorModal = std::function<int(QDialog&)>;
void establecerEjecutorModal(EjecutorModal ejecutor);

// A system question box (empty caption, question icon, Yes and No) after a
// beep; true on Yes.
bool preguntaSistema(const QString& texto, QWidget* padre = nullptr);

} // namespace plataforma
