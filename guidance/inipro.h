#pragma once
// The initial vocational programmes browser. Until its screen lands: a
// plain form with the components the main screen's door shows.

#include "ui/navegacion.h"
#include "ui/provisional.h"

class TFIniPro final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit TFIniPro(ui::Servicios& s) : FormularioProvisional(s, "TFIniPro", 514, false) {}
    void FormCreate() override;
    // Opened by titles or by place, as the request says.
    void Abre(const ui::IrIniPro& p);
    QWidget* ListSelFp = nullptr;
    QWidget* BotLug = nullptr;
    QWidget* BotRetrocederFP = nullptr;
};
