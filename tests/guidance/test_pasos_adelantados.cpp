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

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

struct Paso {
    const char* nombre;
    std::function<void(const Idioma&)> adelanta;
    std::function<void()> carga;
    // What the step left: a count and a line of its tables.
    std::function<std::string()> huella;
    // A file whose absence stops the reading after its first tables.
    const char* ultimo = nullptr;
};

// A step whose tables go into a value its screen keeps: a fresh one each
// time, as each start-up makes.
template <typename D>
Paso pasoConDatos(const char* nombre, CargaDeDatos<D> carga, std::string (*huella)(const D&),
                  const char* ultimo) {
    const auto datos = std::make_shared<std::unique_ptr<D>>();
    return {nombre, [carga](const Idioma& i) { AdelantaParaSuPaso(carga, i); },
            [carga, datos] {
                *datos = std::make_unique<D>();
                CargaEnSuPaso(carga, **datos);
            },
            [datos, huella] { return huella(**datos); }, ultimo};
}

const std::vector<Paso>& pasos() {
    static const std::vector<Paso> p = {
        {"certificates", [](const Idioma& i) { AdelantaParaSuPaso(CargaCertificados, i); },
         [] { CargaEnSuPaso(CargaCertificados); },
         [] { return std::to_string(NumCertifica) + std::string(TablaCertifica[3].vista()); },
         nullptr},
        pasoConDatos<profesiones::DatosProfesiones>(
            "professions", profesiones::CargaDatosProfesiones,
            [](const profesiones::DatosProfesiones& d) {
                return std::to_string(d.numProfesiones) + "/" + std::to_string(d.numFrasesLargas) +
                       "/" + std::to_string(d.numEstudiosCarrera) +
                       std::string(d.frasesLargas[1].texto.vista()) +
                       std::string(d.profesiones[1].nombre.vista());
            },
            "OTROS"),
        pasoConDatos<catalogo::DatosCatalogo>(
            "catalogue", TFormCat::CargaFicheros,
            [](const catalogo::DatosCatalogo& d) {
                return std::to_string(d.numFamilias) + "/" + std::to_string(d.numIndices) +
                       std::string(d.familias[2].vista());
            },
            "indices"),
    };
    return p;
}

// The step in the language of `carpeta`, after reading ahead in
// `adelanto` (none: not read ahead).
prueba::FinDelPaso paso(const Paso& p, const char* adelanto, std::string& huella) {
    prueba::grabador().vaciar();
    if (adelanto)
        p.adelanta({*adelanto != '\0', adelanto});
    const prueba::FinDelPaso f = prueba::pasoDeArranque(p.carga);
    huella = p.huella();
    return f;
}

} // namespace

TEST(PasosAdelantados, EndLikeTheFilesReadAtTheirStep) {
    for (const Paso& p : pasos()) {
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

// The reading stops with the error part way: the step keeps the tables read
// before it, read ahead or not.
TEST(PasosAdelantados, KeepWhatWasReadBeforeTheError) {
    for (const Paso& p : pasos()) {
        if (!p.ultimo)
            continue;
        SCOPED_TRACE(p.nombre);
        prueba::porCasoAdelanto({{p.ultimo, "", "", false, true}},
                                [&p](const prueba::CasoAdelanto& c) {
                                    std::string enSuSitio, adelantada;
                                    const prueba::FinDelPaso f1 = paso(p, nullptr, enSuSitio);
                                    const prueba::FinDelPaso f2 = paso(p, c.adelanto, adelantada);
                                    prueba::compruebaPaso(c, f1, f2);
                                    EXPECT_NE(enSuSitio.rfind("0/", 0), 0u) << enSuSitio;
                                    EXPECT_EQ(adelantada, enSuSitio);
                                });
    }
    OlvidaAdelantos();
}
