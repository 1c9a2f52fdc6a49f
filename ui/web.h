#pragma once
// A web address offered by a screen: opened in the desktop's browser, or,
// where no browser starts, a notice in the program's language with the
// address, so the student can type it elsewhere.

#include <QUrl>

#include <functional>

namespace ui {

// Starts a browser on an address and runs the second argument when none
// could be started (the platform's, or a test's).
using Navegador = std::function<void(const QUrl&, const std::function<void()>&)>;

// Opens `url` through `navegador` (empty: the platform's). An empty
// address opens nothing.
void AbrePaginaWeb(const QUrl& url, const Navegador& navegador = {});

// The notice shown when no browser starts: our own text, then the address.
QString AvisoSinNavegador(const QUrl& url);

} // namespace ui
