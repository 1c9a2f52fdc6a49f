#pragma once
// The catalogue of titles by professional family. Until its screen lands:
// a plain form.

#include "ui/provisional.h"

class TFormCat final : public FormularioProvisional {
    Q_OBJECT
public:
    explicit TFormCat(ui::Servicios& s) : FormularioProvisional(s, "TFormCat", 103, false) {}
};
