#include "core/lugares.h"

#include <algorithm>
#include <memory>

namespace sendalia {

std::array<IndiceTitulos, 5> IndiceFP{}, IndiceFP2{};

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

int celdaRejilla(int x, int y, int alto, int maximo, int (*valor)(int, int)) {
    if (x < 1 || x > AnchoRejilla || y < 1 || y > alto)
        return 0;
    const int v = valor(x, y);
    return v >= 1 && v <= maximo ? v : 0;
}

// Column 1 of a centre line, its name (2-45) and telephone (46-54).
char letraDe(const Cadena<60>& linea) {
    return linea.columna(1);
}
std::string_view nombreCentro(const Cadena<60>& linea) {
    return linea.columnas(2, 45);
}
std::string_view telefonoCentro(const Cadena<60>& linea) {
    return linea.columnas(46, 54);
}

const Cadena<60>& lineaCentro(const FuenteCentros& f, int k) {
    return (*f.centros)[sz(k)];
}

// The programme numbers of centre k, at most ten.
std::span<const std::uint8_t> numerosCentro(const FuenteCentros& f, int k) {
    const RegTitulosCentro& r = (*f.codigos)[sz(k)];
    return {r.b.data() + 1, std::min<std::size_t>(r.b[0], r.b.size() - 1)};
}

bool ensenaAlgo(Variante p, const FuenteCentros& f, int k) {
    if (p == Variante::Programas)
        return !numerosCentro(f, k).empty();
    return !f.indice->titulos(k, f.numTitulos).empty();
}

int centrosDeLaFuente(const FuenteCentros& f) {
    return std::clamp(f.numCentros, 0, MaxLineasCentros);
}

std::string blancos(std::size_t n) {
    return std::string(n, ' ');
}

} // namespace

// ---------------------------------------------------------------------------
// Maps.

int RegionEnEspana(int x, int y) {
    return celdaRejilla(x, y, AltoRejillaEspana, NumRegiones,
                        [](int a, int b) { return int{RejillaEspana[sz(a)][sz(b)]}; });
}

int ComarcaEnCataluna(int x, int y) {
    return celdaRejilla(x, y, AltoRejillaDetalle, NumComarcasMapa,
                        [](int a, int b) { return int{RejillaCataluna[sz(a)][sz(b)]}; });
}

int ZonaEnMadrid(int x, int y) {
    return celdaRejilla(x, y, AltoRejillaDetalle, NumZonasMapa,
                        [](int a, int b) { return int{RejillaMadrid[sz(a)][sz(b)]}; });
}

bool EnRejillaEspana(int x, int y) {
    return x <= AnchoRejilla && y <= AltoRejillaEspana;
}

int RegionEnMapaPequeno(int x, int y) {
    const int px = x + 5, py = y + 90;
    for (int r = 1; r <= NumRegiones; ++r) {
        const Rectangulo& b = RectangulosRegion[sz(r)];
        if (b.izquierda <= px && px < b.derecha && b.arriba - 1 <= py && py < b.abajo)
            return r;
    }
    return 0;
}

std::string NombreRegion(int region, int hasta) {
    if (region < 1 || region > NumRegiones)
        return {};
    return QuitaBlancosFinal(TablaComunida[sz(region)].columnas(3, sz(std::max(hasta, 3))));
}

std::string RotuloComarca(int comarca) {
    if (comarca < 1 || comarca > NumComarcasMapa)
        return {};
    return NombresComarcas[sz(comarca)].texto();
}

std::string RotuloZona(int zona) {
    if (zona < 1 || zona > NumZonasMapa)
        return {};
    std::string r;
    for (int i = 1; i <= 3; ++i) {
        const int linea = TernasZonas[sz(zona)][sz(i)];
        if (linea < 1 || linea >= static_cast<int>(NombresZonas.size()))
            continue;
        if (!r.empty())
            r += " - ";
        r += NombresZonas[sz(linea)].vista();
    }
    return r;
}

int PrimeraLineaZona(int zona) {
    if (zona < 1 || zona > NumZonasMapa)
        return 0;
    const int linea = TernasZonas[sz(zona)][1];
    return linea >= 1 && linea < static_cast<int>(CodigosZonas.size()) ? linea : 0;
}

