#include "ui/fichero_informe.h"

#include "core/enlace.h"
#include "platform/codigo1252.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"
#include "platform/ui/modal.h"
#include "ui/aviso.h"
#include "ui/servicios.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>

namespace sendalia {

QByteArray BytesFichero(const std::vector<std::string>& lineas) {
    QByteArray b;
    for (const std::string& l : lineas) {
        b.append(l.data(), static_cast<qsizetype>(l.size()));
        b.append("\r\n");
    }
    return b;
}

QString NombreFicheroInforme(std::string_view nombre) {
    std::string limpio;
    for (char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':')
            continue;
        limpio += c;
    }
    // No hidden file, no "." or ".." name.
    const std::size_t inicio = limpio.find_first_not_of(". ");
    limpio = inicio == std::string::npos ? std::string() : limpio.substr(inicio);
    limpio = QuitaBlancosFinal(limpio);
    if (limpio.empty())
        limpio = "informe";
    return plataforma::desde1252(limpio) + QStringLiteral(".TXT");
}

bool GuardaFichero(const QString& ruta, const QByteArray& bytes, QString& error) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

} // namespace sendalia

namespace ui {

QString EligeFicheroDocumentos(QWidget* padre, const QString& sugerido) {
    // The student's documents, not the installation folder.
    QFileDialog d(padre);
    d.setDirectory(plataforma::carpetaDocumentos());
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("TXT"));
    d.selectFile(sugerido);
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (plataforma::ejecutarModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

void AvisoNoGuardado(Servicios& servicios, const QWidget* desde, const QString& error) {
    // The help would say the results are saved; they are not. No text slot
    // holds this sentence.
    static constexpr const char16_t* kTextos[] = {
        u"No se ha podido guardar el archivo.",
        u"No s'ha pogut desar el fitxer.",
        u"Non se puido gardar o ficheiro.",
        u"Ezin izan da fitxategia gorde.",
    };
    const QString aviso = QString::fromUtf16(kTextos[sendalia::IdiomaEnCurso().codigo()]);
    if (TForm4* f = servicios.pregunta(desde))
        f->Aviso(aviso, error);
    else
        plataforma::mostrarError(aviso + QStringLiteral("\n") + error);
}

} // namespace ui
