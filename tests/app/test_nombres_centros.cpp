// Every centre of every installed centre file, as each screen that lists
// centres shows it and prints it: the explorer, the FP Grado Medio screen
// and the initial-programmes browser, by place (the localities, the grid and
// the place's print) and by title (the grid, and the print over regions).
// A centre reads its locality, a blank and its whole name: its words are
// those of the sources (data/fuentes/fp/centros.tsv, locality and centre),
// none split at a field's edge and none run into the next. Each row is
// known by its telephone, which the sources give each centre alone.
#include "guidance/inipro_datos.h"
#include "guidance/mapa2_datos.h"
#include "routes/fp_familias.h"
#include "routes/mapas_explorador.h"
#include "ui/mapa_centros.h"

#include "core/enlace.h"
#include "core/lugares.h"
#include "core/programas.h"
#include "platform/codigo1252.h"
#include "tests/core/lugares_instalados.h"
#include "tests/routes/idioma_instalado.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace sendalia;

namespace {

std::size_t sz(int i) {
    return static_cast<std::size_t>(i);
}

QStringList palabras(const QString& texto) {
    return texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A centre as the sources write it.
struct Fuente {
    int fichero = 0, linea = 0; // its line in "LU<fichero>"
    QString localidad;          // as the screens read it: the short form, if any
    QStringList palabras;       // the locality's and the centre's
};

// The centres of the sources by telephone; the n-th row of digit d is line
// n of "LU<d>".
std::map<QString, Fuente> centrosDeLasFuentes() {
    std::map<QString, Fuente> r;
    QFile f(QStringLiteral(SENDALIA_FUENTES_DATOS "/fp/centros.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "centros.tsv";
    std::array<int, 5> lineas{};
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith('#') || l.trimmed().isEmpty())
            continue;
        const QStringList c = QString::fromUtf8(l).split(QLatin1Char('\t'));
        if (c.size() < 6 || c[0].size() != 2) {
            ADD_FAILURE() << "centros.tsv: " << l.toStdString();
            continue;
        }
        const int d = c[0][0].digitValue();
        if (d < 1 || d > 4)
            continue;
        const QString localidad = c[2].split(QLatin1Char('|')).last().trimmed();
        Fuente x{d, ++lineas[sz(d)], localidad, palabras(localidad + QLatin1Char(' ') + c[3])};
        EXPECT_TRUE(r.emplace(c[4].trimmed(), x).second) << "telephone " << c[4].toStdString();
    }
    return r;
}

class NombresDeCentros : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        anterior_ = new QString(plataforma::carpetaBase());
        fuentes_ = new std::map<QString, Fuente>(centrosDeLasFuentes());
    }
    static void TearDownTestSuite() {
        prueba::OlvidaIdioma(*anterior_);
        delete anterior_;
        delete fuentes_;
    }
    void SetUp() override {
        prueba::CargaIdioma(idioma_, GetParam());
        prueba::CargaLugaresInstalados();
        CargaTextos(NombreIdioma("textos"), TablaTextos);
        AsignaTextos();
        CargaProgramas();
        CargaCentrosProgramas();
        ASSERT_FALSE(Terminar);
        ASSERT_FALSE(fuentes_->empty());
    }