std::string_view CodigoComarca(int comarca) {
    if (comarca < 1 || comarca >= static_cast<int>(CodigosComarcas.size()))
        return {};
    return CodigosComarcas[sz(comarca)].vista();
}

std::string_view CodigoZona(int zona) {
    const int linea = PrimeraLineaZona(zona);
    return linea ? CodigosZonas[sz(linea)].vista() : std::string_view{};
}

int AreaDeFilaBarcelona(int fila) {
    const int area = PrimeraAreaBarcelona + fila;
    if (fila < 0 || fila == 4 || area > NumComarcas ||
        area >= static_cast<int>(NombresComarcas.size()))
        return 0;
    return area;
}

std::vector<std::string> AreasBarcelona() {
    std::vector<std::string> filas;
    const int ultima = std::min(NumComarcas, static_cast<int>(NombresComarcas.size()) - 1);
    for (int c = PrimeraAreaBarcelona; c <= ultima; ++c)
        filas.push_back(QuitaBlancosFinal(NombresComarcas[sz(c)].vista()));
    return filas;
}

// ---------------------------------------------------------------------------
// Area codes.

int MarcaAreas(TablaLineas& tabla, int n, char de, char a, char fin,
               std::array<Cadena<2>, 1001>* codigos) {
    n = std::clamp(n, 0, static_cast<int>(TablaLineas::capacidad));
    int primera = 0, ultima = n;
    for (int k = 1; k <= n; ++k) {
        Cadena<60>& l = tabla[sz(k)];
        if (de && l.columna(1) == de)
            l.car[0] = a;
        if (!primera && l.columna(1) == a)
            primera = k;
    }
    if (primera && fin) {
        for (int k = primera + 1; k <= n; ++k)
            if (tabla[sz(k)].columna(1) == fin) {
                ultima = k - 1;
                break;
            }
    }
    if (codigos)
        for (auto& c : *codigos)
            c.vaciar();
    if (!primera)
        return 0;
    for (int k = primera; k <= ultima; ++k) {
        Cadena<60>& l = tabla[sz(k)];
        const char codigo[2] = {l.columna(1), l.columna(45)};
        if (codigos)
            (*codigos)[sz(k)] = std::string_view(codigo, l.size() >= 45 ? 2 : 1);
        if (l.size() >= 45)
            l.car[44] = ' ';
    }
    return ultima - primera + 1;
}

void CalculaCodigosArea() {
    MarcaAreas(TablaLU4, NumLU4, 'A', '5', 0, &ComarcaLU4);
    MarcaAreas(TablaLU2, NumLU2, 'H', '8', 'D', &ZonaLU2);
}

// ---------------------------------------------------------------------------
// Places.

CodigoLugar CodigoDeIndice(int indice) {
    if (indice < 1 || indice >= static_cast<int>(TablaCodigos.size()))
        return {};
    const Cadena<2>& c = TablaCodigos[sz(indice)];
    return {c.columna(1), c.columna(2)};
}

CodigoLugar CodigoDeLugar(Variante p, int primero, int lugar) {
    if (lugar < 1) // no row chosen: no place, whatever precedes the region's codes
        return {};
    int indice = primero + lugar - 1;
    if (p == Variante::Programas && indice == 35)
        indice = 34;
    return CodigoDeIndice(indice);
}

EleccionLugar EligeLugar(Variante v, const EstadoLugares& e, int fila) {
    EleccionLugar r;
    r.area = e.mapaCataluna || e.mapaMadrid;
    if (fila < 0 && !r.area)
        return {};
    if (e.modoLocalidades) {
        r.localidad = std::max(fila + 1, 0);
        r.letra = e.letraLugar;
        r.digito = e.digitoLugar;
    } else if (fila >= 0) {
        const CodigoLugar c = CodigoDeLugar(v, e.primerCodigo, fila + 1);
        r.letra = c.letra;
        r.digito = c.digito;
    }
    char tabla = r.digito;
    if (e.mapaCataluna)
        tabla = '4';
    if (e.mapaMadrid)
        tabla = '2';
    r.fichero = CodigoLugar{tabla, r.letra}.fichero();
    return r;
}

