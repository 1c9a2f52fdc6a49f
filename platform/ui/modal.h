#pragma once
// Every modal dialog and question of the programs is run through here, so a
// headless test answers it instead of waiting for a click.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace plataforma {

// Shows `d` modally and returns its result, through the environment's
// runner (QDialog::exec by default).
int ejecutarModal(QDialog& d);

using EjecutorModal = std::function<int(QDialog&)>;

// A system question box (empty caption, question icon, Yes and No) after a
// beep; true on Yes.
bool preguntaSistema(const QString& texto, QWidget* padre = nullptr);

} // namespace plataforma
