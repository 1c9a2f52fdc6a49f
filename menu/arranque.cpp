#include "menu/arranque.h"

#include "platform/errores.h"

const PasoArranque kSecuenciaArranque[11] = {
    {Pantalla::Tform0, 0, false},     {Pantalla::TForm6, 0, true},
    {Pantalla::TForm1, 20, true},     {Pantalla::TForm2, 30, true},
    {Pantalla::TForm5, 40, false},    {Pantalla::TForm3, 50, false},
    {Pantalla::TForm4, 60, false},    {Pantalla::TFIniPro, 70, true},
    {Pantalla::TCertifica, 80, true}, {Pantalla::Tprofe, 90, true},
    {Pantalla::TFormCat, 100, true},
};

ResultadoArranque EjecutaArranque(const std::function<void(Pantalla)>& crear,
                                  const std::function<void(int)>& barra,
                                  const std::function<bool()>& terminar) {
    ResultadoArranque r;
    r.barra = 10;
    for (const auto& paso : kSecuenciaArranque) {
        if (paso.barra != 0) {
            r.barra = paso.barra;
            barra(paso.barra);
        }
        plataforma::ejecutarMostrandoError([&] { crear(paso.pantalla); });
        ++r.creadas;
        if (paso.prueba && terminar())
            return r;
    }
    r.continuar = true;
    return r;
}
