#include "platform/mensajes.h"

#include "platform/entorno.h"

#include <QStringList>
#include <cstdio>

namespace plataforma {
namespace {

SumideroConsola& consola() {
    static SumideroConsola c;
    return c;
}

} // namespace

void SumideroConsola::aviso(const QString& texto) {
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

void SumideroConsola::error(const QString& texto) {
    std::fprintf(stderr, "Error: %s\n", texto.toLocal8Bit().constData());
}

QStringList SumideroGrabador::textos() const {
    QStringList l;
    for (const auto& m : mensajes)
        l << m.texto;
    return l;
}

namespace {
thread_local SumideroMensajes* delHilo = nullptr;
} // namespace

SumideroMensajes& sumidero() {
    if (delHilo)
        return *delHilo;
    SumideroMensajes* s = entorno().mensajes;
    return s ? *s : consola();
}

SumideroDelHilo::SumideroDelHilo(SumideroMensajes* s) : anterior_(delHilo) {
    delHilo = s;
}

SumideroDelHilo::~SumideroDelHilo() {
    delHilo = anterior_;
}

void mostrarMensaje(const QString& texto) {
    sumidero().aviso(texto);
}

void mostrarError(const QString& texto) {
    sumidero().error(texto);
}

} // namespace plataforma
