#include "routes/cuestionario.h"

#include "routes/sn98_listas.h"

#include "platform/codigo1252.h"
#include "ui/listados.h"

#include <algorithm>

namespace sendalia {

namespace {

std::string blancos(std::size_t n) {
    return std::string(n, ' ');
}

std::string nombreGrupo(int g) {
    return QuitaBlancosFinal(TablaGrupos[static_cast<std::size_t>(g)].vista());
}

void anade(SeccionInforme& s, std::string linea, bool negrita = false) {
    if (negrita)
        s.negritas.push_back(static_cast<int>(s.lineas.size()));
    s.lineas.push_back(std::move(linea));
}

} // namespace

int GruposCuestionario() {
    return std::clamp(NumGrupos, 0, MaxGruposCuestionario);
}

std::string TextoPuntuacion(double puntos) {
    return UnDecimal(puntos, 4);
}

std::string FilaPuntuacion(std::string_view grupo, double puntos) {
    std::string fila(grupo.substr(0, std::min<std::size_t>(grupo.size(), AnchoGrupo)));
    fila.resize(AnchoGrupo, ' ');
    return fila + TextoPuntuacion(puntos);
}

double PuntuaGrupo(std::span<const std::uint8_t> items, const std::vector<int>& seleccionadas) {
    if (items.empty())
        return 0.0;
    double p = 0.01;
    for (int s : seleccionadas)
        for (std::uint8_t i : items)
            if (s == i)
                p += 1;
    return p * 10 / static_cast<double>(items.size());
}

Puntuaciones PuntuaLista(const BloqueIndices200& grupos, const std::vector<bool>& seleccion) {
    std::vector<int> elegidas;
    for (std::size_t i = 0; i < seleccion.size(); ++i)
        if (seleccion[i])
            elegidas.push_back(static_cast<int>(i) + 1);
    Puntuaciones p{};
    for (int g = 1; g <= GruposCuestionario(); ++g)
        p[static_cast<std::size_t>(g)] =
            PuntuaGrupo(Items(grupos[static_cast<std::size_t>(g)]), elegidas);
    return p;
}

Puntuaciones Media(const Puntuaciones& a, const Puntuaciones& b) {
    Puntuaciones m{};
    for (std::size_t g = 1; g < m.size(); ++g)
        m[g] = (a[g] + b[g]) / 2;
    return m;
}

Clasificacion OrdenaResultados(const Puntuaciones& puntos) {
    const int n = GruposCuestionario();
    Clasificacion c;
    std::vector<double> p;
    for (int g = 1; g <= n; ++g) {
        c.orden.push_back(g);
        p.push_back(puntos[static_cast<std::size_t>(g)]);
    }
    // Exchanges only on a strictly higher score below, so equal scores keep
    // their group order.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = n; j >= i + 1; --j) {
            const auto a = static_cast<std::size_t>(j - 2), b = static_cast<std::size_t>(j - 1);
            if (p[a] < p[b]) {
                std::swap(p[a], p[b]);
                std::swap(c.orden[a], c.orden[b]);
            }
        }
    for (std::size_t r = 0; r < c.orden.size(); ++r)
        c.filas.push_back(
            FilaPuntuacion(TablaGrupos[static_cast<std::size_t>(c.orden[r])].vista(), p[r]));
    return c;
}

std::vector<int> CualidadesRelacionadas(int fila) {
    switch (fila) {
    case 2:
        return {1};
    case 3:
        return {1, 2};
    case 5:
        return {4};
    case 6:
        return {4, 5};
    default:
        return {};
    }
}

std::vector<int> CarrerasDeGrupo(int grupo) {
    std::vector<int> r;
    const int n = std::clamp(NumCarrera, 0, MaxCarreras);
    for (int d = 1; d <= n; ++d)
        for (std::uint8_t g : GruposDeCarrera(DatCarGrupos[static_cast<std::size_t>(d)]))
            if (g == grupo)
                r.push_back(d);
    return r;
}

