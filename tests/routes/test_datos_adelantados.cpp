// The explorer's common files read ahead on another thread end the same way
// as when the start-up reads them at the explorer's step: the same tables,
// the same messages at the same place, the same end of the program, the
// same error.
#include "routes/sn98_datos.h"

#include "core/lugares.h"
#include "platform/errores.h"
#include "platform/ficheros.h"
#include "tests/testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace sendalia;

namespace {

struct Final {
    QStringList mensajes;
    bool terminar = false;
    bool error = false;
    EtapaExplorador etapa = EtapaExplorador::Ninguna;
    int lugares = 0, lu3 = 0, dobles = 0, comarcas = 0;
    std::string comunidad, comarca;
    std::uint64_t centros = 0; // all the matrices' cells added up
};

Final carga(bool adelantada) {
    NumLugar = NumLU3 = NumDobles = NumComarcas = 0;
    TablaComunida[2] = std::string();
    NombresComarcas[3] = std::string();
    CentrosFP = {};
    Terminar = false;
    prueba::grabador().vaciar();
    Final f;
    if (adelantada) {
        std::thread(AdelantaDatosComunes).join();
        // Nothing shows while they are read.
        EXPECT_TRUE(prueba::grabador().mensajes.empty());
        EXPECT_FALSE(Terminar);
    }
    try {
        CargaDatosExplorador();
    } catch (const plataforma::ErrorES&) {
        f.error = true;
    }
    f.mensajes = prueba::grabador().textos();
    f.terminar = Terminar;
    f.etapa = EtapaDatosExplorador;
    f.lugares = NumLugar;
    f.lu3 = NumLU3;
    f.dobles = NumDobles;
    f.comarcas = NumComarcas;
    f.comunidad = std::string(TablaComunida[2].vista());
    f.comarca = std::string(NombresComarcas[3].vista());
    for (const MatrizCentros& m : CentrosFP)
        for (const auto& fila : m.fila)
            for (const std::uint16_t v : fila)
                f.centros += v;
    Terminar = false;
    return f;
}

TEST(DatosAdelantados, EndLikeTheFilesReadAtTheExplorersStep) {
    const QDir instalacion(QStringLiteral(SENDALIA_INSTALL_DIR));
    struct Caso {
        const char* falta; // the file left out, or none
        bool terminar;
        bool error;
    };
    const Caso casos[] = {
        {"", false, false},
        {"COMUNIDA", true, false}, // told, the end asked for, the rest read
        {"datgru", false, true},   // the reading stops with an error
    };
    const QString anterior = plataforma::carpetaBase();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        // The generated installation without that one file.
        QTemporaryDir dir;
        for (const QFileInfo& i :
             instalacion.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (i.fileName() != QString::fromLatin1(c.falta)) {
                ASSERT_TRUE(QFile::link(i.absoluteFilePath(), dir.filePath(i.fileName())));
            }
        }
        plataforma::establecerCarpetaBase(dir.path());
        UsaCarpetaIdioma = false;
        CarpetaIdioma.clear();

        const Final enSuSitio = carga(false);
        const Final adelantada = carga(true);
        EXPECT_EQ(enSuSitio.terminar, c.terminar);
        EXPECT_EQ(enSuSitio.error, c.error);
        EXPECT_EQ(enSuSitio.mensajes.size(), c.terminar ? 1 : 0) << enSuSitio.mensajes.join(u'|').toStdString();
        EXPECT_EQ(adelantada.mensajes, enSuSitio.mensajes);
        EXPECT_EQ(adelantada.terminar, enSuSitio.terminar);
        EXPECT_EQ(adelantada.error, enSuSitio.error);
        EXPECT_EQ(adelantada.etapa, enSuSitio.etapa);
        EXPECT_EQ(adelantada.lugares, enSuSitio.lugares);
        EXPECT_EQ(adelantada.lu3, enSuSitio.lu3);
        EXPECT_EQ(adelantada.dobles, enSuSitio.dobles);
        EXPECT_EQ(adelantada.comarcas, enSuSitio.comarcas);
        EXPECT_EQ(adelantada.comunidad, enSuSitio.comunidad);
        EXPECT_EQ(adelantada.comarca, enSuSitio.comarca);
        EXPECT_EQ(adelantada.centros, enSuSitio.centros);
        if (!c.error) {
            EXPECT_GT(adelantada.dobles, 0);
            EXPECT_GT(adelantada.comarcas, 40);
            EXPECT_GT(adelantada.centros, 0u);
        }
        // Handed on once: the next start reads them again.
        const Final otra = carga(false);
        EXPECT_EQ(otra.mensajes, enSuSitio.mensajes);
    }
    plataforma::establecerCarpetaBase(anterior);
}

} // namespace
