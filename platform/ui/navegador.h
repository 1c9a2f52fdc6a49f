#pragma once
// The shell's "open" of a web address: the desktop's browser, started
// through xdg-open where there is one, else through Qt's own search for a
// browser. Either way the start can fail (no browser installed, none that
// xdg-open knows): the caller hears of it, so it can tell the user instead
// of leaving the reason on the terminal.

#include <QUrl>

#include <functional>

namespace plataforma {

// Starts a browser on `url`. `siNoAbre` runs, once, when no browser could
// be started: at once, or when xdg-open ends with a failure.
void abreEnNavegador(const QUrl& url, std::function<void()> siNoAbre);

} // namespace plataforma
