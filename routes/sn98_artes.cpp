// Arts studies: the four lists of plastic arts, music, dance and drama, their
// views and prints, and the Grado-Master-Doctorate diagram.

#include "routes/Sn98.h"

void TForm1::creaArtes() {}

void TForm1::textosArtes() {}
