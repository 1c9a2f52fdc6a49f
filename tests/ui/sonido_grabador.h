#pragma once
// A sound backend for tests: it records every file played (its name, and
// " esperando" when the caller waits), every loop and every stop, and says
// whether a loop is playing.

#include "platform/ui/sonido.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace prueba {

class SonidoGrabador final : public plataforma::Sonido {
public:
    void reproducir(const QString& ruta, bool esperar) override {
        ficheros.push_back(ruta.section(QLatin1Char('/'), -1) +
                           (esperar ? QStringLiteral(" esperando") : QString()));
    }
    void bucle(const QByteArray& wav) override {
        bucles.push_back(wav);
        sonando = true;
    }
    void pararBucle() override {
        ++paradas;
        sonando = false;
    }
    // How many times `fichero` was played and waited for.
    int esperados(const QString& fichero) const {
        return static_cast<int>(ficheros.count(fichero + QStringLiteral(" esperando")));
    }

    QStringList ficheros;
    std::vector<QByteArray> bucles;
    int paradas = 0;
    bool sonando = false;
};

} // namespace prueba
