#include "routes/sn98_datos.h"

#include "core/lugares.h"
#include "platform/mensajes.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace sendalia {

namespace {

// The language folder of files read ahead, on their own thread.
struct IdiomaDelHilo {
    bool usa;
    std::string carpeta;
};
thread_local const IdiomaDelHilo* idiomaDelHilo = nullptr;

} // namespace

std::string NombreIdioma(std::string_view nombre) {
    const bool usa = idiomaDelHilo ? idiomaDelHilo->usa : UsaCarpetaIdioma;
    const std::string& carpeta = idiomaDelHilo ? idiomaDelHilo->carpeta : CarpetaIdioma;
    return usa ? carpeta + std::string(nombre) : std::string(nombre);
}

void CargaDatosIdioma() {
    CargaFicherosIdioma();
    if (Terminar)
        return;
    PreparaDatosIdioma();
}

void CargaFicherosIdioma() {
    CargaPonderaciones("ponde");
    CargaListaCorta("uniP", UniversidadesP, NumUniversidadesP);
    CargaListaCorta("gradosp", GradosP, NumGradosP);
    SeparaRamasGradosP();
    CargaListaCorta(NombreIdioma("materiasp"), MateriasP, NumMateriasP);

    int lineasCarrera = 0;
    CargaLista(NombreIdioma("carreran"), TablaCarreraN, NumCarreraN, AnchoLista);
    CargaLista(NombreIdioma("CARRERA"), TablaCarrera, lineasCarrera, AnchoLista);
    NumCarrera = std::clamp(lineasCarrera - LineasExtraCarrera, 0, MaxCarreras);
    CargaAsignaCarN(NombreIdioma("asignacarn"));
    CargaLista(NombreIdioma("OTROS"), TablaOtros, NumOtros, AnchoLista);
    CargaLista(NombreIdioma("REQUISIT"), TablaRequisit, NumRequisit, AnchoLista);
    CargaLista(NombreIdioma("SALIDAS"), TablaSalidas, NumSalidas, AnchoLista);
    CargaLista(NombreIdioma("CUALIDAD"), TablaCualidades, NumCualidades, AnchoCampo);
    CargaLista(NombreIdioma("INTERES"), TablaIntereses, NumIntereses, AnchoCampo);
    CargaLista(NombreIdioma("GRUPOS"), TablaGrupos, NumGrupos, AnchoLista);
    CargaLista(NombreIdioma("FP"), TablaFP, NumFP, AnchoCampo);
    CargaListaMarcada(NombreIdioma("FP"), FamiliasFP, NumFamiliasFP, LineasFamiliasFP, AnchoCampo);
    CargaLista(NombreIdioma("carreFP"), TablaCarreFP, NumCarreFP, AnchoLista);
    CargaLista(NombreIdioma("REQFP"), TablaReqFP, NumReqFP, AnchoLista);
    CargaAsignaCar(NombreIdioma("asignacar"));
    CargaAsignaturas(NombreIdioma("asignafp"), AsignaturasFP);
    CargaAsignaOtras(NombreIdioma("asignaot"));
    SeparaRamasCarreraN();
}

void PreparaDatosIdioma() {
    NumFamiliasGrupo1 = CuentaFamiliasGrupo1(FamiliasFP, NumFamiliasFP);
    PonEncabezados();
    ClasificaTiposCarrera();
}

void CargaDatosComunes() {
    CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7);
    CargaLugar("LUGAR", NumLugar);
    CargaComuInt("COMUINT", NumComuInt);
    CargaCentros("LU1", TablaLU1, CodigosLU1, NumLU1);
    CargaCentros("LU2", TablaLU2, CodigosLU2, NumLU2);
    CargaCentros("LU3", TablaLU3, CodigosLU3, NumLU3);
    CargaCentros("LU4", TablaLU4, CodigosLU4, NumLU4);
    CargaDatGru("datgru");
    CargaDatCarn("datcarn");
    CargaDatCar("datcar");
    CargaDatFPL("datFPL");
    CargaDatFPR("datFPR");
    CargaDobles("dobles", NumDobles);
    CargaComarcas("comarcas", NumComarcas, 20);
}

void CargaZonasYCodigos() {
    CalculaCodigosArea();
    CargaComarcasM("comarcasm", NumComarcasM, 25);
}

EtapaExplorador EtapaDatosExplorador = EtapaExplorador::Ninguna;

namespace {

// What reading some files ahead left to hand on.
struct Leidos {
    plataforma::SumideroGrabador mensajes;
    bool terminar = false;
    std::exception_ptr error;
};

// Runs `carga` keeping its messages, its request to end and its error.
template <typename F> Leidos lee(F carga) {
    Leidos l;
    const plataforma::SumideroDelHilo aqui(&l.mensajes);
    const TerminarDelHilo terminar;
    try {
        carga();
    } catch (...) {
        l.error = std::current_exception();
    }
    l.terminar = terminar.pedido();
    return l;
}

struct Adelantados {
    IdiomaDelHilo idioma;
    Leidos ficherosIdioma;
    std::optional<Leidos> comunes; // not read after an error or an end asked for
};
std::optional<Adelantados> adelantados;

// As if the files were read here: the messages in their order, then the
// request to end, then the error that stopped the reading.
void entrega(Leidos& c) {
    for (const auto& m : c.mensajes.mensajes) {
        if (m.esError)
            plataforma::mostrarError(m.texto);
        else
            plataforma::mostrarMensaje(m.texto);
    }
    if (c.terminar)
        Terminar = true;
    if (c.error)
        std::rethrow_exception(c.error);
}

} // namespace

void AdelantaDatosExplorador(bool usaCarpetaIdioma, const std::string& carpetaIdioma) {
    Adelantados a{{usaCarpetaIdioma, carpetaIdioma}, {}, std::nullopt};
    idiomaDelHilo = &a.idioma;
    a.ficherosIdioma = lee(CargaFicherosIdioma);
    idiomaDelHilo = nullptr;
    // The start-up reads no further after either.
    if (!a.ficherosIdioma.error && !a.ficherosIdioma.terminar)
        a.comunes = lee(CargaDatosComunes);
    adelantados = std::move(a);
}

void CargaDatosExplorador() {
    // Taken now: a start that stops before them must not hand them on later.
    std::optional<Adelantados> a = std::exchange(adelantados, std::nullopt);
    if (a && (a->idioma.usa != UsaCarpetaIdioma ||
              (UsaCarpetaIdioma && a->idioma.carpeta != CarpetaIdioma)))
        a.reset(); // read for another language
    EtapaDatosExplorador = EtapaExplorador::Ninguna;
    if (a) {
        entrega(a->ficherosIdioma);
        if (!Terminar)
            PreparaDatosIdioma();
    } else {
        CargaDatosIdioma();
    }
    if (Terminar)
        return;
    EtapaDatosExplorador = EtapaExplorador::Idioma;
    if (a && a->comunes)
        entrega(*a->comunes);
    else
        CargaDatosComunes();
    EtapaDatosExplorador = EtapaExplorador::Comunes;
    CargaZonasYCodigos();
    EtapaDatosExplorador = EtapaExplorador::Completa;
}

} // namespace sendalia
