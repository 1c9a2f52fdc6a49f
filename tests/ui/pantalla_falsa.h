#pragma once
// A display for tests: it lists `modos_`, starts in `actual_` and records
// every mode applied; with `acepta` false it refuses them all. With `dice`
// it also writes each mode it applies on standard error, for a test whose
// program ends before it can look.

#include "platform/ui/modopantalla.h"

#include <cstdio>
#include <vector>

namespace prueba {

class PantallaFalsa final : public plataforma::ServicioModos {
public:
    plataforma::ModoPantalla actual() const override { return actual_; }
    std::vector<plataforma::ModoPantalla> modos() const override { return modos_; }
    bool aplicar(const plataforma::ModoPantalla& m) override {
        aplicados.push_back(m);
        if (dice)
            std::fprintf(stderr, "aplicado %dx%d\n", m.ancho, m.alto);
        if (!acepta)
            return false;
        actual_ = m;
        return true;
    }
    bool acepta = true;
    bool dice = false;
    plataforma::ModoPantalla actual_;
    std::vector<plataforma::ModoPantalla> modos_;
    std::vector<plataforma::ModoPantalla> aplicados;
};

} // namespace prueba
