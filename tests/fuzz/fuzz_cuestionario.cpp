// The degree interest questionnaire's data over arbitrary bytes: its two
// lists of statements ("CUALIDAD", "INTERES"), its groups ("GRUPOS") and
// the statements each group counts ("datgru"), loaded with the rest of the
// explorer's files as the explorer loads them, so that the checks between
// them run; the other files are the installed ones. Then each list scored
// with no statement, every one and every other one chosen, the groups
// ranked, each group's degrees and titles, and the report. No read outside
// a table; no score outside 0-10.1 or wider than its four columns; a
// ranking that is the groups in descending order; the degrees and titles
// of a group lines of their lists; the report within the print buffer; and
// with every statement chosen, every group of statements scores 10 when
// the data was taken.
#include "routes/cuestionario.h"

#include "routes/sn98_datos.h"

#include "platform/errores.h"

#include "fuzz_comun.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>

using namespace sendalia;

namespace {

// The installation's files into memory, once, and its texts loaded.
void instalados(fuzz::Instalacion& instalacion) {
    const QDir carpeta(QStringLiteral(SENDALIA_INSTALACION));
    for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files)) {
        QFile fichero(f.filePath());
        if (!fichero.open(QIODevice::ReadOnly))
            std::abort();
        instalacion.escribir(f.fileName().toLatin1().constData(), fichero.readAll());
    }
    if (!CargaTextosInterfaz("textos"))
        std::abort(); // no installation: nothing below would be reached
    AsignaTextos();
}

// The explorer's files; false when any was refused.
bool carga() {
    Terminar = false;
    EtapaExplorador etapa{};
    try {
        CargaDatosExplorador(etapa);
    } catch (const plataforma::ErrorES&) {
        return false;
    }
    return !Terminar;
}

std::vector<bool> eleccion(int lineas, int paso) {
    std::vector<bool> s(static_cast<std::size_t>(std::clamp(lineas, 0, 1000)));
    for (std::size_t i = 0; paso > 0 && i < s.size(); i += static_cast<std::size_t>(paso))
        s[i] = true;
    return s;
}

void puntuaciones(const Puntuaciones& p) {
    for (std::size_t g = 1; g < p.size(); ++g)
        fuzz::exige(p[g] >= 0 && p[g] <= 10.1 && TextoPuntuacion(p[g]).size() == 4);
}

void clasificacion(const Puntuaciones& p, const Clasificacion& c) {
    const int grupos = GruposCuestionario();
    std::vector<int> orden = c.orden;
    std::sort(orden.begin(), orden.end());
    std::vector<int> todos(static_cast<std::size_t>(grupos));
    std::iota(todos.begin(), todos.end(), 1);
    fuzz::exige(orden == todos && c.filas.size() == c.orden.size());
    for (std::size_t r = 0; r < c.orden.size(); ++r) {
        fuzz::exige(c.filas[r].size() == AnchoGrupo + 4);
        if (r > 0)
            fuzz::exige(p[static_cast<std::size_t>(c.orden[r - 1])] >=
                        p[static_cast<std::size_t>(c.orden[r])]);
    }
}

void seccion(const SeccionInforme& s) {
    for (int b : s.negritas)
        fuzz::exige(b >= 0 && b < static_cast<int>(s.lineas.size()));
    const int ultima = CargaSeccion(s).n;
    // Cell 0 and as many lines as the buffer holds, no more.
    fuzz::exige(ultima + 1 ==
                static_cast<int>(std::min(s.lineas.size(), TablaImpresion::capacidad + 1)));
}

void grupos() {
    for (int g = -1; g <= MaxGruposCuestionario + 1; ++g) {
        for (int d : CarrerasDeGrupo(g))
            fuzz::exige(d >= 1 && d <= NumCarrera && d <= MaxCarreras);
        for (int t : TitulosDeGrupo(g))
            fuzz::exige(t >= 1 && t <= NumFP);
        const PanelCarreras p = CopiaCarrerasDeGrupo(g);
        fuzz::exige(p.lineas.size() == p.resaltada.size() &&
                    (p.lineas.empty() || (g >= 1 && g <= GruposCuestionario())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static fuzz::Instalacion instalacion;
    static const bool listo = (instalados(instalacion), true);
    (void)listo;
    instalacion.escribirPartes(datos, n, {"CUALIDAD", "INTERES", "GRUPOS", "datgru"});
    const bool tomados = carga();
    fuzz::exige(GruposCuestionario() >= 0 && GruposCuestionario() <= MaxGruposCuestionario);
    grupos();
    for (const int paso : {0, 1, 2}) {
        const Puntuaciones cualidades =
            PuntuaLista(DatGruCualidades, eleccion(NumCualidades, paso));
        const Puntuaciones intereses = PuntuaLista(DatGruIntereses, eleccion(NumIntereses, paso));
        for (const Puntuaciones* p : {&cualidades, &intereses}) {
            puntuaciones(*p);
            clasificacion(*p, OrdenaResultados(*p));
        }
        if (tomados && paso == 1)
            for (int g = 1; g <= GruposCuestionario(); ++g) {
                const auto k = static_cast<std::size_t>(g);
                fuzz::exige(Items(DatGruCualidades[k]).empty() || cualidades[k] >= 10);
                fuzz::exige(Items(DatGruIntereses[k]).empty() || intereses[k] >= 10);
            }
        const Puntuaciones media = Media(cualidades, intereses);
        puntuaciones(media);
        (void)GuardaResultados(TablaCualidades, OrdenaResultados(cualidades), ResultadosCualidades);
        const Informe informe =
            ComponeInforme(DatosDelInforme("Nombre Apellido", cualidades, intereses));
        seccion(informe.resultados);
        seccion(informe.grupos);
        fuzz::exige(LineasFichero(informe).size() ==
                    informe.resultados.lineas.size() + informe.grupos.lineas.size());
    }
    Terminar = false;
    return 0;
}