std::vector<int> TitulosDeGrupo(int grupo) {
    std::vector<int> r;
    const int n = std::clamp(NumFP, 0, static_cast<int>(TablasDatFPR::titulos));
    for (int t = 1; t <= n; ++t) {
        const auto g = GruposFP(t);
        if (std::find(g.begin(), g.end(), grupo) != g.end())
            r.push_back(t);
    }
    return r;
}

std::vector<std::string> LineasCarrerasDeGrupo(int grupo) {
    std::vector<std::string> l;
    if (grupo < 1 || grupo > GruposCuestionario())
        return l;
    auto cabecera = [](int texto) {
        std::string s = std::string(Texto(texto)) + blancos(12);
        return s.substr(0, std::min<std::size_t>(s.size(), AnchoLista));
    };
    l.push_back(nombreGrupo(grupo));
    l.push_back(blancos(AnchoLista));
    l.push_back(cabecera(327));
    for (int d : CarrerasDeGrupo(grupo))
        l.push_back(QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(d)].vista()));
    l.push_back(blancos(AnchoLista));
    l.push_back(cabecera(326));
    for (int t : TitulosDeGrupo(grupo))
        l.push_back(
            QuitaBlancosFinal(TablaFP[static_cast<std::size_t>(t)].vista().substr(0, AnchoLista)));
    return l;
}

Informe ComponeInforme(const DatosInforme& d) {
    Informe inf;
    SeccionInforme& r = inf.resultados;
    // The slot keeps its separator (a no-break space at its end).
    anade(r, std::string(Texto(284)) + d.nombre);
    anade(r, std::string(Texto(596)) + " " + std::string(Texto(597)));
    anade(r, "");
    auto lista = [&](const std::string& cabecera, std::size_t sangria, const Clasificacion& c) {
        anade(r, blancos(sangria) + cabecera, true);
        anade(r, "");
        for (const std::string& fila : c.filas)
            anade(r, blancos(9) + fila);
        anade(r, "");
    };
    lista(d.cabeceraCualidades, 26, d.cualidades);
    anade(r, "");
    lista(d.cabeceraIntereses, 26, d.intereses);
    anade(r, "");
    lista(std::string(Texto(285)), 11, d.media);
    anade(r, blancos(44) + std::string(Texto(598)));

    SeccionInforme& g = inf.grupos;
    anade(g, std::string(Texto(340)));
    anade(g, "");
    const std::size_t mejores = std::min<std::size_t>(3, d.media.orden.size());
    for (std::size_t i = 0; i < mejores; ++i) {
        const int grupo = d.media.orden[i];
        anade(g, nombreGrupo(grupo), true);
        anade(g, "");
        anade(g, std::string(Texto(327)));
        for (int c : CarrerasDeGrupo(grupo))
            anade(g, "   " + QuitaBlancosFinal(TablaCarrera[static_cast<std::size_t>(c)].vista()));
        anade(g, "");
        anade(g, std::string(Texto(326)));
        for (int t : TitulosDeGrupo(grupo))
            anade(g, "   " + QuitaBlancosFinal(TablaFP[static_cast<std::size_t>(t)].vista()));
        anade(g, "");
        anade(g, std::string(29, '_'));
        anade(g, "");
    }
    return inf;
}

std::string GuardaResultados(const TablaLineas& items, const Clasificacion& c,
                             TablaLineas& resultados) {
    resultados.vaciar();
    const std::string cabecera =
        std::string(Texto(286)) + "    " + QuitaBlancosFinal(items[0].vista());
    resultados[0] = cabecera;
    for (std::size_t r = 0; r < c.filas.size() && r + 1 <= TablaLineas::capacidad; ++r)
        resultados[r + 1] = c.filas[r];
    return cabecera;
}

