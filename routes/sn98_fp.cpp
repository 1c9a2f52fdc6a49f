// Vocational training by family: families and titles, where a title is
// taught, its requirements, jobs and modules, and the way to university.

#include "routes/Sn98.h"

void TForm1::creaFP() {}

void TForm1::textosFP() {}