void LugaresDeRegion(int region, LugaresRegion& destino) {
    destino = {};
    if (region < 1 || region > NumRegiones)
        return;
    destino.region = region;
    const Cadena<60>& linea = TablaComunida[sz(region)];
    LeeNumero(linea.columnas(1, 2), destino.primerCodigo);
    const int fin = std::min(NumComunida, static_cast<int>(TablaLineas::capacidad));
    for (int k = PrimeraLineaLugar; k <= fin && destino.num < MaxLugaresRegion; ++k) {
        const Cadena<60>& l = TablaComunida[sz(k)];
        int r = 0;
        if (!LeeNumero(l.columnas(1, 2), r) || r != region)
            continue;
        ++destino.num;
        destino.textos[sz(destino.num)] = l.columnas(3, 60);
        destino.nombres[sz(destino.num)] = l.columnas(3, 37);
    }
    if (destino.num == 0) {
        destino.num = 1;
        destino.textos[1] = linea.columnas(3, 60);
        destino.nombres[1] = linea.columnas(3, 37);
    }
}

// ---------------------------------------------------------------------------
// Reverse index.

void IndiceTitulos::construye(const MatrizCentros& m) {
    // Counting pass, then placement: rows come in ascending order, and a
    // centre listed twice in one row is recorded once.
    std::array<std::uint8_t, MaxLineasCentros + 1> ultimaFila{};
    inicio_.fill(0);
    for (int t = 1; t <= static_cast<int>(MatrizCentros::filas); ++t)
        for (std::uint16_t c : FilaDeTitulo(m, t))
            if (c >= 1 && c <= MaxLineasCentros && ultimaFila[c] != t) {
                ultimaFila[c] = static_cast<std::uint8_t>(t);
                ++inicio_[c + 1u];
            }
    for (std::size_t c = 1; c < inicio_.size(); ++c)
        inicio_[c] += inicio_[c - 1];
    std::array<std::uint32_t, MaxLineasCentros + 1> siguiente{};
    std::copy_n(inicio_.begin(), siguiente.size(), siguiente.begin());
    ultimaFila.fill(0);
    for (int t = 1; t <= static_cast<int>(MatrizCentros::filas); ++t)
        for (std::uint16_t c : FilaDeTitulo(m, t))
            if (c >= 1 && c <= MaxLineasCentros && ultimaFila[c] != t) {
                ultimaFila[c] = static_cast<std::uint8_t>(t);
                filas_[siguiente[c]++] = static_cast<std::uint8_t>(t);
            }
}

std::span<const std::uint8_t> IndiceTitulos::titulos(int centro, int hasta) const {
    if (centro < 1 || centro > MaxLineasCentros || hasta < 1)
        return {};
    const auto* desde = filas_.data() + inicio_[sz(centro)];
    const auto* hastaFin = filas_.data() + inicio_[sz(centro) + 1];
    const auto* fin =
        std::upper_bound(desde, hastaFin, hasta, [](int h, std::uint8_t t) { return h < t; });
    return {desde, static_cast<std::size_t>(fin - desde)};
}

void IndexaCentrosFP() {
    for (std::size_t i = 1; i <= 4; ++i)
        IndiceFP[i].construye(CentrosFP[i]);
}

void IndexaCentrosFP2() {
    for (std::size_t i = 1; i <= 4; ++i)
        IndiceFP2[i].construye(CentrosFP2[i]);
}

std::span<const std::uint16_t> FilaDeTitulo(const MatrizCentros& m, int titulo) {
    if (titulo < 1 || titulo > static_cast<int>(MatrizCentros::filas))
        return {};
    const auto& fila = m.fila[sz(titulo)];
    return {fila.data() + 1, std::min<std::size_t>(fila[0], MaxCentrosFila)};
}

// ---------------------------------------------------------------------------
// Listings.

