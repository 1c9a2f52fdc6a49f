#pragma once
// What the main screen's creation decides, apart from any control: the
// settings with the command line over them, the theme, the pictures to load
// in their order, and the mode. The form carries the plan out.

#include "menu/tema.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plataforma {
class Ajustes;
}

namespace menu {

// One picture of the theme: its file, the bitmap it fills, and whether a
// missing file says "Faltan ficheros" (the maps do; we say it for every
// picture, so that a missing one never ends the program without a word).
struct ImagenTema {
    const char* fichero;
    QImage* destino;
    bool conMensaje;
};

struct PlanCreacion {
    Configuracion config; // the installation's settings, the command line over them
    const Tema* tema = nullptr;
    // The pictures of step 8 in their order; the left frame is left out
    // when it is the right frame's file (it shares that bitmap).
    std::vector<ImagenTema> imagenes;
};

PlanCreacion PlanificaCreacion(const plataforma::Ajustes& ajustes, const QStringList& parametros);

// The plan's pictures and the helicopter read ahead, on a thread started
// before the application object (plataforma::leerBmp24, which needs none).
// The main screen's creation takes each one once, after the same probe,
// instead of reading the file again; a picture not read ahead is read then.
void AdelantaImagenes(const PlanCreacion& plan);
QImage TomaImagenAdelantada(const char* fichero);

// Probes every picture and wave list of theme `letra` (`existe` probes one
// file by name, with the data layer's read-only side effect); true when all
// are there.
bool SondeaListasEscena(char letra, const std::function<bool(const std::string&)>& existe);

enum class Modo {
    Estatico, // the static menu
    Animado,  // try the animated scene
};

// Animation asked for and a scene to build: animated (the scene's set-up
// then reports lists that cannot be loaded).
Modo DecideModo(bool animacionActiva, bool hayEscena);

// Where the 1024 x 768 window stands on a screen whose free area is `area`:
// centred when the area is larger (a display left at its own mode), else at
// the area's top-left corner, so that the window's top-left stays on the
// screen. Both modes stand alike.
QPoint PosicionVentana(const QRect& area, QSize ventana);

// The static menu's moving pictures, one timer tick at a time. The counters
// are the form's (`Paso`, `Fotograma`), so a door chosen part way through a
// walk starts from the same state as the form shows.
struct CuadroFigura {
    QPoint en;
    int fotograma = 0;   // index into the help figure's frames
    bool parada = false; // the figure stopped: bubbles and balloons follow
};
CuadroFigura PasoFigura(int& paso, int& fotograma, int cuadros);

struct CuadroPuerta {
    QPoint en;
    int fotograma = 0;   // index into the door frames
    bool ultimo = false; // the door is open: the zoom follows
};
CuadroPuerta PasoPuerta(QPoint puerta, int& paso, int& fotograma);

// The zoom of door `codigo` over the scene part of size `parte`: the
// rectangle the part is stretched over, or none when the zoom is over and
// the target opens.
std::optional<QRect> PasoZoom(int codigo, QSize parte, int& paso);

} // namespace menu
