#pragma once
// Every modal dialog and question of the programs is run through here, so a
// headless test answers it instead of waiting for a click.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace plataforma {

// Shows `d` modally and returns its result, through the environment's
// runner (QDialog::exec by default, the dialog put on top first: without a
// window manager a window shown again keeps its old place in the stack,
// under every window made since).
int ejecutarModal(QDialog& d);

// Makes `ventana` transient for the window that holds `llamante`, so a
// window manager keeps it over that window; nothing without a caller.
void transitoriaDe(QWidget& ventana, const QWidget* llamante);

using EjecutorModal = std::function<int(QDialog&)>;

// A system question box (empty caption, question icon, Yes and No) after a
// beep; true on Yes.
bool preguntaSistema(const QString& texto, QWidget* padre = nullptr);

} // namespace plataforma