FuenteCentros FuenteDe(Variante p, int fichero, const TablaLineas* lu2Programas) {
    if (fichero < 1 || fichero > 4)
        return {};
    TablaLineas* tablas[] = {nullptr, &TablaLU1, &TablaLU2, &TablaLU3, &TablaLU4};
    const int cuentas[] = {0, NumLU1, NumLU2, NumLU3, NumLU4};
    CodigosCentros* codigos[] = {nullptr, &CodigosLU1, &CodigosLU2, &CodigosLU3, &CodigosLU4};
    const std::size_t i = sz(fichero);
    FuenteCentros f;
    f.fichero = fichero;
    f.centros = tablas[i];
    f.numCentros = cuentas[i];
    switch (p) {
    case Variante::Explorador:
        f.matriz = &CentrosFP[i];
        f.indice = &IndiceFP[i];
        f.titulos = &TablaFP;
        f.numTitulos = NumFP;
        break;
    case Variante::GradoMedio:
        f.matriz = &CentrosFP2[i];
        f.indice = &IndiceFP2[i];
        f.titulos = &TablaFP2;
        f.numTitulos = NumFP2;
        break;
    case Variante::Programas:
        f.codigos = codigos[i];
        f.titulos = &TablaFpip;
        f.numTitulos = NumFpip;
        if (fichero == 2 && lu2Programas)
            f.centros = lu2Programas;
        break;
    }
    const std::size_t filas =
        p == Variante::Programas ? TablaLineas::capacidad : MatrizCentros::filas;
    f.numTitulos = std::clamp(f.numTitulos, 0, static_cast<int>(filas));
    return f;
}

void CentrosDeLugar::reuneLugar(Variante p, const FuenteCentros& f, char letra) {
    num_ = 0;
    numLocalidades_ = 0;
    if (!f.valida())
        return;
    const int maximo = p == Variante::Programas ? MaxCentrosLugarProgramas : MaxLineasCentros;
    std::string_view anterior;
    for (int k = 1; k <= centrosDeLaFuente(f) && num_ < maximo; ++k) {
        const Cadena<60>& l = lineaCentro(f, k);
        if (letraDe(l) != letra || !ensenaAlgo(p, f, k))
            continue;
        centros_[sz(++num_)] = static_cast<std::uint16_t>(k);
        const std::string_view localidad = nombreCentro(l).substr(0, AnchoLocalidad);
        if ((num_ == 1 || localidad != anterior) && numLocalidades_ < MaxLocalidades) {
            ++numLocalidades_;
            localidades_[sz(numLocalidades_)] = localidad;
            primerCentro_[sz(numLocalidades_)] = k;
        }
        anterior = localidad;
    }
    if (num_ == 0) {
        numLocalidades_ = 1;
        localidades_[1].vaciar();
        primerCentro_[1] = 0;
    }
}

void CentrosDeLugar::reuneArea(const FuenteCentros& f, const std::array<Cadena<2>, 1001>& codigos,
                               std::string_view codigo) {
    num_ = 0;
    numLocalidades_ = 0;
    if (!f.valida() || codigo.empty())
        return;
    for (int k = 1; k <= centrosDeLaFuente(f); ++k)
        if (codigos[sz(k)] == codigo)
            centros_[sz(++num_)] = static_cast<std::uint16_t>(k);
}

