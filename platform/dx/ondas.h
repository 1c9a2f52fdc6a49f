#pragma once
// Wave lists: named sounds loaded from our `.dxw` files (format in
// README.md), played through a player the program chooses; the silent
// player stands in where there is no audio device.

#include "platform/dx/listaimagenes.h" // ResultadoCarga

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dx {

struct Onda {
    QString nombre;
    bool bucle = false;
    QByteArray datos; // a RIFF WAVE file
};

class ListaOndas final {
public:
    ResultadoCarga cargar(const QString& ruta);
    ResultadoCarga cargarDatos(const QByteArray& datos, const QString& nombreFichero);
    void anadir(Onda onda) { ondas_.push_back(std::move(onda)); }
    const Onda* buscar(const QString& nombre) const; // without regard to case
    int cantidad() const { return static_cast<int>(ondas_.size()); }
    QByteArray serializar() const;

private:
    std::vector<Onda> ondas_;
};

inline constexpr int MaxOndasLista = 256;
inline constexpr std::uint32_t MaxBytesOnda = 32u << 20;

class ReproductorOndas {
public:
    virtual ~ReproductorOndas() = default;
    // Starts the wave and returns at once; a new wave replaces one playing.
    // A wave that is not playable PCM (platform/wav.h) stays silent.
    virtual void reproducir(const Onda& onda) = 0;
    virtual void parar() = 0;
};

class ReproductorSilencioso final : public ReproductorOndas {
public:
    void reproducir(const Onda& onda) override {
        ultima = onda.nombre;
        ++veces;
    }
    void parar() override {}
    QString ultima;
    int veces = 0;
};

// Qt Multimedia; silent when no audio device can be used.
std::unique_ptr<ReproductorOndas> crearReproductorSistema();

} // namespace dx
