// The four arts lists of the explorer ("artesplas", "musica", "danza",
// "dramatico") in the four languages, from data/fuentes/explorador/artes-*.tsv.
// Each list has its titles, an "f1" line, its specialties, and its places;
// the places are laid out in the fixed columns the explorer reads:
//   artesplas: after exactly 17 specialty lines (name from column 3), centre
//     lines: region 1-2, name 3-24, telephone 25-33, specialty numbers
//     (0-based, two digits each, at most five) 41-50; the last line of the
//     file is not a centre.
//   musica: after "f2": region number in 1-2 on a region's first centre,
//     the centre from column 3, then its web address.
//   dramatico: after "f2": one line that is not read, the suffix text and
//     the seven specialty names from column 2, then centre lines ("-" in
//     column 1, name 1-25, telephone 26-34, specialty digits from 41), each
//     followed by its web address.
// Rows of a source:
//   t <TAB> es <TAB> ca <TAB> gl <TAB> eu      a text line
//   f1 | f2                                     a marker line
//   esp <TAB> es <TAB> ca <TAB> gl <TAB> eu     a specialty name
//   centro <TAB> region <TAB> name <TAB> telephone <TAB> specialties
//   conservatorio <TAB> region <TAB> name <TAB> address
//   escuela <TAB> name <TAB> telephone <TAB> digits <TAB> address
#include "data/generador/modulos/explorador_comun.h"

