#pragma once
// The message sink of a running program: real message boxes, titled with
// the application's name so the student knows which program speaks.

#include "platform/mensajes.h"

namespace plataforma {

class SumideroCajas final : public SumideroMensajes {
public:
    void aviso(const QString& texto) override;
    void error(const QString& texto) override;
};

} // namespace plataforma
