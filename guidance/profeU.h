#pragma once
// The professions questionnaire. Until its screen lands: a plain form.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class Tprofe final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit Tprofe(ui::Servicios& s) : FormularioProvisional(s, "Tprofe", 622, false) {}
    void BotCuestioClick() {}
    void Abre(const ui::IrProfesiones&) { BotCuestioClick(); }
};
