#pragma once
// The program's screens, one slot each. Start-up marks a slot pending at
// the screen's step, after loading whatever files the screen reads then;
// the window is made at its first use. Only the program's entry knows them
// all.
//
// A new screen: its request in ui/navegacion.h, its line in `Ranuras`
// below, and its step in the start-up sequence (menu/arranque.h).

#include "core/idioma.h"
#include "menu/arranque.h"
#include "menu/escena.h"
#include "ui/navegacion.h"

#include <memory>
#include <tuple>

class Tform0;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFormCat;

namespace ui {
class Servicios;
}
namespace catalogo {
struct DatosCatalogo;
}
namespace profesiones {
struct DatosProfesiones;
}
namespace sendalia {
enum class EtapaExplorador;
}

// How the navigation shows a screen: in front, or modal over its caller.
enum class Presentacion { Frente, Modal };

// One screen: its window once made, its pending mark, the request that
// shows it and its start-up step; for a screen whose step reads tables of
// its own (`Datos`), those tables, handed to the window when it is made.
template <typename T, typename Peticion, Pantalla Paso, Presentacion Como = Presentacion::Frente,
          typename D = void>
struct Ranura {
    using Ventana = T;
    using Solicitud = Peticion;
    using Datos = D;
    static constexpr Pantalla paso = Paso;
    static constexpr Presentacion presentacion = Como;

    T* ventana = nullptr;
    bool pendiente = false;
    std::shared_ptr<D> datos;
};

using Ranuras = std::tuple<Ranura<TForm6, ui::IrPasarela, Pantalla::TForm6, Presentacion::Modal>,
                           Ranura<TForm1, ui::IrExplorador, Pantalla::TForm1, Presentacion::Frente,
                                  sendalia::EtapaExplorador>,
                           Ranura<TForm2, ui::IrItinerarios, Pantalla::TForm2>,
                           Ranura<TForm5, ui::IrAsistente, Pantalla::TForm5, Presentacion::Modal>,
                           Ranura<TForm3, ui::IrFPGradoMedio, Pantalla::TForm3>,
                           Ranura<TFIniPro, ui::IrIniPro, Pantalla::TFIniPro>,
                           Ranura<TCertifica, ui::IrCertificados, Pantalla::TCertifica>,
                           Ranura<Tprofe, ui::IrProfesiones, Pantalla::Tprofe, Presentacion::Frente,
                                  profesiones::DatosProfesiones>,
                           Ranura<TFormCat, ui::IrCatalogo, Pantalla::TFormCat,
                                  Presentacion::Frente, catalogo::DatosCatalogo>>;

struct Formularios {
    Formularios(ui::Servicios& s, FabricaEscena escena)
        : servicios(s), escenaPrincipal(std::move(escena)) {}

    ui::Servicios& servicios;
    // The program's language, settled at the main screen's step
    // (FijaIdioma); this thread opens language files in it while the
    // screens live.
    sendalia::Idioma idioma;
    sendalia::IdiomaEnEsteHilo enSuIdioma{idioma};
    // How the main screen builds its animated scene.
    FabricaEscena escenaPrincipal;

    Tform0* Form0 = nullptr;
    // The question dialog; made at its first use, over the main screen.
    TForm4* Form4 = nullptr;
    bool Form4Pendiente = false;
    Ranuras ranuras;

    // The slot of window type `T`.
    template <typename T> auto& ranura() { return std::get<indice<T>()>(ranuras); }
    // The window of type `T`, or null when it was never made.
    template <typename T> T* ventana() { return ranura<T>().ventana; }
    // The window of type `T`, made now when it is pending (app/ranuras.h).
    template <typename T> T* alUsar();
    TForm4* Pregunta();

    // Forgets every screen (tests create and drop their own).
    void Reinicia();

private:
    template <typename T, std::size_t I = 0> static constexpr std::size_t indice() {
        using R = std::tuple_element_t<I, Ranuras>;
        if constexpr (std::is_same_v<typename R::Ventana, T>)
            return I;
        else
            return indice<T, I + 1>();
    }
};
