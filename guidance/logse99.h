#pragma once
// The itinerary screen. Until its screen lands: a plain form with the
// components the main screen's doors set.

#include "core/provisional.h"

class QPushButton;

class TForm2 final : public FormularioProvisional {
    Q_OBJECT
public:
    TForm2() : FormularioProvisional("TForm2", 21, false) {}
    void FormCreate() override;
    void BotItinerariosClick() {}

    QPushButton* BotItinerarios = nullptr;
    QPushButton* BotExplica = nullptr;
    QPushButton* botCuestio = nullptr;
    QWidget* degradeIti = nullptr;
};
