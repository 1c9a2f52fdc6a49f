// The later start-up steps whose files are read ahead (certificates,
// professions questionnaire, catalogue) end with the same tables as when
// they read them at their step, in the language then in use, and read
// them again when it is another.
#include "guidance/catU.h"
#include "guidance/catalogo_datos.h"
#include "guidance/profesiones_datos.h"

#include "core/adelanto.h"
#include "core/certificados.h"
#include "tests/adelanto_prueba.h"

#include <gtest/gtest.h>

#include <string>

using namespace sendalia;

namespace {

struct Paso {
    const char* nombre;
    CargaDePaso carga;
    // What the step left: a count and a line of its tables.
    std::function<std::string()> huella;
};

const Paso kPasos[] = {
    {"certificates", CargaCertificados,
     [] { return std::to_string(NumCertifica) + std::string(TablaCertifica[3].vista()); }},
    {"professions", profesiones::CargaDatosProfesiones,
     [] {
         return std::to_string(profesiones::NumProfesiones) + "/" +
                std::to_string(profesiones::NumFrasesLargas) + "/" +
                std::to_string(profesiones::NumEstudiosCarrera) +
                std::string(profesiones::TablaFrasesLargas[1].texto.vista()) +
                std::string(profesiones::TablaProfesiones[1].nombre.vista());
     }},
    {"catalogue", TFormCat::CargaFicheros,
     [] {
         return std::to_string(catalogo::NumFamilias) + "/" + std::to_string(catalogo::NumIndices) +
                std::string(catalogo::TablaFamilias[2].vista());
     }},
};

// The step in the language of `carpeta`, after reading ahead in
// `adelanto` (none: not read ahead).
prueba::FinDelPaso paso(const Paso& p, const char* adelanto, std::string& huella) {
    prueba::grabador().vaciar();
    if (adelanto)
        AdelantaParaSuPaso(p.carga, {*adelanto != '\0', adelanto});
    const prueba::FinDelPaso f = prueba::pasoDeArranque([&p] { CargaEnSuPaso(p.carga); });
    huella = p.huella();
    return f;
}

} // namespace

TEST(PasosAdelantados, EndLikeTheFilesReadAtTheirStep) {
    for (const Paso& p : kPasos) {
        SCOPED_TRACE(p.nombre);
        prueba::porCasoAdelanto(
            {
                {"", "", "", false, false},
                {"", "galego\\", "galego\\", false, false},
                {"", "euskera\\", "catVal\\", false, false}, // another language: read again
            },
            [&p](const prueba::CasoAdelanto& c) {
                std::string enSuSitio, adelantada, otra;
                const prueba::FinDelPaso f1 = paso(p, nullptr, enSuSitio);
                const prueba::FinDelPaso f2 = paso(p, c.adelanto, adelantada);
                prueba::compruebaPaso(c, f1, f2);
                EXPECT_EQ(adelantada, enSuSitio);
                // Read ahead in another language than the step's: never
                // handed on.
                const prueba::FinDelPaso f3 = paso(p, *c.carpeta ? "" : "catVal\\", otra);
                EXPECT_EQ(otra, enSuSitio);
                EXPECT_FALSE(f3.error);
            });
    }
    OlvidaAdelantos();
}
