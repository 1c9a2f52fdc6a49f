#include "platform/dx/ondas.h"

#include "platform/dx/lectura.h"
#include "platform/moduloaudio.h"
#include "platform/wav.h"

#include <QFile>

namespace dx {

using detalle::Escritor;
using detalle::Lector;

ResultadoCarga ListaOndas::cargar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ondas_.clear();
        return {false, QStringLiteral("no se puede abrir %1").arg(ruta)};
    }
    return cargarDatos(f.readAll(), ruta);
}

ResultadoCarga ListaOndas::cargarDatos(const QByteArray& datos, const QString& nombreFichero) {
    ondas_.clear();
    auto fallo = [&](const QString& que) {
        ondas_.clear();
        return ResultadoCarga{false, QStringLiteral("%1: %2").arg(nombreFichero, que)};
    };
    Lector l(datos);
    QByteArray magia;
    std::uint16_t version = 0, cuenta = 0;
    if (!l.bytes(4, magia) || magia != "SDXW")
        return fallo(QStringLiteral("no es una lista de sonidos"));
    if (!l.u16(version) || version != 1)
        return fallo(QStringLiteral("versión desconocida"));
    if (!l.u16(cuenta) || cuenta > MaxOndasLista)
        return fallo(QStringLiteral("número de sonidos fuera de límites"));
    for (int i = 0; i < cuenta; ++i) {
        const QString reg = QStringLiteral("sonido %1").arg(i + 1);
        Onda o;
        std::uint8_t bucle = 0;
        std::uint32_t longitud = 0;
        if (!detalle::leerNombre(l, o.nombre))
            return fallo(reg + QStringLiteral(": nombre incorrecto"));
        if (!l.u8(bucle) || bucle > 1 || !l.u32(longitud))
            return fallo(reg + QStringLiteral(": cabecera cortada"));
        if (longitud > MaxBytesOnda || !l.bytes(longitud, o.datos))
            return fallo(reg + QStringLiteral(": datos fuera de límites"));
        if (!o.datos.startsWith("RIFF"))
            return fallo(reg + QStringLiteral(": no es un fichero WAVE"));
        o.bucle = bucle != 0;
        ondas_.push_back(std::move(o));
    }
    if (l.restantes() != 0)
        return fallo(QStringLiteral("datos sobrantes al final"));
    return {};
}

const Onda* ListaOndas::buscar(const QString& nombre) const {
    for (const auto& o : ondas_)
        if (o.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

QByteArray ListaOndas::serializar() const {
    Escritor e;
    e.bytes(QByteArrayLiteral("SDXW"));
    e.u16(1);
    e.u16(static_cast<std::uint16_t>(ondas_.size()));
    for (const auto& o : ondas_) {
        if (!detalle::escribirNombre(e, o.nombre))
            return {};
        e.u8(o.bucle ? 1 : 0);
        e.u32(static_cast<std::uint32_t>(o.datos.size()));
        e.bytes(o.datos);
    }
    return e.datos();
}

std::unique_ptr<ReproductorOndas> crearReproductorSistema() {
    using Crea = ReproductorOndas* (*)();
    const auto crea = reinterpret_cast<Crea>(plataforma::funcionAudio("sendalia_audio_ondas"));
    if (ReproductorOndas* r = crea ? crea() : nullptr)
        return std::unique_ptr<ReproductorOndas>(r);
    return std::make_unique<ReproductorSilencioso>();
}

} // namespace dx
