#pragma once
// A small professions questionnaire installation: four fields of activity
// (health, computing, arts, mechanics), long statements pointing at them,
// short statements and professions that lead to a few studies, and texts
// whose slot N reads "T<N>" (the ordinals written as in castellano).

#include "core/enlace.h"
#include "tests/testutil.h"

#include <string>

namespace prueba {

// A line of "profesio": codes, name, the two statement numbers as written
// (three characters each) and the study references.
inline std::string profesion(const char* a, const char* b, const std::string& nombre,
                             const char* n1, const char* n2, const std::string& estudios) {
    std::string s = std::string(a) + " " + b + " " + nombre;
    s.resize(50, ' ');
    return s + n1 + n2 + estudios + "\r\n";
}

// A line of "FRALARGAS": the statement in 115 columns, then the codes.
inline std::string fraseLarga(const std::string& texto, const std::string& codigos) {
    std::string s = texto;
    s.resize(115, ' ');
    return s + codigos + "\r\n";
}

class InstalacionProfesiones : public CarpetaTemporal {
public:
    InstalacionProfesiones() {
        escribir(QStringLiteral("ACTIVIDA"), "SANI Sanidad\r\n"
                                             "INFO Informatica\r\n"
                                             "ARTE Artes y diseno\r\n"
                                             "MECA Mecanica\r\n");
        escribir(QStringLiteral("FRALARGAS"),
                 fraseLarga("Me gusta cuidar a las personas", "SANI") +
                     fraseLarga("Me gustan los ordenadores", "INFO") +
                     fraseLarga("Me gusta dibujar", "ARTE INFO") +
                     fraseLarga("Me gustan los motores", "MECA") +
                     fraseLarga("Me gusta todo", "SANI INFO ARTE MECA"));
        escribir(QStringLiteral("FRACORTAS"), "SANI      Curar heridas\r\n"
                                              "SANI INFO Llevar historias por ordenador\r\n"
                                              "INFO      Programar juegos\r\n"
                                              "ARTE INFO Dise\xF1"
                                              "ar paginas web\r\n"
                                              "MECA      Reparar coches\r\n"
                                              "ARTE ARTE Pintar cuadros\r\n"
                                              "INFO      Montar redes\r\n");
        escribir(
            QStringLiteral("profesio"),
            profesion("SANI", "    ", "Enfermero", "  1", "  2", "C001M001") +
                profesion("SANI", "INFO", "Documentalista sanitario", "  2", "  0", "S002O001") +
                profesion("INFO", "    ", "Programador", "  3", "  7", "C002S001 001M001") +
                profesion("ARTE", "INFO", "Disenador web", "  4", "  3", "C003M009S002") +
                profesion("MECA", "    ", "Mecanico", "  5", "  0", "M002") +
                profesion("ARTE", "    ", "Pintor", "  6", "  0", "O002") +
                profesion("INFO", "    ", "Programador", "  3", "  0", "S001") +
                profesion("SANI", "    ", "Celador", "999", "abc", "M001"));
        escribir(QStringLiteral("CARRERA"), "Enfermeria\r\nIngenieria Informatica\r\nBellas "
                                            "Artes\r\nNota 1\r\nNota 2\r\nNota 3\r\nNota 4\r\n");
        escribir(QStringLiteral("FP"),
                 "Desarrollo de aplicaciones\r\nAdministracion de sistemas\r\n");
        escribir(QStringLiteral("FP2"), "Cuidados auxiliares de enfermeria\r\nElectromecanica\r\n");
        escribir(QStringLiteral("OTROS"), "Primeros auxilios\r\nTaller de pintura\r\n");
        for (int i = 1; i <= sendalia::UltimoTextoPropio; ++i)
            sendalia::TablaTextos[static_cast<std::size_t>(i)] = "T" + std::to_string(i);
        sendalia::TablaTextos[static_cast<std::size_t>(sendalia::TextoPropio::Ordinales)] =
            "1\xBA 2\xBA 3\xBA";
        sendalia::AsignaTextos();
    }
};

} // namespace prueba
