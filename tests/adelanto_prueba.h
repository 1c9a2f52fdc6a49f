#pragma once
// Files read ahead of their start-up step against the same files read at
// the step: the cases both readers' tests go through.

#include "core/enlace.h"
#include "platform/errores.h"
#include "tests/idioma_prueba.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace prueba {

struct CasoAdelanto {
    const char* falta;    // the file left out, or none
    const char* carpeta;  // the language the start-up settles
    const char* adelanto; // the language read ahead
    bool terminar;        // the step asks the program to end
    bool error;           // the step stops with an input/output error
};

// For each case, on the generated installation without its file and in the
// language the start-up settles: `compara(c)`.
template <class F> void porCasoAdelanto(std::initializer_list<CasoAdelanto> casos, F compara) {
    for (const CasoAdelanto& c : casos) {
        SCOPED_TRACE(std::string(c.falta) + " " + c.carpeta + " " + c.adelanto);
        const CarpetaTemporal dir;
        ASSERT_TRUE(dir.enlazaTodoMenos(QStringLiteral(SENDALIA_INSTALL_DIR),
                                        QString::fromLatin1(c.falta)));
        const EnIdioma idioma(sendalia::Idioma{*c.carpeta != '\0', c.carpeta});
        compara(c);
    }
}

// What a start-up step showed: its messages, the end it asked for (undone
// here), the error it stopped with.
struct FinDelPaso {
    QStringList mensajes;
    bool terminar = false;
    bool error = false;
};

template <class F> FinDelPaso pasoDeArranque(F paso) {
    FinDelPaso f;
    try {
        paso();
    } catch (const plataforma::ErrorES&) {
        f.error = true;
    }
    f.mensajes = grabador().textos();
    f.terminar = sendalia::Terminar;
    sendalia::Terminar = false;
    return f;
}

// Every cell of the four centre matrices added up.
inline std::uint64_t sumaCentros(const sendalia::MatricesCentros& matrices) {
    std::uint64_t suma = 0;
    for (const sendalia::MatrizCentros& m : matrices)
        for (const auto& fila : m.fila)
            for (const std::uint16_t v : fila)
                suma += v;
    return suma;
}

// What the step showed, read there and read ahead (`Final` has `mensajes`,
// `terminar` and `error`), against what the case expects.
template <class Final>
void compruebaPaso(const CasoAdelanto& c, const Final& enSuSitio, const Final& adelantada) {
    EXPECT_EQ(enSuSitio.terminar, c.terminar);
    EXPECT_EQ(enSuSitio.error, c.error);
    EXPECT_EQ(enSuSitio.mensajes.size(), c.terminar ? 1 : 0)
        << enSuSitio.mensajes.join(u'|').toStdString();
    EXPECT_EQ(adelantada.mensajes, enSuSitio.mensajes);
    EXPECT_EQ(adelantada.terminar, enSuSitio.terminar);
    EXPECT_EQ(adelantada.error, enSuSitio.error);
}

} // namespace prueba