    // The centre whose telephone `telefono` is; null (and a failure) when
    // the sources have none.
    const Fuente* centro(const QString& telefono, const std::string& donde) {
        const auto it = fuentes_->find(telefono.trimmed());
        if (it == fuentes_->end()) {
            ADD_FAILURE() << donde << ": no centre has the telephone \"" << telefono.toStdString()
                          << "\"";
            return nullptr;
        }
        return &it->second;
    }
    // A listed centre: its words are those of the sources.
    void compruebaPalabras(const Fuente& f, const QStringList& listadas, const std::string& donde) {
        EXPECT_EQ(listadas.join(QLatin1Char('|')).toStdString(),
                  f.palabras.join(QLatin1Char('|')).toStdString())
            << donde << " (LU" << f.fichero << " line " << f.linea << ")";
    }
    // A grid row as the screen draws it: with a place field (`corte`), the
    // place and the centre apart; a leading "-" marks a centre row.
    void compruebaFila(const ui::FilaRejaCentros& fila, const std::string& donde) {
        const Fuente* f = centro(fila.telefono, donde);
        if (!f)
            return;
        QString texto = fila.texto;
        QStringList listadas;
        if (fila.corte > 0) {
            listadas = palabras(texto.left(fila.corte)) + palabras(texto.mid(fila.corte));
        } else {
            listadas = palabras(texto);
        }
        if (!listadas.isEmpty() && listadas.front().startsWith(QLatin1Char('-')))
            listadas.front().remove(0, 1);
        listadas.removeAll(QString());
        compruebaPalabras(*f, listadas, donde + " on screen");
        ++filas_;
    }
    // A printed line of a centre: its words, then its telephone.
    void compruebaImpresa(std::string_view linea, const std::string& donde) {
        QStringList listadas = palabras(plataforma::desde1252(linea));
        ASSERT_FALSE(listadas.isEmpty()) << donde;
        const Fuente* f = centro(listadas.takeLast(), donde + " printed");
        if (!f)
            return;
        if (!listadas.isEmpty() && listadas.front().startsWith(QLatin1Char('-')))
            listadas.front().remove(0, 1);
        listadas.removeAll(QString());
        compruebaPalabras(*f, listadas, donde + " printed");
        ++impresas_;
    }
    // The printed lines of buffer `b` from `desde` to `hasta` that end in a
    // telephone are centres.
    void compruebaImpresion(const TablaImpresion& b, int desde, int hasta,
                            const std::string& donde) {
        static const QRegularExpression telefono(QStringLiteral("\\s\\d{9}$"));
        for (int i = desde; i <= hasta; ++i)
            if (plataforma::desde1252(QuitaBlancosFinal(b[sz(i)].vista())).contains(telefono))
                compruebaImpresa(b[sz(i)].vista(), donde + " line " + std::to_string(i));
    }

    static QString* anterior_;
    static std::map<QString, Fuente>* fuentes_;
    int filas_ = 0, impresas_ = 0;
    prueba::EnIdioma idioma_;
};
QString* NombresDeCentros::anterior_ = nullptr;
std::map<QString, Fuente>* NombresDeCentros::fuentes_ = nullptr;

const Variante kPantallas[] = {Variante::Explorador, Variante::GradoMedio, Variante::Programas};
const char* nombre(Variante v) {
    return v == Variante::Explorador   ? "explorer"
           : v == Variante::GradoMedio ? "FP Grado Medio"
                                       : "programmes";
}

FuenteCentros fuenteDe(Variante v, int fichero) {
    return FuenteDe(v, fichero, &TablaLU2Programas);
}

// Whether centre k of file d teaches something the screen lists.
bool ensena(Variante v, int d, int k) {
    switch (v) {
    case Variante::Explorador:
        return !IndiceFP[sz(d)].titulos(k, NumFP).empty();
    case Variante::GradoMedio:
        return !IndiceFP2[sz(d)].titulos(k, NumFP2).empty();
    case Variante::Programas:
        break;
    }
    const CodigosCentros* c[] = {nullptr, &CodigosLU1, &CodigosLU2, &CodigosLU3, &CodigosLU4};
    return (*c[d])[sz(k)].b[0] > 0;
}

