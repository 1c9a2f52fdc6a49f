// The new Grados: the list by knowledge branch, a Grado's universities with
// cut-off marks, its subjects and access note, and the way to the bridge.

#include "routes/Sn98.h"

void TForm1::creaGrados() {}

void TForm1::textosGrados() {}
