#pragma once
// The picture lists stored with the main screen: the help figure's frames
// (`ImageList1`, 56 x 168: six walking frames, then standing and waving),
// the opening door (`ImageListPuerta`, five frames of 56 x 168) and the
// list icons (`ImageListIconos`, 30 x 30 on white). Drawn once, on first
// use; other screens use them too.

#include <QImage>
#include <vector>

const std::vector<QImage>& ImageList1();
const std::vector<QImage>& ImageListPuerta();
const std::vector<QImage>& ImageListIconos();
