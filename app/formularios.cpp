/*
 * Makes the question dialog over the main screen at first use, once its step marked it pending;
 * resets forget every screen.
 */
#include "app/formularios.h"

#include "menu/sendalia2003.h"
#include "ui/aviso.h"

TForm4* Formularios::Pregunta() {
    if (!Form4 && Form4Pendiente) {
        Form4Pendiente = false;
        Form4 = new TForm4(Form0);
        Form4->FormCreate();
    }
    return Form4;
}

void Formularios::Reinicia() {
    Form0 = nullptr;
    Form4 = nullptr;
    Form4Pendiente = false;
    ranuras = Ranuras{};
}
