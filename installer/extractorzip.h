#pragma once
// The extraction through the archive reader `Archiver`, with the settings
// the installer's window stores for it.

#include "installer/instalacion.h"

namespace zf {
class DialogosZF;
}

namespace colocador {

class ExtractorZip final : public Extractor {
public:
    // `dialogos`: the reader's default dialogs (failure: Abort, Retry,
    // Ignore); not owned.
    explicit ExtractorZip(zf::DialogosZF* dialogos) : dialogos_(dialogos) {}
    ResultadoExtraccion extraer(const QString& archivo, const QString& carpeta) override;

private:
    zf::DialogosZF* dialogos_;
};

} // namespace colocador
