#pragma once
// The professional certificates browser. Until its screen lands: a plain
// form.

#include "ui/provisional.h"

class TCertifica final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit TCertifica(ui::Servicios& s) : FormularioProvisional(s, "TCertifica", 587, false) {}
};
