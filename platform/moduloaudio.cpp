#include "platform/moduloaudio.h"

#include "platform/avisosqt.h"
#include "platform/ficheros.h"

#include <QLibrary>

namespace plataforma {

QFunctionPointer funcionAudio(const char* nombre) {
    // Loaded once and kept: the objects it makes live until the end.
    static QLibrary* modulo = [] {
        // Without a sound server the first question for a device warns;
        // the answer (no device) is all the programs need.
        callarAvisoQt(QStringLiteral("PulseAudioService:"));
        const QString carpeta = carpetaDelPrograma();
        if (carpeta.isEmpty())
            return static_cast<QLibrary*>(nullptr);
        auto* m = new QLibrary(carpeta + QStringLiteral("/sendalia_audio.so"));
        if (!m->load()) {
            delete m;
            return static_cast<QLibrary*>(nullptr);
        }
        return m;
    }();
    return modulo ? modulo->resolve(nombre) : nullptr;
}

} // namespace plataforma
