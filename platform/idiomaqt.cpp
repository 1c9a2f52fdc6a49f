#include "platform/idiomaqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <array>

namespace plataforma {
namespace {

// Owned by the application object; the guards forget them when it goes.
QPointer<QTranslator>& base() {
    static QPointer<QTranslator> t;
    return t;
}

QPointer<QTranslator>& propia() {
    static QPointer<QTranslator> t;
    return t;
}

// Qt 6 splits its catalogue ("qtbase_xx"); older ones came whole ("qt_xx").
QTranslator* instalar(const char* codigo) {
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator(QCoreApplication::instance());
    for (const char* prefijo : {"qtbase_", "qt_"}) {
        if (t->load(QString::fromLatin1(prefijo) + QString::fromLatin1(codigo), carpeta)) {
            QCoreApplication::installTranslator(t);
            return t;
        }
    }
    delete t;
    return nullptr;
}

} // namespace

IdiomaQt idiomaDeCodigo(int codigo) {
    return codigo >= 1 && codigo <= 3 ? static_cast<IdiomaQt>(codigo) : IdiomaQt::Castellano;
}

IdiomaQt usarIdiomaQt(IdiomaQt idioma) {
    if (!QCoreApplication::instance())
        return IdiomaQt::Castellano;
    if (!base())
        base() = instalar("es");
    delete propia().data(); // its destructor uninstalls it
    if (idioma == IdiomaQt::Castellano)
        return idioma;
    static constexpr std::array<const char*, 4> kCodigos = {"es", "ca", "gl", "eu"};
    // Installed last, asked first; what it lacks falls through to castellano.
    propia() = instalar(kCodigos[static_cast<size_t>(idioma)]);
    return propia() ? idioma : IdiomaQt::Castellano;
}

} // namespace plataforma
