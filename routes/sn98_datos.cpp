#include "routes/sn98_datos.h"

#include "core/lugares.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sendalia {

namespace {

// A file that opened but cannot serve the screens that read it (empty, cut
// short, another file's bytes, numbers past every line) is reported as the
// missing file it amounts to, the way its loader reports a missing one.
enum class Clase { Primera, Segunda };

struct Fichero {
    const char* nombre;
    bool deIdioma;
    Clase clase;
};

// Every file the checks may blame, in the order they are read: the first
// of the second kind ends the reading, as its loader's error would have.
constexpr Fichero kFicheros[] = {
    {"carreran", true, Clase::Primera},   {"CARRERA", true, Clase::Primera},
    {"asignacarn", true, Clase::Primera}, {"OTROS", true, Clase::Primera},
    {"REQUISIT", true, Clase::Primera},   {"SALIDAS", true, Clase::Primera},
    {"CUALIDAD", true, Clase::Primera},   {"INTERES", true, Clase::Primera},
    {"GRUPOS", true, Clase::Primera},     {"FP", true, Clase::Primera},
    {"carreFP", true, Clase::Primera},    {"REQFP", true, Clase::Primera},
    {"asignacar", true, Clase::Primera},  {"asignafp", true, Clase::Primera},
    {"asignaot", true, Clase::Primera},   {"COMUNIDA", false, Clase::Primera},
    {"LUGAR", false, Clase::Segunda},     {"COMUINT", false, Clase::Segunda},
    {"LU1", false, Clase::Primera},       {"LU2", false, Clase::Primera},
    {"LU3", false, Clase::Primera},       {"LU4", false, Clase::Primera},
    {"datgru", false, Clase::Segunda},    {"datcarn", false, Clase::Segunda},
    {"datcar", false, Clase::Segunda},    {"datFPL", false, Clase::Segunda},
    {"datFPR", false, Clase::Segunda},    {"dobles", false, Clase::Primera},
    {"comarcas", false, Clase::Segunda},
};

const Fichero& fichero(std::string_view nombre) {
    for (const Fichero& f : kFicheros)
        if (nombre == f.nombre)
            return f;
    std::terminate(); // every name below is in the table
}

// Reports the files named, in their reading order.
class Faltas final {
public:
    void anota(std::string_view nombre) { faltan_.push_back(&fichero(nombre)); }
    void anotaSi(bool falta, std::string_view nombre) {
        if (falta)
            anota(nombre);
    }
    void informa() const {
        for (const Fichero& f : kFicheros) {
            if (std::find(faltan_.begin(), faltan_.end(), &f) == faltan_.end())
                continue;
            const std::string nombre = f.deIdioma ? NombreIdioma(f.nombre) : f.nombre;
            if (f.clase == Clase::Segunda)
                ErrorContenido(nombre);
            FaltaContenido(nombre);
        }
    }

private:
    std::vector<const Fichero*> faltan_;
};

// A line referred to by `linea` of a file of `lineas` lines that holds at
// most `capacidad`: past the capacity the referring file is wrong, past the
// lines the file referred to is short.
void referencia(Faltas& faltas, int linea, int lineas, int capacidad, std::string_view refiere,
                std::string_view referido) {
    if (linea > capacidad)
        faltas.anota(refiere);
    else if (linea < 1 || linea > lineas)
        faltas.anota(linea < 1 ? refiere : referido);
}

template <std::size_t N> bool registrosValidos(const std::array<RegIndices, N>& bloque) {
    for (std::size_t k = 1; k < N; ++k) {
        if (bloque[k].b[0] > 100)
            return false;
    }
    return true;
}

bool conTexto(const ListaCorta& lista, int n) {
    for (int i = 0; i < std::min(n, static_cast<int>(lista.size())); ++i)
        if (!EsBlanco(lista[static_cast<std::size_t>(i)].vista()))
            return true;
    return false;
}

// The weighting table holds only its four weights, in whole records: the
// last record of a file cut or padded part way is not the table.
bool ponderacionesValidas() {
    const qint64 tam = plataforma::leeFicheroDatos("ponde", {.mapeado = true}).datos().size();
    return tam % static_cast<qint64>(TablaPonderacionesT::bytesEnFichero) == 0 &&
           std::all_of(TablaPonderaciones.b.begin(), TablaPonderaciones.b.end(),
                       [](std::uint8_t p) { return p == 0 || p == 10 || p == 15 || p == 20; });
}

// The highest university, Grado and subject the weighting table weights:
// the lines its three lists must hold.
struct Ponderados {
    int universidades = 0, grados = 0, materias = 0;
};

Ponderados ponderados() {
    using T = TablaPonderacionesT;
    Ponderados p;
    for (int u = 1; u <= T::universidades; ++u)
        for (int d = 1; d <= T::grados; ++d)
            for (int m = 1; m <= T::materias; ++m)
                if (TablaPonderaciones.peso(u, d, m) != 0) {
                    p.universidades = std::max(p.universidades, u);
                    p.grados = std::max(p.grados, d);
                    p.materias = std::max(p.materias, m);
                }
    return p;
}

// Blocks read from the language files and their headings, for the checks.
struct BloquesLeidos {
    int carreraN = 0, carrera = 0, fp = 0, otras = 0;
    Encabezados grados, carreras, titulosFP, otros;
    int lineasFP = 0; // arts lines included
};

// A block file read whole (its shape is checked as it is read) whose
// headings are out of step with the list it belongs to: a list with a line
// more or less than the blocks is shifted; with as many lines, a heading or
// a line was changed, in either file.
void cotejaEncabezados(Faltas& f, const Encabezados& e, const TablaLineas& lista, int lineas,
                       std::string_view nombreLista, std::string_view nombreBloques) {
    if (e.empty() || lineas <= 0 || EncabezadosSon(e, lista, lineas))
        return;
    f.anota(nombreLista);
    if (e.size() == static_cast<std::size_t>(lineas))
        f.anota(nombreBloques);
}

// What the language files must hold for the screens that read them.
void compruebaIdioma(const BloquesLeidos& b) {
    Faltas f;
    bool ramas = NumCarreraN >= 1;
    for (int g = 1; g <= NumCarreraN; ++g)
        ramas = ramas && RamaCarreraN[static_cast<std::size_t>(g)] >= 1 &&
                RamaCarreraN[static_cast<std::size_t>(g)] <= 5;
    f.anotaSi(!ramas, "carreran"); // every Grado view is by branch
    // A Grado's block is headed by its line, whose branch digit is gone.
    cotejaEncabezados(f, b.grados, TablaCarreraN, NumCarreraN, "carreran", "asignacarn");
    f.anotaSi(NumCarrera < 1, "CARRERA");
    cotejaEncabezados(f, b.carreras, TablaCarrera, NumCarrera, "CARRERA", "asignacar");
    cotejaEncabezados(f, b.titulosFP, TablaFP, b.lineasFP, "FP", "asignafp");
    cotejaEncabezados(f, b.otros, TablaOtros, NumOtros, "OTROS", "asignaot");
    f.anotaSi(b.carreraN < std::min(NumCarreraN, MaxGrados), "asignacarn");
    f.anotaSi(NumOtros < 1, "OTROS");
    f.anotaSi(NumRequisit < 13, "REQUISIT"); // line 13 names the degree-type filter
    f.anotaSi(NumSalidas < 1, "SALIDAS");
    f.anotaSi(NumCualidades < 1, "CUALIDAD");
    f.anotaSi(NumIntereses < 1, "INTERES");
    f.anotaSi(NumGrupos < 1, "GRUPOS");
    f.anotaSi(NumFP < 1 || NumFamiliasFP < 1, "FP");
    f.anotaSi(NumCarreFP < 1, "carreFP");
    f.anotaSi(NumReqFP < 1, "REQFP");
    f.anotaSi(b.carrera < std::min(NumCarrera, MaxCarreras), "asignacar");
    f.anotaSi(b.fp < std::min(NumFP, static_cast<int>(TablaAsignaturasFP::bloques)), "asignafp");
    f.anotaSi(b.otras < std::min(NumOtros, static_cast<int>(TablaAsignaturasOtras::bloques)),
              "asignaot");
    f.informa();
}

// Each record of a binary table keeps within its capacity, and every line
// number it holds points at a line of the file it names.
void compruebaComunes() {
    Faltas f;
    const bool gru = registrosValidos(DatGruCualidades) && registrosValidos(DatGruIntereses);
    const bool carn = registrosValidos(DatCarnUniversidades) && registrosValidos(DatCarnNotas);
    bool car = registrosValidos(DatCarUniversidades) && registrosValidos(DatCarRequisitos) &&
               registrosValidos(DatCarNotas) && registrosValidos(DatCarSalidas);
    for (const RegIndices& r : DatCarGrupos)
        car = car && r.b[0] <= MaxGruposCarrera && r.b[10] <= MaxAfinesCarrera;
    bool fpl = true;
    for (const MatrizCentros& m : CentrosFP)
        for (const auto& fila : m.fila)
            fpl = fpl && fila[0] <= MaxCentrosTitulo;
    bool fpr = true;
    for (std::size_t t = 1; t <= TablasDatFPR::titulos; ++t)
        fpr = fpr && DatFPR.requisitos[t][0] < DatFPR.requisitos[t].size() &&
              DatFPR.tabla2[t][0] < DatFPR.tabla2[t].size() &&
              DatFPR.grupos[t][0] < DatFPR.grupos[t].size();
    f.anotaSi(!gru, "datgru");
    f.anotaSi(!carn, "datcarn");
    f.anotaSi(!car, "datcar");
    f.anotaSi(!fpl, "datFPL");
    f.anotaSi(!fpr, "datFPR");

    if (gru) {
        for (int g = 1; g <= MaxCarreras; ++g) {
            const auto k = static_cast<std::size_t>(g);
            if (!Items(DatGruCualidades[k]).empty() || !Items(DatGruIntereses[k]).empty())
                referencia(f, g, NumGrupos, MaxGruposCuestionario, "datgru", "GRUPOS");
            for (int c : Items(DatGruCualidades[k]))
                referencia(f, c, NumCualidades, TablaLineas::capacidad, "datgru", "CUALIDAD");
            for (int i : Items(DatGruIntereses[k]))
                referencia(f, i, NumIntereses, TablaLineas::capacidad, "datgru", "INTERES");
        }
    }
    if (carn) {
        for (int g = 1; g <= MaxGrados; ++g) {
            const auto unis = Items(DatCarnUniversidades[static_cast<std::size_t>(g)]);
            if (!unis.empty())
                referencia(f, g, NumCarreraN, MaxGrados, "datcarn", "carreran");
            for (int u : unis)
                referencia(f, u, NumLugar, TablaLineas::capacidad, "datcarn", "LUGAR");
        }
    }
    if (car) {
        const int conExtras = NumCarrera + LineasExtraCarrera;
        for (int d = 1; d <= MaxCarreras; ++d) {
            const auto k = static_cast<std::size_t>(d);
            if (!Items(DatCarUniversidades[k]).empty())
                referencia(f, d, NumCarrera, MaxCarreras, "datcar", "CARRERA");
            for (int u : Items(DatCarUniversidades[k]))
                referencia(f, u, NumLugar, TablaLineas::capacidad, "datcar", "LUGAR");
            for (int r : Items(DatCarRequisitos[k]))
                referencia(f, r, NumRequisit, TablaLineas::capacidad, "datcar", "REQUISIT");
            for (int s : Items(DatCarSalidas[k]))
                referencia(f, s, NumSalidas, TablaLineas::capacidad, "datcar", "SALIDAS");
            for (int g : GruposDeCarrera(DatCarGrupos[k]))
                referencia(f, g, NumGrupos, MaxGruposCuestionario, "datcar", "GRUPOS");
            for (int a : AfinesDeCarrera(DatCarGrupos[k]))
                referencia(f, a, conExtras, MaxCarreras + LineasExtraCarrera, "datcar", "CARRERA");
        }
    }
    if (fpl) {
        const int lineasLU[] = {0, NumLU1, NumLU2, NumLU3, NumLU4};
        const char* const nombresLU[] = {"", "LU1", "LU2", "LU3", "LU4"};
        for (std::size_t i = 1; i <= 4; ++i)
            for (int t = 1; t <= static_cast<int>(MatrizCentros::filas); ++t) {
                const auto centros = CentrosDeTitulo(CentrosFP[i], t);
                if (!centros.empty())
                    referencia(f, t, NumFP, MatrizCentros::filas, "datFPL", "FP");
                for (int c : centros)
                    referencia(f, c, lineasLU[i], TablaLineas::capacidad, "datFPL", nombresLU[i]);
            }
    }
    if (fpr) {
        for (int t = 1; t <= static_cast<int>(TablasDatFPR::titulos); ++t) {
            for (int r : RequisitosFP(t))
                referencia(f, r, NumReqFP, TablaLineas::capacidad, "datFPR", "REQFP");
            for (int g : GruposFP(t))
                referencia(f, g, NumGrupos, MaxGruposCuestionario, "datFPR", "GRUPOS");
        }
    }
    for (int g = 1; g <= std::min(NumDobles, 200); ++g) {
        const auto k = static_cast<std::size_t>(g);
        for (int j = 1; j <= std::min(CifraDobles[k][0], 25); ++j)
            for (int d : {PrimeraCarreraDobles[k][static_cast<std::size_t>(j)],
                          SegundaCarreraDobles[k][static_cast<std::size_t>(j)]})
                referencia(f, d, NumCarrera, MaxCarreras, "dobles", "CARRERA");
    }
    f.informa();
}

// A file of the common step that cannot serve, reported right after it is
// read, as a loader would.
void exige(bool sirve, std::string_view nombre) {
    Faltas f;
    f.anotaSi(!sirve, nombre);
    f.informa();
}

} // namespace

