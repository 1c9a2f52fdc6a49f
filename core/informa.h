#pragma once
// The information topics and the FP Grado Superior titles by branch, read by
// the itinerary screen, the bridge screen, the assistant and the browsers.
//
//   "INFORMA" (width 60): columns 1-2 the topic number right-aligned in two
//             characters (" 5", "30"), columns 3-60 the text.
//   "FPS"     (width 50): columns 1-7 the marks, column c holding the digit c
//             when the title belongs to column c, else a blank; columns
//             8-50 the title.
// Both are language copies, opened from the language folder when one is in
// use. Lines are padded and cut to the width by the line loader, so a short
// line reads as blank fields.

#include "core/enlace.h"

#include <string>
#include <string_view>
#include <vector>

namespace sendalia {

inline constexpr int AnchoInforma = 60;
inline constexpr int AnchoFPS = 50;
// Mark columns of "FPS"; a column outside 1..7 names no title.
inline constexpr int ColumnasFPS = 7;

extern TablaLineas TablaFPS;
extern int NumFPS;

// Loads "INFORMA" into TablaInforma/NumInforma and "FPS" into
// TablaFPS/NumFPS (missing file: the first kind of failure). A file without
// the topics the bridge and the assistant show, or without titles for each
// of the five branches, is told as missing too.
void CargaInformaFPS();

// Columns 3-60 of every "INFORMA" line whose columns 1-2 are the topic
// written in two characters, in file order (no shared blocks).
std::vector<std::string> LineasTema(int tema);

// Columns 8-50 of every "FPS" line whose column `columna` holds that digit;
// nothing for a column outside 1..7.
std::vector<std::string> TitulosFPS(int columna);

} // namespace sendalia
