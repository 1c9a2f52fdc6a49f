// The main program's interface texts: "textos" and its three language
// copies. Sources are the tables data/fuentes/textos/*.tsv, one row per line
// of "textos" with its text in the four languages (format at the top of
// textos-1.tsv). Line N of every copy is UI text N; a line no table gives is
// written empty so the numbering never shifts. The lines after the last UI
// text are our own texts (textos-3.tsv).
#include "core/enlace.h"
#include "data/generador/generador.h"

#include <QDir>
#include <array>

namespace {

constexpr int NumIdiomas = 4;
// Column order of the tables and the file each language is written to.
const std::array<const char*, NumIdiomas> Destinos = {"textos", "catVal/textos", "galego/textos",
                                                      "euskera/textos"};
const std::array<const char*, NumIdiomas> Idiomas = {"es", "ca", "gl", "eu"};

void generarTextos(gen::Instalacion& inst) {
    const QDir carpeta(inst.fuente(QStringLiteral("textos")));
    const QStringList tablas =
        carpeta.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    if (tablas.isEmpty())
        throw gen::ErrorGen(QStringLiteral("no hay tablas de textos en %1").arg(carpeta.path()));

    std::array<QStringList, NumIdiomas> lineas;
    for (auto& l : lineas)
        for (int n = 1; n <= sendalia::UltimoTextoPropio; ++n)
            l << QString();
    std::array<QString, sendalia::UltimoTextoPropio + 1> origen{};

    for (const QString& tabla : tablas) {
        const QString relativa = QStringLiteral("textos/") + tabla;
        for (const auto& fila : inst.leerTabla(relativa)) {
            const QString donde = QStringLiteral("%1:%2").arg(relativa).arg(fila.linea);
            if (fila.campos.size() != 3 + NumIdiomas)
                throw gen::ErrorGen(QStringLiteral("%1: %2 columnas, se esperan 7 "
                                                   "(texto, ancho, uso, es, ca, gl, eu)")
                                        .arg(donde)
                                        .arg(fila.campos.size()));
            bool ok = false;
            const int n = fila.campos[0].toInt(&ok);
            if (!ok || n < 1 || n > sendalia::UltimoTextoPropio)
                throw gen::ErrorGen(QStringLiteral("%1: número de texto '%2' fuera de 1..%3")
                                        .arg(donde, fila.campos[0])
                                        .arg(sendalia::UltimoTextoPropio));
            if (!origen[n].isEmpty())
                throw gen::ErrorGen(QStringLiteral("%1: el texto %2 ya está en %3")
                                        .arg(donde)
                                        .arg(n)
                                        .arg(origen[n]));
            origen[n] = donde;
            // The slot widths are the data layer's, which cuts to them.
            const int ancho = fila.campos[1].toInt(&ok);
            const int esperado = n <= sendalia::UltimoTexto ? sendalia::AnchoTexto(n)
                                                            : sendalia::AnchoTextoPropio(n);
            if (!ok || ancho != esperado)
                throw gen::ErrorGen(QStringLiteral("%1: el texto %2 tiene ancho %3, no '%4'")
                                        .arg(donde)
                                        .arg(n)
                                        .arg(esperado)
                                        .arg(fila.campos[1]));
            for (int i = 0; i < NumIdiomas; ++i) {
                const QString& t = fila.campos[3 + i];
                const QString lugar = QStringLiteral("%1 (texto %2, %3)")
                                          .arg(donde)
                                          .arg(n)
                                          .arg(QLatin1String(Idiomas[i]));
                const std::string bytes = gen::Instalacion::a1252(t, lugar);
                if (ancho == 0 && !t.isEmpty())
                    throw gen::ErrorGen(lugar +
                                        QStringLiteral(": esta línea no se usa y va vacía"));
                if (static_cast<int>(bytes.size()) > ancho)
                    throw gen::ErrorGen(
                        QStringLiteral("%1: %2 caracteres, el hueco admite %3: \"%4\"")
                            .arg(lugar)
                            .arg(bytes.size())
                            .arg(ancho)
                            .arg(t));
                lineas[i][n - 1] = t;
            }
        }
    }
    for (int i = 0; i < NumIdiomas; ++i)
        inst.texto(QLatin1String(Destinos[i]), lineas[i]);
}

} // namespace

GENERADOR_MODULO("textos", 20, generarTextos);