void CargaDatosIdioma() {
    CargaFicherosIdioma();
    if (Terminar)
        return;
    PreparaDatosIdioma();
}

void CargaFicherosIdioma() {
    CargaPonderaciones("ponde");
    if (!ponderacionesValidas())
        ErrorContenido("ponde");
    const Ponderados p = ponderados();
    CargaListaCorta("uniP", UniversidadesP, NumUniversidadesP);
    if (!conTexto(UniversidadesP, NumUniversidadesP) || NumUniversidadesP < p.universidades)
        ErrorContenido("uniP");
    CargaListaCorta("gradosp", GradosP, NumGradosP);
    SeparaRamasGradosP();
    // The bridge lists the weighting Grados by branch.
    if (!conTexto(GradosP, NumGradosP) || NumGradosP < p.grados ||
        !std::all_of(RamaGradoP.begin(), RamaGradoP.begin() + std::max(NumGradosP, 0),
                     [](int rama) { return rama >= 1 && rama <= 5; }))
        ErrorContenido("gradosp");
    CargaListaCorta(NombreIdioma("materiasp"), MateriasP, NumMateriasP);
    if (!conTexto(MateriasP, NumMateriasP) || NumMateriasP < p.materias)
        ErrorContenido(NombreIdioma("materiasp"));

    int lineasCarrera = 0;
    CargaLista(NombreIdioma("carreran"), TablaCarreraN, NumCarreraN, AnchoLista,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("CARRERA"), TablaCarrera, lineasCarrera, AnchoLista,
               FormaFichero::ExigirLlenas);
    NumCarrera = std::clamp(lineasCarrera - LineasExtraCarrera, 0, MaxCarreras);
    BloquesLeidos bloques;
    bloques.carreraN =
        CargaAsignaCarN(NombreIdioma("asignacarn"), FormaFichero::Exigir, &bloques.grados);
    CargaLista(NombreIdioma("OTROS"), TablaOtros, NumOtros, AnchoLista, FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("REQUISIT"), TablaRequisit, NumRequisit, AnchoLista,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("SALIDAS"), TablaSalidas, NumSalidas, AnchoLista,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("CUALIDAD"), TablaCualidades, NumCualidades, AnchoCampo,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("INTERES"), TablaIntereses, NumIntereses, AnchoCampo,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("GRUPOS"), TablaGrupos, NumGrupos, AnchoLista,
               FormaFichero::ExigirLlenas);
    CargaLista(NombreIdioma("FP"), TablaFP, NumFP, AnchoCampo, FormaFichero::Exigir);
    bloques.lineasFP = NumFP;
    NumFP = LineasListadas(TablaFP, NumFP, LineaArtesFP);
    CargaListaMarcada(NombreIdioma("FP"), FamiliasFP, NumFamiliasFP, LineasFamiliasFP, AnchoCampo);
    CargaLista(NombreIdioma("carreFP"), TablaCarreFP, NumCarreFP, AnchoLista, FormaFichero::Exigir);
    CargaLista(NombreIdioma("REQFP"), TablaReqFP, NumReqFP, AnchoLista, FormaFichero::ExigirLlenas);
    bloques.carrera =
        CargaAsignaCar(NombreIdioma("asignacar"), FormaFichero::Exigir, &bloques.carreras);
    bloques.fp = CargaAsignaturas(NombreIdioma("asignafp"), AsignaturasFP, FormaFichero::Exigir,
                                  &bloques.titulosFP);
    bloques.otras =
        CargaAsignaOtras(NombreIdioma("asignaot"), FormaFichero::Exigir, &bloques.otros);
    SeparaRamasCarreraN();
    compruebaIdioma(bloques);
}

