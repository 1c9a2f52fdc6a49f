#include "app/formularios.h"

Formularios& Pantallas() {
    static Formularios f;
    return f;
}
