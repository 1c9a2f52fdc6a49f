#pragma once
// What a screen under test reaches outside itself: a navigation that
// records the requests, and the question dialog.

#include "ui/aviso.h"
#include "ui/navegacion.h"
#include "ui/servicios.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

namespace prueba {

class NavegacionGrabadora final : public ui::Navegacion {
public:
    bool Abre(const ui::Peticion& p) override {
        peticiones.push_back(p);
        return true;
    }
    std::vector<ui::Peticion> peticiones;
};

// Hands the screens the dialog in `pregunta`, made when they first ask for
// it, as the program makes it.
inline void preguntaAlPedir(ui::Servicios& s, std::unique_ptr<TForm4>& pregunta) {
    s.creaPregunta = [&pregunta] {
        if (!pregunta) {
            pregunta = std::make_unique<TForm4>();
            pregunta->FormCreate();
        }
        return pregunta.get();
    };
}

// A window test's outside: the requests recorded, and every question
// counted in `preguntas` and answered `respuesta`, after `alPreguntar` has
// read or filled in the dialog.
class ConPreguntas {
protected:
    void conecta(ui::Servicios& s) {
        s.navegacion = &navegacion;
        s.entorno.modal = [this](QDialog&) {
            ++preguntas;
            if (alPreguntar)
                alPreguntar();
            return respuesta;
        };
        preguntaAlPedir(s, pregunta);
    }

    NavegacionGrabadora navegacion;
    std::unique_ptr<TForm4> pregunta;
    int preguntas = 0;
    int respuesta = TForm4::Si;
    std::function<void()> alPreguntar;
};

} // namespace prueba