void PreparaDatosIdioma() {
    NumFamiliasGrupo1 = CuentaFamiliasGrupo1(FamiliasFP, NumFamiliasFP);
    PonEncabezados();
    ClasificaTiposCarrera();
}

void CargaDatosComunes() {
    constexpr int kRegiones = 19;
    CargaLista("COMUNIDA", TablaComunida, NumComunida, AnchoLista - 7, FormaFichero::ExigirLlenas);
    exige(NumComunida >= kRegiones, "COMUNIDA");
    CargaLugar("LUGAR", NumLugar, FormaFichero::ExigirLlenas);
    bool regiones = NumLugar >= 1;
    for (int k = 1; k <= NumLugar; ++k)
        regiones = regiones && RegionLugar[static_cast<std::size_t>(k)] >= 1 &&
                   RegionLugar[static_cast<std::size_t>(k)] <= kRegiones;
    exige(regiones, "LUGAR"); // the universities are listed by region
    CargaComuInt("COMUINT", NumComuInt, FormaFichero::ExigirLlenas);
    exige(NumComuInt >= kRegiones, "COMUINT");
    CargaCentros("LU1", TablaLU1, CodigosLU1, NumLU1, FormaFichero::ExigirLlenas);
    CargaCentros("LU2", TablaLU2, CodigosLU2, NumLU2, FormaFichero::ExigirLlenas);
    CargaCentros("LU3", TablaLU3, CodigosLU3, NumLU3, FormaFichero::ExigirLlenas);
    CargaCentros("LU4", TablaLU4, CodigosLU4, NumLU4, FormaFichero::ExigirLlenas);
    CargaDatGru("datgru");
    CargaDatCarn("datcarn");
    CargaDatCar("datcar");
    CargaDatFPL("datFPL");
    CargaDatFPR("datFPR");
    CargaDobles("dobles", NumDobles, FormaFichero::ExigirLlenas);
    bool parejas = false; // the list shows the degrees that pair up
    // A university named twice is a file run on past its end.
    std::vector<std::string_view> universidades;
    for (int g = 1; g <= std::min(NumDobles, 200); ++g) {
        parejas = parejas || CifraDobles[static_cast<std::size_t>(g)][0] > 0;
        universidades.push_back(NombresDobles[static_cast<std::size_t>(g)].vista());
    }
    std::sort(universidades.begin(), universidades.end());
    exige(parejas &&
              std::adjacent_find(universidades.begin(), universidades.end()) == universidades.end(),
          "dobles");
    constexpr int kComarcasMapa = 41;
    const int enSuSitio = CargaComarcas("comarcas", NumComarcas, 20, FormaFichero::ExigirLlenas);
    // After "mal" the file has been told; the Barcelona areas follow the map's.
    if (enSuSitio >= 0)
        exige(enSuSitio == kComarcasMapa && NumComarcas > kComarcasMapa, "comarcas");
    compruebaComunes();
}