PanelCarreras CopiaCarrerasDeGrupo(int grupo) {
    PanelCarreras p;
    p.lineas = LineasCarrerasDeGrupo(grupo);
    CopiaCarreras.vaciar();
    CopiaCarreras[0] = TablaCarrera[0].vista();
    // The group's name, the degrees' heading and, after the degrees and an
    // empty line, the titles' heading.
    const std::size_t titulos = 4 + CarrerasDeGrupo(grupo).size();
    for (std::size_t i = 0; i < p.lineas.size(); ++i) {
        if (i + 1 <= TablaLineas::capacidad)
            CopiaCarreras[i + 1] = p.lineas[i];
        p.resaltada.push_back(i == 0 || i == 2 || i == titulos);
    }
    return p;
}

DatosInforme DatosDelInforme(std::string nombre, const Puntuaciones& cualidades,
                             const Puntuaciones& intereses) {
    DatosInforme d;
    d.nombre = std::move(nombre);
    d.cabeceraCualidades = QuitaBlancosFinal(TablaCualidades[0].vista());
    d.cabeceraIntereses = QuitaBlancosFinal(TablaIntereses[0].vista());
    d.cualidades = OrdenaResultados(cualidades);
    d.intereses = OrdenaResultados(intereses);
    d.media = OrdenaResultados(Media(cualidades, intereses));
    return d;
}

ListadoImpreso CargaSeccion(const SeccionInforme& s) {
    return ListadoDeLineas(s.lineas, s.negritas);
}

bool ImprimeResultados(plataforma::SuperficieImpresion& s, const Informe& informe) {
    ListadoImpreso l = CargaSeccion(informe.resultados);
    return ::ImprimeListado(s, l, true, 12);
}

bool ImprimeGrupos(plataforma::SuperficieImpresion& s, const Informe& informe) {
    ListadoImpreso l = CargaSeccion(informe.grupos);
    // Wide columns, as the card prints: a title line is "   " and up to 60
    // characters.
    return ::ImprimeListado3Col(s, l, true);
}

namespace {

// The second document of a job only turns the page, in its own
// orientation; the job ends once, at the end.
class SuperficieSeguida final : public plataforma::SuperficieImpresion {
public:
    explicit SuperficieSeguida(plataforma::SuperficieImpresion& dentro) : dentro_(dentro) {}
    bool comenzar(plataforma::Orientacion o) override {
        if (!empezado_) {
            empezado_ = true;
            return dentro_.comenzar(o);
        }
        dentro_.nuevaPagina(o);
        return true;
    }
    void nuevaPagina() override { dentro_.nuevaPagina(); }
    void nuevaPagina(plataforma::Orientacion o) override { dentro_.nuevaPagina(o); }
    bool terminar() override { return true; }
    bool acaba() { return !empezado_ || dentro_.terminar(); }
    QSize areaImprimible() const override { return dentro_.areaImprimible(); }
    int puntosPorPulgadaX() const override { return dentro_.puntosPorPulgadaX(); }
    int puntosPorPulgadaY() const override { return dentro_.puntosPorPulgadaY(); }
    void fuente(const QString& f, int p, bool n) override { dentro_.fuente(f, p, n); }
    int anchoTexto(const QString& t) const override { return dentro_.anchoTexto(t); }
    void texto(QPoint p, const QString& t) override { dentro_.texto(p, t); }
    void linea(QPoint a, QPoint b) override { dentro_.linea(a, b); }
    void caja(const QRect& r) override { dentro_.caja(r); }
    void elipse(const QRect& r) override { dentro_.elipse(r); }
    void imagen(const QRect& r, const QImage& i) override { dentro_.imagen(r, i); }

private:
    plataforma::SuperficieImpresion& dentro_;
    bool empezado_ = false;
};

} // namespace

bool ImprimeInforme(plataforma::SuperficieImpresion& s, const Informe& informe) {
    SuperficieSeguida seguida(s);
    const bool bien = ImprimeResultados(seguida, informe) && ImprimeGrupos(seguida, informe);
    return seguida.acaba() && bien;
}

std::vector<std::string> LineasFichero(const Informe& informe) {
    std::vector<std::string> l = informe.resultados.lineas;
    l.insert(l.end(), informe.grupos.lineas.begin(), informe.grupos.lineas.end());
    return l;
}

} // namespace sendalia
