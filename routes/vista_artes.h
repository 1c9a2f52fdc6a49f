#pragma once
// The explorer's arts studies: the lists of plastic arts, music, dance and
// drama, each shown as its titles, its specialties and its places (for
// plastic arts the centres of a specialty or of a region clicked on the map
// of Spain), and printed whole.

#include "core/enlace.h"
#include "routes/artes.h"
#include "routes/vista_explorador.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QPushButton;

// The view's controls, under their component names.
struct ArtesControles {
    // The arts submenu's entries.
    QPushButton* BotArtesPlas = nullptr;
    QPushButton* BotMusica = nullptr;
    QPushButton* BotDanza = nullptr;
    QPushButton* BotDramatico = nullptr;
    // Titles, specialties, places: left of the list.
    QPushButton* BotArtesTit = nullptr;
    QPushButton* BotArtesEsp = nullptr;
    QPushButton* BotArtesLug = nullptr;
};

struct ArtesEstado {
    sendalia::Arte ArteElegido = sendalia::Arte::Ninguna;
    std::array<std::string, sendalia::MaxNombresEspecialidad> NombresEspecialidad{};
    int UltimaEspecialidad = sendalia::EspecialidadesPlasticas - 1;
    // The list of the art chosen, read from its file at each opening; its
    // line count is the art's own.
    sendalia::TablaLineas LineasArte{};
    int NumArtesPlas = 0, NumMusica = 0, NumDanza = 0, NumDramatico = 0;
    // The plastic-arts specialty whose centres were listed last, from 0.
    int EspecialidadElegida = 0;
    sendalia::ListadoImpreso Impreso; // the last print
};

class VistaArtes final : public QObject, private ArtesControles, private ArtesEstado {
public:
    // Its entries go on the arts submenu; the rest waits for `crea`.
    VistaArtes(MarcoExplorador& marco, QObject* padre);
    // The buttons beside the list, hidden, once the print button it shares
    // with Grados is on the surface.
    void crea();

    const ArtesControles& controles() const { return *this; }
    const ArtesEstado& estado() const { return *this; }
    ArtesEstado& estado() { return *this; }

    // The captions of the language.
    void textos();

    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    // The print button's arts branch.
    void imprimeArtes();
    // Plastic arts answering a click on a specialty of the region list or
    // on the map; false when no plastic-arts list is showing.
    bool especialidadArtesClick(int fila);
    bool regionArtesClick(int region);
    // A double click on a row in arts mode opens its web address; false
    // outside arts mode.
    bool webArtesClick();
    // The back button leaves the arts views.
    void dejaArtes();

private:
    void abreArte(sendalia::Arte a);
    sendalia::ListaArte listaArte() const;
    void llenaListaArtes(const std::vector<std::string>& lineas);
    void hintArtes();

    MarcoExplorador& marco_;
    const SuperficieExplorador& s_;
};
