#pragma once
// The picture lists stored with the main screen: the help figure's frames
// (`ImageList1`, 56 x 168: six walking frames, then standing and waving),
// the opening door (`ImageListPuerta`, five frames of 56 x 168) and the
// list icons (`ImageListIconos`, 30 x 30 on white). Drawn once, on first
// use; other screens use them too.

#include <QImage>
#include <cstddef>
#include <vector>

class QLabel;

const std::vector<QImage>& ImageList1();
// Frame `fotograma` (from 0) of the help figure on `chica`, the screen's own
// label, which keeps it; nothing past the last frame.
void MuestraFiguraAyuda(QLabel* chica, std::size_t fotograma);
const std::vector<QImage>& ImageListPuerta();
const std::vector<QImage>& ImageListIconos();
