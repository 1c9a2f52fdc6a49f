#pragma once
// A display for tests: it lists `modos_`, starts in `actual_` and records
// every mode applied; with `acepta` false it refuses them all.

#include "platform/ui/modopantalla.h"

#include <vector>

namespace prueba {

class PantallaFalsa final : public plataforma::ServicioModos {
public:
    plataforma::ModoPantalla actual() const override { return actual_; }
    std::vector<plataforma::ModoPantalla> modos() const override { return modos_; }
    bool aplicar(const plataforma::ModoPantalla& m) override {
        aplicados.push_back(m);
        if (!acepta)
            return false;
        actual_ = m;
        return true;
    }
    bool acepta = true;
    plataforma::ModoPantalla actual_;
    std::vector<plataforma::ModoPantalla> modos_;
    std::vector<plataforma::ModoPantalla> aplicados;
};

} // namespace prueba
