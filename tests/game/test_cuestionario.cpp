// The questionnaire's rules: fuel per answer count, the grids' rows, the
// Continuar checks, and the typing of the messages.
#include "game/cuestionario.h"

#include <gtest/gtest.h>
#include <string>

using juego::Cuestionario;
using juego::EstadoFila;
using Tipo = juego::Cuestionario::ResultadoContinuar::Tipo;

TEST(Carburante, eachAnswerCountBuysItsSpeeds) {
    struct Caso {
        int n;
        double nave, disparo;
        int limite;
        bool suficiente;
    } const casos[] = {
        {0, 0.025, 0.2, 2, false}, {1, 0.025, 0.2, 2, false}, {2, 0.05, 0.3, 4, false},
        {3, 0.2, 0.6, 7, true},    {4, 0.5, 1.0, 8, true},    {5, 0.5, 1.0, 8, true},
        {6, 0.8, 1.0, 10, true},   {8, 0.8, 1.0, 10, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        const auto r = juego::CarburantePara(c.n);
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->VelocidadNave, c.nave);
        EXPECT_DOUBLE_EQ(r->VelocidadDisparo, c.disparo);
        EXPECT_EQ(r->LimiteDisparos, c.limite);
        EXPECT_EQ(r->CarburanteSuficiente, c.suficiente);
    }
    EXPECT_FALSE(juego::CarburantePara(9));
    EXPECT_FALSE(juego::CarburantePara(-1));
}

namespace {

// Answers set `serie` row by row: 'S' yes, 'N' no.
void responder(Cuestionario& c, int serie, const std::string& respuestas) {
    for (std::size_t r = 0; r < respuestas.size(); ++r)
        c.clic(serie, respuestas[r] == 'S' ? 1 : 2, static_cast<int>(r));
}

} // namespace

TEST(Cuestionario, onlyAnswerCellsOfShownRowsCount) {
    Cuestionario c;
    c.nuevaPartida();
    c.abrir(1);
    EXPECT_FALSE(c.clic(1, 0, 0).contesto); // the statement itself
    EXPECT_EQ(c.filas(1), 1);
    EXPECT_FALSE(c.clic(1, 1, 3).contesto); // a row not shown yet
    EXPECT_FALSE(c.Respuestas[3]);
    const auto r = c.clic(1, 1, 0);
    EXPECT_TRUE(r.contesto);
    EXPECT_TRUE(r.filaNueva);
    EXPECT_EQ(c.filas(1), 2);
    EXPECT_EQ(c.estado(1, 0), EstadoFila::Si);
    EXPECT_EQ(c.estado(1, 1), EstadoFila::Pendiente);
    // Changing an earlier row adds no row.
    EXPECT_FALSE(c.clic(1, 2, 0).filaNueva);
    EXPECT_EQ(c.estado(1, 0), EstadoFila::No);
    EXPECT_EQ(c.filas(1), 2);
}

TEST(Cuestionario, gaugeCountsAllStoredAnswersOfTheSet) {
    Cuestionario c;
    c.Respuestas[5] = c.Respuestas[6] = c.Respuestas[7] = true; // from an earlier game
    c.nuevaPartida();
    c.abrir(1);
    const auto r = c.clic(1, 1, 0);
    EXPECT_EQ(r.porcentaje, 64);
    EXPECT_FALSE(r.carburanteBajo);
    EXPECT_TRUE(c.clic(1, 2, 0).carburanteBajo); // back to 3
}

TEST(Cuestionario, continuarIsOfferedOnceAnyGridHasEightRows) {
    Cuestionario c;
    c.nuevaPartida();
    c.abrir(1);
    responder(c, 1, "SSSSNN");
    EXPECT_FALSE(c.continuarVisible());
    // Answering the seventh row reveals the eighth.
    responder(c, 1, "SSSSNNN");
    EXPECT_TRUE(c.continuarVisible());
    c.abrir(2);
    EXPECT_TRUE(c.continuarVisible());
    // Continuar now counts the new set's stored answers.
    c.SinControlTiempo = true;
    const auto r = c.continuar();
    EXPECT_EQ(r.si, 0);
    EXPECT_EQ(r.tipo, Tipo::SinCarburante);
}

