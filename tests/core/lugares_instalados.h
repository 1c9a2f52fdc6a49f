#pragma once
// The place and centre tables of the generated installation, loaded as the
// screens load them, for the tests and the benchmark of the listings.

#include "core/adelanto.h"
#include "core/lugares.h"

#include "platform/ficheros.h"

#include <QByteArray>
#include <QFile>
#include <QPoint>

#include <string>

namespace prueba {

// Reads the files of the installation folder in use, the title lists in
// the language in use; `Terminar` tells whether one failed.
inline void CargaLugaresInstalados() {
    using namespace sendalia;
    Terminar = false;
    RepiteInicializaEnlace();
    CargaCodigos();
    CargaLista(NombreIdioma("FP"), TablaFP, NumFP, AnchoCampo);
    CargaLista(NombreIdioma("FP2"), TablaFP2, NumFP2, AnchoCampo);
    NumFP = LineasListadas(TablaFP, NumFP, LineaArtesFP);
    NumFP2 = LineasListadas(TablaFP2, NumFP2, LineaArtesFP2);
    CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7);
    CargaComarcas("comarcas", NumComarcas, 20);
    CargaComarcasM("comarcasm", NumComarcasM, 25);
    TablaLineas* tablas[] = {&TablaLU1, &TablaLU2, &TablaLU3, &TablaLU4};
    CodigosCentros* codigos[] = {&CodigosLU1, &CodigosLU2, &CodigosLU3, &CodigosLU4};
    int* cuentas[] = {&NumLU1, &NumLU2, &NumLU3, &NumLU4};
    for (std::size_t d = 0; d < 4; ++d)
        CargaCentros("LU" + std::to_string(d + 1), *tablas[d], *codigos[d], *cuentas[d]);
    CargaDatFPL2("datFPL2");
    QFile f(plataforma::resolverRuta(std::string_view("datFPL")));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray fpl = f.readAll();
        if (static_cast<std::size_t>(fpl.size()) == 4 * MatrizCentros::bytesEnFichero)
            for (std::size_t i = 1; i <= 4; ++i)
                DecodificaMatrizCentros(fpl.constData() + (i - 1) * MatrizCentros::bytesEnFichero,
                                        CentrosFP[i]);
    }
    IndexaCentrosFP();
    CalculaCodigosArea();
}

// A point of the map of Spain (from 1, as the click handler takes it)
// inside `region`; (0, 0) when the grid has none.
inline QPoint PuntoDeRegion(int region) {
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 196; ++y)
            if (sendalia::RejillaEspana[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ==
                region)
                return {x, y};
    return {};
}

// The pointer over region `region` of the map of Spain of screen `f`.
template <class F> void ApuntaRegion(F& f, int region) {
    const QPoint p = PuntoDeRegion(region);
    f.mapaMouseMove(p.x(), p.y());
}

// The source of a place's listing on a screen and its centres.
inline int CentrosDeLugarEn(sendalia::Variante p, const sendalia::LugaresRegion& l, int lugar,
                            sendalia::CentrosDeLugar& c) {
    using namespace sendalia;
    const CodigoLugar codigo = CodigoDeLugar(p, l.primerCodigo, lugar);
    c.reuneLugar(p, FuenteDe(p, codigo.fichero()), codigo.letra);
    return c.num();
}

// The listing of titles of place `lugar` of `l` on screen `p`, as the
// screen asks for it.
inline sendalia::ResultadoListado ListadoDeLugar(sendalia::Variante p,
                                                 const sendalia::LugaresRegion& l, int lugar) {
    using namespace sendalia;
    static CentrosDeLugar c;
    static TitulosPorFila tituloDeFila;
    static TablaImpresion col0, col1;
    CentrosDeLugarEn(p, l, lugar, c);
    const CodigoLugar codigo = CodigoDeLugar(p, l.primerCodigo, lugar);
    return ListaTitulosDeLugar(p, FuenteDe(p, codigo.fichero()), c, 1, 0, col0, col1, tituloDeFila);
}

// The place whose listing has most lines, over both screens.
struct LugarMayor {
    sendalia::Variante pantalla = sendalia::Variante::Explorador;
    int region = 0, lugar = 0, lineas = 0;
};

// Lists every place of every region on both screens, calling `visto` with
// each result; returns the place with the longest listing.
template <class F> LugarMayor RecorreListadosDeLugar(F visto) {
    using namespace sendalia;
    LugarMayor mayor;
    LugaresRegion l;
    for (Variante p : {Variante::Explorador, Variante::GradoMedio})
        for (int r = 1; r <= NumRegiones; ++r) {
            LugaresDeRegion(r, l);
            for (int i = 1; i <= l.num; ++i) {
                const ResultadoListado res = ListadoDeLugar(p, l, i);
                visto(p, r, i, res);
                if (res.n > mayor.lineas)
                    mayor = {p, r, i, res.n};
            }
        }
    return mayor;
}

} // namespace prueba
