// The explorer's files read ahead on another thread end the same way as
// when the start-up reads them at the explorer's step: the same tables, the
// same messages at the same place, the same end of the program, the same
// error; read for another language, they are read again.
#include "routes/sn98_datos.h"

#include "core/lugares.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "tests/adelanto_prueba.h"
#include "tests/testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

using namespace sendalia;

namespace {

struct Final : prueba::FinDelPaso {
    EtapaExplorador etapa = EtapaExplorador::Ninguna;
    int lugares = 0, lu3 = 0, dobles = 0, comarcas = 0, carreras = 0, familias1 = 0;
    std::string comunidad, comarca, carrera, encabezado;
    std::uint64_t centros = 0; // all the matrices' cells added up
};

void vacia() {
    NumLugar = NumLU3 = NumDobles = NumComarcas = NumCarrera = NumFamiliasGrupo1 = 0;
    TablaCarrera[0] = std::string();
    TablaCarrera[1] = std::string();
    TablaComunida[2] = std::string();
    NombresComarcas[3] = std::string();
    CentrosFP = {};
    Terminar = false;
    prueba::grabador().vaciar();
}

// Read ahead in the language folder given ("" for none).
void adelanta(const std::string& carpeta) {
    std::thread(AdelantaDatosExplorador, Idioma{!carpeta.empty(), carpeta}).join();
    // Nothing shows while they are read.
    EXPECT_TRUE(prueba::grabador().mensajes.empty());
    EXPECT_FALSE(Terminar);
}

// The explorer's step of the start-up, and what it left.
Final pasoDelExplorador() {
    Final f;
    static_cast<prueba::FinDelPaso&>(f) =
        prueba::pasoDeArranque([&f] { CargaDatosExplorador(f.etapa); });
    f.lugares = NumLugar;
    f.lu3 = NumLU3;
    f.dobles = NumDobles;
    f.comarcas = NumComarcas;
    f.comunidad = std::string(TablaComunida[2].vista());
    f.comarca = std::string(NombresComarcas[3].vista());
    f.carreras = NumCarrera;
    f.familias1 = NumFamiliasGrupo1;
    f.carrera = std::string(TablaCarrera[1].vista());
    f.encabezado = std::string(TablaCarrera[0].vista());
    f.centros = prueba::sumaCentros(CentrosFP);
    return f;
}

// `adelantada`: read ahead in that language folder first.
Final carga(const std::optional<std::string>& adelantada) {
    vacia();
    if (adelantada)
        adelanta(*adelantada);
    return pasoDelExplorador();
}

TEST(DatosAdelantados, EndLikeTheFilesReadAtTheExplorersStep) {
    prueba::porCasoAdelanto(
        {
            {"", "", "", false, false},
            {"", "catVal\\", "catVal\\", false, false},
            {"", "galego\\", "catVal\\", false, false}, // another language: read again
            {"", "", "euskera\\", false, false},
            {"CARRERA", "", "", true, false},  // a language file: the common ones never told
            {"ponde", "", "", false, true},    // an error among the language files
            {"COMUNIDA", "", "", true, false}, // told, the end asked for, the rest read
            {"datgru", "", "", false, true},   // the reading stops with an error
        },
        [](const prueba::CasoAdelanto& c) {
            const Final enSuSitio = carga(std::nullopt);
            const Final adelantada = carga(std::string(c.adelanto));
            prueba::compruebaPaso(c, enSuSitio, adelantada);
            EXPECT_EQ(adelantada.etapa, enSuSitio.etapa);
            EXPECT_EQ(adelantada.lugares, enSuSitio.lugares);
            EXPECT_EQ(adelantada.lu3, enSuSitio.lu3);
            EXPECT_EQ(adelantada.dobles, enSuSitio.dobles);
            EXPECT_EQ(adelantada.comarcas, enSuSitio.comarcas);
            EXPECT_EQ(adelantada.comunidad, enSuSitio.comunidad);
            EXPECT_EQ(adelantada.comarca, enSuSitio.comarca);
            EXPECT_EQ(adelantada.carreras, enSuSitio.carreras);
            EXPECT_EQ(adelantada.familias1, enSuSitio.familias1);
            EXPECT_EQ(adelantada.carrera, enSuSitio.carrera);
            EXPECT_EQ(adelantada.encabezado, enSuSitio.encabezado);
            EXPECT_EQ(adelantada.centros, enSuSitio.centros);
            if (!c.error && !c.terminar) {
                EXPECT_GT(adelantada.carreras, 100);
                EXPECT_GT(adelantada.dobles, 0);
                EXPECT_GT(adelantada.comarcas, 40);
                EXPECT_GT(adelantada.centros, 0u);
            }
            // Handed on once: the next start reads them again.
            const Final otra = carga(std::nullopt);
            EXPECT_EQ(otra.mensajes, enSuSitio.mensajes);
        });
}

// Kept with the other files read ahead: a start-up that ends before the
// explorer's step drops them, and a later step reads the files as they are.
TEST(DatosAdelantados, AreDroppedWithTheOtherReadingsAhead) {
    prueba::porCasoAdelanto({{"", "", "", false, false}}, [](const prueba::CasoAdelanto&) {
        vacia();
        adelanta("");
        OlvidaAdelantos();
        ASSERT_TRUE(QFile::remove(plataforma::resolverRuta(std::string_view("CARRERA"))));
        const Final f = pasoDelExplorador();
        EXPECT_EQ(f.mensajes, QStringList{TextoFaltaFichero("CARRERA")});
        EXPECT_TRUE(f.terminar);
        EXPECT_EQ(f.etapa, EtapaExplorador::Ninguna);
    });
}

TEST(DatosAdelantados, AreNotReadAgainAtTheExplorersStep) {
    const QDir instalacion(QStringLiteral(SENDALIA_INSTALL_DIR));
    QTemporaryDir dir;
    for (const QFileInfo& i : instalacion.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        ASSERT_TRUE(QFile::link(i.absoluteFilePath(), dir.filePath(i.fileName())));
    const QString anterior = plataforma::carpetaBase();
    plataforma::establecerCarpetaBase(dir.path());
    vacia();
    adelanta("");
    // Gone after they were read: the explorer's step must not miss them.
    for (const char* n : {"CARRERA", "dobles", "datFPL"})
        ASSERT_TRUE(QFile::remove(dir.filePath(QString::fromLatin1(n))));
    const Final f = pasoDelExplorador();
    plataforma::establecerCarpetaBase(anterior);
    EXPECT_TRUE(f.mensajes.isEmpty()) << f.mensajes.join(u'|').toStdString();
    EXPECT_FALSE(f.error);
    EXPECT_FALSE(f.terminar);
    EXPECT_EQ(f.etapa, EtapaExplorador::Completa);
    EXPECT_GT(f.carreras, 100);
    EXPECT_GT(f.dobles, 0);
    EXPECT_GT(f.centros, 0u);
}

} // namespace