TEST(Cuestionario, continuarChecksTimeAllYesAndFuel) {
    struct Caso {
        const char* nombre;
        std::string respuestas;
        int segundos;
        bool sinControl;
        bool avisoDado;
        Tipo tipo;
        int mensaje, linea, intervalo;
    } const casos[] = {
        {"too fast", "SSSSNNNN", 3, false, false, Tipo::Aviso, 7, 0, 0},
        {"too fast, time not checked", "SSSSNNNN", 3, true, false, Tipo::Reanuda, 0, 0, 0},
        {"all yes first time", "SSSSSSSS", 20, false, false, Tipo::Aviso, 8, 0, 0},
        {"all yes and too fast", "SSSSSSSS", 1, false, false, Tipo::Aviso, 8, 0, 0},
        {"all yes second time", "SSSSSSSS", 20, false, true, Tipo::Reanuda, 0, 0, 0},
        {"no fuel", "SNNNNNNN", 20, false, false, Tipo::SinCarburante, 0, 42, 200},
        {"little fuel", "SSNNNNNN", 20, false, false, Tipo::Reanuda, 0, 43, 500},
        {"three", "SSSNNNNN", 20, false, false, Tipo::Reanuda, 0, 43, 500},
        {"enough", "SSSSNNNN", 20, false, false, Tipo::Reanuda, 0, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Cuestionario c;
        c.nuevaPartida();
        c.abrir(2);
        responder(c, 2, caso.respuestas);
        c.SegundosCuestionario = caso.segundos;
        c.SinControlTiempo = caso.sinControl;
        c.AvisoTodoSi = caso.avisoDado;
        const auto r = c.continuar();
        EXPECT_EQ(r.tipo, caso.tipo);
        EXPECT_EQ(r.mensaje, caso.mensaje);
        EXPECT_EQ(r.lineaFalta, caso.linea);
        EXPECT_EQ(r.intervaloFalta, caso.intervalo);
        EXPECT_EQ(c.SiSerie[1], r.si);
        if (caso.tipo == Tipo::Aviso) {
            // The set starts again from one row; its answers stay stored
            // and the time is no longer checked in this opening.
            EXPECT_EQ(c.filas(2), 1);
            EXPECT_EQ(c.estado(2, 0), EstadoFila::Pendiente);
            EXPECT_EQ(c.cuentaSi(2), r.si);
            EXPECT_TRUE(c.SinControlTiempo);
        }
        if (caso.tipo == Tipo::Reanuda) {
            EXPECT_FALSE(c.AvisoTodoSi); // given again after an accepted set
        }
    }
}

TEST(Cuestionario, newGameKeepsAnswersButForgetsWhoGaveThem) {
    Cuestionario c;
    c.nuevaPartida();
    c.abrir(3);
    responder(c, 3, "SN");
    c.nuevaPartida();
    EXPECT_TRUE(c.Respuestas[16]);
    EXPECT_FALSE(c.RespondidaEnPartida[16]);
    EXPECT_FALSE(c.visible(3));
    EXPECT_EQ(c.filas(3), 1);
    EXPECT_EQ(c.SiSerie[2], 0);
}

namespace {

struct Pantalla {
    std::string texto;
    int teclas = 0;
    int limpiezas = 0;
    bool enMarcha = false;
    int ticks = 0;
};

Pantalla escribir(juego::Mecanografo& m, const std::string (&mensajes)[9], int maxTicks = 1000) {
    Pantalla p;
    for (; p.ticks < maxTicks; ++p.ticks) {
        const auto paso = m.tick(false, [&](int k) { return mensajes[k]; });
        if (paso.limpiar) {
            p.texto.clear();
            ++p.limpiezas;
        }
        if (paso.caracter)
            p.texto += *paso.caracter;
        p.teclas += paso.tecla;
        p.enMarcha = p.enMarcha || paso.enMarcha;
        if (paso.detener) {
            ++p.ticks;
            break;
        }
    }
    return p;
}

} // namespace

TEST(Mecanografo, introductionTypesThreeMessagesAndLeavesTheLast) {
    const std::string mensajes[9] = {"", "A B\rC", "DE\rF", "G H I\rJ", "x", "", "", "", ""};
    juego::Mecanografo m;
    const Pantalla p = escribir(m, mensajes);
    EXPECT_EQ(p.texto, "G H I\rJ");
    EXPECT_EQ(p.limpiezas, 2);
    EXPECT_EQ(p.teclas, 1 + 0 + 2);
    EXPECT_TRUE(p.enMarcha);
    // Every message ends with ten idle ticks.
    EXPECT_EQ(p.ticks, (5 + 11) + (4 + 11) + (7 + 11));
    EXPECT_EQ(m.TipoMensaje, 4);
    EXPECT_EQ(m.PosicionTexto, 0);
}

TEST(Mecanografo, singleMessageStopsAfterItself) {
    const std::string mensajes[9] = {"", "", "", "", "", "", "", "RAPIDO\rOTRA", ""};
    juego::Mecanografo m;
    m.TipoMensaje = 7;
    const Pantalla p = escribir(m, mensajes);
    EXPECT_EQ(p.texto, "RAPIDO\rOTRA");
    EXPECT_EQ(p.limpiezas, 0);
    EXPECT_TRUE(p.enMarcha);
    const auto parado = m.tick(true, [&](int k) { return mensajes[k]; });
    EXPECT_TRUE(parado.detener);
    EXPECT_FALSE(parado.caracter);
}