void CargaZonasYCodigos() {
    CalculaCodigosArea();
    if (CargaComarcasM("comarcasm", NumComarcasM, 25, FormaFichero::ExigirLlenas) &&
        NumComarcasM < 1)
        ErrorContenido("comarcasm");
}

namespace {

// What reading ahead leaves for the explorer's step, kept in the read-ahead
// store until then.
struct Adelantados {
    Leidos ficherosIdioma;
    std::optional<Leidos> comunes; // not read after an error or an end asked for
};

void LeeAdelantados(Adelantados& a) {
    a.ficherosIdioma = LeeAparte(CargaFicherosIdioma);
    // The start-up reads no further after either. The common files'
    // checks may name a language file.
    if (!a.ficherosIdioma.error && !a.ficherosIdioma.terminar)
        a.comunes = LeeAparte(CargaDatosComunes);
}

} // namespace

void AdelantaDatosExplorador(const Idioma& idioma) {
    // Read here: the caller made this thread for them.
    adelanto::Lee(adelanto::clave(LeeAdelantados), adelanto::lectura(LeeAdelantados),
                  adelanto::fabrica<Adelantados>(), idioma);
}

void CargaDatosExplorador(EtapaExplorador& etapa) {
    // Taken now: a start that stops before them must not hand them on
    // later. None when read for another language.
    std::optional<adelanto::Leido> leido = adelanto::Toma(adelanto::clave(LeeAdelantados));
    // Its files leave their messages, end and error in its two parts; a
    // reading cut short outside them (no memory left) is read again here.
    Adelantados* a =
        leido && !leido->leidos.error ? static_cast<Adelantados*>(leido->datos.get()) : nullptr;
    etapa = EtapaExplorador::Ninguna;
    if (a) {
        Entrega(a->ficherosIdioma);
        if (!Terminar)
            PreparaDatosIdioma();
    } else {
        CargaDatosIdioma();
    }
    if (Terminar)
        return;
    etapa = EtapaExplorador::Idioma;
    if (a && a->comunes)
        Entrega(*a->comunes);
    else
        CargaDatosComunes();
    etapa = EtapaExplorador::Comunes;
    CargaZonasYCodigos();
    etapa = EtapaExplorador::Completa;
}

} // namespace sendalia