// Every place code (reached by a region or not), every comarca, Barcelona
// area and Madrid zone: the localities list towns, the grid and the print
// each centre whole; and every centre a screen can list is listed.
TEST_P(NombresDeCentros, PlaceListingsShowAndPrintEveryCentreWhole) {
    static CentrosDeLugar c;
    static TitulosPorFila titulos;
    static TablaImpresion col0, col1;
    for (Variante v : kPantallas) {
        std::set<std::pair<int, int>> vistos;
        auto lista = [&](const FuenteCentros& f, const std::string& donde) {
            const int antes = filas_;
            const ResultadoListado r = ListaTitulosDeLugar(v, f, c, 0, 0, col0, col1, titulos);
            ASSERT_TRUE(r.completo) << donde;
            const auto filas = ui::filasRejaCentros(
                r.n, [](int i) { return plataforma::desde1252(col0[sz(i)].vista()); },
                [](int i) { return plataforma::desde1252(col1[sz(i)].vista()); });
            for (std::size_t i = 0; i < filas.size(); ++i)
                if (filas[i].centro) {
                    compruebaFila(filas[i], donde + " row " + std::to_string(i));
                    if (const Fuente* x = centro(filas[i].telefono, donde))
                        vistos.insert({x->fichero, x->linea});
                }
            // The place's print: the explorer's own, the same rule on the
            // other two.
            const int impresas = impresas_;
            if (v == Variante::Explorador) {
                const ImpresionLugar p = PreparaImpresionLugar("", "", f, c, titulos);
                compruebaImpresion(p.impreso.lineas, 1, p.impreso.n, donde);
            } else {
                JuntaTelefonos(col0, col1, r.n);
                compruebaImpresion(col0, 1, r.n, donde);
            }
            EXPECT_EQ(impresas_ - impresas, filas_ - antes) << donde << ": centres printed";
        };
        for (int i = 1; i <= 64; ++i) {
            const CodigoLugar codigo = CodigoDeIndice(i);
            const std::string donde = std::string(nombre(v)) + ", place " + codigo.digito +
                                      codigo.letra + " (" + std::to_string(GetParam()) + ")";
            const FuenteCentros f = fuenteDe(v, codigo.fichero());
            c.reuneLugar(v, f, codigo.letra);
            for (int l = 1; l <= c.numLocalidades() && c.num() > 0; ++l) {
                // The list of localities names towns, each as the sources
                // write it.
                const QString listada = plataforma::desde1252(QuitaBlancosFinal(c.localidad(l)));
                const auto& linea = (*f.centros)[sz(c.primerCentro(l))];
                if (const Fuente* x =
                        centro(plataforma::desde1252(linea.columnas(46, 54)), donde)) {
                    EXPECT_EQ(listada.toStdString(), x->localidad.toStdString())
                        << donde << " locality " << l;
                }
            }
            lista(f, donde);
        }
        if (v != Variante::Programas) {
            for (int k = 1; k <= NumComarcas; ++k) {
                c.reuneArea(fuenteDe(v, 4), ComarcaLU4, CodigoComarca(k));
                lista(fuenteDe(v, 4), std::string(nombre(v)) + ", comarca " + std::to_string(k));
            }
            for (int z = 1; z <= NumZonasMapa; ++z) {
                c.reuneArea(fuenteDe(v, 2), ZonaLU2, CodigoZona(z));
                lista(fuenteDe(v, 2), std::string(nombre(v)) + ", zone " + std::to_string(z));
            }
        }
        const std::array<int, 5> cuentas{0, NumLU1, NumLU2, NumLU3, NumLU4};
        for (int d = 1; d <= 4; ++d)
            for (int k = 1; k <= cuentas[sz(d)]; ++k)
                if (ensena(v, d, k)) {
                    EXPECT_TRUE(vistos.count({d, k}))
                        << nombre(v) << " never lists LU" << d << " line " << k;
                }
    }
    EXPECT_GT(filas_, 0);
}

// Every line of every centre file is a centre of the sources, at its line,
// and some screen lists it.
TEST_P(NombresDeCentros, EveryLineIsACentreOfTheSourcesThatSomeScreenLists) {
    const TablaLineas* tablas[] = {nullptr, &TablaLU1, &TablaLU2, &TablaLU3, &TablaLU4};
    const std::array<int, 5> cuentas{0, NumLU1, NumLU2, NumLU3, NumLU4};
    int lineas = 0;
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= cuentas[sz(d)]; ++k) {
            const Cadena<60>& l = (*tablas[d])[sz(k)];
            const std::string donde = "LU" + std::to_string(d) + " line " + std::to_string(k);
            const Fuente* f = centro(plataforma::desde1252(l.columnas(46, 54)), donde);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->fichero * 10000 + f->linea, d * 10000 + k) << donde;
            compruebaPalabras(*f, palabras(plataforma::desde1252(l.columnas(2, 45))), donde);
            EXPECT_TRUE(ensena(Variante::Explorador, d, k) || ensena(Variante::GradoMedio, d, k))
                << donde << " teaches nothing a screen lists";
            ++lineas;
        }
    EXPECT_EQ(lineas, static_cast<int>(fuentes_->size()));
}

