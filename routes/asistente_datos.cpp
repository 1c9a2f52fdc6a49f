#include "routes/asistente_datos.h"

#include "core/enlace.h"
#include "core/informa.h"

#include <array>
#include <utility>

namespace asistente {

namespace {

using V = ui::IrExplorador::Vista;

struct Opcion {
    const char* boton;
    ui::Peticion peticion;
};

const std::array<Opcion, 14> kOpciones = {{
    {"BGarantia", ui::IrIniPro{}},
    {"BDejar", ui::IrCertificados{}},
    {"BtGM", ui::IrFPGradoMedio{.reiniciaLista = false, .introHelicoptero = true}},
    {"Biti", ui::IrItinerarios{.cuestionario = false}},
    {"BitiB", ui::IrItinerarios{.cuestionario = false}},
    {"CatTit", ui::IrCatalogo{}},
    {"CatTitB", ui::IrCatalogo{}},
    {"BcBachi", ui::IrItinerarios{.cuestionario = true}},
    {"BotProfe", ui::IrProfesiones{}},
    {"BotProfeB", ui::IrProfesiones{}},
    {"BiCar", ui::IrExplorador{.vista = V::Carreras}},
    {"BFpTitGsAsis", ui::IrExplorador{.vista = V::FP}},
    {"BConsejoAsis", ui::IrExplorador{.vista = V::Cuestionario}},
    {"BotFP", ui::IrPasarela{.vista = ui::IrPasarela::Vista::FP}},
}};

} // namespace

std::optional<ui::Peticion> PeticionDeOpcion(std::string_view boton) {
    for (const Opcion& o : kOpciones)
        if (boton == o.boton)
            return o.peticion;
    return std::nullopt;
}

std::vector<const char*> BotonesDeNivel(int nivel) {
    switch (nivel) {
    case 2:
        return {"BGarantia", "BDejar", "BotDiversi"};
    case 3:
        return {"BtGM", "Biti", "CatTit"};
    case 4:
        return {"BcBachi", "BotProfe"};
    case 6:
        return {"BotFP", "BotFP2"};
    case 7:
        return {"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"};
    case 8:
        return {"BConsejoAsis", "BotProfeB"};
    default:
        return {};
    }
}

std::vector<std::string> ListaDiversificacion() {
    return sendalia::LineasTema(34);
}

std::vector<std::string> ListaGradoMedioASuperior() {
    using sendalia::Texto;
    std::vector<std::string> r{std::string(Texto(480)), std::string(Texto(481)),
                               std::string(Texto(482)), "", std::string(Texto(483))};
    for (auto& l : sendalia::LineasTema(19))
        r.push_back(std::move(l));
    return r;
}

std::optional<Vuelo> VueloDeFlecha(int flecha, int panelArriba, int panelAlto, int flechaArriba) {
    switch (flecha) {
    case 2:
        return Vuelo{2, panelArriba, 0};
    case 3:
        return Vuelo{3, panelArriba + panelAlto / 2, 0};
    case 4:
        return Vuelo{4, panelArriba + panelAlto - 25, 2};
    case 6:
        return Vuelo{6, flechaArriba + 10, 0};
    case 7:
        return Vuelo{7, flechaArriba, 2};
    case 8:
        return Vuelo{8, flechaArriba, 2};
    default:
        return std::nullopt;
    }
}

} // namespace asistente