ResultadoListado ListaTitulosDeLugar(Variante p, const FuenteCentros& f, const CentrosDeLugar& c,
                                     int localidad, int desde, TablaImpresion& col0,
                                     TablaImpresion& col1, TitulosPorFila& tituloDeFila) {
    tituloDeFila.fill(0);
    ResultadoListado r;
    int n = std::clamp(desde, 0, MaxFilasListado);
    const int primeraDeLocalidad =
        (localidad >= 1 && localidad <= c.numLocalidades()) ? c.primerCentro(localidad) : -1;
    auto linea = [&](std::string_view a, std::string_view b, int titulo) {
        if (n >= MaxFilasListado) {
            r.completo = false;
            return;
        }
        ++n;
        col0[sz(n)] = a;
        col1[sz(n)] = b;
        tituloDeFila[sz(n)] = titulo;
    };
    if (f.valida()) {
        for (int i = 1; i <= c.num() && r.completo; ++i) {
            const int k = c.centro(i);
            const Cadena<60>& l = lineaCentro(f, k);
            if (k == primeraDeLocalidad)
                r.filaSuperior = n;
            const int antes = n;
            linea("-" + std::string(nombreCentro(l)), telefonoCentro(l), 0);
            if (p == Variante::Programas) {
                for (std::uint8_t t : numerosCentro(f, k))
                    if (t >= 1 && t <= f.numTitulos)
                        linea((*f.titulos)[t].columnas(2, 60), {}, t);
            } else {
                for (std::uint8_t t : f.indice->titulos(k, f.numTitulos))
                    linea((*f.titulos)[t].columnas(1, AnchoCampo), {}, t);
            }
            if (n == antes + 1) { // no title: the centre's line goes again
                tituloDeFila[sz(n)] = 0;
                --n;
            } else {
                linea(blancos(AnchoCampo), {}, 0);
            }
        }
    }
    r.n = n;
    r.unCentroUnTitulo = (n - std::clamp(desde, 0, MaxFilasListado)) == 3;
    return r;
}

void CentrosDeTitulo(Variante p, const FuenteCentros& f, const LugaresRegion& lugares, int titulo,
                     FilasCentros& filas) {
    filas.vaciar();
    if (!f.valida())
        return;
    auto fila = [&](std::string_view a, std::string_view b) {
        if (filas.num >= MaxFilasCentros) {
            filas.completo = false;
            return;
        }
        ++filas.num;
        filas.texto[sz(filas.num)] = a;
        filas.segunda[sz(filas.num)] = b;
    };
    auto centro = [&](int k) {
        const Cadena<60>& l = lineaCentro(f, k);
        fila(nombreCentro(l), telefonoCentro(l));
    };
    const int numCentros = centrosDeLaFuente(f);
    for (int lugar = 1; lugar <= lugares.num; ++lugar) {
        const char letra = CodigoDeIndice(lugares.primerCodigo + lugar - 1).letra;
        const int antes = filas.num;
        if (lugares.num > 1)
            fila("- " + lugares.nombres[sz(lugar)].texto() + blancos(7), {});
        const int cabecera = filas.num;
        if (p == Variante::Programas) {
            for (int k = 1; k <= numCentros; ++k)
                if (letraDe(lineaCentro(f, k)) == letra)
                    for (std::uint8_t t : numerosCentro(f, k))
                        if (t == titulo)
                            centro(k);
        } else {
            for (std::uint16_t k : FilaDeTitulo(*f.matriz, titulo))
                if (k >= 1 && k <= numCentros && letraDe(lineaCentro(f, k)) == letra)
                    centro(k);
        }
        if (filas.num == cabecera)
            filas.num = antes; // a place without centres leaves no heading
        else
            fila(blancos(AnchoCampo), blancos(AnchoCampo));
    }
}

int ImprimeCentrosDeTitulo(Variante p, const FilasCentros& filas, int region,
                           TablaImpresion& buffer, int& numLineas) {
    if (filas.num <= 0 || region < 1 || region > NumRegiones)
        return 0;
    numLineas = std::clamp(numLineas, 0, MaxFilasListado);
    auto linea = [&](std::string_view texto) {
        if (numLineas < MaxFilasListado)
            buffer[sz(++numLineas)] = texto;
    };
    const std::string nombre = Mayusculas1252(TablaComunida[sz(region)].columnas(3, 32));
    linea("***  " + nombre + (p == Variante::Explorador ? "***" : "  ***"));
    const int cabecera = numLineas;
    linea({});
    for (int i = 1; i <= filas.num; ++i)
        linea(LineaConTelefono(filas.texto[sz(i)].vista(), filas.segunda[sz(i)].vista()));
    return cabecera;
}

int ImprimeTituloEnRegiones(Variante p, int titulo, std::span<const int> regiones,
                            TablaImpresion& buffer, int& numLineas,
                            const TablaLineas* lu2Programas) {
    const int antes = numLineas;
    // On the heap: the rows alone take over 100 KB, too much for a stack.
    const auto lugares = std::make_unique<LugaresRegion>();
    const auto filas = std::make_unique<FilasCentros>();
    for (int region : regiones) {
        LugaresDeRegion(region, *lugares);
        const FuenteCentros f =
            FuenteDe(p, CodigoDeIndice(lugares->primerCodigo).fichero(), lu2Programas);
        CentrosDeTitulo(p, f, *lugares, titulo, *filas);
        ImprimeCentrosDeTitulo(p, *filas, region, buffer, numLineas);
    }
    return numLineas - antes;
}

