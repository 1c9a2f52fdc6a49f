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

// Texts Qt's catalogues leave in English: the type column of the folder
// browser ("Folder") among them.
class Complementos final : public QTranslator {
public:
    using QTranslator::QTranslator;
    IdiomaQt idioma = IdiomaQt::Castellano;

    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0 &&
            qstrcmp(contexto, "QFileSystemModel") != 0)
            return {};
        struct Fila {
            const char* ingles;
            std::array<const char16_t*, 4> textos;
        };
        static constexpr Fila kFilas[] = {
            {"Folder", {u"Carpeta", u"Carpeta", u"Cartafol", u"Karpeta"}},
            {"Drive", {u"Unidad", u"Unitat", u"Unidade", u"Unitatea"}},
            {"File", {u"Archivo", u"Fitxer", u"Ficheiro", u"Fitxategia"}},
            {"%1 File", {u"Archivo %1", u"Fitxer %1", u"Ficheiro %1", u"%1 fitxategia"}},
            {"Shortcut", {u"Acceso directo", u"Drecera", u"Atallo", u"Lasterbidea"}},
            {"Unknown", {u"Desconocido", u"Desconegut", u"Descoñecido", u"Ezezaguna"}},
        };
        for (const Fila& f : kFilas)
            if (qstrcmp(texto, f.ingles) == 0)
                return QString::fromUtf16(f.textos[static_cast<std::size_t>(idioma)]);
        return {};
    }
};

QPointer<Complementos>& complementos() {
    static QPointer<Complementos> t;
    return t;
}

} // namespace

IdiomaQt idiomaDeCodigo(int codigo) {
    return codigo >= 1 && codigo <= 3 ? static_cast<IdiomaQt>(codigo) : IdiomaQt::Castellano;
}

IdiomaQt usarIdiomaQt(IdiomaQt idioma) {
    if (!QCoreApplication::instance())
        return IdiomaQt::Castellano;
    // Asked last: installed before the catalogues.
    if (!complementos()) {
        complementos() = new Complementos(QCoreApplication::instance());
        QCoreApplication::installTranslator(complementos());
    }
    complementos()->idioma = idioma;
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
