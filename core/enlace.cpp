// The shared tables, settings and flags, and the data layer's
// initialization.

#include "core/enlace.h"

#include "core/bitmapstema.h"
#include "platform/codigo1252.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "platform/imagenes.h"
#include "platform/mensajes.h"
#include "platform/paginas.h"

#include <QImage>
#include <optional>
#include <thread>
#include <utility>

namespace sendalia {

QImage BitmapMapa, BitmapMapaC, BitmapMapaM;
QImage BitmapSuelo, BitmapMarcoDer, BitmapMarcoIzq, BitmapParte, BitmapHeli;
QImage BitmapTema, BitmapRotulo;

TemaColores ColoresTema = ColoresTemaH;

TablaLineas TablaCarrera, TablaCarreraN, TablaFP, TablaRequisit, TablaSalidas, TablaReqFP,
    TablaComunida, TablaLugar, WebLugar, WebComunidad, TablaLU1, TablaLU2, TablaLU3, TablaLU4;
TablaLineas TablaInforma, TablaFP2, TablaFamiliasFP2;
TablaLineas TablaFpip, TablaIPmodulos;
TablaLineas TablaCertifica;
TablaLineas90 TablaCertificaH;

int NumCarrera = 0, NumCarreraN = 0, NumFP = 0, NumRequisit = 0, NumSalidas = 0, NumReqFP = 0,
    NumComunida = 0, NumLugar = 0, NumComuInt = 0;
int NumLU1 = 0, NumLU2 = 0, NumLU3 = 0, NumLU4 = 0;
int NumInforma = 0, NumFP2 = 0, NumFamiliasFP2 = 0;
int NumFpip = 0, NumIPmodulos = 0, NumCertifica = 0, NumCertificaH = 0;

TablaAsignaturasFP AsignaturasFP;
TablaAsignaturasGM AsignaturasGM;
TablaAsignaturasCarrera AsignaturasCarrera;
std::array<int, 201> DificultadCarrera{};
TablaAsignaturasCarreraN AsignaturasCarreraN;
TablaAsignaturasOtras AsignaturasOtras;

BloqueIndices200 DatCarRequisitos{}, DatCarSalidas{};
BloqueIndices300 DatCarnUniversidades{}, DatCarnNotas{}, DatCarnBloque2{}, DatCarnBloque4{},
    DatCarnBloque5{};
TablasDatFPR DatFPR;
MatrizCentros CentrosFPActual, CentrosFP2Actual;
MatricesCentros CentrosFP{}, CentrosFP2{};

std::array<Cadena<100>, 61> NombresComarcas{};
std::array<Cadena<2>, 61> CodigosComarcas{};
int NumComarcas = 0;
std::array<Cadena<100>, 101> NombresZonas{};
std::array<Cadena<2>, 101> CodigosZonas{};
std::array<std::array<int, 4>, 29> TernasZonas{};
int NumComarcasM = 0;
std::array<int, 1001> RegionLugar{};

std::array<Cadena<40>, 201> NombresDobles{};
std::array<int, 201> CodigosDobles{};
std::array<std::array<int, 26>, 201> CifraDobles{}, PrimeraCarreraDobles{}, SegundaCarreraDobles{};
int NumDobles = 0;

CodigosCentros CodigosLU1{}, CodigosLU2{}, CodigosLU3{}, CodigosLU4{};
std::array<Cadena<2>, 1001> ComarcaLU4{}, ZonaLU2{};

RegPuntos Puntos3;
RejillaMapaEspana RejillaEspana{};
RejillaMapaDetalle RejillaCataluna{}, RejillaMadrid{};

std::array<Cadena<2>, 65> TablaCodigos{};

const std::array<Rectangulo, 20> RectangulosRegion{{
    {},
    {69, 218, 131, 236},
    {153, 139, 164, 170},
    {71, 122, 99, 132},
    {204, 177, 233, 202},
    {167, 233, 236, 258},
    {106, 125, 120, 136},
    {106, 185, 144, 202},
    {80, 137, 110, 164},
    {179, 134, 202, 165},
    {63, 180, 86, 208},
    {41, 120, 67, 149},
    {125, 142, 142, 155},
    {106, 168, 122, 180},
    {139, 209, 157, 226},
    {143, 130, 149, 151},
    {158, 180, 174, 212},
    {126, 126, 134, 140},
    {78, 251, 91, 260},
    {130, 251, 144, 262},
}};

std::array<Cadena<30>, 10> LeyendaCertificados{};

std::string NombreCentro;
bool ModoEstatico = true;
int AjusteFuente = 0;
bool Terminar = false;
bool FaltanFicherosInicio = false;

bool ModoAsistente = false, IntroHelicoptero = false;

std::string NombreAlumno;
std::string NombreAlumnoInforme;

bool ResolucionCambiada = false;
int AnchoPantallaAnterior = 0, AltoPantallaAnterior = 0, BitsPantallaAnterior = 0;

QImage LogoCabecera;

namespace {

bool inicializado = false;

// What was read ahead: the logo, and whether the grids were read (only
// after the logo, as in place); read after the join.
std::jthread hiloRejillas;
std::optional<bool> rejillasAdelantadas;
QImage logoAdelantado;

// Copies the low byte of each "puntos3" integer into the three grids.
void copiaRejillas() {
    plataforma::mapeaPaginas(&RejillaEspana, sizeof RejillaEspana);
    plataforma::mapeaPaginas(&RejillaCataluna, sizeof RejillaCataluna);
    plataforma::mapeaPaginas(&RejillaMadrid, sizeof RejillaMadrid);
    for (std::size_t x = 1; x <= RegPuntos::filas; ++x) {
        const auto& fila = Puntos3.v[x];
        for (std::size_t y = 1; y <= 196; ++y)
            RejillaEspana[x][y] = static_cast<std::uint8_t>(fila[y] & 0xFF);
        for (std::size_t y = 1; y <= 220; ++y)
            RejillaCataluna[x][y] = static_cast<std::uint8_t>(fila[196 + y] & 0xFF);
        for (std::size_t y = 1; y <= 220; ++y)
            RejillaMadrid[x][y] = static_cast<std::uint8_t>(fila[416 + y] & 0xFF);
    }
}

bool leeRejillas() {
    try {
        CargaPuntos("puntos3");
        copiaRejillas();
        return true;
    } catch (const plataforma::ErrorES&) {
        return false;
    }
}

} // namespace

void AdelantaRejillas(std::function<void()> despues) {
    if (hiloRejillas.joinable())
        return;
    hiloRejillas = std::jthread([despues = std::move(despues)] {
        // The probe goes first: it decides how "puntos3" is opened.
        ExisteFichero("chica.bmp");
        logoAdelantado =
            plataforma::leerBmp24(plataforma::resolverRuta(std::string_view("chica.bmp")));
        if (!logoAdelantado.isNull())
            rejillasAdelantadas = leeRejillas();
        if (despues)
            despues();
    });
}

void RepiteInicializaEnlace() {
    inicializado = true;

    ModoEstatico = true;

    LogoCabecera = QImage();
    FaltanFicherosInicio = false;

    if (hiloRejillas.joinable())
        hiloRejillas.join();
    else
        // The result is not needed: a failed probe only makes later binary
        // opens read-only.
        ExisteFichero("chica.bmp");

    bool bien = false;
    const std::optional<bool> rejillas = std::exchange(rejillasAdelantadas, std::nullopt);
    const QImage logo =
        !logoAdelantado.isNull()
            ? std::exchange(logoAdelantado, QImage())
            : plataforma::leerImagen(plataforma::resolverRuta(std::string_view("chica.bmp")));
    if (!logo.isNull()) {
        LogoCabecera = logo;
        bien = rejillas ? *rejillas : leeRejillas();
    }
    if (!bien) {
        // The map grids' file is named as every loader names its file; the
        // picture keeps the start's own words.
        plataforma::mostrarMensaje(
            logo.isNull() ? QStringLiteral("Faltan ficheros. Vuelva a instalar Sendalia")
                          : TextoFaltaFichero("puntos3"));
        FaltanFicherosInicio = true;
        Terminar = true;
    }
}

void InicializaEnlace() {
    if (!inicializado)
        RepiteInicializaEnlace();
}

} // namespace sendalia