std::string LineaConTelefono(std::string_view texto, std::string_view telefono) {
    constexpr std::size_t anchoNombre = 44;
    if (EsBlanco(telefono))
        return std::string(texto) + std::string(telefono);
    std::string nombre = QuitaBlancosFinal(texto);
    nombre.resize(std::max(nombre.size() + 1, anchoNombre), ' ');
    return nombre + std::string(telefono);
}

void JuntaTelefonos(TablaImpresion& col0, const TablaImpresion& col1, int n) {
    n = std::clamp(n, 0, MaxFilasListado);
    for (int i = 1; i <= n; ++i)
        if (!EsBlanco(col1[sz(i)].vista()))
            col0[sz(i)] = LineaConTelefono(col0[sz(i)].vista(), col1[sz(i)].vista());
}

bool EsFamiliaSegundoGrupo(std::string_view familia) {
    return !familia.empty() && familia.front() == '|';
}

std::string FilaFamilia(std::string_view familia) {
    return "< " + std::string(EsFamiliaSegundoGrupo(familia) ? familia.substr(1) : familia);
}

std::string Mayusculas1252(std::string_view texto) {
    std::string r(texto);
    for (char& ch : r) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            ch = static_cast<char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            ch = static_cast<char>(c - 16);
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return r;
}

void SelectorRegiones::vacia() {
    RegionesImpresion.fill(0);
    RegionMarcada.fill(false);
    num_ = 0;
}

bool SelectorRegiones::anade(int region) {
    if (region < 1 || region > NumRegiones || marcada(region) || num_ >= NumRegiones)
        return false;
    RegionMarcada[static_cast<std::size_t>(region)] = true;
    RegionesImpresion[static_cast<std::size_t>(++num_)] = region;
    return true;
}

int SelectorRegiones::quita(int fila) {
    if (fila < 0 || fila >= num_)
        return 0;
    const auto i = static_cast<std::size_t>(fila + 1);
    const int region = RegionesImpresion[i];
    RegionMarcada[static_cast<std::size_t>(region)] = false;
    std::copy(RegionesImpresion.begin() + static_cast<std::ptrdiff_t>(i) + 1,
              RegionesImpresion.begin() + num_ + 1,
              RegionesImpresion.begin() + static_cast<std::ptrdiff_t>(i));
    RegionesImpresion[static_cast<std::size_t>(num_--)] = 0;
    return region;
}

bool SelectorRegiones::marcada(int region) const {
    return region >= 1 && region <= NumRegiones && RegionMarcada[static_cast<std::size_t>(region)];
}

std::vector<int> RegionesDeImpresion(const SelectorRegiones& s, int num, bool eligiendo) {
    std::vector<int> r;
    if (eligiendo) {
        const auto elegidas = s.regiones();
        const auto n =
            static_cast<std::size_t>(std::clamp(num, 0, static_cast<int>(elegidas.size())));
        r.assign(elegidas.begin(), elegidas.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        for (int k = 1; k <= NumRegiones; ++k)
            r.push_back(k);
    }
    return r;
}

RotuloMapa RotuloCataluna(int comarca, int anchoRotulo) {
    RotuloMapa r;
    r.texto = RotuloComarca(comarca);
    r.sobreArea = comarca >= 1 && comarca <= NumComarcasMapa;
    r.ancho = anchoRotulo;
    return r;
}

RotuloMapa RotuloMadrid(int zona, int anchoActual) {
    RotuloMapa r;
    r.ancho = anchoActual;
    if (zona < 1 || zona > NumZonasMapa)
        return r;
    r.texto = RotuloZona(zona);
    r.ancho = AnchoRotuloZona;
    r.sobreArea = true;
    return r;
}

} // namespace sendalia
