// One branch numbering over the generated installation: the subject numbers
// the Grado access note names per branch are the subjects of that branch in
// "materiasp", the branch names of the interface texts and the branch
// digits of "carreran" and "gradosp" agree, in the four languages.
#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "routes/grados.h"
#include "routes/sn98_datos.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

const char* const Carpetas[] = {"", "catVal\\", "galego\\", "euskera\\"};

std::string sinBlancos(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

std::string b(std::string_view utf8) {
    return plataforma::literal1252(utf8);
}

class RamasInstaladas : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = plataforma::carpetaBase();
        plataforma::establecerCarpetaBase(QStringLiteral(SENDALIA_INSTALL_DIR));
        prueba::grabador().vaciar();
        Terminar = false;
    }
    void TearDown() override {
        plataforma::establecerCarpetaBase(anterior_);
        Terminar = false;
    }
    void idioma(int i) { idioma_.cambia(i); }

private:
    QString anterior_;
    prueba::EnIdioma idioma_;
};

std::vector<std::string> nombres(std::span<const MateriaQuePondera> grupo) {
    std::vector<std::string> r;
    for (const MateriaQuePondera& m : grupo)
        if (m.materia != 0)
            r.push_back(sinBlancos(MateriasP[static_cast<std::size_t>(m.materia - 1)].vista()));
    return r;
}

} // namespace

TEST_F(RamasInstaladas, accessNoteSubjectNumbersNameTheSubjectsOfEachBranch) {
    CargaListaCorta("materiasp", MateriasP, NumMateriasP);
    ASSERT_FALSE(Terminar);
    struct Caso {
        int rama;
        std::vector<std::string> primeras, segundas;
    };
    const Caso casos[] = {
        {1, {b("Historia del Arte"), b("Latín II")}, {}},
        {2,
         {b("Matemáticas II"), b("Física")},
         {b("Biología"), b("Química"), b("Ciencias de la Tierra y Medioambientales"),
          b("Electrotecnia"), b("Tecnología Industrial II")}},
        {3,
         {b("Geografía"), b("Matemáticas Aplicadas a las CC. Sociales II")},
         {b("Economía de la Empresa"), b("Latín II"), b("Griego II"), b("Historia del Arte"),
          b("Literatura Universal")}},
        {4,
         {b("Matemáticas II"), b("Física")},
         {b("Ciencias de la Tierra y Medioambientales"), b("Química"), b("Dibujo Técnico II"),
          b("Biología"), b("Electrotecnia"), b("Tecnología Industrial II"), b("Diseño"),
          b("Economía de la Empresa")}},
        {5,
         {b("Biología"), b("Química")},
         {b("Matemáticas II"), b("Física"), b("Ciencias de la Tierra y Medioambientales")}},
    };
    for (const Caso& c : casos) {
        const MateriasDeRama m = MateriasQuePonderan(c.rama);
        EXPECT_EQ(nombres(m.primeras), c.primeras) << "branch " << c.rama;
        EXPECT_EQ(nombres(m.segundas), c.segundas) << "branch " << c.rama;
    }
    // Every language lists the same subjects, so the numbers hold in each.
    for (int i = 1; i < 4; ++i) {
        idioma(i);
        int n = 0;
        CargaListaCorta(NombreIdioma("materiasp"), GradosP, n);
        EXPECT_EQ(n, NumMateriasP) << Carpetas[i];
    }
}

TEST_F(RamasInstaladas, branchNamesAndGradoBranchDigitsAgreeInEveryLanguage) {
    CargaTextos("textos", TablaTextos);
    const char* const ramas[] = {"Artes y Humanidades", "Ciencias", "Ciencias Sociales y Jurídicas",
                                 "Ingeniería y Arquitectura", "Ciencias de la Salud"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(sinBlancos(TablaTextos[static_cast<std::size_t>(514 + r)].vista()),
                  b(ramas[r - 1]));

    CargaLista("carreran", TablaCarreraN, NumCarreraN, AnchoLista);
    SeparaRamasCarreraN();
    ASSERT_FALSE(Terminar);
    std::map<std::string, int> ramaDe;
    std::vector<int> ramas0;
    for (int g = 1; g <= NumCarreraN; ++g) {
        ramaDe[sinBlancos(TablaCarreraN[static_cast<std::size_t>(g)].vista())] =
            RamaCarreraN[static_cast<std::size_t>(g)];
        ramas0.push_back(RamaCarreraN[static_cast<std::size_t>(g)]);
    }
    const std::pair<const char*, int> conocidos[] = {
        {"Historia", 1},     {"Bellas Artes", 1},
        {"Física", 2},       {"Matemáticas", 2},
        {"Derecho", 3},      {"Turismo", 3},
        {"Arquitectura", 4}, {"Ingeniería Informática", 4},
        {"Medicina", 5},     {"Enfermería", 5},
        {"Psicología", 5},   {"Administración y Dirección de Empresas", 3}};
    for (const auto& [nombre, rama] : conocidos)
        EXPECT_EQ(ramaDe[b(nombre)], rama) << nombre;

    // "gradosp" names Grados of "carreran" with the same branch digit.
    CargaListaCorta("gradosp", GradosP, NumGradosP);
    SeparaRamasGradosP();
    ASSERT_GT(NumGradosP, 0);
    for (int d = 0; d < NumGradosP; ++d) {
        const std::string g = sinBlancos(GradosP[static_cast<std::size_t>(d)].vista());
        ASSERT_TRUE(ramaDe.count(g)) << g;
        EXPECT_EQ(RamaGradoP[static_cast<std::size_t>(d)], ramaDe[g]) << g;
    }

    for (int i = 1; i < 4; ++i) {
        idioma(i);
        CargaLista(NombreIdioma("carreran"), TablaCarreraN, NumCarreraN, AnchoLista);
        SeparaRamasCarreraN();
        std::vector<int> r;
        for (int g = 1; g <= NumCarreraN; ++g)
            r.push_back(RamaCarreraN[static_cast<std::size_t>(g)]);
        EXPECT_EQ(r, ramas0) << Carpetas[i];
    }
    for (const auto& m : prueba::grabador().mensajes)
        ADD_FAILURE() << m.texto.toStdString();
}