// Each title (each programme) over every region: the grid as each screen
// fills it and the print over regions as each screen writes it.
TEST_P(NombresDeCentros, TitleListingsShowAndPrintEveryCentreWhole) {
    static LugaresRegion lugares;
    static FilasCentros filas;
    static ListadoImpreso impreso;
    std::vector<int> regiones;
    for (int r = 1; r <= NumRegiones; ++r)
        regiones.push_back(r);
    for (Variante v : kPantallas) {
        const TablaLineas& lista = v == Variante::Explorador   ? TablaFP
                                   : v == Variante::GradoMedio ? TablaFP2
                                                               : TablaFpip;
        const int num = v == Variante::Explorador   ? NumFP
                        : v == Variante::GradoMedio ? NumFP2
                                                    : NumFpip;
        for (int t = 1; t <= num; ++t) {
            const bool esTitulo = v == Variante::Programas ? EsPrograma(t)
                                                           : lista[sz(t)].columna(1) != '-' &&
                                                                 !EsBlanco(lista[sz(t)].vista());
            if (!esTitulo)
                continue;
            const std::string donde = std::string(nombre(v)) + ", " + lista[sz(t)].texto() + " (" +
                                      std::to_string(GetParam()) + ")";
            const int filasAntes = filas_, impresasAntes = impresas_;
            for (int region : regiones) {
                LugaresDeRegion(region, lugares);
                const std::string aqui = donde + ", region " + std::to_string(region);
                std::vector<ui::FilaRejaCentros> rejilla;
                if (v == Variante::Programas) {
                    const inipro::RejillaCentros r = inipro::CentrosDePrograma(t, lugares);
                    if (!r.vacia) {
                        rejilla = ui::filasRejaCentros(
                            static_cast<int>(r.filas.size()),
                            [&](int i) { return plataforma::desde1252(r.filas[sz(i - 1)].texto); },
                            [&](int i) {
                                return plataforma::desde1252(r.filas[sz(i - 1)].telefono);
                            },
                            true);
                        impreso.n = inipro::ImprimePrograma("", t, region, r.filas, impreso.lineas,
                                                            impreso.negritas);
                        compruebaImpresion(impreso.lineas, 1, impreso.n, aqui);
                    }
                } else {
                    CentrosDeTitulo(v, fuenteDe(v, CodigoDeIndice(lugares.primerCodigo).fichero()),
                                    lugares, t, filas);
                    // The grid shows the first 44 characters, the place
                    // field apart; the FP Grado Medio questionnaire prints
                    // them with the telephone.
                    rejilla = ui::filasRejaCentros(
                        filas.num,
                        [](int i) {
                            return plataforma::desde1252(filas.texto[sz(i)].vista().substr(0, 44));
                        },
                        [](int i) { return plataforma::desde1252(filas.segunda[sz(i)].vista()); },
                        true);
                    if (v == Variante::GradoMedio) {
                        for (int i = 1; i <= filas.num; ++i)
                            impreso.lineas[sz(i)] =
                                LineaConTelefono(filas.texto[sz(i)].vista().substr(0, 44),
                                                 filas.segunda[sz(i)].vista());
                        compruebaImpresion(impreso.lineas, 1, filas.num, aqui + ", questionnaire");
                    }
                }
                for (std::size_t i = 0; i < rejilla.size(); ++i)
                    if (!rejilla[i].telefono.trimmed().isEmpty())
                        compruebaFila(rejilla[i], aqui + " row " + std::to_string(i));
            }
            // The print over the chosen regions, as each screen writes it.
            const int enRejilla = filas_ - filasAntes;
            const int impresas = impresas_;
            if (v == Variante::Explorador) {
                const ListadoFP l = ListadoCompletoFP(t, regiones, false, true);
                compruebaImpresion(l.impreso.lineas, 1, l.impreso.n, donde);
            } else if (v == Variante::GradoMedio) {
                const gradomedio::ImpresionTitulo l =
                    gradomedio::ImprimeTituloGM(t, "", regiones, false);
                compruebaImpresion(l.impreso.lineas, 1, l.impreso.n, donde);
            }
            if (v != Variante::Programas)
                EXPECT_EQ(impresas_ - impresas, enRejilla) << donde << ": centres printed";
            else
                EXPECT_EQ(impresas_ - impresasAntes, enRejilla) << donde << ": centres printed";
        }
    }
    EXPECT_GT(filas_, 0);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NombresDeCentros, ::testing::Values(0, 1, 2, 3));

} // namespace
