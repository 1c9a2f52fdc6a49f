// A step's files read ahead on another thread (here the itinerary
// screen's) end the same way as when the step reads them: the same tables,
// the same messages at the step and not before, the same end of the
// program, the same error; read for another language, they are read again.
#include "core/adelanto.h"
#include "core/itinerario.h"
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

using namespace sendalia;

namespace {

struct Final : prueba::FinDelPaso {
    int materias = 0, titulos = 0, preguntas = 0, itinerarios = 0, fp2 = 0, familias = 0;
    std::string materia, itinerario, familia;
    int preguntasItinerario1 = 0;
    std::uint64_t centros = 0;
};

void vacia() {
    NumMaterias = NumTitulos = NumPreguntas = NumItinerarios = NumFP2 = NumFamiliasFP2 = 0;
    TablaMaterias[1] = std::string();
    TablaItinerarios[1] = std::string();
    TablaFamiliasFP2[1] = std::string();
    PreguntasItinerario = {};
    CentrosFP2 = {};
    Terminar = false;
    prueba::grabador().vaciar();
}

// The step of the start-up, and what it left.
Final paso() {
    Final f;
    static_cast<prueba::FinDelPaso&>(f) =
        prueba::pasoDeArranque([] { CargaEnSuPaso(CargaFicherosItinerario); });
    f.materias = NumMaterias;
    f.titulos = NumTitulos;
    f.preguntas = NumPreguntas;
    f.itinerarios = NumItinerarios;
    f.fp2 = NumFP2;
    f.familias = NumFamiliasFP2;
    f.materia = std::string(TablaMaterias[1].vista());
    f.itinerario = std::string(TablaItinerarios[1].vista());
    f.familia = std::string(TablaFamiliasFP2[1].vista());
    f.preguntasItinerario1 = PreguntasItinerario[1].b[0];
    f.centros = prueba::sumaCentros(CentrosFP2);
    return f;
}

// The tables of a step that read every file.
void llenas(const Final& f) {
    EXPECT_GT(f.materias, 10);
    EXPECT_GT(f.itinerarios, 5);
    EXPECT_GT(f.familias, 10);
    EXPECT_GT(f.preguntasItinerario1, 0);
    EXPECT_GT(f.centros, 0u);
}

// `adelantada`: read ahead in that language folder first.
Final carga(const std::optional<std::string>& adelantada) {
    vacia();
    if (adelantada) {
        AdelantaParaSuPaso(CargaFicherosItinerario, {!adelantada->empty(), *adelantada});
        // Nothing shows while they are read, whatever they hold.
        EXPECT_TRUE(prueba::grabador().mensajes.empty());
        EXPECT_FALSE(Terminar);
    }
    return paso();
}

} // namespace

TEST(ItinerarioAdelantado, EndsLikeTheFilesReadAtItsStep) {
    prueba::porCasoAdelanto(
        {
            {"", "", "", false, false},
            {"", "galego\\", "galego\\", false, false},
            {"", "euskera\\", "catVal\\", false, false}, // another language: read again
            {"", "", "catVal\\", false, false},
            {"MATERIAS", "", "", true, false}, // told, the end asked for, the rest read
            {"datitine", "", "", false, true}, // the reading stops with an error
            {"datFPL2", "", "", true, false},
        },
        [](const prueba::CasoAdelanto& c) {
            const Final enSuSitio = carga(std::nullopt);
            const Final adelantada = carga(std::string(c.adelanto));
            prueba::compruebaPaso(c, enSuSitio, adelantada);
            EXPECT_EQ(adelantada.materias, enSuSitio.materias);
            EXPECT_EQ(adelantada.titulos, enSuSitio.titulos);
            EXPECT_EQ(adelantada.preguntas, enSuSitio.preguntas);
            EXPECT_EQ(adelantada.itinerarios, enSuSitio.itinerarios);
            EXPECT_EQ(adelantada.fp2, enSuSitio.fp2);
            EXPECT_EQ(adelantada.familias, enSuSitio.familias);
            EXPECT_EQ(adelantada.materia, enSuSitio.materia);
            EXPECT_EQ(adelantada.itinerario, enSuSitio.itinerario);
            EXPECT_EQ(adelantada.familia, enSuSitio.familia);
            EXPECT_EQ(adelantada.preguntasItinerario1, enSuSitio.preguntasItinerario1);
            EXPECT_EQ(adelantada.centros, enSuSitio.centros);
            if (!c.error && !c.terminar)
                llenas(adelantada);
        });
}

TEST(ItinerarioAdelantado, AreNotReadAgainAtItsStep) {
    const prueba::CarpetaTemporal dir;
    ASSERT_TRUE(dir.enlazaTodoMenos(QStringLiteral(SENDALIA_INSTALL_DIR), QString()));
    vacia();
    LeeParaSuPaso(CargaFicherosItinerario, {});
    // Gone after they were read: the step must not miss them.
    for (const char* n : {"MATERIAS", "datitine", "datFPL2"})
        ASSERT_TRUE(QFile::remove(dir.ruta(QString::fromLatin1(n))));
    const Final f = paso();
    EXPECT_TRUE(f.mensajes.isEmpty()) << f.mensajes.join(u'|').toStdString();
    EXPECT_FALSE(f.error);
    EXPECT_FALSE(f.terminar);
    llenas(f);
}

TEST(ItinerarioAdelantado, IsForgottenWhenTheStartUpEndsBeforeItsStep) {
    {
        const prueba::CarpetaBase instalacion(QStringLiteral(SENDALIA_INSTALL_DIR));
        vacia();
        AdelantaParaSuPaso(CargaFicherosItinerario, {});
        OlvidaAdelantos();
    }
    // Nothing is handed on: a later step reads the files itself, and finds
    // them gone.
    const prueba::CarpetaTemporal vacia_;
    vacia();
    EXPECT_THROW(CargaEnSuPaso(CargaFicherosItinerario), plataforma::ErrorES);
    EXPECT_TRUE(Terminar);
    EXPECT_FALSE(prueba::grabador().mensajes.empty());
    Terminar = false;
    prueba::grabador().vaciar();
}
