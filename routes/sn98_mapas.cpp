// The maps of Spain, Catalonia and Madrid, the print-region picker, and the
// places with their centres.

#include "routes/Sn98.h"

void TForm1::creaMapas() {}

void TForm1::textosMapas() {}
