// Files held in memory reach every kind of loader as the same bytes on
// disk do: the same tables, the same errors and notices.

#include "tests/core/ayuda_enlace.h"

#include "core/estudios.h"
#include "platform/entorno.h"
#include "platform/errores.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace sendalia;

namespace {

using prueba::EnMemoria;

// Copies the raw object bytes of a table, so that the disk load and the memory load can be
// compared byte for byte.
template <class T> QByteArray bytesDe(const T& t) {
    return QByteArray(reinterpret_cast<const char*>(&t), static_cast<qsizetype>(sizeof t));
}

// Bytes 0, 1, 2, ... wrapping: every value of a binary table different
// from its neighbours.
std::string patron(std::size_t n) {
    // Worked values: i=0 gives 0, i=1 gives 7, i=37 gives 259&0xFF=3, and i=251 gives
    // (1757+1)&0xFF=222. The i/251 term shifts the sequence after each run of 251 bytes.
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

// Each case gives a file name and its contents, how to reset the target table, the loader call,
// and how to serialise what the loader filled.
struct CasoMemoria {
    const char* descripcion;
    const char* nombre;
    std::string contenido;
    std::function<void()> limpiar;
    std::function<void()> cargar;
    std::function<QByteArray()> tablas;
};

// The line list's table, of these cases alone.
TablaLineas lista{};
// Receives the entry count that CargaLista reports for the line-list case. It is serialised
// together with the table.
int cuentaLista = 0;

// The cases cover mixed CRLF and LF endings, a blank entry, a whole binary table, a short one,
// matrices cut partway, and a file with the wrong content.
const CasoMemoria kCasos[] = {
    {"line list", "lista", "uno\r\ndos\nTres", [] { lista.vaciar(); },
     [] { CargaLista("lista", lista, cuentaLista, 5); },
     [] { return bytesDe(lista) + QByteArray::number(cuentaLista); }},
    {"short list", "uniP", prueba::lineas({"Alicante", "", "Valencia"}),
     [] { UniversidadesP = {}; },
     [] { CargaListaCorta("uniP", UniversidadesP, NumUniversidadesP); },
     [] { return bytesDe(UniversidadesP) + QByteArray::number(NumUniversidadesP); }},
    {"binary table read whole", "puntos3", patron(RegPuntos::bytesEnFichero), [] { Puntos3 = {}; },
     [] { CargaPuntos("puntos3"); }, [] { return bytesDe(Puntos3); }},
    {"binary table too short", "puntos3", patron(100), [] { Puntos3 = {}; },
     [] { CargaPuntos("puntos3"); }, [] { return bytesDe(Puntos3); }},
    {"matrices cut inside the second", "datFPL2", patron(MatrizCentros::bytesEnFichero * 3 / 2),
     [] { CentrosFP2 = {}; }, [] { CargaDatFPL2("datFPL2"); }, [] { return bytesDe(CentrosFP2); }},
    {"a file there but without the content asked of it", "textos", "", [] {},
     [] { FaltaContenido("textos"); }, [] { return QByteArray(); }},
};

struct Resultado {
    QByteArray tablas;
    std::string desenlace; // the error thrown, the notices shown, Terminar
};

// Resets the table, Terminar and the recorder first, so that neither run sees what the other left
// behind. A thrown ErrorES is recorded by its code, then each notice and any Terminar are appended
// after " | ".
Resultado carga(const CasoMemoria& c) {
    c.limpiar();
    Terminar = false;
    prueba::grabador().vaciar();
    Resultado r;
    try {
        c.cargar();
    } catch (const plataforma::ErrorES& e) {
        r.desenlace = "error " + std::to_string(e.codigo());
    }
    for (const std::string& a : prueba::avisos())
        r.desenlace += " | " + a;
    if (Terminar)
        r.desenlace += " | Terminar";
    // Terminar is cleared again so that the next case, and later tests, start with it unset.
    Terminar = false;
    r.tablas = c.tablas();
    return r;
}

TEST(FicherosEnMemoria, loadersReadThemAsTheSameBytesOnDisk) {
    for (const CasoMemoria& c : kCasos) {
        // The disk run sits inside a block, so its temporary folder is gone before the memory run.
        // The memory run gets an empty folder, so the file has to come from memory.
        Resultado disco;
        {
            prueba::CarpetaTemporal carpeta;
            carpeta.escribir(QString::fromLatin1(c.nombre), c.contenido);
            disco = carga(c);
        }
        prueba::CarpetaTemporal vacia;
        EnMemoria memoria;
        memoria.ficheros.poner(c.nombre, QByteArray::fromStdString(c.contenido));
        const Resultado leido = carga(c);
        EXPECT_EQ(leido.desenlace, disco.desenlace) << c.descripcion;
        EXPECT_TRUE(leido.tablas == disco.tablas) << c.descripcion;
    }
}

// The folder holds "lista" and memory holds "LISTA". Reading "memoria" shows that the memory entry
// matches the name regardless of case and wins over the disk file. A file that exists only in
// memory still counts as existing, and the open mode set earlier stays in force.
TEST(FicherosEnMemoria, standInFrontOfTheFolderAndLeaveBinaryFilesWritable) {
    prueba::CarpetaTemporal carpeta;
    carpeta.escribir(QStringLiteral("lista"), "disco\r\n");
    EstableceModoFicheros(ModoApertura::LecturaEscritura);
    EnMemoria memoria;
    memoria.ficheros.poner("LISTA", "memoria\r\n");
    memoria.ficheros.poner("solo", "x");
    int cuenta = 0;
    const auto leida = std::make_unique<TablaLineas>();
    CargaLista("lista", *leida, cuenta, 7);
    ASSERT_EQ(cuenta, 1);
    EXPECT_EQ((*leida)[1], "memoria");
    EXPECT_TRUE(ExisteFichero("solo"));
    EXPECT_EQ(ModoFicheros(), ModoApertura::LecturaEscritura);
}

} // namespace
