#include "menu/creacion.h"

#include "core/bitmapstema.h"
#include "menu/escenario.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/imagenes.h"

#include <map>

#include <algorithm>

namespace menu {

namespace {

// The figure walks in from x 100 at y 235, 10 pixels a tick.
constexpr int kFiguraX = 100;
constexpr int kFiguraY = 235;
constexpr int kPasoFigura = 10;

} // namespace

namespace {

// Filled on the reading thread, read after it was joined.
std::map<std::string, QImage>& adelantadas() {
    static std::map<std::string, QImage> m;
    return m;
}

} // namespace

void AdelantaImagenes(const PlanCreacion& plan) {
    auto lee = [](const char* fichero) {
        QImage i = plataforma::leerBmp24(plataforma::resolverRuta(std::string_view(fichero)));
        if (!i.isNull())
            adelantadas()[fichero] = std::move(i);
    };
    for (const ImagenTema& i : plan.imagenes)
        lee(i.fichero);
    lee("heli.bmp");
}

QImage TomaImagenAdelantada(const char* fichero) {
    const auto it = adelantadas().find(fichero);
    if (it == adelantadas().end())
        return {};
    QImage i = std::move(it->second);
    adelantadas().erase(it);
    return i;
}

PlanCreacion PlanificaCreacion(const plataforma::Ajustes& ajustes, const QStringList& parametros) {
    using namespace sendalia;
    PlanCreacion plan;
    plan.config = LeeAjustesInstalacion(ajustes);
    const char letraInstalacion = plan.config.LetraTema;
    AplicaLineaOrdenes(plan.config, parametros);
    plan.tema = &TemaElegido(plan.config.LetraTema, letraInstalacion);
    plan.config.LetraTema = plan.tema->letra;
    const Tema& t = *plan.tema;
    plan.imagenes = {
        {"mapa", &BitmapMapa, true},         {"mapac", &BitmapMapaC, true},
        {"mapam", &BitmapMapaM, true},       {t.suelo, &BitmapSuelo, true},
        {t.rotulo, &BitmapRotulo, true},     {t.marcoDer, &BitmapMarcoDer, true},
        {t.marcoIzq, &BitmapMarcoIzq, true}, {t.parte, &BitmapParte, true},
        {t.imagen, &BitmapTema, true},
    };
    if (std::string_view(t.marcoIzq) == t.marcoDer)
        std::erase_if(plan.imagenes,
                      [](const ImagenTema& i) { return i.destino == &BitmapMarcoIzq; });
    return plan;
}

bool SondeaListasEscena(char letra, const std::function<bool(const std::string&)>& existe) {
    const escena::TemaEscena* pack = escena::temaPorLetra(letra);
    if (!pack)
        return false;
    bool presentes = true;
    for (const QString& lista : {QString::fromLatin1(escena::kListaComun), pack->listaSprites,
                                 pack->listaDecoracion, pack->listaOndas}) {
        if (!lista.isEmpty())
            presentes = existe(lista.toStdString()) && presentes;
    }
    return presentes;
}

Modo DecideModo(bool animacionActiva, bool hayEscena) {
    return animacionActiva && hayEscena ? Modo::Animado : Modo::Estatico;
}

QPoint PosicionVentana(const QRect& area, QSize ventana) {
    return {area.left() + std::max(0, (area.width() - ventana.width()) / 2),
            area.top() + std::max(0, (area.height() - ventana.height()) / 2)};
}

CuadroFigura PasoFigura(int& paso, int& fotograma, int cuadros) {
    CuadroFigura c;
    c.en = QPoint(kFiguraX + kPasoFigura * paso, kFiguraY);
    c.fotograma = cuadros > 0 ? fotograma % cuadros : 0;
    ++paso;
    ++fotograma;
    if (fotograma == 6 && c.en.x() < 220)
        fotograma = 0;
    c.parada = fotograma == 8;
    return c;
}

CuadroPuerta PasoPuerta(QPoint puerta, int& paso, int& fotograma) {
    CuadroPuerta c;
    c.en = QPoint(puerta.x(), puerta.y() - 10 * paso);
    c.fotograma = std::min(fotograma, 4);
    ++paso;
    ++fotograma;
    c.ultimo = fotograma > 4;
    return c;
}

std::optional<QRect> PasoZoom(int codigo, QSize parte, int& paso) {
    if (paso >= 100)
        return std::nullopt;
    paso += 10;
    const int c = codigo > 6 ? codigo - 5 : codigo;
    const int arriba = codigo > 6 ? 305 : 0;
    const int w = parte.width();
    const int h = parte.height();
    const int mitad = paso / 2;
    return QRect(QPoint((c - 1) * w - mitad, arriba),
                 QPoint(c * w + mitad - 1, arriba + h + paso - 1));
}

} // namespace menu
