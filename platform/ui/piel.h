#pragma once
// The skin: one look for every window and standard dialog of the main
// program (a warm sand-and-ivory palette, rounded bevelled buttons), and the
// application-wide hint pause, which Qt takes from the style (the
// environment's `pausaPista`).
//
// Also the font substitutions: the data and the screens name Windows faces;
// their metric twins from Debian stand in for them.

#include <QProxyStyle>

class QApplication;

namespace plataforma {

class EstiloPiel final : public QProxyStyle {
public:
    EstiloPiel();
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* retorno) const override;
};

// Installs the style, palette and style sheet on `app`.
void aplicarPiel(QApplication& app);

// "Arial", "Courier New", "Times New Roman" -> Liberation; "Comic Sans MS"
// -> Comic Neue. Any spelling of case.
void instalarSustitucionesFuentes();

} // namespace plataforma
