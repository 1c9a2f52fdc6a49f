#pragma once
// The itinerary screen. Until its screen lands: a plain form with the
// components the main screen's doors set.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class QPushButton;

class TForm2 final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit TForm2(ui::Servicios& s) : FormularioProvisional(s, "TForm2", 21, false) {}
    void FormCreate() override;
    void BotItinerariosClick() {}
    // The route diagram, or the ESO questionnaire over its background.
    void Abre(const ui::IrItinerarios& p);

    QPushButton* BotItinerarios = nullptr;
    QPushButton* BotExplica = nullptr;
    QPushButton* botCuestio = nullptr;
    QWidget* degradeIti = nullptr;
};