namespace {

using namespace gen;
using namespace gen::explorador;

constexpr int Ancho = 60; // the lists are read 90 wide into 60-character cells
constexpr int EspecialidadesPlasticas = 17;
constexpr int MaxCentrosPlasticas = 50;
constexpr int EspecialidadesDrama = 7;

QString relleno(const QString& s, int ancho, const QString& lugar) {
    return campo(s, ancho, lugar);
}

QString dosDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool esUrl(const QString& s) {
    return s.startsWith(QLatin1String("http://")) || s.startsWith(QLatin1String("https://"));
}

void generarLista(Instalacion& inst, const char* fichero) {
    const QString nombre = QLatin1String(fichero);
    const QString f = QStringLiteral("explorador/artes-%1.tsv").arg(nombre);
    const bool plasticas = nombre == QLatin1String("artesplas");
    const bool drama = nombre == QLatin1String("dramatico");
    const bool musica = nombre == QLatin1String("musica");
    std::vector<Texto4> lineas;
    int marcas = 0, especialidades = 0, centros = 0, nombresDrama = -1;
    bool ultimoCentro = false;
    for (const auto& fila : inst.leerTabla(f)) {
        const QString w = donde(f, fila.linea);
        const QString tipo = fila.campos.value(0);
        const int n = static_cast<int>(fila.campos.size());
        ultimoCentro = false;
        auto cuatro = [&](int desde) {
            if (n != desde + NumIdiomas)
                throw ErrorGen(w + QStringLiteral(": se esperan cuatro textos"));
            Texto4 t;
            for (int i = 0; i < NumIdiomas; ++i)
                t[static_cast<std::size_t>(i)] = fila.campos[desde + i];
            return t;
        };
        if (tipo == QLatin1String("f1") || tipo == QLatin1String("f2")) {
            if ((tipo == QLatin1String("f1")) != (marcas == 0) || marcas > 1)
                throw ErrorGen(w + QStringLiteral(": una \"f1\" y después una \"f2\""));
            ++marcas;
            lineas.push_back(igual4(tipo));
        } else if (tipo == QLatin1String("t")) {
            Texto4 t = cuatro(1);
            if (drama && marcas == 2 && nombresDrama >= 0 && nombresDrama <= EspecialidadesDrama) {
                // The suffix and the specialty names are read from column 2.
                for (QString& s : t)
                    s = QLatin1Char(' ') + s;
                ++nombresDrama;
            } else if (drama && marcas == 2 && nombresDrama < 0) {
                nombresDrama = 0; // the line after "f2" is not read
            }
            for (const QString& s : t)
                if (s.startsWith(QLatin1String("f1")) || s.startsWith(QLatin1String("f2")) ||
                    (drama && marcas == 2 && s.startsWith(QLatin1Char('-'))))
                    throw ErrorGen(w + QStringLiteral(": la línea se leería como marca o centro"));
            lineas.push_back(t);
        } else if (tipo == QLatin1String("esp") && plasticas && marcas == 1) {
            Texto4 t = cuatro(1);
            for (QString& s : t)
                s = QStringLiteral("  ") + s;
            lineas.push_back(t);
            ++especialidades;
        } else if (tipo == QLatin1String("centro") && plasticas && n == 5) {
            if (especialidades != EspecialidadesPlasticas)
                throw ErrorGen(w + QStringLiteral(": los centros van tras las 17 especialidades"));
            if (++centros > MaxCentrosPlasticas)
                throw ErrorGen(w + QStringLiteral(": más de 50 centros"));
            const int region = entero(fila.campos[1], w);
            if (region < 1 || region > 19)
                throw ErrorGen(w + QStringLiteral(": región fuera de 1..19"));
            QString esp;
            const QStringList ks = claves(fila.campos[4]);
            if (ks.isEmpty() || ks.size() > 5)
                throw ErrorGen(w + QStringLiteral(": de una a cinco especialidades"));
            for (const QString& k : ks) {
                const int e = entero(k, w);
                if (e < 0 || e >= EspecialidadesPlasticas)
                    throw ErrorGen(w + QStringLiteral(": especialidad fuera de 0..16"));
                esp += dosDigitos(e);
            }
            lineas.push_back(igual4(dosDigitos(region) + relleno(fila.campos[2], 22, w) +
                                    relleno(fila.campos[3], 9, w) + QString(7, QLatin1Char(' ')) +
                                    esp));
            ultimoCentro = true;
        } else if (tipo == QLatin1String("conservatorio") && musica && marcas == 2 && n == 4) {
            const QString r = fila.campos[1].trimmed();
            if (!r.isEmpty() && (entero(r, w) < 1 || entero(r, w) > 19))
                throw ErrorGen(w + QStringLiteral(": región fuera de 1..19"));
            if (!esUrl(fila.campos[3]))
                throw ErrorGen(w + QStringLiteral(": la dirección empieza por http"));
            const QString prefijo = r.isEmpty() ? QStringLiteral("  ") : r.rightJustified(2);
            lineas.push_back(igual4(prefijo + fila.campos[2] + QLatin1Char(' ') + fila.campos[3]));
        } else if (tipo == QLatin1String("escuela") && drama && marcas == 2 && n == 5) {
            if (nombresDrama != EspecialidadesDrama + 1)
                throw ErrorGen(w + QStringLiteral(": las escuelas van tras los ocho nombres"));
            QString digitos;
            for (const QString& d : claves(fila.campos[3])) {
                const int v = entero(d, w);
                if (v < 1 || v > EspecialidadesDrama)
                    throw ErrorGen(w + QStringLiteral(": especialidad fuera de 1..7"));
                digitos += QString::number(v);
            }
            if (digitos.isEmpty() || !esUrl(fila.campos[4]))
                throw ErrorGen(w + QStringLiteral(": especialidades y dirección"));
            lineas.push_back(igual4(relleno(QLatin1Char('-') + fila.campos[1], 25, w) +
                                    relleno(fila.campos[2], 9, w) + QString(6, QLatin1Char(' ')) +
                                    digitos));
            lineas.push_back(igual4(fila.campos[4]));
        } else {
            throw ErrorGen(w + QStringLiteral(": fila no reconocida aquí"));
        }
    }
    if (marcas != (plasticas ? 1 : 2))
        throw ErrorGen(f + (plasticas ? QStringLiteral(": una línea \"f1\"")
                                      : QStringLiteral(": las líneas \"f1\" y \"f2\"")));
    if (plasticas && (centros == 0 || ultimoCentro))
        throw ErrorGen(f + QStringLiteral(": centros, y una última línea que no lo sea"));
    if (drama && nombresDrama != EspecialidadesDrama + 1)
        throw ErrorGen(f + QStringLiteral(": tras \"f2\", una línea y los ocho nombres"));
    escribir4(inst, nombre, lineas, Ancho);
}

void generarArtes(Instalacion& inst) {
    for (const char* f : {"artesplas", "musica", "danza", "dramatico"})
        generarLista(inst, f);
}

} // namespace

GENERADOR_MODULO("explorador_artes", 40, generarArtes);
