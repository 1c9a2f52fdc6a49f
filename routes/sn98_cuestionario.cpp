// The degree interest questionnaire: statements of interests and qualities
// scored by group, the ranked report, its print and its saved copy.

#include "routes/Sn98.h"

void TForm1::creaCuestionario() {}

void TForm1::textosCuestionario() {}
